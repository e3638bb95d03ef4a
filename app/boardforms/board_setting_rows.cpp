// The board form's setting rows: a rating or trip-unit setting typed in a
// supply's inspector is checked against the device when the user leaves its
// row (fitted to the trip unit's steps, kept within its ranges, its
// companions corrected), and the rows' hints give the ranges allowed.
#include "boardforms/board_form.h"

#include "boardforms/board_protection_rows.h"
#include "catalogues/catalogue_header.h"
#include "catalogues/dta_cons.h"
#include "controls/editor_helpers.h"
#include "controls/record_dataset.h"
#include "curves/clearing_time.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "helpers/protection_kinds.h"
#include "platform/dataset/field.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "platform/dbcontrols/vertical_grid_model.h"
#include "protection/device_files.h"
#include "protection/trip_steps.h"
#include "protection/setting_steps_fit.h"
#include "sizing/protection_setting_entry.h"
#include "sizing/protection_setting_steps.h"

#include <QItemSelectionModel>

namespace fer {

namespace {

// The rows whose value is checked when the user leaves them.
const char* const kSettingRows[] = {"CalProt",   "InSurchProt", "TLongRetard", "INCCProt",
                                    "IsRetardCC", "TempoT",     "IInstantOnOff", "IInstant",
                                    "IrDiffT",   "IsRetardDDR", "TempoDiffT"};

// The rows whose hint gives a setting's range.
const char* const kHintRows[] = {"CalProt", "InSurchProt", "INCCProt", "TempoT",
                                 "IrDiffT", "TempoDiffT",  "IInstant", "TLongRetard"};

// "CalProtNRow" gives "CalProt". A name without either ending is returned whole, and a null row
// gives an empty string.
QString RowBase(const platform::TcxCustomRow* row)
{
    QString name = row ? row->objectName() : QString();
    if (name.endsWith(QLatin1String("NRow")) || name.endsWith(QLatin1String("SRow")))
        name.chop(4);
    return name;
}

} // namespace

// The base name has lost its side letter, so the side is found by comparing the row's address with
// the row each supply has under that name. *backup is written only when the result is true, and
// the pointer may be null.
bool TTabForm::IsSettingRow(const platform::TcxCustomRow* row, bool* backup) const
{
    if (!row)
        return false;
    const QString base = RowBase(row);
    for (const bool side : {false, true})
        for (const char* name : kSettingRows)
            if (base == QLatin1String(name) && ProtRow(base, side) == row) {
                if (backup)
                    *backup = side;
                return true;
            }
    return false;
}

// A null row, a row without an editor and a null field all give an empty string. A field going
// from null to empty text is therefore not seen as a change.
QString TTabForm::RowText(const platform::TcxCustomRow* row) const
{
    const auto* editor = dynamic_cast<const platform::TcxDBEditorRow*>(row);
    if (!editor)
        return QString();
    const platform::TField* field = const_cast<platform::TcxDBEditorRow*>(editor)->BoundField();
    return field && !field->IsNull() ? field->AsString() : QString();
}

// Meant to be called once per grid: a second call would wrap each OnChange handler again and add a
// second focus connection.
void TTabForm::WatchSettingRows(platform::TcxDBVerticalGrid* grid, bool backup)
{
    // A user change of any row: the row is the one edited.
    for (platform::TcxCustomRow* row : grid->AllRows()) {
        auto* editor = dynamic_cast<platform::TcxDBEditorRow*>(row);
        if (!editor)
            continue;
        auto& props = editor->Properties().EditProperties();
        // The lambda is built before the assignment takes place, so previous holds the earlier
        // handler, which still runs after this one. Changes made while the form is not yet
        // initialized are not recorded as edits.
        props.OnChange = [this, row, previous = props.OnChange](QObject* sender) {
            if (FState.FInitialized) {
                FFieldModified = true;
                FRowChanged = row;
            }
            if (previous)
                previous(sender);
        };
    }
    // The focus moving to another row.
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, grid, backup](const QModelIndex& now, const QModelIndex& before) {
                ProtInspectorItemChanged(backup, grid->model_()->rowOf(before), grid->model_()->rowOf(now));
            });
}

// The row being left must be handled first, because its check reads FFieldModified and the old
// value. Both are then set afresh for the row that gets the focus, whose present text becomes the
// reference for the next exit.
void TTabForm::ProtInspectorItemChanged(bool backup, platform::TcxCustomRow* left, platform::TcxCustomRow* focused)
{
    if (!FState.FInitialized || FChangeNodeForce)
        return;
    if (IsSettingRow(left))
        IrDiffTRowExit(left);
    FFieldModified = false;
    FRowChanged = nullptr;
    (backup ? FOldValueS : FOldValueN) = RowText(focused);
}

// Serves all the setting rows, not just IrDiffT. A check needs both a recorded edit and a text
// that differs from the one at focus, so typing 100 over 100 changes nothing. The hints are
// refreshed in either case.
void TTabForm::IrDiffTRowExit(platform::TcxCustomRow* row)
{
    bool backup = false;
    if (!IsSettingRow(row, &backup))
        return;
    const QString before = backup ? FOldValueS : FOldValueN;
    if (FState.FInitialized && FFieldModified && RowText(row) != before) {
        bool again = false;
        if (AjusteReglageTab(backup, row, again)) {
            if (again) {
                bool more = false;
                AjusteReglageTab(backup, row, more);
            }
            if (platform::TcxCustomRow* delayed = ProtRow(QStringLiteral("IsRetardDDR"), backup))
                ApplyRowStyles(delayed, !GetProtSide(DataTab, backup).ProtecForce, nullptr, nullptr);
            TransfertData(nullptr);
        }
    }
    TexteReglagesTab(backup);
}

bool TTabForm::AjusteReglageTab(bool backup, platform::TcxCustomRow* row, bool& again)
{
    again = false;
    RelireDonnees(DataTab);
    // A copy taken before the fit to the steps: KDeclFus and IInstantOnOff used further down are
    // the values from before it. The fit takes the opposite flag, true for supply N.
    const TProtSide s = GetProtSide(DataTab, backup);
    // The settings fitted to the trip unit's steps.
    AjusteReglagesCransTab(CurDoc, DataTab, !backup);
    // The edited setting checked and its companions corrected.
    const TRecCir& pseudo = backup ? DonCirS : DonCirN;
    TSettingChange change;
    // The check receives no side argument: the side reaches it through this field name and the
    // values chosen by backup below.
    change.Name = GetRowFieldName(row);
    change.PreviousText = backup ? FOldValueS : FOldValueN;
    change.EditControl = false;
    change.TypeFichier = TypeFichier(backup);
    change.Options = DataTab.TabOptions;
    change.KDeclFus = s.KDeclFus;
    // The lowest overload setting is IBC times KSurC: 100 A with a factor of 1.2 gives 120 A. Both
    // are widened first, so the product is computed in double.
    change.INSURMin = double(pseudo.DataResult.IBC) * double(pseudo.DataHors.KSurC);
    change.InstantOff = s.IInstantOnOff;
    bool modified = false;
    const bool done = ChangeProtectionTab(CurDoc, DataTab, change, modified);
    // The form is marked modified only if the check succeeded and changed something. The board
    // then also needs a new calculation, unless the field is one that does not affect it.
    if (done && modified) {
        FState.SetModified(true);
        if (!FState.NeedsNoRecalc(change.Name))
            MarqueErrone();
    }
    return done;
}

// Prepares the hints of breakers alone, and only for a supply whose protection flag is set. Other
// kinds get theirs when a setting row is left.
void TTabForm::InitHintsReglages()
{
    for (const bool backup : {false, true}) {
        const uint8_t kind = GetProtSide(DataTab, backup).ProtTab;
        const bool breaker = (kind >= 1 && kind <= 6) || kind == 10 || kind == 17;
        if (breaker && (backup ? FAvecProtSecours : FAvecProtNormal))
            TexteReglagesTab(backup);
    }
}

void TTabForm::TexteReglagesTab(bool backup)
{
    for (const char* name : kHintRows) {
        auto* row = dynamic_cast<platform::TcxDBEditorRow*>(ProtRow(QLatin1String(name), backup));
        if (!row)
            continue;
        // A new control for each row, so that one row's hint cannot carry over to the next. The
        // bound field name tells the two supplies apart.
        TSettingControl control;
        control.Name = row->Properties().DataBinding.FieldName;
        control.EditControl = false;
        TexteReglagesProtTab(CurDoc, DataTab, control, true);
        row->Properties().Hint = control.Hint;
    }
}

} // namespace fer
