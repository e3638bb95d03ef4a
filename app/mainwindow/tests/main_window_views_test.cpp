// The view commands of the main window: the switch of a project window
// between its work views and the checks that follow what it really shows.
#include "projectwindow/mdi_child.h"
#include "main_window_fixture.h"
#include "mainwindow/view_actions.h"
#include "projectwindow/work_views.h"
#include "projectwindow/project_window.h"
#include "generaldiagram/synoptic_chart.h"
#include "platform/orgchart/org_chart.h"
#include "sample_projects_fixture.h"

#include "boarddiagram/unif_tab.h"
#include "controls/fspread8.h"
#include "circuits/row_glyphs.h"
#include "platform/spread/spread_view.h"
#include "generaldiagram/unif_gen.h"

#include <QAction>
#include <QScreen>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QHeaderView>
#include <QTabWidget>
#include "projectwindow/view_buttons_panel.h"
#include <QToolBox>
#include "controls/spread8_settings.h"
#include "mainwindow/command_surfaces.h"
#include "mainwindow/popup_combo.h"
#include "settings/zoom_form.h"

#include <QAbstractButton>
#include <algorithm>
#include <QDialog>
#include <QSlider>

using namespace fer;
using V = TShowVision;

namespace {

// Checks how the view commands switch a project between its work views and how the checked actions
// follow. ViewCommands uses two bare documents and supplies SwitchWorkView itself, which tests the
// command logic alone; SampleViewCommands opens a copy of a sample and goes through the real
// views. A command asks for a view, the project records the one it shows in ShowGrid, and the
// checks are drawn from that record and not from the request. The later tests first show the view
// concerned, then run a font, look, diagram or zoom command and compare the view, the project's
// preferences and the main window's controls.
class ViewCommands : public fer::test_support::ShownMainWindowFixture {
protected:
    void SetUp() override
    {
        ShownMainWindowFixture::SetUp();
        a = test_support::NewHostedDocument();
        b = test_support::NewHostedDocument();
        for (TMDIChild* c : {a, b}) {
            c->SetDocState(tsOperational);
            window->mdiArea()->addSubWindow(c->HostWidget())->show();
        }
        // The second document was shown last, so the first is activated explicitly; the tests
        // count on b being the one behind.
        window->mdiArea()->setActiveSubWindow(window->SubWindowOf(a));
    }
    // The view actions that are checked.
    QStringList checked() const
    {
        QStringList names;
        // The names come in the order of the view group, so comparing with a list of one name
        // proves both that this action is checked and that no other is.
        for (const QString& n : ViewGroupActionNames())
            if (window->Command(n) && window->Command(n)->isChecked())
                names << n;
        return names;
    }
    TMDIChild* a = nullptr;
    TMDIChild* b = nullptr;
};

TEST_F(ViewCommands, WithoutWorkViewsNothingSwitchesAndNothingIsChecked)
{
    for (const QString& name : ViewGroupActionNames())
        ASSERT_NE(window->Command(name), nullptr) << name.toStdString();
    // No SwitchWorkView is set and the document is a bare one, so the view stays tvNone. The
    // action must not end up checked merely because it was run.
    window->ActDispActiveWorkExecute(QStringLiteral("ActDispTableur"), a);
    EXPECT_EQ(a->ShowGrid(), V::tvNone);
    EXPECT_TRUE(checked().isEmpty());
}

TEST_F(ViewCommands, TheActionOfTheViewShownIsTheOnlyOneChecked)
{
    QList<V> asked;
    // A replacement for the switch has to call SetShowGrid itself, because the main window looks
    // at ShowGrid afterwards to decide which action is checked.
    window->SwitchWorkView = [&](TMDIChild& c, V v) {
        asked << v;
        c.SetShowGrid(v);
    };
    struct Step {
        const char* action;
        V shown;
    } steps[] = {
        {"ActDispTableur", V::tvTableur}, {"ActDispUnifTab", V::tvUnifTab},   {"ActDispUnifGen", V::tvUnifGen},
        {"ActDispChemins", V::tvChemins}, {"ActMiseEnArmoire", V::tvArmoire}, {"ActNomenclature", V::tvNomenclature},
    };
    // The steps run in a row on the same project, so each also proves that the action checked by
    // the step before was released.
    for (const Step& s : steps) {
        window->ActDispActiveWorkExecute(QString::fromLatin1(s.action), a);
        EXPECT_EQ(a->ShowGrid(), s.shown) << s.action;
        EXPECT_EQ(checked(), QStringList{QString::fromLatin1(s.action)}) << s.action;
    }
    // One request for each of the six steps: a command does not switch twice.
    EXPECT_EQ(asked.size(), 6);
    // The board and general diagram buttons are never down together.
    window->ActDispActiveWorkExecute(QStringLiteral("ActDispUnifTab"), a);
    EXPECT_TRUE(window->Command(QStringLiteral("ActDispUnifTab"))->isChecked());
    EXPECT_FALSE(window->Command(QStringLiteral("ActDispUnifGen"))->isChecked());
    EXPECT_EQ(b->ShowGrid(), V::tvNone); // only the target switched
}

TEST_F(ViewCommands, AViewTheProjectWindowRefusesLeavesEveryActionUnchecked)
{
    // The refusal is a silent return without SetShowGrid. The function gives back nothing, so only
    // ShowGrid can tell the main window that the view did not change.
    window->SwitchWorkView = [](TMDIChild& c, V v) {
        if (v != V::tvUnifGen) // no general diagram here
            c.SetShowGrid(v);
    };
    window->ActDispActiveWorkExecute(QStringLiteral("ActDispTableur"), a);
    ASSERT_EQ(checked(), QStringList{QStringLiteral("ActDispTableur")});
    // The general diagram is asked for while ShowGrid stays at tvTableur. The two differ, so
    // nothing is checked, not even the sheet's action that was checked a moment ago.
    window->ActDispActiveWorkExecute(QStringLiteral("ActDispUnifGen"), a);
    EXPECT_EQ(a->ShowGrid(), V::tvTableur);
    EXPECT_TRUE(checked().isEmpty());
    // The next refresh shows the view that really is there.
    window->CheckViewActions(a);
    EXPECT_EQ(checked(), QStringList{QStringLiteral("ActDispTableur")});
}

TEST_F(ViewCommands, ASwitchAskedDuringASwitchIsIgnored)
{
    int calls = 0;
    window->SwitchWorkView = [&](TMDIChild& c, V v) {
        ++calls;
        // Asks for another view from inside the switch. If the main window let it through, this
        // function would enter itself again without end.
        window->ActDispActiveWorkExecute(QStringLiteral("ActDispChemins"), &c);
        c.SetShowGrid(v);
    };
    window->ActDispActiveWorkExecute(QStringLiteral("ActDispUnifTab"), a);
    EXPECT_EQ(calls, 1);
    // The outer request is carried through: the view is the one first asked for, not tvChemins.
    EXPECT_EQ(a->ShowGrid(), V::tvUnifTab);
    EXPECT_EQ(checked(), QStringList{QStringLiteral("ActDispUnifTab")});
}

TEST_F(ViewCommands, AProjectWindowAsksForItselfAndTheChecksFollowTheActiveOne)
{
    window->SwitchWorkView = [](TMDIChild& c, V v) { c.SetShowGrid(v); };
    // This entry takes the view itself instead of an action name, and the project given is the one
    // that switches, active or not.
    window->DispActiveWorkExecute(b, V::tvChemins); // b is not the active window
    EXPECT_EQ(b->ShowGrid(), V::tvChemins);
    EXPECT_EQ(a->ShowGrid(), V::tvNone);
    // No action stands for tvNone, so the request is dropped and b keeps the view it has.
    window->DispActiveWorkExecute(b, V::tvNone); // no view action: nothing
    EXPECT_EQ(b->ShowGrid(), V::tvChemins);

    // The checks belong to the project passed in: a still shows tvNone and leaves them empty,
    // while b brings back its own view.
    window->CheckViewActions(a);
    EXPECT_TRUE(checked().isEmpty());
    window->CheckViewActions(b);
    EXPECT_EQ(checked(), QStringList{QStringLiteral("ActDispChemins")});
    // The synoptic is not one of the views recorded in ShowGrid. The last view of b is tvChemins,
    // so a refresh that looked at ShowGrid alone would check the wrong action.
    window->ActiveDispSynoptique();
    EXPECT_EQ(checked(), QStringList{QStringLiteral("ActDispSynoptique")});
    window->CheckViewActions(b); // the synoptic stays while it is shown
    EXPECT_EQ(checked(), QStringList{QStringLiteral("ActDispSynoptique")});
    // Ends the synoptic state by naming the view that comes back; after this a refresh may follow
    // ShowGrid again.
    window->ActiveOldDisp(V::tvChemins);
    EXPECT_EQ(checked(), QStringList{QStringLiteral("ActDispChemins")});
    // A null project is accepted and means that none is active, so nothing stays checked.
    window->CheckViewActions(nullptr);
    EXPECT_TRUE(checked().isEmpty());
}

// Works on the real views of a project file. The window is shown before the copy is opened, since
// several tests below measure widths, row heights and fits, which depend on a laid-out window.
class SampleViewCommands : public fer::test_support::SampleProjectsFixture {
protected:
    // A shown main window with a copy of the sample open.
    TMDIChild* openSample(const QString& name)
    {
        shown();
        return openedCopy(name);
    }
};

TEST_F(SampleViewCommands, AProjectWindowShowsItsOwnViewsAndRefusesTheOthers)
{
    TMDIChild* child = openSample(QStringLiteral("Vues.afr"));
    ASSERT_NE(child, nullptr);
    // The general diagram must exist beforehand; otherwise a refused switch could not be told from
    // a view that is not there.
    ASSERT_NE(WorkView(*child, V::tvUnifGen), nullptr);
    window->ActDispActiveWorkExecute(QStringLiteral("ActDispUnifGen"), child);
    EXPECT_EQ(child->ShowGrid(), V::tvUnifGen);
    EXPECT_TRUE(window->Command(QStringLiteral("ActDispUnifGen"))->isChecked());
    window->ActDispActiveWorkExecute(QStringLiteral("ActDispTableur"), child);
    EXPECT_EQ(child->ShowGrid(), V::tvTableur);
    EXPECT_TRUE(window->Command(QStringLiteral("ActDispTableur"))->isChecked());
    EXPECT_FALSE(window->Command(QStringLiteral("ActDispUnifGen"))->isChecked());
    // No enclosure layout here: the sheet stays.
    window->ActDispActiveWorkExecute(QStringLiteral("ActMiseEnArmoire"), child);
    EXPECT_EQ(child->ShowGrid(), V::tvTableur);
    EXPECT_FALSE(window->Command(QStringLiteral("ActMiseEnArmoire"))->isChecked());
    // The refused command left the view group without a check, so the sheet's action comes back
    // only with a refresh.
    window->CheckViewActions(child);
    EXPECT_TRUE(window->Command(QStringLiteral("ActDispTableur"))->isChecked());
}

TEST_F(SampleViewCommands, AGridFontGoesToTheSheetAndItsPreferencesOnly)
{
    TMDIChild* child = openSample(QStringLiteral("Fontes.afr"));
    ASSERT_NE(child, nullptr);
    window->ActDispActiveWorkExecute(QStringLiteral("ActDispTableur"), child);
    ASSERT_EQ(child->ShowGrid(), V::tvTableur);
    // Cleared so that the check of AffModified() further down can be due only to the font.
    child->SetAffModified(false);
    const int ppi = window->screen() ? qRound(window->screen()->logicalDotsPerInch()) : 96;
    QFont font(QStringLiteral("Courier"));
    // The size is a quarter of an inch on any screen, which is why the stored height is the same
    // everywhere. At 120 dots per inch the font has 30 pixels, and 30 * 96 / 120 is again 24.
    font.setPixelSize(ppi / 4); // 24 pixels at 96 dots per inch
    window->GridFontExecute(true, child, font);
    const TOptGrids& grids = child->FOptGen.OptGrids;
    EXPECT_EQ(grids.GridCirFont.lfFaceName.text(), QStringLiteral("Courier"));
    // Negative as in a Windows LOGFONT, where a height below zero means the height of the
    // characters and not that of the cell.
    EXPECT_EQ(grids.GridCirFont.lfHeight, -24);
    // The first argument chose the cells, so the header font and the separate GridCirFontCh must
    // keep their faces.
    EXPECT_NE(grids.GridHeaderFont.lfFaceName.text(), QStringLiteral("Courier"));
    EXPECT_NE(grids.GridCirFontCh.lfFaceName.text(), QStringLiteral("Courier"));
    EXPECT_TRUE(child->AffModified());
    // The main window's own font setting follows along with the project's preferences.
    EXPECT_EQ(window->FontCircuitsGrilleConf.family(), QStringLiteral("Courier"));
    auto* grid = dynamic_cast<TCustomFSpread8*>(child->Views.FontGrid(V::tvTableur));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->FontCells().family(), QStringLiteral("Courier"));
    // The rows take the height of the text: a 24-pixel font needs more than 24 pixels.
    EXPECT_GT(grid->GetRowHeightInPixels(1), 24);
    QFont small(QStringLiteral("Courier"));
    small.setPixelSize(8);
    window->GridFontExecute(true, child, small);
    // The rows also shrink again: their height is computed anew for each font and not merely
    // raised when the text needs more.
    EXPECT_LT(grid->GetRowHeightInPixels(1), 24);

    // In the general diagram no preference changes.
    window->ActDispActiveWorkExecute(QStringLiteral("ActDispUnifGen"), child);
    // Copied after the change of view, so that nothing the change itself may write is counted
    // against the font command. The command then asks for the headers, hence the comparison of the
    // header font alone.
    const TPreferencesAfr before = child->FOptGen;
    QFont other(QStringLiteral("Serif"));
    other.setPixelSize(30);
    window->GridFontExecute(false, child, other);
    EXPECT_EQ(child->FOptGen.OptGrids.GridHeaderFont.lfFaceName.text(), before.OptGrids.GridHeaderFont.lfFaceName.text());
    EXPECT_EQ(child->FOptGen.OptGrids.GridHeaderFont.lfHeight, before.OptGrids.GridHeaderFont.lfHeight);
}

// Another cell font makes the rows taller, and the status glyphs beside the
// row numbers wider: the row header widens with them, so that the numbers
// stay in sight at its left.
TEST_F(SampleViewCommands, TheSheetsRowNumbersStayInSightAfterAnotherFont)
{
    TMDIChild* child = openSample(QStringLiteral("Numeros.afr"));
    ASSERT_NE(child, nullptr);
    window->ActDispActiveWorkExecute(QStringLiteral("ActDispTableur"), child);
    ASSERT_EQ(child->ShowGrid(), V::tvTableur);
    auto* grid = dynamic_cast<TCustomFSpread8*>(child->Views.FontGrid(V::tvTableur));
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->View(), nullptr);
    QHeaderView* rows = grid->View()->verticalHeader();
    // The glyphs are a child widget lying over the header's viewport. They do not push the numbers
    // aside by themselves, so the header has to be wide enough for both.
    auto* glyphs = rows->viewport()->findChild<TRowGlyphs*>();
    ASSERT_NE(glyphs, nullptr);
    struct Case {
        const char* family;
        int pixels; // 0: the size the sheet has
        bool cells;
    };
    // The cases run on the same grid, each starting from the fonts left by the one before. They go
    // up to 30 pixels, change the headers alone once, and end at 8 pixels to cover the way back
    // down.
    for (const Case& c : {Case{"Courier", 0, true}, Case{"Courier", 24, true}, Case{"Serif", 30, true},
                          Case{"Serif", 20, false}, Case{"Courier", 8, true}}) {
        // Taken from the grid's present font, so that with 0 pixels only the family changes.
        QFont font = c.cells ? grid->FontCells() : grid->FontHeaders();
        font.setFamily(QString::fromLatin1(c.family));
        if (c.pixels > 0)
            font.setPixelSize(c.pixels);
        window->GridFontExecute(c.cells, child, font);
        // Events run before anything is measured, so that layout work queued by the font change is
        // done.
        QCoreApplication::processEvents();
        const QString label = QStringLiteral("%1 %2 %3").arg(c.family).arg(c.pixels).arg(c.cells);
        // The numbers are still the row header's texts.
        EXPECT_EQ(grid->View()->model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("1")) << qPrintable(label);
        // Model rows count from 0, so row 9 carries the first number of two digits.
        EXPECT_EQ(grid->View()->model()->headerData(9, Qt::Vertical).toString(), QStringLiteral("10")) << qPrintable(label);
        // The glyphs take the header's right part only: the numbers keep the width they need.
        EXPECT_GE(rows->width() - glyphs->GlyphWidth(), rows->sizeHint().width()) << qPrintable(label);
        // Both parts must fit side by side by the glyph widget's own reckoning as well, not only
        // by the header's size hint.
        EXPECT_GE(rows->width(), glyphs->NumberWidth() + glyphs->GlyphWidth()) << qPrintable(label);
    }
    child->SetAffModified(false);
}

TEST_F(SampleViewCommands, TheSynopticCommandOpensTheSynopticGroupAndAViewCommandLeavesIt)
{
    TMDIChild* child = openSample(QStringLiteral("Synoptique.afr"));
    ASSERT_NE(child, nullptr);
    auto* frame = qobject_cast<TProjectWindow*>(child->parent());
    ASSERT_NE(frame, nullptr);
    window->ActDispActiveWorkExecute(QStringLiteral("ActDispSynoptique"), child);
    // The synoptic is a group of the project's frame and not a work view, so it is read from
    // ActiveGroup() and not from ShowGrid().
    EXPECT_EQ(frame->ActiveGroup(), kSynopticGroup);
    EXPECT_TRUE(window->Command(QStringLiteral("ActDispSynoptique"))->isChecked());
    ASSERT_NE(child->FLSynoptiqueFrm, nullptr);
    // More than two nodes show that the chart was filled from the project.
    EXPECT_GT(child->FLSynoptiqueFrm->dxOrgChart1->TotalCount(), 2);
    // The window refreshing its hidden view (an undo, a deletion) stays in the synoptic.
    child->RafraichitVueActive();
    EXPECT_EQ(frame->ActiveGroup(), kSynopticGroup);
    EXPECT_TRUE(window->Command(QStringLiteral("ActDispSynoptique"))->isChecked());
    window->ActDispActiveWorkExecute(QStringLiteral("ActDispTableur"), child);
    // Leaving the synoptic takes two changes, the frame's group and the view inside it. With only
    // the view changed, the sheet would be set but stay out of sight.
    EXPECT_EQ(frame->ActiveGroup(), NBGroupEtude);
    EXPECT_EQ(child->ShowGrid(), V::tvTableur);
    EXPECT_TRUE(window->Command(QStringLiteral("ActDispTableur"))->isChecked());
    EXPECT_FALSE(window->Command(QStringLiteral("ActDispSynoptique"))->isChecked());
}

TEST_F(SampleViewCommands, TheDiagramModeCommandsSwitchTheLabelColumnsAndTheContinuousBoard)
{
    TMDIChild* child = openSample(QStringLiteral("Modes.afr"));
    ASSERT_NE(child, nullptr);
    auto* general = dynamic_cast<TUnifGen*>(WorkView(*child, V::tvUnifGen));
    auto* board = dynamic_cast<TUnifTab*>(WorkView(*child, V::tvUnifTab));
    ASSERT_TRUE(general && board);
    window->ActDispActiveWorkExecute(QStringLiteral("ActDispUnifGen"), child);
    ASSERT_EQ(child->ShowGrid(), V::tvUnifGen);
    // Both directions are covered whatever the sample starts with: if the labels are already on,
    // the last two steps are still real changes.
    for (const bool labels : {true, false, true}) {
        window->RunCommand(QString::fromLatin1(labels ? "ActUGenEtiq" : "ActUGenSimple"), nullptr);
        // The preference, the diagram as built and the pair of checks have to agree; a command
        // that wrote only the preference would pass here and fail on the diagram below.
        EXPECT_EQ(child->FOptGen.OptGrids.UGEtiquettes, labels);
        ASSERT_TRUE(general->FDiagram);
        EXPECT_EQ(general->FDiagram->Labels, labels);
        EXPECT_EQ(window->Command(QStringLiteral("ActUGenEtiq"))->isChecked(), labels);
        EXPECT_EQ(window->Command(QStringLiteral("ActUGenSimple"))->isChecked(), !labels);
    }
    window->ActDispActiveWorkExecute(QStringLiteral("ActDispUnifTab"), child);
    ASSERT_EQ(child->ShowGrid(), V::tvUnifTab);
    for (const bool continuous : {true, false}) {
        window->RunCommand(QString::fromLatin1(continuous ? "ActSchemaComplet" : "ActSchemaSimple"), nullptr);
        EXPECT_EQ(child->FOptGen.OptGrids.DisplayImg, continuous);
        EXPECT_EQ(board->FGeometry.displayImg, continuous);
        // Neither of the two modes is the folio mode, so the flag must be off both times.
        EXPECT_FALSE(board->FModeFolio);
        EXPECT_EQ(window->Command(QStringLiteral("ActSchemaComplet"))->isChecked(), continuous);
    }
}

// The ribbon's boxes of the general diagram take the diagram's lists when
// they open and drive the diagram when chosen in; the folio command puts
// the board diagram in folio mode, the simplified one takes it out.
TEST_F(SampleViewCommands, TheRibbonBoxesOfTheGeneralDiagramDriveItAndTheFolioModeIsKept)
{
    TMDIChild* child = openSample(QStringLiteral("Boites.afr"));
    ASSERT_NE(child, nullptr);
    auto* general = dynamic_cast<TUnifGen*>(WorkView(*child, V::tvUnifGen));
    auto* board = dynamic_cast<TUnifTab*>(WorkView(*child, V::tvUnifTab));
    ASSERT_TRUE(general && board);
    const TCommandSurfaces& s = window->Surfaces();
    ASSERT_TRUE(s.ugenBase && s.ugenZoom);
    window->ActDispActiveWorkExecute(QStringLiteral("ActDispUnifGen"), child);
    ASSERT_EQ(child->ShowGrid(), V::tvUnifGen);
    ASSERT_TRUE(general->FDiagram && general->FDiagram->TabBase);
    // Called directly, as opening the box would do, because the box takes the diagram's items at
    // that moment. The index found below is usable in both boxes only because the lists are equal
    // item by item.
    s.ugenBase->OnPopup();
    ASSERT_EQ(s.ugenBase->count(), general->BaseUGen->count());
    for (int i = 0; i < s.ugenBase->count(); ++i)
        EXPECT_EQ(s.ugenBase->itemText(i), general->BaseUGen->itemText(i));
    EXPECT_EQ(s.ugenBase->currentIndex(), general->BaseUGen->currentIndex());
    // Looked up by its text, since the position depends on the boards of the sample.
    const int td1 = s.ugenBase->findText(QStringLiteral("TD1"));
    ASSERT_GE(td1, 0);
    // The order matters: the command reads the box's current item, so the choice must be made
    // before it runs.
    s.ugenBase->setCurrentIndex(td1);
    window->RunCommand(QStringLiteral("ActUGenBase"), nullptr);
    // Read anew, because choosing another board may rebuild the diagram and leave pointers taken
    // earlier without an object.
    ASSERT_TRUE(general->FDiagram && general->FDiagram->TabBase);
    EXPECT_EQ(general->FDiagram->TabBase->NomTab, "TD1");
    EXPECT_EQ(general->BaseUGen->currentIndex(), td1);
    // The zoom box: the diagram's items, then another zoom chosen.
    s.ugenZoom->OnPopup();
    ASSERT_EQ(s.ugenZoom->count(), general->ZoomUGen->count());
    // Picks an item sure to differ from the current one: 1 when the current one is 0, otherwise 0.
    // With the same item the cell size would not change and the last check would fail.
    const int other = general->ZoomUGen->currentIndex() == 0 ? 1 : 0;
    const int cellBefore = general->CellSize;
    s.ugenZoom->setCurrentIndex(other);
    window->RunCommand(QStringLiteral("ActUGenZoom"), nullptr);
    EXPECT_EQ(general->ZoomUGen->currentIndex(), other);
    EXPECT_NE(general->CellSize, cellBefore);
    // Folio mode and back.
    window->ActDispActiveWorkExecute(QStringLiteral("ActDispUnifTab"), child);
    ASSERT_EQ(child->ShowGrid(), V::tvUnifTab);
    window->RunCommand(QStringLiteral("ActSchemaFolios"), nullptr);
    EXPECT_TRUE(board->FModeFolio);
    EXPECT_TRUE(window->Command(QStringLiteral("ActSchemaFolios"))->isChecked());
    EXPECT_FALSE(window->Command(QStringLiteral("ActSchemaSimple"))->isChecked());
    // The simplified mode is also the way out of the folio mode, so its command must clear the
    // flag and not only move the check.
    window->RunCommand(QStringLiteral("ActSchemaSimple"), nullptr);
    EXPECT_FALSE(board->FModeFolio);
    EXPECT_FALSE(window->Command(QStringLiteral("ActSchemaFolios"))->isChecked());
    child->SetAffModified(false);
}

} // namespace

namespace {

TEST_F(SampleViewCommands, TheRibbonTabsFollowTheViewShown)
{
    TMDIChild* child = openSample(QStringLiteral("Ruban.afr"));
    ASSERT_NE(child, nullptr);
    const TCommandSurfaces& s = window->Surfaces();
    ASSERT_NE(s.ribbon, nullptr);
    // Starts from the routes, which have a ribbon tab of their own, so that the return to the
    // sheet has a tab to take away.
    window->ActDispActiveWorkExecute(QStringLiteral("ActDispChemins"), child);
    ASSERT_EQ(child->ShowGrid(), V::tvChemins);
    EXPECT_EQ(window->ActiveRibbonTab(), "dxRibbonChemins");
    EXPECT_TRUE(s.isVisible("dxRibbonChemins"));
    EXPECT_FALSE(s.isVisible("dxRibbonFolios"));
    // Back to the sheet: the low-voltage tab, the routes' tab hidden.
    window->ActDispActiveWorkExecute(QStringLiteral("ActDispTableur"), child);
    EXPECT_EQ(window->ActiveRibbonTab(), "dxRibbonLV");
    EXPECT_FALSE(s.isVisible("dxRibbonChemins"));
    auto* frame = qobject_cast<TProjectWindow*>(child->parent());
    ASSERT_NE(frame, nullptr);
    // The frame has its own panel of view buttons. It must show the same view as the ribbon even
    // though the command came from the main window.
    EXPECT_EQ(frame->ViewButtons()->Pressed(), vbTableur);
    // The low-voltage tab takes the place of the enclosure, route and folio tabs only.
    window->ActivateRibbonTab("dxRibbonAccueil");
    window->ActivedxRibbonLV();
    EXPECT_EQ(window->ActiveRibbonTab(), "dxRibbonAccueil");
    // Made visible first, so that the folio tab can be the active one although the sheet is shown.
    window->SetRibbonTabVisible("dxRibbonFolios", true);
    window->ActivateRibbonTab("dxRibbonFolios");
    window->ActivedxRibbonLV();
    EXPECT_EQ(window->ActiveRibbonTab(), "dxRibbonLV");
    child->SetAffModified(false);
}

TEST_F(SampleViewCommands, TheGridLookGoesToTheSheetAndIsKeptInTheProject)
{
    TMDIChild* child = openSample(QStringLiteral("Apparence.afr"));
    ASSERT_NE(child, nullptr);
    window->ActDispActiveWorkExecute(QStringLiteral("ActDispTableur"), child);
    ASSERT_EQ(child->ShowGrid(), V::tvTableur);
    auto* grid = dynamic_cast<TCustomFSpread8*>(child->Views.FontGrid(V::tvTableur));
    ASSERT_NE(grid, nullptr);
    QAction* look = window->Command(QStringLiteral("ActGridAppearence"));
    ASSERT_NE(look, nullptr);
    ASSERT_NE(look->menu(), nullptr);
    EXPECT_EQ(look->menu()->actions().size(), 2);
    // The second argument asks for the enhanced look: false gives asClassic in the grid and is
    // stored as false in the project.
    window->ApparenceExecute(child, false);
    EXPECT_EQ(grid->Style()->AppearenceStyle(), TAppearanceStyle::asClassic);
    EXPECT_FALSE(child->FOptGen.OptGrids.GridAppearence);
    // The command's picture goes with the look: 46 for the classic one, 45 for the enhanced one.
    EXPECT_EQ(look->property("imageIndex").toInt(), 46);
    EXPECT_TRUE(window->Command(QStringLiteral("Apparence1"))->isChecked());
    // "Apparence" switches to the other look.
    window->ActGridAppearenceExecute(child);
    EXPECT_EQ(grid->Style()->AppearenceStyle(), TAppearanceStyle::asEnhanced);
    EXPECT_TRUE(child->FOptGen.OptGrids.GridAppearence);
    EXPECT_EQ(look->property("imageIndex").toInt(), 45);
    EXPECT_TRUE(window->Command(QStringLiteral("Apparence2"))->isChecked());
    // In the general diagram the look changes no preference.
    window->ActDispActiveWorkExecute(QStringLiteral("ActDispUnifGen"), child);
    const bool routes = child->FOptGen.OptGrids.GridAppearenceCh;
    // Asks for the classic look while the stored preference is the enhanced one, so a write made
    // by mistake would show in the checks below.
    window->ApparenceExecute(child, false);
    EXPECT_TRUE(child->FOptGen.OptGrids.GridAppearence);
    EXPECT_EQ(child->FOptGen.OptGrids.GridAppearenceCh, routes);
    child->SetAffModified(false);
}

TEST_F(SampleViewCommands, TheZoomDialogStartsFromTheWindowsZoomAndItsChoiceMovesTheTrackBar)
{
    TMDIChild* child = openSample(QStringLiteral("Zoom.afr"));
    ASSERT_NE(child, nullptr);
    auto* track = window->AdvPanel()->findChild<QSlider*>(QStringLiteral("advtrckbrZoom"));
    ASSERT_NE(track, nullptr);
    window->ActDispActiveWorkExecute(QStringLiteral("ActDispUnifTab"), child);
    ASSERT_EQ(child->ShowGrid(), V::tvUnifTab);
    // Up to 100 the position equals the percentage; above it three percent make one step. So 250
    // gives 100 + 150 / 3 = 150, 103 gives 101, and 104 gives 101.33, which is also 101.
    struct Case {
        int chosen, position;
    };
    // Above 100 % the bar's scale is a third as steep: 104 % is shown by the nearest position.
    for (const Case& c : {Case{250, 150}, Case{103, 101}, Case{104, 101}, Case{80, 80}}) {
        // A value no zoom can have, so a dialog that never ran is noticed.
        int shownWith = -1;
        bool fitsHidden = false, applying = false;
        // Takes the place of the modal dialog: it reads the form, types a percentage and returns a
        // result code, so nothing waits for a user.
        window->RunZoomDialog = [&](TZoomFrm& d) {
            shownWith = d.Choice.ZoomRec.RealZoom;
            // Button -1 is the fit to the width and -2 the fit to the page. isHidden() is used
            // because the form is not on the screen here, where isVisible() would be false for a
            // button that is offered too.
            fitsHidden = d.Button(-1)->isHidden() && d.Button(-2)->isHidden();
            // Read while the dialog is running: the flag must be set during that time and clear
            // again once the command returns.
            applying = window->ZoomAffecte();
            d.Choice.Typed(c.chosen);
            return int(QDialog::Accepted);
        };
        // Read afresh for each case, since the dialog has to start from the zoom the case before
        // left behind.
        const int before = child->FOptGen.OptGrids.TrkZoomRec.RealZoom;
        window->RunCommand(QStringLiteral("ActDispZoom"), nullptr);
        EXPECT_EQ(shownWith, before) << "the window's zoom record";
        EXPECT_TRUE(fitsHidden) << "no folio shown";
        EXPECT_TRUE(applying);
        EXPECT_FALSE(window->ZoomAffecte());
        EXPECT_EQ(track->value(), c.position) << c.chosen;
    }
    // Cancelled: nothing moves.
    window->RunZoomDialog = [](TZoomFrm& d) {
        d.Choice.Typed(200);
        return int(QDialog::Rejected);
    };
    window->RunCommand(QStringLiteral("ActDispZoom"), nullptr);
    // 80 is what the last case left. The 200 typed before the refusal must reach neither the bar
    // nor the project.
    EXPECT_EQ(track->value(), 80);
    EXPECT_EQ(child->FOptGen.OptGrids.TrkZoomRec.RealZoom, 80);

    // In the general diagram the whole diagram is offered, and its fit is kept as the bar moves.
    window->ActDispActiveWorkExecute(QStringLiteral("ActDispUnifGen"), child);
    ASSERT_EQ(child->ShowGrid(), V::tvUnifGen);
    // Both start with the opposite of what is expected, so the checks fail if the dialog is never
    // run.
    bool pageOffered = false, widthOffered = true;
    window->RunZoomDialog = [&](TZoomFrm& d) {
        pageOffered = !d.Button(-2)->isHidden();
        widthOffered = !d.Button(-1)->isHidden();
        d.Choice.Choose(200);
        d.Choice.Choose(-2);
        return int(QDialog::Accepted);
    };
    window->RunCommand(QStringLiteral("ActDispZoom"), nullptr);
    EXPECT_TRUE(pageOffered);
    EXPECT_FALSE(widthOffered);
    EXPECT_EQ(child->FOptGen.OptGrids.TrkZoomRec.FitTo, TFitKind::ztfPage);
    // A move of the bar by hand chooses no fit.
    track->setValue(track->value() == 100 ? 90 : 100);
    EXPECT_EQ(child->FOptGen.OptGrids.TrkZoomRec.FitTo, TFitKind::ztfNone);
    // The function refers to local variables of this test, so it is taken away before they go.
    window->RunZoomDialog = {};
}

} // namespace

namespace {

// The fits of the zoom dialog compute their percentage: the board diagram's
// folio against the view in folio mode, the general diagram's own fit of the
// whole diagram.
TEST_F(SampleViewCommands, TheZoomDialogsFitsComputeThePercentageOfTheViewShown)
{
    TMDIChild* child = openSample(QStringLiteral("Zoom.afr"));
    ASSERT_NE(child, nullptr);
    window->ActDispActiveWorkExecute(QStringLiteral("ActDispUnifTab"), child);
    ASSERT_EQ(child->ShowGrid(), V::tvUnifTab);
    auto* board = dynamic_cast<TUnifTab*>(WorkView(*child, V::tvUnifTab));
    ASSERT_NE(board, nullptr);
    window->RunCommand(QStringLiteral("ActSchemaFolios"), nullptr);
    ASSERT_TRUE(board->FModeFolio);
    // The size at 100 % is the divisor of the percentages computed below, so neither side may be
    // 0.
    const QSize folio = board->FolioSizeAtFullZoom();
    ASSERT_GT(folio.width(), 0);
    ASSERT_GT(folio.height(), 0);
    TZoomChoice seen;
    int widthFit = 0, pageFit = 0;
    // A fit writes its percentage into ZoomRec at once, so both can be read in one run. The page
    // fit is chosen last and is therefore the one the project keeps.
    window->RunZoomDialog = [&](TZoomFrm& d) {
        // Copied before a choice is made and kept after the form is gone: it holds the sizes the
        // main window filled in.
        seen = d.Choice;
        d.Choice.Choose(-1);
        widthFit = d.Choice.ZoomRec.RealZoom;
        d.Choice.Choose(-2);
        pageFit = d.Choice.ZoomRec.RealZoom;
        return int(QDialog::Accepted);
    };
    window->RunCommand(QStringLiteral("ActDispZoom"), nullptr);
    EXPECT_EQ(seen.FolioWidth, folio.width());
    EXPECT_EQ(seen.FolioHeight, folio.height());
    ASSERT_GT(seen.ClientWidth, 0);
    // Whole-number division: a view 900 wide and a folio 1200 wide give 90000 / 1200 = 75. The
    // page fit takes the smaller of the two ratios, so that neither side of the folio runs out of
    // the view.
    EXPECT_EQ(widthFit, seen.ClientWidth * 100 / folio.width());
    EXPECT_EQ(pageFit, std::min(seen.ClientWidth * 100 / folio.width(), seen.ClientHeight * 100 / folio.height()));
    EXPECT_EQ(child->FOptGen.OptGrids.TrkZoomRec.FitTo, TFitKind::ztfPage);
    // The bar, and with it the window's zoom, keeps to 10-400 %.
    EXPECT_EQ(child->FOptGen.OptGrids.TrkZoomRec.RealZoom, std::clamp(pageFit, 10, 400));

    // The general diagram: the whole diagram's fit.
    window->ActDispActiveWorkExecute(QStringLiteral("ActDispUnifGen"), child);
    ASSERT_EQ(child->ShowGrid(), V::tvUnifGen);
    auto* general = dynamic_cast<TUnifGen*>(WorkView(*child, V::tvUnifGen));
    ASSERT_NE(general, nullptr);
    window->RunZoomDialog = [&](TZoomFrm& d) {
        // Set first so that a fit that computed nothing would leave 200 in the record, which the
        // last check rules out.
        d.Choice.Choose(200);
        d.Choice.Choose(-2);
        pageFit = d.Choice.ZoomRec.RealZoom;
        return int(QDialog::Accepted);
    };
    window->RunCommand(QStringLiteral("ActDispZoom"), nullptr);
    // The general diagram computes its own fit, and the dialog must take that figure over, raised
    // to 1 where the diagram gives less.
    EXPECT_EQ(pageFit, std::max(general->FitWholeDiagram().zoom, 1));
    EXPECT_NE(pageFit, 200);
    window->RunZoomDialog = {};
    child->SetAffModified(false);
}

} // namespace
