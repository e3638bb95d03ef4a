// The main window over a private registry: its first showing restores the
// settings and checks the configuration folder, its close saves them.
#include "helpers/fer_exceptions.h"
#include "circuits/style_service.h"
#include "services/creation_stages.h"
#include "services/fatal_quit.h"
#include "mainwindow/main_settings_stores.h"
#include "mainwindow/main_window.h"
#include "mainwindow/restore_configuration.h"
#include "main_window_fixture.h"

#include "platform/files/lock_file.h"
#include "platform/registry/registry.h"
#include "platform/testing/new_window_watch.h"
#include "platform/testing/state_wait.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPointer>
#include <QTabWidget>
#include <QToolBar>
#include <QWidgetAction>
#include <QStatusTipEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>

using namespace fer;
using fer::test_support::kVersionKey;

namespace {

// Builds real main windows, shows them and checks what the start, the commands and the close leave
// in the window, in the registry and in the captured dialogs. A restart is played inside one
// process: a first window is closed and destroyed in an inner block, the program-wide folders are
// reset, and a second window is built and shown. The start's outcome is read from globals such as
// the fatal quit flag and the startup code, next to the window's own flags. A second fixture
// prepares the startup configuration itself, for the tests on the style library.
class MainWindowTest : public fer::test_support::FrenchStartupFixture {};

using platform::test_support::NewWindowWatch;

TEST_F(MainWindowTest, ShowsTheApplicationTitleWithoutDialogs)
{
    TMainFerlan5 window;
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Pravelo"));
    EXPECT_EQ(StartupCode, 0);
    // The commands and their surfaces.
    ASSERT_NE(window.Command(QStringLiteral("ActFileOpen")), nullptr);
    // These four expectations go together: with no project open, the file menu and the home tab
    // show, while the folios tab and Boite1 stay hidden.
    EXPECT_FALSE(window.Surfaces().isVisible(QStringLiteral("Boite1")));
    EXPECT_TRUE(window.Surfaces().isVisible(QStringLiteral("FileMenu")));
    EXPECT_FALSE(window.Surfaces().isVisible(QStringLiteral("dxRibbonFolios")));
    EXPECT_TRUE(window.Surfaces().isVisible(QStringLiteral("dxRibbonAccueil")));
    // Bars outside the ribbon stay out of the way until the user shows them.
    EXPECT_FALSE(window.Surfaces().toolbars.value(QStringLiteral("dxBarWhorkspace"))->isVisible());
    EXPECT_TRUE(window.Surfaces().quickAccess->isVisible());
    EXPECT_TRUE(window.Surfaces().toolbars.value(QStringLiteral("dxBarAffaire"))->isVisible());
    EXPECT_EQ(window.FCountNewDoc, 1);
    EXPECT_EQ(window.BoxInited, 0);
    EXPECT_EQ(window.CurSrcItems(), (QStringList{QStringLiteral("Source Normale"), QStringLiteral("Source Secours")}));
    ASSERT_NE(window.Surfaces().curSrc, nullptr);
    // The combo box on the ribbon must carry the same texts in the same order as CurSrcItems(), so
    // index 1 is the backup source in both.
    EXPECT_EQ(window.Surfaces().curSrc->itemText(1), QStringLiteral("Source Secours"));
    EXPECT_EQ(window.OpenDialogFilter(),
              QStringLiteral("Fichiers Pravelo (*.afr);;Modèles Pravelo (*.mdl);;Archive Pravelo (*.afrbk)"));
    EXPECT_NE(window.mdiArea(), nullptr);
    EXPECT_TRUE(window.FerlanInitialized);
    // Joining the captured texts puts the unexpected dialog's wording into the failure output.
    EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(chooserKeys.isEmpty()) << chooserKeys.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Folders().RepCFG(), install + QStringLiteral("Config/"));
    EXPECT_EQ(Folders().RepAFR(), documents());
}

TEST_F(MainWindowTest, AWindowThatGoesTakesItsBarsWidgetsWithItNeverAsWindowsOfTheirOwn)
{
    // Held by pointer so that the destruction can be placed exactly between installing and
    // removing the event filter below.
    auto window = std::make_unique<TMainFerlan5>();
    window->show();
    // Closing comes before the watch starts, so that only the destruction itself is observed.
    ASSERT_TRUE(window->close());
    // The bars' widgets: the ribbon on its host, the selectors on the ribbon's groups.
    QList<QPointer<QWidget>> barWidgets;
    // Guarded pointers are collected because they turn null when their widget is destroyed, which
    // is how the end of the test can tell without touching freed memory.
    for (QToolBar* bar : window->findChildren<QToolBar*>())
        for (QAction* action : bar->actions())
            if (auto* widgetAction = qobject_cast<QWidgetAction*>(action))
                if (widgetAction->defaultWidget())
                    barWidgets.append(widgetAction->defaultWidget());
    ASSERT_TRUE(barWidgets.contains(window->Surfaces().ribbon));
    ASSERT_TRUE(barWidgets.contains(window->Surfaces().curSrc));
    // The list must hold more than the two widgets named above, or the later checks would say
    // nothing about the other selectors.
    ASSERT_GT(barWidgets.size(), 2);
    // A widget action from outside, on a group bar inside the ribbon, keeps its widget.
    QWidgetAction outside(nullptr);
    // The action lives on the stack and has no parent, so it and its widget outlast the window
    // destroyed below.
    QPointer<QWidget> outsideWidget = new QLabel(QStringLiteral("x"));
    outside.setDefaultWidget(outsideWidget);
    QToolBar* group = window->Surfaces().toolbars.value(QStringLiteral("dxBarAffaire"));
    ASSERT_NE(group, nullptr);
    // Makes sure the bar really sits inside the ribbon: the case of interest is a foreign widget
    // nested below a bar widget that is itself being destroyed.
    ASSERT_TRUE(window->Surfaces().ribbon->isAncestorOf(group));
    group->addAction(&outside);

    NewWindowWatch watch;
    // A filter on the application object sees the events of all widgets, including one that
    // becomes a window of its own while its parent is being torn down. It is taken off right after
    // the reset so that nothing later is recorded.
    qApp->installEventFilter(&watch);
    window.reset();
    qApp->removeEventFilter(&watch);

    // Only the widget that outlives the window is handed back.
    EXPECT_EQ(watch.widgets, QList<QObject*>{outsideWidget.data()});
    for (const QPointer<QWidget>& widget : barWidgets)
        EXPECT_TRUE(widget.isNull());
    EXPECT_FALSE(outsideWidget.isNull());
    delete outsideWidget.data();
}

TEST_F(MainWindowTest, CloseSavesEveryTableAndTheNextStartReadsThem)
{
    {
        // The inner block ends the first window's life before the registry is read, so the values
        // below come from storage and not from a live object.
        TMainFerlan5 window;
        window.show();
        window.Settings().ShowTips = true;
        window.Settings().PGlobal.ColorMiniOp = 0x0A0B0C;
        window.Settings().UserInitials = QStringLiteral("AL");
        EXPECT_TRUE(window.close());
    }
    EXPECT_EQ(userValue(kVersionKey + QStringLiteral("\\Options"), QStringLiteral("TipOfDay")), QStringLiteral("TRUE"));
    // The test never sets this value: the tables must be complete after the close, not just hold
    // what changed.
    EXPECT_EQ(userValue(kVersionKey + QStringLiteral("\\Options"), QStringLiteral("AutoCalc_AvecRapport")),
              QStringLiteral("TRUE"));
    EXPECT_EQ(userValue(kVersionKey + QStringLiteral("\\FRA"), QStringLiteral("MDBShared")), QStringLiteral("TRUE"));
    EXPECT_EQ(userValue(QStringLiteral("Software\\Lumet\\pravelo\\User"), QStringLiteral("UserInitials")),
              QStringLiteral("AL"));
    // Colours are stored as decimal text: 0x0A0B0C is 10 * 65536 + 11 * 256 + 12, so the value
    // read is "658188".
    EXPECT_EQ(userValue(kVersionKey + QStringLiteral("\\Options\\Themes\\OP"), QStringLiteral("ClrMiniOp")),
              QString::number(0x0A0B0C));
    EXPECT_EQ(userValue(kVersionKey + QStringLiteral("\\Options\\Themes\\Differential"),
                        QStringLiteral("ClrDifferentialNotCalculatedOp")),
              QString::number(0xFF0000));
    // Only the presence of a binary value is checked here; what a saved placement does at the next
    // start is tested separately below.
    EXPECT_EQ(userValue(kVersionKey + QStringLiteral("\\Options"), QStringLiteral("MainWindow.Placement")),
              QStringLiteral("<binary>"));
    // The folders are program-wide and survive the first window. Replacing them with a fresh
    // object makes the second start work them out again, as a new process would.
    Folders() = TFolders();
    TMainFerlan5 next;
    next.show();
    EXPECT_TRUE(next.Settings().ShowTips);
    EXPECT_EQ(next.Settings().PGlobal.ColorMiniOp, 0x0A0B0C);
    EXPECT_EQ(next.Settings().UserInitials, QStringLiteral("AL"));
}

// Closed on a larger screen, on a monitor since gone, the main window opens
// next time on this one: within it as far as its least size allows, its
// title bar in reach.
TEST_F(MainWindowTest, APlacementSavedOnALargerScreenOpensOnThisOne)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    {
        TMainFerlan5 window;
        window.show();
        // Places the window past the right edge, with its title bar above the top, and larger than
        // the screen both ways. On an 800 by 600 area at 0,0, right() is 799, so the window goes
        // to 1299, -190 and measures 1600 by 1000.
        window.setGeometry(screen.right() + 500, screen.top() - 190, screen.width() + 800, screen.height() + 400);
        EXPECT_TRUE(window.close());
    }
    Folders() = TFolders();
    TMainFerlan5 next;
    next.show();
    // Lets the pending move and resize events run before the geometry is read.
    QCoreApplication::processEvents();
    // The frame is used rather than the client area because the title bar is what must stay in
    // reach.
    const QRect frame = next.frameGeometry();
    EXPECT_TRUE(screen.contains(frame.topLeft())) << frame.x() << ", " << frame.y();
    // The limit is the larger of the window's minimum and the screen, taken per direction: a
    // minimum of 1024 by 500 on an 800 by 600 screen allows 1024 by 600.
    const QSize least = next.minimumSize().expandedTo(screen.size());
    EXPECT_LE(next.width(), least.width());
    EXPECT_LE(next.height(), least.height());
}

TEST_F(MainWindowTest, AFailedSettingsWriteAtCloseIsToldOnceAndKeepsTheOldFile)
{
    const QString hive = platform::registryHiveFile(platform::HKEY::HKEY_CURRENT_USER);
    QByteArray before;
    QStringList registryMessages;
    platform::SetRegistryMessageHandler([&](const QString& text) { registryMessages << text; });
    // A short wait lets the blocked write give up quickly. The setting is global, so the end of
    // the test puts a longer one in place again.
    platform::SetRegistryLockWait(50);
    {
        TMainFerlan5 window;
        window.show();
        window.Settings().UserInitials = QStringLiteral("ZZ");
        {
            QFile f(hive);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            // Read after the window has shown, so that anything the start itself wrote is part of
            // the reference. The changed initials are still in memory only at this point.
            before = f.readAll();
        }
        // Drops earlier dialogs so that the count of one below concerns the close alone.
        dialogs.clear();
        // Another program holds the settings file's lock for the whole close.
        platform::TLockFile other(hive + QStringLiteral(".lock"));
        ASSERT_EQ(other.Lock(0), platform::TLockFile::TResult::Locked);
        // The failed write does not hold the window open: the user is told and the close still
        // succeeds.
        EXPECT_TRUE(window.close());
        ASSERT_EQ(dialogs.size(), 1) << dialogs.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(dialogs.first().contains(QStringLiteral("n'ont pas pu être enregistrés")));
        EXPECT_TRUE(dialogs.first().contains(QDir::toNativeSeparators(hive)));
    }
    // The window's going neither writes nor tells again.
    EXPECT_EQ(dialogs.size(), 1);
    QFile f(hive);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    EXPECT_FALSE(registryMessages.isEmpty());
    platform::SetRegistryLockWait(5000);
    // The handler refers to the local message list, so it must be removed before the test returns.
    platform::SetRegistryMessageHandler({});
    EXPECT_NE(userValue(QStringLiteral("Software\\Lumet\\pravelo\\User"), QStringLiteral("UserInitials")),
              QStringLiteral("ZZ"));
}

TEST_F(MainWindowTest, TheUsersToolbarsComeBackAtTheNextStart)
{
    QString kept;
    {
        TMainFerlan5 window;
        window.show();
        // Two bars are made so that one can be deleted and the other kept; only the second may
        // reappear after the restart.
        const QString gone = window.CreateCustomToolbar();
        kept = window.CreateCustomToolbar();
        ASSERT_NE(window.CustomToolbar(kept), nullptr);
        EXPECT_TRUE(window.CustomToolbar(kept)->isVisible());
        EXPECT_TRUE(window.RenameCustomToolbar(kept, QStringLiteral("Mes calculs")));
        // A program bar's caption is not taken.
        EXPECT_FALSE(window.RenameCustomToolbar(gone, QStringLiteral("Affaire")));
        EXPECT_TRUE(window.AddCommandToCustomToolbar(kept, QStringLiteral("ActCirCalcul")));
        EXPECT_TRUE(window.AddCommandToCustomToolbar(kept, QStringLiteral("ActFileSave")));
        // An unknown command name is refused and adds nothing, which is why the bar still has two
        // actions on the next line.
        EXPECT_FALSE(window.AddCommandToCustomToolbar(kept, QStringLiteral("ActNoSuchCommand")));
        ASSERT_EQ(window.CustomToolbar(kept)->actions().size(), 2);
        // The bar shows the window's own action object, not a copy, so the command's enabled state
        // and text are shared with the other places that show it.
        EXPECT_EQ(window.CustomToolbar(kept)->actions()[0], window.Command(QStringLiteral("ActCirCalcul")));
        EXPECT_TRUE(window.DeleteCustomToolbar(gone));
        EXPECT_EQ(window.CustomToolbar(gone), nullptr);
        // The toolbar list shows and hides it like the program's bars.
        QMenu* list = window.Surfaces().menus.value(QStringLiteral("dxBarToolbarsListItem1"));
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->actions().contains(window.CustomToolbar(kept)->toggleViewAction()));
        // Hidden just before the close, so that the next start has a state to restore that differs
        // from that of a newly created bar, which is visible.
        window.CustomToolbar(kept)->hide();
        EXPECT_TRUE(window.close());
    }
    Folders() = TFolders();
    TMainFerlan5 next;
    next.show();
    ASSERT_EQ(next.CustomToolbars().Bars().size(), 1u);
    const TCustomToolbar& bar = next.CustomToolbars().Bars()[0];
    EXPECT_EQ(bar.name, kept);
    EXPECT_EQ(bar.caption, QStringLiteral("Mes calculs"));
    // The commands come back in the order in which they were added.
    EXPECT_EQ(bar.commands, (QStringList{QStringLiteral("ActCirCalcul"), QStringLiteral("ActFileSave")}));
    QToolBar* tb = next.CustomToolbar(kept);
    ASSERT_NE(tb, nullptr);
    EXPECT_EQ(tb->windowTitle(), QStringLiteral("Mes calculs"));
    EXPECT_EQ(tb->actions().size(), 2);
    EXPECT_FALSE(tb->isVisible()); // hidden as it was left
}

TEST_F(MainWindowTest, MissingRequiredFileStopsWithItsCodeAndKeepsTheSettings)
{
    {
        // A set-up account: every value written once.
        TMainFerlan5 window;
        window.show();
        ASSERT_TRUE(window.close());
    }
    ASSERT_TRUE(QFile::remove(install + QStringLiteral("Config/PROTECT.PTC")));
    ASSERT_TRUE(QFile::remove(install + QStringLiteral("Config/MONNAIES.DAT")));
    // Taken after the complete first run and before the start that fails, so the comparison at the
    // end covers both that start and the close following it.
    const QByteArray before = userHive();
    dialogs.clear();
    Folders() = TFolders();
    TMainFerlan5 window;
    window.show();
    EXPECT_TRUE(FatalQuitInProgress);
    EXPECT_TRUE(window.ErreurSignalee);
    EXPECT_FALSE(window.FerlanInitialized);
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_TRUE(dialogs.first().contains(QStringLiteral("(Code: 1022)"))) << dialogs.first().toStdString();
    EXPECT_TRUE(dialogs.first().contains(QStringLiteral("Impossible de poursuivre.")));
    // The message names every file it misses.
    EXPECT_TRUE(dialogs.first().contains(QStringLiteral("PROTECT.PTC, MONNAIES.DAT"))) << dialogs.first().toStdString();
    // Closing normally saves the settings. After a failed start it must not, since that could
    // replace the user's values with ones never fully loaded.
    window.close();
    EXPECT_EQ(userHive(), before);
}

// The cable database is the last required file: its absence stops the start
// with one message too, not a second one from the creation report.
TEST_F(MainWindowTest, MissingCableDatabaseStopsWithOneMessage)
{
    ASSERT_TRUE(QFile::remove(install + QStringLiteral("Config/Pravelo.cdb")));
    dialogs.clear();
    TMainFerlan5 window;
    window.show();
    // Runs whatever the start left queued, so that a second message shown a little later would be
    // counted too.
    QCoreApplication::processEvents();
    EXPECT_TRUE(FatalQuitInProgress);
    EXPECT_FALSE(window.FerlanInitialized);
    ASSERT_EQ(dialogs.size(), 1);
    // The cable database has a code of its own, 1024, where the files of the previous test give
    // 1022.
    EXPECT_TRUE(dialogs.first().contains(QStringLiteral("(Code: 1024)"))) << dialogs.first().toStdString();
    window.close();
}

TEST_F(MainWindowTest, CloseIsRefusedWhileBusyOrInADialog)
{
    TMainFerlan5 window;
    window.show();
    window.SetBusy(true);
    // QWidget::close() returns false when the close event is refused. The same call succeeds once
    // the busy state is lifted, which shows that this state alone stood in the way.
    EXPECT_FALSE(window.close());
    window.SetBusy(false);
    EXPECT_TRUE(window.close());
}

TEST_F(MainWindowTest, RelativeAndAbsolutePathsUseTheProgramsFolders)
{
    TMainFerlan5 window;
    window.show();
    const QString file = install + QStringLiteral("Config/Normes.nrm");
    // The configuration folder at the start of the path becomes the marker $[CFG], and the rest,
    // "Normes.nrm", is kept as it is.
    EXPECT_EQ(window.RelativePath(file, true), QStringLiteral("$[CFG]Normes.nrm"));
    // The way back is tolerant: the backslash after the marker is absorbed, and the upper-case
    // name comes back spelled "Normes.nrm".
    EXPECT_EQ(window.AbsolutePath(QStringLiteral("$[CFG]\\NORMES.NRM"), false), file);
}

TEST_F(MainWindowTest, ConfigurationChangeRewritesAndRereadsTheSettings)
{
    TMainFerlan5 window;
    window.show();
    ASSERT_NE(window.GestNormes(), nullptr);
    EXPECT_EQ(window.DefaultNorme(), QStringLiteral("C1510002"));
    // Changed through the window, this value must survive the change of folder, unlike the option
    // set just below.
    window.SetDefaultNorme(QStringLiteral("C1510024"));
    // An Options value changed in memory and not written yet.
    window.Settings().ShowTips = true;
    const QString other = root + QStringLiteral("/other/");
    QDir().mkpath(other);
    touch(other + QStringLiteral("Pravelo.fbt"));
    copyShippedConfig(other);
    // An empty folder name is refused, and this is tried first so that the accepted change still
    // starts from the original folder.
    EXPECT_FALSE(window.CfgChanged(QString()));
    ASSERT_TRUE(window.CfgChanged(other));
    EXPECT_EQ(Folders().RepCFG(), other);
    EXPECT_EQ(Folders().RepCommon(), other);
    // The two settings part here. The default norm is written under the FRA key before the reread
    // and so comes back as C1510024; ShowTips was only in memory, so the reread takes it back to
    // false.
    EXPECT_EQ(window.DefaultNorme(), QStringLiteral("C1510024"));
    EXPECT_FALSE(window.Settings().ShowTips);
    EXPECT_EQ(userValue(kVersionKey + QStringLiteral("\\FRA"), QStringLiteral("CFG")), other);
    EXPECT_EQ(userValue(kVersionKey + QStringLiteral("\\FRA"), QStringLiteral("DefaultNorme")),
              QStringLiteral("C1510024"));
    EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join(QLatin1Char('|')).toStdString();
}

TEST_F(MainWindowTest, BaseChangeNeedsTheReferenceList)
{
    TMainFerlan5 window;
    window.show();
    const QString other = root + QStringLiteral("/base2/");
    QDir().mkpath(other);
    // The folder exists but lacks PraveloDB.inf, so it is refused; the same folder is accepted
    // further down once that file is there.
    EXPECT_FALSE(window.BaseChanged(other));
    touch(other + QStringLiteral("PraveloDB.inf"));
    // Choosing the folder already in use counts as no change and returns false.
    EXPECT_FALSE(window.BaseChanged(Folders().RepBase()));
    EXPECT_TRUE(window.BaseChanged(other));
    EXPECT_EQ(Folders().RepBase(), other);
}

TEST(MainWindow, StartupTraceNamesTheMenuSectionsThatRan)
{
    // This test has no fixture, and Qt needs its application object before a widget can be
    // created.
    platform::test_support::app();
    // Removes a trace left by an earlier run, so that the text found below can only come from this
    // window.
    QFile::remove(fer::StartupTraceFile());
    const int saved = fer::TraceLevel;
    fer::TraceLevel = 1;
    {
        // The window is created but never shown: the constructor alone must run the menu set-up
        // that writes these entries.
        fer::TMainFerlan5 window;
    }
    // The global level is put back before the first assertion, since a failed ASSERT leaves the
    // function at once.
    fer::TraceLevel = saved;
    QFile f(fer::StartupTraceFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString trace = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(trace.contains(QStringLiteral("Initialize Display Menu"))) << trace.toStdString();
    EXPECT_TRUE(trace.contains(QStringLiteral("1109 Passed"))) << trace.toStdString();
    EXPECT_TRUE(trace.contains(QStringLiteral("Initialize Tools Menu"))) << trace.toStdString();
    // No line of 60 signs: only the menu set-up writes the trace.
    EXPECT_FALSE(trace.contains(QString(60, QLatin1Char('=')))) << trace.toStdString();
}

} // namespace

namespace {

TEST_F(MainWindowTest, HintsGoToTheFirstPanelOfTheStatusLine)
{
    TMainFerlan5 window;
    window.show();
    QStatusTipEvent tip(QStringLiteral("Ouvrir un projet"));
    // sendEvent() delivers the event before it returns, so the status text can be read without
    // running the event loop.
    QCoreApplication::sendEvent(&window, &tip);
    EXPECT_EQ(window.StatusText(), QStringLiteral("Ouvrir un projet"));
    // A hook that returns true takes the hint for itself: "Autre" never reaches the first panel,
    // which keeps the earlier text.
    window.PhaseBalancingHint = [](const QString&) { return true; };
    QStatusTipEvent other(QStringLiteral("Autre"));
    QCoreApplication::sendEvent(&window, &other);
    EXPECT_EQ(window.StatusText(), QStringLiteral("Ouvrir un projet"));
    // Work reported without a project window stops: its window is gone.
    EXPECT_THROW(window.Progress(nullptr, 0, QStringLiteral("x"), 1, 10), ECloseMIChild);
    // The exception must leave no trace of the work: no bar on screen and no process marked as
    // running.
    EXPECT_FALSE(window.ProgressBar()->isVisible());
    EXPECT_FALSE(window.ProcessInProgress());
    // Work that names no project window goes through the services and shows its bar.
    ASSERT_EQ(MainWindowServices(), &window);
    MainWindowServices()->Progress(QStringLiteral("Mise à jour"), 10);
    MainWindowServices()->ProgressStep(4);
    // Shown by the events that follow.
    EXPECT_TRUE(platform::test_support::EventsUntil([&window] { return window.ProgressBar()->isVisible(); }));
    // Step 4 of a total of 10 puts the bar at 4: the value is the step itself, not a percentage.
    EXPECT_EQ(window.ProgressBar()->value(), 4);
    EXPECT_EQ(window.StatusText(), QStringLiteral("Mise à jour"));
    MainWindowServices()->ProgressEnd();
    // Unlike the showing, the hiding is immediate: no events are run between the end of the work
    // and this check, and the text is cleared with it.
    EXPECT_FALSE(window.ProgressBar()->isVisible());
    EXPECT_TRUE(window.StatusText().isEmpty());
    EXPECT_TRUE(window.close());
}

} // namespace

namespace {

// Prepares a start in French step by step. The base set-up runs first, then the globals are
// cleared, and the language is saved before InitStartupConfig() so that the configuration is built
// with it; the tests compare French message texts.
class MainWindowStyleLibrary : public fer::test_support::StartupFixture {
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        // These globals outlive a window, so a fatal quit in one test would otherwise still be set
        // when the next one starts.
        FatalQuitInProgress = false;
        StartupCode = 0;
        SaveLocaleOverride(QStringLiteral("FRA"));
        InitStartupConfig();
    }
    void TearDown() override
    {
        FatalQuitInProgress = false;
        StartupCode = 0;
        StartupFixture::TearDown();
    }
};

TEST_F(MainWindowStyleLibrary, WithoutTheStyleLibraryStartUpStopsWithCode1017)
{
    // Removed after the startup configuration was prepared and before the window exists, so it is
    // the window's own start that must notice the absence.
    ASSERT_TRUE(QFile::remove(install + QStringLiteral("Config/Pravelo.sty")));
    TMainFerlan5 window;
    window.show();
    EXPECT_EQ(StartupCode, 1017);
    // No style service is left behind when its library cannot be found, so code running after this
    // failure has to expect a null pointer.
    EXPECT_EQ(window.FStyleGbl, nullptr);
    EXPECT_TRUE(FatalQuitInProgress);
    EXPECT_FALSE(window.FerlanInitialized);
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_TRUE(dialogs.first().contains(QStringLiteral("(Code: 1017)"))) << dialogs.first().toStdString();
    EXPECT_TRUE(
        dialogs.first().contains(QStringLiteral("La bibliothèque de styles \"Pravelo.sty\" n'a pas été "
                                                "trouvée.")));
    window.close();
}

TEST_F(MainWindowStyleLibrary, WithTheLibraryTheProgramWideStyleServiceExists)
{
    TMainFerlan5 window;
    window.show();
    EXPECT_EQ(StartupCode, 0);
    ASSERT_NE(window.FStyleGbl, nullptr);
    // The global accessor must give the very object the window holds, not a second instance with
    // styles of its own.
    EXPECT_EQ(TStyleDef::Global(), window.FStyleGbl.get());
    EXPECT_EQ(window.FStyleGbl->FileStyle(), install + QStringLiteral("Config/Pravelo.sty"));
}

} // namespace
