// The help the program asks for: every context opens its own page of the
// documentation folder the settings give, and the build ships a page for
// each context a window asks.
#include "mainwindow/help_viewer.h"

#include "boardforms/distribution_form_lock.h"
#include "boardforms/ups_catalogue_list.h"
#include "circuitsheet/proximity_form.h"
#include "controls/enclosure_info_form.h"
#include "globalcalc/calc_global.h"
#include "settings/calc_options_dialog.h"
#include "settings/category_editor_form.h"
#include "settings/export_graph_form.h"
#include "settings/language_choice.h"
#include "sources/multi_source_form.h"
#include "sources/source_dialog.h"
#include "studies/loadschedule/forms/load_schedule_sheet_form.h"
#include "studies/routes/forms/route_dialogs.h"
#include "circuitsheet/sheet_help.h"
#include "services/folders.h"
#include "services/help_requests.h"
#include "settings/prefs_form.h"

#include "platform/dialogs/dialog_test_hook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace fer {
namespace {

// The contexts the windows ask: the distribution forms, the circuit sheet's
// pages, the print manager's translations, the preferences, the power
// balance, the three style windows, the supply dialog's pages, "Calcul
// global" and the other windows with an "Aide" button.
std::vector<int> AskedContexts()
{
    // Each number here must have a page called by that number, 2003.html for instance, among the
    // shipped ones. A window that starts asking for a new context needs an entry here, or its page
    // goes unchecked.
    std::vector<int> contexts{kBoardFormHelpContext, kTrunkingFormHelpContext, kTransformerFormHelpContext,
                              kPrefsHelpContext, 2003, 3006, 4002, 4003, 4004,
                              TGenForm::kHelpContext, 2007, TFCalcGlobal::kHelpContext, TMultiSourceFrm::kHelpContext,
                              TOptCalcForm::kHelpContext, kLanguageChoiceHelpContext, TF_Categories::kHelpContext,
                              kRouteDialogsHelpContext, TListeASI::kHelpContext, TFProxi::kHelpContext,
                              TFeuilleBilanForm::kHelpContext, TInfosArmoireForm::kHelpContext,
                              TExportGraphFrm::kHelpContext};
    // The sheet's pages are given by name and turned into numbers by the same function the sheet
    // help offers, with no distribution form on either side.
    for (const char* page : {"TSCircuit", "TSConformite", "TSDonneeSup", "TSResultSup", "TSSelectivite", "TSCourbe"})
        contexts.push_back(PageHelpContext(QString::fromLatin1(page), TSheetDistribForm::Aucune,
                                           TSheetDistribForm::Aucune));
    contexts.push_back(PageHelpContext(QStringLiteral("TSTabAmont"), TSheetDistribForm::Aucune,
                                       TSheetDistribForm::Aucune));
    return contexts;
}

// Redirects page opening to a recorder, so a test reads in `opened` which local files would have
// been shown, in order, and no browser starts. The documentation folder, the help handler and the
// opener are shared by the whole process, so SetUp installs them and TearDown puts the folder back
// and clears the other two.
struct HelpPagesTest : ::testing::Test {
    void SetUp() override
    {
        // Must be read before the test body points the setting at a temporary folder.
        savedDoc = Folders().RepDoc();
        InstallHelpViewer();
        // Returning true reports the page as opened, which keeps the viewer from showing its "no
        // browser" message.
        HelpPageOpened = [this](const QUrl& url) {
            opened << url.toLocalFile();
            return true;
        };
    }
    void TearDown() override
    {
        // The recorder captures this fixture, so it has to go before the fixture is destroyed, or
        // a later call would write into a dead object.
        HelpPageOpened = nullptr;
        SetHelpHandler(nullptr);
        Folders().SetRepDoc(savedDoc);
    }
    QString savedDoc;
    QStringList opened;
    // Being a member, it is in place for the whole test body and for TearDown, so message boxes
    // raised there are covered too.
    platform::ScopedDialogAnswers answers;
};

TEST_F(HelpPagesTest, AContextOpensItsPageInTheDocumentationFolderOfTheSettings)
{
    QTemporaryDir doc;
    ASSERT_TRUE(QDir(doc.path()).mkpath(QStringLiteral("Aide")));
    // Empty files are enough, since the viewer's choice depends on which pages exist. No 4003.html
    // is created, on purpose: that context is the fallback case below.
    for (const char* name : {"index.html", "1001.html"}) {
        QFile page(QDir(doc.path()).filePath(QStringLiteral("Aide/") + QLatin1String(name)));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    }
    // The "Documentation" setting restores into the documentation folder.
    Folders().SetRepDoc(doc.path() + QLatin1Char('/'));
    // Context 1001 has its page, and 0 stands for the contents and opens index.html.
    ShowHelpContext(1001);
    ShowHelpContext(0);
    // A context without a page of its own shows the contents.
    ShowHelpContext(4003);
    const QString aide = QDir(doc.path()).filePath(QStringLiteral("Aide/"));
    // Compares the order as well as the paths: the three requests give 1001.html, then index.html
    // twice.
    EXPECT_EQ(opened, (QStringList{aide + "1001.html", aide + "index.html", aide + "index.html"}));
    // Falling back to the contents is silent; the user gets no message about the missing page.
    EXPECT_TRUE(platform::DialogTestHook::shown().isEmpty());
}

TEST_F(HelpPagesTest, AFolderWithoutPagesSaysTheHelpIsMissing)
{
    QTemporaryDir doc;
    // The folder has no Aide subfolder, so both the page and the index that would replace it are
    // absent.
    Folders().SetRepDoc(doc.path() + QLatin1Char('/'));
    ShowHelpContext(1001);
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(platform::DialogTestHook::shown().size(), 1);
    // Either part of the dialog may carry the sentence, so moving it between instruction and
    // content does not break the test.
    EXPECT_TRUE(platform::DialogTestHook::shown().front().content.contains(QStringLiteral("L'aide n'est pas disponible.")) ||
                platform::DialogTestHook::shown().front().instruction.contains(
                    QStringLiteral("L'aide n'est pas disponible.")));
}

TEST_F(HelpPagesTest, APageThatNothingOpensIsNamedForTheUserToOpen)
{
    // Here the page exists but opening it fails, which must lead to a different message from the
    // one for missing help.
    QTemporaryDir doc;
    ASSERT_TRUE(QDir(doc.path()).mkpath(QStringLiteral("Aide")));
    const QString page = QDir(doc.path()).filePath(QStringLiteral("Aide/1001.html"));
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    Folders().SetRepDoc(doc.path() + QLatin1Char('/'));
    // Replaces the recorder from SetUp with an opener that reports failure.
    HelpPageOpened = [](const QUrl&) { return false; };
    ShowHelpContext(1001);
    ASSERT_EQ(platform::DialogTestHook::shown().size(), 1);
    const platform::DialogSnapshot& box = platform::DialogTestHook::shown().front();
    // Joins the two parts of the dialog so that each search covers both, with a separator that
    // keeps a match from running across them.
    const QString text = box.instruction + QLatin1Char('|') + box.content;
    EXPECT_TRUE(text.contains(QStringLiteral("aucun navigateur"))) << text.toStdString();
    // The full path must appear in the message, because the user is to open the page by hand.
    EXPECT_TRUE(text.contains(page)) << text.toStdString();
}

TEST(ShippedHelpPages, EveryContextAWindowAsksHasItsOwnFrenchPage)
{
    const QDir shipped(QStringLiteral(FERLAN_SHIPPED_HELP_DIR));
    // The build script is read as plain text: a page that exists in the folder but is not named
    // there would not be staged.
    QFile build(shipped.filePath(QStringLiteral("CMakeLists.txt")));
    ASSERT_TRUE(build.open(QIODevice::ReadOnly));
    const QString staged = QString::fromUtf8(build.readAll());
    for (const int context : AskedContexts()) {
        // Adds the context number to a failure message. It matters because the ASSERT in the loop
        // leaves the whole test at the first missing page, and the trace then tells which one it
        // was.
        SCOPED_TRACE(context);
        const QString name = QString::number(context) + QStringLiteral(".html");
        QFile page(shipped.filePath(name));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(page.readAll());
        // The page must declare itself French and mention index.html, so that a reader who lands
        // on it can get back to the contents.
        EXPECT_TRUE(text.contains(QStringLiteral("<html lang=\"fr\">")));
        EXPECT_TRUE(text.contains(QStringLiteral("index.html")));
        // The build stages it with the others.
        EXPECT_TRUE(staged.contains(name));
    }
}

// "Documentation" opens the documentation page the build ships beside the help.
TEST(ShippedHelpPages, TheDocumentationPageShipsInTheDocumentationFolder)
{
    const QDir shipped(QStringLiteral(FERLAN_SHIPPED_HELP_DIR));
    QFile page(shipped.filePath(QStringLiteral("Documentation.htm")));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(page.readAll()).contains(QStringLiteral("Aide/index.html")));
    QFile build(shipped.filePath(QStringLiteral("CMakeLists.txt")));
    ASSERT_TRUE(build.open(QIODevice::ReadOnly));
    // Matches the script's text exactly, so changing the spacing or the order of files in that
    // command fails this test even if the page is still staged.
    EXPECT_TRUE(QString::fromUtf8(build.readAll()).contains(QStringLiteral("Documentation FILES Documentation.htm")));
}

} // namespace
} // namespace fer
