#pragma once
// The description (the sample writer's INI) of a generated tree of final
// circuits, ten a board: the main board TGBT on the samples' 630 kVA supply,
// the first √(boards − 1) boards below it and the others shared out below
// those, each fed by its feeder Fn, declared for what its board draws and a
// twentieth more; 500 kW in all at cos φ 0.85, the sections and devices chosen
// by the program.
#include <QString>

namespace fer::bench {

QString TreeDescription(int finals);

} // namespace fer::bench
