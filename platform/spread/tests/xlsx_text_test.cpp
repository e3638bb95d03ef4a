// The texts of a workbook as its format stores them: XML references decoded
// whatever character they name (U+0000 never cuts a text), the workbook's
// "_xHHHH_" escapes decoded and written so that every text reads back as it
// was, through a workbook written and read again.
#include "platform/spread/spread_sheet.h"
#include "platform/spread/spread_xlsx.h"
#include "platform/spread/xlsx_text.h"
#include "platform/testing/zipped_texts.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform::spread;

namespace {

std::string Shown(const QString& s)
{
    QString out;
    for (QChar c : s)
        out += c.unicode() < 0x20 ? QStringLiteral("<%1>").arg(c.unicode(), 2, 16, QLatin1Char('0')) : QString(c);
    return out.toStdString();
}

// A workbook of one sheet whose cells are the inline texts given (as the
// sheet's XML holds them) and a shared text.
void Workbook(const QString& path, const QStringList& inlineXml, const QString& sharedXml)
{
    QString row;
    for (int c = 0; c < inlineXml.size(); ++c)
        row += QStringLiteral("<c r=\"%1\" t=\"inlineStr\"><is><t xml:space=\"preserve\">%2</t></is></c>")
                   .arg(SpreadXlsx::cellName(c + 1, 1), inlineXml[c]);
    row +=
        QStringLiteral("<c r=\"%1\" t=\"s\"><v>0</v></c>").arg(SpreadXlsx::cellName(int32_t(inlineXml.size()) + 1, 1));
    const std::pair<QString, QString> entries[] = {
        {QStringLiteral("[Content_Types].xml"), QStringLiteral("<?xml version=\"1.0\"?><Types/>")},
        {QStringLiteral("xl/workbook.xml"),
         QStringLiteral(
             "<?xml version=\"1.0\"?><workbook><sheets><sheet name=\"A_x0026_B &amp; C\"/></sheets></workbook>")},
        {QStringLiteral("xl/worksheets/sheet1.xml"),
         QStringLiteral("<?xml version=\"1.0\"?><worksheet><sheetData><row r=\"1\">%1</row></sheetData></worksheet>")
             .arg(row)},
        {QStringLiteral("xl/sharedStrings.xml"), QStringLiteral("<?xml version=\"1.0\"?><sst><si><r><t>%1</t></r><r><t>"
                                                                "_x000B_</t></r></si></sst>")
                                                     .arg(sharedXml)},
    };
    ASSERT_TRUE(platform::test_support::WriteZipOfTexts(path, {std::begin(entries), std::end(entries)}));
}

} // namespace

TEST(WorkbookTexts, XmlReferencesAreDecodedWhateverCharacterTheyName)
{
    const struct {
        const char* xml;
        QString text;
    } cases[] = {
        {"C&#x0;3", QStringLiteral("C") + QChar(0) + QStringLiteral("3")},
        {"4&#0;2", QStringLiteral("4") + QChar(0) + QStringLiteral("2")},
        {"&lt;&gt;&amp;&quot;&apos;", QStringLiteral("<>&\"'")},
        {"&#65;&#x42;&#X43;", QStringLiteral("AB&#X43;")},
        {"&#x1F600;", QString::fromUtf8("\xF0\x9F\x98\x80")},
        {"&#xD800;&#x110000;&#;&#x;&foo;&amp", QStringLiteral("&#xD800;&#x110000;&#;&#x;&foo;&amp")},
        {"a &amp;b; c", QStringLiteral("a &b; c")},
        {"\xc3\xa9t\xc3\xa9", QStringLiteral("été")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        EXPECT_EQ(XmlText(c.xml), c.text) << Shown(XmlText(c.xml));
    }
    // Whether every "&" opens a reference the format defines.
    const struct {
        const char* xml;
        bool wellFormed;
    } forms[] = {
        {"C&#x0;3 &lt;&gt;&amp;&quot;&apos; &#65;&#x42;", true}, {"sans", true}, {"&ext;", false}, {"R&D", false},
        {"&#X43;", false}, {"&#xD800;", false}, {"&amp", false}, {"a &amp;b; c", true},
    };
    for (const auto& f : forms) {
        bool wellFormed = !f.wellFormed;
        XmlText(f.xml, &wellFormed);
        EXPECT_EQ(wellFormed, f.wellFormed) << f.xml;
    }
}

TEST(WorkbookTexts, EscapesAreDecodedAsTheFormatDefinesThem)
{
    const struct {
        const char* stored;
        QString text;
    } cases[] = {
        {"C3_x000B_", QStringLiteral("C3") + QChar(0x0B)},
        {"_x0000_C", QChar(0) + QStringLiteral("C")},
        {"a_x000d__x000A_b", QStringLiteral("a\r\nb")},
        {"_x005F_x000B_", QStringLiteral("_x000B_")},
        {"_x005F_", QStringLiteral("_")},
        {"_x00e9_t_x00C9_", QStringLiteral("étÉ")},
        {"_x00G0_ _x000_ _x000B x000B_ __x0041_", QStringLiteral("_x00G0_ _x000_ _x000B x000B_ _A")},
        {"_xD83D__xDE00_", QString::fromUtf8("\xF0\x9F\x98\x80")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(WorkbookStringDecoded(QString::fromLatin1(c.stored)), c.text)
            << Shown(WorkbookStringDecoded(QString::fromLatin1(c.stored)));
    }
    // Written as the format asks and read back unchanged, whatever the text.
    const QString hard[] = {
        QStringLiteral("C3_x000B_"),
        QStringLiteral("_x005F_"),
        QStringLiteral("_x0041_x0042_"),
        QStringLiteral("__x0041__x0042_"),
        QString(3, QChar(0)),
        QStringLiteral("a\vb\fc\r\nd\te"),
        QStringLiteral("_x"),
        QStringLiteral("_x000B"),
        QString(QChar(0xFFFF)),
    };
    for (const QString& t : hard)
        EXPECT_EQ(WorkbookStringDecoded(WorkbookStringEncoded(t)), t) << Shown(t);
    QRandomGenerator random(157);
    const QChar alphabet[] = {u'_', u'x', u'0', u'0', u'B', u'F', u'5', QChar(0), QChar(0x0B), u'\r', u'\n', u'a'};
    for (int i = 0; i < 2000; ++i) {
        QString t;
        for (int n = int(random.bounded(24)); n > 0; --n)
            t += alphabet[random.bounded(int(std::size(alphabet)))];
        const QString stored = WorkbookStringEncoded(t);
        ASSERT_EQ(WorkbookStringDecoded(stored), t) << Shown(t) << " / " << Shown(stored);
        for (QChar c : stored)
            ASSERT_TRUE(c.unicode() >= 0x20 || c == u'\t' || c == u'\n') << Shown(stored);
    }
}

// The cells of a workbook read as its texts: a reference to U+0000 and an
// escape of a control character reach the reader whole (which refuses them
// where a value is read), an escaped "_" is a "_"; a sheet's name is decoded.
TEST(WorkbookTexts, ACellsTextReachesTheReaderWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.xlsx"));
    Workbook(path, {QStringLiteral("C&#x0;3"), QStringLiteral("C3_x000B_"), QStringLiteral("C3_x005F_x000B_")},
             QStringLiteral("7.5&#x0;"));
    std::vector<XlsxCell> cells;
    QString error;
    ASSERT_TRUE(SpreadXlsx::readCells(path, 0, cells, &error)) << error.toStdString();
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0].text, QStringLiteral("C") + QChar(0) + QStringLiteral("3")) << Shown(cells[0].text);
    EXPECT_EQ(cells[1].text, QStringLiteral("C3") + QChar(0x0B)) << Shown(cells[1].text);
    EXPECT_EQ(cells[2].text, QStringLiteral("C3_x000B_"));
    EXPECT_EQ(cells[3].text, QStringLiteral("7.5") + QChar(0) + QChar(0x0B)) << Shown(cells[3].text);
    QStringList names;
    ASSERT_TRUE(SpreadXlsx::sheetNames(path, names, &error));
    EXPECT_EQ(names, QStringList{QStringLiteral("A&B & C")});
}

// A workbook the suite writes reads back with every text it was given:
// control characters, NUL, line ends and texts that look like escapes.
TEST(WorkbookTexts, AWrittenWorkbookReadsBackEveryText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("w.xlsx"));
    const QStringList texts = {
        QStringLiteral("C3_x000B_"),
        QStringLiteral("_x005F_"),
        QStringLiteral("4") + QChar(0) + QStringLiteral("2"),
        QStringLiteral("a") + QChar(0x0B) + QStringLiteral("b") + QChar(0x1F),
        QStringLiteral("ligne 1\r\nligne 2\nligne 3\r"),
        QStringLiteral(" espaces  "),
        QStringLiteral(" "),
        QStringLiteral("\n"),
        QStringLiteral("tab\tulation"),
        QStringLiteral("<&>\"'"),
    };
    SpreadSheet s;
    s.setMaxCols(1);
    s.setMaxRows(int32_t(texts.size()));
    for (int r = 0; r < texts.size(); ++r)
        s.setData(1, r + 1, texts[r]);
    QString error;
    ASSERT_TRUE(SpreadXlsx::write(s, path, QStringLiteral("Feuil1"), &error)) << error.toStdString();
    std::vector<XlsxCell> cells;
    ASSERT_TRUE(SpreadXlsx::readCells(path, 0, cells, &error)) << error.toStdString();
    ASSERT_EQ(cells.size(), size_t(texts.size()));
    for (int r = 0; r < texts.size(); ++r)
        EXPECT_EQ(cells[size_t(r)].text, texts[r]) << Shown(texts[r]) << " read " << Shown(cells[size_t(r)].text);
}
