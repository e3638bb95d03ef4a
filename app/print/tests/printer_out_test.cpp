// The printer-out: its page table, header and footer sizes, page counting,
// the print job on the PDF output, and the page decorations.
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "helpers/page_list.h"
#include "print/framework/print_dialogs.h"
#include "print/framework/printer_out.h"
#include "print/framework/printer_out_folio.h"
#include "print_test_support.h"

#include <QFileInfo>

using namespace fer;
using namespace fer::print_test;

namespace {

// Follows a printer-out from the typed page list to the finished PDF. The list tests call the
// parser directly; the others run on a machine set up without printers, where a hook answers the
// print window with a file name and the file is read back by external tools. Tests that draw a
// single page call BeginPage without a job, and therefore set State themselves first. The hold
// between pages is shared by all printer-outs, so its test depends on the exact order of its
// steps.
struct PageListCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    QString list;
    // The document's page count, beyond which listed pages are dropped.
    int pages;
    bool reverse;
    QVector<int> table;
};

class PageList : public ::testing::TestWithParam<PageListCase> {};

TEST_P(PageList, GivesThePagesToPrintInOrder)
{
    const PageListCase& c = GetParam();
    EXPECT_EQ(ParsePageList(c.list, c.pages, c.reverse), c.table);
}

// In a document of 10 pages "1;3-8;20" gives 1 and 3 to 8, since 20 is past the end; reversing
// turns the finished table round. Range ends may come in either order. Ends at or beyond the
// largest int are cut to the last page, so 3-99999999999 of 4 pages gives 3 and 4. A document
// without pages still gives a table of one entry, 0.
INSTANTIATE_TEST_SUITE_P(
    Lists, PageList,
    ::testing::Values(PageListCase{"NumbersAndRangesPastTheLastPageDropped", "1;3-8;20", 10, false, {1, 3, 4, 5, 6, 7, 8}},
                      PageListCase{"ReverseOrder", "1;3-8;20", 10, true, {8, 7, 6, 5, 4, 3, 1}},
                      PageListCase{"RangeHighToLow", "8-3", 10, false, {3, 4, 5, 6, 7, 8}},
                      PageListCase{"RepeatedPageOnce", "3;3", 10, false, {3}},
                      PageListCase{"LeadingBlanksAccepted", " 2; 4- 5", 10, false, {2, 4, 5}},
                      PageListCase{"NoPages", "0-0", 0, false, {0}},
                      PageListCase{"RangeToTheLargestIntegerStopsAtTheLastPage", "1-2147483647", 4, false, {1, 2, 3, 4}},
                      PageListCase{"NumberBeyondAnyIntegerIsPastTheLastPage", "2;3-99999999999", 4, false, {2, 3, 4}},
                      PageListCase{"RangeWhollyPastTheLastPage", "7-9;1", 4, false, {1}}),
    [](const ::testing::TestParamInfo<PageListCase>& i) { return std::string(i.param.name); });

// A plain TEST may share the name PageList because the parameterised suite is registered as
// Lists/PageList; googletest refuses two fixture classes within one suite.
TEST(PageList, ALineThatIsNoNumberStopsThePrint)
{
    EXPECT_THROW(ParsePageList(QStringLiteral("1;deux"), 5, false), std::invalid_argument);
    EXPECT_THROW(ParsePageList(QStringLiteral("2 -3"), 5, false), std::invalid_argument); // a range start with trailing blanks
}

// A document whose page count the test sets.
class TCountedOut : public TPrinterOut {
public:
    using TPrinterOut::TPrinterOut;
    int pages = 0;
    // The call names TCustomPrinterOut, which passes by any counting of TPrinterOut. PageCount has
    // to be set before ComputePageRange, which makes the range from it.
    void GetPageCount() override
    {
        TCustomPrinterOut::GetPageCount();
        PageCount = pages;
        ComputePageRange();
    }
};

struct PrinterOut : PdfPrinterFixture {};

TEST_F(PrinterOut, AllPagesIsTheWholeDocumentEvenAfterAnEarlierCount)
{
    TCountedOut p;
    p.pages = 3;
    p.GetPageCount();
    // The count writes its range into the same field as the user's choice. Were "1-3" then taken
    // for a choice, pages 4 and 5 added below would not print.
    EXPECT_EQ(p.ListPages, QStringLiteral("1-3"));
    EXPECT_EQ(p.FTableauPages, QVector<int>({1, 2, 3}));
    // Pages added since: the list written by the first count is made again.
    p.pages = 5;
    p.GetPageCount();
    EXPECT_EQ(p.FTableauPages, QVector<int>({1, 2, 3, 4, 5}));
    // The user's own list stays.
    p.ListPages = QStringLiteral("2");
    p.GetPageCount();
    EXPECT_EQ(p.FTableauPages, QVector<int>({2}));
}

TEST_F(PrinterOut, WhatAPrinterHoldsBetweenItsPagesIsUndoneBeforeAnotherPrintersPageAndAtTheJobsEnd)
{
    int released = 0;
    TPrinterOut holder, other;
    platform::TMetafile scratch(10, 10);
    // Draws one page outside a job, with the state set by hand and put back afterwards. The canvas
    // ends with the lambda, so a hold that lasts longer must not use it.
    const auto page = [&scratch](TCustomPrinterOut& p, int n) {
        platform::TMetafileCanvas canvas(scratch);
        p.State = psCalcPage;
        p.BeginPage(canvas.canvas(), n, {0, 0, 10, 10});
        p.State = psNone;
    };
    // The hold is taken on every page of this printer-out, yet pages 1 and 2 together lead to a
    // single release: taking it again does not run the earlier undo.
    holder.OnBeforePage = [&](TCustomPrinterOut* p, int, bool&) { p->HoldBetweenPages([&] { ++released; }); };
    page(holder, 1);
    page(holder, 2); // its own next page: the hold stays, taken again
    EXPECT_EQ(released, 0);
    page(other, 1);
    EXPECT_EQ(released, 1);
    page(other, 2); // nothing left to undo
    EXPECT_EQ(released, 1);
    page(holder, 3);
    holder.EndPrintJob();
    EXPECT_EQ(released, 2);
    {
        TPrinterOut gone;
        // No page follows this hold; the destructor at the end of the scope has to run the undo.
        gone.HoldBetweenPages([&] { ++released; });
    }
    EXPECT_EQ(released, 3);
    TCustomPrinterOut::ReleasePageHold();
    EXPECT_EQ(released, 3);
}

TEST_F(PrinterOut, HeaderAndFooterSizesAreAtLeastTen)
{
    TPrinterOut p;
    p.SetHeaderSize(-5);
    p.FWithHeadFoot = true;
    EXPECT_EQ(p.HeaderSize(), 10);
    p.SetHeaderSize(3);
    EXPECT_EQ(p.HeaderSize(), 10);
    // The minimum of 10 applies only while header and footer are on; without them the size reads
    // 0.
    p.FWithHeadFoot = false;
    EXPECT_EQ(p.HeaderSize(), 0);
}

TEST_F(PrinterOut, CountingStopsWhenTheLastPageSaysSoOrAt999)
{
    TPrinterOut single;
    single.GetPageCount();
    EXPECT_EQ(single.PageCount, 1); // no client handler: one page

    TPrinterOut three;
    // The handler sets Continue to page < 3, so page 3 clears it and the count ends there.
    numberedPages(three, 3);
    three.GetPageCount();
    EXPECT_EQ(three.PageCount, 3);
    EXPECT_EQ(three.Documents, QStringList({"Page 1", "Page 2", "Page 3"}));
    EXPECT_EQ(three.State, psNone);

    TPrinterOut endless;
    // Never touches Continue, so only the limit of 999 ends this count.
    endless.OnPrintClient = [](TCustomPrinterOut*, int) {};
    endless.GetPageCount();
    EXPECT_EQ(endless.PageCount, 999);
}

TEST_F(PrinterOut, PrintsEveryPageOfTheTableIntoTheTitledPdf)
{
    // The answer holds while this object lives, so it must be made before Print opens the window.
    platform::ScopedPrintAnswers answers([this](const platform::PrintSnapshot&) { return acceptInto(file("out.pdf")); });
    TPrinterOut p;
    p.Title = QStringLiteral("Bilan de puissance");
    numberedPages(p, 3);
    ASSERT_TRUE(p.Print(false, true));
    EXPECT_EQ(p.State, psNone);
    QString size;
    EXPECT_EQ(pdfPages(file("out.pdf"), &size), 3);
    // A4 upright in points: 210 x 297 mm at 72 points an inch, rounded.
    EXPECT_EQ(size, QStringLiteral("595 x 842"));
    EXPECT_EQ(pdfTitle(file("out.pdf")), p.Title);
    // pdftotext ends each page with a form feed, so index 1 is the second page and an empty piece
    // may follow the last.
    const QStringList pages = pdfText(file("out.pdf")).split(QLatin1Char('\f'));
    ASSERT_GE(pages.size(), 3);
    EXPECT_TRUE(pages[1].contains(QLatin1String("Page 2")));
}

TEST_F(PrinterOut, PagesTwoAndThreeAlonePrintTwoPages)
{
    platform::ScopedPrintAnswers answers([this](const platform::PrintSnapshot&) {
        platform::PrintAnswer a = acceptInto(file("part.pdf"));
        a.listPages = QStringLiteral("2-3");
        return a;
    });
    TPrinterOut p;
    numberedPages(p, 3);
    ASSERT_TRUE(p.Print(false, true));
    EXPECT_EQ(pdfPages(file("part.pdf")), 2);
    // The handler receives the document's own page number: the first sheet of the file says 2, not
    // 1.
    EXPECT_TRUE(pdfText(file("part.pdf")).startsWith(QLatin1String("Page 2")));
}

// The dialog a printer-out prints through is the program's: it offers the
// document's pages as a typed list, and the pages typed are those printed;
// a list that does not read is refused with its message and nothing prints.
TEST_F(PrinterOut, ItsPrintDialogOffersThePagesAndPrintsTheListTyped)
{
    struct Case {
        const char* typed;
        QStringList printed; // the pages' texts, in order
    };
    const Case cases[] = {
        {"19-19", {"Page 19"}},
        {"1;3-8;20", {"Page 1", "Page 3", "Page 4", "Page 5", "Page 6", "Page 7", "Page 8", "Page 20"}},
        {"", {}}, // every page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The length of the typed list (5, 8 or 0) keeps the file names apart; a new case of equal
        // length would share a file.
        const QString out = file(QStringLiteral("list%1.pdf").arg(QString::fromLatin1(c.typed).size()));
        platform::PrintSnapshot seen;
        platform::ScopedPrintAnswers answers([&](const platform::PrintSnapshot& s) {
            seen = s;
            platform::PrintAnswer a = acceptInto(out);
            // For the empty case listPages stays as acceptInto left it, which prints all 20 pages.
            if (*c.typed)
                a.listPages = QString::fromLatin1(c.typed);
            return a;
        });
        TPrinterOut p;
        numberedPages(p, 20);
        ASSERT_TRUE(p.Print(false, true));
        EXPECT_EQ(seen.dialogTemplate, QLatin1String(kProgramPrintTemplate));
        EXPECT_TRUE(seen.pageRange);
        EXPECT_EQ(seen.maxPage, 20);
        const QStringList texts = pdfText(out).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QStringList pages;
        for (const QString& t : texts)
            if (!t.trimmed().isEmpty())
                pages << t.trimmed();
        if (c.printed.isEmpty())
            EXPECT_EQ(pages.size(), 20);
        else
            EXPECT_EQ(pages, c.printed);
    }
    EXPECT_TRUE(messages.isEmpty());
    // A list that does not read: the message, no print.
    const QString refused = file(QStringLiteral("refused.pdf"));
    platform::ScopedPrintAnswers answers([&](const platform::PrintSnapshot&) {
        platform::PrintAnswer a = acceptInto(refused);
        a.listPages = QStringLiteral("1--4");
        return a;
    });
    TPrinterOut p;
    numberedPages(p, 20);
    EXPECT_FALSE(p.Print(false, true));
    // Exactly one message can be required because the loop above was checked to leave none.
    EXPECT_EQ(messages, QStringList{InvalidPageListMessage()});
    EXPECT_FALSE(QFileInfo::exists(refused));
}

TEST_F(PrinterOut, AJobWithoutPagesSaysSoAndAnswersFalse)
{
    platform::ScopedPrintAnswers answers([this](const platform::PrintSnapshot&) { return acceptInto(file("none.pdf")); });
    // Its page count stays at 0, so the job finds nothing to print.
    TCountedOut p;
    EXPECT_FALSE(p.Print(false, false));
    EXPECT_EQ(messages, QStringList({"Aucune page à imprimer"}));
    EXPECT_FALSE(QFileInfo::exists(file("none.pdf")));
}

TEST_F(PrinterOut, ABusyPrinterOutRefusesAnotherJob)
{
    TPrinterOut p;
    // Any job or preview in progress shows in State alone; setting it is enough to make Print
    // refuse.
    p.State = psPreview;
    EXPECT_FALSE(p.Print(false, false));
}

TEST_F(PrinterOut, ACancelledPageStaysBlankWithoutItsAfterEvent)
{
    TPrinterOut p;
    p.State = psPreview;
    int after = 0, client = 0;
    p.OnBeforePage = [](TCustomPrinterOut*, int, bool& cancel) { cancel = true; };
    p.OnAfterPage = [&](TCustomPrinterOut*, int) { ++after; };
    p.OnPrintClient = [&](TCustomPrinterOut*, int) { ++client; };
    platform::TMetafile target(100, 100);
    platform::TMetafileCanvas c(target);
    EXPECT_FALSE(p.BeginPage(c.canvas(), 1, {0, 0, 100, 100}));
    EXPECT_EQ(after, 0);
    EXPECT_EQ(client, 0);
}

TEST_F(PrinterOut, ThePageIsDrawnIntoItsMetafileThenPlayedOntoTheTarget)
{
    TPrinterOut p;
    p.State = psPreview;
    p.OnPrintClient = [&p](TCustomPrinterOut*, int) { p.Canvas()->TextOut(10, 10, QStringLiteral("Circuit C1")); };
    p.CopyRight = QStringLiteral("© Bureau");
    platform::TMetafile target(800, 1000, 96, 96);
    {
        platform::TMetafileCanvas c(target);
        EXPECT_TRUE(p.BeginPage(c.canvas(), 1, {0, 0, 800, 1000}));
    }
    EXPECT_EQ(target.Texts(), QStringList({"Circuit C1", "© Bureau"}));
}

TEST_F(PrinterOut, ConversionsBetweenThousandthsOfAnInchAndPagePixels)
{
    TPrinterOut p;
    p.State = psPrinting;
    const TPageRect page = p.PrinterRectPage();
    ASSERT_GT(page.Width(), 0);
    p.SetRectPage(page);
    // One inch at 600 pixels an inch.
    EXPECT_EQ(p.InchToPixel(1000), platform::kPdfResolution);
    EXPECT_EQ(p.PixelToInch(platform::kPdfResolution), 1000);
    // 254 mm are 10 inches, hence 6000 pixels at 600 an inch.
    EXPECT_EQ(p.Millimetres2PixelsX(254), 6000);
}

TEST_F(PrinterOut, PensOfTheTableLineTypes)
{
    TPrinterOut p;
    QPen pen;
    // The answer does not mean that something will be drawn: type 0 answers true with a pen that
    // draws nothing, while type 1 answers false.
    EXPECT_TRUE(p.PreparePen(0, Qt::black, pen));
    EXPECT_EQ(pen.style(), Qt::NoPen);
    EXPECT_FALSE(p.PreparePen(1, Qt::black, pen));
    EXPECT_TRUE(p.PreparePen(3, Qt::red, pen));
    EXPECT_EQ(pen.style(), Qt::DashLine);
    EXPECT_TRUE(p.PreparePen(7, Qt::black, pen));
    EXPECT_EQ(pen.width(), 2);
}

// A folio template's frame gives its page the standard paper of its size, in
// either orientation; a frame of no standard size leaves the chosen paper.
TEST(TemplatePaper, IsTheStandardPaperOfTheFramesSize)
{
    struct Case {
        int width, height;
        QPageSize::PageSizeId paper;
    };
    // Sides are in tenths of a millimetre, so 4200 x 2970 is A3 lying down. Custom only marks the
    // cases where no paper is expected: the function then returns an invalid size, also for a zero
    // or negative side.
    for (const Case& c : {Case{4200, 2970, QPageSize::A3}, Case{2970, 4200, QPageSize::A3},
                          Case{2970, 2100, QPageSize::A4}, Case{2100, 2970, QPageSize::A4},
                          Case{5940, 4200, QPageSize::A2}, Case{3000, 2000, QPageSize::Custom},
                          Case{0, 2970, QPageSize::Custom}, Case{-4200, 2970, QPageSize::Custom}}) {
        const QPageSize paper = TemplatePaper(c.width, c.height);
        if (c.paper == QPageSize::Custom)
            EXPECT_FALSE(paper.isValid()) << c.width << "x" << c.height;
        else
            EXPECT_EQ(paper.id(), c.paper) << c.width << "x" << c.height;
    }
}

} // namespace
