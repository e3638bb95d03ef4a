// What the reading of an exchange file keeps and what it says it left out: a
// delimited text is read a piece at a time into the rows the grid gives
// (rows without a value kept empty, trailing ones dropped), a text past its
// size, lines or rows refused by name before its rows are kept, a row cut
// or widened outside quotes named; a workbook names each cell it could not
// read by sheet, row and column, leaves it out of the rows' values, holds
// the cells a row leaves out empty, and names the sheets it does not read.
#include "exchange/exchange_files.h"
#include "platform/rtl/cp1252.h"
#include "platform/spread/spread_files.h"
#include "platform/testing/zipped_texts.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

TImpExpModel Model(int type, bool title)
{
    TImpExpModel m;
    m.Name = QStringLiteral("Essai");
    m.tTypFic = type;
    m.ExpTitre = title;
    return m;
}

QString Write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString file = dir.filePath(name);
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return file;
}

// The rows the grid's own parser gives, as the exchange keeps them: a row
// without a value is an empty list, none is kept after the last row with one.
TExchangeRows AsKept(QList<QStringList> rows)
{
    const auto blank = [](const QStringList& r) {
        return std::all_of(r.cbegin(), r.cend(), [](const QString& c) { return c.trimmed().isEmpty(); });
    };
    while (!rows.isEmpty() && blank(rows.back()))
        rows.removeLast();
    for (QStringList& r : rows)
        if (blank(r))
            r.clear();
    return rows;
}

// What a reading of an exchange file gave.
struct TReading {
    bool read = false;
    TExchangeRows rows;
    TExchangeFaults faults;
    QString error;
};

TReading Read(const TImpExpModel& model, const QString& file)
{
    TReading r;
    r.read = ReadExchangeFile(model, file, r.rows, &r.error, &r.faults);
    return r;
}

std::string Shown(const TExchangeRows& rows)
{
    QStringList out;
    for (const QStringList& r : rows)
        out << QLatin1Char('[') + r.join(QLatin1Char('|')) + QLatin1Char(']');
    return out.join(QLatin1Char(' ')).toStdString();
}

} // namespace

TEST(ExchangeTextReading, RowsAreThoseTheGridGives)
{
    QTemporaryDir dir;
    const QString Unread = UnreadableCellText();
    const struct {
        const char* what;
        QByteArray bytes;
        TExchangeRows expected;
    } cases[] = {
        {"CR LF", "a;b\r\nc;d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"LF, a last line without its end", "a;b\nc", {{"a", "b"}, {"c"}}},
        {"empty rows inside", "a\r\n\r\n;;\r\nb\r\n", {{"a"}, {}, {}, {"b"}}},
        {"empty rows after", "a\r\n\r\n;;\r\n  \r\n", {{"a"}}},
        {"a lone CR inside a cell leaves it unread", "a\rb;c\r\n", {{Unread, "c"}}},
        {"a CR at the end of a cell leaves it unread too", "a\r;c\r\n", {{Unread, "c"}}},
        {"so do a vertical tab and a form feed beside a value", "\v77;77\f;7\x7f\r\n", {{Unread, Unread, Unread}}},
        {"U+0001 encloses nothing: the separator ends its cell", "\x01x;y\x01;z\r\n", {{Unread, Unread, "z"}}},
        {"U+0001 doubled is no character", "\x01" "a\x01\x01" "b\x01\r\n", {{Unread}}},
        {"U+0001 never runs over a line end", "\x01l1\r\nl2\x01;z\r\n", {{Unread}, {Unread, "z"}}},
        {"a row after U+0001 keeps its cells in their places", "C3;\x01" "7.5kW;77;;5\r\nC4;36kW;18\r\n",
         {{"C3", Unread, "77", "", "5"}, {"C4", "36kW", "18"}}},
        {"a tab is a character of its cell", "a\tb;c\r\n", {{"a\tb", "c"}}},
        {"a double quote inside a cell is a character", "C\"1;2\"\r\n", {{"C\"1", "2\""}}},
        {"an enclosed cell is read without its quotes", "\"C1\";2\r\n", {{"C1", "2"}}},
        {"Windows-1252", "\xe9;1\r\n", {{"é", "1"}}},
        {"UTF-8", "\xc3\xa9;1\r\n", {{"é", "1"}}},
        {"UTF-8 with its mark", "\xef\xbb\xbf\xc3\xa9;1\r\n", {{"é", "1"}}},
        {"UTF-16 with its mark", QByteArray("\xff\xfe\xe9\0;\0" "1\0\r\0\n\0", 12), {{"é", "1"}}},
        {"nothing but empty lines", "\r\n\r\n\r\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TReading r = Read(Model(1, false), Write(dir, QStringLiteral("t.CSV"), c.bytes));
        ASSERT_TRUE(r.read) << r.error.toStdString();
        EXPECT_EQ(r.rows, c.expected) << Shown(r.rows);
    }
    // Texts of separators, line ends, U+0001 and blanks: the rows are the
    // grid parser's without any mark around a cell, empty and trailing rows
    // kept as said above, a cell holding a control character anywhere unread;
    // in a file whose first row ends with CR LF, a line feed alone is a
    // character of its cell.
    QRandomGenerator random(130);
    const char alphabet[] = {'a', ';', '\r', '\n', '\x01', ' ', 'b'};
    for (int i = 0; i < 600; ++i) {
        QByteArray bytes;
        for (int n = int(random.bounded(40)); n > 0; --n)
            bytes += alphabet[random.bounded(int(sizeof alphabet))];
        SCOPED_TRACE(bytes.toHex().toStdString());
        const QString file = Write(dir, QStringLiteral("r.CSV"), bytes);
        TExchangeRows rows;
        ASSERT_TRUE(ReadExchangeFile(Model(1, false), file, rows, nullptr));
        QString text = platform::fromCp1252(bytes);
        const qsizetype firstEnd = text.indexOf(QLatin1Char('\n'));
        if (firstEnd > 0 && text[firstEnd - 1] == QLatin1Char('\r'))
            for (qsizetype k = 0; k < text.size(); ++k)
                if (text[k] == QLatin1Char('\n') && (k == 0 || text[k - 1] != QLatin1Char('\r')))
                    text[k] = QLatin1Char('\v'); // a blank that is no value, as a line feed is
        TExchangeRows expected = AsKept(platform::spread::SpreadFiles::parseDelimited(
            text, QString(), QStringLiteral(";"), QStringLiteral("\r\n")));
        for (QStringList& r : expected)
            for (QString& c : r)
                if (c.contains(QChar(1)) || c.contains(QLatin1Char('\v')) || c.contains(QLatin1Char('\r')))
                    c = Unread;
        EXPECT_EQ(rows, expected) << Shown(rows) << " / " << Shown(expected);
    }
}

// A cell that starts with a double quote holds the separators and line ends
// its quotes enclose (a doubled quote is one of its text), so that a row is
// read whole: a line end inside it is a character of the cell, which cannot
// be read, and the row's other cells keep their places. So is a line feed
// alone in a file of CR LF rows. An enclosed cell followed by more text is
// read as it stands when its quotes enclose no separator or line end, and
// cannot be read otherwise.
TEST(ExchangeTextReading, AnEnclosedCellHoldsWhatItsQuotesEnclose)
{
    QTemporaryDir dir;
    const QString Unread = UnreadableCellText();
    const struct {
        const char* what;
        QByteArray bytes;
        bool quotedTexts;
        TExchangeRows expected;
        const char* said; // of the first unread cell
    } cases[] = {
        {"a separator", "\"a;b\";c\r\n", false, {{"a;b", "c"}}, nullptr},
        {"doubled quotes", "\"dit \"\"oui\"\"\";x\r\n", false, {{"dit \"oui\"", "x"}}, nullptr},
        {"empty", "\"\";x\r\n", false, {{"", "x"}}, nullptr},
        {"a CR LF", "C3;\"7.5\r\nkW\";42\r\nC4;1kW;18\r\n", false, {{"C3", Unread, "42"}, {"C4", "1kW", "18"}},
         "colonne 2 : caractère de contrôle U+000D en position 4"},
        {"a line feed alone in a file of CR LF rows", "a;b;c\r\nC3;7.5\nkW;42\r\n", false,
         {{"a", "b", "c"}, {"C3", Unread, "42"}}, "colonne 2 : caractère de contrôle U+000A en position 4"},
        {"an enclosed line feed in a file of LF rows", "a;b;c\nC3;\"7.5\nkW\";42\n", false,
         {{"a", "b", "c"}, {"C3", Unread, "42"}}, "colonne 2 : caractère de contrôle U+000A en position 4"},
        {"the last cell, without its line end", "a;\"b\"", false, {{"a", "b"}}, nullptr},
        {"text after the quotes of a plain enclosure", "\"Salle 1\" nord;x\r\n", false, {{"\"Salle 1\" nord", "x"}},
         nullptr},
        {"text after quotes enclosing a separator", "\"a;b\" c;x\r\n", false, {{Unread, "x"}},
         "colonne 1 : texte après le guillemet qui ferme la cellule"},
        {"text after quotes enclosing a line end", "\"a\r\nb\"c;x\r\ny;z\r\n", false, {{Unread, "x"}, {"y", "z"}},
         "colonne 1 : texte après le guillemet qui ferme la cellule"},
        {"texts the model puts in quotes", "\"a;b\";\"dit \"\"oui\"\"\";x\r\n", true, {{"a;b", "dit \"oui\"", "x"}},
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TImpExpModel m = Model(1, false);
        m.Guillemets = c.quotedTexts;
        const TReading r = Read(m, Write(dir, QStringLiteral("q.CSV"), c.bytes));
        ASSERT_TRUE(r.read) << r.error.toStdString();
        EXPECT_EQ(r.rows, c.expected) << Shown(r.rows);
        EXPECT_EQ(r.faults.Cells.size(), c.said ? 1 : 0);
        if (c.said) {
            const QString said = r.faults.Cells.begin().value();
            EXPECT_EQ(said, QString::fromUtf8(c.said)) << said.toStdString();
        }
    }
    // An enclosure the file never closes refuses the file, by its place.
    const QString file = Write(dir, QStringLiteral("u.CSV"), "a;b\r\nC3;\"7.5kW;42\r\nC4;1kW;18\r\n");
    TExchangeRows rows;
    QString error;
    EXPECT_FALSE(ReadExchangeFile(Model(1, false), file, rows, &error));
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_TRUE(error.contains(file) &&
                error.contains(QStringLiteral("le guillemet qui ouvre la cellule de la ligne 2, colonne 2 n'est jamais fermé")))
        << error.toStdString();
}

// A title cell that cannot be read is said as left out of the reading; its
// column is read by its place.
TEST(ExchangeTextReading, ATitleCellHoldingAControlCharacterIsSaid)
{
    QTemporaryDir dir;
    const QString file = Write(dir, QStringLiteral("h.CSV"), "GUID;Ta\vbAmont;RepCir\r\n{1};TGBT;C1\r\n");
    TExchangeRows rows;
    TExchangeFaults faults;
    ASSERT_TRUE(ReadExchangeFile(Model(1, true), file, rows, nullptr, &faults));
    EXPECT_EQ(rows, (TExchangeRows{{"{1}", "TGBT", "C1"}}));
    EXPECT_TRUE(faults.Cells.isEmpty());
    ASSERT_EQ(faults.LeftOut.size(), 1);
    EXPECT_TRUE(faults.LeftOut[0].contains(QStringLiteral("ligne de titre, colonne 2 : caractère de contrôle U+000B en "
                                                          "position 3 ; ce titre n'est pas lu")))
        << faults.LeftOut[0].toStdString();
}

// With a title row, a last line that has no line end and fewer cells than
// the title is the end of a cut file: it is left out and said; a whole last
// line without its end, or a short one with its end, is a row.
TEST(ExchangeTextReading, TheCutLastLineOfAFileIsLeftOutAndSaid)
{
    QTemporaryDir dir;
    const struct {
        const char* what;
        QByteArray bytes;
        TExchangeRows expected;
        bool said;
    } cases[] = {
        {"cut in a value", "RepCir;Consommation;Longueur\r\nC1;2.2kW;35\r\nC3;7", {{"C1", "2.2kW", "35"}}, true},
        {"cut after a separator", "RepCir;Consommation;Longueur\r\nC1;2.2kW;35\r\nC3;", {{"C1", "2.2kW", "35"}}, true},
        {"a whole last line without its end", "RepCir;Consommation;Longueur\r\nC1;2.2kW;35\r\nC3;7.5kW;42",
         {{"C1", "2.2kW", "35"}, {"C3", "7.5kW", "42"}}, false},
        {"a short last line with its end", "RepCir;Consommation;Longueur\r\nC1;2.2kW;35\r\nC3;7\r\n",
         {{"C1", "2.2kW", "35"}, {"C3", "7"}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TReading r = Read(Model(1, true), Write(dir, QStringLiteral("k.CSV"), c.bytes));
        ASSERT_TRUE(r.read) << r.error.toStdString();
        EXPECT_EQ(r.rows, c.expected) << Shown(r.rows);
        ASSERT_EQ(r.faults.LeftOut.size(), c.said ? 1 : 0);
        if (c.said) {
            EXPECT_TRUE(
                r.faults.LeftOut[0].contains(QStringLiteral("sa dernière ligne (ligne 3) s'arrête après 2 "
                                                            "cellule(s) sur 3, sans fin de ligne : le fichier "
                                                            "semble coupé")))
                << r.faults.LeftOut[0].toStdString();
        }
    }
}

// With a title row, a row of a text file that holds fewer or more cells
// than the title (a line end or a separator outside quotes cut or widened
// it) is named by its data row, with its count; its cells are kept as
// read. A blank row, a row without a title to hold it to, or a file wider
// than its model (its title as wide) are no such rows.
TEST(ExchangeTextReading, ARowThatDoesNotHoldTheTitlesCellsIsNamed)
{
    QTemporaryDir dir;
    const struct {
        const char* what;
        QByteArray bytes;
        bool title;
        std::vector<std::pair<int, const char*>> said; // by data row
    } cases[] = {
        {"every row whole", "RepCir;Consommation;Longueur\r\nC3;7.5kW;42\r\nC4;1kW;18\r\n", true, {}},
        {"a CR LF outside quotes", "RepCir;Consommation;Longueur\r\nC3;7.5\r\nkW;42\r\nC4;1kW;18\r\n", true,
         {{0, "elle a 2 cellule(s), le titre 3"}, {1, "elle a 2 cellule(s), le titre 3"}}},
        {"a separator outside quotes", "RepCir;Consommation;Longueur\r\nC3;7;5kW;42\r\nC4;1kW;18\r\n", true,
         {{0, "elle a 4 cellule(s), le titre 3"}}},
        {"an empty cell beyond the title", "RepCir;Consommation;Longueur\r\nC3;7.5kW;42;\r\n", true,
         {{0, "elle a 4 cellule(s), le titre 3"}}},
        {"a separator in quotes", "RepCir;Consommation;Longueur\r\n\"C;3\";7.5kW;42\r\n", true, {}},
        {"a blank row", "RepCir;Consommation;Longueur\r\n;;\r\nC4;1kW;18\r\n", true, {}},
        {"a file wider than its model", "RepCir;Consommation;Longueur;Note\r\nC3;7.5kW;42;x\r\n", true, {}},
        {"no title row", "C3;7.5\r\nkW;42;1\r\n", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = Write(dir, QStringLiteral("w.CSV"), c.bytes);
        TExchangeRows rows;
        TExchangeFaults faults;
        QString error;
        ASSERT_TRUE(ReadExchangeFile(Model(1, c.title), file, rows, &error, &faults)) << error.toStdString();
        EXPECT_EQ(faults.Rows.size(), qsizetype(c.said.size())) << Shown(rows);
        for (const auto& [row, said] : c.said)
            EXPECT_TRUE(faults.Row(row).startsWith(QString::fromUtf8(said))) << row << ": " << faults.Row(row).toStdString();
        EXPECT_TRUE(faults.Cells.isEmpty());
    }
}

// A cell of a text file holding a control character is not read: it is
// named by its data row, its column and the character, and the cells after
// it keep their places; the title row is not read.
TEST(ExchangeTextReading, ACellHoldingAControlCharacterIsNamedWhereItIs)
{
    QTemporaryDir dir;
    const struct {
        const char* what;
        QByteArray bytes;
        int row, column; // the cell named (-1: none)
        const char* said;
        QStringList kept; // the row the cell is on, the cell aside
    } cases[] = {
        {"U+0001 before a consumption", "RepCir;Consommation;Longueur\r\nC3;\x01" "7.5kW;77;;5\r\n", 0, 1,
         "colonne 2 : caractère de contrôle U+0001 en position 1", {"C3", "", "77", "", "5"}},
        {"U+0001 inside a mark, after blanks", "RepCir;Longueur\r\nC1;5\r\n  C\x01" "3;77\r\n", 1, 0,
         "colonne 1 : caractère de contrôle U+0001 en position 4", {"", "77"}},
        {"a NUL byte", QByteArray("RepCir;Longueur\r\nC1;7\0" "7\r\n", 25), 0, 1,
         "colonne 2 : caractère de contrôle U+0000 en position 2", {"C1", ""}},
        {"DEL", "RepCir;Longueur\r\nC1;7\x7f\r\n", 0, 1, "colonne 2 : caractère de contrôle U+007F en position 2",
         {"C1", ""}},
        {"a vertical tab before a length", "RepCir;Longueur\r\nC3;\v77\r\n", 0, 1,
         "colonne 2 : caractère de contrôle U+000B en position 1", {"C3", ""}},
        {"a form feed after a mark", "RepCir;Longueur\r\nC3\f;77\r\n", 0, 0,
         "colonne 1 : caractère de contrôle U+000C en position 3", {"", "77"}},
        {"in the title row only", "Rep\x01" "Cir;Longueur\r\nC1;77\r\n", 0, -1, nullptr, {"C1", "77"}},
        {"a tab", "RepCir;Longueur\r\nC1;\t77\t\r\n", 0, -1, nullptr, {"C1", "\t77\t"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TReading r = Read(Model(1, true), Write(dir, QStringLiteral("c.CSV"), c.bytes));
        ASSERT_TRUE(r.read) << r.error.toStdString();
        ASSERT_LT(c.row, r.rows.size()) << Shown(r.rows);
        QStringList row = r.rows[c.row];
        if (c.said) {
            EXPECT_EQ(row.value(c.column), UnreadableCellText()) << Shown(r.rows);
            EXPECT_EQ(r.faults.Cells.size(), 1);
            EXPECT_EQ(r.faults.Cell(c.row, c.column), QString::fromUtf8(c.said));
            row[c.column].clear();
        } else {
            EXPECT_TRUE(r.faults.Cells.isEmpty()) << Shown(r.rows);
        }
        EXPECT_EQ(row, c.kept) << Shown(r.rows);
    }
}

// A million empty lines keep no row (nor with a row of values after them,
// one empty list each); a file past the lines of a sheet, the rows a project
// may hold or the size of an exchange file is refused by name.
TEST(ExchangeTextReading, AFileBeyondItsLimitsIsRefusedByItsCounts)
{
    QTemporaryDir dir;
    TExchangeRows rows;
    QString error;
    const QByteArray million(1000000 * 2, '\0');
    QByteArray empties = million;
    for (int i = 0; i < empties.size(); i += 2) {
        empties[i] = '\r';
        empties[i + 1] = '\n';
    }
    ASSERT_TRUE(ReadExchangeFile(Model(1, true), Write(dir, QStringLiteral("e.CSV"), "RepCir\r\n" + empties), rows,
                                 &error));
    EXPECT_TRUE(rows.isEmpty());
    ASSERT_TRUE(ReadExchangeFile(Model(1, true),
                                 Write(dir, QStringLiteral("f.CSV"), "RepCir\r\n" + empties + "C1;5\r\n"), rows, &error));
    ASSERT_EQ(rows.size(), 1000001);
    EXPECT_EQ(rows.back(), (QStringList{"C1", "5"}));
    EXPECT_TRUE(rows.front().isEmpty());

    const struct {
        const char* what;
        QByteArray bytes;
        qint64 size; // a file of this size (its content not read), else the bytes
        const char* said;
    } cases[] = {
        {"lines of a sheet", QByteArray(1048576, '\n'), 0, nullptr},
        {"one line more", QByteArray(1048577, '\n'), 0, "il a plus de 1048576 lignes"},
        {"rows a project may hold", QByteArray("a\n").repeated(65536), 0, nullptr},
        {"one row more", QByteArray("a\n").repeated(65537), 0, "il a plus de 65536 lignes de valeurs"},
        {"size", QByteArray(), (qint64(256) << 20) + 1, "fait 257 Mo, au-delà des 256 Mo d'un fichier d'échange"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = Write(dir, QStringLiteral("l.CSV"), c.bytes);
        if (c.size > 0) {
            ASSERT_TRUE(QFile::resize(file, c.size));
        }
        error.clear();
        const bool read = ReadExchangeFile(Model(1, false), file, rows, &error);
        if (!c.said) {
            EXPECT_TRUE(read) << error.toStdString();
            continue;
        }
        EXPECT_FALSE(read);
        EXPECT_TRUE(rows.isEmpty());
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.said)) && error.contains(file)) << error.toStdString();
    }
}

namespace {

struct TSheet {
    QString name;
    QString cells; // the XML of its sheetData
    bool hidden = false;
};

// A workbook of `sheets`, with its shared texts `shared` (the XML of the
// part; none: no part).
QString Book(const QTemporaryDir& dir, const QString& name, const std::vector<TSheet>& sheets,
             const std::optional<QString>& shared)
{
    QString list, rels;
    std::vector<std::pair<QString, QString>> parts;
    for (size_t i = 0; i < sheets.size(); ++i) {
        list += QStringLiteral("<sheet name=\"%1\" sheetId=\"%2\" r:id=\"rId%2\"%3/>")
                    .arg(sheets[i].name)
                    .arg(i + 1)
                    .arg(sheets[i].hidden ? QStringLiteral(" state=\"hidden\"") : QString());
        rels += QStringLiteral("<Relationship Id=\"rId%1\" Target=\"worksheets/sheet%1.xml\"/>").arg(i + 1);
        parts.emplace_back(QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1),
                           QStringLiteral("<?xml version=\"1.0\"?><worksheet><sheetData>%1</sheetData></worksheet>")
                               .arg(sheets[i].cells));
    }
    parts.emplace_back(QStringLiteral("[Content_Types].xml"), QStringLiteral("<?xml version=\"1.0\"?><Types/>"));
    parts.emplace_back(QStringLiteral("xl/workbook.xml"),
                       QStringLiteral("<?xml version=\"1.0\"?><workbook xmlns:r=\"r\"><sheets>%1</sheets></workbook>").arg(list));
    parts.emplace_back(QStringLiteral("xl/_rels/workbook.xml.rels"),
                       QStringLiteral("<?xml version=\"1.0\"?><Relationships>%1</Relationships>").arg(rels));
    if (shared)
        parts.emplace_back(QStringLiteral("xl/sharedStrings.xml"), *shared);
    const QString out = dir.filePath(name);
    EXPECT_TRUE(platform::test_support::WriteZipOfTexts(out, parts));
    return out;
}

QString Cell(const char* ref, const char* type, const char* value)
{
    return QStringLiteral("<c r=\"%1\"%2><v>%3</v></c>")
        .arg(QLatin1String(ref), *type ? QStringLiteral(" t=\"%1\"").arg(QLatin1String(type)) : QString(),
             QLatin1String(value));
}

QString Inline(const char* ref, const char* text)
{
    return QStringLiteral("<c r=\"%1\" t=\"inlineStr\"><is><t>%2</t></is></c>").arg(QLatin1String(ref), QLatin1String(text));
}

} // namespace

// Each cell a workbook cannot give is named by its sheet, row and column and
// left out of the values; the rows it is on stay.
TEST(ExchangeWorkbookReading, EachUnreadableCellIsNamedWhereItIs)
{
    QTemporaryDir dir;
    const QString sst = QStringLiteral("<?xml version=\"1.0\"?><sst><si><t>RepCir</t></si><si><t>C1</t></si></sst>");
    const QString title = QStringLiteral("<row r=\"1\">") + Cell("A1", "s", "0") + Inline("B1", "Consommation") +
                          QStringLiteral("</row>");
    const struct {
        const char* what;
        std::optional<QString> shared;
        QString row2; // the cells of row 2 (B2 the one damaged)
        const char* said; // said of B2, none when it is read
        const char* remark;
    } cases[] = {
        {"a shared text read", sst, Cell("A2", "s", "1") + Cell("B2", "s", "1"), nullptr, nullptr},
        {"a shared text beyond the table", sst, Cell("A2", "s", "1") + Cell("B2", "s", "99"),
         "cellule B2 de la feuille 'Feuil1' (ligne 2, colonne 2) : texte partagé n° 99 absent du classeur", nullptr},
        {"no shared texts at all", std::nullopt, Inline("A2", "C1") + Cell("B2", "s", "1"),
         "(ligne 2, colonne 2) : texte partagé n° 1 absent du classeur", nullptr},
        {"a table of shared texts that is no XML", QStringLiteral("<sst><si><t>C1"), Inline("A2", "C1") + Cell("B2", "s", "1"),
         "(ligne 2, colonne 2) : texte partagé n° 1 illisible", "xl/sharedStrings.xml) est illisible"},
        {"a shared text number that is none", sst, Cell("A2", "s", "1") + Cell("B2", "s", "x"),
         "(ligne 2, colonne 2) : numéro de texte partagé illisible 'x'", nullptr},
        {"a number that is none", sst, Cell("A2", "s", "1") + Cell("B2", "", "1,5kW"),
         "(ligne 2, colonne 2) : nombre illisible '1,5kW'", nullptr},
        {"a Boolean that is none", sst, Cell("A2", "s", "1") + Cell("B2", "b", "7"),
         "(ligne 2, colonne 2) : valeur booléenne illisible '7'", nullptr},
        {"an inline text holding a control character", sst, Cell("A2", "s", "1") + Inline("B2", "&#x1a;C2"),
         "cellule B2 de la feuille 'Feuil1' (ligne 2, colonne 2) : caractère de contrôle U+001A en position 1", nullptr},
        {"a shared text ending with a vertical tab", QStringLiteral("<?xml version=\"1.0\"?><sst><si><t>RepCir</t></si>"
                                                                    "<si><t>C1</t></si><si><t>C3&#xb;</t></si></sst>"),
         Cell("A2", "s", "1") + Cell("B2", "s", "2"), "(ligne 2, colonne 2) : caractère de contrôle U+000B en position 3",
         nullptr},
        {"a reference to U+0000", sst, Cell("A2", "s", "1") + Inline("B2", "C&#x0;3"),
         "(ligne 2, colonne 2) : caractère de contrôle U+0000 en position 2", nullptr},
        {"the escape of a vertical tab", sst, Cell("A2", "s", "1") + Inline("B2", "C3_x000B_"),
         "(ligne 2, colonne 2) : caractère de contrôle U+000B en position 3", nullptr},
        {"a shared text escaping a control character", QStringLiteral("<?xml version=\"1.0\"?><sst><si><t>RepCir</t></si>"
                                                                       "<si><t>C1</t></si><si><t>7.5_x000b_kW</t></si></sst>"),
         Cell("A2", "s", "1") + Cell("B2", "s", "2"), "(ligne 2, colonne 2) : caractère de contrôle U+000B en position 4",
         nullptr},
        {"an error a formula gave", sst, Cell("A2", "s", "1") + Cell("B2", "e", "#N/A"),
         "cellule B2 de la feuille 'Feuil1' (ligne 2, colonne 2) : erreur #N/A du classeur", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TReading r = Read(
            Model(2, true), Book(dir, QStringLiteral("b.xlsx"),
                                 {{QStringLiteral("Feuil1"), title + "<row r=\"2\">" + c.row2 + "</row>"}}, c.shared));
        ASSERT_TRUE(r.read) << r.error.toStdString();
        ASSERT_EQ(r.rows.size(), 1);
        EXPECT_EQ(r.rows[0].value(0), QStringLiteral("C1"));
        if (c.said) {
            EXPECT_EQ(r.rows[0].value(1), UnreadableCellText());
            EXPECT_TRUE(r.faults.Cell(0, 1).contains(QString::fromUtf8(c.said))) << r.faults.Cell(0, 1).toStdString();
        } else {
            EXPECT_EQ(r.rows[0].value(1), QStringLiteral("C1"));
            EXPECT_TRUE(r.faults.Cells.isEmpty());
        }
        EXPECT_EQ(r.faults.Cells.size(), c.said ? 1 : 0);
        if (c.remark) {
            EXPECT_TRUE(r.faults.Remarks.join(QLatin1Char('\n')).contains(QString::fromUtf8(c.remark)))
                << r.faults.Remarks.join(QLatin1Char('\n')).toStdString();
        }
        EXPECT_TRUE(r.faults.LeftOut.isEmpty());
    }
    // A title that cannot be read is said; its column is read as any other.
    const QString file = Book(dir, QStringLiteral("t.xlsx"),
                              {{QStringLiteral("Feuil1"), QStringLiteral("<row r=\"1\">") + Cell("A1", "s", "0") +
                                                              Cell("B1", "s", "42") + "</row><row r=\"2\">" +
                                                              Cell("A2", "s", "1") + Inline("B2", "3kW") + "</row>"}},
                              sst);
    TExchangeRows rows;
    TExchangeFaults faults;
    ASSERT_TRUE(ReadExchangeFile(Model(2, true), file, rows, nullptr, &faults));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0], (QStringList{"C1", "3kW"}));
    EXPECT_TRUE(faults.Remarks.join(QLatin1Char('\n')).contains(QStringLiteral("titre de la colonne 2 illisible")))
        << faults.Remarks.join(QLatin1Char('\n')).toStdString();
    // An escaped "_" is a "_"; a Boolean is told apart; a title holding a
    // control character is said as not read.
    const QString kinds = Book(dir, QStringLiteral("k.xlsx"),
                               {{QStringLiteral("Feuil1"), QStringLiteral("<row r=\"1\">") + Inline("A1", "Rep_x000B_Cir") +
                                                               Inline("B1", "Verrou") + "</row><row r=\"2\">" +
                                                               Inline("A2", "C_x005F_x000B_") + Cell("B2", "b", "1") +
                                                               "</row>"}},
                               std::nullopt);
    ASSERT_TRUE(ReadExchangeFile(Model(2, true), kinds, rows, nullptr, &faults));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0], (QStringList{"C_x000B_", "1"}));
    EXPECT_TRUE(faults.Cells.isEmpty());
    EXPECT_FALSE(faults.Boolean(0, 0));
    EXPECT_TRUE(faults.Boolean(0, 1));
    ASSERT_EQ(faults.LeftOut.size(), 1);
    EXPECT_TRUE(faults.LeftOut[0].contains(QStringLiteral("titre de la colonne 1 illisible, cellule A1")) &&
                faults.LeftOut[0].contains(QStringLiteral("caractère de contrôle U+000B en position 4")))
        << faults.LeftOut[0].toStdString();
}

// Only the first sheet is read: a hidden first sheet is said, and every
// other sheet that holds values is named as left out, with its rows.
TEST(ExchangeWorkbookReading, TheSheetsNotReadAreNamed)
{
    QTemporaryDir dir;
    const QString data = Inline("A1", "RepCir") + QStringLiteral("</row><row r=\"2\">") + Inline("A2", "C1") +
                         QStringLiteral("</row><row r=\"3\">") + Inline("A3", "C2");
    const QString rowsXml = QStringLiteral("<row r=\"1\">") + data + QStringLiteral("</row>");
    const struct {
        const char* what;
        std::vector<TSheet> sheets;
        int rows;
        const char* leftOut;
        const char* remark;
    } cases[] = {
        {"one sheet", {{QStringLiteral("Feuil1"), rowsXml}}, 2, nullptr, nullptr},
        {"the values on the second sheet", {{QStringLiteral("Feuil1"), QString()}, {QStringLiteral("Feuil2"), rowsXml}}, 0,
         "la feuille 'Feuil2' (3 ligne(s) de valeurs) n'est pas lue : seule la première feuille d'un classeur est importée, "
         "et la première ('Feuil1') est vide",
         nullptr},
        {"a hidden first sheet",
         {{QStringLiteral("Cachée"), rowsXml, true}, {QStringLiteral("Feuil2"), rowsXml}},
         2,
         "la feuille 'Feuil2' (3 ligne(s) de valeurs) n'est pas lue : seule la première feuille d'un classeur est importée",
         "sa première feuille 'Cachée' est masquée ; c'est elle qui est lue"},
        {"an empty second sheet", {{QStringLiteral("Feuil1"), rowsXml}, {QStringLiteral("Feuil2"), QString()}}, 2, nullptr,
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TReading r = Read(Model(2, true), Book(dir, QStringLiteral("s.xlsx"), c.sheets, std::nullopt));
        ASSERT_TRUE(r.read) << r.error.toStdString();
        EXPECT_EQ(r.rows.size(), c.rows);
        const QString left = r.faults.LeftOut.join(QLatin1Char('\n'));
        if (c.leftOut) {
            EXPECT_TRUE(left.contains(QString::fromUtf8(c.leftOut))) << left.toStdString();
        } else {
            EXPECT_TRUE(left.isEmpty()) << left.toStdString();
        }
        const QString remarks = r.faults.Remarks.join(QLatin1Char('\n'));
        if (c.remark) {
            EXPECT_TRUE(remarks.contains(QString::fromUtf8(c.remark))) << remarks.toStdString();
        } else {
            EXPECT_TRUE(remarks.isEmpty()) << remarks.toStdString();
        }
    }
}

// With a title row, a workbook's row is as wide as the title: the cells it
// leaves out after its last, as those it leaves out before, are empty ones.
TEST(ExchangeWorkbookReading, ARowLeavingOutItsLastCellsHoldsThemEmpty)
{
    QTemporaryDir dir;
    const QString title = QStringLiteral("<row r=\"1\">") + Inline("A1", "RepCir") + Inline("B1", "zDesiCir") +
                          Inline("C1", "Longueur") + QStringLiteral("</row>");
    const struct {
        const char* what;
        QString row2;
        bool title;
        QStringList expected;
    } cases[] = {
        {"every cell", Inline("A2", "C1") + Inline("B2", "Moteur") + Cell("C2", "", "35"), true, {"C1", "Moteur", "35"}},
        {"the last cell left out", Inline("A2", "C1") + Inline("B2", "Moteur"), true, {"C1", "Moteur", ""}},
        {"the last two left out", Inline("A2", "C1"), true, {"C1", "", ""}},
        {"a cell left out before the last", Inline("A2", "C1") + Cell("C2", "", "35"), true, {"C1", "", "35"}},
        {"no title row", Inline("A2", "C1"), false, {"C1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = Book(dir, QStringLiteral("w.xlsx"),
                                  {{QStringLiteral("Feuil1"), title + "<row r=\"2\">" + c.row2 + "</row>"}}, std::nullopt);
        TExchangeRows rows;
        TExchangeFaults faults;
        QString error;
        ASSERT_TRUE(ReadExchangeFile(Model(2, c.title), file, rows, &error, &faults)) << error.toStdString();
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_EQ(rows.last(), c.expected) << Shown(rows);
        EXPECT_TRUE(faults.Cells.isEmpty());
    }
}

// A workbook its format does not allow is not read at all, and said by its
// name and what is wrong: two rows of one number (the second would hide the
// first), a sheet declaring an entity and using it (never expanded), and
// the same in a sheet after the first, which is not read yet refuses the
// workbook. Nothing of it reaches the rows.
TEST(ExchangeWorkbookReading, AWorkbookItsFormatDoesNotAllowIsRefusedWhole)
{
    QTemporaryDir dir;
    const QString title = QStringLiteral("<row r=\"1\">") + Inline("A1", "RepCir") + Inline("B1", "zDesiCir") +
                          QStringLiteral("</row>");
    const QString c1 = QStringLiteral("<row r=\"2\">") + Inline("A2", "C1") + Inline("B2", "un") + QStringLiteral("</row>");
    const QString c5 = QStringLiteral("<row r=\"2\">") + Inline("A2", "C5") + Inline("B2", "cinq") + QStringLiteral("</row>");
    const QString entity = QStringLiteral("<row r=\"3\">") + Inline("A3", "C5") + Inline("B3", "&ext;") +
                           QStringLiteral("</row>");
    const auto withDoctype = [](QString sheetFile) {
        return sheetFile.replace(QStringLiteral("<worksheet>"),
                                 QStringLiteral("<!DOCTYPE x [<!ENTITY ext SYSTEM \"file:///nonexistent/e.txt\">]><worksheet>"));
    };
    const struct {
        const char* what;
        QString file;
        const char* says;
    } cases[] = {
        {"two rows numbered 2", Book(dir, QStringLiteral("a.xlsx"), {{QStringLiteral("Feuil1"), title + c1 + c5}}, std::nullopt),
         "deux lignes portent le numéro 2"},
        {"an undeclared entity", Book(dir, QStringLiteral("b.xlsx"), {{QStringLiteral("Feuil1"), title + c1 + entity}}, std::nullopt),
         "la cellule B3 tient « &ext; »"},
        {"rows out of order",
         Book(dir, QStringLiteral("c.xlsx"),
              {{QStringLiteral("Feuil1"), title + QString(entity).replace(QStringLiteral("&ext;"), QStringLiteral("trois")) + c1}},
              std::nullopt),
         "la ligne 2 suit la ligne 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TReading r = Read(Model(2, true), c.file);
        EXPECT_FALSE(r.read);
        EXPECT_TRUE(r.rows.isEmpty());
        EXPECT_TRUE(r.error.contains(c.file)) << r.error.toStdString();
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.says))) << r.error.toStdString();
    }
    // A declared entity in the sheet: the part is refused before any cell is read.
    {
        const QString file = Book(dir, QStringLiteral("d.xlsx"), {{QStringLiteral("Feuil1"), title + c1 + entity}}, std::nullopt);
        std::vector<std::pair<QString, QString>> parts;
        std::vector<platform::TZipEntry> entries;
        ASSERT_TRUE(platform::ReadZipEntries(platform::test_support::FileBytes(file), entries).ok);
        for (const platform::TZipEntry& e : entries)
            parts.emplace_back(e.name, e.name.startsWith(QStringLiteral("xl/worksheets/")) ? withDoctype(QString::fromUtf8(e.data))
                                                                                           : QString::fromUtf8(e.data));
        ASSERT_TRUE(platform::test_support::WriteZipOfTexts(file, parts));
        const TReading r = Read(Model(2, true), file);
        EXPECT_FALSE(r.read);
        EXPECT_TRUE(r.error.contains(QStringLiteral("déclare un type de document"))) << r.error.toStdString();
    }
    // The second sheet, which is never read, still refuses the workbook.
    {
        const QString file = Book(dir, QStringLiteral("e.xlsx"),
                                  {{QStringLiteral("Feuil1"), title + c1}, {QStringLiteral("Feuil2"), title + c1 + c5}},
                                  std::nullopt);
        const TReading r = Read(Model(2, true), file);
        EXPECT_FALSE(r.read);
        EXPECT_TRUE(r.error.contains(QStringLiteral("deux lignes portent le numéro 2"))) << r.error.toStdString();
    }
}
