// The main window's calculation command (F8).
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
    // The views show the calculated values of the on-screen circuit, read
    // again from the project; without one, the first circuit of the current
    // distribution.
    TRecCir rec{};
    const QString shown = target->FRecFer.DonEcranCir.DataSais.RepCir.text();
    bool found = !shown.isEmpty() && target->LitCir(shown, rec);
    for (int32_t item : target->CirDistrib()) {
        if (found)
            break;
        found = item > 0 && target->LitCir(int(item), rec) && !rec.DataSais.RepCir.isEmpty();
    }
    target->SetCurrentCir(found ? rec : target->FRecFer.DonEcranCir);
}

} // namespace fer
