// The supply dialog's import of an HV design project.
#include "sources/source_dialog.h"

#include "helpers/input_real.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"
#include "sources/hv_gateway_dialog.h"
#include "sources/source.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalBlocker>

namespace fer {

// Brings an HV design project into the supply and keeps the dialog in step with the resulting
// link. The button runs the gateway dialog, then passes its data to the model through
// PrepareImportHT, ChargerDataBT and FinImportHT, in that order, before the display and the layout
// are refreshed. Unticking the box cuts the link once the user confirms. VerrouImportHT disables
// the editors that hold imported values and remembers them in FVerrouHT, from which a later
// unlocking frees them.
void TGenForm::BtnImportFerlanHTClick()
{
    TProjectDocument* doc = FModel.Source().Affaire();
    if (!doc)
        return;
    TFrmPasserelleHT passerelle(*doc, FModel.RecordImportHT(), this);
    // When ExecPasserelleHT is set it runs the gateway in place of the modal dialog, and its
    // result counts as the user's answer.
    const bool ok = ExecPasserelleHT ? ExecPasserelleHT(passerelle) : platform::ExecDialog(passerelle) == QDialog::Accepted;
    if (!ok)
        return;
    TMyRecHT rec;
    FModel.PrepareImportHT();
    if (!passerelle.RecupDataAffaireHT(rec)) {
        Affiche();
        return;
    }
    // Lets the model ask the user for a number while the input window stays on the dialog's side.
    // The answer comes back through the reference.
    const TDemandeReel demande = [this](const QString& caption, const QString& prompt, double& value, double min,
                                        double max) { return InputReal(caption, prompt, value, min, max, 0); };
    if (!FModel.ChargerDataBT(rec, demande)) {
        // The service voltage refused: the import starts again.
        Affiche();
        // The new call opens a fresh gateway dialog, and the user leaves this loop by cancelling
        // it or by completing an import. The return that follows keeps FinImportHT from running
        // for the refused pass.
        BtnImportFerlanHTClick();
        return;
    }
    FModel.FinImportHT();
    Affiche();
    AppliqueMiseEnPage();
}

void TGenForm::CkImportHTChange(bool coche)
{
    if (!FInitialized || coche || !FModel.LienHT())
        return;
    TProjectDocument* doc = FModel.Source().Affaire();
    const QString fichier = doc ? DernierFichierImportHT(*doc) : QString();
    if (MessageDlgEx(QStringLiteral("Annuler la liaison avec l'affaire Ferlan HT:\r%1").arg(fichier), mtConfirmation,
                     btn(mbYes) | btn(mbNo) | btn(mbHelp), 0, this) == mrYes)
        FModel.CoupeLienHT();
    // Done after either answer: on a No the click has already unticked the box although the link
    // remains, so the dialog must be redrawn from the model.
    Affiche();
    AppliqueMiseEnPage();
}

void TGenForm::VerrouImportHT(bool verrou)
{
    auto* case_ = findChild<QCheckBox*>(QStringLiteral("CkImportHT"));
    if (case_) {
        const QSignalBlocker quiet(case_);
        case_->setChecked(verrou);
        TProjectDocument* doc = FModel.Source().Affaire();
        case_->setToolTip(verrou ? QStringLiteral("Les données HT sont importées depuis l'affaire Ferlan HT: %1")
                                       .arg(QFileInfo(doc ? DernierFichierImportHT(*doc) : QString()).fileName())
                                 : QStringLiteral("Les données HT sont importées depuis  une  affaire Ferlan HT"));
    }
    if (!verrou) {
        // Unlocked: the editors the layout does not rule are free again (it
        // has just set the others).
        const genform::TMiseEnPage m = FModel.MiseEnPage();
        // A widget destroyed meanwhile reads as null and is passed over. Those the layout knows
        // keep the state it gave them, and the others are enabled unless the model is locked.
        for (const QPointer<QWidget>& w : std::as_const(FVerrouHT))
            if (w && !m.Connu(w->objectName()))
                w->setEnabled(!FModel.Verrouille());
        FVerrouHT.clear();
        return;
    }
    // The imported values: the source's characteristics and voltages, its
    // earthing, frequency and contents, and every editor of the HV network page.
    const auto verrouille = [this](QWidget* w) {
        w->setEnabled(false);
        // The lock can be applied several times in a row, and this test keeps each widget in the
        // list once.
        if (!FVerrouHT.contains(w))
            FVerrouHT.append(w);
    };
    for (const QString& nom : genform::EditeursVerrouImportHT())
        if (auto* w = findChild<QWidget*>(nom))
            verrouille(w);
    // The search goes down through nested widgets but disables editors alone, so labels and the
    // panels themselves stay enabled.
    for (const QString& panneau : genform::PanneauxVerrouImportHT())
        if (auto* p = findChild<QWidget*>(panneau))
            for (QWidget* w : p->findChildren<QWidget*>())
                if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w))
                    verrouille(w);
}

} // namespace fer
