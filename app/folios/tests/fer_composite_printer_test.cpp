// The dossier printer of a run: its dossiers made before the first page,
// each filled before it is drawn, and the run ended once, on every path.
#include "folios/fer_composite_printer.h"
#include "folios/fer_printer_out_folio.h"
#include "folios/print_job_state.h"
#include "catalogues/field_numbers.h"
#include "catalogues/field_references.h"
#include "controls/record_dataset.h"
#include "print/documents/document_model.h"
#include "print/framework/preview_windows.h"
#include "print_test_support.h"
#include "projectwindow/mdi_child.h"

using namespace fer;
using namespace fer::print_test;

namespace {

// A run of one dossier with one two-page printer, built in stages by callbacks. SetUp only
// installs them: the run calls PreparePrinting to get its dossier, the dossier calls
// InitialisePrinting to get its printer, and DonePrinting empties the run. The counters record how
// often these stages ran, so a test can tell a run built or ended twice from one built and ended
// once.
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
            // The dossier is added empty. Its pages exist once InitialisePrinting has run, so a
            // page count taken before that has nothing to count.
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
        // PreparePrinting adds a new dossier at each call, and emptying the items here keeps the
        // dossiers of one run out of the next. Tests that replace this callback call ClearItems
        // themselves for the same reason.
        run.DonePrinting = [this](TFerCompositePrinterOutExt* r) {
            ++done;
            r->ClearItems();
        };
    }
};

TEST_F(Run, PrintCountsThePagesForTheDialogAndEndsTheRunOnce)
{
    int offered = 0;
    // The callback takes the place of the user: it receives what the dialog shows and returns the
    // answer, here an acceptance that prints into a PDF file. It holds while the object is in
    // scope.
    platform::ScopedPrintAnswers answers([&](const platform::PrintSnapshot& s) {
        offered = s.maxPage;
        return acceptInto(file("run.pdf"));
    });
    EXPECT_TRUE(run.Print(false, true));
    // One dossier of two pages gives 2. The dialog already knows it, so the pages were counted
    // before the question was put.
    EXPECT_EQ(offered, 2);
    // Counting and drawing share one build: both counters stay at 1 although the pages are first
    // counted for the dialog and then printed.
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(run.FPageCount, 2);
    EXPECT_EQ(run.JobStatus, jsOk);
    EXPECT_EQ(pdfPages(file("run.pdf")), 2);
    EXPECT_FALSE(run.Running());
}

// The dialog of a dossier not yet built shows the dossier's pages, not the
// "1 to 1" of a printer that has not counted them.
TEST_F(Run, ThePrintDialogOffersTheDossiersWholeRange)
{
    // Neither value is a page number, so a dialog that was not asked would fail the checks below
    // instead of matching by chance.
    int from = -1, to = -1;
    platform::ScopedPrintAnswers answers([&](const platform::PrintSnapshot& s) {
        from = s.fromPage;
        to = s.toPage;
        return acceptInto(file("range.pdf"));
    });
    // The run starts with the range 1 to 1 of a printer not yet counted. The dialog has to offer 1
    // to 2 in its place, and accepting that range prints both pages.
    run.FromPage = run.ToPage = 1;
    EXPECT_TRUE(run.Print(false, true));
    EXPECT_EQ(from, 1);
    EXPECT_EQ(to, 2);
    EXPECT_EQ(pdfPages(file("range.pdf")), 2);
}

TEST_F(Run, TheDialogsPreviewButtonEndsTheRunAndIsToldToTheCaller)
{
    platform::ScopedPrintAnswers answers([](const platform::PrintSnapshot& s) {
        platform::PrintAnswer a;
        // The preview button is pressed on a snapshot of kind "print" and on no other. The
        // callback also serves other windows, and those get an answer with preview false.
        a.preview = s.kind == QLatin1String("print");
        return a;
    });
    // Print returns false because nothing was printed. PreviewChosen is what tells the caller that
    // the preview was asked for.
    EXPECT_FALSE(run.Print(true, true));
    EXPECT_TRUE(run.PreviewChosen());
    EXPECT_EQ(done, 1);
}

TEST_F(Run, AFailingCountEndsTheRunToo)
{
    // This build skips InitialisePrinting and adds the printer directly. Its drawing callback
    // throws, so the run fails as soon as a page is drawn to be counted.
    run.PreparePrinting = [this](TFerCompositePrinterOutExt* r) {
        ++prepared;
        auto* dossier = new TFerCompositePrinterOut(r);
        auto* p = new TPrinterOut(dossier);
        p->OnPrintClient = [](TCustomPrinterOut*, int) { throw std::runtime_error("Modèle introuvable"); };
        dossier->AddItem(p);
        r->AddItem(dossier);
    };
    platform::ScopedPrintAnswers answers;
    // The exception must reach the caller unchanged, and the run must still be ended on the way
    // out: DonePrinting called once, Running false and State back to psNone.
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
    // QStringList::value gives an empty string when the list is empty, so a preview that never
    // opened fails this comparison instead of reading out of range.
    EXPECT_EQ(texts.value(0), QStringLiteral("Prévisualisation d'impression"));
    // The "/2" needs the total, so the pages are counted by the time the first one is shown.
    EXPECT_TRUE(texts.contains(QStringLiteral("Page : 1/2")));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(run.State, psNone);
}

// The preview window closed by Escape (its dialog rejected) ends the run as its close button does.
TEST_F(Run, APreviewWindowClosedByItsKeysEndsTheRun)
{
    {
        // The window is destroyed at the end of this inner block, which lets the last check cover
        // its destructor as well as reject and close.
        TFrmStdPreview window(&run, nullptr);
        // The state is set by hand because the window is opened directly here and not through
        // Preview. It is put back by hand below.
        run.State = psPreview;
        window.SetPrinterOut(&run);
        // Handing the run to the window is what builds it: nothing has called Print or Preview at
        // this point.
        EXPECT_EQ(prepared, 1);
        EXPECT_TRUE(run.Running());
        window.reject();
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(run.Running());
        // Closing after the rejection finds the run already ended and must not call DonePrinting
        // again.
        window.close();
        EXPECT_EQ(done, 1);
        run.State = psNone;
    }
    EXPECT_EQ(done, 1);
}

// A keeper of the general diagram that tells what it was asked.
struct RecordingDiagram : TKeptGeneralDiagram {
    // The count lives in the test, since the keeper is handed over in a unique_ptr and cannot be
    // asked after the run.
    int* restored;
    explicit RecordingDiagram(int* r) : restored(r) {}
    void Restore() override { ++*restored; }
};

TEST_F(Run, TheJobKeepsTheDiagramAndThePreferencesAndGivesThemBackUnmodified)
{
    TMDIChild child;
    child.FOptGen.OptEtiqUnif.LargeurEtiq = 120;
    // Cleared after the label width is set, so a modified flag seen at the end can only come from
    // the run.
    child.SetAffModified(false);
    run.SetDocAff(&child);
    int kept = 0, restored = 0;
    // These hooks are reached through a shared accessor and not through the run, so they stay
    // installed until they are reset below.
    GeneralDiagramPrinting().Keep = [&](TProjectDocument& doc) -> std::unique_ptr<TKeptGeneralDiagram> {
        EXPECT_EQ(&doc, &child);
        ++kept;
        return std::make_unique<RecordingDiagram>(&restored);
    };
    // The cell size depends on whether Keep was called first: 30 after it, 12 before it. Finding
    // 30 in the dossier therefore proves the order.
    GeneralDiagramPrinting().Cells = [&](TProjectDocument&) {
        // The diagram is in its print settings once kept.
        return TGeneralDiagramCells{kept ? 30 : 12, 95};
    };
    TFerCompositePrinterOut* dossier = nullptr;
    const auto prepare = run.PreparePrinting;
    run.PreparePrinting = [&](TFerCompositePrinterOutExt* r) {
        prepare(r);
        dossier = qobject_cast<TFerCompositePrinterOut*>(r->Items.value(0));
        // Printing changes the preferences it prints with.
        child.FOptGen.OptEtiqUnif.LargeurEtiq = 200;
    };
    // A value of -1 at the end would mean that DonePrinting never got this far; 0 would mean that
    // the diagram was still in its print settings at that moment.
    int restoredWhenDone = -1;
    run.DonePrinting = [&](TFerCompositePrinterOutExt* r) {
        ASSERT_NE(dossier, nullptr);
        EXPECT_EQ(dossier->SCellSize, 30);
        EXPECT_EQ(dossier->SWidthColEtiq, 95);
        restoredWhenDone = restored;
        r->ClearItems();
    };
    platform::ScopedPrintAnswers answers([&](const platform::PrintSnapshot&) { return acceptInto(file("kept.pdf")); });
    EXPECT_TRUE(run.Print(false, true));
    // Resetting the hooks prepares the second print below and keeps these lambdas, which refer to
    // local variables, from outliving the test.
    GeneralDiagramPrinting() = TGeneralDiagramPrinting{};
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(restoredWhenDone, 1) << "the diagram is back before the run's parts are freed";
    // The width goes from 120 to 200 while the run is prepared and is back at 120 afterwards,
    // without the project being marked as modified.
    EXPECT_EQ(child.FOptGen.OptEtiqUnif.LargeurEtiq, 120);
    EXPECT_FALSE(child.AffModified());
    // Without a keeper installed the run prints as well and keeps nothing of the diagram.
    run.DonePrinting = [&](TFerCompositePrinterOutExt* r) {
        // PreparePrinting has replaced the pointer with the dossier of this second run. With no
        // Cells hook its cell size stays 0.
        EXPECT_EQ(dossier->SCellSize, 0);
        r->ClearItems();
    };
    EXPECT_TRUE(run.Print(false, true));
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(child.FOptGen.OptEtiqUnif.LargeurEtiq, 120);
}

TEST(DossierParameters, ARunAsksForNewPagesOnlyWhenWhatItPrintsChanged)
{
    platform::test_support::app();
    struct Case {
        const char* what;
        std::function<void(TMDIChild&)> change;
        bool changed;
    };
    const Case cases[] = {
        {"nothing", [](TMDIChild&) {}, false},
        {"a parameter byte", [](TMDIChild& c) { c.FParamImp.PageDeGardeGlobale = !c.FParamImp.PageDeGardeGlobale; }, true},
        {"the first page", [](TMDIChild& c) { c.FPrintStartPageNum = 3; }, true},
        {"a stored first page 0 (numbered from 1)", [](TMDIChild& c) { c.FPrintStartPageNum = 0; }, false},
        {"a name of the list", [](TMDIChild& c) { c.ListDistToPrint[1] = QStringLiteral("TD2"); }, true},
        {"the backup list's length", [](TMDIChild& c) { c.ListDistToPrintSecours << QStringLiteral("TGBT"); }, true},
        {"the list while all are printed",
         [](TMDIChild& c) {
             c.ListDistToPrint[1] = QStringLiteral("TD2");
             c.FParamImp.bDistri_Toutes = true;
         },
         true},
    };
    // Each case gets a new project and a new run, so one change cannot affect the next case.
    for (const Case& c : cases) {
        TMDIChild child;
        // The lists count only while this flag is off. The last case turns it on after the run
        // took its copy, so the parameters themselves differ and new pages are needed.
        child.FParamImp.bDistri_Toutes = false;
        child.ListDistToPrint = {QStringLiteral("TGBT"), QStringLiteral("TD1")};
        TFerCompositePrinterOutExt run;
        run.SetDocAff(&child);
        // The run takes its own copies before the case changes the project. ParamsChanged compares
        // these copies with the project as it stands afterwards.
        run.SetLocParamImp(child.FParamImp);
        run.SetLocListDistToPrint(child.ListDistToPrint);
        // The run's first page is 1. A stored 3 differs from it, while a stored 0 is read as 1 and
        // does not.
        run.StartPageNumber = 1;
        c.change(child);
        EXPECT_EQ(run.ParamsChanged(), c.changed) << c.what;
    }
    // All distributions printed: the lists do not count, the parameters do.
    TMDIChild child;
    child.FParamImp.bDistri_Toutes = true;
    TFerCompositePrinterOutExt run;
    run.SetDocAff(&child);
    run.SetLocParamImp(child.FParamImp);
    // The run was given no list at all, so the two lists differ here, and the answer is still
    // false.
    child.ListDistToPrint = {QStringLiteral("TGBT")};
    EXPECT_FALSE(run.ParamsChanged());
    // A dossier compares its own parameters only.
    TFerCompositePrinterOut dossier;
    dossier.SetDocAff(&child);
    dossier.SetLocParamImp(child.FParamImp);
    EXPECT_FALSE(dossier.ParamsChanged());
    child.FParamImp.DossierParTableau = !child.FParamImp.DossierParTableau;
    EXPECT_TRUE(dossier.ParamsChanged());
}

TEST_F(Run, ABlocksGuidAttributeIsAskedOnlyWhileADossierIsDrawnAndOnlyOfATableThatHasOne)
{
    auto* dossier = new TFerCompositePrinterOut(&run);
    run.AddItem(dossier);
    TFerPrinterOutFolio folio(dossier, TModeleDoc{});
    TAttributsBlock block;
    // The part after the underscore, "TAB", is the signature used to find the table.
    block.FBlockName = QStringLiteral("DEPART_TAB");
    TAttribInfos infos;
    // No dossier drawn yet: no attribute asked.
    EXPECT_FALSE(folio.DoGetAttributGUID(block, infos));
    EXPECT_TRUE(infos.Id.isEmpty());
    // This call makes the dossier the active one, which the check below confirms. The same block
    // that gave no attribute before now gets one.
    run.UpdatePrinterFontDPI();
    ASSERT_EQ(run.ActiveCompositePrinterOut(), dossier);
    TJvKprFerDataset* boards = GetTableFromSignature(QStringLiteral("TAB"));
    ASSERT_NE(boards, nullptr);
    // The field number is looked up, not written as a constant, so the test follows the table's
    // definition. The expected Id is the signature, a space and this number.
    const int number = FieldNameToChpNum(QStringLiteral("GUID"), *boards);
    ASSERT_GT(number, 0);
    // The return value is false here as it was with no dossier drawn; the filled infos make the
    // difference. A name that leads to no usable table returns true.
    EXPECT_FALSE(folio.DoGetAttributGUID(block, infos));
    EXPECT_EQ(infos.Id, QStringLiteral("TAB %1").arg(number));
    EXPECT_EQ(infos.Name, QStringLiteral("GUID"));
    EXPECT_EQ(infos.BlockName, QStringLiteral("TAB"));
    // No table after the name's "_", or one without such a field: no attribute.
    for (const char* name : {"DEPART", "DEPART_XYZ"}) {
        TAttribInfos none;
        block.FBlockName = QString::fromLatin1(name);
        EXPECT_TRUE(folio.DoGetAttributGUID(block, none)) << name;
        EXPECT_TRUE(none.Id.isEmpty()) << name;
    }
    run.ClearItems();
}

TEST(FolioPrinters, EachDocumentKindHasItsPrinter)
{
    // The dossier's printer needs the application, whichever test runs first.
    platform::test_support::app();
    TFerCompositePrinterOut dossier;
    // The kind alone selects the printer in most rows. Kind 17 also depends on the route: 1 gives
    // the table printer and 3 the TPrintGChem one.
    struct Case {
        int kind, route;
        const char* printer; // none: the kind has no printer here
    } cases[] = {{1, 0, "fer::TPrintPdG"},  {2, 0, "fer::TPrintList"}, {3, 0, "fer::TPrintTabs"},
                 {4, 0, "fer::TPrintTabs"}, {7, 0, "fer::TPrintTabs"}, {31, 0, "fer::TPrintTabs"},
                 {17, 1, "fer::TPrintTabs"}, {17, 3, "fer::TPrintGChem"},          {9, 0, "fer::TPrintUGen"},
                 {10, 0, "fer::TPrintUnifTab"},
                 {14, 0, nullptr},          {255, 0, "fer::TPrintEcran"}, {8, 0, "fer::TPrintEcran"},
                 {13, 0, "fer::TPrintNom"},  {16, 0, "fer::TPrintGraph"}, {11, 0, "fer::TPrintPDF"},
                 {12, 0, "fer::TPrintGraphics"}, {27, 0, "fer::TPrintGraphics"}};
    for (const Case& c : cases) {
        TModeleDoc model;
        model.ModelType = uint8_t(c.kind);
        model.TypeChemin = uint8_t(c.route);
        // The unique_ptr deletes the printer before the dossier is destroyed. A QObject deleted
        // first removes itself from its parent, so it is not deleted twice.
        std::unique_ptr<TPrinterOut> printer(CreateDoc(model, &dossier));
        if (!c.printer) {
            EXPECT_EQ(printer, nullptr) << c.kind;
            continue;
        }
        ASSERT_NE(printer, nullptr) << c.kind;
        // The name comes from the Qt meta-object and includes the namespace. A printer class
        // without its own Q_OBJECT would report its base class here.
        EXPECT_STREQ(printer->metaObject()->className(), c.printer) << c.kind;
        // The dossier owns its documents' printers for their life.
        EXPECT_EQ(printer->parent(), &dossier);
    }
}

} // namespace

namespace {

// A run of one dossier holding one folio printer of a model kind, its pages numbered.
struct DocumentAction : Run {
    // The page count is read when the dossier is filled, so a change made by the configuration
    // shows up in the next build.
    int pages = 3;
    int kind = 4;
    QVector<int> configured;
    // ConfigureDocument is a static member shared by all runs. Its value is kept here and put back
    // in TearDown, so that a lambda holding this fixture does not survive it.
    std::function<bool(QWidget*, const TModeleDoc&, bool)> saved = TFerCompositePrinterOutExt::ConfigureDocument;

    void SetUp() override
    {
        Run::SetUp();
        run.PreparePrinting = [this](TFerCompositePrinterOutExt* r) {
            ++prepared;
            auto* dossier = new TFerCompositePrinterOut(r);
            dossier->InitialisePrinting = [this](TFerCompositePrinterOut* d) {
                TModeleDoc model;
                // Each build gives its model another number: 41 for the first, 42 for the second.
                // The recorded number thus tells which build was configured.
                model.IdxModel = 40 + prepared;
                model.ModelType = uint8_t(kind);
                auto* p = new TFerPrinterOutFolio(d, model);
                numberedPages(*p, pages, QStringLiteral("Folio "));
                d->AddItem(p);
            };
            r->AddItem(dossier);
        };
        TFerCompositePrinterOutExt::ConfigureDocument = [this](QWidget*, const TModeleDoc& model, bool) {
            configured << model.IdxModel;
            pages = 1;
            // True reports that the model was changed, which is what makes the run build itself
            // again.
            return true;
        };
    }
    void TearDown() override
    {
        TFerCompositePrinterOutExt::ConfigureDocument = saved;
        Run::TearDown();
    }
};

TEST_F(DocumentAction, OnATablePageItConfiguresItsModelAndTheRunIsBuiltAgainEndingOnTheNewLastPage)
{
    bool enabledOnThirdPage = false;
    int pagesAfter = 0, pageAfter = 0;
    platform::ScopedPrintAnswers answers([&](const platform::PrintSnapshot&) {
        auto* window = qobject_cast<TFrmStdPreview*>(run.FrmStdPreview.data());
        if (!window)
            return platform::PrintAnswer{};
        window->PPreview1->SetPage(3);
        // QWidget::grab renders at once, without waiting for a paint event, so the buttons are
        // updated from a page that has really been drawn.
        window->PPreview1->grab(); // the page drawn
        window->UpdateBtns();
        enabledOnThirdPage = window->ActConfigDoc->isEnabled();
        window->ActConfigDoc->trigger();
        pagesAfter = window->PPreview1->PageCount();
        pageAfter = window->PPreview1->PageNumber();
        return platform::PrintAnswer{};
    });
    run.Preview(true);
    EXPECT_TRUE(enabledOnThirdPage);
    EXPECT_EQ(configured, QVector<int>{41}) << "the model of the page shown";
    EXPECT_EQ(prepared, 2) << "the run built again";
    EXPECT_EQ(pagesAfter, 1);
    EXPECT_EQ(pageAfter, 1) << "past the new last page";
    // One end belongs to the build that was replaced, the other to the rebuilt run when the
    // preview closes.
    EXPECT_EQ(done, 2);
}

TEST_F(DocumentAction, AnUnchangedModelLeavesTheRunAsItWas)
{
    // The steps of a preview are done by hand: start the job, count, then fetch page 2 from the
    // run and from its active dossier, so that a current page exists to configure.
    run.BeginPrintJob();
    run.GetPageCount();
    run.GetPrintOutPage(2);
    run.ActiveCompositePrinterOut()->GetPrintOutPage(2);
    bool asked = false;
    // The assignment records the call, and its negation returns false, the answer for a model left
    // unchanged.
    TFerCompositePrinterOutExt::ConfigureDocument = [&](QWidget*, const TModeleDoc&, bool) { return !(asked = true); };
    EXPECT_FALSE(run.ConfigDocExecute(nullptr, nullptr));
    EXPECT_TRUE(asked);
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(run.PageCount, 3);
    run.EndPrintJob();
}

struct KindCase {
    int kind;
    bool available;
};

class DocumentActionKinds : public DocumentAction, public ::testing::WithParamInterface<KindCase> {};

TEST_P(DocumentActionKinds, IsAvailableOnlyOnPreviewedPagesOfKindsWithSettings)
{
    // The kind must be set before the job begins, because the model is created from it while the
    // dossier is filled.
    kind = GetParam().kind;
    run.BeginPrintJob();
    run.GetPageCount();
    run.GetPrintOutPage(1);
    run.ActiveCompositePrinterOut()->GetPrintOutPage(1);
    auto* printer = run.ActiveCompositePrinterOut()->ActivePrinterOut();
    ASSERT_TRUE(printer);
    EXPECT_FALSE(run.ConfigDocAvailable()) << "not previewing";
    // The state that counts is that of the printer of the current page. It is set after a first
    // check has shown that no kind offers the action outside a preview.
    printer->State = psPreview;
    EXPECT_EQ(run.ConfigDocAvailable(), GetParam().available);
    printer->State = psNone;
    run.EndPrintJob();
}

// Of the kinds tried, 4, 10 and 13 can be configured. The others are refused even while
// previewing.
INSTANTIATE_TEST_SUITE_P(Kinds, DocumentActionKinds,
                         ::testing::Values(KindCase{1, false}, KindCase{2, false}, KindCase{8, false},
                                           KindCase{16, false}, KindCase{22, false}, KindCase{24, false},
                                           KindCase{33, false}, KindCase{4, true}, KindCase{13, true},
                                           KindCase{10, true}));

} // namespace
