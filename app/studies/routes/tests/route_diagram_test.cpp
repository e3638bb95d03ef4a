// The route network diagram of a small project: TGBT → J (3, 4, 0), J → R1
// (0, 0, 12 up), J → R2 (6, 8, 0), drawn into a recorded page, hit-tested
// geometrically, fitted to its page and printed into a rectangle; the page
// that shows it: the zoom box, the zoom rectangle, the middle-button drag,
// the cross-section by a double click and the itinerary of a circuit.
#include "document/project_file_layout.h"
#include "route_records.h"
#include "document/settings_file.h"
#include "records/fixed_part.h"
#include "records/opt_calcul.h"
#include "document/record_store.h"
#include "platform/gdi/canvas.h"
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/metafile/metafile_player.h"
#include "platform/rtl/format_settings.h"
#include "platform/testing/test_application.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_undo.h"
#include "records/rec_chem.h"
#include "studies/routes/list_chemins.h"
#include "studies/routes/route_diagram.h"
#include "studies/routes/forms/route_diagram_view.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QScreen>
#include <QImage>
#include <QPixmap>
#include <QFile>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace fer;

namespace {

struct TRoute {
    const char* tenant;
    const char* about;
    int x, y, z;   // end point, metres
    int numTenant; // upstream record, 0 from the origin
};

// The routes of the tests: the trunk and its two branches.
const std::vector<TRoute> kNetwork = {
    {"TGBT", "J", 3, 4, 0, 0}, {"J", "R1", 3, 4, 12, 1}, {"J", "R2", 9, 12, 0, 1}};

class RouteDiagram : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        child = std::make_unique<TMDIChild>();
        child->SetTmpFileName(dir.filePath(QStringLiteral("afr.tmp")));
        QFile f(child->TmpFileName());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(fixedpart::kFixedPartSize, '\0'));
        f.close();
        undo = std::make_unique<TProjectUndo>(*child, dir.filePath(QStringLiteral("afr.und")));
        child->SetDocState(tsOperational);
        child->FRecCan.Origine = QStringLiteral("TGBT");
        child->FOptCalc.OptChemin.FactZoom = 100;
        child->FOptCalc.OptChemin.AvecLieux = true;
        child->FOptCalc.OptChemin.VueComplete = true;
    }
    void TearDown() override
    {
        undo.reset();
        child.reset();
    }
    void add(const std::vector<TRoute>& routes)
    {
        for (const TRoute& r : routes)
            test_support::AddRoute(*child, {r.tenant, r.about, 0, 0, 0, r.x, r.y, r.z, r.numTenant});
    }
    // The lines and texts of the diagram recorded on a page of `size`.
    platform::TMetafile record(TTraceChem& d, QSize size = QSize(800, 600))
    {
        platform::TMetafile page;
        d.RecordPage(page, size, false);
        return page;
    }
    static int lines(const platform::TMetafile& page)
    {
        int n = 0;
        for (const platform::TMetaRecord& r : page.Records())
            n += r.Type == platform::emr::LINETO ? 1 : 0;
        return n;
    }
    QTemporaryDir dir;
    std::unique_ptr<TMDIChild> child;
    std::unique_ptr<TProjectUndo> undo;
};

TEST_F(RouteDiagram, TheSegmentsDrawnFollowTheUpstreamRoutesInListOrder)
{
    struct TCase {
        const char* name;
        std::vector<TRoute> routes;
        int traces;
    };
    const std::vector<TCase> cases = {
        {"three routes", kNetwork, 3},
        // A single record draws nothing.
        {"one route", {kNetwork[0]}, 0},
        // A route listed before its upstream route is left out, with the one below it.
        {"upstream later", {{"TGBT", "J", 3, 4, 0, 0}, {"K", "L", 1, 1, 0, 3}, {"J", "K", 5, 5, 0, 1},
                            {"L", "M", 2, 2, 0, 2}}, 2},
    };
    for (const TCase& k : cases) {
        TearDown();
        SetUp();
        add(k.routes);
        TTraceChem d;
        d.InitSchema(*child, QRect(0, 0, 800, 600));
        EXPECT_EQ(d.NbTraces, k.traces) << k.name;
        EXPECT_EQ(lines(record(d)), k.traces) << k.name;
    }
}

TEST_F(RouteDiagram, ThePlanPlacesTheEndPointsAtTheScaleWithTheirNames)
{
    add(kNetwork);
    TTraceChem d;
    d.InitSchema(*child, QRect(0, 0, 800, 600));
    // 100 % is 10 pixels a metre; the limits hold the origin and 5 m margins.
    EXPECT_FLOAT_EQ(d.FKx, 10);
    EXPECT_EQ(d.FxMin, -5);
    EXPECT_EQ(d.FxMax, 14);
    EXPECT_EQ(d.zMin, -5);
    EXPECT_EQ(d.FzMax, 17);
    const platform::TMetafile page = record(d);
    QVector<QPoint> ends;
    QStringList texts;
    for (const platform::TMetaRecord& r : page.Records()) {
        if (r.Type == platform::emr::LINETO)
            ends << r.P1;
        if (r.Type == platform::emr::EXTTEXTOUTW)
            texts << r.Text;
    }
    // The viewport origin (50, 170) puts X = −5 m at the left edge and
    // Y = 17 m at the top: J (3, 4) at (80, 130), R2 (9, 12) at (140, 50);
    // R1 stands above J in plan.
    ASSERT_EQ(ends.size(), 3);
    EXPECT_EQ(ends[0], QPoint(80, 130));
    EXPECT_EQ(ends[1], QPoint(80, 130));
    EXPECT_EQ(ends[2], QPoint(140, 50));
    for (const char* name : {"TGBT", "J", "R1", "R2"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(name))) << name << texts.join(QLatin1Char(',')).toStdString();
    // Before the network's check has named its origin, the first route's start is the origin.
    child->FRecCan.Origine.clear();
    d.InitSchema(*child, QRect(0, 0, 800, 600));
    texts.clear();
    const platform::TMetafile again = record(d);
    for (const platform::TMetaRecord& r : again.Records())
        if (r.Type == platform::emr::EXTTEXTOUTW)
            texts << r.Text;
    EXPECT_TRUE(texts.contains(QStringLiteral("TGBT"))) << texts.join(QLatin1Char(',')).toStdString();
}

// A new project's display options, as shipped: the section that climbs
// (A → C, 3 m up) is drawn and counted in the fit like the others, and the
// points carry their names.
TEST_F(RouteDiagram, ANewProjectShowsEverySectionWithItsNames)
{
    TOptCalcul shipped{};
    TSettingsFile wpa(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Pravelo.wpa"));
    ASSERT_TRUE(wpa.LoadWPA(int32_t(fixedpart::kOptCalculOffset), sizeof shipped, &shipped, QStringLiteral(".")));
    child->FOptCalc.OptChemin = shipped.OptChemin;
    child->FOptCalc.OptChemin.FactZoom = 100;
    child->FRecCan.Origine = QStringLiteral("0");
    add({{"0", "A", 20, 0, 0, 0}, {"A", "B", 20, 60, 0, 1}, {"A", "C", 35, 0, 3, 1}});
    TTraceChem d;
    d.InitSchema(*child, QRect(0, 0, 800, 600));
    EXPECT_EQ(d.FxMax, 40) << "C, 35 m along, inside the fit";
    EXPECT_EQ(d.FzMax, 65);
    const platform::TMetafile page = record(d);
    EXPECT_EQ(lines(page), 3);
    QStringList texts;
    for (const platform::TMetaRecord& r : page.Records())
        if (r.Type == platform::emr::EXTTEXTOUTW)
            texts << r.Text;
    for (const char* name : {"0", "A", "B", "C"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(name))) << name << texts.join(QLatin1Char(',')).toStdString();
}

TEST_F(RouteDiagram, TheHitTestFindsTheSegmentUnderThePointWithinTwoPixels)
{
    add(kNetwork);
    TTraceChem d;
    d.InitSchema(*child, QRect(0, 0, 800, 600));
    // Logical points (origin at 0, 0): J at (30, −40), R2 at (90, −120).
    struct TCase {
        QPoint pt;
        int route;
    };
    for (const TCase& k : {TCase{{15, -20}, 1}, TCase{{17, -20}, 1}, TCase{{18, -20}, 0}, TCase{{60, -80}, 3},
                           TCase{{60, -77}, 3}, TCase{{60, -76}, 0}, TCase{{300, 300}, 0}})
        EXPECT_EQ(d.TraceChem(nullptr, k.pt, true, false, false), k.route) << k.pt.x() << "," << k.pt.y();
    EXPECT_TRUE(SegmentProche(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5), 2));
    EXPECT_FALSE(SegmentProche(QPointF(8, 5), QPointF(5, 5), QPointF(5, 5), 2));
    // Beyond an end, the distance is to that end.
    EXPECT_FALSE(SegmentProche(QPointF(13, 0), QPointF(0, 0), QPointF(10, 0), 2));
    EXPECT_TRUE(SegmentProche(QPointF(11, 1), QPointF(0, 0), QPointF(10, 0), 2));
}

TEST_F(RouteDiagram, APointOutOfRangeIsNotDrawnAndTheViewportStaysWithin32767)
{
    add({{"TGBT", "J", 30000, 4, 0, 0}, {"J", "R1", 30000, 30000, 0, 1}});
    child->FOptCalc.OptChemin.FactZoom = 1.0e9f;
    TTraceChem d;
    d.InitSchema(*child, QRect(0, 0, 800, 600));
    QPoint origin(7, 7);
    EXPECT_FALSE(d.ViewportOrigin(origin));
    EXPECT_EQ(origin, QPoint(7, 7));
    EXPECT_EQ(lines(record(d)), 0);
    // At 100 % both segments fit and the viewport moves.
    child->FOptCalc.OptChemin.FactZoom = 1;
    d.InitSchema(*child, QRect(0, 0, 800, 600));
    EXPECT_TRUE(d.ViewportOrigin(origin));
    EXPECT_EQ(lines(record(d)), 2);
}

TEST_F(RouteDiagram, TheFitTakesTheSmallerRatioAndAZoomOfZeroBecomes100)
{
    add(kNetwork);
    child->FOptCalc.OptChemin.FactZoom = 0;
    TTraceChem d;
    d.InitSchema(*child, QRect(0, 0, 800, 600));
    EXPECT_FLOAT_EQ(child->FOptCalc.OptChemin.FactZoom, 100);
    d.FAjusteEchelle = true;
    // Bounds −5..14 by −5..17: 800 / 19 = 42.1 and 600 / 22 = 27.27.
    const float percent = d.CalcLimites();
    EXPECT_FLOAT_EQ(d.FKx, 600.0f / 22.0f);
    EXPECT_FLOAT_EQ(percent, d.FKx * 10);
}

TEST_F(RouteDiagram, ThePrintScaleFitsTheRectangleAndTheViewIsPutBack)
{
    EXPECT_FLOAT_EQ(RouteDiagramPrintFactor(QRect(0, 0, 1600, 900)), 1.5f);
    EXPECT_FLOAT_EQ(RouteDiagramPrintFactor(QRect(0, 0, 800, 1200)), 1.0f);
    add(kNetwork);
    child->FOptCalc.OptChemin.xOrg = -10;
    child->FOptCalc.OptChemin.zOrg = -20;
    child->SetAffModified(false);
    TTraceChem d;
    d.InitSchema(*child, QRect(0, 0, 640, 480));
    const QRect page = d.FrPage;
    const float kx = d.FKx;
    const int xMin = d.FxMin, zMax = d.FzMax;
    platform::TMetafile folio(2000, 1200);
    {
        platform::TMetafileDevice device(folio);
        QPainter painter(&device);
        platform::TCanvas canvas(painter);
        DrawRouteDiagramInto(d, *child, canvas, QRect(100, 50, 1600, 900), true);
    }
    // Drawn at 1.5 times the scale, from the rectangle's corner: J is
    // (−5 + 3) × 15 … → x = 100 + 15 × (5 + 3) − 15 = 205 with the scaled origin.
    QVector<QPoint> ends;
    for (const platform::TMetaRecord& r : folio.Records())
        if (r.Type == platform::emr::LINETO)
            ends << r.P1;
    ASSERT_EQ(ends.size(), 3);
    const int x0 = 100 + 75 - 15, y0 = 50 + 255 - 30; // the corner, the limits × 15, the origin × 1.5
    EXPECT_EQ(ends[0], QPoint(x0 + 45, y0 - 60));
    EXPECT_EQ(ends[2], QPoint(x0 + 135, y0 - 180));
    for (const platform::TMetaRecord& r : folio.Records())
        if (r.Type == platform::emr::LINETO || r.Type == platform::emr::EXTTEXTOUTW) {
            EXPECT_GE(r.P1.x(), 100);
            EXPECT_LE(r.P1.x(), 1700);
        }
    EXPECT_EQ(d.FrPage, page);
    EXPECT_FLOAT_EQ(d.FKx, kx);
    EXPECT_EQ(d.FxMin, xMin);
    EXPECT_EQ(d.FzMax, zMax);
    EXPECT_EQ(child->FOptCalc.OptChemin.xOrg, -10);
    EXPECT_EQ(child->FOptCalc.OptChemin.zOrg, -20);
    EXPECT_FALSE(child->AffModified());
}

// ---- the page that shows the diagram

class RouteDiagramPage : public RouteDiagram {
protected:
    void SetUp() override
    {
        RouteDiagram::SetUp();
        add(kNetwork);
        view = std::make_unique<TRouteDiagramView>();
        view->resize(400, 300);
        view->show();
        view->SetDocument(child.get());
    }
    void TearDown() override
    {
        view.reset();
        RouteDiagram::TearDown();
    }
    std::unique_ptr<TRouteDiagramView> view;
};

TEST_F(RouteDiagramPage, ThePaintAreaShowsItsPageAsPlayed)
{
    // The page lies well inside its window, as in the project window: what
    // the window shows there is the page played on white.
    QWidget window;
    window.resize(800, 600);
    view->setParent(&window);
    view->move(250, 200);
    window.show();
    view->show();
    view->InitSchema();
    view->PaintBox1->update();
    QCoreApplication::processEvents();
    // The window as the screen shows it (painted through its backing store).
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QRect area(view->PaintBox1->mapTo(&window, QPoint(0, 0)), view->PaintBox1->size());
    ASSERT_TRUE(shown.rect().contains(area));
    const platform::TMetafile& page = view->Page();
    QImage played(area.size(), QImage::Format_RGB32);
    played.fill(Qt::white);
    {
        QPainter p(&played);
        platform::PlayMetafile(p, page, QRectF(0, 0, page.Width(), page.Height()));
    }
    const auto compare = [&](const QImage& screen) {
        int inked = 0, differing = 0;
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x) {
                inked += played.pixel(x, y) != QColor(Qt::white).rgb();
                differing += played.pixel(x, y) != screen.pixel(area.left() + x, area.top() + y);
            }
        EXPECT_GT(inked, 50);
        EXPECT_EQ(differing, 0);
    };
    compare(shown);
    // A part of it painted again shows the same.
    view->PaintBox1->repaint(QRect(40, 30, 160, 120));
    QCoreApplication::processEvents();
    compare(window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32));
    view->setParent(nullptr);
}

TEST_F(RouteDiagramPage, TheKeptPixelsAreThoseOfAFreshPlayAfterARepaintAScrollAZoomAndAHighlight)
{
    // What the paint area shows (through its paint), and the page it plays
    // played afresh on white.
    const auto shown = [&](const QRect& part = QRect()) {
        return view->PaintBox1->grab(part.isEmpty() ? QRect(QPoint(0, 0), QSize(-1, -1)) : part)
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const auto fresh = [&] {
        const platform::TMetafile& page = view->Page();
        QImage played(view->PaintBox1->size(), QImage::Format_RGB32);
        played.fill(Qt::white);
        QPainter p(&played);
        platform::PlayMetafile(p, page, QRectF(0, 0, page.Width(), page.Height()));
        return played;
    };
    const auto inked = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) != QColor(Qt::white).rgb();
        return n;
    };
    view->ScrollBarH->setValue(0);
    view->ScrollBarV->setValue(0);
    const QImage first = shown();
    ASSERT_GT(inked(first), 50);
    EXPECT_EQ(first, fresh());
    // Painted again, whole and in part: the same pixels.
    EXPECT_EQ(shown(), first);
    const QRect part(40, 30, 160, 120);
    EXPECT_EQ(shown(part), first.copy(part));

    // The segment J → R2 highlighted, then the view zoomed and scrolled.
    ASSERT_EQ(view->ChercheTroncon(QPoint(110, 90), true), 3);
    const QImage highlighted = shown();
    EXPECT_NE(highlighted, first);
    EXPECT_EQ(highlighted, fresh());
    view->BtnZoomChemChange(QStringLiteral("300%"));
    ASSERT_GT(view->ScrollBarH->maximum(), 40);
    const QImage zoomed = shown();
    EXPECT_NE(zoomed, highlighted);
    EXPECT_EQ(zoomed, fresh());
    view->ScrollBarH->setValue(40);
    view->ScrollBarV->setValue(30);
    const QImage scrolled = shown();
    EXPECT_NE(scrolled, zoomed);
    EXPECT_EQ(scrolled, fresh());
    EXPECT_EQ(shown(part), scrolled.copy(part));
    view->ScrollBarH->setValue(0);
    view->ScrollBarV->setValue(0);
    EXPECT_EQ(shown(), zoomed);

    // A larger paint area shows the page recorded at its size.
    view->resize(500, 400);
    QCoreApplication::processEvents();
    const QImage resized = shown();
    EXPECT_EQ(resized.size(), view->PaintBox1->size());
    EXPECT_EQ(resized, fresh());
}

TEST_F(RouteDiagramPage, TheZoomBoxZoomsStrictlyBetween0And400Percent)
{
    struct TCase {
        const char* text;
        float zoom; // the stored percentage after
    };
    for (const TCase& k : {TCase{"250%", 250}, TCase{"450%", 250}, TCase{"abc%", 250}, TCase{"0%", 250},
                           TCase{"30%", 30}})
    {
        view->BtnZoomChemChange(QString::fromLatin1(k.text));
        EXPECT_FLOAT_EQ(child->FOptCalc.OptChemin.FactZoom, k.zoom) << k.text;
        EXPECT_FLOAT_EQ(view->Diagram().FKx, k.zoom / 10) << k.text;
        EXPECT_EQ(view->BtnZoomChem->currentText(), QString::number(int(k.zoom)) + QLatin1Char('%')) << k.text;
    }
    // "250%" is not in the list: it was added as the last item, and goes
    // when a list item is chosen.
    EXPECT_FALSE(view->VuePerso());
    EXPECT_EQ(view->BtnZoomChem->count(), RouteZoomItems().size());
    view->BtnZoomChemChange(TailleEcranText());
    EXPECT_TRUE(view->VuePerso());
    EXPECT_EQ(view->BtnZoomChem->count(), RouteZoomItems().size() + 1);
    EXPECT_EQ(view->BtnZoomChem->currentText(), view->BtnZoomChem->itemText(view->BtnZoomChem->count() - 1));
    EXPECT_FLOAT_EQ(view->ZoomPrec(), 30);
    view->ZoomPrecedent();
    EXPECT_FLOAT_EQ(child->FOptCalc.OptChemin.FactZoom, 30);
    EXPECT_FALSE(view->VuePerso());
}

TEST_F(RouteDiagramPage, TheZoomRectangleStopsAt500PercentAndBringsItsCornerTopLeft)
{
    view->BtnZoomChemChange(QStringLiteral("400%"));
    // 400 % is not under 400: the box keeps 100 %.
    EXPECT_FLOAT_EQ(view->Diagram().FKx, 10);
    view->BtnZoomChemChange(QStringLiteral("390%"));
    const float before = child->FOptCalc.OptChemin.FactZoom;
    view->MouseDown(Qt::LeftButton, QPoint(100, 100));
    view->MouseMove(Qt::LeftButton, QPoint(140, 120));
    EXPECT_TRUE(view->Dragging());
    EXPECT_EQ(view->SelectRect(), QRect(QPoint(100, 100), QPoint(139, 119)));
    view->MouseUp(Qt::LeftButton, QPoint(140, 120));
    EXPECT_FALSE(view->Dragging());
    EXPECT_FLOAT_EQ(view->Diagram().FKx, 50);
    EXPECT_FLOAT_EQ(child->FOptCalc.OptChemin.FactZoom, 500);
    EXPECT_FLOAT_EQ(view->ZoomPrec(), before);
    // At 500 % the left button draws no rectangle.
    view->MouseDown(Qt::LeftButton, QPoint(10, 10));
    view->MouseMove(Qt::LeftButton, QPoint(50, 50));
    EXPECT_FALSE(view->Dragging());
    view->MouseUp(Qt::LeftButton, QPoint(50, 50));
    EXPECT_FLOAT_EQ(child->FOptCalc.OptChemin.FactZoom, 500);
    // A rectangle of no height changes nothing but the previous zoom.
    view->BtnZoomChemChange(QStringLiteral("100%"));
    view->MouseDown(Qt::LeftButton, QPoint(10, 10));
    view->MouseMove(Qt::LeftButton, QPoint(50, 10));
    view->MouseUp(Qt::LeftButton, QPoint(50, 10));
    EXPECT_FLOAT_EQ(child->FOptCalc.OptChemin.FactZoom, 100);
}

TEST_F(RouteDiagramPage, TheMiddleButtonDragScrollsByTheMouseMoves)
{
    view->BtnZoomChemChange(QStringLiteral("300%"));
    ASSERT_GT(view->ScrollBarH->maximum(), 40);
    ASSERT_GT(view->ScrollBarV->maximum(), 30);
    view->ScrollBarH->setValue(0);
    view->ScrollBarV->setValue(0);
    view->MouseDown(Qt::MiddleButton, QPoint(200, 200));
    view->MouseMove(Qt::MiddleButton, QPoint(180, 190));
    view->MouseMove(Qt::MiddleButton, QPoint(160, 170));
    EXPECT_EQ(view->ScrollBarH->value(), 40);
    EXPECT_EQ(view->ScrollBarV->value(), 30);
    view->MouseUp(Qt::MiddleButton, QPoint(160, 170));
    EXPECT_FALSE(view->Dragging());
    // The drawing origin follows the bars and is kept with the project.
    view->Page();
    EXPECT_EQ(child->FOptCalc.OptChemin.xOrg, -40);
    EXPECT_EQ(child->FOptCalc.OptChemin.zOrg, -30);
}

TEST_F(RouteDiagramPage, ADoubleClickOnASegmentShowsItsCrossSectionHighlighted)
{
    int shown = 0;
    QString about, highlighted;
    view->OnCoupe = [&](int route, const QString& a) {
        shown = route;
        about = a;
        highlighted = view->Diagram().CoupeDe;
    };
    view->ScrollBarH->setValue(0);
    view->ScrollBarV->setValue(0);
    // On the paint area J → R2 runs from (80, 130) to (140, 50).
    view->DoubleClick(QPoint(300, 400));
    EXPECT_EQ(shown, 0);
    view->DoubleClick(QPoint(110, 90));
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(about, QStringLiteral("R2"));
    EXPECT_EQ(highlighted, QStringLiteral("R2"));
    EXPECT_TRUE(view->Diagram().CoupeDe.isEmpty());
    // Named by two points, in either direction.
    view->AfficheCoupe(QStringLiteral("r1 , j"));
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(view->ChercheChemin(QString(), QStringLiteral("j")), 1);
    EXPECT_EQ(view->ChercheChemin(QStringLiteral("R1"), QStringLiteral("R2")), 0);
}

TEST_F(RouteDiagramPage, AnItineraryMarksTheRoutesBetweenItsPoints)
{
    child->FGridItineraires = {QStringLiteral("C1\tTGBT, J, R1\t17"), QStringLiteral("C2\tTGBT, X, J, R2\t15"),
                               QStringLiteral("C4\tTGBT\t0")};
    view->NouvelItineraire(QStringLiteral("c1"));
    const TTraceChem& d = view->Diagram();
    EXPECT_TRUE(d.LstItineraires.testBit(1));
    EXPECT_TRUE(d.LstItineraires.testBit(2));
    EXPECT_FALSE(d.LstItineraires.testBit(3));
    EXPECT_EQ(d.TronconFin, QStringLiteral("R1"));
    // Twice drawn: once in the route colour, once in the itinerary's; the
    // circuit's name at the last point.
    const platform::TMetafile& page = view->Page();
    int lineCount = 0;
    QStringList texts;
    for (const platform::TMetaRecord& r : page.Records()) {
        lineCount += r.Type == platform::emr::LINETO;
        if (r.Type == platform::emr::EXTTEXTOUTW)
            texts << r.Text;
    }
    EXPECT_EQ(lineCount, 3 + 2);
    // The circuit's name as it was asked for.
    EXPECT_TRUE(texts.contains(QStringLiteral("c1"))) << texts.join(QLatin1Char(',')).toStdString();
    // A pair no route joins is skipped.
    view->NouvelItineraire(QStringLiteral("C2"));
    EXPECT_FALSE(d.LstItineraires.testBit(1));
    EXPECT_TRUE(d.LstItineraires.testBit(3));
    // A single point marks nothing and leaves no last point.
    view->NouvelItineraire(QStringLiteral("C4"));
    EXPECT_EQ(d.LstItineraires.count(true), 0);
    EXPECT_TRUE(d.TronconFin.isEmpty());
}

TEST_F(RouteDiagramPage, TheStatusTextGivesTheMouseInMetres)
{
    view->ScrollBarH->setValue(0);
    view->ScrollBarV->setValue(0);
    view->Page();
    EXPECT_EQ(view->CoordinatesText(QPoint(80, 130)), QStringLiteral("x 3 m; y 4 m"));
    EXPECT_EQ(view->CoordinatesText(QPoint(85, 127)), QStringLiteral("x 3.5 m; y 4.3 m"));
    {
        // A French interface reads them with the decimal comma.
        const platform::ThreadLocaleScope french(QLocale(QLocale::French, QLocale::France));
        EXPECT_EQ(view->CoordinatesText(QPoint(85, 127)), QStringLiteral("x 3,5 m; y 4,3 m"));
    }
    child->FOptCalc.OptChemin.Vue3D = 2;
    EXPECT_TRUE(view->CoordinatesText(QPoint(85, 127)).isEmpty());
}

} // namespace
