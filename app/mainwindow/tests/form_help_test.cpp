// The help a new user asks for: F1 and "Aide" in the supply dialog that
// Fichier › Nouveau opens and in "Calcul global" (F8) open their pages; every
// window's "Aide" button and F1 open a page the build ships; no "Aide"
// button of the program is left without an action.
#include "boardforms/ups_catalogue_list.h"
#include "calcrules/mode_pose_table.h"
#include "circuitsheet/proximity_form.h"
#include "controls/enclosure_info_form.h"
#include "globalcalc/calc_global.h"
#include "helpers/message_dialogs.h"
#include "mainwindow/help_viewer.h"
#include "mainwindow/main_window.h"
#include "projectwindow/mdi_child.h"
#include "sample_projects_fixture.h"
#include "services/folders.h"
#include "services/help_requests.h"
#include "settings/calc_options_dialog.h"
#include "settings/export_graph_form.h"
#include "settings/language_choice.h"
#include "sources/multi_source_form.h"
#include "sources/source.h"
#include "sources/source_dialog.h"
#include "studies/loadschedule/forms/load_schedule_sheet_form.h"
#include "studies/powerbalance/forms/power_balance.h"
#include "studies/powerbalance/forms/power_balance_dialog.h"
#include "studies/routes/forms/route_dialogs.h"

#include "platform/dialogs/dialog_test_hook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace fer;

namespace {

// The help folder the build stages, where the program's help opens.
QString StagedHelpFolder() { return QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Documentation/Aide/"); }

// Lets the tests ask for help without a viewer: HelpPageOpened collects the files that would be
// opened in `opened`, and PageOpened() turns the latest into a context number. Message boxes are
// answered No and their text kept in `said`, which explains a failure when an expected dialog
// never came.
class FormHelp : public fer::test_support::SampleProjectsFixture {
protected:
    void SetUp() override
    {
        SampleProjectsFixture::SetUp();
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            said << s.instruction + QLatin1Char(' ') + s.content;
            return platform::DialogAnswer{mrNo, std::nullopt, QString()};
        });
        shown();
        // The documentation folder as installed: the help pages the build ships.
        Folders().SetRepDoc(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Documentation/"));
        // Returning true tells the caller that the page was opened, so the test needs nothing else
        // to display it.
        HelpPageOpened = [this](const QUrl& url) {
            opened << url.toLocalFile();
            return true;
        };
    }
    void TearDown() override
    {
        // These hooks are program-wide and refer to this fixture or to locals of a test, so they
        // are removed before the objects they use are gone.
        HelpPageOpened = nullptr;
        ExecGenForm = nullptr;
        platform::DialogTestHook::reset();
        SampleProjectsFixture::TearDown();
    }
    // The page opened since the last call (one exactly), as a context number.
    int PageOpened()
    {
        // The list is copied and emptied at once, so each call judges only what happened since the
        // one before. Call it after every single request: F1 and a click together would count as
        // two pages and fail.
        const QStringList pages = opened;
        opened.clear();
        if (pages.size() != 1) {
            // ADD_FAILURE is used with a return value because the fatal ASSERT macros cannot be
            // used in a function that returns an int.
            ADD_FAILURE() << "pages opened: " << pages.join(u' ').toStdString();
            return -1;
        }
        const QFileInfo page(pages.front());
        EXPECT_EQ(page.absolutePath() + QLatin1Char('/'), StagedHelpFolder());
        EXPECT_TRUE(page.isFile()) << page.filePath().toStdString();
        bool ok = false;
        // The page's file name is its context number: a base name of "2007" gives 2007. A name
        // that is not a number, such as that of a contents page, fails and gives -1.
        const int context = page.completeBaseName().toInt(&ok);
        EXPECT_TRUE(ok) << "the window's own page, not the contents: " << page.fileName().toStdString();
        return ok ? context : -1;
    }
    // F1 where the focus is in `form` (the form itself when nothing has it).
    static void PressF1(QWidget& form)
    {
        form.activateWindow();
        QApplication::setActiveWindow(form.window());
        QCoreApplication::processEvents();
        QWidget* focus = QApplication::focusWidget();
        // The key goes to the widget with the focus when that is the form or lies inside it, so F1
        // has to find its way up from a field as it does for a user. A focus elsewhere is ignored
        // and the form receives the key.
        QTest::keyClick(focus && (focus == &form || form.isAncestorOf(focus)) ? focus : &form, Qt::Key_F1);
        QCoreApplication::processEvents();
    }
    static QList<QAbstractButton*> HelpButtons(QWidget& form)
    {
        QList<QAbstractButton*> buttons;
        // The mnemonic mark is removed first, so "&Aide" and "A&ide" both count. isVisibleTo
        // leaves out buttons that are hidden within the form, as those on a tab page not shown.
        for (QAbstractButton* b : form.findChildren<QAbstractButton*>())
            if (QString(b->text()).remove(u'&') == QStringLiteral("Aide") && b->isVisibleTo(&form))
                buttons << b;
        return buttons;
    }
    QStringList opened;
    QStringList said;
};

// Fichier › Nouveau: the supply dialog; F1 and "Aide" on each of its pages
// open the page's topic.
TEST_F(FormHelp, TheSupplyDialogOfANewProjectOpensThePageOfThePageShown)
{
    // The shipped catalogues and configuration, as installed: what a new project needs.
    installShippedData();
    std::vector<std::pair<QString, int>> seen;
    bool ran = false;
    // Runs in place of the dialog's own execution, inside the RunCommand call below. It returns
    // false, so the dialog does not count as accepted.
    ExecGenForm = [&](TGenForm& form) {
        ran = true;
        form.show();
        QCoreApplication::processEvents();
        const QList<QAbstractButton*> aide = HelpButtons(form);
        EXPECT_EQ(aide.size(), 1);
        QTabWidget* pages = form.PCGen();
        // A page that is missing from the tabs is passed over here, but the test still fails: its
        // pair is then absent from `seen`, which must equal the full expected list.
        for (const char* name : {"TSSource", "TSImpedances", "TSReseauHT", "TSTabAval"}) {
            QWidget* page = pages->findChild<QWidget*>(QLatin1String(name));
            if (!page || pages->indexOf(page) < 0)
                continue;
            pages->setCurrentWidget(page);
            QCoreApplication::processEvents();
            PressF1(form);
            // Read before the button is clicked, so that the key and the button are each held to
            // exactly one page, and to the same one.
            const int byKey = PageOpened();
            if (!aide.isEmpty())
                aide.front()->click();
            EXPECT_EQ(PageOpened(), byKey) << name;
            seen.emplace_back(QString::fromLatin1(name), byKey);
        }
        return false;
    };
    window->RunCommand(QStringLiteral("ActFileNew1"), nullptr);
    QCoreApplication::processEvents();
    ASSERT_TRUE(ran) << "Fichier › Nouveau opened no supply dialog: " << said.join(u'|').toStdString();
    const std::vector<std::pair<QString, int>> expected = {
        {"TSSource", 1000}, {"TSImpedances", 2007}, {"TSReseauHT", 2007}, {"TSTabAval", 1001}};
    EXPECT_EQ(seen, expected);
}

// F8: "Calcul global"; F1 and "Aide" open its page, before and after the run.
TEST_F(FormHelp, TheGlobalCalculationOpensItsPage)
{
    TMDIChild* child = openedCopy(QStringLiteral("calcul-aide.afr"));
    ASSERT_NE(child, nullptr);
    std::vector<int> pages;
    bool closed = false;
    // The dialog runs its own event loop, so the F8 key press returns only once it is closed. A
    // timer of interval 0 keeps firing inside that loop and finds the dialog from there.
    QTimer driver;
    driver.setInterval(0);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<TFCalcGlobal*>(QApplication::activeModalWidget());
        if (!dialog || closed)
            return;
        // Set before the work is queued: PressF1 processes events, which lets the timer fire
        // again, and a second round must not start while the first is under way.
        closed = true;
        QMetaObject::invokeMethod(
            dialog,
            [&, dialog] {
                PressF1(*dialog);
                pages.push_back(PageOpened());
                EXPECT_EQ(HelpButtons(*dialog).size(), 1);
                dialog->BtnHelp->click();
                pages.push_back(PageOpened());
                // Ends the dialog; without it the key press below would never return.
                dialog->Button3->click();
            },
            Qt::QueuedConnection);
    });
    driver.start();
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_F8);
    QCoreApplication::processEvents();
    ASSERT_TRUE(closed) << "F8 opened no calculation dialog";
    EXPECT_EQ(pages, (std::vector<int>{TFCalcGlobal::kHelpContext, TFCalcGlobal::kHelpContext}));
}

// The windows with an "Aide" button: it and F1 open the window's page.
TEST_F(FormHelp, EveryWindowsHelpButtonAndF1OpenAShippedPage)
{
    TMDIChild* child = openedCopy(QStringLiteral("aide.afr"));
    ASSERT_NE(child, nullptr);
    TModePose table(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/C1510002.dat"), nullptr);
    // The options and the table are captured by reference in the list below, so they are declared
    // before it and outlive every window made from it.
    TOptCalcContext options;
    options.hasProject = true;
    options.codeNorme = 13;
    // Each row holds a function that makes the window, not the window itself. A window is thus
    // built only when its turn comes and destroyed before the next, and two of them never compete
    // for the focus.
    struct TWindow {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
        int context;
    };
    const std::vector<TWindow> windows = {
        {"Calcul du coefficient de proximité", [&] { return std::make_unique<TFProxi>(table, 101); },
         TFProxi::kHelpContext},
        {"Spécifications de l'armoire", [] { return std::make_unique<TInfosArmoireForm>(); },
         TInfosArmoireForm::kHelpContext},
        {"Exportation graphique", [] { return std::make_unique<TExportGraphFrm>(); }, TExportGraphFrm::kHelpContext},
        {"Options de calcul", [&] { return std::make_unique<TOptCalcForm>(options); }, TOptCalcForm::kHelpContext},
        {"Choix de la langue", [] { return std::make_unique<TChxLangueDestFrm>(); }, kLanguageChoiceHelpContext},
        {"Nouvelle langue", [] { return std::make_unique<TChxLangueSrceFrm>(QVector<TLanguageChoice>{}); },
         kLanguageChoiceHelpContext},
        {"Cheminement", [] { return std::make_unique<TChoixCheminForm>(nullptr); }, kRouteDialogsHelpContext},
        {"Coupe (choix)", [] { return std::make_unique<TChoixCoupeForm>(nullptr); }, kRouteDialogsHelpContext},
        {"Coupe", [] { return std::make_unique<TCoupeForm>(nullptr); }, kRouteDialogsHelpContext},
        {"Choix ASI", [] { return std::make_unique<TListeASI>(); }, TListeASI::kHelpContext},
        {"Affaire à plusieurs sources", [child] { return std::make_unique<TMultiSourceFrm>(*child); },
         TMultiSourceFrm::kHelpContext},
        {"Bilan de charges",
         [child] {
             return std::make_unique<TFeuilleBilanForm>(
                 *child, QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Bilan de charges.xlsx"),
                 QStringList{QStringLiteral("C1")});
         },
         TFeuilleBilanForm::kHelpContext},
    };
    for (const TWindow& w : windows) {
        SCOPED_TRACE(w.name);
        std::unique_ptr<QWidget> form = w.make();
        form->show();
        QCoreApplication::processEvents();
        const QList<QAbstractButton*> aide = HelpButtons(*form);
        // Exactly one visible button is wanted: none leaves nothing to click, and two would leave
        // open which of them is tested.
        ASSERT_EQ(aide.size(), 1);
        aide.front()->click();
        EXPECT_EQ(PageOpened(), w.context);
        PressF1(*form);
        EXPECT_EQ(PageOpened(), w.context);
    }
    // The power balance (Ctrl+B), its "Aide" and F1.
    std::vector<int> balance;
    // The hook belongs to the program and may already be in use, so its former value is put back
    // after the key press.
    const auto saved = BilanShowHook();
    BilanShowHook() = [&](TFBilan& b) {
        b.show();
        QCoreApplication::processEvents();
        const QList<QAbstractButton*> aide = HelpButtons(b);
        EXPECT_EQ(aide.size(), 1);
        if (!aide.isEmpty())
            aide.front()->click();
        balance.push_back(PageOpened());
        PressF1(b);
        balance.push_back(PageOpened());
        return false;
    };
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_B, Qt::ControlModifier);
    QCoreApplication::processEvents();
    BilanShowHook() = saved;
    // The button and the key must both give 3006. If Ctrl+B opened nothing, the hook never ran and
    // the empty list fails here.
    EXPECT_EQ(balance, (std::vector<int>{3006, 3006}));
}

// No "Aide" button of the program is left without an action: each is hidden,
// or a click on it asks for the help.
TEST(FormHelpButtons, NoHelpButtonIsLeftWithoutAnAction)
{
    // A push button, a button of a box, or the helper that makes one, captioned "Aide".
    const QRegularExpression button(
        QStringLiteral("(QPushButton|addButton|button)\\(\\s*(QStringLiteral|tr)\\(\"(A&ide|&Aide|Aide)\""));
    // The ways in which a source file may deal with its button: tie it to the help, ask for the
    // help on a click, or hide it. One of these anywhere in the file is enough; buttons are not
    // matched one by one.
    const QRegularExpression action(QStringLiteral(
        "BindHelp|BindHelpAction|ShowHelpContext|BtnHelpClick|->ShowHelp\\(|helpRequested|BtnAide->hide\\(\\)|"
        "BtnAide->setVisible\\(false\\)|setVisible\\(HelpContext != 0\\)"));
    QStringList unbound;
    int files = 0;
    // This test reads the program's source text and opens no window, so it also covers dialogs
    // that the tests above do not build. Tests and benchmarks are skipped, as their buttons are
    // not the program's.
    for (const char* folder : {"app", "tools"}) {
        QDirIterator it(QStringLiteral(FERLAN_SOURCE_DIR "/") + QLatin1String(folder), {QStringLiteral("*.cpp")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains(QStringLiteral("/tests/")) || path.contains(QStringLiteral("/bench/")))
                continue;
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(f.readAll());
            const int buttons = int(text.count(button));
            if (buttons == 0)
                continue;
            ++files;
            if (!text.contains(action))
                unbound << QDir(QStringLiteral(FERLAN_SOURCE_DIR)).relativeFilePath(path);
        }
    }
    // Guards the check that follows: if the pattern stopped matching, or the folder were empty,
    // `unbound` would be empty too and the test would pass without having looked at anything.
    EXPECT_GT(files, 15) << "the search finds the help buttons";
    EXPECT_TRUE(unbound.isEmpty()) << unbound.join(u'\n').toStdString();
}

} // namespace
