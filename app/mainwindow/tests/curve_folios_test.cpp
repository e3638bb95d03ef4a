// The curve and study folios printed from a calculated copy of the sample:
// the selectivity and thermal-stress curves of each circuit, the HV/LV
// selectivity of the supply, the enclosure information of each board and
// the rows of the arc-flash study, read back from the PDF written and, for
// the charts, from the pictures of its pages.
#include "arcflash/arc_flash_print.h"
#include "arcflash/arc_flash_study.h"
#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "circuitsheet/circuit_sheet_print.h"
#include "print/framework/folio_run.h"
#include "calculation/c_amont.h"
#include "curves/circuit_curve_charts.h"
#include "curves/joule_loss_records.h"
#include "curves/orvo_chart.h"
#include "document/idx.h"
#include "editing/current_distrib_ops.h"
#include "folios/fer_composite_printer.h"
#include "folios/folio_chart_pages.h"
#include "folios/folio_study_pages.h"
#include "helpers/dxf_export_flag.h"
#include "mainwindow/main_window.h"
#include "print/documents/document_model.h"
#include "dxfexport/dxf_export.h"
#include "print/framework/print_globals.h"
#include "protection/selectivity_text.h"
#include "calculated_sample_fixture.h"
#include "drawn_texts.h"
#include "pdf_words.h"
#include "sheet_folio_print.h"

#include "platform/gdi/canvas.h"
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile_canvas.h"

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace fer;
using fer::test_support::BoardRow;
using fer::test_support::StudyMainBoard;

namespace {

// The share of dark pixels in the band of page `page` (1-based) between the
// heights `top` and `bottom` (fractions of the page), left of `right`.
double InkIn(const QString& pdf, int page, double top, double bottom, double right)
{
    const QString stem = pdf + QStringLiteral("-p");
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                                         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                         QString::number(page), QStringLiteral("-singlefile"), pdf, stem});
    p.waitForFinished(60000);
    const QImage image(stem + QStringLiteral(".png"));
    if (image.isNull())
        return -1;
    int dark = 0, all = 0;
    for (int y = int(image.height() * top); y < int(image.height() * bottom); ++y)
        for (int x = int(image.width() * 0.08); x < int(image.width() * right); ++x, ++all)
            dark += qGray(image.pixel(x, y)) < 200 ? 1 : 0;
    return all ? double(dark) / all : 0;
}

class CurveFolios : public fer::test_support::CalculatedSampleFixture {
protected:
    void SetUp() override
    {
        CalculatedSampleFixture::SetUp();
        platform::Printer().ListPrinters = [] { return QStringList(); };
    }
    QString pdf() const { return projects + QStringLiteral("copy.pdf"); }
    // The one-page folio of document model `id` for circuit `mark`, drawn as
    // the preview's "DXF" button draws its page, written to `file`.
    static void exportFolioDxf(TMDIChild& child, int id, const char* mark, const QString& file)
    {
        TModeleDoc model;
        ASSERT_TRUE(LoadDocModelLang(id, 1036, model));
        TRecCir rec{};
        ASSERT_TRUE(child.LitCir(QString::fromLatin1(mark), rec)) << mark;
        std::unique_ptr<TPrinterOut> folio = SheetFolioFactory()(child, model, rec);
        ASSERT_TRUE(folio);
        folio->GetPageCount();
        ASSERT_EQ(folio->PageCount, 1);
        folio->State = psPreview;
        platform::TMetafile page(4200, 2970, 254, 254);
        folio->SetRectPage({0, 0, 4200, 2970});
        {
            TFlagScope dxf(DxfExportFlag, true);
            platform::TMetafileCanvas canvas(page);
            folio->BeginPage(canvas.canvas(), 1, {0, 0, 4200, 2970});
        }
        folio->State = psNone;
        QString error;
        ASSERT_TRUE(SaveMetafileToDXF(file, page, 14, &error)) << error.toStdString();
    }
    // The pages of document model `id` printed alone, every board, to the
    // PDF file; the recorded pages played on the printer in `recorded`.
    QStringList printedModel(TMDIChild& child, int id, QList<platform::PrintedPage>* recorded = nullptr)
    {
        fer::test_support::SetModelAlone(child, id);
        return printed(child, recorded);
    }
    // The pages of Fichier › Imprimer, as the project's print settings ask,
    // to a new PDF file; the recorded pages played on the printer in `recorded`.
    QStringList printed(TMDIChild& child, QList<platform::PrintedPage>* recorded = nullptr)
    {
        platform::ScopedPrintAnswers answers(fer::test_support::AcceptEveryPrint,
                                             recorded ? platform::PrintedPages::Kept : platform::PrintedPages::Dropped);
        QFile::remove(pdf());
        win->ActFilePrintExecute(child);
        if (recorded)
            *recorded = platform::PrintTestHook::printedPages();
        return fer::test_support::PdfPageTexts(pdf());
    }
    static QString pageWith(const QStringList& pages, const QString& mark)
    {
        for (const QString& p : pages)
            if (p.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(mark)))))
                return p.simplified();
        return QString();
    }
    static int pageIndexWith(const QStringList& pages, const QString& mark)
    {
        for (int i = 0; i < pages.size(); ++i)
            if (pages[i].contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(mark)))))
                return i;
        return -1;
    }
};

// Stored model ids of the shipped curve and study models.
constexpr int kSelectivite = 24, kI2t = 25, kInfoArmoire = 26, kSelectiviteHTBT = 27, kArcFlash = 28, kPertesJoule = 29;

TEST_F(CurveFolios, ASelectivityFolioShowsTheCircuitItsUpstreamDeviceAndItsCurves)
{
    TMDIChild* child = openCalculated();
    ASSERT_NE(child, nullptr);
    const QStringList pages = printedModel(*child, kSelectivite);
    ASSERT_FALSE(pages.isEmpty()) << dialogs.join(QLatin1Char('|')).toStdString();
    // C7 on TD1, compared with C5 that feeds TD1.
    const int c7 = pageIndexWith(pages, QStringLiteral("C7"));
    ASSERT_GE(c7, 0) << pages.join(QStringLiteral("\n----\n")).toStdString();
    const QString page = pages[c7].simplified();
    EXPECT_TRUE(page.contains(QStringLiteral("DZCX"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("C5"))) << page.toStdString();
    // C4 on TGBT has no upstream device to be compared with: no folio.
    EXPECT_LT(pageIndexWith(pages, QStringLiteral("C4")), 0);
    // The chart area holds curves and grid, well above the empty area of a folio.
    EXPECT_GT(InkIn(pdf(), c7 + 1, 0.15, 0.62, 0.95), 0.03);
    // Printing leaves the project as it was.
    EXPECT_FALSE(child->AffModified());
}

TEST_F(CurveFolios, AThermalStressFolioPrintsEachCircuitThatHasACableToCheck)
{
    TMDIChild* child = openCalculated();
    ASSERT_NE(child, nullptr);
    int expected = 0;
    for (int i = 1; i <= child->Circuits().Count(); ++i) {
        TRecCir r{};
        ASSERT_TRUE(child->LitCir(i, r));
        const int state = r.DataResult.EtatCir;
        expected += r.DataSais.TypRecepteur != 10 && r.DataSais.Longueur > 0 && state != 2 && state != 16 ? 1 : 0;
    }
    // A circuit of no length has none.
    TRecCir r3{};
    ASSERT_TRUE(child->LitCir(QStringLiteral("C3"), r3));
    const TRecCir before = r3;
    r3.DataSais.Longueur = 0;
    ASSERT_TRUE(child->EcritCir(QStringLiteral("C3"), r3, &before));
    if (before.DataSais.Longueur > 0 && before.DataSais.TypRecepteur != 10 && before.DataResult.EtatCir != 2 &&
        before.DataResult.EtatCir != 16)
        --expected;
    child->SetAffModified(false);
    const QStringList pages = printedModel(*child, kI2t);
    ASSERT_EQ(pages.size(), expected) << pages.join(QStringLiteral("\n----\n")).toStdString();
    EXPECT_TRUE(pageWith(pages, QStringLiteral("C3")).isEmpty());
    const int c4 = pageIndexWith(pages, QStringLiteral("C4"));
    ASSERT_GE(c4, 0);
    EXPECT_GT(InkIn(pdf(), c4 + 1, 0.15, 0.62, 0.95), 0.03);
    EXPECT_FALSE(child->AffModified());
}

TEST_F(CurveFolios, TheHvLvFolioDrawsTheSupplysChart)
{
    TMDIChild* child = openCalculated();
    ASSERT_NE(child, nullptr);
    ASSERT_NE(child->SourceNormale(), nullptr);
    const TRecSource& s = child->SourceNormale()->FData;
    const QStringList pages = printedModel(*child, kSelectiviteHTBT);
    if (s.NatSource != 1 || s.ARecalculer) {
        EXPECT_TRUE(pages.isEmpty());
        return;
    }
    ASSERT_EQ(pages.size(), 1) << dialogs.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(pages[0].contains(s.Repere.text())) << pages[0].toStdString();
    EXPECT_GT(InkIn(pdf(), 1, 0.15, 0.62, 0.95), 0.03);
}

TEST_F(CurveFolios, EachBoardHasOneEnclosureFolio)
{
    TMDIChild* child = openCalculated();
    ASSERT_NE(child, nullptr);
    const QStringList pages = printedModel(*child, kInfoArmoire);
    ASSERT_EQ(pages.size(), child->Tableaux().Count()) << pages.join(QStringLiteral("\n----\n")).toStdString();
    for (int i = 1; i <= child->Tableaux().Count(); ++i) {
        const QString board = child->Tableaux().GetIdx(i)->Repere.text();
        EXPECT_FALSE(pageWith(pages, board).isEmpty()) << board.toStdString();
    }
}

TEST_F(CurveFolios, AnArcFlashFolioPrintsTheStudiedRowsOfTheMainBoard)
{
    TMDIChild* child = openCalculated();
    ASSERT_NE(child, nullptr);
    StudyMainBoard(*child);
    ASSERT_FALSE(HasFatalFailure());
    child->SetAffModified(false);
    const QStringList pages = printedModel(*child, kArcFlash);
    ASSERT_EQ(pages.size(), 1) << pages.join(QStringLiteral("\n----\n")).toStdString();
    const QString page = pages[0].simplified();
    EXPECT_TRUE(page.contains(QStringLiteral("TGBT"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("DZCX63"))) << page.toStdString();
    // Ia 10.08 kA and E 8.88 J/cm² at 0.1 s (the engine's figures).
    EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("10[.,]08")))) << page.toStdString();
    EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("8[.,]8[78]")))) << page.toStdString();
    EXPECT_FALSE(child->AffModified());
}

// Each figure of the arc-flash folio stands beside its label in the label's
// unit (the voltage in volts, the arcing time in milliseconds, as the
// window shows them), and its title block, which this folio does not fill,
// keeps nothing of the dossier printed before it.
TEST_F(CurveFolios, TheArcFlashFolioGivesEachFigureInItsLabelsUnitAndNoOtherDocumentsTitleBlock)
{
    TMDIChild* child = openCalculated();
    ASSERT_NE(child, nullptr);
    StudyMainBoard(*child);
    ASSERT_FALSE(HasFatalFailure());
    TPrintArcFlash rows(*child);
    ASSERT_EQ(rows.Select(QStringLiteral("TGBT"), true), 1);
    TRecArcFlash row{};
    rows.First();
    rows.GetEntry(row);
    const TOptPrintAfr kept = child->FParamImp;
    // The whole dossier first: its last folio is the general diagram, n/n.
    const QStringList dossier = printed(*child);
    ASSERT_GT(dossier.size(), 1);
    const QString last = QStringLiteral("%1/%1").arg(dossier.size());
    ASSERT_TRUE(dossier.last().contains(last)) << dossier.last().toStdString();
    ASSERT_TRUE(dossier.last().contains(QStringLiteral("Unifilaire général"))) << dossier.last().toStdString();
    QList<platform::PrintedPage> recorded;
    const QStringList pages = printedModel(*child, kArcFlash, &recorded);
    child->FParamImp = kept;
    ASSERT_EQ(pages.size(), 1) << pages.join(QStringLiteral("\n----\n")).toStdString();
    const QString& page = pages[0];
    // The value beside each label: the next text on its right, on its line.
    std::vector<fer::test_support::TDrawnText> texts;
    for (const platform::PrintedPage& p : recorded)
        for (const fer::test_support::TDrawnText& t : fer::test_support::DrawnTexts(p.page))
            texts.push_back(t);
    const auto beside = [&texts](const QString& label) {
        QStringList values;
        for (const auto& l : texts) {
            if (l.text != label)
                continue;
            const fer::test_support::TDrawnText* next = nullptr;
            for (const auto& v : texts)
                if (v.box.left() >= l.box.right() && v.box.top() < l.box.bottom() && v.box.bottom() > l.box.top() &&
                    (!next || v.box.left() < next->box.left()))
                    next = &v;
            values << (next ? next->text : QString());
        }
        return values;
    };
    ASSERT_GT(row.ArcingTime, 1.0) << "milliseconds";
    const QString time = QString::number(row.ArcingTime, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
    const struct {
        const char* label;
        QString value;
    } figures[] = {
        {"Tension (V)", QStringLiteral("400")},
        {"Durée d'arc (ms)", time},
        {"Ik présumé (kA)", QStringLiteral("21,16")},
        {"Courant d'arc (kA)", QStringLiteral("10,08")},
    };
    // A folio of two rows with the study's single row shows it twice.
    for (const auto& f : figures)
        EXPECT_EQ(beside(QString::fromUtf8(f.label)).join(QLatin1Char('|')).toStdString(),
                  (f.value + QLatin1Char('|') + f.value).toStdString())
            << f.label;
    // The captions of the title block, and none of the dossier's page.
    for (const char* caption : {"Ind.", "Modification", "Bureau d'études", "Client", "N° d'affaire", "Folio"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(caption))) << caption << "\n" << page.toStdString();
    for (const QString& left : {QStringLiteral("Unifilaire"), last, QStringLiteral("Page 1")})
        EXPECT_FALSE(page.contains(left)) << left.toStdString() << "\n" << page.toStdString();
}

TEST_F(CurveFolios, TheArcFlashFoliosHoldTheirNumberOfRowsEach)
{
    TMDIChild* child = openCalculated();
    ASSERT_NE(child, nullptr);
    {
        TArcFlashStudy study(*child);
        for (int n = 1; n <= 5; ++n) {
            TRecArcFlash r = BoardRow(QStringLiteral("{G%1}").arg(n), QStringLiteral("T%1").arg(n), n);
            r.ckCalc = true;
            study.SetRec(r);
        }
        // A row not selected or not calculated is not printed.
        TRecArcFlash off = BoardRow(QStringLiteral("{G6}"), QStringLiteral("T6"), 6);
        off.ckCalc = true;
        off.Selection = false;
        study.SetRec(off);
    }
    TModeleDoc model;
    model.ModelType = 35;
    model.TitreDocument = QStringLiteral("Arc flash");
    struct Case {
        int perFolio, folios;
    } cases[] = {{2, 3}, {3, 2}, {5, 1}, {0, 0}};
    for (const Case& c : cases) {
        TPrintEAF p(nullptr, model);
        p.SetDocAff(child);
        p.Title = model.TitreDocument;
        p.FNbCirPerPage = c.perFolio;
        p.GetPageCount();
        EXPECT_EQ(p.PageCount, c.folios) << c.perFolio;
        if (c.perFolio != 2)
            continue;
        // Each folio's line of the list names its rows, the last folio one.
        QVector<TLFolio> lines(3);
        int index = 0;
        p.GetFolios(lines, index);
        EXPECT_EQ(index, 3);
        EXPECT_EQ(lines[0].Title, QStringLiteral("Arc flash T1|DZCX63+T2|DZCX63"));
        EXPECT_EQ(lines[2].Title, QStringLiteral("Arc flash T5|DZCX63"));
    }
}

// The texts of a circuit's selectivity chart drawn as the curves window draws
// it, its upstream data gathered first; the chart stays in GCourbesChart.
QStringList DrawnSelectivityChart(TMDIChild& child, const TRecCir& rec)
{
    TRecCir r = rec;
    SetTabName(child, r.DataSais.TabAmont.text());
    child.MajAmont(&r, false);
    platform::TMetafile page(900, 600);
    platform::TMetafileCanvas mc(page);
    TChartTarget target;
    target.Canvas = &mc.canvas();
    FreeCourbesChart();
    DrawCourbesCir(child, target, platform::TRect{0, 0, 900, 600}, false, false, false, false, 0, 0, 0, true, r);
    mc.End();
    return page.Texts();
}

// The selectivity chart of a circuit as the curves window draws it: C7 on
// TD1 with the band of C5, the device feeding TD1; C4 on TGBT, whose supply
// reaches it without an incoming device, with its own band and the reason
// it has no upstream curve.
TEST_F(CurveFolios, TheSelectivityChartHoldsTheUpstreamDevicesBandWhenThereIsOne)
{
    TMDIChild* child = openCalculated();
    ASSERT_NE(child, nullptr);
    const auto chartOf = [&](const char* mark, QStringList& texts) {
        TRecCir rec{};
        EXPECT_TRUE(child->LitCir(QString::fromLatin1(mark), rec));
        texts = DrawnSelectivityChart(*child, rec);
        std::vector<int> roles;
        if (const auto& chart = GCourbesChart())
            for (int role : {5, 4, 1, 0}) {
                const int i = chart->GetNumCrbe(role);
                if (i >= 0 && chart->Items(i).GetLastPointWin() > 1)
                    roles.push_back(role);
            }
        return roles;
    };
    const TCourbesChartScope scope;
    QStringList texts;
    EXPECT_EQ(chartOf("C7", texts), (std::vector<int>{5, 4, 1, 0})) << texts.join(QLatin1Char('|')).toStdString();
    const QString joined = texts.join(QLatin1Char('|'));
    EXPECT_TRUE(joined.contains(QStringLiteral("C5"))) << joined.toStdString();
    TTRec tgbt{};
    ASSERT_TRUE(child->LitTabKan(QStringLiteral("TGBT"), tgbt));
    ASSERT_FALSE(tgbt.Tab.TabData.ProtTabN >= 1 && tgbt.Tab.TabData.ProtTabN <= 10);
    EXPECT_EQ(chartOf("C4", texts), (std::vector<int>{5, 4})) << texts.join(QLatin1Char('|')).toStdString();
    // The chart says why it has no upstream curve.
    EXPECT_TRUE(texts.contains(QStringLiteral("Sélectivité par superposition de courbes non traitée : aucune "
                                              "protection en amont du circuit (le tableau TGBT n'a pas d'appareil "
                                              "d'arrivée).")))
        << texts.join(QLatin1Char('|')).toStdString();
}

// The curves window's chart states the circuit's selectivity in words, the
// same verdict and limit (A) as its results: every circuit of TD1 under C5,
// none where there is no upstream device (C4) or the diagnosis is hidden.
TEST_F(CurveFolios, TheSelectivityChartStatesTheCircuitsVerdictInWords)
{
    TMDIChild* child = openCalculated();
    ASSERT_NE(child, nullptr);
    const TCourbesChartScope scope;
    const auto drawn = [&](const TRecCir& rec) { return DrawnSelectivityChart(*child, rec); };
    const auto verdicts = [](const QStringList& texts) {
        QStringList v;
        for (const QString& s : texts)
            if (s.startsWith(QStringLiteral("Sélectivité totale")) ||
                s.startsWith(QStringLiteral("Sélectivité partielle")) ||
                s.startsWith(QStringLiteral("Aucune sélectivité")))
                v << s;
        return v;
    };
    int stated = 0;
    for (int i = 1; i <= child->Circuits().Count(); ++i) {
        TRecCir rec{};
        ASSERT_TRUE(child->LitCir(i, rec));
        if (rec.DataSais.TabAmont.text() != QStringLiteral("TD1") || rec.DataSais.RepCir.text() == QStringLiteral("C5"))
            continue;
        const QString expected = VerdictCourbesCir(rec);
        if (expected.isEmpty())
            continue;
        SCOPED_TRACE(rec.DataSais.RepCir.text().toStdString());
        EXPECT_EQ(verdicts(drawn(rec)), QStringList{expected});
        if (rec.CtrlX1.LimSelect > 0 && rec.DataResult.Selectivite.text().startsWith(QStringLiteral("I<"))) {
            EXPECT_TRUE(expected.endsWith(TexteLimiteSelectivite(rec.CtrlX1.LimSelect) + QLatin1Char(')')));
        }
        rec.IsDiagSelMasq = true;
        EXPECT_TRUE(verdicts(drawn(rec)).isEmpty()) << "the diagnosis hidden";
        ++stated;
    }
    EXPECT_GT(stated, 0) << "TD1's circuits are evaluated";
    TRecCir c4{};
    ASSERT_TRUE(child->LitCir(QStringLiteral("C4"), c4));
    EXPECT_TRUE(verdicts(drawn(c4)).isEmpty()) << "no upstream device";
}

// A dossier of the selectivity, thermal-stress and arc-flash folios: its PDF
// names the circuits with their devices and the main board's study row with
// its figures, its chart pages hold curves, and a chart page exported as a
// DXF drawing reads back.
TEST_F(CurveFolios, ADossierOfTheChartFoliosPrintsAndExportsItsCurves)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("chart-dossier"));
        db.setDatabaseName(install + QStringLiteral("Config/Pravelo.fbt"));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const char* sql :
             {"INSERT INTO Dossiers (ID, ACDCDoc, Position, VerouOrvo) VALUES (2, 0, 2, 0)",
              "INSERT INTO NameEntity (IDEntity, Langue, TypeEntity, DisplayLabel) VALUES (2, 'FRA', 1, 'Courbes')",
              "INSERT INTO ElemDossier (ID, IDDoc, Position) VALUES (2, 24, 1), (2, 25, 2), (2, 28, 3)"})
            ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("chart-dossier"));
    TMDIChild* child = openCalculated();
    ASSERT_NE(child, nullptr);
    StudyMainBoard(*child);
    ASSERT_FALSE(HasFatalFailure());
    child->SetAffModified(false);
    child->FParamImp.TypeDoc = 2;
    child->FParamImp.IDDoc = 2;
    child->FParamImp.PageGarde = false;
    child->FParamImp.ListeFolios = false;
    child->FParamImp.bDistri_Toutes = true;
    const QStringList pages = printed(*child);
    ASSERT_GE(pages.size(), 3) << dialogs.join(QLatin1Char('|')).toStdString();
    const QString all = pages.join(QLatin1Char('\n'));
    // C7 compared with C5, C4's thermal stress, the study row of TGBT.
    const int c7 = pageIndexWith(pages, QStringLiteral("C7"));
    const int c4 = pageIndexWith(pages, QStringLiteral("C4"));
    ASSERT_GE(c7, 0) << all.toStdString();
    ASSERT_GE(c4, 0) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("DZCX63"))) << all.toStdString();
    const QString study = pages.last().simplified();
    EXPECT_TRUE(study.contains(QStringLiteral("TGBT"))) << study.toStdString();
    EXPECT_TRUE(study.contains(QRegularExpression(QStringLiteral("10[.,]08")))) << study.toStdString();
    EXPECT_TRUE(study.contains(QRegularExpression(QStringLiteral("8[.,]8[78]")))) << study.toStdString();
    for (int chart : {c7, c4})
        EXPECT_GT(InkIn(pdf(), chart + 1, 0.15, 0.62, 0.95), 0.03) << chart;
    EXPECT_FALSE(child->AffModified());

    // A chart page exported as a DXF drawing, as the preview's "DXF" button
    // writes its page (a dossier's graphic export leaves the curve folios out).
    const QString c4File = projects + QStringLiteral("C4.dxf");
    ASSERT_NO_FATAL_FAILURE(exportFolioDxf(*child, kI2t, "C4", c4File));
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"),
             {QStringLiteral("-c"),
              QStringLiteral("import sys, ezdxf\nd = ezdxf.readfile(sys.argv[1])\nprint(len(d.audit().errors))\n"
                             "print(sum(1 for e in d.modelspace() if e.dxftype() in ('LINE', 'LWPOLYLINE', "
                             "'POLYLINE')))\n"
                             "print('|'.join(e.dxf.text for e in d.modelspace() if e.dxftype() == 'TEXT'))"),
              c4File});
    ASSERT_TRUE(py.waitForFinished(120000));
    const QStringList out = QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'));
    ASSERT_GE(out.size(), 3) << py.readAllStandardError().toStdString();
    EXPECT_EQ(out[0], QStringLiteral("0"));
    // The chart's grid and curves, far more lines than a folio's frame, with
    // the axes' captions and the circuit's mark and device.
    EXPECT_GT(out[1].toInt(), 40) << out.join('\n').toStdString();
    const QStringList texts = out[2].split(QLatin1Char('|'));
    for (const char* t : {"C4", "Ik(kA)", "T(s)"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(t))) << t << " " << out[2].toStdString();
}

// A curves folio of a circuit's sheet exported as a DXF drawing (as the
// preview's "DXF" button writes its page) holds each text of its chart once,
// as the page shows it: each axis title once, each value of the time axis
// once, and no text (title, axis label, curve label) twice at one place.
TEST_F(CurveFolios, AChartFolioExportedToDxfHoldsEachAxisTitleAndLabelOnce)
{
    TMDIChild* child = openCalculated();
    ASSERT_NE(child, nullptr);
    struct TCase {
        int model;
        const char* mark;
    };
    for (const TCase& c :
         {TCase{kSelectivite, "C7"}, TCase{kSelectivite, "C4"}, TCase{kI2t, "C4"}, TCase{kI2t, "C7"}}) {
        SCOPED_TRACE(std::to_string(c.model) + " " + c.mark);
        const QString file = projects + QStringLiteral("chart-%1-%2.dxf").arg(c.model).arg(QLatin1String(c.mark));
        ASSERT_NO_FATAL_FAILURE(exportFolioDxf(*child, c.model, c.mark, file));
        // Each text entity of the drawing: its text and where it stands.
        QProcess py;
        py.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, ezdxf\nsys.stdout.reconfigure(encoding='utf-8')\n"
                                 "for e in ezdxf.readfile(sys.argv[1]).modelspace():\n"
                                 "    if e.dxftype() in ('TEXT', 'MTEXT'):\n"
                                 "        t = e.plain_text() if e.dxftype() == 'MTEXT' else e.dxf.text\n"
                                 "        p = e.dxf.insert\n"
                                 "        print('%.2f %.2f %s' % (p[0], p[1], t.replace('\\n', ' ')))\n"),
                  file});
        ASSERT_TRUE(py.waitForFinished(120000));
        const QStringList lines =
            QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty()) << py.readAllStandardError().toStdString();
        const QString all = lines.join(QStringLiteral(" | "));
        QStringList texts;
        for (const QString& l : lines)
            texts << l.section(QLatin1Char(' '), 2);
        for (const char* title : {"Ik(kA)", "T(s)"})
            EXPECT_EQ(texts.count(QString::fromLatin1(title)), 1) << title << " in " << all.toStdString();
        // Values the current axis (up to 100 kA) never reads.
        for (const char* label : {"10000", "5000", "1000", "500"})
            EXPECT_EQ(texts.count(QString::fromLatin1(label)), 1) << label << " in " << all.toStdString();
        EXPECT_EQ(lines.size(), QSet<QString>(lines.begin(), lines.end()).size())
            << "a text twice at one place: " << all.toStdString();
    }
}

// The Joule-loss folio of a circuit whose study is enabled: its mark and
// its cost chart.
TEST_F(CurveFolios, AJouleLossFolioPrintsTheCircuitWhoseStudyIsEnabled)
{
    TMDIChild* child = openCalculated();
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(printedModel(*child, kPertesJoule).isEmpty()) << "no study enabled in the sample";
    TRecCir c3{};
    ASSERT_TRUE(child->LitCir(QStringLiteral("C3"), c3));
    TPertesJoule study{};
    GetPertesJouleRec(*child, c3.CirEx.GUID.text(), c3.DataSais.TypRecepteur, study);
    study.IsPJActiver = true;
    SavePertesJoule(*child, c3.CirEx.GUID.text(), study);
    child->SetAffModified(false);
    const QStringList pages = printedModel(*child, kPertesJoule);
    ASSERT_EQ(pages.size(), 1) << dialogs.join(QLatin1Char('|')).toStdString();
    EXPECT_GE(pageIndexWith(pages, QStringLiteral("C3")), 0) << pages[0].toStdString();
    EXPECT_GT(InkIn(pdf(), 1, 0.15, 0.62, 0.95), 0.03);
    EXPECT_FALSE(child->AffModified());
}

// The circuit sheet prints the curve folios of the circuit it edits.
TEST_F(CurveFolios, TheCircuitSheetPrintsTheCurvesOfItsCircuitOnOneFolio)
{
    TMDIChild* child = openCalculated();
    ASSERT_NE(child, nullptr);
    TRecCir c7{};
    ASSERT_TRUE(child->LitCir(QStringLiteral("C7"), c7));
    for (int id : {kSelectivite, kI2t}) {
        TModeleDoc model;
        ASSERT_TRUE(LoadDocModelLang(id, 1036, model));
        std::unique_ptr<TPrinterOut> folio = SheetFolioFactory()(*child, model, c7);
        ASSERT_TRUE(folio) << id;
        auto* page = dynamic_cast<TPrintEcran*>(folio.get());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(id == kSelectivite, dynamic_cast<TPrintSel*>(page) != nullptr);
        EXPECT_EQ(id == kI2t, dynamic_cast<TPrintI2t*>(page) != nullptr);
        page->GetPageCount();
        EXPECT_EQ(page->PageCount, 1) << id;
    }
}

// The circuit sheet's selectivity folio of C7 (in its preview) holds the
// verdict in the words of the curves window and names each curve with its
// device: C5's (upstream) and C7's.
TEST_F(CurveFolios, TheSelectivityFolioStatesTheVerdictAndNamesEachCurve)
{
    TMDIChild* child = openCalculated();
    ASSERT_NE(child, nullptr);
    TRecCir c7{};
    ASSERT_TRUE(child->LitCir(QStringLiteral("C7"), c7));
    const QString verdict = VerdictCourbesCir(c7);
    ASSERT_FALSE(verdict.isEmpty());
    TModeleDoc model;
    ASSERT_TRUE(LoadDocModelLang(kSelectivite, 1036, model));
    std::unique_ptr<TPrinterOut> folio = SheetFolioFactory()(*child, model, c7);
    ASSERT_TRUE(folio);
    folio->GetPageCount();
    ASSERT_EQ(folio->PageCount, 1);
    folio->State = psPreview;
    // The page as the preview shows it at 75 % on a screen.
    platform::TMetafile page(842, 595);
    folio->SetRectPage({0, 0, 842, 595});
    {
        platform::TMetafileCanvas canvas(page);
        folio->BeginPage(canvas.canvas(), 1, {0, 0, 842, 595});
    }
    folio->State = psNone;
    const QStringList texts = page.Texts();
    const QString all = texts.join(QLatin1Char('|'));
    EXPECT_TRUE(texts.contains(verdict)) << verdict.toStdString() << " in " << all.toStdString();
    // Each curve's label, inside the graph (above the current axis) and the
    // second under the first: C5's band upstream, then C7's.
    const auto box = [&](const char* text) {
        platform::TRect b{};
        for (const auto& r : page.Records())
            if (r.Type == platform::emr::EXTTEXTOUTW && r.Text == QString::fromUtf8(text))
                b = r.Box;
        return b;
    };
    int axis = 0; // the current axis's title, under the graph
    for (const auto& r : page.Records())
        if (r.Type == platform::emr::EXTTEXTOUTW && r.Text == QStringLiteral("Ik(kA)"))
            axis = r.P1.y();
    const platform::TRect up = box("DZM TM 63A"), own = box("DZCX  10A");
    ASSERT_GT(axis, 0) << all.toStdString();
    ASSERT_GT(up.Bottom, 0) << all.toStdString();
    ASSERT_GT(own.Bottom, 0) << all.toStdString();
    EXPECT_GE(texts.count(QStringLiteral("C7")), 2) << "the band's top and C7's curve: " << all.toStdString();
    EXPECT_LT(own.Bottom, axis) << "C7's label within the graph";
    EXPECT_GE(own.Top, up.Bottom) << "C7's label under C5's";
}

// The selectivity folio of a circuit's sheet ("Imprimer la fiche", its
// curves page) printed to the PDF file and read back word by word: every
// text of the chart lies inside the folio's frame, whole, clear of the other
// texts, and clear of the plot's top line; the time axis reads from 10000 s
// down to 0.001 s. C4, without upstream device, states in red why the curves
// cannot show its selectivity; C7 draws its curves against C5's with the
// verdict.
TEST_F(CurveFolios, ThePrintedSelectivityFolioKeepsEachTextInsideItsFrameClearOfTheOthers)
{
    TMDIChild* child = openCalculated();
    ASSERT_NE(child, nullptr);
    for (const char* mark : {"C4", "C7"}) {
        SCOPED_TRACE(mark);
        const auto printed =
            fer::test_support::PrintSheetFolio<TPrintSel>(*child, pdf(), QString::fromLatin1(mark), kSelectivite);
        ASSERT_TRUE(printed.fault.isEmpty()) << printed.fault.toStdString();
        const QRectF frame = printed.frame;
        const double toPoints = printed.toPoints;
        // The chart's words as the PDF reads: those on the frame or in it.
        const QStringList words = fer::test_support::PdfWordsIn(pdf(), frame);
        ASSERT_GT(words.size(), 20);
        // The time axis, from 10000 s down to 0.001 s.
        for (const char* t : {"10000", "5000", "1000", "100", "10", "1", "0.1", "0.01", "0.005", "0.001"})
            EXPECT_TRUE(words.contains(QString::fromLatin1(t))) << t << " on the time axis";
        // Where the chart's texts stand: the glyphs' ink, as the page draws it
        // in the fonts it is printed in (the boxes of a font's whole ascent
        // and descent, which differ from one face to another, overlap for the
        // labels of neighbouring grid lines while their digits keep apart).
        using fer::test_support::TDrawnText;
        const QRectF pageFrame(frame.topLeft() / toPoints, frame.bottomRight() / toPoints);
        // A text drawn again at its place prints as one.
        std::vector<TDrawnText> drawn;
        for (const TDrawnText& t : fer::test_support::DrawnTexts(printed.page)) {
            const bool again = std::any_of(drawn.begin(), drawn.end(), [&t](const TDrawnText& d) {
                return d.text == t.text && d.ink == t.ink;
            });
            if (t.box.intersects(pageFrame) && !again)
                drawn.push_back(t);
        }
        ASSERT_GT(drawn.size(), 20u);
        const auto where = [toPoints](const TDrawnText& t) {
            const QRectF r(t.ink.topLeft() * toPoints, t.ink.bottomRight() * toPoints);
            return QStringLiteral("\"%1\" (ink %2, %3 - %4, %5 pt)")
                .arg(t.text)
                .arg(r.left(), 0, 'f', 1)
                .arg(r.top(), 0, 'f', 1)
                .arg(r.right(), 0, 'f', 1)
                .arg(r.bottom(), 0, 'f', 1)
                .toStdString();
        };
        const auto find = [&drawn](const QString& t) -> const TDrawnText* {
            for (const TDrawnText& d : drawn)
                if (d.text == t || d.text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(t))))
                    return &d;
            return nullptr;
        };
        // Half a point, in the page's units.
        const double slack = 0.5 / toPoints;
        for (const TDrawnText& t : drawn)
            EXPECT_TRUE(pageFrame.adjusted(-slack, -slack, slack, slack).contains(t.ink))
                << where(t) << " crosses the frame";
        for (std::size_t i = 0; i < drawn.size(); ++i)
            for (std::size_t j = i + 1; j < drawn.size(); ++j) {
                const QRectF both = drawn[i].ink.intersected(drawn[j].ink);
                EXPECT_FALSE(both.width() > 0 && both.height() > 0) << where(drawn[i]) << " over " << where(drawn[j]);
            }
        // "10000" stands centred on the plot's top line, which no text to its
        // right runs across.
        const TDrawnText* top = find(QStringLiteral("10000"));
        ASSERT_TRUE(top);
        const double topLine = top->box.center().y();
        for (const TDrawnText& t : drawn) {
            if (t.ink.left() > top->ink.right()) {
                EXPECT_FALSE(t.ink.top() < topLine - slack && t.ink.bottom() > topLine + slack)
                    << where(t) << " runs across the plot's top line at " << topLine * toPoints << " pt";
            }
        }
        if (QLatin1String(mark) == QLatin1String("C4")) {
            // Why the curves cannot show its selectivity, above the plot.
            const TDrawnText* why = find(QStringLiteral("superposition"));
            ASSERT_TRUE(why);
            EXPECT_LT(why->ink.bottom(), top->ink.top()) << where(*why);
        } else {
            // The verdict under the plot's top line.
            const TDrawnText* verdict = find(QStringLiteral("partielle"));
            ASSERT_TRUE(verdict);
            EXPECT_GT(verdict->ink.top(), topLine) << where(*verdict);
        }
    }
}

TEST(CurveFolioPens, NamedPensTakeTheColoursOfTheirCurves)
{
    EXPECT_EQ(TPrintPJ::GetPenColor(QStringLiteral("@pjbase")), 0x0000FFu);
    EXPECT_EQ(TPrintPJ::GetPenColor(QStringLiteral("@PJOpt")), 0x808000u);
    EXPECT_EQ(TPrintI2t::GetPenColor(QStringLiteral("@I2tFort")), 0x0000FFu);
    EXPECT_EQ(TPrintI2t::GetPenColor(QStringLiteral("@Autre")), 0u);
}

} // namespace
