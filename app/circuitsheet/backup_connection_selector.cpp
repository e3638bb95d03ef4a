// The circuit page's selector "Tableau raccordé": the normal board a backup
// feeder of a board joins, or a new backup-only board.
#include "circuitsheet/backup_connection.h"
#include "circuitsheet/circuit_form.h"
#include "circuitsheet/sheet_distributions.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QSignalBlocker>

namespace fer {

// Builds the row once; UpdateRaccordNS fills it. The handler hangs on activated, which Qt emits
// for a user's choice and not for setCurrentIndex, so filling the list from code does not start a
// connection.
void TCirForm::BuildRaccordNS(QWidget* page, QFormLayout* form)
{
    dxRaccordNS = new QComboBox(page);
    dxRaccordNS->setObjectName(QStringLiteral("dxRaccordNS"));
    dxRaccordNS->setToolTip(QStringLiteral("Sélectionner le tableau NORMAL à raccorder au SECOURS"));
    dxRaccordNS->setEditable(false);
    form->addRow(QStringLiteral("Tableau raccordé"), dxRaccordNS);
    connect(dxRaccordNS, &QComboBox::activated, this, [this](int) { dxRaccordNSChange(); });
}

// Rebuilds the list from the working copy. When the circuit is of a kind that has no such
// selector, the row is hidden, the list stays empty and the upstream entry is not updated from
// here.
void TCirForm::UpdateRaccordNS()
{
    const TRecCir& r = FModel.RecCir;
    const bool visible = RaccordNSVisible(r.DataSais.TypRecepteur, r.DataSais.ModeCir);
    if (auto* form = qobject_cast<QFormLayout*>(dxRaccordNS->parentWidget()->layout()))
        form->setRowVisible(dxRaccordNS, visible);
    const QSignalBlocker quiet(dxRaccordNS);
    dxRaccordNS->clear();
    if (!visible)
        return;
    const TRaccordNSForm f = FDistributions->RaccordNSForm();
    for (const QString& entry : ListeRaccordNS(FModel.CurDoc, f))
        dxRaccordNS->addItem(entry.toUpper());
    const QString current = r.CtrlX2.RepAval.text().trimmed().toUpper();
    // findText is case-sensitive by default, so entries and name are both upper-cased first. A
    // board still to be created is listed with its suffix: "tgs2" is looked up as "TGS2", then as
    // "TGS2 (NOUVEAU TABLEAU)".
    int index = dxRaccordNS->findText(current);
    if (index < 0)
        index = dxRaccordNS->findText(current + QStringLiteral(" (NOUVEAU TABLEAU)"));
    // A name the list does not offer is added, so the selector still shows what the record holds.
    if (index < 0 && !current.isEmpty()) {
        dxRaccordNS->addItem(current);
        index = dxRaccordNS->count() - 1;
    }
    dxRaccordNS->setCurrentIndex(index);
    // The connection waits for the circuit to be written back.
    UpdateSaisieAmont();
}

void TCirForm::dxRaccordNSChange()
{
    if (!FModel.FInitialized)
        return;
    // Kept as a copy, because UpdateRaccordNS below clears the list the text comes from.
    QString text = dxRaccordNS->currentText();
    if (NomTableauRaccordNS(text).compare(FModel.RecCir.CtrlX2.RepAval.text().trimmed(), Qt::CaseInsensitive) == 0)
        return;
    FDistributions->RaccordNS(text, [this](const QString& message) {
        MessageDlgEx(message, mtWarning, btn(mbOK), 0, this);
    });
    AfficheChamps();
    UpdateRaccordNS();
    {
        const QSignalBlocker quiet(dxRaccordNS);
        // The rebuild selects by the record's name; the user's own choice is put back on top when
        // the new list still has it, whatever its case.
        const int index = dxRaccordNS->findText(text, Qt::MatchFixedString);
        if (index >= 0)
            dxRaccordNS->setCurrentIndex(index);
    }
}

} // namespace fer
