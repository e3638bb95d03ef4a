/*
 * Decides whether an imported cell can go into a field, and in which form. ReadImportCell finds
 * the field's value kind, hands the cell to the matching reader, and gets back a value, a refusal
 * or a value brought down to a maximum. Text, power and number readers take a value equal to the
 * record's current one before checking limits, so an existing record can be read back even if its
 * value breaks them. A cell still refused gets a last comparison with what the export writes for
 * the record. The remaining functions word the report lines.
 */
#include "exchange/import_value_checks.h"

#include "circuits/quick_entry_rows.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

bool named(const TExchField& f, const char* name)
{
    return f.Name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// A number text as the engine reads it: some digit, and once the characters
// after the last digit are dropped, only digits, signs, separators, exponents
// and spaces.
bool readableNumberText(const QString& cell)
{
    QString t = cell.trimmed();
    bool digit = false;
    for (QChar c : t)
        digit = digit || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    if (!digit)
        return false;
    // Only the tail may hold foreign characters: "12 kW" is cut to "12" and passes, while "1x2"
    // keeps its "x" and is refused.
    TrimTrailingNonDigits(t);
    for (QChar c : t)
        if (c != QLatin1Char(' ') && c != QChar(0x00A0) && c != QLatin1Char('+') && !IsNumericText(QString(c)))
            return false;
    return true;
}

std::optional<double> numberOf(const QString& text)
{
    bool ok = false;
    // A comma counts as the decimal point, so "2,5" gives 2.5, but "1.000,5" becomes "1.000.5" and
    // gives no number. The copy leaves the caller's text unchanged.
    const double v = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

QString valueText(double v) { return QString::number(v, 'g', 12); }

// A text enclosed in double quotes (its own doubled) without them; any other as it is.
QString withoutQuotes(const QString& t)
{
    // The size test keeps a lone quote from counting as both opening and closing. A cell of just
    // two quotes becomes empty, which the caller then refuses as empty.
    if (t.size() >= 2 && t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"')))
        return t.mid(1, t.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\"")).trimmed();
    return t;
}

// The fields whose list is of name=value lines, read by their values.
bool namedValues(const TExchField& f) { return named(f, "ProtNeutre") || named(f, "PolProtN") || named(f, "PolProtS"); }

// The engine reads the field through its pick list (the lists as texts).
bool readThroughList(const TExchField& field, const TExchFieldTexts& texts, const TExchOptions& options)
{
    // "Selectivite" goes through the list even when its PickList is empty; other fields need one.
    // Text fields do not, whatever the options.
    return options.ExpListes == 1 && options.ExpLangue >= 1 && field.Type != TExchFieldType::Text &&
           (!texts.PickList.isEmpty() || named(field, "Selectivite"));
}

struct TRead {
    // An empty refusal means the cell is taken. A refusal can come with a value already filled in,
    // so the refusal must be tested first.
    QString refusal, value;
    bool limited = false;
};

TRead readText(const TExchField& field, const TImportFieldLimits& limits, const TExchOptions& options,
               const TExchFieldTexts& texts, const QString& cell, const QString& current)
{
    TRead r;
    r.value = GetExportFieldText(0, field, texts, cell, options);
    // For a new record the current text is empty, so an empty text is taken here without reaching
    // the "est vide" refusal below.
    if (r.value == current)
        return r;
    // Where the field has a set of admitted values, letter case is ignored in the search and the
    // set's own spelling is stored. The length limit is not applied in that case.
    if (field.Type == TExchFieldType::Text && limits.Values) {
        const QString typed = r.value.trimmed();
        const auto it = std::find_if(limits.Values->begin(), limits.Values->end(),
                                     [&typed](const QString& v) { return v.compare(typed, Qt::CaseInsensitive) == 0; });
        if (typed.isEmpty())
            r.refusal = QStringLiteral("est vide");
        else if (it == limits.Values->end())
            r.refusal = QStringLiteral("n'est pas l'une des %1 valeurs que l'affaire admet pour ce champ (%2…)")
                            .arg(limits.Values->size())
                            .arg(QStringList(limits.Values->mid(0, 5)).join(QStringLiteral(", ")));
        else
            r.value = *it;
        return r;
    }
    if (field.Type == TExchFieldType::Text && limits.MaxLength > 0) {
        // Counted as the record will hold it once opened again.
        const qsizetype held = limits.HeldUpperCase ? r.value.toUpper().size() : r.value.size();
        if (held > limits.MaxLength)
            r.refusal = limits.HeldUpperCase && r.value.size() <= limits.MaxLength
                            ? QStringLiteral("a plus des %1 caractères du champ une fois en majuscules, comme "
                                             "l'affaire le garde")
                                  .arg(limits.MaxLength)
                            : QStringLiteral("a plus des %1 caractères du champ").arg(limits.MaxLength);
    }
    return r;
}

// A power with its unit, as the calculation reads a circuit's consumption.
TRead readPower(const TExchField& field, const TExchOptions& options, const TExchFieldTexts& texts, const QString& cell,
                const QString& current, bool isNew)
{
    TRead r;
    r.value = GetExportFieldText(0, field, texts, cell, options);
    // The record's own consumption, read back, is always taken again.
    if (!isNew && r.value == current)
        return r;
    if (r.value.trimmed().isEmpty()) {
        r.refusal = QStringLiteral("est vide");
        return r;
    }
    // Checked against no earlier text: a refused consumption keeps that
    // empty text, one brought back to the largest keeps that largest.
    const TQuickEntryRows::TCellCheck check = TQuickEntryRows::CheckConsumption(r.value, QString());
    // The check has three outcomes: no message, the text is taken as typed; a message with nothing
    // kept, it is refused; a message with a kept text, that text replaces it and the result is
    // marked as limited.
    if (check.message.isEmpty())
        return r;
    if (check.kept.isEmpty()) {
        r.refusal = QStringLiteral(
            "n'est pas une consommation lisible (un nombre supérieur à 0, sans unité ou suivi de "
            "A, W, kW, VA, kVA ou kVAR)");
        return r;
    }
    r.value = check.kept;
    r.limited = true;
    return r;
}

TRead readBoolean(const TExchField& field, const TExchOptions& options, const TExchFieldTexts& texts,
                  const QString& typed, bool workbookBoolean)
{
    TRead r;
    // A workbook's boolean arrives as "1" or another text and skips the pick list, since it is not
    // one of the list's labels.
    if (workbookBoolean) {
        r.value = typed == QLatin1String("1") ? ExchTrueText() : ExchFalseText();
        return r;
    }
    if (readThroughList(field, texts, options)) {
        const std::optional<QString> v = ImportedFieldText(field, texts, typed, options);
        if (!v)
            r.refusal = QStringLiteral("n'est pas dans la liste du champ");
        else
            r.value = *v;
        return r;
    }
    // Outside a list, only 0, 1 and the two export words pass, in any letter case; "2" is refused.
    // The result is written as one of the export words, so 1 and the true word end up the same.
    if (typed != QLatin1String("0") && typed != QLatin1String("1") &&
        typed.compare(ExchFalseText(), Qt::CaseInsensitive) != 0 &&
        typed.compare(ExchTrueText(), Qt::CaseInsensitive) != 0) {
        r.refusal = QStringLiteral("n'est ni 0 ni 1");
        return r;
    }
    r.value = typed == QLatin1String("1") || typed.compare(ExchTrueText(), Qt::CaseInsensitive) == 0 ? ExchTrueText()
                                                                                                     : ExchFalseText();
    return r;
}

// A number, or a code of a list.
TRead readNumber(const TExchField& field, const TImportFieldLimits& limits, const TExchOptions& options,
                 const TExchFieldTexts& texts, const QString& typed, const QString& current, bool isNew)
{
    TRead r;
    const bool throughList = readThroughList(field, texts, options);
    // Through a list the cell holds a label, not a number, so this test applies only to direct
    // numbers. A label missing from the list is caught by the conversion that follows.
    if (!throughList && !readableNumberText(typed)) {
        r.refusal = QStringLiteral("n'est pas lisible");
        return r;
    }
    const std::optional<QString> converted = ImportedFieldText(field, texts, typed, options);
    if (!converted) {
        r.refusal =
            throughList ? QStringLiteral("n'est pas dans la liste du champ") : QStringLiteral("n'est pas lisible");
        return r;
    }
    const std::optional<double> v = numberOf(*converted);
    // The conversion to double accepts words such as "inf" and "nan", which would slip past or
    // confuse the range comparisons below, hence the test for a finite value.
    if (!v || !std::isfinite(*v)) {
        r.refusal = QStringLiteral("n'est pas lisible");
        return r;
    }
    r.value = *converted;
    // The record's own value, read back, is always taken again.
    if (!isNew && *converted == current)
        return r;
    // For an ordinary list the code is a position. With 5 entries the codes run from 0 to 4 if
    // BaseZero is set, from 1 to 5 otherwise, and 2.5 is refused as not whole. The excluded fields
    // carry values that are not positions, so they skip this test.
    if (limits.ListCount > 0 && !named(field, "Selectivite") && !namedValues(field)) {
        const int first = field.BaseZero ? 0 : 1;
        const int last = first + limits.ListCount - 1;
        if (*v < first || *v > last || *v != std::trunc(*v)) {
            r.refusal = throughList
                            ? QStringLiteral("n'est pas dans la liste du champ")
                            : QStringLiteral("n'est pas un code de la liste du champ (%1 à %2)").arg(first).arg(last);
            return r;
        }
    }
    // Both bounds are inclusive and either may be missing; the message quotes them only when both
    // exist.
    if ((limits.Min && *v < *limits.Min) || (limits.Max && *v > *limits.Max)) {
        r.refusal = limits.Min && limits.Max ? QStringLiteral("sort des limites du champ (%1 à %2)")
                                                   .arg(valueText(*limits.Min), valueText(*limits.Max))
                                             : QStringLiteral("sort des limites du champ");
        return r;
    }
    // A circuit and an associated circuit live in two lists: the receiver
    // kind does not carry a record from one to the other.
    if (named(field, "TypRecepteur") && field.Kind.compare(QLatin1String("CI"), Qt::CaseInsensitive) == 0) {
        const std::optional<double> was = numberOf(current);
        // Kinds 11 and 12 are the associated ones: going from 11 to 12 is allowed, from 3 to 11
        // refused. A new record has no earlier number, so the check does not apply to it.
        const auto associated = [](double k) { return k == 11 || k == 12; };
        if (was && *was >= 1 && *was <= 12 && associated(*was) != associated(*v))
            r.refusal = associated(*v) ? QStringLiteral("ferait d'un circuit un circuit associé")
                                       : QStringLiteral("ferait d'un circuit associé un circuit");
    }
    return r;
}

} // namespace

TImportValueKind ImportValueKindOf(const TExchField& field, const TImportFieldLimits& limits,
                                   const TExchFieldTexts& texts, const TExchOptions& options)
{
    // Tested ahead of the switch, because this field's type is Text and it would otherwise be read
    // as plain text. The same field name under a kind other than "CI" follows its type.
    if (named(field, "Consommation") && field.Kind.compare(QLatin1String("CI"), Qt::CaseInsensitive) == 0 &&
        field.Type == TExchFieldType::Text)
        return TImportValueKind::Power;
    switch (field.Type) {
    case TExchFieldType::Text:
    case TExchFieldType::Other: return TImportValueKind::Text;
    case TExchFieldType::Boolean: return TImportValueKind::Boolean;
    default: break;
    }
    const bool coded = limits.ListCount > 0 && !named(field, "Selectivite") && !namedValues(field);
    // A field is coded if it has a list of positions or if the options have it read by labels. A
    // boolean read by labels has already returned above and stays Boolean.
    return coded || readThroughList(field, texts, options) ? TImportValueKind::Code : TImportValueKind::Number;
}

TImportCellValue ReadImportCell(const TExchField& field, const TImportFieldLimits& limits, const TExchOptions& options,
                                const TExchFieldTexts& texts, const QString& cell, const TImportCellContext& context)
{
    // A new record has nothing to compare with, so whatever the texts hold for the field is not
    // used as its current value.
    const QString current = context.IsNew ? QString() : texts.FieldText;
    const TImportValueKind kind = ImportValueKindOf(field, limits, texts, options);
    TRead read;
    // A true or false cell from a workbook is stopped here for other kinds; otherwise its "1"
    // could pass for a number or a code.
    if (context.WorkbookBoolean && kind != TImportValueKind::Boolean) {
        read.refusal = QStringLiteral("est un booléen du classeur (VRAI ou FAUX), que seul un champ oui/non lit");
    } else if (kind == TImportValueKind::Text) {
        read = readText(field, limits, options, texts, cell, current);
    } else if (kind == TImportValueKind::Power) {
        read = readPower(field, options, texts, cell, current, context.IsNew);
    } else {
        // A number the model put in quotes is read without them.
        const QString typed = options.Guillemets ? withoutQuotes(cell.trimmed()) : cell.trimmed();
        if (typed.isEmpty())
            read.refusal = QStringLiteral("est vide");
        else if (kind == TImportValueKind::Boolean)
            read = readBoolean(field, options, texts, typed, context.WorkbookBoolean);
        else
            read = readNumber(field, limits, options, texts, typed, current, context.IsNew);
    }
    TImportCellValue out;
    out.Refusal = read.refusal;
    out.Value = read.value;
    out.Limited = read.limited;
    // What the export writes for the record is its own value, whatever the
    // rules read in it (a blank printed for a field of no meaning there).
    if (!out.Refusal.isEmpty() && !context.IsNew && context.Exported &&
        cell.trimmed() == context.Exported().trimmed()) {
        out.Refusal.clear();
        out.Own = true;
        out.Value = texts.FieldText;
        out.Limited = false;
    }
    return out;
}

QString ImportRefusalLine(int line, const QString& cell, const QString& fieldName, const QString& reason)
{
    QString shown = cell.trimmed();
    // A null character is made visible before the cut to 40 characters, where it then counts as
    // two.
    shown.replace(QChar(0), QStringLiteral("\\0"));
    // The line number is put in first, then the texts in a single call, which replaces their
    // places together: a cell containing "%3" is shown as it is rather than filled with the
    // field's name.
    return QStringLiteral("Ligne %1 : la valeur '%2' du champ %3 %4, la valeur de l'affaire est conservée")
        .arg(line)
        .arg(shown.left(40), fieldName, reason);
}

QString ImportLimitedLine(int line, const QString& cell, const QString& fieldName, const QString& taken)
{
    // Here the value was taken, but lowered, so the line gives what was stored instead of a
    // reason.
    return QStringLiteral("Ligne %1 : la valeur '%2' du champ %3 est ramenée à %4, la plus grande admise")
        .arg(line)
        .arg(cell.trimmed().left(40), fieldName, taken);
}

QString ImportNotKeptLine(int line, const QString& cell, const QString& fieldName, const QString& held)
{
    // Both the typed cell and the text the project holds are trimmed and cut to 40 characters, to
    // keep the line short.
    return QStringLiteral("Ligne %1 : la valeur '%2' du champ %3 n'est pas gardée : l'affaire la tient pour '%4', "
                          "qu'elle calcule")
        .arg(line)
        .arg(cell.trimmed().left(40), fieldName, held.trimmed().left(40));
}

} // namespace fer
