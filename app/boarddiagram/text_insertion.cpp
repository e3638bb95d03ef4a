#include "boarddiagram/text_insertion.h"

#include <algorithm>

namespace fer {

namespace {

// Codes already shown are marked with a character no one types, so that the
// conversion never finds them again and a typed "¤" is left alone.
constexpr char16_t kShownMark = 0xE000;

// The first code at or after `from`: from its "@" over characters that are
// neither a space nor a digit 1 to 9, then spaces, then digits; without a
// space or digit 1 to 9 after the letters, to the end of the text.
std::pair<qsizetype, qsizetype> NextCode(const QString& text, qsizetype from)
{
    const qsizetype at = text.indexOf(QLatin1Char('@'), from);
    if (at < 0)
        return {-1, 0};
    const qsizetype n = text.size();
    qsizetype i = at;
    while (i < n && text.at(i) != QLatin1Char(' ') && !(text.at(i) >= QLatin1Char('1') && text.at(i) <= QLatin1Char('9')))
        ++i;
    if (i >= n) {
        qsizetype end = n;
        if (end > at && text.at(end - 1) == QLatin1Char('\n'))
            --end;
        return {at, end - at};
    }
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    while (i < n && text.at(i).isDigit())
        ++i;
    return {at, i - at};
}

// The letters of a token's code ("@@GENN!12" gives GENN).
QString TokenCode(const QString& token)
{
    qsizetype i = 0;
    while (i < token.size() && token.at(i) == QLatin1Char('@'))
        ++i;
    qsizetype j = i;
    while (j < token.size() && token.at(j).isLetter())
        ++j;
    return token.mid(i, j - i).toUpper();
}

} // namespace

TShownText ShownText(const QString& stored, const TFieldLabel& label)
{
    TShownText out;
    QString text = stored;
    qsizetype from = 0;
    while (true) {
        const auto [at, length] = NextCode(text, from);
        if (at < 0)
            break;
        const QString token = text.mid(at, length);
        const TFieldCode code = ExpandChamp(token);
        const QString letters = TokenCode(token);
        std::optional<QString> name;
        if (!code.signature.isEmpty() && code.number > 0 && label)
            name = label(code);
        if (!code.signature.isEmpty() && code.number > 0 && !name)
            break; // a field that cannot be found: the rest stays as stored
        if (!name) {
            // Not a code the dialog knows: left as typed.
            text[at] = QChar(kShownMark);
            from = at + 1;
            continue;
        }
        const QString shownCode = letters == QLatin1String("GENN") || letters == QLatin1String("GENS") ? letters
                                                                                                          : code.signature;
        QString shown = QStringLiteral("[") + QChar(kShownMark) + (code.label ? QString(QChar(kShownMark)) : QString()) +
                        shownCode + (code.linked ? QStringLiteral("!") : QString()) + QString::number(code.number) +
                        QLatin1Char('=') + *name + QLatin1Char(']');
        text.replace(at, length, shown);
        out.codes.append({int(at), int(shown.size())});
        from = at + shown.size();
    }
    text.replace(QChar(kShownMark), QLatin1Char('@'));
    out.text = text;
    return out;
}

bool StoredText(const QString& shown, int maxChars, QString& stored, QString& error)
{
    error.clear();
    const QString formatError = QStringLiteral("Erreur de format");
    // 1. The brackets pair up, each with a code.
    const qsizetype codes = shown.count(QLatin1Char('@')) - shown.count(QStringLiteral("@@"));
    const qsizetype opening = shown.count(QLatin1Char('[')), closing = shown.count(QLatin1Char(']'));
    if (opening != closing || codes < opening) {
        error = formatError;
        return false;
    }
    // 2. One trailing line break.
    QString text = shown;
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    // 3-4. Each bracket cut to its code: the label goes from the first "=".
    QString result;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(']')) {
            error = formatError;
            return false;
        }
        if (c != QLatin1Char('[')) {
            result += c;
            ++i;
            continue;
        }
        const qsizetype close = text.indexOf(QLatin1Char(']'), i + 1);
        const qsizetype nested = text.indexOf(QLatin1Char('['), i + 1);
        if (close < 0 || (nested >= 0 && nested < close)) {
            error = formatError;
            return false;
        }
        const QString inside = text.mid(i + 1, close - i - 1);
        const qsizetype equals = inside.indexOf(QLatin1Char('='));
        if (equals < 0) {
            error = formatError;
            return false;
        }
        result += inside.left(equals);
        i = close + 1;
    }
    // 5. Its length.
    if (result.size() > maxChars) {
        error = QStringLiteral("Chaîne trop longue (%1>%2 caractères max)").arg(result.size()).arg(maxChars);
        return false;
    }
    // 6. Trailing line breaks, then spaces.
    while (result.endsWith(QStringLiteral("\r\n")))
        result.chop(2);
    while (result.endsWith(QLatin1Char(' ')))
        result.chop(1);
    stored = result;
    return true;
}

uint8_t PackTextLayout(const TRowTextLayout& l)
{
    const auto part = [](int v) { return std::clamp(v, 1, 3) - 1; };
    return uint8_t(part(l.JustH1) + 4 * part(l.Marge) + 16 * (std::clamp(l.Horiz, 1, 2) - 1));
}

TRowTextLayout UnpackTextLayout(uint8_t mask)
{
    TRowTextLayout l;
    l.JustH1 = std::min(3, (mask & 3) + 1);
    l.Marge = std::min(3, ((mask >> 2) & 3) + 1);
    l.Horiz = ((mask >> 4) & 1) + 1;
    return l;
}

} // namespace fer
