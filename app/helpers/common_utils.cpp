/*
 * Gathers mostly independent helpers for traces, version strings, number texts, registry reads and
 * database compaction. The number functions build on each other: StrToIntRounded parses through
 * StrToFloatAnySep, and FloatToAnsiDot finishes with AnsiDecimalToDot. They read the decimal
 * separator from the shared format settings at each call, so a text must be written and read back
 * under the same settings or pass through the point form.
 */
#include "helpers/common_utils.h"

#include "helpers/log_file_line.h"
#include "helpers/program_identity.h"
#include "platform/paths/install_layout.h"
#include "platform/rtl/cp1252.h"
#include "platform/rtl/float_text.h"
#include "platform/sql/sqlite_compaction.h"
#include "platform/version_block.h"

#include <QFileInfo>
#include <cmath>

namespace fer {

void WriteTraceLine(const QString& fileName, const QString& text, bool withDate)
{
    WriteLogLineLimited(fileName, text, withDate, kTraceFileSizeLimit);
}

int32_t GetVersionInfoList(const QString& fileName, const QString& language, platform::TStringList* list)
{
    if (!list)
        return E_FAIL_RESULT;
    list->Clear();
    const QFileInfo target(fileName);
    const QFileInfo self(platform::programFilePath());
    // Only the running program's own file is described; canonical paths make a relative path or a
    // link to it match too. Another file, or another language below, gives an empty list with
    // result 0, not an error.
    if (!target.exists() || target.canonicalFilePath() != self.canonicalFilePath())
        return 0;
    const platform::TVersionBlock block = platform::programVersionBlock(self.fileName());
    if (QString::compare(block.language, language, Qt::CaseInsensitive) != 0)
        return 0;
    const auto& names = platform::versionKeyNames();
    for (int i = 0; i < platform::kVersionKeyCount; ++i) {
        const QString& v = block.values[static_cast<size_t>(i)];
        if (!v.isEmpty())
            list->Add(QString::fromLatin1(names[static_cast<size_t>(i)]) + QLatin1Char('=') + v);
    }
    return 0;
}

double StrToFloatAnySep(const QString& text)
{
    if (text.isEmpty())
        return 0;
    const platform::TFormatSettings& fs = platform::FormatSettings();
    // Both signs become the locale's one: under a comma locale "1.5" is read as "1,5". Thousands
    // separators are not removed, so "1.234,5" turns into "1,234,5". With a separator that is
    // neither sign, the text is parsed unchanged.
    QString t = text;
    if (fs.DecimalSeparator == QLatin1Char('.'))
        t.replace(QLatin1Char(','), QLatin1Char('.'));
    else if (fs.DecimalSeparator == QLatin1Char(','))
        t.replace(QLatin1Char('.'), QLatin1Char(','));
    double v = 0;
    // A bad text and a real zero give the same result, so the caller cannot tell them apart.
    return platform::TryStrToFloat(t, v, fs) ? v : 0.0;
}

QByteArray AnsiDecimalToDot(const QByteArray& text)
{
    const QChar sep = platform::FormatSettings().DecimalSeparator;
    QByteArray t = text;
    if (sep != QLatin1Char('.')) {
        // The search runs on code page 1252 bytes, so the separator is encoded the same way first.
        // Only its first occurrence is replaced.
        const QByteArray encoded = platform::toCp1252(QString(sep));
        const qsizetype p = t.indexOf(encoded);
        if (p >= 0)
            t.replace(p, encoded.size(), ".");
        // Under an unusual separator a text may still have been written with a comma, so the first
        // comma becomes a point too.
        if (sep != QLatin1Char(',')) {
            const qsizetype c = t.indexOf(',');
            if (c >= 0)
                t[c] = '.';
        }
    }
    return t;
}

QByteArray FloatToAnsiDot(double x) { return AnsiDecimalToDot(platform::toCp1252(platform::FloatToStr(x))); }

QByteArray ConcatAnsi3(const QByteArray& a, const QByteArray& sep, const QByteArray& b)
{
    if (!a.isEmpty() && !sep.isEmpty() && !b.isEmpty())
        return a + sep + b;
    // An empty separator gives an empty result even when both parts have text. With a separator, a
    // part standing alone comes back without it.
    if (sep.isEmpty())
        return QByteArray();
    return b.isEmpty() ? a : b;
}

int32_t StrToIntRounded(const QByteArray& text, int32_t def)
{
    if (text.isEmpty())
        return def;
    const double v = StrToFloatAnySep(platform::fromCp1252(text));
    // Tested before the cast, because converting a double outside the int32_t range is undefined.
    // The bound is symmetric, so -2147483648 gives 0 as well.
    if (!std::isfinite(v) || std::fabs(v) > 2147483647.0)
        return 0;
    // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4.
    return static_cast<int32_t>(std::nearbyint(v));
}

QByteArray StripParens(const QByteArray& value)
{
    qsizetype b = 0, e = value.size();
    // Blanks go first, then parentheses, so blanks inside them stay: " ((a )) " gives "a ". The
    // unsigned cast keeps accented bytes, negative in a signed char, from counting as blanks.
    while (b < e && static_cast<unsigned char>(value[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(value[e - 1]) <= ' ')
        --e;
    // The two sides are stripped independently, without matching pairs: "(a" gives "a".
    while (b < e && value[b] == '(')
        ++b;
    while (e > b && value[e - 1] == ')')
        --e;
    return value.mid(b, e - b);
}

QString ReadRegStringMulti(const QString& name, const QString& subKey)
{
    struct Place {
        platform::HKEY root;
        QString prefix;
    };
    // The order is the priority: a non-empty user value hides the machine-wide one, while an empty
    // value or one of another type lets the search go on.
    const Place places[] = {
        {platform::HKEY::HKEY_CURRENT_USER, QStringLiteral("\\SOFTWARE\\")},
        {platform::HKEY::HKEY_CURRENT_USER, QStringLiteral("\\SOFTWARE\\Wow6432Node\\")},
        {platform::HKEY::HKEY_LOCAL_MACHINE, QStringLiteral("\\SOFTWARE\\")},
    };
    for (const Place& p : places) {
        platform::TRegistry reg(p.root);
        if (!reg.OpenKeyReadOnly(p.prefix + subKey))
            continue;
        try {
            const QString v = reg.ReadString(name);
            if (!v.isEmpty())
                return v;
        } catch (const platform::ERegistryException&) {
            // a value of another type: look further
        }
    }
    return QString();
}

QVariant ReadRegValue(platform::HKEY root, const QString& key, const QString& name, int kind)
{
    platform::TRegistry reg(root);
    if (!reg.OpenKeyReadOnly(key))
        return QVariant(QString());
    switch (kind) {
    case varSmallint:
    case varInteger:
    case varSingle4: return QVariant(reg.ReadInteger(name));
    case varDouble: return QVariant(reg.ReadFloat(name));
    case varCurrency: return QVariant(static_cast<qlonglong>(reg.ReadCurrency(name)));
    case varDate: return QVariant(reg.ReadDateTime(name));
    case varBoolean: return QVariant(reg.ReadBool(name));
    case varString: return QVariant(reg.ReadString(name));
    default: return QVariant();
    }
}

void CompactJetDatabase(const QString& source, const QString& destination, const QString& password)
{
    Q_UNUSED(password);
    platform::CompactSqliteDatabase(source, destination);
}

} // namespace fer
