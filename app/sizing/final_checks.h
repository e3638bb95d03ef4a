#pragma once
// The last checks of a sized circuit, once its conductors and protection are
// known: group A inside the sizing's inner restoration (compliance values,
// utility connection, earth conductor of a bare-copper network), group B
// after it (armoured cables, hand-chosen protection, parallel conductors,
// unbalance, poles, reduced neutral, PEN zones, safety circuits, Joule losses,
// charging points, PE continuity, breaker let-through energy, breaking
// capacity under line voltage, trunking withstand).
#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;

void ControlesFinauxA(TProjectDocument& doc, TRecCir& rec, uint8_t mode, int idxKana);
void ControlesFinauxB(TProjectDocument& doc, TRecCir& rec, uint8_t mode, int idxKana);

} // namespace fer
