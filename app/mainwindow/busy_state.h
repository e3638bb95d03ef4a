#pragma once
// The two nesting counters of the main window: the busy counter (a long
// operation runs: the command surfaces are disabled) and the dialog periods
// on the active project (a modeless dialog works on it). Only the outermost
// transitions act; a leave at 0 is ignored.
#include <functional>

class QObject;

namespace fer {

class TBusyState {
public:
    struct Hooks {
        // Enables or disables the command surfaces.
        std::function<void(bool enable)> enableMenus;
        // The active project is told that the busy period ended.
        std::function<void()> afterBusy;
        // A project window is active.
        std::function<bool()> hasActiveChild;
        // The active project's view forbids dialog periods (enclosure, bill of materials).
        std::function<bool()> viewRefusesDialogs;
        // Opens (true) or closes (false) a dialog period on the active project:
        // action list, block selection, panels.
        std::function<void(bool open)> dialogPeriod;
        // The active project window itself is enabled, once the period's busy
        // level has been entered or left.
        std::function<void()> enableProjectWindow;
        // A project window has a calculation in progress.
        std::function<bool()> calculating;
        // The application is terminating.
        std::function<bool()> terminating;
    };

    Hooks hooks;

    bool Busy() const { return m_busy > 0; }
    int BusyCount() const { return m_busy; }
    void SetBusy(bool busy);

    // Opens (Enable) or closes a dialog period; false when a dialog period
    // cannot start in the active view (unless forced).
    bool EnableWindows(QObject* sender, bool enable, bool forceExecute);
    int DialogPeriods() const { return m_periods; }
    QObject* DlgEnCours() const { return m_dlg; }
    bool IsDlgEnCours() const;

private:
    int m_busy = 0;
    int m_periods = 0;
    QObject* m_dlg = nullptr;
};

} // namespace fer
