#pragma once
// The generated project of the editing and project-tool benchmarks: 50 boards
// three deep (TGBT, 7 boards under it, 6 under each of those) and 5,000
// circuits spread over them, the boards' feeders among them.
#include "records/rec_cir.h"
#include "records/rec_tab.h"

#include <QString>

#include <cstdint>

namespace fer {
class TMDIChild;
}

namespace fer::bench {

// A circuit `rep` on board `tab` of receiver kind `kind`.
TRecCir Circuit(const QString& rep, const QString& tab, uint8_t kind, TContenu c = TContenu::tcPNT);
// A 400 V board `rep` fed by circuit `feeder`.
TRecTab Board(const QString& rep, const QString& feeder);
// Adds the boards and circuits to `w` (whose normal supply is "SRC"), up to
// `circuits` in all.
void GenerateThreeDeep(TMDIChild& w, int circuits = 5000);

} // namespace fer::bench
