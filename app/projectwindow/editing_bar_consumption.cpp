// The editing bar's consumption button: an EV charging point is chosen from
// its catalogue, any other receiver from the project's standard receivers of
// its kind; the consumption chosen then goes to the selected circuits as one
// typed in the field would.
#include "projectwindow/editing_bar.h"

#include "catalogues/puis_std.h"
#include "circuitsheet/ev_charging_dialog.h"
#include "circuitsheet/receiver_rows.h"
#include "circuitsheet/standard_receiver.h"
#include "controls/liste_choix.h"
#include "controls/fspread8.h"
#include "controls/liste_choix_type_ahead.h"
#include "controls/text_room.h"
#include "helpers/cir_predicates.h"
#include "platform/dialogs/modal_dialogs.h"
#include "projectwindow/mdi_child.h"
#include "records/rec_cir.h"
#include "services/folders.h"

#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>

#include <vector>

namespace fer {

void TEditingBar::CBConsommationButtonClick()
{
    if (IsCirType5Attr10(m_child.FRecFer.DonEcranCir))
        ChooseChargingPoint();
    else
        ChooseStandardPower();
    // The field is left as if the user had left it.
    CBConsommationExit(false);
}

void TEditingBar::ChooseChargingPoint()
{
    const TRecCir current = m_child.FRecFer.DonEcranCir;
    TRecCir copie = current;
    QString message;
    // A catalogue that is not there gives way to the project's default one (said in the log).
    const bool replaced = VerifFichierIrve(m_child, copie, Folders().GetRepBase(), message);
    TChoixBorneIRVEFM chooser(this);
    chooser.FirstInit(copie, m_child);
    chooser.FormShow();
    if (platform::ExecDialog(chooser) != QDialog::Accepted)
        return;
    const TRecCir& chosen = chooser.GetRecCir();
    const bool otherPoint = chosen.BorneIRVE.IrveReferenceInterne.text().compare(
                                current.BorneIRVE.IrveReferenceInterne.text(), Qt::CaseInsensitive) != 0;
    if (!replaced && !otherPoint)
        return;
    const QString mark = chosen.DataSais.RepCir.text();
    m_child.SetCurrentCir(chosen);
    m_child.BeginUndo(QStringLiteral("Saisie circuit ") + mark);
    try {
        m_child.EcritCir(mark, chosen, &current);
    } catch (...) {
        m_child.EndUndo();
        throw;
    }
    m_child.EndUndo();
    {
        const QSignalBlocker quiet(m_conso);
        m_conso->setText(chosen.DataSais.Consommation.text());
    }
    RefitLineEdit(*m_conso);
    m_child.RafraichitVueActive();
}

void TEditingBar::ChooseStandardPower()
{
    TPuisStd* table = m_child.PuisStd.get();
    if (!table)
        return;
    TRecCir r = m_child.FRecFer.DonEcranCir;
    const TColonnesRecepteurs columns = ColonnesRecepteurs(r, m_child.FRecFer.Aval.Tab.TypeTransfo);
    if (columns.Titres.isEmpty())
        return; // no standard receivers for that kind
    table->SetPickedID(r.IDPuisStd);
    table->SetConso(r);
    if (r.ContenuRecepteur == TContenu::tcNeant || table->NbPoles() == 0)
        r.ContenuRecepteur = table->GetDefaultContenu(r.DataSais.CabContenu);
    int row = r.IDPuisStd;
    const QString liste = table->GetListeRecepts(columns.Mode, r.ContenuRecepteur, r.DataSais.ModeCir, row);
    // The consumption chosen goes to the shown view's selection: its grid's
    // blocks as they stand now, whatever the list does to them.
    const QPointer<TCustomFSpread8> grid =
        m_child.Views.DialogGrid ? m_child.Views.DialogGrid(m_child.ShowGrid()) : nullptr;
    int16_t blockCount = 0;
    const std::vector<TSS_SelBlock> blocks = grid ? grid->GetMultiSelBlocks(blockCount) : std::vector<TSS_SelBlock>{};
    const QString previous = m_conso->text();
    const bool pending = FConsoChanged;
    const QPoint corner = m_conso->mapToGlobal(QPoint(0, m_conso->height()));
    bool confirmed = false;
    int num = row;
    const QPointer<TEditingBar> self(this);
    ExecListeChoixEx(&m_child, 48, num, TypeAheadInto(m_conso, liste), HideIdsAndShowLastRow(), confirmed, this,
                     corner.y(), corner.x(), liste, columns.Titres, QString());
    if (!self)
        return;
    if (!confirmed) {
        // Nothing chosen: the field as it was, what was typed in the list forgotten.
        table->ClearPStdValues();
        const QSignalBlocker quiet(m_conso);
        m_conso->setText(previous);
        RefitLineEdit(*m_conso);
        FConsoChanged = pending;
        return;
    }
    const QStringList lines = liste.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (num < 1 || num > lines.size())
        return;
    if (grid)
        grid->SetMultiSelBlocks(blocks.data(), blockCount);
    const QStringList fields = lines.at(num - 1).trimmed().split(QLatin1Char('\t'));
    table->ListeToValues(fields, r.DataSais.CabContenu);
    {
        const QSignalBlocker quiet(m_conso);
        m_conso->setText(fields.value(1).left(12));
    }
    RefitLineEdit(*m_conso);
    // The chosen power waits in the field to be applied.
    FConsoChanged = true;
}

} // namespace fer
