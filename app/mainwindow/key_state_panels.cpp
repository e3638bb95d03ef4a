/*
 * Keeps the overwrite state that the plain Insert key toggles and turns it, with the keyboard's
 * indicators, into the three panel texts.
 */
#include "mainwindow/key_state_panels.h"

namespace fer {

bool TKeyStatePanels::KeyPressed(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad modifier is not in this set, so Insert on the numeric keypad switches the state
    // too.
    const Qt::KeyboardModifiers chords = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (key != Qt::Key_Insert || (modifiers & chords))
        return false;
    m_overwrite = !m_overwrite;
    return true;
}

bool TKeyStatePanels::IsIndicatorKey(int key) { return key == Qt::Key_CapsLock || key == Qt::Key_NumLock; }

std::array<QString, 3> TKeyStatePanels::Texts(const platform::TKeyboardIndicators& indicators) const
{
    return {indicators.known && indicators.capsLock ? FCaps : QString(),
            indicators.known && indicators.numLock ? FNum : QString(), m_overwrite ? FIns : QString()};
}

} // namespace fer
