// The dossier printer of a run: its dossiers made before the first page,
// each filled before it is drawn, and the run ended once, on every path.
#include "folios/fer_composite_printer.h"
#include "print/documents/document_model.h"
#include "print/framework/preview_windows.h"
#include "print_test_support.h"

using namespace fer;
using namespace fer::print_test;

namespace {

struct Run : PdfPrinterFixture {
    TFerCompositePrinterOutExt run;
    int prepared = 0, done = 0, filled = 0;
    QVector<TPrinterOut*> printers;

    void SetUp() override
    {
        PdfPrinterFixture::SetUp();
        run.Title = QStringLiteral("Dossier");
        run.PreparePrinting = [this](TFerCompositePrinterOutExt* r) {
            ++prepared;
            auto* dossier = new TFerCompositePrinterOut(r);
            dossier->InitialisePrinting = [this](TFerCompositePrinterOut* d) {
                ++filled;
                auto* p = new TPrinterOut(d);
                numberedPages(*p, 2, QStringLiteral("Folio "));
                printers << p;
                d->AddItem(p);
            };
            r->AddItem(dossier);
        };
        run.DonePrinting = [this](TFerCompositePrinterOutExt* r) {
            ++done;
            r->ClearItems();
        };
    }
};

TEST_F(Run, PrintCountsThePagesForTheDialogAndEndsTheRunOnce)
{
    int offered = 0;
    platform::ScopedPrintAnswers answers([&](const platform::PrintSnapshot& s) {
        offered = s.maxPage;
        return acceptInto(file("run.pdf"));
    });
    EXPECT_TRUE(run.Print(false, true));
    EXPECT_EQ(offered, 2);
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(run.FPageCount, 2);
    EXPECT_EQ(run.JobStatus, jsOk);
    EXPECT_EQ(pdfPages(file("run.pdf")), 2);
    EXPECT_FALSE(run.Running());
}

TEST_F(Run, TheDialogsPreviewButtonEndsTheRunAndIsToldToTheCaller)
{
    platform::ScopedPrintAnswers answers([](const platform::PrintSnapshot& s) {
        platform::PrintAnswer a;
        a.preview = s.kind == QLatin1String("print");
        return a;
    });
    EXPECT_FALSE(run.Print(true, true));
    EXPECT_TRUE(run.PreviewChosen());
    EXPECT_EQ(done, 1);
}

TEST_F(Run, AFailingCountEndsTheRunToo)
{
    run.PreparePrinting = [this](TFerCompositePrinterOutExt* r) {
        ++prepared;
        auto* dossier = new TFerCompositePrinterOut(r);
        auto* p = new TPrinterOut(dossier);
        p->OnPrintClient = [](TCustomPrinterOut*, int) { throw std::runtime_error("Modèle introuvable"); };
        dossier->AddItem(p);
        r->AddItem(dossier);
    };
    platform::ScopedPrintAnswers answers;
    EXPECT_THROW(run.Print(false, true), std::runtime_error);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(run.Running());
    EXPECT_EQ(run.State, psNone);
}

TEST_F(Run, ThePreviewShowsTheFirstPageOfTheRun)
{
    QStringList texts;
    platform::ScopedPrintAnswers answers([&](const platform::PrintSnapshot& s) {
        texts = s.texts;
        return platform::PrintAnswer{};
    });
    run.Preview(true);
    EXPECT_EQ(texts.value(0), QStringLiteral("Prévisualisation d'impression"));
    EXPECT_TRUE(texts.contains(QStringLiteral("Page : 1/2")));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(run.State, psNone);
}

// The preview window closed by Escape (its dialog rejected) ends the run as its close button does.
TEST_F(Run, APreviewWindowClosedByItsKeysEndsTheRun)
{
    {
        TFrmStdPreview window(&run, nullptr);
        run.State = psPreview;
        window.SetPrinterOut(&run);
        EXPECT_EQ(prepared, 1);
        EXPECT_TRUE(run.Running());
        window.reject();
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(run.Running());
        window.close();
        EXPECT_EQ(done, 1);
        run.State = psNone;
    }
    EXPECT_EQ(done, 1);
}

TEST(FolioPrinters, EachDocumentKindHasItsPrinter)
{
    // The dossier's printer needs the application, whichever test runs first.
    platform::test_support::app();
    TFerCompositePrinterOut dossier;
    struct Case {
        int kind, route;
        const char* printer; // none: the kind has no printer here
    } cases[] = {{1, 0, "fer::TPrintPdG"},  {2, 0, "fer::TPrintList"}, {3, 0, "fer::TPrintTabs"},
                 {4, 0, "fer::TPrintTabs"}, {7, 0, "fer::TPrintTabs"}, {31, 0, "fer::TPrintTabs"},
                 {17, 1, "fer::TPrintTabs"}, {17, 3, nullptr},          {9, 0, "fer::TPrintUGen"},
                 {10, 0, "fer::TPrintUnifTab"},
                 {14, 0, nullptr},          {255, 0, nullptr}};
    for (const Case& c : cases) {
        TModeleDoc model;
        model.ModelType = uint8_t(c.kind);
        model.TypeChemin = uint8_t(c.route);
        std::unique_ptr<TPrinterOut> printer(CreateDoc(model, &dossier));
        if (!c.printer) {
            EXPECT_EQ(printer, nullptr) << c.kind;
            continue;
        }
        ASSERT_NE(printer, nullptr) << c.kind;
        EXPECT_STREQ(printer->metaObject()->className(), c.printer) << c.kind;
        // The dossier owns its documents' printers for their life.
        EXPECT_EQ(printer->parent(), &dossier);
    }
}

} // namespace
