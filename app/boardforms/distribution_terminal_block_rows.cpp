// The incoming terminal blocks of the board and LV/LV transformer forms: one
// block per supply, its editors enabled by its wiring box, its name chosen
// from the project's blocks or a new one and checked before it is taken.
#include "boardforms/distribution_form_base.h"
#include "boardforms/terminal_types.h"

#include "boardforms/distribution_terminal_blocks.h"
#include "boardforms/terminal_block_validation.h"
#include "controls/editor_helpers.h"
#include "controls/record_dataset.h"
#include "document/posted_actions.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "records/tt_rec.h"

namespace fer {

namespace {

// Returns the block inside the record given, not a copy, so writing through it changes that
// record. Any side other than S means N.
TBorniers& BornierOf(TRecTab& rec, QChar side) { return side == QLatin1Char('S') ? rec.BornierS : rec.BornierN; }

// NumBornier with side S gives NumBornierS.
QString Field(const char* name, QChar side) { return QLatin1String(name) + side; }

} // namespace

// `side` picks the fields and the record's block, `nameSuffix` just the row names, and `slot` the
// posted action that a new block name updates. They are separate because a single-block page uses
// side N with an empty suffix.
void TDistributionFormBase::BuildTerminalBlockRows(platform::TcxDBVerticalGrid* grid, platform::TcxCustomRow* category,
                                                   QChar side, const QString& nameSuffix, int slot)
{
    // The other methods find their rows through this entry and do nothing for a side that has no
    // grid.
    FBornierGrid[side == QLatin1Char('S') ? 1 : 0] = grid;
    struct RowDef {
        const char* name;
        const char* field;
        const char* caption;
        platform::TcxEditKind kind;
    };
    const RowDef rows[] = {
        {"dxCablageBornier", "CablageBorne", QT_TR_NOOP("Câblage sur bornier"), platform::TcxEditKind::Check},
        {"dxTypeBornes", "TypeBorne", QT_TR_NOOP("Type de bornes"), platform::TcxEditKind::ImageCombo},
        {"dxNumBornier", "NumBornier", QT_TR_NOOP("Nom du bornier"), platform::TcxEditKind::Combo},
        {"dxNbBornesSup", "NbBornesSup", QT_TR_NOOP("Bornes supplémentaires"), platform::TcxEditKind::Spin},
        {"dxBorneNumber", "BorneNum", QT_TR_NOOP("Numéro de borne"), platform::TcxEditKind::Text},
        {"dxForceNumBorne", "ForceBorne", QT_TR_NOOP("Forcer la numérotation"), platform::TcxEditKind::Check},
    };
    for (const RowDef& r : rows) {
        platform::TcxDBEditorRow& row =
            AddRow(grid, QLatin1String(r.name) + nameSuffix, Field(r.field, side), tr(r.caption), r.kind, category);
        platform::TcxCustomEditProperties& props = row.Properties().EditProperties();
        const QString field = QLatin1String(r.field);
        if (field == QLatin1String("TypeBorne"))
            OfferTerminalTypes(row);
        if (field == QLatin1String("CablageBorne")) {
            // The handlers outlive this call, so they take side and slot by value.
            props.OnChange = [this, side](QObject*) { dxCablageBornierChange(side); };
        } else if (field == QLatin1String("NumBornier")) {
            // The name has two handlers: OnChange deals with the entry that asks for a new block,
            // OnValidate with the name about to be taken.
            props.OnChange = [this, side](QObject*) { dxNumBornierChange(side); };
            props.OnValidate = [this, side, slot](QObject*, QVariant& value, QString&, bool&) {
                dxNumBornierValidate(side, slot, value);
            };
        } else if (field == QLatin1String("ForceBorne")) {
            props.OnChange = [this, side](QObject*) {
                if (!FState.FInitialized)
                    return;
                bool force = false;
                FerTabs->GetFieldValue(Field("ForceBorne", side), force);
                // Copied to the record at once, so the flag in DataTab agrees with the dataset.
                BornierOf(DataTab, side).ForceBorne = force;
                FState.SetModified(true);
            };
        } else {
            // The terminal type, extra terminals and number only mark the form.
            props.OnChange = [this](QObject*) {
                if (FState.FInitialized)
                    FState.SetModified(true);
            };
        }
    }
}

void TDistributionFormBase::ActiveBornes(QChar side, bool on)
{
    platform::TcxDBVerticalGrid* grid = FBornierGrid[side == QLatin1Char('S') ? 1 : 0];
    if (!grid)
        return;
    // CablageBorne is left out on purpose of the loop: the wiring box must stay editable, or a
    // block once switched off could not be switched on again.
    for (const char* name : {"TypeBorne", "NumBornier", "BorneNum", "ForceBorne", "NbBornesSup"})
        if (platform::TcxDBEditorRow* row = grid->RowByFieldName(Field(name, side))) {
            row->Properties().EditProperties().ReadOnly = !on;
            ApplyRowStyles(row, on, nullptr, nullptr);
        }
}

// Clears the forced numbering, the extra terminals and the terminal number, in the record and in
// the dataset alike so that the two agree. The block's name and terminal type are kept.
void TDistributionFormBase::RazBornier(QChar side)
{
    TBorniers& b = BornierOf(DataTab, side);
    b.ForceBorne = false;
    b.NbBornesSup = 0;
    b.BorneNum.setText(QString());
    FerTabs->SetFieldValue(Field("ForceBorne", side), false);
    FerTabs->SetFieldValue(Field("NbBornesSup", side), uint8_t(0));
    FerTabs->SetFieldValue(Field("BorneNum", side), QString());
}

void TDistributionFormBase::InitListeBorniers(QChar side)
{
    platform::TcxDBVerticalGrid* grid = FBornierGrid[side == QLatin1Char('S') ? 1 : 0];
    platform::TcxDBEditorRow* row = grid ? grid->RowByFieldName(Field("NumBornier", side)) : nullptr;
    // Null when the grid or the row is missing, or when the row's editor is not a combo; the list
    // is then left alone.
    auto* combo = row ? dynamic_cast<platform::TcxComboBoxProperties*>(&row->Properties().EditProperties()) : nullptr;
    if (!combo)
        return;
    combo->Items = ListeBorniersForm(CurDoc);
    row->Properties().Changed();
}

void TDistributionFormBase::dxCablageBornierChange(QChar side)
{
    if (!FState.FInitialized)
        return;
    FState.SetModified(true);
    bool on = false;
    // The new state is read from the dataset and passed on to the record, which ShowTerminalBlocks
    // relies on later.
    FerTabs->GetFieldValue(Field("CablageBorne", side), on);
    BornierOf(DataTab, side).CablageBorne = on;
    // Switching the wiring off also resets the numbering; switching it on just makes the editors
    // available again.
    if (!on)
        RazBornier(side);
    ActiveBornes(side, on);
}

void TDistributionFormBase::dxNumBornierChange(QChar side)
{
    if (!FState.FInitialized)
        return;
    const QString field = Field("NumBornier", side);
    QString choix;
    FerTabs->GetFieldValue(field, choix);
    // An ordinary name needs nothing here, as dxNumBornierValidate handles it.
    if (!EstNouveauBornier(choix))
        return;
    // The new-block entry: a name of the register, registered as used.
    const QString name = BornierChoisiForm(CurDoc, choix);
    // An empty answer means that no block was chosen. The record still holds the earlier name,
    // because it is changed on validation and not here, so that name replaces the new-block entry
    // in the field.
    FerTabs->SetFieldValue(field, name.isEmpty() ? BornierOf(DataTab, side).NumBornier.text() : name);
}

// Takes a typed or chosen name into the record, the dataset and the posted action. `value` goes
// both ways: on return it holds the name kept, or the current one when the change is cancelled.
void TDistributionFormBase::dxNumBornierValidate(QChar side, int slot, QVariant& value)
{
    if (!FState.FInitialized)
        return;
    TBorniers& b = BornierOf(DataTab, side);
    const QString current = b.NumBornier.text();
    QString typed;
    if (!BornierSaisi(CurDoc, current, value, typed))
        return;
    platform::TcxDBVerticalGrid* grid = FBornierGrid[side == QLatin1Char('S') ? 1 : 0];
    platform::TcxDBEditorRow* row = grid ? grid->RowByFieldName(Field("NumBornier", side)) : nullptr;
    auto* combo = row ? dynamic_cast<platform::TcxComboBoxProperties*>(&row->Properties().EditProperties()) : nullptr;
    // A working copy: the combo receives it after acceptance and if it has changed, so a cancelled
    // change leaves the combo's list as it was.
    QStringList items = combo ? combo->Items : QStringList{};
    // Two earlier names go into the check: the one in FRecInitial and the current one in DataTab,
    // which differ once the name has been changed in the form.
    const QString initial = BornierOf(FRecInitial, side).NumBornier.text();
    std::vector<TPostedAction>& actions = PostedActions(CurDoc);
    if (ValideNumBornier(this, actions, items, typed, initial, current, slot) == kBornierAnnule) {
        // The record and the dataset have not been touched yet, so putting the value back is
        // enough to cancel.
        value = current;
        return;
    }
    if (combo && items != combo->Items) {
        combo->Items = items;
        row->Properties().Changed();
    }
    // Names are cut to 25 characters: of 30 typed, the first 25 are kept, and the editor and the
    // field then receive the text as stored.
    b.NumBornier.setText(typed.left(25));
    // Forced numbering and the terminal number do not carry over to another block. The extra
    // terminals stay, unlike in RazBornier.
    b.ForceBorne = false;
    b.BorneNum.setText(QString());
    FerTabs->SetFieldValue(Field("ForceBorne", side), false);
    FerTabs->SetFieldValue(Field("BorneNum", side), QString());
    // The posted action carries the distribution as it now is.
    value = b.NumBornier.text();
    FerTabs->SetFieldValue(Field("NumBornier", side), b.NumBornier.text());
    // The size is tested after the check, which is given the list and may change it. A slot with
    // no action is skipped, and a negative one becomes a huge unsigned number that fails the test
    // too. The record is copied last, once the name and the reset numbering are in it.
    if (std::size_t(slot) < actions.size())
        actions[std::size_t(slot)].Rec = TTRec::from(DataTab);
    FState.FModified = true;
}

} // namespace fer
