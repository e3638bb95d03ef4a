// Project window: the question before a converted project is saved under a new
// name, and what each answer prepares in the supplies and circuits.
#include "projectwindow/mdi_child.h"

#include "circuits/list_circuits.h"
#include "platform/dialogs/task_dialog.h"

namespace fer {

// Asks first and writes nothing until one of the two custom buttons is chosen: cancelling gives
// false with the sources, circuits and flags untouched, and true comes back once they are all
// prepared.
bool TMDIChild::UpdateAfrBeforeSave()
{
    platform::TTaskDialog dialog;
    dialog.Instruction = QStringLiteral("Conversion de l'affaire");
    dialog.Content = QStringLiteral("La conversion d'une affaire nécessite de considérer les 2 cas de figure :");
    dialog.CustomButtons = {QStringLiteral("Affaire en cours d'étude"), QStringLiteral("Affaire réalisée")};
    dialog.CommonButtons = platform::cbCancel;
    dialog.Icon = platform::TTaskDialogIcon::tiQuestion;
    dialog.ExpandedText = QStringLiteral(
        "Affaire en cours d'étude : tous les circuits seront recalculés ; verrouillez au préalable les circuits "
        "dont les résultats ne doivent pas changer.\n"
        "Affaire réalisée : tous les circuits sont verrouillés, rien n'est modifié ; un calcul complet apporte "
        "les nouveautés de la version.");
    dialog.ExpandControlText = QStringLiteral("Masquer l'aide");
    dialog.CollapsControlText = QStringLiteral("Afficher l'aide");
    dialog.ModalParent = HostWidget();
    const int answer = dialog.Execute();
    // The custom buttons return consecutive results in the order of CustomButtons, so swapping the
    // two captions there would swap the two treatments below.
    const bool studied = answer == platform::kTaskDialogFirstCustomResult;
    const bool installed = answer == platform::kTaskDialogFirstCustomResult + 1;
    if (!studied && !installed)
        return false;
    // The second entry is null when there is no backup source, and the loop passes over it.
    for (TSource* s : {FNormale.get(), SecoursExiste() ? FSecours.get() : nullptr}) {
        if (!s)
            continue;
        if (studied)
            s->FData.ARecalculer = true;
        else
            s->FData.Verrou = true;
        // The argument tells which source is written: true for FNormale, false for FSecours.
        EcritSource(s == FNormale.get());
    }
    for (TListCircuits* list : {FCircuits.get(), FCircuitsAsso.get()}) {
        for (int i = 1; i <= list->Count(); ++i) {
            TRecCir rec{};
            list->GetItems(i, rec);
            // A record is stored only when its state or lock really changes, so circuits already
            // in state 2, or already locked, cost no write.
            if (studied && rec.DataResult.EtatCir != 2) {
                rec.DataResult.EtatCir = 2;
                list->SetItems(i, rec);
            } else if (installed && !rec.DataSais.Verrou) {
                rec.DataSais.Verrou = true;
                list->SetItems(i, rec);
            }
        }
    }
    // The calculation comes last, so that it runs on a project whose sources and circuits are
    // already locked.
    if (installed) {
        FAffaireInstallee = true;
        if (CalculGlobalAffaire)
            CalculGlobalAffaire(*this, false, false);
    }
    return true;
}

} // namespace fer
