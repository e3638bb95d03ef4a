// The main window's calculation command (F8) and the rules by which the batch
// comparison mode answers the questions of a run that nobody watches.
#include "mainwindow/batch_answers.h"
#include "mainwindow/main_window.h"
#include "projectwindow/mdi_child.h"

namespace fer {

void TMainFerlan5::ActCirCalculExecute(TMDIChild* child)
{
    if (GetIsDlgEnCours() || ProjectWindows().isEmpty())
        return;
    TMDIChild* target = child ? child : ActiveChild();
    if (!target)
        return;
    target->CalculerAffaire();
    // The views show the calculated values of the on-screen circuit.
    target->SetCurrentCir(target->FRecFer.DonEcranCir);
}

} // namespace fer
