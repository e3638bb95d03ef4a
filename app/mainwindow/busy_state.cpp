/*
 * Counts nested busy levels and dialog periods and calls hooks when the outermost one starts or
 * ends. Opening a period takes a busy level through SetBusy, and closing it gives the level back.
 * Each hook is optional and tested before its call.
 */
#include "mainwindow/busy_state.h"

namespace fer {

void TBusyState::SetBusy(bool busy)
{
    if (busy) {
        if (m_busy == 0 && hooks.enableMenus)
            hooks.enableMenus(false);
        ++m_busy;
        return;
    }
    if (m_busy <= 0)
        return;
    if (--m_busy == 0) {
        if (hooks.enableMenus)
            hooks.enableMenus(true);
        // Called last, when the count is already 0 and the menus are enabled again.
        if (hooks.afterBusy)
            hooks.afterBusy();
    }
}

bool TBusyState::EnableWindows(QObject* sender, bool enable, bool forceExecute)
{
    m_periods += enable ? 1 : -1;
    if (m_periods < 0)
        m_periods = 0;
    if ((enable && m_periods != 1) || (!enable && m_periods != 0))
        return true;
    if (!hooks.hasActiveChild || !hooks.hasActiveChild())
        return true;
    if (enable && !forceExecute && hooks.viewRefusesDialogs && hooks.viewRefusesDialogs()) {
        // The refused period is uncounted, so the next request is again treated as the first.
        --m_periods;
        return false;
    }
    m_dlg = enable ? sender : nullptr;
    if (hooks.dialogPeriod)
        hooks.dialogPeriod(enable);
    SetBusy(enable);
    if (hooks.enableProjectWindow)
        hooks.enableProjectWindow();
    return true;
}

bool TBusyState::IsDlgEnCours() const
{
    if (hooks.terminating && hooks.terminating())
        return false;
    return m_dlg != nullptr || (hooks.calculating && hooks.calculating());
}

} // namespace fer
