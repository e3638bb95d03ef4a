/*
 * Converts field values to the cell texts of an exchange file and back. Both directions go through
 * fieldText, which picks a working text, converts it by type or through a pick list, and then
 * settles booleans and the two pose fields. GetExportFieldText returns its text as it is, while
 * ImportedFieldText returns none when the cell could not be read. For an export, the name list of
 * TChampsFiltres decides whether the printed form is used; InitNoFiltered sets it for a kind, and
 * ExportTakesPrinted itself changes it for circuits.
 */
#include "exchange/export_field_text.h"

#include "platform/rtl/float_text.h"
#include "platform/rtl/format_settings.h"

#include <cmath>

namespace fer {

namespace {

// Circuit fields exported from their own value instead of the printed form. The literals join into
// one string that is split at the semicolons, so a line needs its closing semicolon when another
// follows.
const char kCircuitNoFilter[] =
    "TabAmont;JdbAmont;RepAval;TypRecepteur;PosCirAss;RepCir;zDesiCir;NbRecept;Consommation;RepereProt;ProtCalibre;"
    "ProtNeutre;RepereContact;CalibreAppareil2;NbPolesAppareil2;RepereRelaisTh;RepereCable;TypCable;AmeCable;Longueur;"
    "Pose;NbCab;NbCondSup;CablageBorne;ForceBorne;NumBornier;BorneNum;TypeBorne;NbBornesSup;Texte36;Texte1;Texte2;"
    "Texte3;Texte4;Texte5;Texte6;Texte7;Texte8;IDSurIN;INSUR;INSURforce;KT;KN;KExp";

bool named(const TExchField& f, const char* name) { return f.Name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; }

// Inner quotes are doubled before the outer ones are added: a"b becomes "a""b".
QString quoted(const QString& t) { return QLatin1Char('"') + QString(t).replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"'); }

QString unquoted(const QString& t)
{
    // The outer pair goes first, then doubled quotes become single, so "a""b" gives a"b again. A
    // lone quote is too short to be a pair and stays.
    if (t.size() >= 2 && t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"')))
        return t.mid(1, t.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
    return QString(t).replace(QLatin1String("\"\""), QLatin1String("\""));
}

// Made again only when the separators change (an export asks for every cell).
const platform::TFormatSettings& settingsOf(const TExchOptions& o)
{
    // One copy per thread, so no lock is needed. The reference returned shows other separators
    // once the same thread asks with other options.
    thread_local platform::TFormatSettings fs = platform::TFormatSettings::invariant();
    if (fs.DecimalSeparator != o.DecimalSeparator || fs.ThousandSeparator != o.ThousandSeparator) {
        fs = platform::TFormatSettings::invariant();
        fs.DecimalSeparator = o.DecimalSeparator;
        fs.ThousandSeparator = o.ThousandSeparator;
    }
    return fs;
}

// "." and "," both read as the decimal separator.
QString decimalsAsLocale(QString t, QChar decimal)
{
    // Both marks are replaced wherever they stand, so a thousand separator is not told apart here;
    // NormalizeFloatSeparators does that.
    t.replace(QLatin1Char('.'), decimal);
    t.replace(QLatin1Char(','), decimal);
    return t;
}

// The integer text of a number text, truncated toward zero; none when unreadable.
std::optional<QString> integerText(QString t, const TExchOptions& o)
{
    if (t.isEmpty())
        t = QStringLiteral("0");
    t = decimalsAsLocale(t, o.DecimalSeparator);
    // Drops a unit after the number. A text without any digit becomes "0" and so reads as zero.
    TrimTrailingNonDigits(t);
    double v = 0;
    if (!platform::TryStrToFloat(t, v, settingsOf(o)))
        return std::nullopt;
    // 12.7 gives 12 and -3.9 gives -3.
    return QString::number(qint64(std::trunc(v)));
}

std::optional<QString> floatText(QString t, const TExchField& f, const TExchOptions& o)
{
    // The separators are settled before the parse, which accepts only those of the options.
    t = NormalizeFloatSeparators(t, o.DecimalSeparator, o.ThousandSeparator);
    if (t.isEmpty())
        t = QStringLiteral("0");
    TrimTrailingNonDigits(t);
    const platform::TFormatSettings& fs = settingsOf(o);
    double v = 0;
    if (!platform::TryStrToFloat(t, v, fs))
        return std::nullopt;
    QString out = f.DisplayFormat.isEmpty() ? platform::FloatToStr(v, fs) : platform::FormatFloat(f.DisplayFormat, v, fs);
    // A display format may add a unit after the figures; the file takes the number alone, so
    // "12.50 A" is cut to "12.50".
    TrimTrailingNonDigits(out);
    return out;
}

QStringList linesOf(const QString& list)
{
    QStringList lines = list.split(QLatin1Char('\n'));
    // Lists may end their lines with either "\r\n" or "\n"; both give the same lines.
    for (QString& l : lines)
        l.remove(QLatin1Char('\r'));
    // The line end after the last line starts no line.
    if (list.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    return lines;
}

int positionIn(const QString& text, const QString& list)
{
    // Splitting an empty list would give one empty line, and an empty text would then match it at
    // position 0.
    if (list.isEmpty())
        return -1;
    const QStringList lines = linesOf(list);
    // The position counts from 0, and the first of equal lines wins.
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

void TChampsFiltres::InitNoFiltered(int kind)
{
    // These two kinds leave the list as the kind before them set it.
    if (kind == 8 || kind == 9)
        return;
    FNames.clear();
    // For the kinds other than 4 the list stays empty, so their fields all take the printed form
    // unless a name is added later.
    if (kind == 4)
        for (const QString& n : QString::fromLatin1(kCircuitNoFilter).split(QLatin1Char(';')))
            FNames.insert(n);
}

// True when the name is absent: the list holds the exceptions.
bool TChampsFiltres::NecessiteFiltrage(const QString& fieldName) const { return !FNames.count(fieldName); }
void TChampsFiltres::Add(const QString& fieldName) { FNames.insert(fieldName); }
void TChampsFiltres::Remove(const QString& fieldName) { FNames.erase(fieldName); }

TChampsFiltres& ChampsFiltres()
{
    // One list for the whole process, which keeps its names from one export to the next until
    // InitNoFiltered is called.
    static TChampsFiltres list;
    return list;
}

// Tells whether a printed text, once in a file, could be read again as a value of the field. An
// empty text passes for any type.
bool PrintedTextReadsBack(const TExchField& field, const TExchFieldTexts& texts, const QString& printed,
                          const TExchOptions& options)
{
    const QString t = printed.trimmed();
    if (t.isEmpty())
        return true;
    // A list label is accepted only under the options that make an import look labels up;
    // otherwise the cell must hold a plain value.
    if (options.ExpListes == 1 && options.ExpLangue >= 1 && !texts.PickList.isEmpty() &&
        field.Type != TExchFieldType::Text && positionIn(t, texts.PickList) >= 0)
        return true;
    switch (field.Type) {
    case TExchFieldType::Text: return t == texts.FieldText.trimmed();
    case TExchFieldType::Integer:
    case TExchFieldType::Float: {
        // IsNumericText alone would accept a lone "-", so at least one digit is required. "12 A"
        // is refused for its space and letter.
        bool hasDigit = false;
        for (QChar c : t)
            hasDigit = hasDigit || c.isDigit();
        return hasDigit && IsNumericText(t);
    }
    case TExchFieldType::Boolean:
        return t == QLatin1String("0") || t == QLatin1String("1") ||
               t.compare(ExchFalseText(), Qt::CaseInsensitive) == 0 ||
               t.compare(ExchTrueText(), Qt::CaseInsensitive) == 0;
    default: return false;
    }
}

bool TrimTrailingNonDigits(QString& text)
{
    // Only the digits 0 to 9 stop the cut: "12 A" gives "12" and "3." gives "3".
    while (!text.isEmpty() && !(text.back() >= QLatin1Char('0') && text.back() <= QLatin1Char('9')))
        text.chop(1);
    // The false result lets a caller tell this "0" from a zero that was really in the text.
    if (text.isEmpty()) {
        text = QStringLiteral("0");
        return false;
    }
    return true;
}

bool IsNumericText(const QString& text)
{
    // Tests the characters, not the form: an empty text or "1-2" passes, so a caller that needs a
    // value must still parse it.
    for (QChar c : text)
        if (!c.isDigit() && c != QLatin1Char(',') && c != QLatin1Char('-') && c != QLatin1Char('.') &&
            c != QLatin1Char('E') && c != QLatin1Char('e'))
            return false;
    return true;
}

QString NormalizeFloatSeparators(const QString& text, QChar decimal, QChar thousands)
{
    const int dot = text.indexOf(QLatin1Char('.'));
    const int comma = text.indexOf(QLatin1Char(','));
    if (dot < 0 && comma < 0)
        return text;
    QString t = text;
    // A mark standing alone is taken as the decimal one, even in "1,234".
    if (dot < 0 || comma < 0) {
        t[dot < 0 ? comma : dot] = decimal;
        return t;
    }
    // With both present, the one further right is the decimal. "1,234.5" with a decimal comma and
    // a space for thousands becomes "1 234,5".
    const int dec = std::max(dot, comma), thou = std::min(dot, comma);
    t[dec] = decimal;
    t[thou] = thousands;
    return t;
}

QString CodeToListText(const QString& text, const QString& list, bool isBoolean, bool baseZero)
{
    // A text that is no code, or a field without a list, passes through unchanged.
    if (text.isEmpty() || !IsNumericText(text) || list.isEmpty())
        return text;
    // A list of code=label lines is recognised by having as many "=" as line ends, so its last
    // line must be ended too. In "1=Oui\r\n2=Non\r\n" the code 2 gives "Non".
    const int equals = int(list.count(QLatin1Char('=')));
    if (equals > 0 && equals == int(list.count(QLatin1String("\r\n")))) {
        for (const QString& line : linesOf(list)) {
            const int eq = line.indexOf(QLatin1Char('='));
            if (eq >= 0 && line.left(eq) == text)
                return line.mid(eq + 1);
        }
        return {};
    }
    bool ok = false;
    int n = text.toInt(&ok);
    if (!ok)
        n = 0;
    if (isBoolean)
        ++n;
    const QStringList lines = linesOf(list);
    // Otherwise the code is a position. Code 2 takes the third line of a zero-based list and the
    // second of a one-based one. A boolean, raised by one above, takes the first line for 0 and
    // the second for 1, whatever baseZero says.
    const int index = !isBoolean && baseZero ? n : n - 1;
    // A code outside the list gives an empty text, not the code.
    return index >= 0 && index < lines.size() ? lines[index] : QString();
}

// The reverse of the code=label form, with case respected; an empty result means that no label
// matched.
QString NameOfListValue(const QString& text, const QString& list)
{
    for (const QString& line : linesOf(list)) {
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0 && line.mid(eq + 1) == text)
            return line.left(eq);
    }
    return {};
}

bool ExportTakesPrinted(const TExchField& field, const TExchOptions& options, TChampsFiltres& filters)
{
    // This question also writes to the list: for circuits, the two fields below take the printed
    // form when lists are exported as texts and their own value otherwise. The change stays in the
    // list after the call.
    if (field.Kind.compare(QLatin1String("CI"), Qt::CaseInsensitive) == 0) {
        static const QString names[] = {QStringLiteral("Critere"), QStringLiteral("LMaxProtegee")};
        for (const QString& name : names) {
            if (options.ExpListes == 1)
                filters.Remove(name);
            else
                filters.Add(name);
        }
    }
    return filters.NecessiteFiltrage(field.Name);
}

namespace {

// GetExportFieldText, saying through `unreadable` (when given) that an
// import's cell gave no value of the field: a number that cannot be read, a
// text that is no line of the field's list. The text returned is then the
// engine's own (the field's text, or the code it falls back on).
QString fieldText(int direction, const TExchField& field, const TExchFieldTexts& texts, const QString& value,
                  const TExchOptions& options, TChampsFiltres& filters, bool* unreadable)
{
    const auto fail = [unreadable] {
        if (unreadable)
            *unreadable = true;
    };
    const bool exporting = direction == 1;
    const bool asTexts = options.ExpListes == 1;
    const bool isBoolean = field.Type == TExchFieldType::Boolean;
    const bool isText = field.Type == TExchFieldType::Text;
    const QString failed = texts.FieldText;
    QString t;
    // Step 1, the working text.
    if (exporting) {
        // Without a printed text the cell falls through to the field's own value, even if the
        // filters ask for the printed one.
        if (ExportTakesPrinted(field, options, filters) && texts.Printed) {
            t = *texts.Printed;
        } else if (isBoolean) {
            t = texts.BoolValue ? QStringLiteral("1") : QStringLiteral("0");
        } else if (!asTexts) {
            t = value;
        } else {
            t = texts.DisplayText;
            if (!isText && !named(field, "EspacemtCir") && !named(field, "EspacemtCond")) {
                // A unit is dropped only if what remains is a number: "16 A" becomes "16", while
                // "2 x 10 mm" would leave "2 x 10" and is kept whole. The two spacing fields keep
                // their display text.
                QString copy = t;
                if (TrimTrailingNonDigits(copy) && IsNumericText(copy))
                    t = copy;
            }
        }
    } else {
        t = value;
    }

    // Step 2.
    QString result;
    if (!asTexts) {
        switch (field.Type) {
        case TExchFieldType::Text:
            result = options.Guillemets ? (exporting ? quoted(t) : unquoted(t)) : t;
            break;
        case TExchFieldType::Integer: {
            const std::optional<QString> n = integerText(t, options);
            if (!n) {
                fail();
                // Returning here skips the boolean and pose steps; the field's own text stands as
                // it is.
                return failed;
            }
            result = *n;
            break;
        }
        case TExchFieldType::Float: {
            const std::optional<QString> n = floatText(t, field, options);
            if (!n) {
                fail();
                return failed;
            }
            result = *n;
            break;
        }
        default:
            result = t;
            break;
        }
    } else {
        // Without an exchange language the list is an empty temporary, which the reference keeps
        // alive to the end of the block.
        const QString& list = options.ExpLangue >= 1 ? texts.PickList : QString();
        // Selectivite goes through the list even as a text field or with an empty list, in which
        // case CodeToListText hands its text back.
        const bool useList = named(field, "Selectivite") || (!isText && !list.isEmpty());
        if (useList && exporting) {
            result = CodeToListText(t, list, isBoolean, field.BaseZero);
            // Labels are quoted whatever the field's type, unlike the plain values, where only
            // text fields are.
            if (options.Guillemets)
                result = quoted(result);
        } else if (useList) {
            // Quotes are taken off whether or not the model asks for them, since the cell has to
            // match a bare list line.
            const QString cell = unquoted(t).trimmed();
            if (named(field, "ProtNeutre") || named(field, "PolProtN") || named(field, "PolProtS")) {
                result = NameOfListValue(cell, list);
                // These three fields store the name before the "=", and not a position. The second
                // list is tried only if the first has no such label.
                if (result.isEmpty())
                    result = NameOfListValue(cell, texts.NameValues7);
                if (result.isEmpty())
                    fail();
            } else {
                const int pos = positionIn(cell, list);
                // The third line, pos 2, gives 2 in a zero-based list and 3 otherwise. No match
                // gives -1 or 0.
                int r = field.BaseZero && !isBoolean ? pos : pos + 1;
                if (isBoolean) {
                    // For a boolean, r is 1 for the false line and 2 for the true one. A cell
                    // missing from the pick list is looked up in NoYes, which has the same order,
                    // and counts as false if it is not there either.
                    if (r < 1) {
                        const int yes = positionIn(cell, texts.NoYes);
                        if (yes < 0)
                            fail();
                        r = yes < 0 ? 1 : yes + 1;
                    }
                    result = r == 2 ? ExchTrueText() : ExchFalseText();
                } else if (named(field, "Selectivite") && r < 0) {
                    result = t;
                } else {
                    if (pos < 0)
                        fail();
                    // After a failed search this number means nothing; the call to fail() makes
                    // ImportedFieldText drop it.
                    result = QString::number(r);
                }
            }
        } else {
            switch (field.Type) {
            case TExchFieldType::Integer: {
                if (t.isEmpty())
                    t = QStringLiteral("0");
                QString copy = t;
                TrimTrailingNonDigits(copy);
                if (IsNumericText(copy))
                    t = copy;
                double v = 0;
                // Unlike integerText, an unreadable number gives "0" here and not the field's own
                // text.
                if (!platform::TryStrToFloat(decimalsAsLocale(t, options.DecimalSeparator), v, settingsOf(options))) {
                    fail();
                    v = 0;
                }
                result = QString::number(qint64(std::trunc(v)));
                break;
            }
            case TExchFieldType::Boolean:
                result = t.isEmpty() ? QStringLiteral("0") : t;
                break;
            case TExchFieldType::Float: {
                const std::optional<QString> n = floatText(t, field, options);
                if (!n) {
                    fail();
                    return failed;
                }
                result = *n;
                break;
            }
            default:
                result = isText && options.Guillemets ? (exporting ? quoted(t) : unquoted(t)) : t;
                break;
            }
        }
    }

    // Step 3.
    if (!exporting && isBoolean && result.compare(ExchFalseText(), Qt::CaseInsensitive) != 0 &&
        result.compare(ExchTrueText(), Qt::CaseInsensitive) != 0) {
        // An imported boolean leaves as one of the two words. Only a value that truncates to 1 is
        // true: "1.9" is, "2" and an empty text are not.
        double v = 0;
        if (!platform::TryStrToFloat(decimalsAsLocale(result.isEmpty() ? QStringLiteral("0") : result, options.DecimalSeparator),
                                     v, settingsOf(options)))
            v = 0;
        result = qint64(std::trunc(v)) == 1 ? ExchTrueText() : ExchFalseText();
    }
    // For these two fields only the part before the first comma is kept, in both directions:
    // "13,2" gives "13".
    if ((named(field, "Pose") && field.Kind.compare(QLatin1String("CI"), Qt::CaseInsensitive) == 0) ||
        (named(field, "PoseG") && field.Kind.compare(QLatin1String("GEN"), Qt::CaseInsensitive) == 0)) {
        const int comma = result.indexOf(QLatin1Char(','));
        if (comma >= 0)
            result = result.left(comma);
    }
    return result;
}

} // namespace

QString GetExportFieldText(int direction, const TExchField& field, const TExchFieldTexts& texts, const QString& value,
                           const TExchOptions& options, TChampsFiltres& filters)
{
    // With no flag to set, a failed conversion still returns its fallback text.
    return fieldText(direction, field, texts, value, options, filters, nullptr);
}

std::optional<QString> ImportedFieldText(const TExchField& field, const TExchFieldTexts& texts, const QString& cell,
                                         const TExchOptions& options, TChampsFiltres& filters)
{
    bool unreadable = false;
    QString text = fieldText(0, field, texts, cell, options, filters, &unreadable);
    // The fallback text is withheld, so the caller can tell an unreadable cell from one that holds
    // an empty value.
    if (unreadable)
        return std::nullopt;
    return text;
}

} // namespace fer
