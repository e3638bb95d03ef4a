#include "exchange/import_value_checks.h"

#include "circuits/quick_entry_rows.h"

#include <cmath>

namespace fer {

namespace {

bool named(const TExchField& f, const char* name) { return f.Name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; }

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
    TrimTrailingNonDigits(t);
    for (QChar c : t)
        if (c != QLatin1Char(' ') && c != QChar(0x00A0) && !IsNumericText(QString(c)))
            return false;
    return true;
}

std::optional<double> numberOf(const QString& text)
{
    bool ok = false;
    const double v = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

QString valueText(double v) { return QString::number(v, 'g', 12); }

} // namespace

QString ImportValueRefusal(const TExchField& field, const TImportFieldLimits& limits, const TExchOptions& options,
                           const QString& cell, const QString& converted, const QString& current)
{
    if (field.Type == TExchFieldType::Text || field.Type == TExchFieldType::Other) {
        if (field.Type == TExchFieldType::Text && limits.MaxLength > 0 && converted.size() > limits.MaxLength &&
            converted != current)
            return QStringLiteral("a plus des %1 caractères du champ").arg(limits.MaxLength);
        return {};
    }
    const QString typed = cell.trimmed();
    if (typed.isEmpty())
        return QStringLiteral("est vide");
    const bool asTexts = options.ExpListes == 1 && options.ExpLangue >= 1;
    if (field.Type == TExchFieldType::Boolean) {
        if (asTexts)
            return {}; // the texts of the yes/no list, read by the engine
        if (typed == QLatin1String("0") || typed == QLatin1String("1") ||
            typed.compare(ExchFalseText(), Qt::CaseInsensitive) == 0 ||
            typed.compare(ExchTrueText(), Qt::CaseInsensitive) == 0)
            return {};
        return QStringLiteral("n'est ni 0 ni 1");
    }
    // A list read as its texts: the engine gives the text's position.
    const bool coded = limits.ListCount > 0 && !named(field, "Selectivite") && !named(field, "ProtNeutre") &&
                       !named(field, "PolProtN") && !named(field, "PolProtS");
    if (!(coded && asTexts) && !readableNumberText(typed))
        return QStringLiteral("n'est pas lisible");
    const std::optional<double> v = numberOf(converted);
    if (!v || !std::isfinite(*v))
        return QStringLiteral("n'est pas lisible");
    // The record's own value, read back, is always taken again.
    if (converted == current)
        return {};
    if (coded) {
        const int first = field.BaseZero ? 0 : 1;
        const int last = first + limits.ListCount - 1;
        if (*v < first || *v > last || *v != std::trunc(*v))
            return asTexts ? QStringLiteral("n'est pas dans la liste du champ")
                           : QStringLiteral("n'est pas un code de la liste du champ (%1 à %2)").arg(first).arg(last);
    }
    if ((limits.Min && *v < *limits.Min) || (limits.Max && *v > *limits.Max)) {
        if (limits.Min && limits.Max)
            return QStringLiteral("sort des limites du champ (%1 à %2)").arg(valueText(*limits.Min), valueText(*limits.Max));
        return QStringLiteral("sort des limites du champ");
    }
    // A circuit and an associated circuit live in two lists: the receiver
    // kind does not carry a record from one to the other.
    if (named(field, "TypRecepteur") && field.Kind.compare(QLatin1String("CI"), Qt::CaseInsensitive) == 0) {
        const std::optional<double> was = numberOf(current);
        const auto associated = [](double k) { return k == 11 || k == 12; };
        if (was && *was >= 1 && *was <= 12 && associated(*was) != associated(*v))
            return associated(*v) ? QStringLiteral("ferait d'un circuit un circuit associé")
                                  : QStringLiteral("ferait d'un circuit associé un circuit");
    }
    return {};
}

std::optional<QString> ImportConsumptionLimited(const QString& text)
{
    // Checked against no earlier text: a refused consumption keeps that
    // empty text, one accepted as it is keeps the text itself.
    const TQuickEntryRows::TCellCheck check = TQuickEntryRows::CheckConsumption(text, QString());
    if (check.message.isEmpty() || check.kept.isEmpty() || check.kept == text)
        return std::nullopt;
    return check.kept;
}

QString ImportRefusalLine(int line, const QString& cell, const QString& fieldName, const QString& reason)
{
    QString shown = cell.trimmed();
    shown.replace(QChar(0), QStringLiteral("\\0"));
    return QStringLiteral("Ligne %1 : la valeur '%2' du champ %3 %4, la valeur de l'affaire est conservée")
        .arg(line)
        .arg(shown.left(40), fieldName, reason);
}

} // namespace fer
