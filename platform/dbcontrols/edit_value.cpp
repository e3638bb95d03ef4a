/*
 * Moves values between a dataset field and a bound editor, choosing the conversion by the Kind of
 * the editor's properties. FieldToEditValue and EditDisplayText read the field, and
 * EditValueToField writes it. CommitEditValue is the full path for a typed value: validation,
 * read-only and dataset checks, entering the edit state, writing, then OnChange. The casts to a
 * concrete properties class rely on Kind matching the object's real type.
 */
#include "platform/dbcontrols/edit_value.h"

#include "platform/dataset/dataset.h"
#include "platform/dbcontrols/data_source.h"
#include "platform/dialogs/task_dialog.h"
#include "platform/rtl/float_text.h"

namespace platform {

QVariant FieldToEditValue(const TcxCustomEditProperties& props, const TField* field)
{
    // Without a field, an image combo box gets an invalid value, which selects no ordinary item;
    // the other kinds get an empty text.
    if (!field)
        return props.Kind() == TcxEditKind::ImageCombo ? QVariant() : QVariant(QString());
    switch (props.Kind()) {
    case TcxEditKind::ImageCombo: return field->IsNull() ? QVariant() : field->Value();
    case TcxEditKind::Check: {
        const auto& cp = static_cast<const TcxCheckBoxProperties&>(props);
        if (field->IsNull())
            return false;
        // Whatever does not equal ValueChecked shows as unchecked, including values that cannot be
        // compared with it. With ValueChecked "Y", a field holding "N" or "X" gives false.
        return EditValuesEqual(field->Value(), cp.ValueChecked);
    }
    case TcxEditKind::Date: return field->IsNull() ? QVariant() : QVariant(field->AsDateTime());
    case TcxEditKind::Currency: {
        // The editor's own picture, when it has one, before the field's.
        const QString& format = static_cast<const TcxCurrencyEditProperties&>(props).DisplayFormat;
        if (format.isEmpty() || field->IsNull())
            return field->Text();
        return FormatFloat(format, field->AsFloat());
    }
    default: return field->Text();
    }
}

void EditValueToField(const TcxCustomEditProperties& props, TField& field, const QVariant& value)
{
    switch (props.Kind()) {
    case TcxEditKind::ImageCombo:
        // A null value clears the field rather than storing a converted 0 or empty text.
        if (!value.isValid() || value.isNull())
            field.Clear();
        else
            field.SetValue(value);
        return;
    case TcxEditKind::Check: {
        const auto& cp = static_cast<const TcxCheckBoxProperties&>(props);
        field.SetValue(value.toBool() ? cp.ValueChecked : cp.ValueUnchecked);
        return;
    }
    case TcxEditKind::Date:
        if (!value.isValid() || value.isNull())
            field.Clear();
        else
            field.SetAsDateTime(value.toDouble());
        return;
    default: field.SetText(value.toString()); return;
    }
}

QString EditDisplayText(const TcxCustomEditProperties& props, const TField* field)
{
    if (!field)
        return QString();
    switch (props.Kind()) {
    case TcxEditKind::ImageCombo:
        if (field->IsNull())
            return QString();
        return static_cast<const TcxImageComboBoxProperties&>(props).DescriptionOf(field->Value());
    case TcxEditKind::Check: return QString();
    default: return field->DisplayText();
    }
}

void ShowEditError(const QString& text, QWidget* parent)
{
    TTaskDialog dlg;
    dlg.Instruction = text;
    dlg.Icon = TTaskDialogIcon::tiError;
    dlg.CommonButtons = cbOK;
    dlg.ModalParent = parent;
    dlg.Execute();
}

bool CommitEditValue(QObject* sender, TcxCustomEditProperties& props, TDataSource* source, TField* field,
                     QVariant value, QWidget* messageParent)
{
    QString errorText;
    bool error = false;
    // The handler receives `value` by reference, so what it puts there is what gets written below.
    // It runs before the read-only checks, even when no write will follow.
    if (props.OnValidate)
        props.OnValidate(sender, value, errorText, error);
    if (error)
        return false;
    if (!field || props.ReadOnly || field->ReadOnly || !source)
        return false;
    TDataSet* ds = field->DataSet();
    if (!ds || !ds->Active())
        return false;
    try {
        // A dataset already editing or inserting is left in its state; from any other state the
        // edit starts only if the source has AutoEdit.
        if (ds->State() != TDataSetState::dsEdit && ds->State() != TDataSetState::dsInsert) {
            if (!source->AutoEdit)
                return false;
            ds->Edit();
        }
        // Kept in the same try as Edit(), so an ERtlError from either is shown and reported as
        // false.
        EditValueToField(props, *field, value);
    } catch (const ERtlError& e) {
        ShowEditError(e.message(), messageParent);
        return false;
    }
    // Called only after a successful write and outside the try, so an exception from the handler
    // reaches the caller.
    if (props.OnChange)
        props.OnChange(sender);
    return true;
}

} // namespace platform
