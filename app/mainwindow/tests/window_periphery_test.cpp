// The main window's periphery: the window styles and their skins, a screen
// of another density, the grids' font boxes, the window list of the
// "Environnement" bar and the command editor's reports.
#include "catalogues/cmd_editor_link.h"
#include "circuits/list_circuits.h"
#include "mainwindow/command_surfaces.h"
#include "mainwindow/main_window.h"
#include "mainwindow/window_skins.h"
#include "projectwindow/mdi_child.h"
#include "platform/testing/test_application.h"
#include "sample_projects_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QToolBar>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Lightness runs from 0 to 255, so a window background in the lower half counts as dark.
bool darkPalette(const QPalette& p) { return p.color(QPalette::Window).lightness() < 128; }

TEST(WindowSkins, DarkStylesGiveTheDarkSkinAndEveryOtherStyleALightOne)
{
    platform::test_support::app();
    const QColor desktop(10, 20, 30);
    // The XP-named styles give a pane theme but an empty skin name; a style that is neither dark
    // nor one of those falls back to the white Office skin with custom panes. Letter case does not
    // matter: "homestead" here and "HomeStead" in a later test both give XPOlive.
    const struct {
        const char* style;
        bool dark;
        const char* skin;
        TPaneTheme pane;
    } cases[] = {{"Windows10 Dark", true, "VisualStudio2013Dark", TPaneTheme::Dark},
                 {"obsidian", true, "VisualStudio2013Dark", TPaneTheme::Dark},
                 {"Glow", true, "VisualStudio2013Dark", TPaneTheme::Dark},
                 {"CARBON", true, "VisualStudio2013Dark", TPaneTheme::Dark},
                 {"NormalColor", false, "", TPaneTheme::XPBlue},
                 {"Metallic", false, "", TPaneTheme::XPSilver},
                 {"homestead", false, "", TPaneTheme::XPOlive},
                 {"Windows", false, "Office2013White", TPaneTheme::Custom},
                 {"Windows11 Mica", false, "Office2013White", TPaneTheme::Custom}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        const TWindowSkin skin = SkinOfStyle(QString::fromLatin1(c.style), true, desktop);
        EXPECT_EQ(skin.dark, c.dark);
        EXPECT_EQ(skin.skinName, QString::fromLatin1(c.skin));
        EXPECT_EQ(skin.paneTheme, c.pane);
        // Three outcomes: orange for a dark style, blue for a light one that has a skin, and no
        // accent when the skin name is empty, which the first character of c.skin tells.
        EXPECT_EQ(skin.accent, c.dark ? QStringLiteral("orange") : QString(*c.skin ? "blue" : ""));
        const QPalette palette = SkinPalette(skin, QApplication::style()->standardPalette());
        EXPECT_EQ(darkPalette(palette), c.dark);
        // The text must be light on a dark background. For the other styles the limit is 0, which
        // any lightness meets, so only dark styles are held to it.
        EXPECT_GE(palette.color(QPalette::WindowText).lightness(), c.dark ? 128 : 0);
    }
    // The light skin's own pane colours: header from 0xEADADB to the desktop.
    const TWindowSkin light = SkinOfStyle(QStringLiteral("Windows"), true, desktop);
    EXPECT_EQ(light.barSkin, QStringLiteral("Metropolis"));
    // The value is written with blue in the high byte: 0xEADADB is blue EA, green DA, red DB,
    // hence the reversed order in QColor.
    EXPECT_EQ(light.pane.headerFrom, QColor(0xDB, 0xDA, 0xEA));
    // The desktop colour passed to SkinOfStyle must come back unchanged as the end of the header's
    // gradient.
    EXPECT_EQ(light.pane.headerTo, desktop);
    EXPECT_EQ(light.pane.dividerFrom, QColor(0xF4, 0xF3, 0xF8));
    EXPECT_EQ(light.pane.toolHeaderTo, QColor(0x94, 0x94, 0xB0));
    // Metallic's header starts with its tool panels' header colour.
    const TWindowSkin silver = SkinOfStyle(QStringLiteral("Metallic"), true, desktop);
    EXPECT_EQ(silver.pane.headerFrom, silver.pane.toolHeaderFrom);
    // Without the style services, the standard panes and no skin, dark name or not.
    const TWindowSkin none = SkinOfStyle(QStringLiteral("Windows10 Dark"), false, desktop);
    EXPECT_FALSE(none.dark);
    EXPECT_EQ(none.paneTheme, TPaneTheme::Standard);
    EXPECT_TRUE(none.skinName.isEmpty());
}

TEST(WindowSkins, TheActiveStyleChangesOnlyForAnotherName)
{
    // The active style is shared by the whole program. The checks start from "Windows", and the
    // last change puts it back for the tests that follow.
    ASSERT_EQ(ActiveWindowStyle(), QStringLiteral("Windows"));
    // False means that nothing changed: an empty name is refused, and a name differing only in
    // letter case counts as the same style.
    EXPECT_FALSE(ChangeActiveWindowStyle(QString()));
    EXPECT_FALSE(ChangeActiveWindowStyle(QStringLiteral("WINDOWS")));
    EXPECT_TRUE(ChangeActiveWindowStyle(QStringLiteral("Carbon")));
    EXPECT_EQ(ActiveWindowStyle(), QStringLiteral("Carbon"));
    EXPECT_TRUE(ChangeActiveWindowStyle(QStringLiteral("Windows")));
    EXPECT_TRUE(WindowStyleNames().contains(QStringLiteral("Windows10 Dark")));
    EXPECT_EQ(WindowStyleNames().first(), QStringLiteral("Windows"));
}

// A command editor that is there: its reports are the test's.
class FakeCmdEditor : public TCmdEditorLink {
public:
    bool Present() const override { return true; }
    // Hands its arguments straight to Report and returns the result, so a test can tell from the
    // return value whether a report was accepted.
    bool Send(const QString& project, const QString& operation, const QString& line)
    {
        return Report(project, operation, line);
    }
};

// Fixture for tests that change the style and the density of the shown window. Both outlast a
// single test, so they are reset after each one.
class Periphery : public fer::test_support::SampleProjectsFixture {
protected:
    // The window does the restoring, so this must come before the base class's TearDown. A test
    // that has already destroyed the window skips it.
    void TearDown() override
    {
        // The program-wide state the tests change comes back.
        if (window) {
            window->ChangeActiveSystemStyle(QStringLiteral("Windows"));
            window->ApplyStyleToPanes();
            // The density goes from whatever the test left back to 96, the value the other tests
            // expect at the start.
            window->FormAfterMonitorDpiChanged(window->CurrentDpi(), 96);
        }
        SampleProjectsFixture::TearDown();
    }
    // A circuit of the current distribution with a GUID: its number, 0 when none.
    static int circuitWithGuid(TMDIChild& child, TRecCir& rec)
    {
        // Circuits are numbered from 1, which leaves 0 free to mean that none was found. LitCir
        // comes first in the condition because it fills rec, which the other two terms examine. On
        // success rec holds the circuit whose number is returned.
        for (int i = 1; i <= child.Circuits().Count(); ++i)
            if (child.LitCir(i, rec) && !rec.CirEx.GUID.isEmpty() &&
                rec.DataSais.TabAmont.equals(child.FCurDistrib.FName, Qt::CaseInsensitive))
                return i;
        return 0;
    }
};

TEST_F(Periphery, ADarkWindowStyleDarkensTheProgramAndAnotherBringsTheLightBack)
{
    TMainFerlan5& w = shown();
    EXPECT_EQ(w.StyleName(), QStringLiteral("Windows"));
    EXPECT_FALSE(w.Skin().dark);
    EXPECT_FALSE(darkPalette(QApplication::palette()));
    w.ChangeActiveSystemStyle(QStringLiteral("Windows10 Dark"));
    w.ApplyStyleToPanes();
    EXPECT_EQ(w.StyleName(), QStringLiteral("Windows10 Dark"));
    EXPECT_TRUE(w.Skin().dark);
    EXPECT_TRUE(darkPalette(QApplication::palette()));
    // Pending events are delivered before the widgets are asked for their own palettes; the
    // application palette above was read directly.
    QCoreApplication::processEvents();
    EXPECT_TRUE(darkPalette(w.palette()));
    EXPECT_TRUE(darkPalette(w.mdiArea()->palette()));
    // Going from a dark style to a light one shows that the dark palette is fully replaced and
    // does not linger.
    w.ChangeActiveSystemStyle(QStringLiteral("HomeStead"));
    w.ApplyStyleToPanes();
    EXPECT_EQ(w.Skin().paneTheme, TPaneTheme::XPOlive);
    EXPECT_FALSE(darkPalette(QApplication::palette()));
}

TEST_F(Periphery, AnotherScreenDensityScalesTheBarsAndImagesAndKeepsTheProjectWindowsState)
{
    TMainFerlan5& w = shown();
    ASSERT_NE(openedCopy(QStringLiteral("a.afr")), nullptr);
    QMdiSubWindow* sub = w.mdiArea()->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    sub->showMaximized();
    ASSERT_EQ(w.CurrentDpi(), 96);
    // The width at 96 is the base for the scaled widths expected below.
    const int panel = w.StatusPanelWidth(2);
    ASSERT_GT(panel, 0);

    // The same density: only the window's state is kept and given back.
    w.FormBeforeMonitorDpiChanged();
    // The first handler takes the project window out of its maximised state and the second gives
    // it back, so the two must be called as a pair, in this order.
    EXPECT_FALSE(sub->isMaximized());
    w.FormAfterMonitorDpiChanged(96, 96);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(w.StatusPanelWidth(2), panel);
    EXPECT_EQ(CommandImageSize(false), QSize(16, 16));

    // 96 to 144: everything half as large again, the window maximised as before.
    w.FormBeforeMonitorDpiChanged();
    w.FormAfterMonitorDpiChanged(96, 144);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(w.CurrentDpi(), 144);
    // One and a half times the width in whole numbers, with halves rounded up: a panel of 75 gives
    // (225 + 1) / 2 = 113.
    EXPECT_EQ(w.StatusPanelWidth(2), (panel * 3 + 1) / 2);
    // The size follows the density passed in and not the current one: 16 × 144 / 96 = 24, while
    // asking for 96 still gives 16 after the change.
    EXPECT_EQ(w.ScaledMainImageList(144), QSize(24, 24));
    EXPECT_EQ(w.ScaledMainImageList(96), QSize(16, 16));
    EXPECT_EQ(CommandImageSize(false), QSize(24, 24));
    // The large images grow by the same factor, from 24 to 36.
    EXPECT_EQ(CommandImageSize(true), QSize(36, 36));
    EXPECT_EQ(w.Surfaces().quickAccess->iconSize(), QSize(24, 24));

    // The screen's own signal reaches the same handlers.
    ASSERT_NE(w.screen(), nullptr);
    // Emitting the signal by hand stands in for a real change of screen. The window is at 144
    // here, so every size must fall back to its value at 96, with the project window still
    // maximised.
    emit w.screen()->logicalDotsPerInchChanged(96);
    EXPECT_EQ(w.CurrentDpi(), 96);
    EXPECT_EQ(CommandImageSize(false), QSize(16, 16));
    EXPECT_EQ(w.Surfaces().quickAccess->iconSize(), QSize(16, 16));
    EXPECT_TRUE(sub->isMaximized());
}

TEST_F(Periphery, AFontBoxDropsDownTheFontDialogAndAppliesTheChosenFont)
{
    TMainFerlan5& w = shown();
    TMDIChild* child = openedCopy(QStringLiteral("a.afr"));
    ASSERT_NE(child, nullptr);
    // The sheet must be the view on show, since the test follows the font stored for it in
    // GridCirFont.
    ASSERT_EQ(child->ShowGrid(), TShowVision::tvTableur);
    QComboBox* box = w.FontBox(true);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->objectName(), QStringLiteral("dxBarFontCell"));
    EXPECT_EQ(box->currentText(), w.FontCircuitsGrilleConf.family());
    ASSERT_NE(w.FontBox(false), nullptr);

    // Cancelled: nothing changes.
    const QString face = box->currentText();
    // PickGridFont takes the place of the font dialog: it edits the font it is given and returns
    // whether the choice was accepted. Opening the box's popup calls it.
    w.PickGridFont = [](QFont&) { return false; };
    box->showPopup();
    EXPECT_EQ(box->currentText(), face);

    // Another face: the box takes it, and the sheet's stored font follows.
    w.PickGridFont = [](QFont& f) {
        f.setFamily(QStringLiteral("Ferlan Serif Bench"));
        f.setPixelSize(17);
        return true;
    };
    box->showPopup();
    EXPECT_EQ(box->currentText(), QStringLiteral("Ferlan Serif Bench"));
    EXPECT_EQ(child->FOptGen.OptGrids.GridCirFont.lfFaceName.text(), QStringLiteral("Ferlan Serif Bench"));
    // A negative lfHeight is the Windows convention for a character height in pixels, so a font of
    // 17 pixels is stored as -17.
    EXPECT_EQ(child->FOptGen.OptGrids.GridCirFont.lfHeight, -17);

    // The same face in another size: the font command runs all the same.
    w.PickGridFont = [](QFont& f) {
        f.setPixelSize(21);
        return true;
    };
    box->showPopup();
    EXPECT_EQ(box->currentText(), QStringLiteral("Ferlan Serif Bench"));
    // The box's text is the same before and after, so a change of text cannot be what triggers the
    // command; the new height shows that it ran.
    EXPECT_EQ(child->FOptGen.OptGrids.GridCirFont.lfHeight, -21);
    w.PickGridFont = nullptr;
}

TEST_F(Periphery, TheEnvironmentBarsWindowListBringsTheChosenProjectToTheFront)
{
    TMainFerlan5& w = shown();
    ASSERT_NE(openedCopy(QStringLiteral("a.afr")), nullptr);
    ASSERT_NE(openedCopy(QStringLiteral("b.afr")), nullptr);
    QAction* workspace = w.Command(QStringLiteral("WorkspaceItem"));
    ASSERT_NE(workspace, nullptr);
    ASSERT_NE(workspace->menu(), nullptr);
    EXPECT_TRUE(workspace->isEnabled());
    // The signal is emitted by hand so that the list is brought up to date without showing the
    // menu on screen.
    emit workspace->menu()->aboutToShow();
    const QList<QAction*> entries = workspace->menu()->actions();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_TRUE(entries[0]->text().contains(QStringLiteral("a.afr")));
    EXPECT_FALSE(entries[0]->isChecked());
    // The project opened last is the active one, so the second entry carries the check mark.
    // Triggering the first then has a visible effect.
    EXPECT_TRUE(entries[1]->isChecked());
    entries[0]->trigger();
    ASSERT_NE(w.ActiveChild(), nullptr);
    EXPECT_TRUE(w.ActiveChild()->FFileName.endsWith(QStringLiteral("a.afr")));
}

TEST_F(Periphery, TheCommandEditorsReportsReachTheProjectOfTheirFile)
{
    // The link in place by default reports no editor; the reports below come from the fake one.
    EXPECT_FALSE(CmdEditorLink().Present());
    shown();
    TMDIChild* child = openedCopy(QStringLiteral("a.afr"));
    ASSERT_NE(child, nullptr);
    TRecCir rec{};
    const int no = circuitWithGuid(*child, rec);
    ASSERT_GT(no, 0);
    // A report line holds three comma-separated fields: the circuit's GUID, then the terminal
    // block and the terminal numbers in quotes. They end up in NumBornier and BorneNum.
    const QString line = rec.CirEx.GUID.text() + QStringLiteral(",\"XL9\",\"1-3\"");
    FakeCmdEditor editor;
    // Another file, or an operation the project window does not know: nothing.
    EXPECT_FALSE(editor.Send(projects + QStringLiteral("other.afr"), QStringLiteral("UpdateCirTJFromCmdEditor"), line));
    EXPECT_FALSE(editor.Send(child->FFileName, QStringLiteral("UpdateAll"), line));
    TRecCir now{};
    ASSERT_TRUE(child->LitCir(no, now));
    // The circuit is read again to show that the two refused reports wrote nothing.
    EXPECT_EQ(now.Bornier.NumBornier.text(), rec.Bornier.NumBornier.text());
    // The project's file, in other letter case.
    EXPECT_TRUE(editor.Send(child->FFileName.toUpper(), QStringLiteral("UpdateCirTJFromCmdEditor"), line));
    ASSERT_TRUE(child->LitCir(no, now));
    EXPECT_EQ(now.Bornier.NumBornier.text(), QStringLiteral("XL9"));
    EXPECT_EQ(now.Bornier.BorneNum.text(), QStringLiteral("1-3"));
    // Gone with the window, the reports reach nothing.
    window.reset();
    // The editor outlives the window here, so a late report must return false instead of reaching
    // a project that no longer exists.
    EXPECT_FALSE(editor.Send(projects + QStringLiteral("a.afr"), QStringLiteral("UpdateCirTJFromCmdEditor"), line));
}

} // namespace
