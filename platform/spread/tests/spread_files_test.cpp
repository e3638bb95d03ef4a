#include "platform/spread/spread_files.h"
#include "platform/spread/spread_xlsx.h"
#include "platform/spread/ss_api.h"
#include "platform/spread/ss_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

using namespace platform::spread;

namespace {

void fill(SpreadSheet& s)
{
    s.setMaxCols(3);
    s.setMaxRows(10);
    TSS_CellType flt;
    SSSetTypeFloat(&s, &flt, 0, 5, 2, -1000, 1000);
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

TEST(SpreadFiles, GridBufferRoundTripsContentsTypesAndLayout)
{
    SpreadSheet s;
    fill(s);
    s.setColor(1, 1, 1, 1, 0x0000FF, 0);
    s.setColWidth(3, 17);
    s.addSpan(1, 4, 2, 1);
    const QByteArray buf = SpreadFiles::saveToBuffer(s, false);
    SpreadSheet t;
    ASSERT_TRUE(SpreadFiles::loadFromBuffer(t, buf));
    EXPECT_EQ(t.clipOut(1, 1, 3, 2, false), s.clipOut(1, 1, 3, 2, false));
    EXPECT_EQ(t.data(1, SS_HEADER), "Repère");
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
    for (qsizetype cut : {qsizetype(0), qsizetype(5), buf.size() / 2, buf.size() - 1}) {
        EXPECT_FALSE(SpreadFiles::loadFromBuffer(t, buf.left(cut))) << cut;
        EXPECT_EQ(t.data(1, 1), "kept");
    }
}

TEST(SpreadFiles, BlockBufferGoesBackToItsPlace)
{
    SpreadSheet s;
    fill(s);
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
    const QString cellDelim(QChar(1));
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
    ASSERT_TRUE(SpreadFiles::exportRangeToText(s, 1, 1, 2, 1, p2, "", "\t", "\r\n", SS_TEXT_COLHEADERS, {}, true));
    ASSERT_TRUE(SpreadFiles::exportRangeToText(s, 1, 2, 2, 2, p2, "", "\t", "\r\n", SS_TEXT_APPEND, {}, true));
    EXPECT_EQ(readAll(p2), "Repère\tIb\r\nC1\t16.00\r\nDépart \"moteur\"\t2.50\r\n");
}

TEST(SpreadFiles, QuotedFieldsKeepDelimitersAndDoubledQuotes)
{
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
    EXPECT_TRUE(xml.contains("<Repère>C1</Repère>"));
    EXPECT_TRUE(xml.contains("<Col3>&lt;b&gt;&amp;</Col3>"));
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
    ASSERT_TRUE(SSGetExcelSheetList(path, list, count, {}, handle));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(list.constData())), "Circuits");
    SpreadSheet t;
    ASSERT_TRUE(SSImportExcelSheet(&t, handle, 0, {}));
    EXPECT_EQ(t.data(1, 1), "Repère"); // the headings come back as the first row
    EXPECT_EQ(t.data(1, 2), "C1");
    EXPECT_EQ(t.value(2, 2), "16");
    EXPECT_EQ(t.data(1, 3), "Départ \"moteur\"");
    EXPECT_EQ(t.value(2, 3), "2.5");
}

TEST(SpreadXlsxFiles, TextFileIsNotAWorkbook)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("plain");
    f.close();
    EXPECT_FALSE(SSIsExcelFile(path));
    QByteArray list;
    int16_t count = 0, handle = 0;
    EXPECT_FALSE(SSGetExcelSheetList(path, list, count, {}, handle));
}

TEST(SpreadXlsxFiles, WorkbookWithUnsafeEntryNameIsRefused)
{
    QTemporaryDir dir;
    const QString good = dir.filePath("good.xlsx");
    SpreadSheet s;
    fill(s);
    ASSERT_TRUE(SpreadXlsx::write(s, good, "S", nullptr));
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(good).constData(), 0, &err);
    ASSERT_NE(z, nullptr);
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
    for (const char* bad : {"/etc/passwd", "a/../../b", "C:\\x", "\\server\\x", "..\\x"})
        EXPECT_FALSE(SpreadXlsx::safeEntryName(bad)) << bad;
    EXPECT_TRUE(SpreadXlsx::safeEntryName("xl/worksheets/sheet1.xml"));
}

} // namespace
