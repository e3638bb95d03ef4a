// The cable-routes window on the shipped sample, as a designer uses it: the
// sections typed in the routes grid, "Calculer", the cross-sections and
// itineraries shown and kept by a save, a deleted row brought back by an
// undo; and the rules of the grid and of the tool bar.
#include "sample_project_fixture.h"

#include "circuits/list_circuits.h"
#include "controls/fspread8.h"
#include "controls/grid_rows.h"
#include "platform/dialogs/unattended.h"
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile.h"
#include "platform/spread/ss_api.h"
#include "projectwindow/project_undo.h"
#include "projectwindow/project_window.h"
#include "projectwindow/work_views.h"
#include "records/rec_cir.h"
#include "records/tt_rec.h"
#include "services/folders.h"
#include "studies/routes/forms/cheminements.h"
#include "studies/routes/route_diagram.h"
#include "studies/routes/forms/route_diagram_view.h"
#include "studies/routes/list_chemins.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QHeaderView>
#include <cmath>
#include <cstring>
#include <QSlider>
#include <QTabWidget>

namespace fer::test {
namespace {

// `w` owns the project window, and `routes` merely points into it. The pointer is stale once `w`
// is reset, and Open sets it again, which is how a test closes and reopens a project.
struct RoutesWindow : ProjectFolderTest {
    std::unique_ptr<TProjectWindow> w;
    TCheminements* routes = nullptr;
    void Open(const QString& file)
    {
        w = std::make_unique<TProjectWindow>();
        ASSERT_TRUE(w->Open(file));
        // The routes view is asked for by kind after it has been shown. The cast gives null if
        // another type of view comes back, and the assertion below stops there.
        w->ShowView(TShowVision::tvChemins);
        routes = dynamic_cast<TCheminements*>(WorkView(w->Document(), TShowVision::tvChemins));
        ASSERT_NE(routes, nullptr);
    }
    void TearDown() override
    {
        // `w` is null when a test never opened a project. Otherwise the modified mark is cleared
        // first, so that the window closes on a document that counts as unmodified, and the window
        // goes before the base fixture's own clean-up.
        if (w)
            w->Document().SetAffModified(false);
        w.reset();
        ProjectFolderTest::TearDown();
    }
    TMDIChild& Doc() { return w->Document(); }
    // A row as the routes grid hands it over: the leading part of the record.
    bool Type(int row, const char* tenant, const char* about, int dx, int dy, int dz)
    {
        TChemData d{};
        // An existing row starts from its stored record, so that fields not set below, such as the
        // GUID, are handed back unchanged. Row Count() + 1 keeps the zeroed data and becomes a new
        // section.
        if (row <= Doc().Chemins().Count()) {
            TRecChem r{};
            Doc().Chemins().GetItems(row, r);
            d = r.ChemData;
        }
        d.Tenant.setText(QString::fromLatin1(tenant));
        d.Aboutissant.setText(QString::fromLatin1(about));
        d.DeltaX = int16_t(dx);
        d.DeltaY = int16_t(dy);
        d.DeltaZ = int16_t(dz);
        d.AfficheRep = true;
        // SaveRow gets just the first kRouteRowBytes of the data, as the grid would give them. Its
        // result is passed on because a refused row, for instance in a read-only project, is
        // something the tests check.
        return routes->Rows->SaveRow(row, &d, kRouteRowBytes, false);
    }
    void Edit(const QString& ref, const std::function<void(TRecCir&)>& change)
    {
        TRecCir rec{};
        ASSERT_TRUE(Doc().LitCir(ref, rec));
        // The record as it was read goes to EcritCir along with the changed one, so the copy must
        // be taken before `change` runs.
        const TRecCir before = rec;
        change(rec);
        ASSERT_TRUE(Doc().EcritCir(Doc().Circuits().IndexOf(ref), rec, false, &before));
    }
    std::vector<QStringList> Shown(TCustomFSpread8& grid) { return GridRows(grid); }
};

// The diagram page as the user works it in the window: its three sections
// shown at 100 % in a window of a realistic size.
struct RoutesDiagramPage : RoutesWindow {
    TRouteDiagramView* view = nullptr;
    QComboBox* box = nullptr;
    void SetUp() override
    {
        RoutesWindow::SetUp();
        Open(CopySample(dir));
        ASSERT_TRUE(Type(1, "TGBT", "J", 3, 4, 0));
        ASSERT_TRUE(Type(2, "J", "R1", 0, 0, 12));
        ASSERT_TRUE(Type(3, "J", "R2", 6, 8, 0));
        // The options are copied, changed and stored as a whole through SetOptCalc. View 0 is the
        // one without projection or rotation controls, and the origin at 0 gives the scrolling
        // tests a known start.
        TOptCalcul opt = Doc().FOptCalc;
        opt.OptChemin.FactZoom = 100;
        opt.OptChemin.Vue3D = 0;
        opt.OptChemin.xOrg = opt.OptChemin.zOrg = 0;
        Doc().SetOptCalc(opt);
        // The window gets its size and is shown before the diagram page is chosen, and the pending
        // events are then processed, so that the paint area has its final size when the tests read
        // it.
        w->resize(1000, 760);
        w->show();
        routes->ActiveWork(true);
        routes->ShowPage(TCheminements::pgGraphe);
        QCoreApplication::processEvents();
        view = routes->FSchema;
        box = routes->BtnZoomChem;
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(box->isEditable()) << "a percentage is typed into the box";
        ASSERT_FALSE(box->isHidden());
        // The middle-button drags start at (300, 200), which has to lie on the paint area.
        ASSERT_GT(view->PaintBox1->width(), 300);
        ASSERT_GT(view->PaintBox1->height(), 200);
    }
    // Read from the document's options and not from the box, so a zoom that is displayed but never
    // stored is noticed.
    float Zoom() { return Doc().FOptCalc.OptChemin.FactZoom; }
    // The text typed into the box, then Enter, as the keyboard gives them
    // (to the box, which hands them to its line).
    void TypeInBox(const QString& text)
    {
        box->setFocus();
        // With the whole text selected, one Backspace empties the line. The typed text then
        // replaces the old percentage instead of being added to it.
        box->lineEdit()->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // A list item chosen by the user.
    void Choose(const QString& item)
    {
        const int i = box->findText(item, Qt::MatchExactly);
        ASSERT_GE(i, 0) << item.toStdString();
        box->setCurrentIndex(i);
        // Qt emits activated() when a user picks an item, not when a program sets the index, so it
        // has to be sent by hand for the window to react.
        Q_EMIT box->activated(i);
        QCoreApplication::processEvents();
    }
    // `button` is the one that changed and `held` those down after the event: a move has no button
    // of its own, and a release has none left. sendEvent delivers at once, so the effect can be
    // checked on return.
    void Mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, const QPoint& at)
    {
        QMouseEvent e(type, QPointF(at), view->PaintBox1->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(view->PaintBox1, &e);
    }
    // The box shows `percent` as its current item: a list item, else the
    // one extra last item.
    void ExpectShown(float percent, const char* step)
    {
        // The box shows whole percentages: a zoom of 75.5 appears as "76%" while the stored value
        // keeps its fraction.
        const QString text = QString::asprintf("%.0f%%", double(percent));
        EXPECT_EQ(box->currentText(), text) << step;
        const bool listed = RouteZoomItems().contains(text);
        // An unlisted zoom replaces the previous extra item, so the list never grows by more than
        // one. VuePerso is true exactly while that extra item is there.
        EXPECT_EQ(box->count(), RouteZoomItems().size() + (listed ? 0 : 1)) << step;
        EXPECT_EQ(box->itemText(box->currentIndex()), text) << step;
        EXPECT_EQ(routes->VuePerso, !listed) << step;
    }
};

TEST_F(RoutesDiagramPage, APercentageTypedInTheZoomBoxZoomsStrictlyBetween0And400)
{
    struct TCase {
        const char* typed;
        float zoom, previous; // stored after; the previous zoom after
    };
    // Each entry starts from the zoom the last one left. 450, "abc" and 0 are refused and 250
    // stays, but the current zoom still moves into FZoomPrec: after "450%" the previous zoom is
    // 250, no longer 300. The decimal sign typed is a comma.
    for (const TCase& k : {TCase{"300%", 300, 100}, TCase{"250%", 250, 300}, TCase{"450%", 250, 250},
                           TCase{"abc%", 250, 250}, TCase{"0%", 250, 250}, TCase{"75,5%", 75.5f, 250},
                           TCase{"50%", 50, 75.5f}})
    {
        TypeInBox(QString::fromLatin1(k.typed));
        EXPECT_FLOAT_EQ(Zoom(), k.zoom) << k.typed;
        // FKx is the zoom divided by 10, the pixels drawn for one metre: 300 % gives 30.
        EXPECT_FLOAT_EQ(routes->Diagram()->FKx, k.zoom / 10) << k.typed;
        EXPECT_FLOAT_EQ(routes->FZoomPrec, k.previous) << k.typed;
        ExpectShown(Zoom(), k.typed);
    }
}

TEST_F(RoutesDiagramPage, TheZoomBoxShowsTheZoomOfARectangleTheFitAndThePreviousZoom)
{
    // A rectangle of 230 × 170 pixels drawn with the left button at 100 %.
    const QPoint from(60, 40), to(290, 210);
    // The page as it was (the bars that come with the zoom make it smaller).
    const QRect page = view->PaintBox1->rect();
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, from);
    // A move short of the final corner comes first. The zoom has to follow the rectangle as it is
    // at the release, not the first one drawn.
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(120, 110));
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, to);
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, to);
    // At 100 % the scale is 10, and it grows by the ratio of page to rectangle. The smaller ratio
    // wins so that the whole rectangle stays visible: a page of 460 × 510 would give 20 across and
    // 30 down, hence 20, or 200 %.
    const float scale = std::min(page.width() * 10.0f / 230, page.height() * 10.0f / 170);
    // A scale of 40 is 400 %, which the box does not accept.
    ASSERT_LT(scale, 40) << "a zoom the box can give back";
    EXPECT_NEAR(routes->Diagram()->FKx, scale, 1e-3);
    EXPECT_NE(Zoom(), 100.0f);
    ExpectShown(Zoom(), "rectangle");
    const float rectangle = Zoom();
    EXPECT_FLOAT_EQ(routes->FZoomPrec, 100);

    // This item is a command, not a percentage: once chosen, the box shows the zoom that was
    // worked out, and the rectangle's zoom becomes the previous one.
    Choose(TailleEcranText());
    const float fitted = Zoom();
    EXPECT_NE(fitted, rectangle);
    ExpectShown(fitted, "fit");
    EXPECT_FLOAT_EQ(routes->FZoomPrec, rectangle);

    // "Zoom précédent" of the diagram's menu.
    ASSERT_TRUE(routes->TSGraphe->actions().contains(routes->ZoomPrcdent1));
    routes->ZoomPrcdent1->trigger();
    // The way back goes through a whole percentage: a rectangle zoom of 263.4 would return as 263.
    // That is why the comparison is with the rounded value.
    EXPECT_FLOAT_EQ(Zoom(), std::nearbyint(rectangle));
    ExpectShown(Zoom(), "previous");

    // A list item chosen removes the extra item.
    Choose(QStringLiteral("150%"));
    EXPECT_FLOAT_EQ(Zoom(), 150);
    ExpectShown(150, "list item");
}

TEST_F(RoutesDiagramPage, TheMiddleButtonDragScrollsBothWays)
{
    // The three sections are 19 m wide and 22 m high with their margins: at
    // 390 % they fit across the page, and only the vertical bar has a range.
    TypeInBox(QStringLiteral("390%"));
    // At 390 % a metre takes 39 pixels: 19 m make 741 across, which fits, and 22 m make 858 down,
    // which does not.
    ASSERT_LT(19 * 39, view->PaintBox1->width());
    ASSERT_EQ(view->ScrollBarH->maximum(), 0);
    // The drag below moves 30 pixels up. With a shorter range the bar would stop early and the
    // value of 30 could not be reached.
    ASSERT_GT(view->ScrollBarV->maximum(), 30);
    view->ScrollBarV->setValue(0);
    Mouse(QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, QPoint(300, 200));
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::MiddleButton, QPoint(260, 170));
    Mouse(QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::NoButton, QPoint(260, 170));
    // The pointer also went 40 pixels to the left, but a bar without a range stays at 0.
    EXPECT_EQ(view->ScrollBarH->value(), 0);
    EXPECT_EQ(view->ScrollBarV->value(), 30);

    // A section 60 m across: both bars have a range, both follow the drag.
    ASSERT_TRUE(Type(4, "R2", "R3", 60, 0, 0));
    // Leaving the diagram page and coming back makes it take in the new section. Its 60 m alone
    // need 2340 pixels at this zoom, so the horizontal bar now has a range, while the zoom must
    // stay what it was.
    routes->ShowPage(TCheminements::pgListe);
    routes->ShowPage(TCheminements::pgGraphe);
    QCoreApplication::processEvents();
    EXPECT_EQ(box->currentText(), QStringLiteral("390%"));
    ASSERT_GT(view->ScrollBarH->maximum(), 60);
    ASSERT_GT(view->ScrollBarV->maximum(), 60);
    view->ScrollBarH->setValue(0);
    view->ScrollBarV->setValue(0);
    QCoreApplication::processEvents();
    Mouse(QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, QPoint(300, 200));
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::MiddleButton, QPoint(280, 190));
    QCoreApplication::processEvents();
    // The second step is taken after the first has been painted. The bars must end at the whole
    // distance from the press, 300 - 240 = 60 and 200 - 170 = 30, so scrolling and repainting in
    // between must not disturb the count.
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::MiddleButton, QPoint(240, 170));
    QCoreApplication::processEvents();
    EXPECT_EQ(view->ScrollBarH->value(), 60);
    EXPECT_EQ(view->ScrollBarV->value(), 30);
    // Back the other way, only across.
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::MiddleButton, QPoint(265, 170));
    Mouse(QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::NoButton, QPoint(265, 170));
    QCoreApplication::processEvents();
    // Moving 25 pixels back to the right takes 25 off the bar, 60 - 25 = 35. The height of the
    // pointer did not change, so the vertical bar keeps its 30.
    EXPECT_EQ(view->ScrollBarH->value(), 35);
    EXPECT_EQ(view->ScrollBarV->value(), 30);
    EXPECT_FALSE(view->Dragging());
    // The drawing follows: its origin is the bars' positions.
    view->Page();
    // The origin has the opposite sign of the bars: a bar at 35 means that the drawing starts 35
    // pixels to the left of the page. It is read after Page() has drawn for the current positions.
    EXPECT_EQ(Doc().FOptCalc.OptChemin.xOrg, -35);
    EXPECT_EQ(Doc().FOptCalc.OptChemin.zOrg, -30);
}

TEST_F(RoutesDiagramPage, ADoubleClickOnASegmentShowsItsCrossSectionWhileHighlighted)
{
    // The calculation works out the position of the points, on which the place of the double click
    // depends: J at (3, 4, 0) and R2 at (9, 12, 0), so their middle is (6, 8, 0).
    routes->ChemCalculExecute();
    view->ScrollBarH->setValue(0);
    view->ScrollBarV->setValue(0);
    // Drawn with both bars at 0, so that the offsets FxMin1 and FzMax1 used for the click belong
    // to the page on view.
    view->Page();
    const TTraceChem& d = *routes->Diagram();
    // The middle of J → R2 on the paint area.
    const QPoint middle = (d.Projette(6, 8, 0) + QPointF(-d.FxMin1, d.FzMax1)).toPoint();
    QStringList shown, highlighted;
    platform::Unattended::setActive(true);
    // In unattended mode the dialog is reported as a line of text to this sink. The highlight is
    // noted at that very moment, since it is gone again by the time the double click returns.
    platform::Unattended::setSink([&](const QString& line) {
        shown << line;
        highlighted << d.CoupeDe;
    });
    // The destructor runs even when an assertion leaves the test early. The sink refers to local
    // variables declared above, so it must be taken off before they go, and later tests must not
    // inherit the unattended mode.
    struct TRestore {
        ~TRestore()
        {
            platform::Unattended::setSink(nullptr);
            platform::Unattended::setActive(false);
        }
    } restore;
    Mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, QPoint(5, 5));
    EXPECT_TRUE(shown.isEmpty()) << "an empty place";
    Mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, middle);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("\"Coupe\""))) << shown[0].toStdString();
    EXPECT_EQ(highlighted, QStringList{QStringLiteral("R2")}) << "highlighted while the cross-section shows";
    // The highlight lasts as long as the dialog: CoupeDe of the diagram is empty again afterwards.
    EXPECT_TRUE(d.CoupeDe.isEmpty());

    // "Coupe" naming the route by its points the other way round.
    routes->CoupeDe = QStringLiteral("R2, J");
    // The request reads "R2, J" although the section is stored as J to R2. The section is still
    // found, highlighted by its stored end R2, and the request is cleared once it has been served.
    routes->AfficheCoupe();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(highlighted.value(1), QStringLiteral("R2"));
    EXPECT_TRUE(routes->CoupeDe.isEmpty());
    EXPECT_TRUE(d.CoupeDe.isEmpty());
}

TEST_F(RoutesDiagramPage, TheItineraryChosenIsDrawnAndACancelKeepsThePreviousOne)
{
    // The rows are written by hand, with tabs between circuit, points and length, so the
    // itineraries are known without a calculation. The two flags are cleared so that these rows
    // count as up to date.
    Doc().FGridItineraires = {QStringLiteral("C1\tTGBT, J, R1\t17"), QStringLiteral("C2\tTGBT, J, R2\t15")};
    Doc().FRecalcItine = routes->FRecalcItine = false;
    // The circuit is listed as "C1": the search ignores case, while ItineraireDe keeps the name as
    // it was asked for.
    routes->NouvelItineraire(QStringLiteral("c1"));
    const TTraceChem& d = *routes->Diagram();
    EXPECT_EQ(d.ItineraireDe, QStringLiteral("c1"));
    // Bit n stands for section n. C1 runs over TGBT-J and J-R1, sections 1 and 2; section 3, J-R2,
    // belongs to the way of C2.
    EXPECT_TRUE(d.LstItineraires.testBit(1));
    EXPECT_TRUE(d.LstItineraires.testBit(2));
    EXPECT_FALSE(d.LstItineraires.testBit(3));
    // The choice dialog cancelled (no user): the itinerary stays that of C1.
    platform::Unattended::setActive(true);
    routes->ActItineraireExecute();
    platform::Unattended::setActive(false);
    EXPECT_EQ(routes->ItineraireDe, QStringLiteral("c1"));
    EXPECT_TRUE(d.LstItineraires.testBit(2));
    EXPECT_EQ(d.TronconFin, QStringLiteral("R1"));
}

TEST_F(RoutesDiagramPage, ARotationRedrawsTheViewAtTheZoomShown)
{
    TOptCalcul opt = Doc().FOptCalc;
    // View 2 is the one turned by the rotation sliders; the options are stored first and the page
    // is then shown again to take them up.
    opt.OptChemin.Vue3D = 2;
    Doc().SetOptCalc(opt);
    routes->ShowPage(TCheminements::pgListe);
    routes->ShowPage(TCheminements::pgGraphe);
    TypeInBox(QStringLiteral("250%"));
    // Gathers the ends of the lines recorded in the page, in drawing order. Comparing them tells
    // whether the geometry has changed, without comparing pixels.
    const auto segments = [&] {
        std::vector<QPoint> ends;
        for (const platform::TMetaRecord& r : view->Page().Records())
            if (r.Type == platform::emr::LINETO || r.Type == platform::emr::MOVETOEX)
                ends.push_back(r.P1);
        return ends;
    };
    const std::vector<QPoint> before = segments();
    routes->BtnRotX->setValue(45);
    // The handler is called directly with its slider, so the test doesn't depend on how the
    // slider's signal is connected. The slider named X turns about y: its 45 degrees show up in
    // SinyRotate, as 0.7071.
    routes->BtnRotChange(routes->BtnRotX);
    EXPECT_NEAR(routes->Diagram()->SinyRotate, std::sin(45 * M_PI / 180), 1e-5);
    EXPECT_NE(segments(), before) << "the rotated view is drawn";
    EXPECT_FLOAT_EQ(routes->Diagram()->FKx, 25);
    EXPECT_EQ(box->currentText(), QStringLiteral("250%"));
}

TEST_F(RoutesWindow, TheSampleRoutedCalculatedSavedAndReopened)
{
    // The calculation picks trays from the shipped tables, so their folder is set before the
    // project is opened. The check on Tablette further down depends on it.
    Folders().SetRepBase(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Base/"));
    const QString file = CopySample(dir);
    Open(file);
    EXPECT_EQ(routes->PageCaptions(), (QStringList{"Liste", "Graphe", "Coupes", "Itinéraires"}));
    ASSERT_NE(routes->TSGraphe->findChild<QWidget*>(QStringLiteral("PageSchema")), nullptr);
    ASSERT_TRUE(Type(1, "TGBT", "J", 3, 4, 0));
    ASSERT_TRUE(Type(2, "J", "R1", 0, 0, 12));
    ASSERT_TRUE(Type(3, "J", "R2", 6, 8, 0));
    EXPECT_EQ(routes->SprListe->MaxEditRows(), 3);
    {
        TTRec board{};
        ASSERT_TRUE(Doc().LitTabKan(QStringLiteral("TGBT"), board));
        // The board is placed at the point where the network starts, before the calculation, so
        // that the circuits it feeds have a way from there.
        board.Tab.TabData.PtTab.setText(QStringLiteral("TGBT"));
        Doc().EcritTabKan(QStringLiteral("TGBT"), board);
    }
    for (const auto& [ref, place] : {std::pair{"C1", "R1"}, std::pair{"C2", "R2"}, std::pair{"C3", "R2"}})
        Edit(QString::fromLatin1(ref), [place](TRecCir& c) {
            c.DataSais.PtRecepteur.setText(QString::fromLatin1(place));
            // The stored length is cleared, so that the 17 read for C1 after the save can only
            // come from the calculation.
            c.DataResult.LChemin = 0;
        });
    ASSERT_TRUE(routes->ChemCalculEnabled());
    routes->ChemCalculExecute();
    EXPECT_FALSE(routes->RecalcPending());

    // The "Graphe" page draws the network just calculated: the extent of its
    // three routes (5 + 12 m high at most), the folio printing the same diagram.
    routes->ShowPage(TCheminements::pgGraphe);
    ASSERT_NE(routes->Diagram(), nullptr);
    EXPECT_NE(routes->TSGraphe->findChild<TRouteDiagramView*>(QStringLiteral("PageSchema")), nullptr);
    EXPECT_LT(routes->Diagram()->FxMin, routes->Diagram()->FxMax);

    const std::vector<QStringList> coupes = Shown(*routes->SprCoupes);
    ASSERT_EQ(coupes.size(), 3u);
    // Lengths come from the three displacements: (3, 4, 0) gives 5, (0, 0, 12) gives 12 and (6, 8,
    // 0) gives 10. The section out of TGBT carries all three circuits because both branches start
    // at its end.
    EXPECT_EQ(coupes[0], (QStringList{"1", "TGBT", "J", "5", "3", "C1, C2, C3"}));
    EXPECT_EQ(coupes[1], (QStringList{"2", "J", "R1", "12", "1", "C1"}));
    EXPECT_EQ(coupes[2], (QStringList{"3", "J", "R2", "10", "2", "C2, C3"}));
    const std::vector<QStringList> itineraires = Shown(*routes->SprItineraires);
    // The project may list further circuits after these, so at least three rows are asked for and
    // the first three compared.
    ASSERT_GE(itineraires.size(), 3u);
    // An itinerary's length is the sum of its sections: 5 + 12 = 17 to R1 and 5 + 10 = 15 to R2.
    EXPECT_EQ(itineraires[0], (QStringList{"C1", "TGBT, J, R1", "17", ""}));
    EXPECT_EQ(itineraires[1], (QStringList{"C2", "TGBT, J, R2", "15", ""}));
    EXPECT_EQ(itineraires[2], (QStringList{"C3", "TGBT, J, R2", "15", ""}));
    TRecChem trunk{};
    // The calculation also writes its results into the section records, not just into the grids.
    ASSERT_TRUE(Doc().LitChem(1, trunk));
    EXPECT_EQ(trunk.ChemData.LSegment, 5);
    EXPECT_FALSE(trunk.ChemData.Tablette.text().isEmpty()) << "a tray of the shipped table";

    Doc().FSaveSettings.fastSave = false;
    QString sameName;
    ASSERT_TRUE(Doc().WriteFile(sameName));
    Doc().SetAffModified(false);
    // The window and its document are destroyed before the file is opened again, so what follows
    // is read from disk and not left over in memory.
    w.reset();

    Open(file);
    EXPECT_EQ(Doc().Chemins().Count(), 3);
    // Flags still clear after loading mean that the saved results are taken as valid; the grids
    // must then show the same rows as before the save.
    EXPECT_FALSE(routes->FRecalcCoupes);
    EXPECT_FALSE(routes->FRecalcItine);
    routes->ShowPage(TCheminements::pgCoupes);
    EXPECT_EQ(Shown(*routes->SprCoupes), coupes) << "no new calculation";
    routes->ShowPage(TCheminements::pgItineraires);
    EXPECT_EQ(Shown(*routes->SprItineraires), itineraires);
    TRecCir c1{};
    ASSERT_TRUE(Doc().LitCir(QStringLiteral("C1"), c1));
    EXPECT_EQ(c1.DataResult.LChemin, 17);

    // A row deleted, then the deletion undone.
    ASSERT_TRUE(routes->Rows->DeleteRows(2, 2));
    EXPECT_EQ(Doc().Chemins().Count(), 2);
    // Removing a section makes the calculated results out of date, which the window reports at
    // once.
    EXPECT_TRUE(routes->RecalcPending());
    Doc().FProjectUndo->HandleUndoMessage(0);
    ASSERT_EQ(Doc().Chemins().Count(), 3);
    // The section is looked up by its ends and any position is accepted: the undo has to bring it
    // back, not put it at a given row.
    EXPECT_GT(Doc().Chemins().NoItem(QStringLiteral("J"), QStringLiteral("R1")), 0);
}

TEST_F(RoutesWindow, TheGridsRulesForTypedRows)
{
    Open(CopySample(dir));
    TRouteRows& rows = *routes->Rows;
    TChemData d{};
    // The first row has no row above it to continue from and starts at "0". Later rows take the
    // point passed in, here "TGBT".
    rows.DefaultRow(1, d, QString());
    EXPECT_EQ(d.Tenant.text(), QStringLiteral("0"));
    EXPECT_TRUE(d.AfficheRep);
    rows.DefaultRow(2, d, QStringLiteral("TGBT"));
    EXPECT_EQ(d.Tenant.text(), QStringLiteral("TGBT"));

    ASSERT_TRUE(Type(1, "TGBT", "J", 3, 4, 0));
    ASSERT_TRUE(Type(2, "J", "R1", 0, 0, 12));
    // ExitCell answers with an empty string when it accepts the entry, else with the message for
    // the user. A null record of 0 bytes means that the text alone is given, with no row to store.
    EXPECT_EQ(rows.ExitCell(rcTenant, 1, QStringLiteral("SOURCE"), nullptr, 0), QString());
    EXPECT_EQ(Doc().FRecCan.Origine, QStringLiteral("SOURCE")) << "row 1's start point is the origin at once";
    // From row 2 on, a start point must already be known in the network. Row 1 is exempt, as its
    // start is what defines the origin.
    EXPECT_EQ(rows.ExitCell(rcTenant, 3, QStringLiteral("NULLEPART"), nullptr, 0),
              QStringLiteral("Le lieu 'NULLEPART' n'est pas défini"));
    // J is already the end of section 1. With one section at most ending at a point, there is a
    // single way back from it to the origin.
    EXPECT_EQ(rows.ExitCell(rcAboutissant, 4, QStringLiteral("J"), nullptr, 0),
              QStringLiteral("Aboutissant 'J' déjà existant !"));
    // All four flags are cleared so that RecalcPending() shows the effect of the next entry and
    // nothing earlier.
    routes->FRecalcArbre = routes->FRecalcTable = routes->FRecalcCoupes = routes->FRecalcItine = false;
    rows.ExitCell(rcForce, 2, QStringLiteral("1"), nullptr, 0);
    EXPECT_FALSE(routes->RecalcPending()) << "ticking the forcing keeps the results";
    // Taking the forcing off hands the choice back to the calculation, so the results become out
    // of date, unlike when it is ticked.
    rows.ExitCell(rcForce, 2, QStringLiteral("0"), nullptr, 0);
    EXPECT_TRUE(routes->RecalcPending());

    // A displacement typed is stored and measured at once, the GUID kept.
    TRecChem before{};
    ASSERT_TRUE(Doc().LitChem(2, before));
    // Starts from the stored data, so the GUID and both ends travel with the new displacement when
    // ExitCell stores the row.
    TChemData typed = before.ChemData;
    typed.DeltaX = 5;
    rows.ExitCell(rcDeltaX, 2, QStringLiteral("5"), &typed, kRouteRowBytes);
    TRecChem after{};
    ASSERT_TRUE(Doc().LitChem(2, after));
    // The section now spans (5, 0, 12), and the square root of 25 + 144 is 13.
    EXPECT_EQ(after.ChemData.LSegment, 13);
    EXPECT_EQ(after.ChemData.GUID.text(), before.ChemData.GUID.text());

    // Fills the list up to ten sections, each with an end point of its own. The Latin-1 text is a
    // temporary that lasts until Type returns, and Type copies it.
    for (int i = 3; i <= 10; ++i)
        ASSERT_TRUE(Type(i, "J", QStringLiteral("R%1").arg(i).toLatin1().constData(), 1, 0, 0));
    // A row past the ten sections gets its number with a C in front, a filled row gets its two
    // ends, and row 0, the header, gets nothing.
    EXPECT_EQ(rows.ScrollTip(12), QStringLiteral("C12"));
    EXPECT_EQ(rows.ScrollTip(2), QStringLiteral("J/R1"));
    EXPECT_EQ(rows.ScrollTip(0), QString());

    // A block deleted is one undo step "Couper".
    const int steps = Doc().FProjectUndo->Journal().Count();
    // Both bounds are included: rows 4 to 6 are three sections, so 7 of 10 remain. The journal
    // grows by one entry, and a single undo therefore brings all three back.
    ASSERT_TRUE(rows.DeleteRows(4, 6));
    EXPECT_EQ(Doc().Chemins().Count(), 7);
    EXPECT_EQ(Doc().FProjectUndo->Journal().Count(), steps + 1);
    Doc().FProjectUndo->HandleUndoMessage(0);
    EXPECT_EQ(Doc().Chemins().Count(), 10);

    // A read-only project takes no edit.
    Doc().FLectureSeule = true;
    // Insertion, deletion and a typed row are each refused by their return value, and the count
    // below confirms that nothing slipped in. The commands are disabled too, and follow the flag
    // again as soon as it is cleared.
    EXPECT_FALSE(rows.InsertRow(1));
    EXPECT_FALSE(rows.DeleteRows(1, 1));
    EXPECT_FALSE(Type(11, "J", "R11", 0, 0, 0));
    EXPECT_FALSE(routes->ChemCalculEnabled());
    EXPECT_FALSE(routes->ChemInsertEnabled());
    EXPECT_EQ(Doc().Chemins().Count(), 10);
    Doc().FLectureSeule = false;
    EXPECT_TRUE(routes->ChemInsertEnabled());
}

TEST_F(RoutesWindow, TheToolBarFollowsTheViewOptions)
{
    const QString file = CopySample(dir);
    Open(file);
    ASSERT_TRUE(Type(1, "TGBT", "J", 3, 4, 0));
    // A stored zoom of 0 shows and stores 100 %; one of 75 % joins the list.
    TOptCalcul opt = Doc().FOptCalc;
    // ActiveWork() brings the tool bar in line with the stored options. The options are read
    // afresh afterwards because that call has itself stored the 100 %.
    opt.OptChemin.FactZoom = 0;
    Doc().SetOptCalc(opt);
    routes->ActiveWork(true);
    EXPECT_EQ(routes->BtnZoomChem->currentText(), QStringLiteral("100%"));
    EXPECT_EQ(Doc().FOptCalc.OptChemin.FactZoom, 100.0f);
    opt = Doc().FOptCalc;
    opt.OptChemin.FactZoom = 75;
    Doc().SetOptCalc(opt);
    routes->ActiveWork(true);
    EXPECT_EQ(routes->BtnZoomChem->currentText(), QStringLiteral("75%"));
    EXPECT_EQ(routes->BtnZoomChem->currentIndex(), routes->BtnZoomChem->count() - 1);
    EXPECT_TRUE(routes->VuePerso);

    routes->ShowPage(TCheminements::pgGraphe);
    // View 0 shows neither group, view 1 the projection slider and view 2 both rotation sliders.
    // isHidden() tells the state of the widget itself, so the answer doesn't depend on the window
    // being on screen.
    for (const int vue : {0, 1, 2}) {
        opt = Doc().FOptCalc;
        opt.OptChemin.Vue3D = uint8_t(vue);
        Doc().SetOptCalc(opt);
        routes->EnableCurseurs();
        EXPECT_FALSE(routes->UChemToolBar->isHidden());
        EXPECT_EQ(!routes->PnlProj->isHidden(), vue == 1) << vue;
        EXPECT_EQ(!routes->PnlRotX->isHidden(), vue == 2) << vue;
        EXPECT_EQ(!routes->PnlRotY->isHidden(), vue == 2) << vue;
    }
    routes->BtnRotX->setValue(45);
    routes->BtnRotChange(routes->BtnRotX);
    routes->BtnProj->setValue(30);
    routes->BtnRotChange(routes->BtnProj);
    EXPECT_EQ(Doc().FOptCalc.OptChemin.yRotate3d, 45);
    EXPECT_EQ(Doc().FOptCalc.OptChemin.zProjection, 30);
    // The slider is moved without calling its handler, so the options still hold 45. ActiveWork()
    // must put the slider back to the stored value and not store the slider's 0.
    routes->BtnRotX->setValue(0);
    routes->ActiveWork(true);
    EXPECT_EQ(routes->BtnRotX->value(), 45);
    routes->ShowPage(TCheminements::pgListe);
    EXPECT_TRUE(routes->UChemToolBar->isHidden()) << "the tool bar belongs to the diagram page";

    // Esc stops a running calculation only.
    routes->FormKeyDown(Qt::Key_Escape);
    EXPECT_FALSE(routes->StopCalc);
    // Set by hand to stand for a running calculation; both flags are cleared at the end so that
    // the window closes in an idle state.
    routes->InProgress = true;
    routes->FormKeyDown(Qt::Key_Escape);
    EXPECT_TRUE(routes->StopCalc);
    routes->InProgress = routes->StopCalc = false;
}

TEST_F(RoutesWindow, LeavingTheListRemovesHalfFilledRows)
{
    Open(CopySample(dir));
    ASSERT_TRUE(Type(1, "TGBT", "J", 3, 4, 0));
    // The row has a start point but no end. SaveRow accepts it, so it counts as a section while
    // the user is still filling it in.
    TChemData half{};
    half.Tenant.setText(QStringLiteral("J"));
    ASSERT_TRUE(routes->Rows->SaveRow(2, &half, kRouteRowBytes, false));
    EXPECT_EQ(Doc().Chemins().Count(), 2);
    // The list page is shown first so that the next call really leaves it: the removal happens on
    // leaving, not when the row is saved.
    routes->ShowPage(TCheminements::pgListe);
    routes->ShowPage(TCheminements::pgCoupes);
    EXPECT_EQ(Doc().Chemins().Count(), 1);
}

TEST_F(RoutesWindow, HiddenColumnsStopAtTheLastEditableOnes)
{
    Open(CopySample(dir));
    // Bit n hides column n. Bit 18 alone hides nothing, a mask of -1 with all its bits set hides
    // nothing either, and the last mask hides column 3 and ignores its bit 18.
    for (const int32_t bits : {int32_t(1 << 18), -1, int32_t((1 << 3) | (1 << 18))}) {
        // Columns hidden for one mask would still be hidden for the next, so they are all shown
        // again before MasqueColonnes() is called.
        for (int c = 1; c <= 17; ++c)
            routes->SprListe->ShowCol(c, true);
        Doc().FOptGen.OptGrids.ColsMasqueesCh = bits;
        routes->MasqueColonnes();
        for (int c = 1; c <= 18; ++c)
            EXPECT_EQ(routes->SprListe->IsColHidden(c), c == 3 && bits > 0 && (bits & (1 << 3))) << bits << " " << c;
    }
}

TEST(SegmentProche, ThePointNearASegmentWithinItsEnds)
{
    struct Case {
        QPoint p;
        int width;
        bool near;
    };
    // The segment is 100 long, so |c| is 100 times the distance from its line. With k = 2, a
    // distance of 1 gives 100, below 200, and is near; a distance of 2 gives 200, which is not
    // below 200, and is not.
    const QPoint a(0, 0), b(100, 0);
    const Case cases[] = {
        {{50, 1}, 3, false},   // width 3: k = 1, and |c| = 100 is not below 1 × 100
        {{50, 0}, 3, true},
        {{50, 1}, 2, true},    // widths 0 to 2: k = 2
        {{50, 1}, 0, true},
        {{50, 2}, 2, false},
        {{101, 0}, 2, false},  // on its line, beyond its end
        {{-1, 0}, 2, false},
        {{100, 0}, 2, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SegmentProche(c.p, a, b, c.width), c.near) << c.p.x() << "," << c.p.y() << " w" << c.width;
    // A vertical segment.
    EXPECT_TRUE(SegmentProche({1, 50}, {0, 0}, {0, 100}, 2));
    // The point lies on the segment's line but one pixel past its end, so the check on the ends
    // must reject it in the vertical direction as well.
    EXPECT_FALSE(SegmentProche({0, 101}, {0, 0}, {0, 100}, 2));
}

} // namespace
} // namespace fer::test

namespace fer::test {
namespace {

TEST(RouteGridColumns, TheColumnsLieOverTheRecordsFields)
{
    platform::test_support::app();
    QWidget form;
    TFSpread8 grid(&form);
    DefineRouteColumns(grid);
    grid.SetMaxRows(5);
    EXPECT_EQ(grid.MaxCols(), kRouteColumns);
    // Without a buffer, TransferRows returns the size of a row in bytes. It must equal the
    // record's leading part exactly, or each transfer would shift the fields behind the first
    // difference.
    EXPECT_EQ(size_t(grid.TransferRows(1, nullptr, 0)), kRouteRowBytes);
    TChemData d{};
    d.Tenant.setText(QStringLiteral("TGBT"));
    d.Aboutissant.setText(QStringLiteral("J"));
    d.DeltaX = 3;
    d.DeltaZ = -4;
    d.Pose.setText(QStringLiteral("E"));
    d.NombreTab = 2;
    d.Force = true;
    d.Tablette.setText(QStringLiteral("DP300"));
    d.LargDispo = 33;
    d.Largeur1 = 400;
    d.Charge = 12.5f;
    d.SigmaI = 126;
    d.AfficheRep = true;
    d.CoordY = 8;
    d.NumTenant = 7;
    // The last argument sets the direction: 2 fills the grid from the record, and 1 below reads
    // the grid back into a record.
    grid.TransferRows(1, &d, 2);
    const std::pair<int, const char*> cells[] = {{rcTenant, "TGBT"}, {rcAboutissant, "J"}, {rcDeltaX, "3"},
                                                 {rcDeltaZ, "-4"},   {rcPose, "E"},        {rcNb, "2"},
                                                 {rcForce, "1"},     {rcType, "DP300"},    {rcDispo, "33"},
                                                 {rcLargeur1, "400"}, {rcPoids, "12.5"},   {rcIZ, "126"},
                                                 {rcAfficheRep, "1"}, {rcCoordY, "8"},     {rcLSegment, "7"}};
    for (const auto& [col, text] : cells)
        EXPECT_EQ(grid.GetData(col, 1), QString::fromUtf8(text)) << col;
    // And back: the grid's row is the record's leading part.
    TChemData back{};
    grid.TransferRows(1, &back, 1);
    // The comparison is byte by byte and includes the unused tail of the texts, which is why both
    // records start zeroed.
    EXPECT_EQ(std::memcmp(&back, &d, kRouteRowBytes), 0);
    EXPECT_TRUE(grid.IsColHidden(rcCouleur));
    EXPECT_FALSE(grid.IsColHidden(rcAfficheRep));
}

} // namespace
} // namespace fer::test

namespace fer::test {
namespace {

TEST_F(RoutesWindow, TheRoutesGridLinesFollowTheProjectAndTheGridsShowTheArrow)
{
    Open(CopySample(dir));
    TCustomFSpread8& list = *routes->SprListe;
    const bool stored = Doc().FOptGen.OptGrids.ShowGridCh;
    EXPECT_EQ(list.GetBool(9), stored);
    ASSERT_NE(list.View(), nullptr);
    // The view takes over the grid's settings when it is refreshed, so it is refreshed before its
    // own state is read.
    list.View()->refreshNow();
    EXPECT_EQ(list.View()->showGrid(), stored);
    // The preferences changed: the grid takes them again.
    for (const bool lines : {!stored, stored}) {
        // The first pass takes the opposite of the stored setting and the second the setting
        // itself, so both passes bring a real change whatever the sample holds.
        TPreferencesAfr prefs = Doc().FOptGen;
        prefs.OptGrids.ShowGridCh = lines;
        Doc().SetOptGen(prefs);
        routes->ApplyGridOptions();
        list.View()->refreshNow();
        EXPECT_EQ(list.GetBool(9), lines);
        EXPECT_EQ(list.View()->showGrid(), lines);
    }
    for (TCustomFSpread8* grid : {routes->SprListe, routes->SprCoupes, routes->SprItineraires}) {
        EXPECT_EQ(grid->GetCursor(platform::spread::SS_CURSORTYPE_DEFAULT), platform::spread::SS_CURSOR_ARROW);
        grid->View()->refreshNow();
        EXPECT_EQ(grid->View()->viewport()->cursor().shape(), Qt::ArrowCursor);
    }
    // Only the two result grids sort on a header click.
    EXPECT_EQ(platform::spread::SSGetUserColAction(list.Handle()), platform::spread::SS_USERCOLACTION_DEFAULT);
    EXPECT_EQ(platform::spread::SSGetUserColAction(routes->SprItineraires->Handle()),
              platform::spread::SS_USERCOLACTION_SORT);
}

TEST_F(RoutesWindow, AHeaderClickSortsTheCrossSectionsAndNewRowsComeUnsorted)
{
    Open(CopySample(dir));
    // The rows are put straight into the results, so the test needs no calculation. Their lengths,
    // 5, 12 and 10, are in no sorted order, so a sort either way is visible.
    routes->Routes->Coupes = {{"1", "TGBT", "J", "5", "3", "C1, C2, C3"},
                              {"2", "J", "R1", "12", "1", "C1"},
                              {"3", "J", "R2", "10", "2", "C2, C3"}};
    routes->ShowCoupes();
    TCustomFSpread8& coupes = *routes->SprCoupes;
    const auto lengths = [&coupes] {
        QStringList out;
        for (const QStringList& row : GridRows(coupes))
            out << row.value(3);
        return out;
    };
    const auto click = [&coupes](int col) {
        // Grid columns count from 1 and header sections from 0. The signal stands in for the mouse
        // click, and the refresh lets the view catch up before the rows are read.
        Q_EMIT coupes.View()->horizontalHeader()->sectionClicked(col - 1);
        coupes.View()->refreshNow();
    };
    click(4);
    // The cells are compared as numbers: as text, "10" and "12" would come before "5".
    EXPECT_EQ(lengths(), (QStringList{"5", "10", "12"}));
    // A whole row moves with its length, not the sorted column alone.
    EXPECT_EQ(GridRows(coupes)[1], (QStringList{"3", "J", "R2", "10", "2", "C2, C3"}));
    click(4);
    EXPECT_EQ(lengths(), (QStringList{"12", "10", "5"}));
    EXPECT_TRUE(coupes.View()->horizontalHeader()->isSortIndicatorShown());
    // The rows shown again (a new calculation) come in the table's order, without indicator.
    routes->ShowCoupes();
    coupes.View()->refreshNow();
    EXPECT_EQ(lengths(), (QStringList{"5", "12", "10"}));
    EXPECT_FALSE(coupes.View()->horizontalHeader()->isSortIndicatorShown());
    click(4);
    // Showing the rows again has also forgotten the earlier sort: this click sorts upwards, where
    // a remembered state would have turned the order round.
    EXPECT_EQ(lengths(), (QStringList{"5", "10", "12"}));
}

TEST_F(RoutesWindow, TheListingAppearanceColoursTheRowsInTurn)
{
    Open(CopySample(dir));
    routes->SpreadStyleChange(true);
    // The colours start out equal, so the first comparison fails if the grid doesn't fill them in.
    TColor odd = 0, fo = 0, even = 0, fe = 0;
    routes->SprListe->GetOddEvenRowColor(odd, fo, even, fe);
    EXPECT_NE(odd, even);
    routes->SpreadStyleChange(false);
    routes->SprListe->GetOddEvenRowColor(odd, fo, even, fe);
    EXPECT_EQ(odd, even);
    EXPECT_FALSE(routes->FApparenceListing);
}

} // namespace
} // namespace fer::test

namespace fer::test {
namespace {

// The calculation's question reaches the user as the window's box: a board
// placed off the network, "Calculer", the weighting question with what to
// change, once per circuit answered No.
TEST_F(RoutesWindow, TheCalculationsQuestionsComeAsTheWindowsBoxes)
{
    Open(CopySample(dir));
    ASSERT_TRUE(Type(1, "0", "A", 20, 0, 0));
    ASSERT_TRUE(Type(2, "A", "B", 0, 60, 0));
    {
        TTRec board{};
        ASSERT_TRUE(Doc().LitTabKan(QStringLiteral("TGBT"), board));
        // X is no point of the network, which runs from 0 over A to B. Both circuits below end at
        // B, so their way can't be traced back to their board.
        board.Tab.TabData.PtTab.setText(QStringLiteral("X"));
        Doc().EcritTabKan(QStringLiteral("TGBT"), board);
    }
    for (const char* ref : {"C1", "C2"})
        Edit(QString::fromLatin1(ref), [](TRecCir& c) { c.DataSais.PtRecepteur.setText(QStringLiteral("B")); });
    // The fixture gives this answer to the boxes that come up and keeps their texts in `shown`,
    // which is emptied so that it holds the calculation's messages alone.
    answer = mrNo;
    shown.clear();
    routes->ChemCalculExecute();
    QStringList asked;
    for (const QString& s : shown)
        if (s.contains(QStringLiteral("Erreur de pondération")))
            asked << s;
    // Two circuits are concerned, yet exactly one question is expected after the answer No. Other
    // messages may have been shown as well, so the texts are filtered before counting.
    ASSERT_EQ(asked.size(), 1) << shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(asked[0].contains(QStringLiteral("Le lieu 'X' de sa distribution 'TGBT' n'est ni l'origine '0'")))
        << asked[0].toStdString();
    EXPECT_TRUE(asked[0].endsWith(QStringLiteral("Continuer ?")));
}

} // namespace
} // namespace fer::test
