#pragma once
// The key-state panels of the status line: panel 2 Caps Lock ("MAJ"),
// panel 3 Num Lock ("NUM"), panel 4 Insert ("INS"). Insert is the program's
// own overwrite state, switched by the Insert key alone (Shift+Insert and
// Ctrl+Insert are paste and copy); Caps Lock and Num Lock are the keyboard's,
// blank where the display does not tell them.
#include "platform/keyboard/keyboard_indicators.h"

#include <QString>
#include <Qt>
#include <array>

namespace fer {

class TKeyStatePanels {
public:
    // The texts of a key that is on; an off key shows nothing.
    QString FCaps = QStringLiteral("MAJ");
    QString FNum = QStringLiteral("NUM");
    QString FIns = QStringLiteral("INS");

    // A key pressed anywhere in the program; true when the overwrite state changed.
    bool KeyPressed(int key, Qt::KeyboardModifiers modifiers);
    bool Overwrite() const { return m_overwrite; }
    // True when the key changes a keyboard indicator (the panels are read again).
    static bool IsIndicatorKey(int key);

    // The texts of panels 2, 3 and 4.
    std::array<QString, 3> Texts(const platform::TKeyboardIndicators& indicators) const;

private:
    bool m_overwrite = false;
};

} // namespace fer
