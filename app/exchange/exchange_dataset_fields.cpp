/*
 * Turns dataset fields, model options and locale ids into the plain structures the exchange works
 * with, so that code using them needs no dataset. ExchFieldOf gives what belongs to the column,
 * ExchFieldTextsOf what belongs to the current row, and the latter takes its lists from
 * ExchFieldListsOf. The language code links the parts: an empty one, as ExchangeLanguageOf gives
 * for an unknown locale, leaves the lists empty.
 */
#include "exchange/exchange_dataset_fields.h"

#include "catalogues/print_module.h"
#include "controls/field_classes_ex.h"
#include "controls/record_dataset.h"

#include "platform/dataset/field.h"
#include "platform/rtl/format_settings.h"

namespace fer {

namespace {

// A list as a string list's text: every line ended by CR LF.
QString listText(const QString& list)
{
    QStringList lines = list.split(QLatin1Char('\n'));
    for (QString& l : lines)
        l.remove(QLatin1Char('\r'));
    // Only empty lines at the end are dropped; those in between are kept. "a", "b" and two empty
    // lines give "a" and "b", each ended by CR LF, and a list of empty lines gives an empty text.
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines.isEmpty() ? QString() : lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

} // namespace

TExchField ExchFieldOf(platform::TField& field, const QString& kind)
{
    using platform::TFieldType;
    TExchField f;
    f.Name = field.FieldName;
    f.Kind = kind;
    switch (field.DataType()) {
    case TFieldType::ftString:
    case TFieldType::ftWideString:
    case TFieldType::ftFixedChar:
    case TFieldType::ftFixedWideChar:
    case TFieldType::ftMemo:
    case TFieldType::ftWideMemo:
    case TFieldType::ftGuid: f.Type = TExchFieldType::Text; break;
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftWord:
    case TFieldType::ftByte:
    case TFieldType::ftShortint:
    case TFieldType::ftLongWord:
    case TFieldType::ftLargeint:
    case TFieldType::ftAutoInc: f.Type = TExchFieldType::Integer; break;
    case TFieldType::ftFloat:
    case TFieldType::ftSingle:
    case TFieldType::ftCurrency:
    case TFieldType::ftExtended:
    case TFieldType::ftBCD:
    case TFieldType::ftFMTBcd: f.Type = TExchFieldType::Float; break;
    case TFieldType::ftBoolean: f.Type = TExchFieldType::Boolean; break;
    default: f.Type = TExchFieldType::Other; break;
    }
    // The cast asks whether this field object also carries base-zero coding; when it does not, the
    // default of TExchField stands.
    if (auto* codes = dynamic_cast<IBaseZeroField*>(&field))
        f.BaseZero = codes->BaseZero();
    if (auto* number = dynamic_cast<platform::TNumericField*>(&field))
        f.DisplayFormat = number->DisplayFormat;
    return f;
}

TExchFieldTexts ExchFieldTextsOf(platform::TField& field, const QString& table, const QString& language)
{
    TExchFieldTexts t;
    // A null field gives an empty text without being asked for its value, while the display text
    // below is asked for in both cases.
    t.FieldText = field.IsNull() ? QString() : field.AsString();
    t.DisplayText = TJvKprFerDataset::FieldText(field);
    // The type is tested first, so AsBoolean is called on boolean fields only.
    t.BoolValue = field.DataType() == platform::TFieldType::ftBoolean && field.AsBoolean();
    const TExchFieldTexts lists = ExchFieldListsOf(field, table, language);
    t.PickList = lists.PickList;
    t.NoYes = lists.NoYes;
    return t;
}

TExchFieldTexts ExchFieldListsOf(const platform::TField& field, const QString& table, const QString& language)
{
    TExchFieldTexts t;
    if (!language.isEmpty())
        if (TPrintModule1* module = PrintModule1()) {
            t.PickList = listText(module->ChargeListe(nullptr, table, language, field.FieldName));
            // The yes/no list is read under a fixed table and name, so it depends on the language
            // alone and not on the field.
            t.NoYes = listText(module->ChargeListe(nullptr, QStringLiteral("WRK"), language, QStringLiteral("Lst_NoYes")));
        }
    return t;
}

TExchOptions ExchOptionsOf(const TImpExpModel& model)
{
    TExchOptions o;
    o.Guillemets = model.Guillemets;
    o.ExpListes = model.ExpListes;
    o.ExpLangue = model.ExpLangue;
    // The separators are copied at the time of the call; options already built do not follow a
    // later change of the settings.
    o.DecimalSeparator = platform::FormatSettings().DecimalSeparator;
    o.ThousandSeparator = platform::FormatSettings().ThousandSeparator;
    return o;
}

QString ExchangeLanguageOf(int localeId)
{
    switch (localeId) {
    case 1036:
    case 3084:
    case 2060:
    case 4108: return QStringLiteral("FRA");
    case 1033:
    case 2057: return QStringLiteral("ENG");
    case 1031: return QStringLiteral("DEU");
    case 1034:
    case 3082: return QStringLiteral("ESP");
    case 1040: return QStringLiteral("ITA");
    // Ids are matched whole, so another regional variant of a listed language also ends here.
    default: return {};
    }
}

} // namespace fer
