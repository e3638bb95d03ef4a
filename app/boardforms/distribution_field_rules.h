#pragma once
// Field rules of the LV/LV transformer and busbar trunking forms that need no
// window.
#include "records/rec_kan.h"
#include "records/rec_tab.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>
#include <cstdint>

namespace fer {

// The default no-load voltage of an LV/LV transformer: UsTab x 1.05 rounded
// to the nearest volt, halves to even, the product formed in extended
// precision with 1.05 held as an extended constant (a little below 1.05):
// 230 V gives 241 V, 310 V 326 V, 400 V 420 V.
int16_t UVideTransfoDefaut(int16_t usTab);

// The places a distribution may be located at: the ends of the project's
// cable routes (first and second end of each), each once, in route order;
// empty ends left out.
QStringList LieuxDesCheminements(const std::vector<std::pair<QString, QString>>& routeEnds);

// The arrival columns of a board's single-line view: when none of the first
// `maxArr` (1 to 12) carries an arrival kind (bit 0 or 1), the first takes
// the board's mode. True when it did.
bool AffecteTabTypeColArr(TRecTab& rec, int maxArr);
// The same for a busbar trunking, whose first column takes its mode.
bool AffecteKanTypeColArr(TRecKan& rec, int maxArr);

} // namespace fer
