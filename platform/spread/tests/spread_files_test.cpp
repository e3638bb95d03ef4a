/*
 * Exercises saving and loading a spread grid: binary grid buffers, delimited text, HTML, XML, tab
 * files and xlsx workbooks. The round-trip tests start from the small grid of fill(), send it out
 * through SpreadFiles, SpreadXlsx or the SS functions, read it into a second grid and compare
 * shown texts, types or layout. The refusal tests put marker contents in a grid, load input that
 * is cut short or claims too much, and expect false with the markers and limits as they were.
 * Damaged inputs are tables of cases, turned into bytes by bufferOf() or into a zip by
 * writeWorkbook().
 */
#include "platform/spread/spread_files.h"
#include "platform/spread/spread_xlsx.h"
#include "platform/spread/ss_api.h"
#include "platform/spread/ss_files.h"
#include "platform/files/durable_file.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

#include <cerrno>
#include <functional>
#include <ostream>
#include <string>

using namespace platform::spread;

namespace {

// The texts are picked for the formats under test: "a;b" holds the field delimiter, the second row
// holds quotes, and the accents go through the text encoding. Column 2 shows two decimals, so "16"
// is shown as "16.00" while its value stays "16".
void fill(SpreadSheet& s)
{
    s.setMaxCols(3);
    s.setMaxRows(10);
    TSS_CellType flt;
    SSSetTypeFloat(&s, &flt, 0, 5, 2, -1000, 1000);
    // Row -1 addresses the whole column, so cells without data, such as (2, 5), are float too.
    s.setCellType(2, -1, 2, -1, flt);
    s.setData(1, SS_HEADER, "Repère");
    s.setData(2, SS_HEADER, "Ib");
    s.setData(1, 1, "C1");
    s.setData(2, 1, "16");
    s.setData(3, 1, "a;b");
    s.setData(1, 2, "Départ \"moteur\"");
    s.setData(2, 2, "2.5");
}

QString readAll(const QString& path)
{
    QString t;
    SpreadFiles::readText(path, t);
    return t;
}

// The load goes into a fresh grid, so whatever is found there came from the buffer.
TEST(SpreadFiles, GridBufferRoundTripsContentsTypesAndLayout)
{
    SpreadSheet s;
    fill(s);
    s.setColor(1, 1, 1, 1, 0x0000FF, 0);
    s.setColWidth(3, 17);
    // Two columns wide and one row high from (1, 4). The check below asks at (2, 4), a covered
    // cell and not the corner, so the width has to come back as well.
    s.addSpan(1, 4, 2, 1);
    const QByteArray buf = SpreadFiles::saveToBuffer(s, false);
    SpreadSheet t;
    ASSERT_TRUE(SpreadFiles::loadFromBuffer(t, buf));
    EXPECT_EQ(t.clipOut(1, 1, 3, 2, false), s.clipOut(1, 1, 3, 2, false));
    EXPECT_EQ(t.data(1, SS_HEADER), "Repère");
    // Row 5 holds no data: the type is found only if the column setting itself was saved.
    EXPECT_EQ(t.cellType(2, 5).Typ, SS_TYPE_FLOAT);
    SSColor back, fore;
    t.color(1, 1, back, fore);
    EXPECT_EQ(back, 0x0000FF);
    EXPECT_DOUBLE_EQ(t.colWidth(3), 17);
    CellSpan sp;
    EXPECT_TRUE(t.spanAt(2, 4, sp));
}

TEST(SpreadFiles, DamagedBufferChangesNothing)
{
    SpreadSheet s;
    fill(s);
    QByteArray buf = SpreadFiles::saveToBuffer(s, false);
    SpreadSheet t;
    t.setData(1, 1, "kept");
    // The cuts leave nothing, 5 of the 6 header bytes, half of the buffer, and all but its last
    // byte. The same grid goes through the four loads, so anything a failed load left behind would
    // show in the check after it.
    for (qsizetype cut : {qsizetype(0), qsizetype(5), buf.size() / 2, buf.size() - 1}) {
        EXPECT_FALSE(SpreadFiles::loadFromBuffer(t, buf.left(cut))) << cut;
        EXPECT_EQ(t.data(1, 1), "kept");
    }
}

// Grid buffers whose counts claim more than they hold: refused at once, before
// anything the size of the claim is allocated, and the grid is unchanged.
struct DamagedBuffer {
    const char* name;
    // Appends what follows the magic and version, beginning with the byte that tells a whole grid
    // from a block.
    std::function<void(QDataStream&)> write;
};

// GoogleTest finds this overload by argument type and prints the case by its name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const DamagedBuffer& c, std::ostream* os) { *os << c.name; }

QByteArray bufferOf(const DamagedBuffer& c)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Pins the layout of streamed Qt types such as QString, so the bytes do not vary with the Qt
    // version the test is built with.
    out.setVersion(QDataStream::Qt_6_0);
    out << quint32(0x46535338) << quint16(1); // the grid buffer's magic and version
    c.write(out);
    return bytes;
}

enum : quint8 { kWholeGrid = 1, kBlock = 2 };

class SpreadFilesDamagedBuffer : public ::testing::TestWithParam<DamagedBuffer> {};

// The same bytes go through the class and through the SS function, and both must refuse them. The
// limits are checked as well as the contents, because a reader that applied the announced size
// before finding the data missing would leave the grid resized.
TEST_P(SpreadFilesDamagedBuffer, IsRefusedWithTheGridUnchanged)
{
    const QByteArray buf = bufferOf(GetParam());
    SpreadSheet t;
    t.setMaxCols(4);
    t.setMaxRows(20);
    t.setData(1, 1, "kept");
    t.setData(2, SS_HEADER, "Ib");
    EXPECT_FALSE(SpreadFiles::loadFromBuffer(t, buf));
    EXPECT_FALSE(SSLoadFromBuffer(&t, buf));
    EXPECT_EQ(t.data(1, 1), "kept");
    EXPECT_EQ(t.data(2, SS_HEADER), "Ib");
    EXPECT_EQ(t.maxCols(), 4);
    EXPECT_EQ(t.maxRows(), 20);
    // The row storage itself must not have grown towards the announced count, even if the limits
    // read back right.
    EXPECT_LE(t.sheet().rows.size(), 20u);
}

// Plain literals stream as four-byte ints and bools as single bytes. The first case is thus 6
// header bytes, 1 kind byte, 3 flags and 4 ints of 4 bytes, 26 in all, for 5000 x 10000 =
// 50,000,000 cells.
INSTANTIATE_TEST_SUITE_P(
    TinyBufferHugeCount, SpreadFilesDamagedBuffer,
    ::testing::Values(
        // 26 bytes announcing a block of 5000 x 10000 cells.
        DamagedBuffer{
            "BlockOfFiftyMillionCells",
            [](QDataStream& o) { o << quint8(kBlock) << false << false << false << 1 << 1 << 5000 << 10000; }},
        DamagedBuffer{"DataOnlyBlockOfFiftyMillionCells",
                      [](QDataStream& o) { o << quint8(kBlock) << true << false << false << 1 << 1 << 5000 << 10000; }},
        DamagedBuffer{"BlockPastTheLastRow",
                      [](QDataStream& o) {
                          // First and last row are equal, so the block is a single cell: its size
                          // is harmless and only its position can get it refused.
                          o << quint8(kBlock) << true << false << false << 1 << 2000000000 << 1 << 2000000000;
                      }},
        DamagedBuffer{"WholeGridOfHugeCounts",
                      [](QDataStream& o) {
                          // The limits and the data range are both outsized here: 32000 x 60000 is
                          // already 1,920,000,000 cells.
                          o << quint8(kWholeGrid) << false << 32000 << 2000000000 << 1 << 1 << 32000 << 60000;
                      }},
        DamagedBuffer{"WholeGridWiderThanAnyGrid",
                      [](QDataStream& o) { o << quint8(kWholeGrid) << true << 2000000000 << 10 << 1 << 1 << 0 << 0; }},
        DamagedBuffer{"HugeHeaderTextCount",
                      [](QDataStream& o) {
                          // The numbers before the last one are small, which leaves the count as
                          // the only outsized claim. Read as a signed int it would be -1, so a
                          // check against an upper limit alone would let it pass.
                          o << quint8(kWholeGrid) << false << 4 << 20 << 1 << 1 << 0 << 0 << quint32(0xFFFFFFFF);
                      }},
        DamagedBuffer{"HugeColumnLineCount",
                      [](QDataStream& o) {
                          // A header text count of zero carries the reader past the field of the
                          // previous case to the next count.
                          o << quint8(kWholeGrid) << false << 4 << 20 << 1 << 1 << 0 << 0 << quint32(0) << 1
                            << 2000000000;
                      }},
        DamagedBuffer{"HugeRowLineCountOfABlock",
                      [](QDataStream& o) {
                          // The announced cell is really there, with its text "x", so the data
                          // part is complete and the refusal has to come from the count behind it.
                          o << quint8(kBlock) << true << false << true << 1 << 1 << 1 << 1 << QString("x") << 1
                            << 2000000000;
                      }},
        DamagedBuffer{"HugeSpanCount",
                      [](QDataStream& o) {
                          // The line counts are zero, so the span count comes next. It is
                          // 4,294,967,280 unsigned and -16 as a signed int.
                          o << quint8(kWholeGrid) << false << 4 << 20 << 1 << 1 << 0 << 0 << quint32(0) << 1 << 0 << 1
                            << 0 << quint32(0xFFFFFFF0);
                      }}),
    [](const ::testing::TestParamInfo<DamagedBuffer>& info) { return std::string(info.param.name); });

TEST(SpreadFiles, BlockBufferGoesBackToItsPlace)
{
    SpreadSheet s;
    fill(s);
    // Takes columns 2 to 3 of rows 1 to 2. The load is given no address, so the place must come
    // from the buffer: "a;b" returns to (3, 1), not to the corner, and column 1 stays empty.
    const QByteArray block = SpreadFiles::saveBlockToBuffer(s, 2, 1, 3, 2, true, false, false);
    SpreadSheet t;
    t.setMaxCols(3);
    ASSERT_TRUE(SpreadFiles::loadFromBuffer(t, block));
    EXPECT_EQ(t.data(3, 1), "a;b");
    EXPECT_TRUE(t.data(1, 1).isEmpty());
}

TEST(SpreadFiles, DelimitedTextExportsAndImportsWithEnclosedCells)
{
    QTemporaryDir dir;
    SpreadSheet s;
    fill(s);
    const QString path = dir.filePath("out.txt");
    // Cells are enclosed in character 1 instead of a quote, since one of the texts has quotes of
    // its own.
    const QString cellDelim(QChar(1));
    // Four times -1 exports the whole grid. Without the heading option the first line is row 1,
    // and column 2 is written as shown, "16.00".
    ASSERT_TRUE(SpreadFiles::exportRangeToText(s, -1, -1, -1, -1, path, cellDelim, ";", "\r\n", 0, {}, false));
    const QString text = readAll(path);
    EXPECT_EQ(text.section("\r\n", 0, 0), cellDelim + "C1" + cellDelim + ";" + cellDelim + "16.00" + cellDelim + ";" +
                                              cellDelim + "a;b" + cellDelim);
    SpreadSheet t;
    ASSERT_TRUE(SpreadFiles::loadTextFile(t, path, cellDelim, ";", "\r\n", 0, {}));
    EXPECT_EQ(t.data(3, 1), "a;b");
    EXPECT_EQ(t.data(1, 2), "Départ \"moteur\"");
    // Headings first, then appending rows to the same file.
    const QString p2 = dir.filePath("append.txt");
    // The first call writes the headings and row 1; the second has the append option and no
    // heading option, so it adds row 2 alone. With an empty enclosing string the quotes of
    // "moteur" go out unchanged.
    ASSERT_TRUE(SpreadFiles::exportRangeToText(s, 1, 1, 2, 1, p2, "", "\t", "\r\n", SS_TEXT_COLHEADERS, {}, true));
    ASSERT_TRUE(SpreadFiles::exportRangeToText(s, 1, 2, 2, 2, p2, "", "\t", "\r\n", SS_TEXT_APPEND, {}, true));
    EXPECT_EQ(readAll(p2), "Repère\tIb\r\nC1\t16.00\r\nDépart \"moteur\"\t2.50\r\n");
}

TEST(SpreadFiles, QuotedFieldsKeepDelimitersAndDoubledQuotes)
{
    // The delimiter inside quotes stays in the field and the doubled quote becomes one, giving a;b
    // and x"y. The second line opens with a delimiter, hence an empty first field, and it counts
    // as a row although no line end follows it.
    const auto rows = SpreadFiles::parseDelimited("\"a;b\";\"x\"\"y\"\r\n;last", "\"", ";", "\r\n");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], (QStringList{"a;b", "x\"y"}));
    EXPECT_EQ(rows[1], (QStringList{"", "last"}));
}

TEST(SpreadFiles, HtmlAndXmlExportsEscapeTexts)
{
    SpreadSheet s;
    fill(s);
    s.setData(3, 2, "<b>&");
    const QString html = SpreadFiles::rangeToHtml(s, -1, -1, -1, -1);
    EXPECT_TRUE(html.contains("<th>Repère</th>"));
    EXPECT_TRUE(html.contains("&lt;b&gt;&amp;"));
    const QString xml = QString::fromUtf8(SpreadFiles::rangeToXml(s, -1, -1, -1, -1, "export", "ligne", 0));
    EXPECT_TRUE(xml.contains("<ligne>"));
    // Elements are named after the column headings. Column 3 has no heading and falls back to its
    // number, Col3.
    EXPECT_TRUE(xml.contains("<Repère>C1</Repère>"));
    EXPECT_TRUE(xml.contains("<Col3>&lt;b&gt;&amp;</Col3>"));
    // One element per row that holds data: two, although the grid allows ten rows.
    EXPECT_EQ(xml.count("<ligne>"), 2);
}

TEST(SpreadFiles, TabFileRoundTrips)
{
    QTemporaryDir dir;
    SpreadSheet s;
    fill(s);
    ASSERT_TRUE(SpreadFiles::saveTabFile(s, dir.filePath("g.tab")));
    SpreadSheet t;
    ASSERT_TRUE(SpreadFiles::loadTabFile(t, dir.filePath("g.tab")));
    EXPECT_EQ(t.clipOut(1, 1, 3, 2, false), s.clipOut(1, 1, 3, 2, false));
    // A file that does not exist is a plain failure, reported by the result.
    EXPECT_FALSE(SpreadFiles::loadTabFile(t, dir.filePath("missing.tab")));
}

TEST(SpreadXlsxFiles, WorkbookRoundTripsNumbersAndTexts)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("grille.xlsx");
    SpreadSheet s;
    fill(s);
    ASSERT_TRUE(SSExportToExcel(&s, path, "Circuits", {}));
    EXPECT_TRUE(SSIsExcelFile(path));
    EXPECT_EQ(SSIsExcel2007File(path), 1);
    QByteArray list;
    int16_t count = 0, handle = 0;
    // The sheet list must be fetched before the import: it gives the handle by which
    // SSImportExcelSheet finds the workbook.
    ASSERT_TRUE(SSGetExcelSheetList(path, list, count, {}, handle));
    EXPECT_EQ(count, 1);
    // The list is UTF-16 text in a byte array. No length is passed, so fromUtf16 reads up to the
    // first null character, which must follow the name for the comparison to hold.
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(list.constData())), "Circuits");
    SpreadSheet t;
    ASSERT_TRUE(SSImportExcelSheet(&t, handle, 0, {}));
    EXPECT_EQ(t.data(1, 1), "Repère"); // the headings come back as the first row
    EXPECT_EQ(t.data(1, 2), "C1");
    // Rows are one lower than in the source because of the heading row: the "16" of (2, 1) arrives
    // at (2, 2).
    EXPECT_EQ(t.value(2, 2), "16");
    EXPECT_EQ(t.data(1, 3), "Départ \"moteur\"");
    EXPECT_EQ(t.value(2, 3), "2.5");
}

// A workbook written over another appears whole or not at all: a write that
// fails (a full disk) leaves the former workbook byte for byte, no part file
// beside it, and says which file and why.
TEST(SpreadXlsxFiles, AFailedWriteLeavesTheFormerWorkbookAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("arc-flash.xlsx");
    SpreadSheet s;
    fill(s);
    ASSERT_TRUE(SpreadXlsx::write(s, path, "Arc-flash", nullptr));
    // Gives an empty array when the file cannot be opened, so a workbook that had vanished would
    // differ from the former bytes below.
    const auto bytes = [](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray former = bytes(path);
    // Changes the grid, so that a write that went through would produce other bytes than the
    // former workbook.
    s.setValue(1, 2, "C2");
    platform::SetWriteFailureHook([](const QString&) { return ENOSPC; });
    QString error;
    const bool written = SpreadXlsx::write(s, path, "Arc-flash", &error);
    // The hook is taken off before anything is checked, because it would also make the later write
    // fail.
    platform::SetWriteFailureHook({});
    EXPECT_FALSE(written);
    EXPECT_TRUE(error.contains("arc-flash.xlsx") && error.contains("disque plein")) << error.toStdString();
    EXPECT_EQ(bytes(path), former);
    // Hidden files are listed too, so a leftover part file with a leading dot would be noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"arc-flash.xlsx"}));
    // The next write goes through.
    ASSERT_TRUE(SpreadXlsx::write(s, path, "Arc-flash", nullptr));
    EXPECT_NE(bytes(path), former);
}

TEST(SpreadXlsxFiles, PasswordIsRefusedAndNoUnprotectedFileWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("secret.xlsx"), log = dir.filePath("log.txt");
    SpreadSheet s;
    fill(s);
    EXPECT_FALSE(SSSaveExcel2007File(&s, path, "motdepasse", 0, log));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(readAll(log).contains("password"));
    // The same call without a password succeeds, which shows that the password alone caused the
    // refusal.
    EXPECT_TRUE(SSSaveExcel2007File(&s, path, {}, 0, log));
    EXPECT_TRUE(SSIsExcelFile(path));
}

TEST(SpreadFiles, FormulasAreStoredButDependenciesAreNeverBuilt)
{
    SpreadSheet s;
    fill(s);
    EXPECT_TRUE(SSSetFormula(&s, 3, 3, "B1*2", false));
    QString formula;
    SSGetFormula(&s, 3, 3, formula);
    EXPECT_EQ(formula, "B1*2");
    EXPECT_FALSE(SSBuildDependencies(&s)) << "no formula is computed: no success is claimed";
}

TEST(SpreadXlsxFiles, TextFileIsNotAWorkbook)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("plain");
    // Closing flushes the text to disk before the functions under test open the file themselves.
    f.close();
    EXPECT_FALSE(SSIsExcelFile(path));
    QByteArray list;
    int16_t count = 0, handle = 0;
    EXPECT_FALSE(SSGetExcelSheetList(path, list, count, {}, handle));
}

// A workbook of one sheet whose sheet part is `sheetXml`, written entry by entry.
void writeWorkbook(const QString& path, const QByteArray& sheetXml)
{
    // The ASSERT macros return from the function they stand in, so this helper has to be void, and
    // a failure here ends the helper but not the test that called it.
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    // libzip does not copy a buffer source; it reads the bytes in zip_close. They must live until
    // then, which holds for these statics and for the caller's sheetXml.
    static const QByteArray workbook = "<workbook><sheets><sheet name=\"S\" r:id=\"rId1\"/></sheets></workbook>";
    static const QByteArray rels =
        "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>"
        "</Relationships>";
    // The parts lead to one another: the workbook names sheet S with rId1, and the relationships
    // map rId1 to worksheets/sheet1.xml, taken relative to xl/.
    const std::pair<const char*, const QByteArray*> entries[] = {
        {"xl/workbook.xml", &workbook}, {"xl/_rels/workbook.xml.rels", &rels}, {"xl/worksheets/sheet1.xml", &sheetXml}};
    for (const auto& [name, bytes] : entries) {
        zip_source_t* src = zip_source_buffer(z, bytes->constData(), zip_uint64_t(bytes->size()), 0);
        // Once added, the source belongs to the archive and must not be freed here.
        ASSERT_GE(zip_file_add(z, name, src, ZIP_FL_ENC_UTF_8), 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

// One sheet with a row or column number that cannot be placed; the name becomes the test's name.
struct DamagedSheet {
    const char* name;
    const char* rows; // the sheetData element's content
};

void PrintTo(const DamagedSheet& c, std::ostream* os) { *os << c.name; }

class SpreadXlsxDamagedSheet : public ::testing::TestWithParam<DamagedSheet> {};

TEST_P(SpreadXlsxDamagedSheet, IsRefusedWithTheGridUnchanged)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("damaged.xlsx");
    writeWorkbook(path, QByteArray("<worksheet><sheetData>") + GetParam().rows + "</sheetData></worksheet>");
    // Shows that the input is tiny: a large row number in it is a bare claim, not backed by data.
    ASSERT_LT(QFileInfo(path).size(), 1024);
    SpreadSheet t;
    t.setMaxCols(4);
    t.setMaxRows(20);
    t.setData(1, 1, "kept");
    QString error;
    // The reader must also say why it refused. The SS function below takes the same path to the
    // same unchanged grid.
    EXPECT_FALSE(SpreadXlsx::readSheet(t, path, 0, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(SSOpenExcel2007File(&t, path, {}, 0, 0, {}));
    EXPECT_EQ(t.data(1, 1), "kept");
    EXPECT_EQ(t.maxRows(), 20);
    EXPECT_EQ(t.maxCols(), 4);
    EXPECT_LE(t.sheet().rows.size(), 20u);
}

// An xlsx sheet ends at row 1048576 and column XFD, the 16384th; XFE is 24*676 + 6*26 + 5 = 16385.
// 2000000000 still fits a 32-bit int, 99999999999 does not. In the last case the second row has no
// number, so it counts on from 1048576 to 1048577.
INSTANTIATE_TEST_SUITE_P(
    RowNumbersOutsideTheSheet, SpreadXlsxDamagedSheet,
    ::testing::Values(DamagedSheet{"HugeRowNumber", "<row r=\"2000000000\"><c><v>1</v></c></row>"},
                      DamagedSheet{"RowNumberBeyondInt", "<row r=\"99999999999\"><c><v>1</v></c></row>"},
                      DamagedSheet{"RowJustPastTheLast", "<row r=\"1048577\"><c><v>1</v></c></row>"},
                      DamagedSheet{"RowZero", "<row r=\"0\"><c><v>1</v></c></row>"},
                      DamagedSheet{"NegativeRow", "<row r=\"-3\"><c><v>1</v></c></row>"},
                      DamagedSheet{"ColumnPastTheLast", "<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>"},
                      DamagedSheet{"CellRowPastTheLast", "<row r=\"1\"><c r=\"A1048577\"><v>1</v></c></row>"},
                      DamagedSheet{"CountingOnPastTheLast",
                                   "<row r=\"1048576\"><c><v>1</v></c></row>"
                                   "<row><c><v>2</v></c></row>"}),
    [](const ::testing::TestParamInfo<DamagedSheet>& info) { return std::string(info.param.name); });

TEST(SpreadXlsxFiles, WorkbookWithUnsafeEntryNameIsRefused)
{
    QTemporaryDir dir;
    const QString good = dir.filePath("good.xlsx");
    SpreadSheet s;
    fill(s);
    // Starts from a workbook that is valid in itself, so the entry added below is the only reason
    // to refuse it.
    ASSERT_TRUE(SpreadXlsx::write(s, good, "S", nullptr));
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(good).constData(), 0, &err);
    ASSERT_NE(z, nullptr);
    // Static for the same reason as in writeWorkbook: the byte is read when the archive is closed.
    static const char payload[] = "x";
    zip_source_t* src = zip_source_buffer(z, payload, 1, 0);
    ASSERT_GE(zip_file_add(z, "../evil.txt", src, ZIP_FL_ENC_UTF_8), 0);
    ASSERT_EQ(zip_close(z), 0);
    QStringList names;
    EXPECT_FALSE(SpreadXlsx::sheetNames(good, names, nullptr));
    SpreadSheet t;
    t.setData(1, 1, "kept");
    EXPECT_FALSE(SpreadXlsx::readSheet(t, good, 0, nullptr));
    EXPECT_EQ(t.data(1, 1), "kept");
    // An absolute path, a climb above the root from inside a path, a drive letter, a leading
    // backslash, and a parent step written with a backslash.
    for (const char* bad : {"/etc/passwd", "a/../../b", "C:\\x", "\\server\\x", "..\\x"})
        EXPECT_FALSE(SpreadXlsx::safeEntryName(bad)) << bad;
    EXPECT_TRUE(SpreadXlsx::safeEntryName("xl/worksheets/sheet1.xml"));
}

} // namespace
