// The "Schématique" page of the busbar trunking form: how its circuits are
// drawn on terminal blocks and an earth bar, the drawing number, and the
// trunking's one incoming terminal block, its name chosen from the
// project's blocks or a new one and checked before it is taken.
#include "boardforms/trunking_form.h"
#include "boardforms/terminal_types.h"

#include "boardforms/distribution_terminal_blocks.h"
#include "boardforms/form_pages.h"
#include "boardforms/terminal_block_validation.h"
#include "boardforms/terminal_option_rows.h"
#include "boardforms/terminal_section_list.h"
#include "controls/editor_helpers.h"
#include "controls/record_dataset.h"
#include "document/posted_actions.h"
#include "platform/dataset/field.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "records/tt_rec.h"

namespace fer {

using platform::TcxEditKind;

namespace {

// The cast is unchecked: the row must have been added with TcxEditKind::Combo, since the
// properties of another editor kind would be used as a combo box's.
platform::TcxComboBoxProperties& Combo(platform::TcxDBEditorRow* row)
{
    return static_cast<platform::TcxComboBoxProperties&>(row->Properties().EditProperties());
}

} // namespace

void TKanForm::BuildSchematiquePage()
{
    // The page is built in display order, with the handlers attached as the rows are made. They
    // are guarded by FInitialized, directly or in the method they call, so loading a trunking into
    // the rows does not pass for an edit.
    InspSchematique = AddGrid(TSSchematique, QStringLiteral("InspSchematique"));
    auto& borniers = InspSchematique->AddCategory(tr("Borniers et barre de terre"));
    borniers.setObjectName(QStringLiteral("PnlBorniers"));
    struct RowDef {
        const char* name;
        const char* field;
        const char* caption;
        TcxEditKind kind;
    };
    // Adds a row bound to r.field and names the widget r.name. The row comes back by reference so
    // that the caller can chain its OnChange onto the same statement.
    const auto add = [this](const RowDef& r, platform::TcxCustomRow* parent) -> platform::TcxDBEditorRow& {
        platform::TcxDBEditorRow& row =
            InspSchematique->AddEditorRow(QLatin1String(r.field), tr(r.caption), r.kind, parent);
        row.setObjectName(QLatin1String(r.name));
        return row;
    };
    // These options only mark the form: the drawing, not the calculation.
    const auto marks = [this](QObject*) {
        if (FState.FInitialized)
            FState.FModified = true;
    };
    AddTerminalOptionRows(*InspSchematique, borniers, marks);
    // The maximum section picked among the standard ones.
    dxBornesSectionMaxNorme =
        &InspSchematique->AddEditorRow(QString(), tr("Section maxi normalisée"), TcxEditKind::Combo, &borniers);
    // This row is bound to no field: its text lives in UnboundText. InitListeSectionsBornes
    // therefore has to fill it from the record, and dxBornesSectionMaxNormeExit has to carry the
    // choice back to BornesSectionMax.
    dxBornesSectionMaxNorme->setObjectName(QStringLiteral("dxBornesSectionMaxNorme"));
    Combo(dxBornesSectionMaxNorme).DropDownList = true;
    Combo(dxBornesSectionMaxNorme).OnChange = [this](QObject*) { dxBornesSectionMaxNormeExit(); };
    auto& plan = InspSchematique->AddCategory(tr("Plan"));
    add({"dxNoPlan", "NumeroPlan", QT_TR_NOOP("N° de plan"), TcxEditKind::Text}, &plan)
        .Properties()
        .EditProperties()
        .OnChange = [this](QObject*) {
        if (FState.FInitialized)
            Commit(QStringLiteral("NumeroPlan"));
    };
    // The incoming terminal block.
    auto& arrivee = InspSchematique->AddCategory(tr("Bornier d'arrivée"));
    arrivee.setObjectName(QStringLiteral("PnlBorniersArr"));
    add({"dxCablageBornier", "CablageBorne", QT_TR_NOOP("Câblage sur bornier"), TcxEditKind::Check}, &arrivee)
        .Properties()
        .EditProperties()
        .OnChange = [this](QObject*) { dxCablageBornierChange(); };
    platform::TcxDBEditorRow& types =
        add({"dxTypeBornes", "TypeBorne", QT_TR_NOOP("Type de bornes"), TcxEditKind::ImageCombo}, &arrivee);
    OfferTerminalTypes(types);
    types.Properties().EditProperties().OnChange = marks;
    dxNumBornier = &add({"dxNumBornier", "NumBornier", QT_TR_NOOP("Nom du bornier"), TcxEditKind::Combo}, &arrivee);
    dxNumBornier->Properties().EditProperties().OnChange = [this](QObject*) { dxNumBornierChange(); };
    // The value is passed by reference and may be rewritten; the message and error flag are left
    // alone. A cancelled name is thus undone by putting the current one back, not by reporting an
    // error.
    dxNumBornier->Properties().EditProperties().OnValidate = [this](QObject*, QVariant& value, QString&, bool&) {
        dxNumBornierValidate(value);
    };
    add({"dxNbBornesSup", "NbBornesSup", QT_TR_NOOP("Bornes supplémentaires"), TcxEditKind::Spin}, &arrivee)
        .Properties()
        .EditProperties()
        .OnChange = marks;
    add({"dxBorneNumber", "BorneNum", QT_TR_NOOP("Numéro de borne"), TcxEditKind::Text}, &arrivee)
        .Properties()
        .EditProperties()
        .OnChange = marks;
    add({"dxForceNumBorne", "ForceBorne", QT_TR_NOOP("Forcer la numérotation"), TcxEditKind::Check}, &arrivee)
        .Properties()
        .EditProperties()
        .OnChange = [this](QObject*) {
        if (!FState.FInitialized)
            return;
        // Unlike the rows that only mark the form, this one copies its state into FDataKan at
        // once, the record from which dxNumBornierValidate builds the posted action.
        bool force = false;
        FerKans->GetFieldValue(QStringLiteral("ForceBorne"), force);
        FDataKan.Bornier.ForceBorne = force;
        FState.FModified = true;
    };
}

void TKanForm::InitListeSectionsBornes()
{
    // The list must be filled before the text is set, because the index is looked up in the new
    // items. An index outside the list gives an empty text, so a section that matches no entry
    // shows as blank.
    auto& sections = Combo(dxBornesSectionMaxNorme);
    sections.Items = ListeSectionsBornes(CurDoc);
    dxBornesSectionMaxNorme->Properties().UnboundText =
        sections.Items.value(IndexSectionBornes(sections.Items, FDataKan.BornesSectionMax));
    dxBornesSectionMaxNorme->Properties().Changed();
}

void TKanForm::dxBornesSectionMaxNormeExit()
{
    if (!FState.FInitialized)
        return;
    FState.FModified = true;
    const auto& sections = Combo(dxBornesSectionMaxNorme);
    // The chosen text is turned back into its position in the list, -1 when it is not there. When
    // no section results, the field keeps its value, although the form is already marked as
    // modified.
    const std::optional<float> section = SectionBornesChoisie(
        CurDoc, sections.Items, int(sections.Items.indexOf(dxBornesSectionMaxNorme->Properties().UnboundText)));
    const QString field = QStringLiteral("BornesSectionMax");
    // Both sides are compared as float. Read at a wider precision, a stored 0.1f would differ from
    // a decimal 0.1 and cause a needless write; an equal section leaves the dataset untouched.
    if (section && float(FerKans->FieldByName(field).AsFloat()) != *section)
        FerKans->SetFieldValue(field, *section);
}

// Makes the block's detail rows read-only and restyles them together. The CablageBorne row is not
// in the list, so the user can still tick it to bring the others back. A field without a row is
// skipped.
void TKanForm::ActiveBornes(bool on)
{
    for (const char* name : {"TypeBorne", "NumBornier", "BorneNum", "ForceBorne", "NbBornesSup"})
        if (platform::TcxDBEditorRow* row = InspSchematique->RowByFieldName(QLatin1String(name))) {
            row->Properties().EditProperties().ReadOnly = !on;
            ApplyRowStyles(row, on, nullptr, nullptr);
        }
}

void TKanForm::InitListeBorniers()
{
    Combo(dxNumBornier).Items = ListeBorniersForm(CurDoc);
    dxNumBornier->Properties().Changed();
}

void TKanForm::dxCablageBornierChange()
{
    if (!FState.FInitialized)
        return;
    FState.FModified = true;
    // The dataset already holds the new tick, so it is read from there and copied to the record.
    bool on = false;
    FerKans->GetFieldValue(QStringLiteral("CablageBorne"), on);
    FDataKan.Bornier.CablageBorne = on;
    // Unticking clears the forced flag, the extra terminals and the number, in the record and in
    // the dataset alike; clearing one alone would leave the two disagreeing. The block's name and
    // type are kept: with 3 extra terminals on a block, unticking then ticking again shows the
    // same block with 0.
    if (!on) {
        FDataKan.Bornier.ForceBorne = false;
        FDataKan.Bornier.NbBornesSup = 0;
        FDataKan.Bornier.BorneNum.setText(QString());
        FerKans->SetFieldValue(QStringLiteral("ForceBorne"), false);
        FerKans->SetFieldValue(QStringLiteral("NbBornesSup"), uint8_t(0));
        FerKans->SetFieldValue(QStringLiteral("BorneNum"), QString());
    }
    ActiveBornes(on);
}

void TKanForm::dxNumBornierChange()
{
    if (!FState.FInitialized)
        return;
    QString choix;
    FerKans->GetFieldValue(QStringLiteral("NumBornier"), choix);
    // Only the list's new-block entry is dealt with here. An ordinary name is left to
    // dxNumBornierValidate.
    if (!EstNouveauBornier(choix))
        return;
    // The new-block entry: a name of the register, registered as used.
    const QString name = BornierChoisiForm(CurDoc, choix);
    // When no name comes back, the one still in the record is restored, so the text of the
    // new-block entry does not stay in the field as if it were a name.
    FerKans->SetFieldValue(QStringLiteral("NumBornier"), name.isEmpty() ? FDataKan.Bornier.NumBornier.text() : name);
}

// Takes the typed name in three stages: BornierSaisi extracts it or ends the matter,
// ValideNumBornier accepts or cancels it, then the record, dataset and editor value are brought
// into line. Nothing in the record changes before acceptance.
void TKanForm::dxNumBornierValidate(QVariant& value)
{
    if (!FState.FInitialized)
        return;
    TBorniers& b = FDataKan.Bornier;
    const QString current = b.NumBornier.text();
    QString typed;
    if (!BornierSaisi(CurDoc, current, value, typed))
        return;
    // A working copy, so that the combo box is refilled only if validation changed the list, and
    // stays as it was on a cancel.
    QStringList items = Combo(dxNumBornier).Items;
    std::vector<TPostedAction>& actions = PostedActions(CurDoc);
    if (ValideNumBornier(this, actions, items, typed, FRecInitial.Bornier.NumBornier.text(), current,
                         kPostedSlotNormal) == kBornierAnnule) {
        value = current;
        return;
    }
    if (items != Combo(dxNumBornier).Items) {
        Combo(dxNumBornier).Items = items;
        dxNumBornier->Properties().Changed();
    }
    // The name is cut to 25 characters, so one of 30 loses its last five. The editor value and the
    // dataset are then set from the record's text, not from what was typed, so all three show the
    // stored name.
    b.NumBornier.setText(typed.left(25));
    // A forced number does not follow the trunking to the newly accepted block: flag and number
    // are reset in the record first, then in the dataset. The posted action below copies FDataKan,
    // so these assignments must stay ahead of it.
    b.ForceBorne = false;
    b.BorneNum.setText(QString());
    FerKans->SetFieldValue(QStringLiteral("ForceBorne"), false);
    FerKans->SetFieldValue(QStringLiteral("BorneNum"), QString());
    value = b.NumBornier.text();
    FerKans->SetFieldValue(QStringLiteral("NumBornier"), b.NumBornier.text());
    // The posted action carries the trunking as it now is.
    if (std::size_t(kPostedSlotNormal) < actions.size())
        actions[std::size_t(kPostedSlotNormal)].Rec = TTRec::from(FDataKan);
    FState.FModified = true;
}

} // namespace fer
