// The "Schématique" page of the board and LV/LV transformer forms: how the
// distribution's circuits are drawn on terminal blocks and on an earth bar,
// the drawing number, and the incoming terminal blocks (one per supply of a
// board, one for a transformer).
#include "boardforms/distribution_form_base.h"

#include "boardforms/terminal_option_rows.h"
#include "boardforms/terminal_section_list.h"
#include "controls/record_dataset.h"
#include "document/posted_actions.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/vertical_grid.h"

namespace fer {

using platform::TcxEditKind;

// With `perSupply` the incoming block is split into two nested categories, whose rows carry the
// suffix N or S (dxNumBornierN, dxNumBornierS). Without it there is one block: its rows have no
// suffix (dxNumBornier) but are still bound to the N fields and to the normal slot.
void TDistributionFormBase::BuildSchematiquePage(QWidget* page, bool perSupply)
{
    InspSchematique = AddGrid(page, QStringLiteral("InspSchematique"));
    auto& borniers = InspSchematique->AddCategory(tr("Borniers et barre de terre"));
    borniers.setObjectName(QStringLiteral("PnlBorniers"));
    // These only mark the form: no recalculation.
    AddTerminalOptionRows(*InspSchematique, borniers, [this](QObject*) {
        // Changes that arrive while the form is still being filled must not mark it modified.
        if (FState.FInitialized)
            FState.SetModified(true);
    });
    // The maximum section picked among the standard ones.
    dxBornesSectionMaxNorme =
        &InspSchematique->AddEditorRow(QString(), tr("Section maxi normalisée"), TcxEditKind::Combo, &borniers);
    dxBornesSectionMaxNorme->setObjectName(QStringLiteral("dxBornesSectionMaxNorme"));
    // The cast is unchecked and holds because the row was created just above with the Combo kind;
    // another kind there would make it invalid. The same goes for the two other methods that cast
    // this row's properties.
    auto& sections =
        static_cast<platform::TcxComboBoxProperties&>(dxBornesSectionMaxNorme->Properties().EditProperties());
    sections.DropDownList = true;
    sections.OnChange = [this](QObject*) { dxBornesSectionMaxNormeExit(); };
    auto& plan = InspSchematique->AddCategory(tr("Plan"));
    auto& noPlan = AddRow(InspSchematique, QStringLiteral("dxNoPlan"), QStringLiteral("NumeroPlan"), tr("N° de plan"),
                          TcxEditKind::Text, &plan);
    noPlan.Properties().EditProperties().OnChange = [this](QObject* sender) { FieldChanged(sender); };
    auto& arrivee = InspSchematique->AddCategory(tr("Bornier d'arrivée"));
    arrivee.setObjectName(QStringLiteral("PnlBorniersArr"));
    // The method ends here for a single block, so PnlBornesN and PnlBornesS do not exist on such a
    // page.
    if (!perSupply) {
        BuildTerminalBlockRows(InspSchematique, &arrivee, QLatin1Char('N'), QString(), kPostedSlotNormal);
        return;
    }
    auto& normal = InspSchematique->AddCategory(tr("Normal"), &arrivee);
    normal.setObjectName(QStringLiteral("PnlBornesN"));
    BuildTerminalBlockRows(InspSchematique, &normal, QLatin1Char('N'), QStringLiteral("N"), kPostedSlotNormal);
    auto& backup = InspSchematique->AddCategory(tr("Secours"), &arrivee);
    backup.setObjectName(QStringLiteral("PnlBornesS"));
    BuildTerminalBlockRows(InspSchematique, &backup, QLatin1Char('S'), QStringLiteral("S"), kPostedSlotBackup);
}

// Reloads the standard sections of the project and shows the one matching the record. The list is
// set first because the index is looked up in it, and at() needs that index to lie within the
// list.
void TDistributionFormBase::InitListeSectionsBornes()
{
    auto& sections =
        static_cast<platform::TcxComboBoxProperties&>(dxBornesSectionMaxNorme->Properties().EditProperties());
    sections.Items = ListeSectionsBornes(CurDoc);
    dxBornesSectionMaxNorme->Properties().UnboundText =
        sections.Items.at(IndexSectionBornes(sections.Items, DataTab.BornesSectionMax));
    dxBornesSectionMaxNorme->Properties().Changed();
}

// Runs on each change of the combo, despite its name. The form is marked modified whatever was
// picked, while the dataset is written just when a section is found and differs from the stored
// one.
void TDistributionFormBase::dxBornesSectionMaxNormeExit()
{
    if (!FState.FInitialized)
        return;
    FState.SetModified(true);
    const auto& sections =
        static_cast<const platform::TcxComboBoxProperties&>(dxBornesSectionMaxNorme->Properties().EditProperties());
    // The row is bound to no field, so its text is turned back into a position in the list and
    // then into a section. A text that is not in the list gives position -1; when no section comes
    // back, the field is left alone.
    const std::optional<float> section = SectionBornesChoisie(
        CurDoc, sections.Items, int(sections.Items.indexOf(dxBornesSectionMaxNorme->Properties().UnboundText)));
    const QString field = QStringLiteral("BornesSectionMax");
    // Both sides are compared as float, the type of the chosen section, so that a difference of
    // precision alone does not cause a write.
    if (section && float(FerTabs->FieldByName(field).AsFloat()) != *section)
        FerTabs->SetFieldValue(field, *section);
}

// Shows the blocks of the supplies present and refreshes them. With normal false and backup true,
// PnlBornesN is hidden while PnlBornesS and the enclosing PnlBorniersArr are shown; the enclosing
// category disappears when neither supply is there. On a single-block page PnlBorniersArr is the
// one name that matches.
void TDistributionFormBase::ShowTerminalBlocks(bool normal, bool backup)
{
    for (platform::TcxCustomRow* r : InspSchematique->AllRows()) {
        const QString name = r->objectName();
        if (name == QLatin1String("PnlBornesN"))
            r->SetVisible(normal);
        else if (name == QLatin1String("PnlBornesS"))
            r->SetVisible(backup);
        else if (name == QLatin1String("PnlBorniersArr"))
            r->SetVisible(normal || backup);
    }
    // A hidden side is left as it is, so its editors and name list are brought up to date when it
    // is next shown through this method.
    for (const QChar side : {QLatin1Char('N'), QLatin1Char('S')})
        if (side == QLatin1Char('N') ? normal : backup) {
            // The wiring state comes from the record, not from the dataset, so DataTab has to be
            // loaded before this call.
            ActiveBornes(side, (side == QLatin1Char('N') ? DataTab.BornierN : DataTab.BornierS).CablageBorne);
            InitListeBorniers(side);
        }
}

} // namespace fer
