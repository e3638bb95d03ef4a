// A workbook is read from the one file it opened, and one its format does
// not allow is refused whole, naming why: a declared document type or
// entity (never expanded nor fetched), an "&" that opens no reference, rows
// doubled or out of order, cells doubled, out of order or in another row.
#include "platform/spread/spread_xlsx.h"
#include "platform/testing/private_nodes.h"
#include "platform/testing/test_files.h"
#include "platform/testing/zipped_texts.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::spread;

namespace {

// The sheet has no r:id, so the reader falls back to the path by position,
// xl/worksheets/sheet1.xml, where Write puts the sheet. The XML declaration is 21 characters long,
// which the mid(21) of a case below relies on to slip a document type in behind it.
const QString kWorkbook =
    QStringLiteral("<?xml version=\"1.0\"?><workbook><sheets><sheet name=\"Feuil1\"/></sheets></workbook>");

// The prolog goes between the XML declaration and the root element, where a document type or a
// processing instruction belongs. Both texts are put in by one arg call, so a "%1" inside them
// would stay as it is.
QString Sheet(const QString& rows, const QString& prolog = QString())
{
    return QStringLiteral("<?xml version=\"1.0\"?>%1<worksheet><sheetData>%2</sheetData></worksheet>")
        .arg(prolog, rows);
}

// The xml goes in unescaped, so a case can plant "&ext;" or a bare "&" in the cell; ordinary text
// must be escaped by the caller.
QString Inline(const QString& ref, const QString& xml)
{
    return QStringLiteral("<c r=\"%1\" t=\"inlineStr\"><is><t>%2</t></is></c>").arg(ref, xml);
}

// Two rows of two texts: A1 B1, A2 B2.
const QString kRows = QStringLiteral("<row r=\"1\">") + Inline(QStringLiteral("A1"), QStringLiteral("a1")) +
                      Inline(QStringLiteral("B1"), QStringLiteral("b1")) + QStringLiteral("</row><row r=\"2\">") +
                      Inline(QStringLiteral("A2"), QStringLiteral("a2")) +
                      Inline(QStringLiteral("B2"), QStringLiteral("b2")) + QStringLiteral("</row>");

// The XML of each variable part. Left at its defaults it makes a valid workbook of one sheet with
// four cells.
struct TParts {
    QString workbook = kWorkbook;
    QString sheet = Sheet(kRows);
    QString shared;
    QString rels;
};

// Takes every part by name so that a case replaces one of them and shows which one is at fault.
TParts Parts(const QString& workbook, const QString& sheet, const QString& shared = QString(),
             const QString& rels = QString())
{
    TParts p;
    p.workbook = workbook;
    p.sheet = sheet;
    p.shared = shared;
    p.rels = rels;
    return p;
}

// Writes the parts as a zip at path. The shared texts and the relations are optional in a
// workbook, so when empty they get no entry at all rather than an empty one.
bool Write(const QString& path, const TParts& p)
{
    std::vector<std::pair<QString, QString>> entries = {
        {QStringLiteral("[Content_Types].xml"), QStringLiteral("<?xml version=\"1.0\"?><Types/>")},
        {QStringLiteral("xl/workbook.xml"), p.workbook},
        {QStringLiteral("xl/worksheets/sheet1.xml"), p.sheet}};
    if (!p.shared.isEmpty())
        entries.push_back({QStringLiteral("xl/sharedStrings.xml"), p.shared});
    if (!p.rels.isEmpty())
        entries.push_back({QStringLiteral("xl/_rels/workbook.xml.rels"), p.rels});
    return platform::test_support::WriteZipOfTexts(path, entries);
}

// Both document types declare the entity ext, one as an outside file and one as a text in place.
// The refusal rests on the declaration alone, whether the entity is used or not.
const QString kDoctype = QStringLiteral("<!DOCTYPE x [<!ENTITY ext SYSTEM \"file:///nonexistent/entity.txt\">]>");
const QString kInternal = QStringLiteral("<!DOCTYPE x [<!ENTITY ext \"texte\">]>");

} // namespace

// Each case spoils one thing in a valid workbook, writes it, then reads it through XlsxBook and
// through the static reader. Both must fail with a message that names the fault.
TEST(WorkbookFormat, AWorkbookItsFormatDoesNotAllowIsRefusedWholeAndNamed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.xlsx"));
    const QString a1 = Inline(QStringLiteral("A1"), QStringLiteral("a1"));
    const QString a2 = Inline(QStringLiteral("A2"), QStringLiteral("a2"));
    const QString b2 = Inline(QStringLiteral("B2"), QStringLiteral("b2"));
    // The number is filled in before the cells, so nothing in the cells' XML is taken for a place
    // marker.
    const auto row = [](int n, const QString& cells) {
        return QStringLiteral("<row r=\"%1\">%2</row>").arg(n).arg(cells);
    };
    // The field says is a fragment the message must contain, in the reader's French. Doubled and
    // misplaced rows are told apart: rows 1, 2, 3, 2 give "deux lignes portent le numéro 2" since
    // 2 was already seen, while rows 1, 3, 2 give "la ligne 2 suit la ligne 3". A row without a
    // number counts as the one after its predecessor, so 1, unnumbered, 2 is a doubled 2 as well.
    const struct {
        const char* what;
        TParts parts;
        const char* says;
    } cases[] = {
        {"a sheet declaring an external entity and using it",
         Parts(kWorkbook, Sheet(row(1, a1) + row(2, Inline(QStringLiteral("A2"), QStringLiteral("&ext;"))), kDoctype)),
         "déclare un type de document"},
        {"a sheet declaring an internal entity, unused", Parts(kWorkbook, Sheet(kRows, kInternal)),
         "déclare un type de document"},
        {"the workbook part declaring a document type",
         Parts(QStringLiteral("<?xml version=\"1.0\"?>") + kInternal + kWorkbook.mid(21), Sheet(kRows)),
         "xl/workbook.xml déclare un type de document"},
        {"the shared texts declaring a document type",
         Parts(kWorkbook, Sheet(kRows),
               QStringLiteral("<?xml version=\"1.0\"?>") + kInternal + QStringLiteral("<sst><si><t>x</t></si></sst>")),
         "xl/sharedStrings.xml déclare un type de document"},
        {"the relations declaring a document type",
         Parts(kWorkbook, Sheet(kRows), QString(),
               QStringLiteral("<?xml version=\"1.0\"?>") + kInternal + QStringLiteral("<Relationships/>")),
         "workbook.xml.rels déclare un type de document"},
        {"an undeclared entity in a cell's text",
         Parts(kWorkbook, Sheet(row(1, a1) + row(2, Inline(QStringLiteral("A2"), QStringLiteral("&ext;"))))),
         "la cellule A2 tient « &ext; »"},
        {"a bare & in a cell's text",
         Parts(kWorkbook, Sheet(row(1, a1) + row(2, Inline(QStringLiteral("A2"), QStringLiteral("R&D"))))),
         "la cellule A2 tient « R&D »"},
        {"an entity in a shared text",
         Parts(kWorkbook, Sheet(row(1, QStringLiteral("<c r=\"A1\" t=\"s\"><v>0</v></c>"))),
               QStringLiteral("<sst><si><t>&ext;</t></si></sst>")),
         "le texte partagé n° 0 tient « &ext; »"},
        {"an entity in a sheet's name",
         Parts(QStringLiteral("<?xml version=\"1.0\"?><workbook><sheets><sheet name=\"F&ext;\"/></sheets></workbook>"),
               Sheet(kRows)),
         "xl/workbook.xml"},
        {"an entity in a number cell",
         Parts(kWorkbook, Sheet(row(1, a1) + row(2, QStringLiteral("<c r=\"A2\"><v>1&ext;</v></c>")))),
         "la cellule A2 tient"},
        {"two rows numbered 2", Parts(kWorkbook, Sheet(row(1, a1) + row(2, a2) + row(2, b2))),
         "deux lignes portent le numéro 2"},
        {"a row numbered 2 again after row 3",
         Parts(kWorkbook,
               Sheet(row(1, a1) + row(2, a2) + row(3, Inline(QStringLiteral("A3"), QStringLiteral("a3"))) + row(2, b2))),
         "deux lignes portent le numéro 2"},
        {"a row before the one above it",
         Parts(kWorkbook, Sheet(row(1, a1) + row(3, Inline(QStringLiteral("A3"), QStringLiteral("a3"))) + row(2, a2))),
         "la ligne 2 suit la ligne 3"},
        {"a row numbered as the one before it unnumbered",
         Parts(kWorkbook, Sheet(row(1, a1) + QStringLiteral("<row>") + a2 + QStringLiteral("</row>") + row(2, b2))),
         "deux lignes portent le numéro 2"},
        {"a row number that is none",
         Parts(kWorkbook, Sheet(QStringLiteral("<row r=\"2x\">") + a2 + QStringLiteral("</row>"))),
         "le numéro de ligne « 2x »"},
        {"a cell twice in its row", Parts(kWorkbook, Sheet(row(2, a2 + a2))), "la cellule A2 y est deux fois"},
        {"cells out of order", Parts(kWorkbook, Sheet(row(2, b2 + a2))), "la cellule A2 suit la cellule B2"},
        {"a cell named in another row", Parts(kWorkbook, Sheet(row(1, a1 + b2))),
         "la cellule B2 est écrite dans la ligne 1"},
        {"two cell tables",
         Parts(kWorkbook,
               QStringLiteral(
                   "<?xml version=\"1.0\"?><worksheet><sheetData>%1</sheetData><sheetData>%2</sheetData></worksheet>")
                   .arg(row(1, a1), row(2, a2))),
         "deux tables de cellules"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Write(path, c.parts));
        XlsxBook book;
        QString error;
        // Opening succeeds in every case: it checks the file, the archive and the entry names, and
        // parses no part. The faults appear once the parts are read.
        ASSERT_TRUE(book.open(path, &error)) << error.toStdString();
        std::vector<XlsxCell> cells;
        std::vector<XlsxFault> faults;
        std::vector<XlsxSheet> sheets;
        // A fault in the workbook part or its relations already stops sheets(); one in the shared
        // texts or the sheet stops readCells(). The && keeps the error of whichever failed first.
        const bool listed = book.sheets(sheets, &error);
        const bool read = listed && book.readCells(0, cells, &error, &faults);
        EXPECT_FALSE(read);
        // Tells a workbook its format forbids from one that is merely damaged or unreadable.
        EXPECT_TRUE(book.refused());
        // In many cases row 1 is good and was collected before row 2 failed; none of it may be
        // left for the caller.
        EXPECT_TRUE(cells.empty());
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.says))) << error.toStdString();
        // The static reader refuses it the same way.
        QString again;
        EXPECT_FALSE(SpreadXlsx::readCells(path, 0, cells, &again));
        EXPECT_TRUE(again.contains(QString::fromUtf8(c.says))) << again.toStdString();
    }
}

// What the format allows still reads: rows and cells with numbers left
// out, gaps between rows, the five entities and character references.
TEST(WorkbookFormat, RowsAndCellsTheFormatAllowsRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.xlsx"));
    // The first row has no number and counts as 1; its second cell has no reference and follows A1
    // as B1. The next row counts as 2 and its lone cell as A2. Row 5 then leaves a gap, which is
    // allowed, and C5 leaves one in its columns. "&#x42;&#67;" names one character in hexadecimal
    // and one in decimal: 0x42 is B, 67 is C.
    const QString rows = QStringLiteral("<row>") + Inline(QStringLiteral("A1"), QStringLiteral("&lt;&amp;&gt;")) +
                         QStringLiteral("<c t=\"inlineStr\"><is><t>&#x42;&#67;</t></is></c></row><row>") +
                         QStringLiteral("<c t=\"inlineStr\"><is><t>&quot;&apos;</t></is></c></row><row r=\"5\">") +
                         Inline(QStringLiteral("C5"), QStringLiteral("c5")) + QStringLiteral("</row>");
    // A stylesheet instruction stands where a document type would, yet is not one, so it must not
    // cause a refusal.
    ASSERT_TRUE(Write(path, Parts(kWorkbook, Sheet(rows, QStringLiteral("<?xml-stylesheet href=\"x\"?>")))));
    std::vector<XlsxCell> cells;
    QString error;
    ASSERT_TRUE(SpreadXlsx::readCells(path, 0, cells, &error)) << error.toStdString();
    // Has to stop the test on a mismatch, as the loop below indexes cells by the expected entries.
    ASSERT_EQ(cells.size(), 4u);
    // In document order, which is the order the reader gives the cells in; columns and rows count
    // from 1.
    const struct {
        int col, row;
        QString text;
    } want[] = {{1, 1, QStringLiteral("<&>")},
                {2, 1, QStringLiteral("BC")},
                {1, 2, QStringLiteral("\"'")},
                {3, 5, QStringLiteral("c5")}};
    for (size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(cells[i].col, want[i].col) << i;
        EXPECT_EQ(cells[i].row, want[i].row) << i;
        EXPECT_EQ(cells[i].text, want[i].text) << i;
    }
}

// The workbook is the file it opened: what comes to its path afterwards
// (another workbook, a named pipe) is not what it reads, and a pipe at the
// path is refused at once, never waited on.
TEST(WorkbookFormat, AWorkbookIsReadFromTheOneFileItOpened)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.xlsx"));
    ASSERT_TRUE(Write(path, TParts()));
    XlsxBook book;
    QString error;
    ASSERT_TRUE(book.open(path, &error)) << error.toStdString();
    // Replaced by a pipe: the book reads what it opened.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(platform::test_support::MakePipe(path));
    std::vector<XlsxSheet> sheets;
    // From here on the path names a pipe. Reading the sheets by opening the path again would fail
    // or hang, so success shows the parts come from what open() took in.
    ASSERT_TRUE(book.sheets(sheets, &error)) << error.toStdString();
    ASSERT_EQ(sheets.size(), 1u);
    std::vector<XlsxCell> cells;
    ASSERT_TRUE(book.readCells(0, cells, &error)) << error.toStdString();
    ASSERT_EQ(cells.size(), 4u);
    // Cells come row by row, A1, B1, A2, B2, so the last is B2.
    EXPECT_EQ(cells[3].text, QStringLiteral("b2"));
    // Opening the pipe is refused without waiting for a writer.
    QElapsedTimer clock;
    // The time covers the three ways to open a path: the book, the static reader and isWorkbook. A
    // blocking open of a pipe without a writer would never return; the five seconds also catch a
    // wait that ends by itself.
    clock.start();
    XlsxBook pipe;
    EXPECT_FALSE(pipe.open(path, &error));
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    // Reuses cells, still filled from the good workbook; only the returned value matters here.
    EXPECT_FALSE(SpreadXlsx::readCells(path, 0, cells, &error));
    EXPECT_FALSE(SpreadXlsx::isWorkbook(path));
    EXPECT_LT(clock.elapsed(), 5000);
    // A file above the bound is refused by its size.
    ASSERT_TRUE(QFile::remove(path));
    {
        // The inner block closes the file before the book opens it.
        QFile big(path);
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        // One byte above the bound, reached by resizing, so the test need not write the contents.
        ASSERT_TRUE(big.resize(XlsxBook::kMaxFileSize + 1));
    }
    // The same book is opened again after a failure: each open() starts from a fresh state.
    EXPECT_FALSE(pipe.open(path, &error));
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    // An old binary workbook is recognised.
    ASSERT_TRUE(platform::test_support::WriteFileBytes(path, QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1rest", 12)));
    // The open still fails, since this format is not read; binary() gives the reason and must
    // remain readable after the failure. The length 12 is eight signature bytes and the four of
    // "rest".
    EXPECT_FALSE(pipe.open(path, &error));
    EXPECT_TRUE(pipe.binary());
}
