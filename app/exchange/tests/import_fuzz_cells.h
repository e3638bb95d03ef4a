#pragma once
// The cells of the import by model's fuzz test: the columns of the boards'
// and the circuits' files with the rule each reads back by, the damage of
// one cell (the text it means and how a text file or a workbook holds it),
// drawn from a generator so that a case comes back from its seed.
#include "platform/rtl/cp1252.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace fer::test::fuzz {

// How a column's cell reads back from the project after an import.
enum class TRule {
    Id,      // the record's identifier: names the record, never written
    OwnName, // the record's own reference
    Board,   // names a distribution (a circuit's board, the one it feeds)
    Feeder,  // names a circuit or a supply (a board's feeders)
    Busbar,  // names a busbar of a board
    Text,
    Power,
    Number,
    Code,
    // A board's supply mode, which its feeders give it.
    BoardMode,
    Boolean,
};

struct TColumn {
    QString field;
    TRule rule;
    // Code: the codes of its list.
    int first = 0, last = 0;
    // Text and names: the most characters the field holds (0: not known).
    int maxLength = 0;
    // Number: kept in single precision, else an integer.
    bool single = false;
};

// A cell as a workbook holds it.
struct TBookCell {
    enum Kind { Inline, Formula, Number, Boolean, Error, Shared, Absent } kind = Inline;
    // Inline, Formula: the XML text as written (references and escapes
    // included); Number, Boolean, Error, Shared: the text of its value.
    QString text;
};

// One cell damaged.
struct TDamage {
    int file = 0; // 0 boards, 1 circuits
    int row = 0;  // data row, from 0
    int column = 0;
    QString what;
    // The cell's text as its format defines it.
    QString meant;
    // A text file: the characters between its separators, when not the
    // meant text as the export writes a cell.
    std::optional<QString> csv;
    // A workbook: the cell, when not an inline text of the meant text.
    std::optional<TBookCell> book;
    // A text file: the row no longer holds the model's columns (an unquoted
    // separator or line end, a quote that encloses the rest of the row).
    bool breaks = false;
    // No field takes it (a control character, a workbook's error).
    bool refuse = false;
    // A workbook: a value "1" also stands at this row and column (from 1),
    // far from the others.
    std::optional<std::pair<int, int>> stray;
};

// The names a damage takes from: the records of the project.
struct TNames {
    QStringList boards, circuits, supplies;
    QStringList ids[2];
};

enum TFamily {
    kOtherName,
    kLetterCase,
    kUnicodeCase,
    kSpaces,
    kControl,
    kLineBreak,
    kQuotes,
    kSeparator,
    kEscape,
    kUnreadable,
    kCodes,
    kLength,
    kFormat,
    kEmpty,
    kFamilyCount
};

// Names that are one under the project's upper case, and one that is not.
struct TNamePair {
    const char* first;
    const char* second;
    bool same;
};
inline const TNamePair kNamePairs[] = {
    {"STRASSE", "straße", true},   {"Straße", "STRASSE", true},  {"FILTRE", "ﬁltre", true},
    {"ΣΟΦΟΣ", "σοφος", true},      {"ΣΟΦΟΣ", "σοφοσ", true},     {"CIRCUIT", "cırcuıt", true},
    {"CİRCUİT", "CIRCUIT", false}, {"ÉTABLI", "établi", true},   {"MASSE", "maße", true},
};

inline QString Hex4(ushort u) { return QString::number(u, 16).toUpper().rightJustified(4, QLatin1Char('0')); }

// A text as a workbook's inline string holds it: the XML's five characters
// and every control character as references, a "_x" that would start an
// escape with its "_" escaped.
inline QString BookText(const QString& meant, std::mt19937& rng)
{
    QString out;
    for (qsizetype i = 0; i < meant.size(); ++i) {
        const QChar c = meant[i];
        const ushort u = c.unicode();
        if (c == QLatin1Char('_') && meant.mid(i, 2) == QLatin1String("_x")) {
            out += QLatin1String("_x005F_");
            continue;
        }
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0)) {
            // A tab stays a tab; the others as a reference or a workbook escape.
            if (u == 0x09 && rng() % 2)
                out += c;
            else if (rng() % 2)
                out += QStringLiteral("&#x%1;").arg(QString::number(u, 16));
            else
                out += QStringLiteral("_x%1_").arg(Hex4(u));
            continue;
        }
        if (c == QLatin1Char('&'))
            out += QLatin1String("&amp;");
        else if (c == QLatin1Char('<'))
            out += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            out += QLatin1String("&gt;");
        else
            out += c;
    }
    return out;
}

// The text of a cell as the export writes it in a text file: enclosed in
// quotes (its own doubled) when it holds the separator or a line end, or
// starts with a quote.
inline QString CsvText(const QString& meant)
{
    if (!meant.startsWith(QLatin1Char('"')) && !meant.contains(QLatin1Char(';')) &&
        !meant.contains(QLatin1Char('\r')) && !meant.contains(QLatin1Char('\n')))
        return meant;
    return QLatin1Char('"') + QString(meant).replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
}

inline bool IsControl(QChar c)
{
    const ushort u = c.unicode();
    return (u < 0x20 && u != 0x09) || (u >= 0x7F && u < 0xA0);
}
inline bool HoldsControl(const QString& s) { return std::any_of(s.begin(), s.end(), IsControl); }

template <typename T>
const T& Pick(std::mt19937& rng, const std::vector<T>& v)
{
    return v[rng() % v.size()];
}
inline QString PickName(std::mt19937& rng, const QStringList& names)
{
    return names.isEmpty() ? QString() : names[int(rng() % names.size())];
}

// `text` with `insert` at its start (0), middle (1) or end (2).
inline QString PlacedAt(const QString& text, const QString& insert, int place)
{
    return place == 0 ? insert + text : place == 1 ? text.left(text.size() / 2) + insert + text.mid(text.size() / 2)
                                                   : text + insert;
}

// `text` with `insert` at its start, middle or end, drawn.
inline QString Placed(std::mt19937& rng, const QString& text, const QString& insert, QString* where)
{
    static const char* const places[] = {"start", "middle", "end"};
    const int place = int(rng() % 3);
    *where = QLatin1String(places[place]);
    return PlacedAt(text, insert, place);
}

// The control character `u` at `place` of a cell holding `seed`: a text
// file holds a carriage return or a line feed alone as it is (else quoted);
// a workbook as a character reference, a workbook escape or the character
// itself in its XML.
inline TDamage ControlDamage(std::mt19937& rng, const QString& seed, ushort u, int place, bool workbook)
{
    static const char* const places[] = {"start", "middle", "end"};
    TDamage d;
    d.meant = PlacedAt(seed, QString(QChar(u)), place);
    d.what = QStringLiteral("U+%1 at the %2").arg(Hex4(u), QLatin1String(places[place]));
    d.refuse = u != 0x09;
    if (!workbook && (u == 0x0D || u == 0x0A) && rng() % 2)
        d.csv = d.meant;
    if (workbook) {
        const int form = int(rng() % 3);
        const QString written = form == 0   ? QStringLiteral("&#x%1;").arg(QString::number(u, 16))
                                : form == 1 ? QStringLiteral("_x%1_").arg(Hex4(u))
                                            : QString(QChar(u));
        const qsizetype at = place == 0 ? 0 : place == 1 ? seed.size() / 2 : seed.size();
        d.book = TBookCell{TBookCell::Inline, BookText(seed.left(at), rng) + written + BookText(seed.mid(at), rng)};
        d.what += form == 0 ? QStringLiteral(" (a reference)") : form == 1 ? QStringLiteral(" (an escape)")
                                                                           : QStringLiteral(" (in the XML)");
    }
    return d;
}

// The damage of family `family` to a cell holding `original`, for a text
// file or a workbook.
inline TDamage Damage(int family, std::mt19937& rng, const TColumn& column, const QString& original,
                      const TNames& names, int file, bool workbook)
{
    TDamage d;
    d.meant = original;
    QString where;
    const QString seed = original.isEmpty() ? QStringLiteral("C3") : original;
    switch (family) {
    case kOtherName: {
        switch (column.rule == TRule::Id ? 3 : rng() % 5) {
        case 0: d.meant = PickName(rng, names.boards); d.what = QStringLiteral("a board's name"); break;
        case 1: d.meant = PickName(rng, names.circuits); d.what = QStringLiteral("a circuit's name"); break;
        case 2: d.meant = PickName(rng, names.supplies); d.what = QStringLiteral("a supply's name"); break;
        case 3: d.meant = PickName(rng, names.ids[file]); d.what = QStringLiteral("another record's identifier"); break;
        default:
            d.meant = QString::fromUtf8(rng() % 2 ? "TD2" : "Établi");
            d.what = QStringLiteral("a name no record bears");
        }
        break;
    }
    case kLetterCase: {
        QString s = seed;
        switch (rng() % 3) {
        case 0: s = s.toLower(); d.what = QStringLiteral("lower case"); break;
        case 1: s = s.toUpper(); d.what = QStringLiteral("upper case"); break;
        default:
            for (QChar& c : s)
                if (rng() % 2)
                    c = c.isUpper() ? c.toLower() : c.toUpper();
            d.what = QStringLiteral("mixed case");
        }
        d.meant = s;
        break;
    }
    case kUnicodeCase: {
        const TNamePair& p = kNamePairs[rng() % std::size(kNamePairs)];
        d.meant = QString::fromUtf8(rng() % 2 ? p.first : p.second);
        d.what = QStringLiteral("a name of letters the upper case changes");
        break;
    }
    case kSpaces: {
        static const std::vector<QString> spaces = {QStringLiteral(" "), QStringLiteral("  "), QString(QChar(0xA0)),
                                                    QStringLiteral("\t"), QString(QChar(0x2003))};
        const QString sp = Pick(rng, spaces);
        switch (rng() % 3) {
        case 0: d.meant = sp + seed + sp; d.what = QStringLiteral("spaces around"); break;
        case 1: d.meant = seed + sp; d.what = QStringLiteral("a space after"); break;
        default: d.meant = Placed(rng, seed, sp, &where); d.what = QStringLiteral("a space inside, ") + where;
        }
        break;
    }
    case kControl: {
        std::vector<ushort> codes;
        for (ushort u = 0; u < 0x20; ++u)
            codes.push_back(u);
        codes.push_back(0x7F);
        codes.push_back(0x85);
        d = ControlDamage(rng, seed, Pick(rng, codes), int(rng() % 3), workbook);
        break;
    }
    case kLineBreak: {
        static const std::vector<QString> breaks = {QStringLiteral("\r"), QStringLiteral("\n"), QStringLiteral("\r\n")};
        const QString br = Pick(rng, breaks);
        d.meant = Placed(rng, seed, br, &where);
        d.what = QStringLiteral("%1 at the %2").arg(br == QLatin1String("\r")   ? QStringLiteral("CR")
                                                    : br == QLatin1String("\n") ? QStringLiteral("LF")
                                                                                : QStringLiteral("CR LF"),
                                                    where);
        d.refuse = true;
        if (!workbook && rng() % 2) {
            d.csv = d.meant;
            d.what += QStringLiteral(", unquoted");
            // A CR LF outside quotes ends the row there.
            d.breaks = br == QLatin1String("\r\n");
        }
        break;
    }
    case kQuotes: {
        const int form = int(rng() % 7);
        const QString a = seed.left(seed.size() / 2), b = seed.mid(seed.size() / 2);
        if (workbook) {
            // A workbook's text holds its quotes as they are.
            const QString q = QStringLiteral("\"");
            const QString shapes[] = {q + seed, seed + q, q + seed + q, seed + q + q, q + q + seed, a + q + b, q};
            d.meant = shapes[form];
            d.what = QStringLiteral("quotes in a workbook's text");
            break;
        }
        switch (form) {
        case 0:
            d.csv = QLatin1Char('"') + seed;
            d.breaks = true;
            d.what = QStringLiteral("an opening quote never closed in its cell");
            break;
        case 1:
            d.csv = seed + QLatin1Char('"');
            d.meant = *d.csv;
            d.what = QStringLiteral("a quote at the end");
            break;
        case 2:
            d.csv = QLatin1Char('"') + seed + QLatin1Char('"');
            d.what = QStringLiteral("in quotes");
            break;
        case 3:
            d.csv = QLatin1Char('"') + seed + QLatin1String("\"\"");
            d.breaks = true;
            d.what = QStringLiteral("an unbalanced doubled quote");
            break;
        case 4:
            d.csv = QLatin1Char('"') + a + QLatin1String("\"\"") + b + QLatin1Char('"');
            d.meant = a + QLatin1Char('"') + b;
            d.what = QStringLiteral("a doubled quote inside quotes");
            break;
        case 5:
            d.csv = QLatin1Char('"') + a + QLatin1Char('"') + b;
            d.meant = *d.csv;
            d.what = QStringLiteral("text after the closing quote");
            break;
        default:
            d.csv = QStringLiteral("\"\"");
            d.meant = QString();
            d.what = QStringLiteral("an empty quoted cell");
        }
        break;
    }
    case kSeparator: {
        d.meant = Placed(rng, seed, QStringLiteral(";"), &where);
        d.what = QStringLiteral("the separator at the ") + where;
        if (!workbook && rng() % 2) {
            d.csv = d.meant;
            d.breaks = true;
            d.what += QStringLiteral(", unquoted");
        }
        break;
    }
    case kEscape: {
        static const std::vector<std::pair<QString, QString>> escapes = {
            {QStringLiteral("_x000B_"), QString(QChar(0x0B))}, {QStringLiteral("_x0000_"), QString(QChar(0))},
            {QStringLiteral("_x000D_"), QStringLiteral("\r")}, {QStringLiteral("_x005F_x000B_"), QStringLiteral("_x000B_")},
            {QStringLiteral("_xZZZZ_"), QStringLiteral("_xZZZZ_")}, {QStringLiteral("_x0041_"), QStringLiteral("A")},
            {QStringLiteral("_x00e9_"), QString(QChar(0xE9))}, {QStringLiteral("_x000B"), QStringLiteral("_x000B")},
        };
        const auto& [stored, decoded] = Pick(rng, escapes);
        const QString raw = Placed(rng, seed, stored, &where);
        d.what = QStringLiteral("the escape %1 at the %2").arg(stored, where);
        if (workbook) {
            d.book = TBookCell{TBookCell::Inline, raw};
            d.meant = QString(raw).replace(stored, decoded);
            d.refuse = HoldsControl(d.meant);
        } else {
            d.meant = raw;
        }
        break;
    }
    case kUnreadable: {
        static const std::vector<QString> values = {
            QStringLiteral("1,234,5"), QStringLiteral("1e400"),    QStringLiteral("-1e400"),  QStringLiteral("inf"),
            QStringLiteral("-inf"),    QStringLiteral("NaN"),      QStringLiteral("-0"),      QStringLiteral("0"),
            QStringLiteral("99999999999"), QStringLiteral("-2350"), QStringLiteral("2.2MW"),  QStringLiteral("3 x 2kW"),
            QStringLiteral(""),        QStringLiteral("1.5"),      QStringLiteral("7.50"),    QStringLiteral("1,5"),
            QStringLiteral("+3"),      QStringLiteral("0x1F"),     QStringLiteral("1e3"),     QStringLiteral("١٢"),
            QStringLiteral("½"),       QStringLiteral("12abc"),    QStringLiteral("abc"),     QStringLiteral("1.2.3"),
            QStringLiteral("--1"),     QStringLiteral("1e-50"),    QStringLiteral("3.5e38"),  QStringLiteral("32768"),
            QStringLiteral("65536"),   QStringLiteral("2,2 kW"),   QStringLiteral("7.5 kVA"), QStringLiteral("0kW"),
            QStringLiteral("-5kW"),    QStringLiteral("1e40kW"),   QStringLiteral("12A"),     QStringLiteral("kW"),
            QStringLiteral("1 234"),   QStringLiteral("TRUE"),     QStringLiteral("#N/A"),    QStringLiteral("1.0"),
        };
        d.meant = Pick(rng, values);
        d.what = QStringLiteral("the value '%1'").arg(d.meant);
        break;
    }
    case kCodes: {
        std::vector<QString> values = {QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("99"),
                                       QStringLiteral("256"), QStringLiteral("01"), QStringLiteral("2.0")};
        if (column.rule == TRule::Code || column.rule == TRule::BoardMode) {
            values.push_back(QString::number(column.first - 1));
            values.push_back(QString::number(column.last + 1));
            for (int c = column.first; c <= column.last; ++c)
                values.push_back(QString::number(c));
        } else {
            for (const char* v : {"1", "2", "3", "6", "11", "12", "13"})
                values.push_back(QString::fromLatin1(v));
        }
        d.meant = Pick(rng, values);
        d.what = QStringLiteral("the code '%1'").arg(d.meant);
        break;
    }
    case kLength: {
        const int n = column.maxLength > 0 ? column.maxLength : 40;
        const int length = n + int(rng() % 2) + (column.maxLength > 0 ? 0 : 260);
        QString s = QString(seed).repeated(length / std::max<qsizetype>(seed.size(), 1) + 1).left(length - 1);
        s += rng() % 2 ? QChar(0x20AC) : QChar(u'Z');
        d.meant = s;
        d.what = QStringLiteral("a text of %1 characters (the field holds %2)").arg(length).arg(column.maxLength);
        break;
    }
    case kFormat: {
        if (!workbook) {
            // A character of the code page's upper half (a byte it leaves
            // undefined gives a control character), or a formula's text.
            if (rng() % 4 == 0) {
                d.meant = QStringLiteral("=1+1");
                d.what = QStringLiteral("a formula's text");
                break;
            }
            const char byte = char(0x80 + rng() % 0x80);
            d.meant = Placed(rng, seed, platform::fromCp1252(QByteArray(1, byte)), &where);
            d.what = QStringLiteral("the byte %1 of code page 1252 at the %2")
                         .arg(QString::number(uchar(byte), 16).toUpper(), where);
            break;
        }
        switch (rng() % 8) {
        case 7: {
            static const int rows[] = {2, 30000, 1048576}, columns[] = {5, 300, 16384};
            // Far below the rows, or beyond the columns an exchange file holds.
            const int row = rows[rng() % 3];
            d.stray = std::make_pair(row, columns[row == 2 ? 1 + rng() % 2 : rng() % 3]);
            d.what = QStringLiteral("a value at row %1, column %2").arg(d.stray->first).arg(d.stray->second);
            break;
        }
        case 0:
            d.book = TBookCell{TBookCell::Error, QStringLiteral("#N/A")};
            d.refuse = true;
            d.what = QStringLiteral("an error cell");
            break;
        case 1:
            d.book = TBookCell{TBookCell::Boolean, QStringLiteral("1")};
            d.meant = QStringLiteral("1");
            // Only a Boolean field reads it, unless it is what the export
            // writes for the record.
            d.refuse = column.rule != TRule::Boolean && column.rule != TRule::Id && original.trimmed() != QLatin1String("1");
            d.what = QStringLiteral("a Boolean cell");
            break;
        case 2:
            d.book = TBookCell{TBookCell::Absent, QString()};
            d.meant = QString();
            d.what = QStringLiteral("an absent cell");
            break;
        case 3:
            d.book = TBookCell{TBookCell::Number, QStringLiteral("1e400")};
            d.refuse = true;
            d.what = QStringLiteral("a number cell of 1e400");
            break;
        case 4:
            d.book = TBookCell{TBookCell::Shared, QStringLiteral("99")};
            d.refuse = true;
            d.what = QStringLiteral("a shared text the workbook lacks");
            break;
        case 5:
            d.book = TBookCell{TBookCell::Formula, BookText(original, rng)};
            d.what = QStringLiteral("a formula's text");
            break;
        default:
            d.book = TBookCell{TBookCell::Number, QStringLiteral("7.25")};
            d.meant = QStringLiteral("7.25");
            d.what = QStringLiteral("a number cell");
        }
        break;
    }
    default:
        d.meant = QString();
        d.what = QStringLiteral("empty");
    }
    if (!d.book)
        d.refuse = d.refuse || HoldsControl(d.meant);
    return d;
}

} // namespace fer::test::fuzz
