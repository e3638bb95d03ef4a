// The printing of a spreadsheet grid: its pages with their header and
// footer on the PDF output, the pages chosen in the dialog, and the preview.
#include "controls/fspread8.h"
#include "helpers/program_identity.h"
#include "print/framework/grid_print.h"
#include "print_test_support.h"

#include <QDate>
#include <cstring>
#include <QLocale>

using namespace fer;
using namespace fer::print_test;

namespace {

// Prints a grid into PDF files with scripted answers in place of the user, then reads back the
// page count and the text. The fixture fills 200 rows of 3 columns, and threePages trims them
// until the results object counts three pages, so the tests can rely on known page numbers. The
// print dialog and the preview are answered by a callback held in ScopedPrintAnswers, which must
// be installed before PrintDatas and stay alive while it runs. The last test does without the
// fixture and exercises the preview control alone.
struct GridPrint : PdfPrinterFixture {
    std::unique_ptr<QWidget> owner;
    std::unique_ptr<TFSpread8> grid;
    QWidget* form = nullptr;
    void SetUp() override
    {
        PdfPrinterFixture::SetUp();
        owner = std::make_unique<QWidget>();
        form = owner.get();
        // The pages are later searched for "Pravelo 5.16", which carries these two numbers.
        VersionMajor = 5;
        VersionMinor = 16;
        grid = std::make_unique<TFSpread8>(form);
        grid->HandleNeeded();
        grid->SetMaxCols(3);
        grid->SetMaxRows(200);
        // A cell names its own place: row 12, column 3 holds L12C3, so a text found in the PDF
        // tells which rows were printed. SetData takes the column first, the text puts the row
        // first.
        for (int32_t r = 1; r <= 200; ++r)
            for (int32_t c = 1; c <= 3; ++c)
                grid->SetData(c, r, QStringLiteral("L%1C%2").arg(r).arg(c));
    }
    void TearDown() override
    {
        // The grid was built on the owner's widget, so it goes first.
        grid.reset();
        owner.reset();
        PdfPrinterFixture::TearDown();
    }
    // Rows until the grid prints on exactly three pages.
    void threePages(TResults& results)
    {
        // PageCount is asked before PrintDatas receives the grid, so the grid is attached here.
        results.Spread = grid.get();
        // Counting down stops at the largest even row count that gives three pages, and the grid
        // keeps that count for the test.
        for (int rows = 200; rows >= 10; rows -= 2) {
            grid->SetMaxRows(rows);
            if (results.PageCount() == 3)
                return;
        }
        FAIL() << "no row count gives three pages";
    }
};

TEST_F(GridPrint, EveryPageHasItsHeaderAndFooter)
{
    TResults results(form);
    results.FNomFic = QStringLiteral("Résultats TGBT");
    threePages(results);
    platform::ScopedPrintAnswers answers([this](const platform::PrintSnapshot&) { return acceptInto(file("grid.pdf")); });
    ASSERT_TRUE(results.PrintDatas(grid.get(), false));
    EXPECT_EQ(platform::PrintTestHook::shown().value(0).maxPage, 3);
    EXPECT_EQ(pdfPages(file("grid.pdf")), 3);
    // Form feeds separate the pages. value() gives an empty string for a page that is not there,
    // so the checks below fail without reading past the list.
    const QStringList pages = pdfText(file("grid.pdf")).split(QLatin1Char('\f'));
    const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(pages.value(i).contains(QStringLiteral("%1/3").arg(i + 1)));
        EXPECT_TRUE(pages.value(i).contains(QLatin1String("Pravelo 5.16")));
        EXPECT_TRUE(pages.value(i).contains(QStringLiteral("Résultats TGBT ") + today));
    }
    EXPECT_TRUE(pages.value(0).contains(QLatin1String("L1C1")));
}

TEST_F(GridPrint, PagesTwoAndThreeAlonePrintTwoPages)
{
    TResults results(form);
    results.FNomFic = QStringLiteral("Résultats");
    threePages(results);
    platform::ScopedPrintAnswers answers([this](const platform::PrintSnapshot&) {
        platform::PrintAnswer a = acceptInto(file("part.pdf"));
        a.pageNumbers = true;
        // Both ends are included: 2 to 3 makes two pages.
        a.fromPage = 2;
        a.toPage = 3;
        return a;
    });
    ASSERT_TRUE(results.PrintDatas(grid.get(), false));
    EXPECT_EQ(pdfPages(file("part.pdf")), 2);
    // L1C1 can match nothing but the first cell, so its absence shows that page one was left out.
    EXPECT_FALSE(pdfText(file("part.pdf")).contains(QLatin1String("L1C1")));
}

TEST_F(GridPrint, ACatalogueTablePrintsNoColumnHeaders)
{
    TResults results(form);
    results.FIsFichierDB = true;
    EXPECT_EQ(results.InitialFormat().fShowColHeaders, 0);
    results.FIsFichierDB = false;
    EXPECT_NE(results.InitialFormat().fShowColHeaders, 0);
    // One twelfth of an inch at the top, in single precision.
    const float top = results.InitialFormat().fMarginTop;
    uint32_t bits;
    // Comparing the bits demands the exact float nearest to 1/12, where a tolerance would accept a
    // neighbour.
    std::memcpy(&bits, &top, 4);
    EXPECT_EQ(bits, 0x3DAAAAABu);
}

TEST_F(GridPrint, ThePreviewButtonClosesTheDialogAndOpensThePreview)
{
    TResults results(form);
    threePages(results);
    QStringList previewTexts;
    platform::ScopedPrintAnswers answers([&](const platform::PrintSnapshot& s) {
        platform::PrintAnswer a;
        // One callback serves both windows and tells them apart by kind.
        if (s.kind == QLatin1String("print"))
            a.preview = s.previewButton;
        if (s.kind == QLatin1String("gridpreview"))
            previewTexts = s.texts;
        return a;
    });
    // The result is false although the preview opened; ActPreview is what records that choice.
    EXPECT_FALSE(results.PrintDatas(grid.get(), true));
    EXPECT_TRUE(results.ActPreview);
    // Three pages: "2 pages" is offered, "4 pages" is not.
    EXPECT_EQ(previewTexts, QStringList({"Aperçu", "Page 1 sur 3", "Mode normal", "Page entière", "2 pages"}));
}

TEST_F(GridPrint, PrintingFromThePreviewThenCancellingShowsThePreviewAgain)
{
    TResults results(form);
    threePages(results);
    int previews = 0, dialogs = 0;
    platform::ScopedPrintAnswers answers([&](const platform::PrintSnapshot& s) {
        platform::PrintAnswer a;
        if (s.kind == QLatin1String("print")) {
            ++dialogs;
            // The path is dialog, preview, dialog, preview: the first dialog asks for the preview,
            // "Imprimer" there opens a second dialog without the preview button, and leaving that
            // one unanswered leads back to the preview.
            a.preview = dialogs == 1;
            EXPECT_EQ(s.previewButton, dialogs == 1);
        }
        if (s.kind == QLatin1String("gridpreview"))
            a.accepted = ++previews == 1; // "Imprimer" the first time, "Fermer" the second
        return a;
    });
    results.PrintDatas(grid.get(), true);
    EXPECT_EQ(previews, 2);
    EXPECT_EQ(dialogs, 2);
}

TEST(PreviewControl, SettingsAreSentOnlyWhenTheyChange)
{
    platform::test_support::app();
    TPreviewSpr8 preview;
    preview.SetPageBorderWidth(2);
    EXPECT_EQ(preview.SettingsSent, 0);
    // The view type and the page counts are tied: two pages across selects the multiple view, and
    // the whole-page view puts both counts back to 1.
    preview.SetPageMultiCntH(2);
    EXPECT_EQ(preview.PageViewType(), pvMultiplePages);
    preview.SetPageViewType(pvWholePage);
    EXPECT_EQ(preview.PageMultiCntH(), 1);
    EXPECT_EQ(preview.PageMultiCntV(), 1);
    int changes = 0;
    preview.OnSpvPageChange = [&](QObject*) { ++changes; };
    preview.SetPageCurrent(1);
    EXPECT_EQ(changes, 1);
    preview.SethWndSpread(nullptr);
    EXPECT_EQ(preview.hWndSpread(), nullptr);
}

} // namespace
