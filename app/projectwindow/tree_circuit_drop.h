#pragma once
// Circuits dragged from a work view and dropped on a distribution of the
// distribution tree: moved under it (one undo step "Déplacer"), or, with Ctrl
// held, copied after the active row of its circuits ("Coller").
#include <QString>

namespace fer {

class TCirArray;
class TCirsDragObject;
class TMDIChild;

// Whether the drag may be dropped on `target`: a distribution; from this
// window, not the first circuit's own board unless copied; from another
// window, only copied; with an LV utility connection as normal supply, only
// circuits of the other reference frame onto a board under NF C 14-100, and
// none of them onto another distribution.
bool TreeDropAccepted(TMDIChild& doc, const QString& target, const TCirsDragObject& drag, bool fromThisWindow,
                      bool copy);

// The drop itself; true when something was moved or copied. Locked circuits,
// associated circuits, circuits the target may not feed and circuits that
// hang on a dragged busbar (they follow it) are left as they are.
bool TreeDropCircuits(TMDIChild& doc, const QString& target, TCirArray& records, bool copy);

} // namespace fer
