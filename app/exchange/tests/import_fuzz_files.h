#pragma once
// The files of the import by model's fuzz test: a kind's rows with their
// damaged cells written as a text file (in code page 1252, UTF-8 or UTF-16)
// or as a workbook's parts, and a workbook the export wrote read back into
// rows by a reader of the test's own (XML stream, workbook escapes decoded).
#include "import_fuzz_cells.h"
#include "platform/rtl/cp1252.h"
#include "platform/zip/zip_archive.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <map>
#include <random>
#include <utility>
#include <vector>

namespace fer::test::fuzz {

// A kind's file: its rows as their cells mean them (the title row first),
// and the damaged cells by data row and column.
struct TFuzzFile {
    QList<QStringList> rows;
    std::map<std::pair<int, int>, TDamage> damaged;
    // The columns that hold numbers (a workbook writes them as numbers).
    std::vector<bool> numbers;
};

enum TEncoding { kCp1252, kUtf8, kUtf8Bom, kUtf16Bom, kEncodingCount };

inline bool InCp1252(const QString& text) { return platform::fromCp1252(platform::toCp1252(text)) == text; }

// The text file: cells joined by ";", rows ended by CR LF, each cell as the
// export writes it unless its damage says how; in code page 1252 when it
// holds its every character and `encoding` asks it, else in UTF-8.
inline QByteArray CsvBytes(const TFuzzFile& f, int encoding, int* used = nullptr)
{
    QString text;
    for (int r = 0; r < f.rows.size(); ++r) {
        for (int c = 0; c < f.rows[r].size(); ++c) {
            if (c > 0)
                text += QLatin1Char(';');
            const auto d = f.damaged.find({r - 1, c});
            text += d != f.damaged.end() && d->second.csv ? *d->second.csv : CsvText(f.rows[r][c]);
        }
        text += QLatin1String("\r\n");
    }
    if (encoding == kCp1252 && !InCp1252(text))
        encoding = kUtf8;
    if (used)
        *used = encoding;
    switch (encoding) {
    case kCp1252: return platform::toCp1252(text);
    case kUtf8: return text.toUtf8();
    case kUtf8Bom: return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    default: {
        QByteArray b("\xFF\xFE");
        for (const QChar c : text) {
            b += char(c.unicode() & 0xFF);
            b += char(c.unicode() >> 8);
        }
        return b;
    }
    }
}

inline QString ColumnLetters(int column)
{
    QString s;
    for (int c = column + 1; c > 0; c = (c - 1) / 26)
        s.prepend(QChar(u'A' + (c - 1) % 26));
    return s;
}

// The parts of a workbook of one sheet "Feuil1".
struct TBookParts {
    QString sheet;
    // The shared texts' part; empty when the sheet holds its texts inline.
    QString shared;
};

// The workbook: each cell an inline text (or, with `sharedTexts`, a shared
// one), a figure of a number column sometimes a number cell, unless its
// damage says how.
inline TBookParts BookParts(const TFuzzFile& f, std::mt19937& rng, bool sharedTexts)
{
    static const QRegularExpression figure(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    QStringList shared;
    QString xml;
    const auto text = [&](const QString& ref, const QString& xmlText) {
        if (!sharedTexts)
            return QStringLiteral("<c r=\"%1\" t=\"inlineStr\"><is><t xml:space=\"preserve\">%2</t></is></c>").arg(ref, xmlText);
        shared << xmlText;
        return QStringLiteral("<c r=\"%1\" t=\"s\"><v>%2</v></c>").arg(ref).arg(shared.size() - 1);
    };
    // The values far away, by row: a workbook's rows and cells stand in rising order.
    std::map<int, std::vector<int>> strays;
    for (const auto& [at, d] : f.damaged)
        if (d.stray)
            strays[d.stray->first].push_back(d.stray->second);
    const auto strayCells = [&](int row, int after) {
        QString cells;
        auto it = strays.find(row);
        if (it == strays.end())
            return cells;
        std::sort(it->second.begin(), it->second.end());
        for (int col : it->second)
            if (col > after)
                cells += QStringLiteral("<c r=\"%1%2\"><v>1</v></c>").arg(ColumnLetters(col - 1)).arg(row);
        strays.erase(it);
        return cells;
    };
    for (int r = 0; r < f.rows.size(); ++r) {
        xml += QStringLiteral("<row r=\"%1\">").arg(r + 1);
        for (int c = 0; c < f.rows[r].size(); ++c) {
            const QString ref = ColumnLetters(c) + QString::number(r + 1);
            const auto d = f.damaged.find({r - 1, c});
            if (d == f.damaged.end() || !d->second.book) {
                const QString& meant = d == f.damaged.end() ? f.rows[r][c] : d->second.meant;
                if (r > 0 && d == f.damaged.end() && size_t(c) < f.numbers.size() && f.numbers[size_t(c)] &&
                    figure.match(meant).hasMatch() && rng() % 2)
                    xml += QStringLiteral("<c r=\"%1\"><v>%2</v></c>").arg(ref, meant);
                else if (!meant.isEmpty() || rng() % 2)
                    xml += text(ref, BookText(meant, rng));
                continue;
            }
            const TBookCell& cell = *d->second.book;
            switch (cell.kind) {
            case TBookCell::Inline: xml += text(ref, cell.text); break;
            case TBookCell::Formula:
                xml += QStringLiteral("<c r=\"%1\" t=\"str\"><f>A1</f><v>%2</v></c>").arg(ref, cell.text);
                break;
            case TBookCell::Number: xml += QStringLiteral("<c r=\"%1\"><v>%2</v></c>").arg(ref, cell.text); break;
            case TBookCell::Boolean: xml += QStringLiteral("<c r=\"%1\" t=\"b\"><v>%2</v></c>").arg(ref, cell.text); break;
            case TBookCell::Error: xml += QStringLiteral("<c r=\"%1\" t=\"e\"><v>%2</v></c>").arg(ref, cell.text); break;
            case TBookCell::Shared: xml += QStringLiteral("<c r=\"%1\" t=\"s\"><v>%2</v></c>").arg(ref, cell.text); break;
            case TBookCell::Absent: break;
            }
        }
        xml += strayCells(r + 1, int(f.rows[r].size())) + QStringLiteral("</row>");
    }
    for (auto it = strays.begin(); it != strays.end(); it = strays.begin())
        xml += QStringLiteral("<row r=\"%1\">%2</row>").arg(it->first).arg(strayCells(it->first, 0));
    TBookParts parts;
    parts.sheet = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"http://schemas."
                                 "openxmlformats.org/spreadsheetml/2006/main\"><sheetData>%1</sheetData></worksheet>")
                      .arg(xml);
    if (sharedTexts) {
        QString si;
        for (const QString& s : shared)
            si += QStringLiteral("<si><t xml:space=\"preserve\">%1</t></si>").arg(s);
        parts.shared = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst xmlns=\"http://schemas."
                                      "openxmlformats.org/spreadsheetml/2006/main\" count=\"%1\">%2</sst>")
                           .arg(shared.size())
                           .arg(si);
    }
    return parts;
}

// A workbook string with its "_xHHHH_" escapes decoded, left to right.
inline QString Unescaped(const QString& stored)
{
    static const QRegularExpression escape(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString out;
    qsizetype at = 0;
    for (QRegularExpressionMatchIterator it = escape.globalMatch(stored); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedStart() < at)
            continue;
        out += stored.mid(at, m.capturedStart() - at);
        out += QChar(char16_t(m.captured(1).toUShort(nullptr, 16)));
        at = m.capturedEnd();
    }
    return out + stored.mid(at);
}

// The rows of the first sheet of a workbook (as the export writes one: its
// sheet "xl/worksheets/sheet1.xml", its texts shared or inline); an empty
// list when it cannot be read.
inline QList<QStringList> BookRows(const QByteArray& archive)
{
    std::vector<platform::TZipEntry> entries;
    if (!platform::ReadZipEntries(archive, entries).ok)
        return {};
    QByteArray sheet, sharedPart;
    for (const platform::TZipEntry& e : entries) {
        if (e.name == QLatin1String("xl/worksheets/sheet1.xml"))
            sheet = e.data;
        else if (e.name == QLatin1String("xl/sharedStrings.xml"))
            sharedPart = e.data;
    }
    QStringList shared;
    for (QXmlStreamReader x(sharedPart); !x.atEnd();) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("si"))
            shared << QString();
        else if (x.isStartElement() && x.name() == QLatin1String("t") && !shared.isEmpty())
            shared.last() += Unescaped(x.readElementText());
    }
    QList<QStringList> rows;
    QXmlStreamReader x(sheet);
    QString ref, type, value;
    bool inCell = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("c")) {
            ref = x.attributes().value(QLatin1String("r")).toString();
            type = x.attributes().value(QLatin1String("t")).toString();
            value.clear();
            inCell = true;
        } else if (inCell && x.isStartElement() && (x.name() == QLatin1String("v") || x.name() == QLatin1String("t"))) {
            value += x.readElementText();
        } else if (inCell && x.isEndElement() && x.name() == QLatin1String("c")) {
            inCell = false;
            int column = 0, letters = 0;
            while (letters < ref.size() && ref[letters].isLetter())
                column = column * 26 + (ref[letters++].toUpper().unicode() - u'A' + 1);
            const int row = ref.mid(letters).toInt();
            if (row < 1 || column < 1)
                return {};
            while (rows.size() < row)
                rows << QStringList();
            QStringList& cells = rows[row - 1];
            while (cells.size() < column)
                cells << QString();
            if (type == QLatin1String("s"))
                cells[column - 1] = shared.value(value.toInt());
            else if (type == QLatin1String("inlineStr") || type == QLatin1String("str"))
                cells[column - 1] = Unescaped(value);
            else
                cells[column - 1] = value;
        }
    }
    if (x.hasError())
        return {};
    // Every row as wide as the title's, the cells the sheet leaves out empty.
    for (QStringList& r : rows)
        while (!rows.isEmpty() && r.size() < rows.first().size())
            r << QString();
    return rows;
}

// The rows of a text file the export wrote: cells at ";", rows at CR LF, a
// cell that starts with a quote enclosed up to the quote that closes it
// (its own doubled).
inline QList<QStringList> CsvRows(const QString& text)
{
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool enclosed = false, started = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (enclosed) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                cell += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                enclosed = false;
            } else {
                cell += c;
            }
            continue;
        }
        if (c == QLatin1Char('"') && !started) {
            enclosed = started = true;
        } else if (c == QLatin1Char(';')) {
            row << cell;
            cell.clear();
            started = false;
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
            row << cell;
            rows << row;
            row.clear();
            cell.clear();
            started = false;
            ++i;
        } else {
            cell += c;
            started = true;
        }
    }
    if (!cell.isEmpty() || !row.isEmpty())
        rows << (row << cell);
    return rows;
}

} // namespace fer::test::fuzz
