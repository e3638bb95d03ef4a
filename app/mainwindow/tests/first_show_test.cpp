// The first showing of the main window: a creation failure is reported once
// and closes the program; the start-up's view of the ribbon.
#include "settings/language_table.h"
#include "services/creation_stages.h"
#include "services/fatal_quit.h"
#include "symbols/base_dao.h"
#include "circuits/style_service.h"
#include "document/auto_names.h"
#include "helpers/fer_exceptions.h"
#include "mainwindow/block_schema.h"
#include "mainwindow/languages.h"
#include "mainwindow/main_window.h"
#include <QListWidget>
#include <QDialog>
#include "mainwindow/language_menu.h"
#include "settings/language_choice.h"
#include "mainwindow/tips_dialog.h"
#include "startup_fixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <QFile>
#include <QTabWidget>
#include <QToolBar>

using namespace fer;

namespace {

// Starts the main window as a user would and checks what its first showing leaves behind: the
// failure report, the ribbon, the program-wide objects, the language menu and the tips. Each test
// sets its hooks, stored settings or start-up code first, calls show(), and goes on only when
// FerlanInitialized tells that the start went through. Messages are read from the list `dialogs`.
// The start-up code, the fatal-quit flag and the stored language live outside the window, so the
// fixture sets them before each test and clears the first two again after it.
class FirstShow : public fer::test_support::StartupFixture {
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        FatalQuitInProgress = false;
        StartupCode = 0;
        SaveLocaleOverride(QStringLiteral("FRA"));
        InitStartupConfig();
    }
    void TearDown() override
    {
        StartupCode = 0;
        FatalQuitInProgress = false;
        StartupFixture::TearDown();
    }
};

// The entry `name` of Outils › "Choix de la langue", as the user reaches it
// from the menu bar; none when the submenu does not offer it.
QAction* LanguageEntry(TMainFerlan5& window, const QString& name)
{
    QMenu* tools = nullptr;
    for (QAction* a : window.menuBar()->actions())
        if (a->text() == QStringLiteral("&Outils"))
            tools = a->menu();
    if (!tools)
        return nullptr;
    // The submenu is recognised by its caption and the entry by its exact text, so a name must be
    // spelled as LanguageNameFromID gives it. The first match is returned.
    for (QAction* a : tools->actions())
        if (a->menu() && a->text() == QStringLiteral("Choix de la langue"))
            for (QAction* entry : a->menu()->actions())
                if (entry->text() == name)
                    return entry;
    return nullptr;
}

// Picks that entry; false when it is not offered.
bool ChooseLanguage(TMainFerlan5& window, const QString& name)
{
    QAction* entry = LanguageEntry(window, name);
    if (!entry)
        return false;
    entry->trigger();
    return true;
}

// One start-up code and whether the main window shows a box for it. The label becomes part of the
// test's name, where googletest takes only letters, digits and underscores.
struct FailureCase {
    const char* label;
    int code;
    bool boxShown;
};

class CreationFailure : public FirstShow, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(CreationFailure, IsReportedOnceAndStopsTheStart)
{
    const FailureCase& c = GetParam();
    TMainFerlan5 window;
    // Set between construction and show(), so the first showing finds the failure already recorded
    // and must stop there.
    StartupCode = c.code;
    window.show();
    EXPECT_FALSE(window.FerlanInitialized);
    // Only the boxes that quote this very code are counted: for 1105, those with "(Code: 1105)".
    // Two such boxes fail the test just as none would.
    int boxes = 0;
    for (const QString& d : dialogs)
        if (d.contains(QStringLiteral("(Code: %1)").arg(c.code)))
            ++boxes;
    EXPECT_EQ(boxes, c.boxShown ? 1 : 0) << dialogs.join(QLatin1Char('|')).toStdString();
    if (c.boxShown) {
        EXPECT_TRUE(dialogs.join(QLatin1Char('|')).contains(QStringLiteral("Erreur au chargement de Pravelo")));
    }
    // Nothing opens afterwards.
    EXPECT_EQ(window.OpenOrCreateDocument(QString(), false, true), nullptr);
}

// 1105 and 1200 must give one box each. For 1001, 1020 and 1023 no box with the code may appear,
// yet the start must stop all the same: FerlanInitialized stays false and no document opens.
INSTANTIATE_TEST_SUITE_P(Codes, CreationFailure,
                         ::testing::Values(FailureCase{"Menus1105", 1105, true}, FailureCase{"Stage1200", 1200, true},
                                           FailureCase{"Folders1001", 1001, false},
                                           FailureCase{"RequiredFile1020", 1020, false},
                                           FailureCase{"RequiredFile1023", 1023, false}),
                         [](const ::testing::TestParamInfo<FailureCase>& i) { return std::string(i.param.label); });

TEST_F(FirstShow, StartsOnTheHomeTabWithTheViewBarsHidden)
{
    // A docking layout file from an earlier run is put in place before the window exists; the last
    // check of the test wants it removed by the start.
    const QString stale = install + QStringLiteral("Config/CustomTabbedDockingLayout.ini");
    touch(stale);
    TMainFerlan5 window;
    window.show();
    ASSERT_TRUE(window.FerlanInitialized);
    const TCommandSurfaces& s = window.Surfaces();
    EXPECT_EQ(s.ribbon->currentIndex(), s.tabIndex.value(QStringLiteral("dxRibbonAccueil")));
    for (const char* tab : {"dxRibbonFolios", "dxRibbonMeArmoire", "dxRibbonChemins"})
        EXPECT_FALSE(s.isVisible(QString::fromLatin1(tab))) << tab;
    for (const char* bar : {"dxBarRecherche", "dxBarDisp", "dxBarUGen"})
        EXPECT_FALSE(s.toolbars.value(QString::fromLatin1(bar))->isVisible()) << bar;
    EXPECT_FALSE(s.isVisible(QStringLiteral("ActSchemaFolios")));
    EXPECT_FALSE(QFile::exists(stale));
}

TEST_F(FirstShow, MakesTheProgramWideObjects)
{
    TMainFerlan5 window;
    window.show();
    ASSERT_TRUE(window.FerlanInitialized);
    ASSERT_NE(window.StyleSet(), nullptr);
    ASSERT_NE(window.Symboles(), nullptr);
    ASSERT_NE(window.GblDAO(), nullptr);
    ASSERT_NE(window.FStyleGbl.get(), nullptr);
    ASSERT_NE(window.BlocksSchema(), nullptr);
    ASSERT_NE(window.FichiersConstructeurs(), nullptr);
    ASSERT_NE(window.ClasseConso(), nullptr);
    EXPECT_TRUE(window.CheckFirstInitObjects());
    // The window owns the global style, while the database object and TStyleDef only point to the
    // same one. That is why the freeing below must also empty those references: a pointer left
    // there would lead to a deleted object.
    EXPECT_EQ(window.GblDAO()->FStyleGbl, window.FStyleGbl.get());
    EXPECT_EQ(TStyleDef::Global(), window.FStyleGbl.get());
    EXPECT_EQ(window.FDefDBNameBib, window.GetRepCFG() + QStringLiteral("Pravelo.bib"));
    EXPECT_EQ(window.BlocksSchema()->FileName(), window.GetRepCFG() + QStringLiteral("Pravelo.blk"));
    EXPECT_TRUE(window.BlocksSchema()->Loaded());
    ASSERT_NE(window.PendingFiles(), nullptr);
    EXPECT_EQ(window.PendingFiles()->Count(), 0);
    // Freed, each object is gone and the program-wide references with them.
    window.DestroyFirstInitObjects(false);
    // DestroyFirstInitObjects(false) is the partial freeing. It takes the style set, the global
    // style and the cables, but leaves the consumption classes, which go only with the call given
    // true.
    EXPECT_EQ(window.StyleSet(), nullptr);
    EXPECT_EQ(window.FStyleGbl.get(), nullptr);
    EXPECT_EQ(window.GblFerCables(), nullptr);
    EXPECT_EQ(TStyleDef::Global(), nullptr);
    EXPECT_EQ(TBaseDAO::Main().FStyleGbl, nullptr);
    // The consumption classes stay unless the freeing is complete.
    EXPECT_NE(window.ClasseConso(), nullptr);
    window.DestroyFirstInitObjects(true);
    EXPECT_EQ(window.ClasseConso(), nullptr);
}

TEST_F(FirstShow, ThePrintingErrorsOfTheDocumentModelsShowInOneBox)
{
    TMainFerlan5 window;
    bool listDuringLoad = false;
    // Both loaders are replaced before show(), since they run during the first showing. Each adds
    // one line to the list it is handed.
    window.LoadModelDocsForCir = [&](QStringList& errors) {
        // Comparing addresses proves that the loader writes into the window's own list and not
        // into a copy. After the start that list must be gone, so the pointer is null again.
        listDuringLoad = window.FLogPrinterError && &errors == window.FLogPrinterError.get();
        errors << QStringLiteral("Tableau des circuits : imprimante absente");
    };
    window.LoadModelDocsForSource = [](QStringList& errors) {
        errors << QStringLiteral("Bilan des sources : format A3 inconnu");
    };
    window.show();
    ASSERT_TRUE(window.FerlanInitialized);
    EXPECT_TRUE(listDuringLoad);
    EXPECT_EQ(window.FLogPrinterError, nullptr);
    // The boxes holding the first error are counted, and each must hold the second error too. One
    // box in all therefore means that both lines were gathered before anything was shown.
    int boxes = 0;
    for (const QString& d : dialogs)
        if (d.contains(QStringLiteral("Tableau des circuits : imprimante absente"))) {
            ++boxes;
            EXPECT_TRUE(d.contains(QStringLiteral("Bilan des sources : format A3 inconnu"))) << d.toStdString();
        }
    EXPECT_EQ(boxes, 1) << dialogs.join(QLatin1Char('|')).toStdString();
}

TEST_F(FirstShow, AMissingObjectStopsTheProgram)
{
    TMainFerlan5 window;
    window.show();
    ASSERT_TRUE(window.FerlanInitialized);
    // The start itself succeeded; freeing the objects afterwards makes the check meet missing
    // ones. It then reports the loading error, raises the fatal-quit flag and throws
    // EFerFileSilence.
    window.DestroyFirstInitObjects(false);
    EXPECT_THROW(window.CheckFirstInitObjects(), EFerFileSilence);
    EXPECT_TRUE(FatalQuitInProgress);
    EXPECT_TRUE(dialogs.join(QLatin1Char('|')).contains(QStringLiteral("Erreur au chargement de Pravelo")));
}

TEST_F(FirstShow, TheLanguageListOffersTheRunningLanguageChecked)
{
    TMainFerlan5 window;
    // 1036 (0x040C) is the Windows locale number of French (France), the language that the fixture
    // stored as "FRA".
    window.ConfiguredLanguages = [] { return QStringList{LanguageNameFromID(1036)}; };
    window.show();
    ASSERT_TRUE(window.FerlanInitialized);
    const TLanguageMenu& m = window.LanguageMenu();
    ASSERT_EQ(m.entries.size(), 1);
    EXPECT_EQ(m.entries.first().lcid, 1036);
    EXPECT_EQ(m.selected, 0);
    EXPECT_EQ(window.FLCIDErrone, 1036);
    QMenu* menu = window.Surfaces().menus.value(QStringLiteral("dxBarSubItem2"));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_TRUE(menu->actions().first()->isChecked());
    EXPECT_TRUE(window.Surfaces().isVisible(QStringLiteral("dxBarSubItem2")));
    // The running language: nothing to change, nothing asked.
    const qsizetype before = dialogs.size();
    ASSERT_TRUE(ChooseLanguage(window, LanguageNameFromID(1036)));
    EXPECT_EQ(dialogs.size(), before);
}

// A second language beside the built-in French (a German module): choosing
// it in Outils › "Choix de la langue" says it is taken at the next start, once,
// and stores it as the language of Pravelo and, when the selectivity program
// is known, of Gradimo, under the path Gradimo reads its own value by.
TEST_F(FirstShow, ALanguageChosenInTheToolsMenuIsStoredForPraveloAndForGradimoWhenKnown)
{
    const QString deutsch = LanguageNameFromID(0x0407);
    const QString gradimo = root + QStringLiteral("/bin/Gradimo");
    // Both passes work on the same registry and the same folder, so each pass first puts back what
    // the one before may have changed: the two stored languages and the App Paths key.
    for (const bool known : {true, false}) {
        SCOPED_TRACE(known ? "Gradimo known" : "Gradimo not known");
        SaveLocaleOverride(QStringLiteral("FRA"));
        // Gradimo's language is stored in the second pass as well. If the choice were written for
        // a program that is not known, it would show as "DEU" where "FRA" is expected.
        SaveLocaleOverride(QStringLiteral("FRA"), gradimo);
        platform::TRegistry lm(platform::HKEY::HKEY_LOCAL_MACHINE);
        const QString appPaths = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Gradimo");
        if (known) {
            QDir().mkpath(root + QStringLiteral("/bin"));
            touch(gradimo);
            // The file is empty, but its owner may execute it, so it can stand for an installed
            // program.
            QFile::setPermissions(gradimo, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            ASSERT_TRUE(lm.OpenKey(appPaths, true));
            lm.WriteString(QString(), gradimo);
            lm.CloseKey();
        } else {
            lm.DeleteKey(appPaths);
        }
        TMainFerlan5 window;
        window.ConfiguredLanguages = [&] { return QStringList{LanguageNameFromID(1036), deutsch}; };
        window.show();
        ASSERT_TRUE(window.FerlanInitialized);
        EXPECT_EQ(window.FUtilitaireSelectivite, known ? gradimo : QString());
        // The list is filled again after the start, this time with the extensions of the modules
        // present, so that the German entry exists before it is looked up in the menu.
        window.FillLanguageList({QStringLiteral("DEU"), QStringLiteral("FRA")});
        ASSERT_NE(LanguageEntry(window, deutsch), nullptr);
        EXPECT_TRUE(LanguageEntry(window, LanguageNameFromID(1036))->isChecked());

        // The start may already have shown messages, so the test counts from here: one more after
        // the first choice, and still only one more when the same language is chosen again.
        const qsizetype before = dialogs.size();
        ASSERT_TRUE(ChooseLanguage(window, deutsch));
        ASSERT_EQ(dialogs.size(), before + 1);
        EXPECT_TRUE(dialogs.last().contains(
            QStringLiteral("Le changement de langue sera pris en compte lors du prochain démarrage de Pravelo")));
        EXPECT_EQ(StoredLocaleOverride(), QStringLiteral("DEU"));
        EXPECT_EQ(StoredLocaleOverride(gradimo), known ? QStringLiteral("DEU") : QStringLiteral("FRA"));
        // Chosen again: the language already chosen, nothing asked, nothing written.
        ASSERT_TRUE(ChooseLanguage(window, deutsch));
        EXPECT_EQ(dialogs.size(), before + 1);
        // And back to French for both.
        ASSERT_TRUE(ChooseLanguage(window, LanguageNameFromID(1036)));
        EXPECT_EQ(StoredLocaleOverride(), QStringLiteral("FRA"));
        // Holds in both passes: a known Gradimo goes from DEU back to FRA, and an unknown one has
        // kept its FRA throughout.
        EXPECT_EQ(StoredLocaleOverride(gradimo), QStringLiteral("FRA"));
    }
}

TEST_F(FirstShow, TheLanguageListShowsTheRowsOfTheLanguageTable)
{
    TMainFerlan5 window;
    // Every language of the table is configured.
    window.ConfiguredLanguages = [] {
        QStringList names;
        // The names are built from the table's own locale numbers through LanguageNameFromID, so
        // the configured names are spelled exactly as the rows they must match.
        for (int i = 0; i < TLangues::Instance().GetCount(); ++i)
            names << LanguageNameFromID(int(TLangues::Instance().GetLCID(i)));
        return names;
    };
    window.show();
    ASSERT_TRUE(window.FerlanInitialized);
    // French built in, and a module named with two letters: every German row.
    window.FillLanguageList({QStringLiteral("DE"), QStringLiteral("FRA")});
    // "DE" brings in five German rows and "FRA" one French row, six in all. The expected order is
    // alphabetical for a reader: "Österreichisches" stands between "Français" and "Schweizer",
    // whereas a comparison of character codes would put the Ö after every plain letter.
    QStringList shown;
    for (const TLanguageMenuEntry& e : window.LanguageMenu().entries)
        shown << e.name;
    // Each row under the one name the program gives a language everywhere.
    EXPECT_EQ(shown, (QStringList{"Deutsch (Deutschland)", "Deutsch (Liechtenstein)", "Deutsch (Luxemburg)",
                                  "Français (France)", "Österreichisches Deutsch (Österreich)",
                                  "Schweizer Hochdeutsch (Schweiz)"}));
    QMenu* menu = window.Surfaces().menus.value(QStringLiteral("dxBarSubItem2"));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 6);
    EXPECT_EQ(menu->actions().at(0)->text(), "Deutsch (Deutschland)");
    EXPECT_EQ(window.LanguageMenu().entries.at(0).lcid, int(TLangues::Instance().GetLocaleIDFromExt("DEU")));
    // The table's first row is never offered.
    window.FillLanguageList({QStringLiteral("AFK"), QStringLiteral("FRA")});
    EXPECT_EQ(window.LanguageMenu().entries.size(), 1);
    // The names and numbers the program converts come from the same table.
    EXPECT_EQ(LanguageNameFromID(0x0C07), "Österreichisches Deutsch (Österreich)");
    EXPECT_EQ(LanguageExtFromID(0x0C07), "DEA");
    EXPECT_EQ(LanguageIDFromExt(QStringLiteral("des")), 0x0807);
}

// An entry that asks for the country offers every row of its language; the
// country chosen is the one stored, a cancel changes nothing. An entry that
// does not ask takes its own locale.
TEST_F(FirstShow, ALanguageOfSeveralCountriesAsksForTheCountryWhenItsEntrySays)
{
    TMainFerlan5 window;
    window.ConfiguredLanguages = [] { return QStringList{LanguageNameFromID(1036)}; };
    window.show();
    ASSERT_TRUE(window.FerlanInitialized);
    const int deu = int(TLangues::Instance().GetLocaleIDFromExt("DEU"));
    const int des = int(TLangues::Instance().GetLocaleIDFromExt("DES"));
    TLanguageMenu menu;
    // Both entries carry the same locale number and differ in the last member, which says whether
    // the country is asked for. The menu is set directly, so the test does not depend on how the
    // list is filled.
    menu.entries << TLanguageMenuEntry{QStringLiteral("Deutsch"), deu, true}
                 << TLanguageMenuEntry{QStringLiteral("Deutsch (Deutschland)"), deu, false};
    window.SetLanguageMenu(menu);
    QString caption;
    QStringList offered;
    // The chooser hook reads this variable by reference, so the same hook cancels on the first
    // choice and accepts on the second.
    int result = QDialog::Rejected;
    window.RunCountryChooser = [&](TFormChoixLangue& chooser) {
        caption = chooser.windowTitle();
        offered.clear();
        for (int i = 0; i < chooser.ListBox1()->count(); ++i)
            offered << chooser.ListBox1()->item(i)->text();
        // The chooser must open on the row of the entry's own locale, before the loop below moves
        // the selection to Switzerland.
        EXPECT_EQ(chooser.ListBox1()->currentItem()->data(Qt::UserRole).toInt(), deu);
        // The Swiss row is selected in the cancelled pass as well. FCurrentLCID staying different
        // from it is then due to the cancel and not to a missing selection.
        for (int i = 0; i < chooser.ListBox1()->count(); ++i)
            if (chooser.ListBox1()->item(i)->data(Qt::UserRole).toInt() == des)
                chooser.ListBox1()->setCurrentRow(i);
        return result;
    };
    const qsizetype before = dialogs.size();
    ASSERT_TRUE(ChooseLanguage(window, QStringLiteral("Deutsch")));
    EXPECT_EQ(caption, QStringLiteral("Choisissez un pays pour la langue Deutsch"));
    EXPECT_GE(offered.size(), 3);
    EXPECT_TRUE(offered.contains(QStringLiteral("Schweizer Hochdeutsch (Schweiz)")));
    EXPECT_FALSE(offered.contains(QStringLiteral("Français (France)")));
    EXPECT_EQ(dialogs.size(), before);
    EXPECT_NE(window.FCurrentLCID, des);

    result = QDialog::Accepted;
    ASSERT_TRUE(ChooseLanguage(window, QStringLiteral("Deutsch")));
    EXPECT_EQ(window.FCurrentLCID, des);
    ASSERT_EQ(dialogs.size(), before + 1);
    EXPECT_TRUE(dialogs.last().contains(QStringLiteral("prochain démarrage")));
    EXPECT_EQ(StoredLocaleOverride(), QStringLiteral("DES"));

    // Emptied so that it shows whether the chooser runs again: the hook would fill it with the
    // window title. An entry that does not ask must leave it empty and take the German locale at
    // once.
    caption.clear();
    ASSERT_TRUE(ChooseLanguage(window, QStringLiteral("Deutsch (Deutschland)")));
    EXPECT_TRUE(caption.isEmpty());
    EXPECT_EQ(window.FCurrentLCID, deu);
}

TEST_F(FirstShow, WithoutAConfiguredLanguageTheChoiceIsHidden)
{
    TMainFerlan5 window;
    window.ConfiguredLanguages = [] { return QStringList(); };
    window.show();
    ASSERT_TRUE(window.FerlanInitialized);
    EXPECT_TRUE(window.LanguageMenu().entries.isEmpty());
    EXPECT_FALSE(window.Surfaces().isVisible(QStringLiteral("dxBarSubItem2")));
}

TEST_F(FirstShow, TheTipsShowAtStartUntilTheirBoxIsUnticked)
{
    QFile tips(install + QStringLiteral("Config/FerTips.txt"));
    ASSERT_TRUE(tips.open(QIODevice::WriteOnly));
    // An empty line stands between the two tips; it must not come out as a tip of its own, so the
    // dialog receives two and not three.
    tips.write("Premier conseil\n\nSecond conseil\n");
    tips.close();
    platform::TRegistry user(platform::HKEY::HKEY_CURRENT_USER);
    // The option is written and the key closed before the window is made, because the start reads
    // whether to show the tips.
    ASSERT_TRUE(user.OpenKey(test_support::kVersionKey + QStringLiteral("\\Options"), true));
    user.WriteString(QStringLiteral("TipOfDay"), QStringLiteral("TRUE"));
    user.CloseKey();
    QList<QStringList> shown;
    QList<bool> ticked;
    // Takes the place of the tips dialog: it receives the tips and the state of the box, and what
    // it returns is the new state of the box.
    TipsDialogTestHook = [&](const QStringList& t, bool showAtStart) {
        shown << t;
        ticked << showAtStart;
        return false; // the user unticks "Afficher au démarrage"
    };
    {
        TMainFerlan5 window;
        window.show();
        ASSERT_TRUE(window.FerlanInitialized);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(ticked.first());
        EXPECT_EQ(shown.first(), (QStringList{QStringLiteral("Premier conseil"), QStringLiteral("Second conseil")}));
        // The false returned by the hook has reached the settings. The window is then closed and
        // destroyed at the end of the block, before the next one is built, as in two separate runs
        // of the program.
        EXPECT_FALSE(window.Settings().ShowTips);
        EXPECT_TRUE(window.close());
    }
    // Off: the next start shows none; the help command still does.
    Folders() = TFolders();
    TMainFerlan5 next;
    next.show();
    ASSERT_TRUE(next.FerlanInitialized);
    EXPECT_EQ(shown.size(), 1);
    // The help command opens the tips although they are off, and passes the box as unticked, which
    // is the choice kept from the first window.
    next.Command(QStringLiteral("ActHelpTips"))->trigger();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_FALSE(ticked.last());
    // The hook refers to the local lists `shown` and `ticked`, so it may not outlive this test.
    TipsDialogTestHook = {};
}

} // namespace
