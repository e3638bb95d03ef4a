/*
 * Checks and corrects numbers typed into bound editors, and filters the decimal key while they are
 * typed. A validation first finds the bound field and message window of its sender, then strips
 * the text, reads it as a number and compares it with the limits of the field or, failing those,
 * of its type. The result goes back through DisplayValue, so an out-of-range entry is mostly
 * replaced rather than refused. The key filters share one rule that keeps a second decimal
 * separator out of the text.
 */
#include "controls/numeric_input.h"

#include "controls/field_classes_ex.h"
#include "helpers/message_dialogs.h"
#include "helpers/number_helpers.h"
#include "platform/dataset/dataset.h"
#include "platform/dbcontrols/db_edit.h"
#include "platform/dbcontrols/inplace_editor.h"
#include "platform/dbcontrols/tree_list.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "platform/rtl/float_text.h"
#include "platform/rtl/format_settings.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace fer {

using platform::TFieldType;

namespace {

// Both members stay null for a sender of an unknown kind; the validation then just strips the text
// and stops.
struct TSenderInfo {
    platform::TField* field = nullptr;
    QWidget* parent = nullptr;
};

// The bound field and the parent window of the messages.
TSenderInfo SenderInfo(QObject* sender)
{
    using namespace platform;
    TSenderInfo info;
    if (!sender)
        return info;
    // A row item supplies its field but no parent window, so its messages are shown without one.
    if (auto* item = dynamic_cast<TcxDBEditorRowItemProperties*>(sender)) {
        info.field = item->BoundField();
    } else if (auto* row = dynamic_cast<TcxDBEditorRow*>(sender)) {
        info.field = row->BoundField();
        info.parent = row->VerticalGrid()->window();
    } else if (auto* column = dynamic_cast<TcxDBTreeListColumn*>(sender)) {
        info.field = column->BoundField();
        info.parent = column->TreeList()->window();
    } else if (dynamic_cast<TcxDBTextEdit*>(sender) || dynamic_cast<TcxDBButtonEdit*>(sender) ||
               dynamic_cast<TcxDBComboBox*>(sender) || dynamic_cast<TcxDBSpinEdit*>(sender) ||
               dynamic_cast<TcxDBCurrencyEdit*>(sender)) {
        auto* edit = static_cast<TcxCustomEdit*>(static_cast<QWidget*>(sender));
        info.field = edit->BoundField();
        info.parent = edit->window();
    }
    return info;
}

double RoundTo4(double x)
{
    // Rounds to 4 decimals, halves to even.
    const int saved = std::fegetround();
    // std::nearbyint follows the current rounding mode, so the mode is set here and put back
    // afterwards for the rest of the program.
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(x * 10000.0) / 10000.0;
    std::fesetround(saved);
    return r;
}

bool IsIntegerKind(TFieldType t)
{
    return t == TFieldType::ftSmallint || t == TFieldType::ftInteger || t == TFieldType::ftWord ||
           t == TFieldType::ftByte;
}

// The field's value as a number is written, not its display text ("25 A"),
// so that it converts back.
QString FieldValueText(const platform::TField* f)
{
    if (!f || f->IsNull())
        return QString();
    bool number = false;
    // A value that does not convert to a number is returned as the field's own text instead.
    const double v = f->Value().toDouble(&number);
    if (!number)
        return f->AsString();
    const auto* real = dynamic_cast<const platform::TFloatField*>(f);
    return platform::FloatToStrGeneral(v, real ? real->Precision : 15);
}

QString NotANumberText(const QString& text)
{
    return QStringLiteral("'%1' n'est pas une valeur en virgule flottante correcte").arg(text);
}

QVariant FieldValue(const platform::TField* f)
{
    if (!f || f->IsNull())
        return QVariant();
    return f->Value();
}

// Runs the numbered steps in order on two parallel results: DisplayValue is what the editor gets
// back, Text is what the later steps parse. Error serves as an internal mark for "corrected" until
// step 13 clears it; after that, just an empty combo box sets it again.
void Validate(QObject* senderObject, const TSenderInfo& info, QVariant& DisplayValue, QString& ErrorText, bool& Error)
{
    const QChar sep = platform::FormatSettings().DecimalSeparator;
    // 1.
    Error = false;
    // Kept apart because the loop below can empty Text, and the message must still quote what was
    // typed.
    const QString typed = DisplayValue.toString().trimmed();
    QString Text = DisplayValue.toString();
    // 3. Units typed after the number go away.
    while (!Text.isEmpty() && !Text.back().isDigit())
        Text.chop(1);
    // 4.
    Text = NormalizeDecimalSep(Text);
    // Without a bound field this stripped text is the final result: "25 A" comes back as "25".
    DisplayValue = Text;
    // 5.
    platform::TField* field = info.field;
    if (!field)
        return;
    // A text without a digit ("abc") is no number, not an emptied box: it is
    // refused by one message quoting it, and the field keeps its value.
    if (Text.isEmpty() && !typed.isEmpty()) {
        ShowMessageEx(NotANumberText(typed), info.parent);
        DisplayValue = FieldValue(field);
        if (auto* combo = dynamic_cast<platform::TcxDBComboBox*>(senderObject); combo && combo->Text().isEmpty())
            Error = true;
        return;
    }
    try {
        // 6.
        const TFieldType type = field->DataType();
        // Two zeros mean that the field sets no limits of its own; steps 7 and 13 rely on this.
        double minimum = 0, maximum = 0;
        if (IsIntegerKind(type)) {
            if (auto* f = dynamic_cast<platform::TIntegerField*>(field)) {
                minimum = double(f->MinValue);
                maximum = double(f->MaxValue);
            }
            // Decimals are cut toward zero, not rounded: 3.9 gives 3 and -3.9 gives -3. Text is
            // rewritten too, since the range checks parse it again.
            if (Text.contains(sep)) {
                const qint64 whole = qint64(std::trunc(double(StrToFloatLocale(Text))));
                DisplayValue = whole;
                Text = QString::number(whole);
            }
        } else if (type == TFieldType::ftFloat) {
            if (auto* f = dynamic_cast<platform::TFloatField*>(field)) {
                minimum = f->MinValue;
                maximum = f->MaxValue;
            }
        }
        // 7.
        if (minimum == 0 && maximum == 0) {
            // The type's own range stands in for missing limits. A float field has no entry here
            // and so stays unbounded.
            switch (type) {
            case TFieldType::ftSmallint: minimum = -32768, maximum = 32767; break;
            case TFieldType::ftInteger: minimum = -2147483648.0, maximum = 2147483647.0; break;
            case TFieldType::ftWord: minimum = 0, maximum = 65535; break;
            case TFieldType::ftByte: minimum = 0, maximum = 255; break;
            case TFieldType::ftLargeint: minimum = -9223372036854775808.0, maximum = 9223372036854775808.0; break;
            default: break;
            }
        }
        const bool bounded = !(minimum == 0 && maximum == 0);
        const bool isFloat = type == TFieldType::ftFloat;
        // 8.
        if (Text.isEmpty()) {
            // An emptied box offers the minimum, while the field's present value goes through the
            // checks below. With limits 1 to 10 and a stored 5, the editor gets 1 and the range
            // message appears; without limits it gets 0 and no message.
            DisplayValue = minimum;
            Text = FieldValueText(field);
            Error = true;
        }
        // 9.
        double probe = 0;
        // Catches text that ends in a digit yet is no number, such as "1-2". The field's stored
        // value takes its place and still passes through the range checks.
        if (!platform::TryStrToFloat(Text, probe)) {
            ShowMessageEx(NotANumberText(Text), info.parent);
            DisplayValue = FieldValue(field);
            Text = FieldValueText(field);
            // A field without a value has nothing more to check.
            if (Text.isEmpty())
                return;
        }
        // 10.
        double Value = double(StrToFloatLocale(Text));
        // 11.
        if (bounded && RoundTo4(Value) > RoundTo4(maximum)) {
            // A float is placed just inside the limit, so a maximum of 100 gives 99.999999; other
            // types take the limit itself.
            DisplayValue = isFloat ? maximum - 1e-6 : maximum;
            Value = DisplayValue.toDouble();
            Error = true;
        }
        // 12.
        if (bounded && RoundTo4(Value) < RoundTo4(minimum)) {
            DisplayValue = isFloat ? minimum + 1e-6 : minimum;
            Value = DisplayValue.toDouble();
            Error = true;
        }
        // 13. The corrected value stays: the editor does not refuse it.
        if (Error) {
            // Without limits the mark can come from the empty entry alone, which needs no range
            // message.
            if (!bounded) {
                Error = false;
            } else {
                ErrorText = QStringLiteral("Entrée non valide. La valeur doit être comprise entre %1 et %2.")
                                .arg(platform::FloatToStr(minimum), platform::FloatToStr(maximum));
                ShowMessageEx(ErrorText, info.parent);
                // Marks the editor as changed, since DisplayValue now differs from what was typed.
                if (auto* edit = dynamic_cast<platform::TcxCustomEdit*>(senderObject))
                    edit->EditModified = true;
                Error = false;
            }
        }
        // 14. An empty combo box is refused.
        if (auto* combo = dynamic_cast<platform::TcxDBComboBox*>(senderObject); combo && combo->Text().isEmpty())
            Error = true;
    } catch (const platform::ERtlError& e) {
        // A failed conversion in the steps above ends here: the message is shown, the field's
        // value is put back and the entry is not refused.
        ShowMessageEx(e.message());
        DisplayValue = FieldValue(field);
        Error = false;
    }
}

} // namespace

// Throws on a bad text, so a caller needs a handler or must test the text first, as Validate does
// in step 9.
long double StrToFloatLocale(const QString& Text)
{
    double v = 0;
    if (!platform::TryStrToFloat(Text, v))
        throw platform::EConvertError(NotANumberText(Text));
    return v;
}

void ValidateNumericInput(QObject* Sender, QVariant& DisplayValue, QString& ErrorText, bool& Error)
{
    Validate(Sender, SenderInfo(Sender), DisplayValue, ErrorText, Error);
}

// With no editor as sender, the combo box checks and the modified mark do not apply.
void ValidateFieldNumericInput(platform::TField* Sender, QVariant& DisplayValue, QString& ErrorText, bool& Error)
{
    TSenderInfo info;
    info.field = Sender;
    Validate(nullptr, info, DisplayValue, ErrorText, Error);
}

namespace {

// A decimal point or comma typed into `text` (selection `start`, `length`):
// the locale's separator, or dropped when the text keeps one outside the selection.
QChar DecimalKey(const QString& text, int start, int length)
{
    const QChar sep = platform::FormatSettings().DecimalSeparator;
    // P is the 1-based position of the separator, 0 when there is none, whereas start counts from
    // 0.
    const int P = int(text.indexOf(sep)) + 1;
    // The separator lies at or after the selection's start. In "12.5" (P = 3), selecting "2." from
    // 1 gives 1 + 2 = 3, so the separator is replaced and the key is kept; selecting just "2"
    // gives 2, and the key is dropped.
    if (P > 0 && length > 0 && start < P)
        return start + length < P ? QChar(0) : sep;
    return P == 0 ? sep : QChar(0);
}

} // namespace

void DecimalKeyPress(QObject* Sender, QChar& Key)
{
    // Keys for editors bound to any other field class pass through unchanged.
    auto* edit = dynamic_cast<platform::TcxCustomEdit*>(Sender);
    if (!edit || !dynamic_cast<TFloatFieldEx*>(edit->BoundField()) ||
        (Key != QLatin1Char('.') && Key != QLatin1Char(',')))
        return;
    Key = DecimalKey(edit->Text(), edit->SelStart(), edit->SelLength());
}

void InplaceDecimalKeyPress(platform::TcxDBVerticalGrid* Grid, QChar& Key)
{
    if (!Grid || (Key != QLatin1Char('.') && Key != QLatin1Char(',')))
        return;
    // No editor may be open in the grid; the key then stays as typed.
    const platform::TcxInplaceEditor* editor = Grid->InplaceEditor();
    if (!editor || !dynamic_cast<TFloatFieldEx*>(Grid->InplaceEditorField()))
        return;
    Key = DecimalKey(editor->Text(), editor->SelStart(), editor->SelLength());
}

void GetSpinEditFieldText(QObject* Sender, QString& Text)
{
    // Cleared first, so that each early return leaves an empty text.
    Text.clear();
    auto* edit = dynamic_cast<platform::TcxCustomEdit*>(Sender);
    if (!edit)
        return;
    platform::TField* f = edit->BoundField();
    if (!f || f->IsNull())
        return;
    if (dynamic_cast<TByteFieldEx*>(f) || dynamic_cast<TSmallintFieldEx*>(f) || dynamic_cast<TIntegerFieldEx*>(f) ||
        dynamic_cast<TFloatFieldEx*>(f))
        Text = f->AsString();
}

} // namespace fer
