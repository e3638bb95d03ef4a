// The folios of document files: a rich text read and paged into PDF pages,
// a text that no page can hold, a PDF file's pages, and the fitting of a
// picture into the free rectangle.
#include "folios/folio_files.h"
#include "folios/folio_text_layout.h"
#include "platform/richtext/rtf_reader.h"
#include "print_test_support.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::print_test;

namespace {

// Takes document files from their raw bytes to printed pages and checks each stage on its own.
// Picture fitting is pure arithmetic run from a table of cases, the rich text reader is judged by
// the formats of the runs it leaves in a QTextDocument, and the pager by the offsets it returns.
// The fixture tests then go the whole way: a source file is written, a model naming it is handed
// to a printer, and the page count, the messages or the text of the resulting PDF are compared.
// The model must be complete before the printer is built, because an unusable file is already
// reported by the constructor.
struct FitCase {
    int w, h, scale;
    bool centre;
    platform::TRect expected;
};

class PictureFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(PictureFit, ThePictureKeepsItsProportionsInTheFreeRectangle)
{
    const FitCase c = GetParam();
    const platform::TRect got = TPrintGraphics::FitPicture(QSize(c.w, c.h), platform::TRect(0, 0, 1000, 1000), c.scale, c.centre);
    EXPECT_EQ(got.Left, c.expected.Left);
    EXPECT_EQ(got.Top, c.expected.Top);
    EXPECT_EQ(got.Right, c.expected.Right);
    EXPECT_EQ(got.Bottom, c.expected.Bottom);
}

// The scale is a percentage of the largest size that fits, and 0 gives the same result as 100. At
// 50 and centred, 2000 x 1000 first fits as 1000 x 500, shrinks to 500 x 250, and the space left
// is halved: left (1000 - 500) / 2 = 250, top (1000 - 250) / 2 = 375. At 200 the square becomes
// 2000 wide and centring puts it from -500 to 1500; the left is raised to 0 while the right stays
// at 1500.
INSTANTIATE_TEST_SUITE_P(Cases, PictureFit,
                         ::testing::Values(FitCase{2000, 1000, 100, false, {0, 0, 1000, 500}},
                                           FitCase{2000, 1000, 100, true, {0, 250, 1000, 750}},
                                           FitCase{2000, 1000, 50, false, {0, 0, 500, 250}},
                                           FitCase{2000, 1000, 50, true, {250, 375, 750, 625}},
                                           // Above 100 and centred: only the left and top are kept at 0.
                                           FitCase{1000, 1000, 200, true, {0, 0, 1500, 1500}},
                                           FitCase{1000, 1000, 0, false, {0, 0, 1000, 1000}}));

TEST(RtfReader, FontsStylesColoursAndEscapedCharactersBecomeFormattedText)
{
    platform::test_support::app();
    const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}"
                           "{\\colortbl;\\red255\\green0\\blue0;}"
                           "\\f0\\fs24 Caf\\'e9 {\\b gras} \\cf1 rouge\\cf0\\par"
                           "{\\f1\\i Prix \\u8364? 12}\\par}";
    QTextDocument doc;
    ASSERT_TRUE(platform::ReadRtf(rtf, doc));
    const QString text = doc.toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Café gras rouge"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Prix € 12"))) << text.toStdString();
    // The formats of the runs.
    const QTextBlock first = doc.begin();
    // Both start false, so a word that is found in no run fails the test just as a wrong format
    // does.
    bool bold = false, red = false;
    for (auto it = first.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        // The run is searched, not compared, since it may also carry the spaces around the word.
        if (f.text().contains(QLatin1String("gras")))
            bold = f.charFormat().fontWeight() == QFont::Bold;
        if (f.text().contains(QLatin1String("rouge")))
            red = f.charFormat().foreground().color() == QColor(255, 0, 0);
    }
    EXPECT_TRUE(bold);
    EXPECT_TRUE(red);
    // The second paragraph opens with the group in the other font, so its first run is enough to
    // see both the font and the italics.
    const QTextFragment courier = first.next().begin().fragment();
    EXPECT_TRUE(courier.charFormat().fontFamilies().toStringList().contains(QStringLiteral("Courier New")));
    EXPECT_TRUE(courier.charFormat().fontItalic());
    // Input that is not RTF is reported by the return value, so a caller has to test it before
    // using the document.
    EXPECT_FALSE(platform::ReadRtf("plain text", doc));
}

// A canvas on an image of 100 units per inch.
struct ImageCanvas {
    // The members are built in the order of their declaration, each on the one before, and
    // destroyed in reverse. Moving the painter above the image would let it start on an object not
    // yet built and outlive it at the end.
    ImageCanvas() : image(850, 1100, QImage::Format_ARGB32), painter(&image), canvas(painter)
    {
        image.setDotsPerMeterX(3937);
        image.setDotsPerMeterY(3937);
    }
    QImage image;
    QPainter painter;
    platform::TCanvas canvas;
};

TEST(TextPages, ATextFlowsFromPageToPageAndAPageTooSmallForALineHoldsNothing)
{
    platform::test_support::app();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    QString text;
    for (int i = 1; i <= 300; ++i)
        text += QStringLiteral("Ligne %1 d'un texte assez long pour remplir plusieurs pages.\n").arg(i);
    const TTextPages pages(text, font, Qt::black);
    ImageCanvas ic;
    const platform::TRect rect(50, 50, 800, 1050);
    int start = 0, count = 0;
    // The limit of 50 ends the loop even if paging went on in tiny steps; a page that takes
    // nothing is already stopped by the assertion below.
    while (start < pages.Length() && count < 50) {
        // Page returns the offset just after the last character that fitted, which is the start of
        // the next page. A result equal to the start means that nothing fitted.
        const int end = pages.Page(ic.canvas, rect, start, false);
        ASSERT_GT(end, start);
        start = end;
        ++count;
    }
    EXPECT_GT(count, 2);
    EXPECT_LT(count, 50);
    // Ending exactly on the length shows that no character was left over or counted twice at the
    // end.
    EXPECT_EQ(start, pages.Length());
    // A short text fits one page.
    const TTextPages short_(QStringLiteral("Bonjour"), font, Qt::black);
    EXPECT_EQ(short_.Page(ic.canvas, rect, 0, false), short_.Length());
    // A rectangle lower than one line holds no character.
    EXPECT_EQ(pages.Page(ic.canvas, platform::TRect(50, 50, 800, 52), 0, false), 0);
}

struct FileFolios : PdfPrinterFixture {
    // The file is closed, and so flushed, when f goes out of scope on return; the printer that
    // opens the path afterwards finds all the bytes. The check on open is an EXPECT because a
    // fatal assertion cannot be used in a function that returns a value.
    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile f(file(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    TModeleDoc model(const QString& fileName)
    {
        TModeleDoc m;
        // The type used for text and PDF files; the picture test replaces it by 12.
        m.ModelType = 11;
        m.TitreDocument = QStringLiteral("Notice");
        m.Fichier = fileName;
        return m;
    }
};

TEST_F(FileFolios, ARichTextPrintsItsWordsOverAsManyPagesAsItNeeds)
{
    QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 ";
    for (int i = 1; i <= 200; ++i)
        rtf += "Paragraphe num\\'e9ro " + QByteArray::number(i) + " de la notice.\\par ";
    rtf += "{\\b Fin de la notice}\\par}";
    TPrintText p(nullptr, model(write(QStringLiteral("notice.rtf"), rtf)));
    p.Title = QStringLiteral("Notice");
    // The answer to the print dialog must be in place before Print is called and stay in scope
    // while it runs.
    platform::ScopedPrintAnswers answers([this](const platform::PrintSnapshot&) { return acceptInto(file("notice.pdf")); });
    ASSERT_TRUE(p.Print(false, true));
    const int pages = pdfPages(file("notice.pdf"));
    // Only bounds are given, since the exact count depends on the metrics of the font in use.
    EXPECT_GT(pages, 2);
    EXPECT_LT(pages, 20);
    const QString text = pdfText(file("notice.pdf"));
    EXPECT_TRUE(text.contains(QStringLiteral("Paragraphe numéro 1 de la notice")));
    EXPECT_TRUE(text.contains(QStringLiteral("Paragraphe numéro 200 de la notice")));
    EXPECT_TRUE(text.contains(QStringLiteral("Fin de la notice")));
    // LastChar holds one end offset for each page, and the last one equals the length of the text
    // when everything was printed.
    ASSERT_EQ(p.LastChar.size(), pages);
    EXPECT_EQ(p.LastChar.last(), p.MaxLen());
}

TEST_F(FileFolios, ATextNoPageCanHoldEndsWithALoggedMessageInsteadOfCountingEmptyPages)
{
    QStringList logged;
    // The log hook is shared by the whole program and the replacement refers to a local list. It
    // is put back before the first check, so that a failing assertion cannot leave it pointing at
    // a list that is gone.
    const auto saved = TextFolioLog;
    TextFolioLog = [&](const QString& m) { logged << m; };
    // A letter of 2000 points is taller than the page.
    TPrintText p(nullptr, model(write(QStringLiteral("big.rtf"), "{\\rtf1\\fs4000 A B C\\par}")));
    p.Title = QStringLiteral("Grand");
    p.GetPageCount();
    TextFolioLog = saved;
    // The page that could hold nothing still counts as one, and the message is logged once, not
    // for each attempt.
    EXPECT_EQ(p.PageCount, 1);
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged.first().contains(QStringLiteral("Grand")));
}

TEST_F(FileFolios, AFileThatIsNoTextIsRefusedWithItsNameAndPrintsNothing)
{
    TPrintText p(nullptr, model(write(QStringLiteral("notes.doc"), "x")));
    // The refusal comes from the constructor: the message is there before any page is counted, and
    // the printer's own model has lost its file name.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(QStringLiteral("notes.doc")));
    EXPECT_TRUE(p.FModele().Fichier.isEmpty());
    p.GetPageCount();
    EXPECT_LE(p.PageCount, 1);
}

TEST_F(FileFolios, EachPageOfAPdfFileIsAFolio)
{
    const QString source = file("source.pdf");
    {
        // The inner block ends the painter first and the writer after it, which completes the PDF
        // before the printer opens it.
        QPdfWriter w(source);
        QPainter painter(&w);
        painter.drawText(100, 100, QStringLiteral("un"));
        w.newPage();
        painter.drawText(100, 100, QStringLiteral("deux"));
    }
    TPrintPDF p(nullptr, model(source));
    p.Title = QStringLiteral("Plan");
    p.GetPageCount();
    EXPECT_EQ(p.PageCount, 2);
    ASSERT_EQ(p.Documents.size(), 2);
    EXPECT_EQ(p.Documents[1], QStringLiteral("Plan (Page 2)"));
    // The list must have room for the folios beforehand. GetFolios fills it from index and moves
    // index past the last one, here from 0 to 2, so several printers can fill one list in turn.
    QVector<TLFolio> list(2);
    int index = 0;
    p.GetFolios(list, index);
    EXPECT_EQ(index, 2);
    // The folio carries the bare title; the page number appears only in the Documents entry.
    EXPECT_EQ(list[1].Title, QStringLiteral("Plan"));
    platform::ScopedPrintAnswers answers([this](const platform::PrintSnapshot&) { return acceptInto(file("plan.pdf")); });
    ASSERT_TRUE(p.Print(false, true));
    EXPECT_EQ(pdfPages(file("plan.pdf")), 2);
}

TEST_F(FileFolios, ADwgDrawingIsRefusedAsAnInvalidPictureWithItsName)
{
    TModeleDoc m = model(write(QStringLiteral("plan.dwg"), "AC1015"));
    m.ModelType = 12;
    TPrintGraphics p(nullptr, m);
    EXPECT_FALSE(p.HasPicture());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(QStringLiteral("plan.dwg")));
    // A refused drawing leaves a printer without a picture that can still be asked for its pages,
    // and it answers one.
    p.GetPageCount();
    EXPECT_EQ(p.PageCount, 1);
}

} // namespace
