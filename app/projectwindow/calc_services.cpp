// What the calculations ask of the project window: the circuit's state
// line in the log, the log sections of a calculation, the calculation command.
#include "boards/board_list.h"
#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "projectwindow/log_dial.h"
#include "controls/works.h"
#include "projectwindow/mdi_child.h"
#include "services/main_window_services.h"

namespace fer {

// The line is dropped when there is no log window.
void TMDIChild::LogLine(const QString& ref, const QString& msg, TMsgDlgType type)
{
    if (TLogDial* log = LogDial())
        log->AddLogLine(TLogDial::WarningLine(ref, msg), type);
}

// Silent while the report option is off. Without main window services, having a log window is
// enough.
void TMDIChild::AfficherEtatCir(const TRecCir& rec)
{
    TLogDial* log = LogDial();
    const TMainWindowServices* main = MainWindowServices();
    if (!log || (main && !main->GetCalcAuto().AvecRapport))
        return;
    log->AfficherEtatCir(rec);
}

// Opens a log section and returns the former report option, which the caller keeps for EndLog. The
// option is forced on meanwhile, since AfficherEtatCir writes nothing without it. With no main
// window services the result is true.
bool TMDIChild::BeginLog(const QString& title, bool initial)
{
    TMainWindowServices* main = MainWindowServices();
    const bool previous = main ? bool(main->GetCalcAuto().AvecRapport) : true;
    if (TLogDial* log = LogDial())
        initial ? log->StartLog0(title) : log->StartLog(title);
    if (main) {
        // Read whole, changed in one field and set back, so the other options keep their values.
        TOptCalcAuto options = main->GetCalcAuto();
        options.AvecRapport = true;
        main->SetCalcAuto(options);
    }
    FRecFer.CalAval = true;
    return previous;
}

// CalAval is a flag and not a count: the first EndLog clears it, even inside another open section.
void TMDIChild::EndLog(bool avecRapport)
{
    if (TLogDial* log = LogDial())
        log->StopLog();
    if (TMainWindowServices* main = MainWindowServices()) {
        TOptCalcAuto options = main->GetCalcAuto();
        options.AvecRapport = avecRapport;
        main->SetCalcAuto(options);
    }
    FRecFer.CalAval = false;
}

void TMDIChild::CalculerAffaire()
{
    if (!CalculGlobalAffaire)
        return;
    const TMainWindowServices* main = MainWindowServices();
    // The second argument is false in compare mode and true otherwise, also when there are no main
    // window services.
    CalculGlobalAffaire(*this, !(main && main->IsModeCompare()), false);
    if (Views.SetDistribTabsVisible && main)
        Views.SetDistribTabsVisible(main->OngletsDistributionVisible());
    // The keys go to the view again, its cursor on the circuit shown.
    if (TWorks* view = ActiveWorkView())
        view->FocusWork();
}

bool TMDIChild::StartLog(const QString& title)
{
    TLogDial* log = LogDial();
    // False without a log window, or when the window's own StartLog returns false.
    return log && log->StartLog(title);
}

bool TMDIChild::StopLog()
{
    TLogDial* log = LogDial();
    return log && log->StopLog();
}

} // namespace fer
