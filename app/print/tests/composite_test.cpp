// The composite printers: pages located in their documents, the page
// exports, the DXF layout of the pages, and the wait window that the long
// operations show.
#include "dxfexport/dxf_export.h"
#include "print/framework/composite_printer_out.h"
#include "print/framework/print_globals.h"
#include "print/framework/rotated_text.h"
#include "print/framework/wait_window.h"
#include "helpers/pace_timer.h"
#include "print_test_support.h"
#include "platform/testing/event_counter.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QWidget>
#include <QFileInfo>

using namespace fer;
using namespace fer::print_test;

namespace {

// A document of a fixed number of pages.
class TPages : public TPrinterOut {
public:
    // The page source is set up for at least one page even when the count is 0; the empty case is
    // made in GetPageCount. The text carries the document's page count, so a page reading
    // "Document 3" comes from the document of three pages.
    explicit TPages(int pages, QObject* owner = nullptr) : TPrinterOut(owner), n(pages)
    {
        numberedPages(*this, std::max(1, pages), QStringLiteral("Document %1 page ").arg(pages));
    }
    void GetPageCount() override
    {
        // An empty document bypasses the counting of TPrinterOut and uses that of the base class,
        // so that it adds no page to a composite.
        if (n == 0) {
            TCustomPrinterOut::GetPageCount();
            return;
        }
        TPrinterOut::GetPageCount();
    }
    int n;
};

struct Composite : PdfPrinterFixture {};

// A page of the composite with the document index and the page inside that document expected for
// it; -1 in both means that no document holds the page.
struct LocateCase {
    int page;
    int item;
    int local;
};

class LocatePage : public ::testing::TestWithParam<LocateCase> {};

TEST_P(LocatePage, FindsTheDocumentAndItsPage)
{
    platform::test_support::app();
    // Declared before the composite, which is given their addresses, so they outlive it.
    TPages a(2), b(0), c(3);
    TCompositePrinterOut composite;
    composite.AddItem(&a);
    composite.AddItem(&b);
    composite.AddItem(&c);
    composite.GetPageCount();
    // The empty document adds nothing: 2 + 0 + 3 = 5.
    EXPECT_EQ(composite.PageCount, 5);
    EXPECT_EQ(composite.GetPrintOutPage(GetParam().page), GetParam().local);
    if (GetParam().item >= 0) {
        EXPECT_EQ(composite.ActivePrinterOutIndex, GetParam().item);
    } else {
        EXPECT_EQ(composite.ActivePrinterOut(), nullptr);
    }
}

// Page 3 comes after the 2 pages of the first document; the empty one is passed over but keeps its
// index, so the result is item 2, page 3 - 2 = 1. Page 5 is that item's page 3, while 0 and 6 lie
// outside 1 to 5 and find nothing.
INSTANTIATE_TEST_SUITE_P(TwoNoneThree, LocatePage,
                         ::testing::Values(LocateCase{1, 0, 1}, LocateCase{2, 0, 2}, LocateCase{3, 2, 1},
                                           LocateCase{5, 2, 3}, LocateCase{6, -1, -1}, LocateCase{0, -1, -1}));

TEST_F(Composite, TheFirstPageNumberShiftsTheActualPage)
{
    TPages a(2);
    TCompositePrinterOut composite;
    composite.AddItem(&a);
    composite.StartPageNumber = 5;
    composite.SetActualPage(1);
    // The first page carries the starting number itself, so page 1 counted from 5 is 5 and not 6.
    EXPECT_EQ(composite.GetActualPage(), 5);
}

TEST_F(Composite, WithoutDocumentsThereIsNoPageToPrint)
{
    TCompositePrinterOut composite;
    // Caught by hand because the message is checked as well as the type.
    try {
        composite.UpdatePrinterFontDPI();
        FAIL() << "no error";
    } catch (const platform::EPrinter& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Aucune page à imprimer"));
    }
    TCompositePrinterOutExt ext;
    EXPECT_THROW(ext.UpdatePrinterFontDPI(), platform::EPrinter);
}

TEST_F(Composite, PrintingAnswersWhetherTheDocumentWasEnded)
{
    platform::ScopedPrintAnswers answers([this](const platform::PrintSnapshot&) { return acceptInto(file("c.pdf")); });
    TPages a(2), b(3);
    TCompositePrinterOut composite;
    composite.AddItem(&a);
    composite.AddItem(&b);
    EXPECT_TRUE(composite.Print(false, true));
    EXPECT_EQ(pdfPages(file("c.pdf")), 5);
    // A form feed separates the pages in the extracted text, so entry 2 is the third page, the
    // first one after the two of document a. value() gives an empty string if there are fewer
    // entries, which fails the check without reading out of range.
    const QStringList pages = pdfText(file("c.pdf")).split(QLatin1Char('\f'));
    EXPECT_TRUE(pages.value(2).contains(QLatin1String("Document 3 page 1")));
}

TEST_F(Composite, APageThatFailsIsReportedAfterTheJob)
{
    platform::ScopedPrintAnswers answers([this](const platform::PrintSnapshot&) { return acceptInto(file("f.pdf")); });
    TPages good(1);
    TPrinterOut bad;
    // Throws only during the real printing. In any other state it just ends the document by
    // clearing Continue, so the pages can be counted without an error and the failure falls inside
    // the job.
    bad.OnPrintClient = [&bad](TCustomPrinterOut*, int) {
        if (bad.State == psPrinting)
            throw std::runtime_error("symbole introuvable");
        bad.Continue = false;
    };
    TCompositePrinterOut first, second;
    first.AddItem(&good);
    second.AddItem(&bad);
    TCompositePrinterOutExt ext;
    ext.AddItem(&first);
    ext.AddItem(&second);
    // Starts as jsOk, so the check below passes only if the callback has really reported something
    // else.
    TJobStatus status = jsOk;
    ext.OnAfterPrintingJob = [&](TCustomPrinterOut*, TJobStatus s) { status = s; };
    // One failing page does not stop the job: Print still answers true, page 2 is listed as
    // failed, since the good document takes page 1, and the PDF keeps both pages.
    EXPECT_TRUE(ext.Print(false, true));
    EXPECT_EQ(ext.FailedPages, QVector<int>({2}));
    EXPECT_NE(status, jsOk);
    EXPECT_TRUE(messages.join(QLatin1Char('\n')).contains(QLatin1String("2"))) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(pdfPages(file("f.pdf")), 2);
}

TEST_F(Composite, AMetafileExportWithAnUnknownFormatFailsWithAMessage)
{
    TPages a(2);
    TCompositePrinterOut composite;
    composite.AddItem(&a);
    composite.FileForExp = file("p_");
    // The test rests on this default being a format that the metafile export refuses. If the
    // default changes, it stops here instead of testing something else.
    ASSERT_EQ(composite.FileVers, 14);
    EXPECT_FALSE(composite.SaveToWmfFile());
    EXPECT_FALSE(messages.isEmpty());
    EXPECT_TRUE(composite.SavedFiles.isEmpty());
}

TEST_F(Composite, TheExtendedCompositeExportsEveryPart)
{
    TPages a(2), b(1);
    TCompositePrinterOut first, second;
    first.AddItem(&a);
    second.AddItem(&b);
    for (TCompositePrinterOut* c : {&first, &second}) {
        // Unlike the default of 14, format 0 is accepted by the metafile export. The prefixes
        // differ so that the files of one part cannot overwrite those of the other.
        c->FileVers = 0;
        c->FileForExp = file(c == &first ? "un_" : "deux_");
    }
    TCompositePrinterOutExt ext;
    ext.AddItem(&first);
    ext.AddItem(&second);
    EXPECT_TRUE(ext.SaveToWmfFile());
    EXPECT_EQ(first.SavedFiles.size(), 2);
    EXPECT_EQ(second.SavedFiles.size(), 1);
    for (const QString& f : first.SavedFiles + second.SavedFiles) {
        EXPECT_TRUE(f.endsWith(QLatin1String(".wmf")));
        platform::TMetafile mf;
        // Each file is read back, since its presence in the list does not show that it can be
        // loaded; the one text expected is the page's numbered line.
        EXPECT_TRUE(mf.LoadFromFile(f)) << f.toStdString();
        EXPECT_EQ(mf.Texts().size(), 1);
    }
}

TEST_F(Composite, ADxfExportThatCannotWriteAnswersFalseWithItsMessage)
{
    TPages a(1);
    TCompositePrinterOut composite;
    composite.AddItem(&a);
    // A folder that does not exist: nothing can be written there.
    composite.FileForExp = file("absent/dxf_");
    EXPECT_FALSE(composite.SaveToDxfFile());
    EXPECT_TRUE(composite.ExportError.contains(QLatin1String(".dxf")));
    EXPECT_FALSE(composite.SaveToDxfFileP(p_Etalee, -1));
    // Both failed exports have to restore the state and the global export flag, which would
    // otherwise still announce an export to later drawing.
    EXPECT_EQ(composite.State, psNone);
    EXPECT_FALSE(GraphicExportActive);
}

TEST(DxfLayout, SixA4FolioPagesOnThreeColumns)
{
    TDxfLayout layout;
    const int w = 21000, h = 29700; // 0.01 mm, the folio size × 10
    QVector<QPoint> corners;
    for (int i = 0; i < 6; ++i)
        corners << layout.Place(i, 3, w, h, p_Etalee);
    // The cell is square, with the larger side of the page, so here the height. Corners are 50
    // further apart than that: page index 4 on three columns stands in column 1, row 1, at 29750,
    // 29750.
    EXPECT_EQ(layout.cell, 29700);
    EXPECT_EQ(corners, QVector<QPoint>({{0, 0}, {29750, 0}, {59500, 0}, {0, 29750}, {29750, 29750}, {59500, 29750}}));
    TDxfLayout stacked;
    // In this mode the index and the columns have no effect on the place: the three pages share
    // the origin.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(stacked.Place(i, 3, w, h, p_Empilee), QPoint(0, 0));
}

TEST(DxfLayout, ColumnsOfTheLayout)
{
    // With -1 the number is worked out from the pages: 3 columns for six pages, but 1 for a single
    // page. With 0 it is one more than the pages, 6 + 1 = 7, and a given 2 is used as it stands.
    EXPECT_EQ(DxfColumns(-1, 6), 3);
    EXPECT_EQ(DxfColumns(-1, 1), 1);
    EXPECT_EQ(DxfColumns(0, 6), 7);
    EXPECT_EQ(DxfColumns(2, 6), 2);
}

TEST(FileNames, InvalidCharactersAreReplaced)
{
    // Replacement is one for one and runs are not merged: the six characters after C give six
    // underscores, and the space after the colon stays.
    EXPECT_EQ(ReplaceInvalidFileChars(QStringLiteral("TGBT: A/B\\C*?\"<>|"), QLatin1Char('_')),
              QStringLiteral("TGBT_ A_B_C______"));
    EXPECT_EQ(ReplaceInvalidFileChars(QStringLiteral("Folio 2"), QLatin1Char('_')), QStringLiteral("Folio 2"));
}

TEST(RotatedText, SpaceOfATurnedText)
{
    const TPageRect portrait(0, 0, 1000, 2000);
    // Unturned text runs along the width of 1000, text at 90 degrees along the height of 2000.
    EXPECT_EQ(GetRotatedTextSpace(portrait, 0, 50), 1000);
    EXPECT_EQ(GetRotatedTextSpace(portrait, 90, 50), 2000);
    // At 45 degrees the line is 1000 / cos 45 = 1414 once cut to a whole number; the text height
    // takes off 50 × sin 45, about 35.4, and the final cut gives 1378.
    EXPECT_EQ(GetRotatedTextSpace(portrait, 45, 50), int(std::trunc(1000 / std::cos(M_PI / 4)) - 50 * std::sin(M_PI / 4)));
    // The image of 200 by 100 is halved to 100 by 50 and centred, which leaves 25 above and below.
    EXPECT_EQ(FitImageRect(QSize(200, 100), {0, 0, 100, 100}, true), TPageRect(0, 25, 100, 75));
}

// Red pixels of an image after drawing a red square image file on white.
int RedPixelsAfterDrawing(const TPageRect& rect, const TPageRect& limit, double angle)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("carre.png");
    QImage square(100, 100, QImage::Format_RGB32);
    square.fill(Qt::red);
    // EXPECT and not ASSERT, because the fatal form returns without a value and cannot be used in
    // a function returning int.
    EXPECT_TRUE(square.save(file));
    QImage page(400, 400, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read, so the drawing is complete
        // in the image.
        QPainter painter(&page);
        TCanvas canvas(painter);
        TPageRect r = rect;
        GdipDrawImageFile(canvas, r, limit, file, angle, 0);
    }
    int red = 0;
    // Only pure red counts, so edge pixels blended with white by a rotation are left out; callers
    // compare the count with 0 and not with an exact area.
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            red += page.pixelColor(x, y) == QColor(Qt::red);
    return red;
}

// That the call returns is part of the test: a reduction that went on without ever meeting the
// limit would hang here. The first two rectangles lie inside their limit, the last two begin at
// 200, beyond a limit that ends at 100.
TEST(RotatedImage, ALimitNoReductionMeetsDrawsNothingAndEnds)
{
    struct Case {
        TPageRect rect, limit;
        double angle;
        bool drawn;
    };
    for (const Case& c : {Case{{10, 10, 110, 110}, {0, 0, 400, 400}, 0, true},
                          Case{{10, 10, 110, 110}, {0, 0, 400, 400}, 30, true},
                          // the limit misses the rectangle's top-left corner
                          Case{{200, 200, 300, 300}, {0, 0, 100, 100}, 0, false},
                          Case{{200, 200, 300, 300}, {0, 0, 100, 100}, 135, false}})
        EXPECT_EQ(RedPixelsAfterDrawing(c.rect, c.limit, c.angle) > 0, c.drawn) << c.rect.Left << " " << c.angle;
}

// ---- the wait window

struct Wait : ::testing::Test {
    void SetUp() override { platform::test_support::app(); }
    void TearDown() override
    {
        // Closes all open levels at once, so a test that stopped halfway leaves no wait window to
        // the next one.
        FinAttente(true);
        platform::DialogTestHook::reset();
    }
};

TEST_F(Wait, NestedLevelsGiveBackTheOuterMessage)
{
    DebutAttente(QStringLiteral("Calcul"), true);
    AttenteProgression(QString(), 40);
    DebutAttente(QStringLiteral("Impression"), false);
    ASSERT_NE(GetFormAttente(), nullptr);
    // Ends the inner level only, so the window has to stay for the outer one; it goes with the
    // second call.
    FinAttente();
    ASSERT_NE(GetFormAttente(), nullptr);
    EXPECT_TRUE(AttenteAfficheProgression(true)); // the outer level's bar is back
    FinAttente();
    EXPECT_EQ(GetFormAttente(), nullptr);
    DebutAttente(QStringLiteral("a"), false);
    DebutAttente(QStringLiteral("b"), false);
    DebutAttente(QStringLiteral("c"), false);
    // Three levels were opened and a single forced call ends them, where the plain call would end
    // one.
    FinAttente(true);
    EXPECT_EQ(GetFormAttente(), nullptr);
}

QProgressBar* WaitBar()
{
    // Null when no wait window is open, so the tests assert it before use.
    return GetFormAttente() ? GetFormAttente()->findChild<QProgressBar*>() : nullptr;
}

TEST_F(Wait, AnOuterLevelComesBackWithItsOwnProgressState)
{
    // Without progress outside, with progress inside: the outer level shows no bar again.
    DebutAttente(QStringLiteral("Lecture"), false);
    DebutAttente(QStringLiteral("Calcul"), true);
    AttenteProgression(QString(), 70);
    FinAttente();
    ASSERT_NE(WaitBar(), nullptr);
    // isHidden tells whether the bar itself was hidden, even if the window is not on screen;
    // isVisible would also be false for a bar that is merely in an unshown window.
    EXPECT_TRUE(WaitBar()->isHidden());
    FinAttente();
    // With progress at 40 outside: the bar and its position come back.
    DebutAttente(QStringLiteral("Calcul"), true);
    AttenteProgression(QString(), 40);
    DebutAttente(QStringLiteral("Impression"), false);
    FinAttente();
    ASSERT_NE(WaitBar(), nullptr);
    EXPECT_FALSE(WaitBar()->isHidden());
    // The position of the outer level must be restored along with the bar, not just its
    // visibility.
    EXPECT_EQ(WaitBar()->value(), 40);
}

TEST_F(Wait, AStopIsAskedOnceAndARefusalForgetsIt)
{
    int asked = 0;
    int answer = 7; // No
    // The answer is captured by reference, so changing the variable later changes the reply to the
    // next question.
    platform::DialogTestHook::setHandler([&](const platform::DialogSnapshot&) {
        ++asked;
        return platform::DialogAnswer{answer, std::nullopt, QString()};
    });
    DebutAttente(QStringLiteral("Exportation"), true);
    EXPECT_FALSE(AttenteAnnulee());
    EXPECT_EQ(asked, 0);
    GetFormAttente()->close(); // the close button asks to stop
    // The close button does not remove the window, since the work it stands for is still running;
    // it only requests a stop.
    EXPECT_NE(GetFormAttente(), nullptr);
    EXPECT_FALSE(AttenteAnnulee());
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(AttenteAnnulee()); // forgotten: not asked again
    EXPECT_EQ(asked, 1);
    answer = 6; // Yes
    // After a refusal a new request is needed before the question comes again; this time the Yes
    // makes AttenteAnnulee true.
    GetFormAttente()->close();
    EXPECT_TRUE(AttenteAnnulee());
}

// A work that reports its progress at every record: the bar takes each new
// position, and is painted (and a stop asked is seen) with the events, which
// the progress lets through at most every 50 ms.
TEST_F(Wait, ProgressAtEveryStepIsPaintedWithTheEventsAtMostEveryFiftyMilliseconds)
{
    qint64 now = 1000;
    // Time stands still unless the test moves it, so the 50 ms limit can be checked to the
    // millisecond whatever the machine's speed.
    TPaceTimer::Clock() = [&now] { return now; };
    // Takes the clock back on any way out of the test. It is declared after now and so destroyed
    // first, which leaves no moment when the clock would read a variable that is gone.
    struct TClockBack {
        ~TClockBack() { TPaceTimer::Clock() = nullptr; }
    } back;
    DebutAttente(QStringLiteral("Exportation"), true);
    GetFormAttente()->show(); // on a screen, the window is shown
    platform::test_support::EventCounter paints(QEvent::Paint);
    WaitBar()->installEventFilter(&paints);
    AttenteProgression(QString(), 1);
    const int first = paints.count;
    EXPECT_EQ(first, 1) << "the first step lets the events through";
    // Ten thousand records within the same 50 ms: no paint, the bar at the last value.
    for (int i = 0; i < 10000; ++i)
        AttenteProgression(QStringLiteral("Création de la page :\r%1").arg(i / 100), 1 + i / 100);
    EXPECT_EQ(paints.count, first);
    // The last record is i = 9999, which gives 1 + 9999 / 100 = 100 in whole numbers. The value is
    // current although no paint has taken place.
    EXPECT_EQ(WaitBar()->value(), 100);
    // A stop asked meanwhile waits for the next passage of the events.
    int asked = 0;
    platform::DialogTestHook::setHandler([&](const platform::DialogSnapshot&) {
        ++asked;
        return platform::DialogAnswer{6, std::nullopt, QString()};
    });
    // Posted and not sent, so it waits in the queue until the events are let through. Qt deletes
    // posted events itself, hence the allocation without a delete.
    QCloseEvent* close = new QCloseEvent;
    QCoreApplication::postEvent(GetFormAttente(), close);
    // From 1000 to 1050 is exactly 50 ms, which is not enough: the bar is not painted and the
    // close request stays in the queue. The extra millisecond below lets both through.
    now += 50;
    AttenteProgression(QString(), 100);
    EXPECT_EQ(paints.count, first) << "50 ms are not more than 50 ms";
    EXPECT_FALSE(AttenteAnnulee());
    now += 1;
    AttenteProgression(QString(), 100);
    EXPECT_EQ(paints.count, first + 1) << "one paint for all that changed";
    EXPECT_TRUE(AttenteAnnulee());
    EXPECT_EQ(asked, 1);
}

TEST(WaitEstimate, TimeLeftFromTheProgress)
{
    // 25 percent took 30 seconds, so the remaining 75 percent take three times as long: 30000 × 75
    // / 25 = 90000.
    EXPECT_DOUBLE_EQ(WaitEstimateMs(25, 30000, 0), 90000);
    struct Case {
        double leftMs;
        const char* text;
    };
    // The text shows one second more than the whole seconds left: 90 s reads 1:31, 3599 s reads
    // 1:00:00 and 1 ms reads 0:00:01. Hours run past 24 without turning into days.
    for (const Case& c : {Case{90000, "Temps restant: 0:01:31"}, Case{3599000, "Temps restant: 1:00:00"},
                          Case{25 * 3600000.0, "Temps restant: 25:00:01"}, Case{1, "Temps restant: 0:00:01"}})
        EXPECT_EQ(WaitEstimateText(c.leftMs), QString::fromUtf8(c.text)) << c.leftMs;
    // With no progress there is nothing to divide by, so the third argument comes back as the
    // estimate. A time of 0 gives no text at all.
    EXPECT_DOUBLE_EQ(WaitEstimateMs(0, 30000, 500), 500);
    EXPECT_TRUE(WaitEstimateText(0).isEmpty());
}

} // namespace
