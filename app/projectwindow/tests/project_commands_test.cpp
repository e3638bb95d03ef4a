// Project-level commands: the zipped copy, the phase balancing and the
// distribution-tree check with its repair question on opening, the network
// types of the boards created and opened.
#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/network_check.h"
#include "document/record_store.h"
#include "records/rec_cir.h"
#include "records/certify.h"
#include "records/rec_tab.h"
#include "helpers/message_dialogs.h"
#include "services/folders.h"
#include "services/main_window_services.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/dialogs/task_dialog.h"
#include "platform/testing/test_application.h"
#include "platform/zip/zip_archive.h"
#include "sample_project_fixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace fer;
using namespace fer::test;

namespace {

// Opens copies of the sample project in a temporary folder with no user present: each dialog is
// recorded in `shown` and answered with `answer`. The configuration folder lies in that temporary
// folder too, so a test that needs the standards' tables has to point CFG at the shipped ones
// before the check that reads them.
struct ProjectCommands : ::testing::Test {
    QTemporaryDir dir;
    QList<platform::DialogSnapshot> shown;
    int answer = mrYes;
    void SetUp() override
    {
        platform::test_support::app();
        platform::DialogTestHook::reset();
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            shown << s;
            // The answer is read when the dialog opens, so a test may change it between two
            // openings, but must do so before the call that asks.
            return platform::DialogAnswer{answer, std::nullopt, QString()};
        });
        SetUpConfigFolder(dir.filePath("cfg"));
    }
    // The handler captures this fixture, so it has to be removed before the fixture is destroyed.
    void TearDown() override { platform::DialogTestHook::reset(); }
    QString Sample() { return CopySample(dir); }
    // Adds a circuit whose upstream board is not in the project, the damage that the tree check
    // looks for. The sample's 7 circuits become 8.
    static void AddOrphan(TMDIChild& c, const QString& rep)
    {
        TRecCir r{};
        r.DebR.tRec = 1;
        r.DataSais.RepCir.setText(rep);
        r.DataSais.TabAmont.setText("NOWHERE");
        r.DataSais.TypRecepteur = 1;
        ASSERT_GT(TRecordStore(c).AddRecord(c.Circuits(), &r), 0);
    }
};

} // namespace

TEST_F(ProjectCommands, TheZippedCopyHoldsAProjectThatOpensAndTheFlagIsKept)
{
    TMDIChild c;
    c.SetFileName(Sample());
    // Set to true so that a ZipAFR that cleared the flag, as an ordinary save might, would be
    // caught.
    c.SetAffModified(true);
    const QByteArray before = ReadAll(c.FileName());
    const QString archive = c.ZipAFR(dir.filePath("Exemple.afrbk"));
    ASSERT_EQ(archive, dir.filePath("Exemple.afrbk"));
    EXPECT_TRUE(c.AffModified());
    EXPECT_EQ(ReadAll(c.FileName()), before); // the user's file is untouched
    const auto r = platform::ExtractArchiveToFolder(archive, dir.filePath("out"));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // The archive holds one entry, named as the project and without a folder, whatever the
    // archive's own name or extension.
    EXPECT_EQ(r.names, QStringList{"Exemple.afr"});
    TMDIChild reopened;
    // The archive is opened directly, without being extracted first.
    reopened.SetFileName(archive);
    EXPECT_EQ(reopened.Circuits().Count(), 7);
    EXPECT_EQ(reopened.Tableaux().Count(), 2);
}

TEST_F(ProjectCommands, WithoutATargetTheArchiveGoesToThePrivateRootAndTheCopyIsGone)
{
    TMDIChild c;
    c.SetFileName(Sample());
    const QString archive = c.ZipAFR(QString());
    ASSERT_FALSE(archive.isEmpty());
    // With an empty target the name is built from the project's: Exemple.afr gives _Exemple.zip.
    EXPECT_TRUE(archive.endsWith("/_Exemple.zip"));
    EXPECT_TRUE(QFileInfo(archive).isFile());
    // Only the archive is left: the folder of the copy is removed.
    for (const QFileInfo& fi : QDir(QFileInfo(archive).path()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        EXPECT_FALSE(QDir(fi.absoluteFilePath()).exists(QStringLiteral("Exemple.afr"))) << fi.fileName().toStdString();
    QFile::remove(archive);
}

TEST_F(ProjectCommands, PhaseBalancingKeepsTheModifiedFlag)
{
    TMDIChild c;
    c.SetFileName(Sample());
    for (const bool modified : {false, true}) {
        c.SetAffModified(modified);
        // The balancing raises the flag on both passes, so a false at the end of the first can
        // only come from EquilAffaire putting the earlier value back.
        c.EquilibrerPhases = [](TProjectDocument& d) {
            d.SetAffModified(true);
            return true;
        };
        // A successful run sets this to true, so it is lowered on each pass; otherwise the second
        // pass would check the value left by the first.
        c.FaEquilibrer = false;
        c.EquilAffaire();
        EXPECT_EQ(c.AffModified(), modified);
        EXPECT_TRUE(c.FaEquilibrer);
    }
}

// A balancing that fails still gives the flag back and leaves the main window idle.
TEST_F(ProjectCommands, AFailedPhaseBalancingKeepsTheFlagAndEndsTheBusyState)
{
    struct Busy : TMainWindowServices {
        QList<bool> states;
        void SetBusy(bool busy) override { states << busy; }
    } busy;
    // The services are replaced for the lifetime of the scope. It is declared after `busy` so that
    // it ends before the object it points to.
    TMainWindowServicesScope scope(&busy);
    TMDIChild c;
    c.SetFileName(Sample());
    c.SetAffModified(false);
    c.FaEquilibrer = false;
    c.EquilibrerPhases = [](TProjectDocument& d) -> bool {
        // The flag is raised before the throw, so the false expected later shows that it is
        // restored when the exception leaves EquilAffaire too.
        d.SetAffModified(true);
        throw std::runtime_error("balancing failed");
    };
    EXPECT_THROW(c.EquilAffaire(), std::runtime_error);
    EXPECT_FALSE(c.AffModified());
    // Only a balancing that completes marks the project as balanced.
    EXPECT_FALSE(c.FaEquilibrer);
    // Comparing the whole list also proves that the busy state is entered once and left once, with
    // the exception still reaching the caller.
    EXPECT_EQ(busy.states, (QList<bool>{true, false}));
}

// The project's calculation asks with its dialog, except in a batch comparison;
// the board tabs follow the main window's choice afterwards.
TEST_F(ProjectCommands, TheCalculationRunsWithoutItsDialogInABatchComparison)
{
    struct Compare : TMainWindowServices {
        bool compare = false;
        bool IsModeCompare() const override { return compare; }
        bool OngletsDistributionVisible() const override { return false; }
    } main;
    TMainWindowServicesScope scope(&main);
    TMDIChild c;
    c.SetFileName(Sample());
    for (const bool compare : {false, true}) {
        main.compare = compare;
        QList<bool> interactive;
        QList<bool> tabs;
        // Both callbacks are set again on each pass because they capture that pass's lists by
        // reference. The second argument tells whether the calculation may ask: true in normal
        // use, false when `compare` is true.
        c.CalculGlobalAffaire = [&](TProjectDocument&, bool asks, bool) { interactive << asks; };
        c.Views.SetDistribTabsVisible = [&](bool visible) { tabs << visible; };
        c.CalculerAffaire();
        // A list of exactly one value also shows that the calculation ran once.
        EXPECT_EQ(interactive, QList<bool>{!compare}) << compare;
        EXPECT_EQ(tabs, QList<bool>{false}) << compare;
    }
}

TEST_F(ProjectCommands, TheTreeCheckFindsCircuitsWithoutDistributionAndDeletesThemOnlyWhenAsked)
{
    TMDIChild c;
    c.SetFileName(Sample());
    AddOrphan(c, "X1");
    // With 0 the check only reports: true means that errors were found, and X1 stays in the list.
    EXPECT_TRUE(c.VerifArbo(0, false));
    EXPECT_GT(c.Circuits().NoItem("X1"), 0);
    // With 2 the orphan is deleted, and the result is still true because it tells what was found,
    // not what remains. The following call with 0 returns false on the repaired tree.
    EXPECT_TRUE(c.VerifArbo(2, false));
    EXPECT_EQ(c.Circuits().NoItem("X1"), 0);
    EXPECT_EQ(c.Circuits().Count(), 7);
    EXPECT_FALSE(c.VerifArbo(0, false));
}

TEST_F(ProjectCommands, ADamagedTreeOnOpeningIsRepairedUnderARecoveryNameOrLeftOnCancel)
{
    const QString file = Sample();
    {
        // The inner block destroys this document once the damaged file is written, before the file
        // is opened again below.
        TMDIChild c;
        c.SetFileName(file);
        AddOrphan(c, "X1");
        QString same;
        ASSERT_TRUE(c.WriteFile(same));
    }
    struct Case {
        int answer;
        bool repaired;
    };
    // Cancel has to come first: it expects no recovery file, and the repair of the second pass
    // leaves one in the same folder. Custom buttons are numbered from
    // kTaskDialogFirstCustomResult, so adding 1 picks the second of them.
    for (const Case k : {Case{mrCancel, false}, Case{platform::kTaskDialogFirstCustomResult + 1, true}}) {
        shown.clear();
        answer = k.answer;
        TMDIChild c;
        c.SetFileName(file);
        // Looks for the question among all the dialogs recorded, so another message shown during
        // the opening does not disturb the test.
        const bool asked = std::any_of(shown.begin(), shown.end(), [](const platform::DialogSnapshot& s) {
            return s.instruction == "L'affaire \"Exemple.afr\" comporte des erreurs.";
        });
        EXPECT_TRUE(asked);
        // The repaired project is written under its recovery name and read again from
        // there; the damaged file is left as it was.
        EXPECT_FALSE(c.FFlag_REWRITEFILE);
        EXPECT_FALSE(c.FLoadAborted);
        EXPECT_TRUE(c.FNewNameForRecup.isEmpty());
        EXPECT_EQ(QFileInfo::exists(dir.filePath("Exemple[RECUP].afr")), k.repaired);
        EXPECT_EQ(QFileInfo(c.FileName()).fileName(), k.repaired ? "Exemple[RECUP].afr" : "Exemple.afr");
        EXPECT_EQ(c.Circuits().NoItem("X1") > 0, !k.repaired);
        // 8 is the sample's 7 circuits and the orphan; the repair brings the count back to 7.
        EXPECT_EQ(c.Circuits().Count(), k.repaired ? 7 : 8);
    }
    {
        TMDIChild c;
        answer = mrCancel;
        // Opened after the repair pass and cancelled again: X1 is still there, so the repair wrote
        // to the recovery file alone.
        c.SetFileName(file);
        EXPECT_GT(c.Circuits().NoItem("X1"), 0) << "the damaged file itself is not rewritten";
    }
}

TEST_F(ProjectCommands, TheNetworkCheckOfAMonitoredSupplyWritesTheNetworkTypesOfTheBoardsAndCircuits)
{
    TMDIChild c;
    c.SetFileName(Sample());
    c.FNormale->FData.NatSource = 6;
    const int tgbt = c.Tableaux().NoItem("TGBT");
    ASSERT_GT(tgbt, 0);
    TRecTab board{};
    c.Tableaux().GetItems(tgbt, board);
    // The type is cleared in the record here and in the list's index entry below. Both copies
    // exist, and clearing both means that the values checked later were written by the network
    // check.
    board.TypeReseau = TTypeReseau::tr_Inconnu;
    board.TabData.ProtTabN = 11;
    c.EcritTab(tgbt, board);
    c.Tableaux().GetIdx(tgbt)->TypeReseau = 0;
    // Cleared after the setup writes, so the modified flag expected at the end comes from the
    // network check.
    c.SetAffModified(false);
    // The standards' tables are read from the shipped configuration.
    Folders().SetFolder(QStringLiteral("CFG"), QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/"));
    ASSERT_TRUE(VerificationReseau(c, false));
    // Written through the record writer: read back from the working copy.
    TRecTab read{};
    ASSERT_TRUE(c.LitTab(tgbt, read));
    EXPECT_EQ(read.TypeReseau, TTypeReseau::tr_CirVitaux) << "the supply's board by its protection kind";
    EXPECT_EQ(c.Tableaux().GetIdx(tgbt)->TypeReseau, uint8_t(TTypeReseau::tr_CirVitaux));
    // Whatever type the check gives a circuit, the index entry has to carry the same one as the
    // stored record, since the two are read separately.
    for (int i = 1; i <= c.Circuits().Count(); ++i)
        EXPECT_EQ(c.Circuits().GetIdx(i)->TypeReseau, [&] {
            TRecCir r{};
            c.Circuits().GetItems(i, r);
            return uint8_t(r.TypeReseau);
        }()) << "index and record agree for circuit " << i;
    EXPECT_TRUE(c.AffModified());
}

TEST_F(ProjectCommands, TheNetworkCheckWithoutItsStandardsTablesSaysSoAndChangesNothing)
{
    TMDIChild c;
    c.SetFileName(Sample());
    c.FNormale->FData.NatSource = 6;
    c.FNormale->FData.NameNorme.setText("NOSUCHSTD");
    c.SetAffModified(false);
    // Drops the dialogs of the opening, so that whatever is found below was shown by the check
    // itself.
    shown.clear();
    EXPECT_FALSE(VerificationReseau(c, false));
    EXPECT_FALSE(shown.isEmpty()) << "the missing table is told";
    EXPECT_FALSE(c.AffModified());
}

TEST(NetworkCheckAtOpening, OlderFilesAlwaysOthersWhenTheFirstBoardHasNoNetworkType)
{
    struct Case {
        uint8_t version, revision, firstBoardType;
        bool checked;
    };
    // The limit lies between 5.5, checked whatever the first board's type, and 5.6, checked only
    // when that type is 0. Version 0.0 does not count as an older file: with type 1 it is not
    // checked. Type 0 forces the check even for 8.2.
    for (const Case k : {Case{4, 9, 1, true}, Case{1, 0, 1, true}, Case{5, 5, 1, true}, Case{5, 0, 3, true},
                         Case{5, 6, 1, false}, Case{6, 0, 1, false}, Case{0, 0, 1, false}, Case{5, 6, 0, true},
                         Case{8, 2, 0, true}, Case{8, 2, 2, false}}) {
        TCertify origin{};
        origin.Version = k.version;
        origin.Revision = k.revision;
        EXPECT_EQ(NetworkCheckAtOpening(origin, k.firstBoardType), k.checked)
            << int(k.version) << "." << int(k.revision) << " type " << int(k.firstBoardType);
    }
}

TEST_F(ProjectCommands, EveryBoardCreatedCarriesItsNetworkType)
{
    TMDIChild c;
    c.SetFileName(Sample());
    // More than one board is needed for the loop to test anything beyond the first.
    ASSERT_GT(c.Tableaux().Count(), 1);
    for (int i = 1; i <= c.Tableaux().Count(); ++i) {
        TRecTab rec{};
        c.Tableaux().GetItems(i, rec);
        EXPECT_EQ(rec.TypeReseau, TTypeReseau::tr_Norme) << c.Tableaux().GetIdx(i)->Repere.text().toStdString();
        EXPECT_EQ(c.Tableaux().GetIdx(i)->TypeReseau, uint8_t(TTypeReseau::tr_Norme));
    }
    // A board added to the project, as the board and supply forms add them.
    TRecTab added{};
    // The network type is left at zero in the new record, so the tr_Norme read back was not
    // supplied by the caller. Record and index entry are both checked.
    added.DebR.tRec = 26;
    added.TabData.RepTab.setText("TD9");
    added.TabData.CircAmontN.setText("NOWHERE");
    const int at = TRecordStore(c).AddRecord(c.Tableaux(), &added);
    ASSERT_GT(at, 0);
    TRecTab read{};
    ASSERT_TRUE(c.LitTab(at, read));
    EXPECT_EQ(read.TypeReseau, TTypeReseau::tr_Norme);
    EXPECT_EQ(c.Tableaux().GetIdx(at)->TypeReseau, uint8_t(TTypeReseau::tr_Norme));
    c.SetAffModified(false);
}

TEST_F(ProjectCommands, AFileWhoseBoardsHaveNoNetworkTypeGetsThemAtOpeningAndStaysUnmodified)
{
    const QString file = Sample();
    {
        TMDIChild c;
        c.SetFileName(file);
        // As the files of the earlier versions of the program were written.
        for (int i = 1; i <= c.Tableaux().Count(); ++i) {
            // Record and index entry both lose their type, so the file is written without one. It
            // is the first board's type of 0 that makes the opening run the check on a file of a
            // recent version.
            TRecTab rec{};
            c.Tableaux().GetItems(i, rec);
            rec.TypeReseau = TTypeReseau::tr_Inconnu;
            c.Tableaux().SetItems(i, rec);
            c.Tableaux().GetIdx(i)->TypeReseau = 0;
        }
        // Written as it stands: no phase balancing rewrites the boards.
        c.SetaEquilibrer(false);
        QString same;
        ASSERT_TRUE(c.WriteFile(same));
    }
    {
        // Without the standard's tables: said in the log alone, and nothing changes.
        shown.clear();
        // CFG still points to the temporary folder here, so the check finds no tables. Unlike a
        // direct call of VerificationReseau, which shows a message, the opening stays silent.
        TMDIChild c;
        c.SetFileName(file);
        EXPECT_TRUE(shown.isEmpty()) << (shown.isEmpty() ? std::string() : shown[0].instruction.toStdString() + " / " + shown[0].content.toStdString());
        // The type stays 0 and the file is not rewritten, so the next opening, with the tables
        // available, can still fill it in.
        EXPECT_EQ(c.Tableaux().GetIdx(1)->TypeReseau, 0);
    }
    // The standards' tables are read from the shipped configuration.
    Folders().SetFolder(QStringLiteral("CFG"), QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/"));
    {
        TMDIChild c;
        c.SetFileName(file);
        // The types are filled in during this opening, yet the flag stays false, whereas
        // VerificationReseau called on an open project raises it.
        EXPECT_FALSE(c.AffModified()) << "the opening itself changes nothing the user must save";
        for (int i = 1; i <= c.Tableaux().Count(); ++i) {
            TRecTab rec{};
            c.Tableaux().GetItems(i, rec);
            EXPECT_EQ(rec.TypeReseau, TTypeReseau::tr_Norme) << i;
            EXPECT_EQ(c.Tableaux().GetIdx(i)->TypeReseau, uint8_t(TTypeReseau::tr_Norme)) << i;
        }
        EXPECT_EQ(c.Circuits().Count(), 7);
    }
}
