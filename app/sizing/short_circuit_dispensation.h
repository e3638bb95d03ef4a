#pragma once
// The option that dispenses a circuit from the check of its conductors'
// short-circuit withstand: whether it may be set, the state of the control
// that shows it and the standard rule written beside it.
#include <QString>
#include <cstdint>

namespace fer {

class TProjectDocument;

// What the forms show of the option: a check box or a row of a vertical grid.
struct TOptionControl {
    enum Kind : uint8_t { CheckBox, GridRow };
    Kind kind = CheckBox;
    bool enabled = true; // a check box enabled, a row with the enabled look
    QString hint;        // a row's hint
};

// Decides whether the option may be set for a circuit of protection kind
// `protBase` whose overload protection is at `posThermique`, clears it when
// not, and sets the control (may be absent) and the label (may be absent).
// `doc` may be absent (no project window).
void LibelleOptionNorme(TProjectDocument* doc, uint8_t protBase, uint8_t posThermique, TOptionControl* control,
                        QString* label, bool calcCC, float length, bool& option);

} // namespace fer
