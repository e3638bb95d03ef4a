#pragma once
// The upstream mark typed on the circuit sheet, before the editor is left:
// a mark other than the loaded one empties the busbar mark at once and holds
// the calculation; typing the loaded mark back gives its busbar back. No widget.
#include <QString>

namespace fer {

class TCirFormModel;

// `text` typed in the upstream mark; true when it differs (letter case
// ignored) from the mark the circuit was loaded with: the editor then shows
// the inactive colour.
bool TabAmontChange(TCirFormModel& model, const QString& text);

} // namespace fer
