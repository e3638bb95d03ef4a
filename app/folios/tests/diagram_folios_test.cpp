// The board diagram and general diagram folios of the calculated sample:
// TGBT and TD1 each on one folio with their marks and cables, the general
// diagram fitted on the page, and the project left as it was.
#include "boarddiagram/tests/calculated_sample.h"
#include "editing/diagram_order.h"
#include "folios/fer_composite_printer.h"
#include "folios/print_ugen.h"
#include "folios/print_unif_tab.h"
#include "generaldiagram/general_diagram.h"
#include "platform/metafile/metafile_canvas.h"
#include "dxfexport/dxf_markers.h"
#include "platform/metafile/gdi_constants.h"
#include "helpers/fer_exceptions.h"
#include "boarddiagram/board_drawing.h"
#include "boarddiagram/board_model.h"
#include "symbols/symbols.h"
#include "print/folio/folio.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "print/framework/wait_window.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

using namespace fer;

namespace {

struct DiagramFolioPrinters : test::CalculatedSample {
    TModeleDoc Model(uint8_t kind) const
    {
        TModeleDoc m;
        m.ModelType = kind;
        m.NomDoc = kind == 10 ? QStringLiteral("Unifilaire tableau") : QStringLiteral("Unifilaire général");
        m.TitreDocument = m.NomDoc;
        m.ModePortrait = false;
        m.EchelleImp = 12;
        m.TypUGen = 1;
        m.ArboComplete = m.CircTerminaux = true;
        m.HrzCenter = m.VrtCenter = true;
        return m;
    }
    // Draws page `page` of a printer on a recorded page of its own size.
    static QStringList PageTexts(TCustomPrinterOut& p, int page, QStringList* comments = nullptr)
    {
        platform::TMetafile target(4200, 2970, 254, 254);
        p.SetRectPage({0, 0, 4200, 2970});
        {
            platform::TMetafileCanvas c(target);
            p.BeginPage(c.canvas(), page, {0, 0, 4200, 2970});
        }
        if (comments)
            for (const platform::TMetaRecord& r : target.Records())
                if (r.Type == platform::emr::GDICOMMENT)
                    *comments << CommentText(r.Data);
        return target.Texts();
    }
};

} // namespace

TEST_F(DiagramFolioPrinters, EachBoardTakesOneFolioOfTwelveColumnsWithItsMarksAndCables)
{
    OpenCopy();
    TFerCompositePrinterOut dossier;
    dossier.SetDocAff(doc.get());
    auto* p = new TPrintUnifTab(&dossier, Model(10));
    p->SetDocAff(doc.get());
    p->Title = QStringLiteral("Unifilaire tableau");
    p->UpdatePrinterFontDPI();
    p->FNbCirPerPage = 12;
    p->GetPageCount();
    ASSERT_EQ(p->PageCount, 2) << p->Errors.join('|').toStdString();
    ASSERT_EQ(p->TabRFolio.Count(), 2);
    EXPECT_EQ(p->TabRFolio[0].Distrib, "TGBT");
    EXPECT_EQ(p->TabRFolio[1].Distrib, "TD1");
    // TGBT: its incoming column and its five circuits.
    EXPECT_EQ(p->TabRFolio[0].Fin - p->TabRFolio[0].Deb + 1, 6);
    EXPECT_TRUE(p->TabRFolio[0].PremierePage);
    EXPECT_EQ(p->Documents.at(0), QStringLiteral("Unifilaire tableau TGBT (Page 1)"));
    p->State = psPreview;
    const QStringList tgbt = PageTexts(*p, 1);
    for (const char* text : {"TGBT", "C1", "C3", "C5", "5G10"})
        EXPECT_TRUE(tgbt.contains(QString::fromLatin1(text))) << text << ": " << tgbt.join('|').toStdString();
    const QStringList td1 = PageTexts(*p, 2);
    for (const char* text : {"TD1", "C6", "C7"})
        EXPECT_TRUE(td1.contains(QString::fromLatin1(text))) << text << ": " << td1.join('|').toStdString();
    EXPECT_TRUE(p->Errors.isEmpty()) << p->Errors.join('|').toStdString();
}

// TGBT on folios of three columns: the first folio names the board at its
// left edge and, as the board goes on, again at its right edge; the second
// folio of TGBT starts with continuation arrows, TD1's first folio with none.
TEST_F(DiagramFolioPrinters, AFolioThatContinuesABoardStartsWithArrowsAndTheBoardsNameOnBothEdges)
{
    OpenCopy();
    TFerCompositePrinterOut dossier;
    dossier.SetDocAff(doc.get());
    auto* p = new TPrintUnifTab(&dossier, Model(10));
    p->SetDocAff(doc.get());
    p->Title = QStringLiteral("Unifilaire tableau");
    p->UpdatePrinterFontDPI();
    p->FNbCirPerPage = 3;
    p->GetPageCount();
    ASSERT_EQ(p->PageCount, 3) << p->Errors.join('|').toStdString();
    ASSERT_EQ(p->TabRFolio[1].Distrib, "TGBT");
    ASSERT_EQ(p->TabRFolio[2].Distrib, "TD1");
    p->State = psPreview;
    SetDXFComments(true);
    struct TOff {
        ~TOff() { SetDXFComments(false); }
    } off;
    const auto arrows = [](const QStringList& comments) {
        int n = 0;
        for (const QString& c : comments)
            n += c.startsWith(DxfMarker(dxfBeginBlock) + QStringLiteral("ARROW ")) ? 1 : 0;
        return n;
    };
    QStringList first, second, td1;
    const QStringList texts = PageTexts(*p, 1, &first);
    PageTexts(*p, 2, &second);
    PageTexts(*p, 3, &td1);
    EXPECT_GE(texts.count(QStringLiteral("TGBT")), 2) << texts.join('|').toStdString();
    EXPECT_EQ(arrows(first), 0);
    EXPECT_GE(arrows(second), 1);
    EXPECT_EQ(arrows(td1), 0);
    EXPECT_TRUE(p->Errors.isEmpty()) << p->Errors.join('|').toStdString();
}

// Exported to DXF, TGBT's folio writes a block for every symbol cell but the
// vertical-line ones, whose runs become plain lines.
TEST_F(DiagramFolioPrinters, InADxfExportVerticalLineRunsAreLinesAndEveryOtherSymbolABlock)
{
    OpenCopy();
    TFerCompositePrinterOut dossier;
    dossier.SetDocAff(doc.get());
    auto* p = new TPrintUnifTab(&dossier, Model(10));
    p->SetDocAff(doc.get());
    p->UpdatePrinterFontDPI();
    p->FNbCirPerPage = 12;
    p->GetPageCount();
    ASSERT_GE(p->PageCount, 1);
    p->State = psPreview;
    SetDXFComments(true);
    struct TOff {
        ~TOff() { SetDXFComments(false); }
    } off;
    QStringList comments;
    PageTexts(*p, 1, &comments);
    TBoardDiagram* model = p->Diagram(QStringLiteral("TGBT"));
    ASSERT_TRUE(model);
    const uint8_t vertical = model->Bib().Idc_Vrt();
    ASSERT_NE(vertical, 0);
    TBoardPainter painter(*model, TBoardGeometry{});
    const int columns = p->Folios[0].LastColumn - p->Folios[0].FirstColumn + 1;
    ASSERT_EQ(columns, 6);
    int verticalCells = 0;
    for (int c = 1; c <= columns; ++c)
        for (int r = 1; r <= p->NSymbCol; ++r)
            verticalCells += painter.Displayed(r, model->SymbScr.At(c - 1).ColLine[r]) == vertical ? 1 : 0;
    ASSERT_GT(verticalCells, 0);
    int blocks = 0, verticalBlocks = 0;
    const QString begin = DxfMarker(dxfBeginBlock);
    const QString prefix = p->Folio() ? p->Folio()->FPrefixExportDXF : QString();
    for (const QString& c : comments) {
        if (!c.startsWith(begin) || c.startsWith(begin + QStringLiteral("ARROW")))
            continue;
        ++blocks;
        verticalBlocks += SplitMarkerParams(c.mid(begin.size())).value(0) == prefix + QString::number(vertical) ? 1 : 0;
    }
    EXPECT_EQ(verticalBlocks, 0);
    EXPECT_EQ(blocks, columns * p->NSymbCol - verticalCells);
    EXPECT_TRUE(p->Errors.isEmpty()) << p->Errors.join('|').toStdString();
}

// A stop asked in the wait window and confirmed ends the count: the
// preview's abort is raised and the printer is left with no folio and its state.
TEST_F(DiagramFolioPrinters, AStopConfirmedWhileTheFoliosAreCountedAbortsThePreview)
{
    OpenCopy();
    TFerCompositePrinterOut dossier;
    dossier.SetDocAff(doc.get());
    auto* p = new TPrintUnifTab(&dossier, Model(10));
    p->SetDocAff(doc.get());
    p->UpdatePrinterFontDPI();
    p->FNbCirPerPage = 12;
    p->State = psPreview;
    TWaitLevel wait(QStringLiteral("Préparation"), true);
    ASSERT_TRUE(GetFormAttente());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(GetFormAttente(), &escape);
    platform::DialogTestHook::push(mrYes);
    EXPECT_THROW(p->GetPageCount(), EFerAbortPreview);
    wait.Forget();
    EXPECT_EQ(p->PageCount, 0);
    EXPECT_EQ(p->TabRFolio.Count(), 0);
    EXPECT_EQ(p->State, psPreview);
    platform::DialogTestHook::reset();
}

TEST_F(DiagramFolioPrinters, TheGeneralDiagramPrintsFittedAndLeavesTheProjectAsItWas)
{
    OpenCopy();
    const bool modified = doc->AffModified();
    const TPreferencesAfr before = doc->FOptGen;
    const QString current = doc->FCurDistrib.FName;
    TFerCompositePrinterOut dossier;
    dossier.SetDocAff(doc.get());
    auto* p = new TPrintUGen(&dossier, Model(9));
    p->SetDocAff(doc.get());
    p->Title = QStringLiteral("Unifilaire général");
    p->UpdatePrinterFontDPI();
    EXPECT_EQ(p->CountPages(QRect(0, 0, 4000, 2000)), 1);
    TGeneralDiagram* d = p->Diagram();
    ASSERT_TRUE(d);
    // Every row of the diagram on the page: none cut off at its foot.
    EXPECT_GE(p->Layout.NbCellsY, d->GridRows);
    p->State = psPreview;
    p->RectDraw = {0, 0, 4000, 2000};
    const QStringList texts = PageTexts(*p, 1);
    for (const char* text : {"TGBT", "C3", "TD1", "C7"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(text))) << text << ": " << texts.join('|').toStdString();
    EXPECT_EQ(doc->AffModified(), modified);
    EXPECT_EQ(std::memcmp(&before, &doc->FOptGen, sizeof before), 0);
    EXPECT_EQ(doc->FCurDistrib.FName, current);
}
