#pragma once
// The new-circuit menu of the work views: one entry per visible style (its
// identifier as caption, its name as hint, its 0-based index in the style list
// as data), grouped under the receiver kinds when asked, and the sub-menu of
// typical blocks moved in from whichever menu showed it last.
#include <QString>
#include <cstdint>
#include <functional>

class QMenu;

namespace fer {

class TStylesLst;

// "Moteur" … "Associé" for receiver kinds 1 to 11; empty for any other.
QString NewCircuitGroupCaption(uint8_t baseKind);

// Clears `menuItem` (its entries freed, `blocks` only taken out of whatever menu
// holds it) and fills it from `styles`; each entry runs `menuItemClick` with its
// data. `blocks` is offered only when grouping and when it has entries.
void ComposeNewCircuitMenu(QMenu& menuItem, const TStylesLst& styles, bool grouping, QMenu* blocks,
                           const std::function<void(int tag)>& menuItemClick);

} // namespace fer
