// A project's life: a new document, the sample project, captions and the close question.
#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "document/record_store.h"
#include "circuits/style_service.h"
#include "document/auto_names.h"
#include "projectwindow/mdi_child.h"
#include "helpers/program_identity.h"
#include "platform/registry/registry.h"
#include "records/rec_tab.h"
#include "projectwindow/sample_project.h"
#include "document/save_history.h"
#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/files/durable_file.h"
#include "platform/testing/test_application.h"
#include "platform/rtl/date_time.h"
#include "services/main_window_services.h"
#include "project_file_fixture.h"
#include "sample_project_fixture.h"

#include <QApplication>
#include <QFileInfo>
#include <QWidget>
#include <optional>
#include <type_traits>
#include <cstring>
#include <map>
#include <QAction>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

// Four levels up from the compile-time test data folder. The macro has to expand to a string
// literal, since it is joined to the rest by literal concatenation, and cleanPath folds the ".."
// parts as text without looking at the disk.
const QString kSampleDescription =
    QDir::cleanPath(QStringLiteral(FERLAN_TEST_DATA_DIR "/../../../../data/samples/exemple.ini"));

// Each test gets a fixture of its own, so the scripted dialog answer starts at Yes every time,
// even after a test that set Cancel or No. The tests read the messages put to the user in shown,
// which they clear before the step they want to watch.
struct ProjectLife : ProjectFolderTest {
    ProjectLife() { answer = mrYes; }

    // Checks a window opened on the sample, however the file was made. A failing ASSERT here
    // returns from this helper and not from the calling test, which then goes on with its own
    // checks.
    static void ExpectSample(TMDIChild& c)
    {
        ASSERT_TRUE(c.FNormale);
        EXPECT_EQ(c.FNormale->FData.Repere.text(), "SOURCE");
        EXPECT_EQ(c.FNormale->FData.PSource, 630);
        EXPECT_EQ(c.FNormale->FData.UTransfo, 400);
        EXPECT_EQ(c.FNormale->FData.UnQ, 20000);
        EXPECT_EQ(c.FNormale->FData.NatureAlim, TContenu::tc3PNT);
        EXPECT_EQ(c.FNormale->FData.NameNorme.text(), "C1510002");
        EXPECT_FALSE(c.SecoursExiste());
        EXPECT_EQ(c.Tableaux().Count(), 2);
        EXPECT_EQ(c.Circuits().Count(), 7);
        // Boards are reached by position: NoItem turns the name into an index and LitTab copies
        // that record into the local one. LitTab must succeed before a field is read, hence the
        // ASSERT.
        TRecTab td1{};
        ASSERT_TRUE(c.LitTab(c.Tableaux().NoItem("TD1"), td1));
        EXPECT_EQ(td1.TabData.CircAmontN.text(), "C5");
        // Every board carries its voltage and conductors, so opening the
        // sample completes nothing and reports nothing.
        for (int i = 1; i <= c.Tableaux().Count(); ++i) {
            // A fresh record for each board, so that no value left from the previous one can
            // satisfy the checks.
            TRecTab board{};
            ASSERT_TRUE(c.LitTab(i, board));
            EXPECT_EQ(board.TabData.UsTab, 400) << board.TabData.RepTab.text().toStdString();
            EXPECT_GT(board.TabData.U0Tab, 400);
            EXPECT_EQ(board.HorsData.ContenuTab, TContenu::tc3PNT);
        }
    }
};

} // namespace

// Follows a project from nothing to disk and back: a path with no file gives an unsaved document
// with the default board, the first save makes it a file, and a second window must find the same
// content there.
TEST_F(ProjectLife, ANameThatIsNoFileMakesANewDocumentThatSavesAndReopens)
{
    TMDIChild c;
    c.SetFileName(dir.filePath("nowhere.afr"));
    // The asked name is dropped in favour of a generated one, and the next check shows that
    // opening did not create the file either.
    EXPECT_TRUE(c.FileName().startsWith("Document"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("nowhere.afr")));
    EXPECT_EQ(c.FVersInitiale, tv_NewDoc);
    EXPECT_TRUE(c.IsNewFile());
    // A new document counts as modified before anything is edited, which is why closing it
    // untouched still asks whether to save.
    EXPECT_TRUE(c.IsModified());
    EXPECT_EQ(c.DocState(), tsOperational);
    EXPECT_EQ(c.Tableaux().Count(), 1);
    EXPECT_GT(c.Tableaux().NoItem("TGBT"), 0);
    EXPECT_FLOAT_EQ(c.FOptCalc.OptCalc.MonnaieTauxConv, 1.0f);
    EXPECT_EQ(c.FOptGen.OptLastUse.LastCurSel, TShowVision::tvTableur);
    // The defaults' library and styles are writable copies; the originals stay.
    EXPECT_EQ(ReadAll(c.FWork.bib), ReadAll(dir.filePath("cfg/Pravelo.bib")));
    EXPECT_TRUE(QFileInfo(c.FWork.bib).isWritable());
    const QString name = QFileInfo(c.FileName()).fileName();
    // Opened while the first window is still alive: two unsaved documents must not share a
    // generated name.
    TMDIChild next;
    next.SetFileName(QString());
    EXPECT_NE(QFileInfo(next.FileName()).fileName(), name);

    QString target = dir.filePath("Neuf.afr");
    // The first save under a real name is what ends the new-file state.
    ASSERT_TRUE(c.WriteFile(target));
    EXPECT_FALSE(c.IsNewFile());
    TMDIChild reopened;
    reopened.SetFileName(target);
    EXPECT_EQ(reopened.FileName(), QFileInfo(target).absoluteFilePath());
    EXPECT_EQ(reopened.Tableaux().Count(), 1);
    EXPECT_EQ(reopened.FNormale->FData.Repere.text(), "SOURCE");
    // The project title comes from the file name without folder or extension: Neuf.afr gives
    // "Neuf", not the generated name the document had before its save.
    EXPECT_EQ(reopened.FInfos.Affaire.text(), "Neuf");
}

// A model opened as a new project: named like every new document, the model
// kept only as the original name, never held open or changed, and a project
// (not a model) that the first save puts under a new name.
TEST_F(ProjectLife, AModelOpenedAsNewIsADocumentOfItsOwnAndLeavesTheModelAlone)
{
    const TProjectOnDisk p = WriteProjectFile(dir.path(), "Modele.mdl");
    // The model's bytes are taken before the window touches it, to be compared again after the
    // save.
    const QByteArray model = ReadAll(p.file);
    TMDIChild c;
    // This mark has to be set before SetFileName. It is what turns the opening of an existing file
    // into a new project; the plain opening further down, without it, keeps the name of its file.
    c.FVersInitiale = tv_NewDoc;
    c.SetFileName(p.file);
    EXPECT_TRUE(c.IsNewFile());
    EXPECT_TRUE(QFileInfo(c.FileName()).fileName().startsWith("Document")) << c.FileName().toStdString();
    EXPECT_EQ(c.FOriginalFileName, QFileInfo(p.file).absoluteFilePath());
    EXPECT_EQ(c.FTypDoc, Doc_Afr);
    EXPECT_FALSE(c.FOnlyRead);
    // The content does come from the model, although the name does not: four circuits and two
    // boards, found again after the save.
    EXPECT_EQ(c.Circuits().Count(), 4);
    EXPECT_EQ(c.Tableaux().Count(), 2);
    // Asked while the window is still open, so it shows that no lock is held on the model during
    // the work and not just after it.
    EXPECT_FALSE(platform::FileIsLockedByOther(p.file, platform::TFileLock::TMode::Exclusive));
    c.SetDocState(tsOperational);
    QString target = dir.filePath("Projet.afr");
    ASSERT_TRUE(c.WriteFile(target));
    EXPECT_FALSE(c.IsNewFile());
    EXPECT_EQ(ReadAll(p.file), model);
    TMDIChild reopened;
    reopened.SetFileName(target);
    EXPECT_EQ(reopened.Circuits().Count(), 4);
    EXPECT_EQ(reopened.FTypDoc, Doc_Afr);
}

// The project's history switch decides every row: a new project's creation
// row, then one row per save only while the switch is on.
TEST_F(ProjectLife, TheHistorySwitchOfTheProjectDecidesEachRow)
{
    // The shipped defaults, whose history is on.
    ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Pravelo.wpa"),
                            dir.filePath("cfg/Pravelo.wpa")));
    // The window is created after the defaults are copied, because a new project takes its options
    // from them. The ASSERT on SaveHistoryActive confirms that they arrived; without it the row
    // counts below would mean nothing.
    TMDIChild c;
    c.SetFileName(QString());
    c.SetDocState(tsOperational);
    ASSERT_TRUE(c.FOptGen.OptEnregAfr.SaveHistoryActive);
    auto rows = ReadSaveHistory(c.FWork.cfg);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].saveType, sNew);
    // Three dots, so a version of four parts such as 1.2.3.4.
    EXPECT_EQ(rows[0].exeVersion.count(QLatin1Char('.')), 3) << rows[0].exeVersion.toStdString();
    const QString target = dir.filePath("Historique.afr");
    // The switch for each save and the total number of rows expected after it. The creation row
    // makes 1; two saves with the switch off leave 1; two with it on give 2, then 3.
    const struct {
        bool on;
        size_t rows;
    } saves[] = {{false, 1}, {false, 1}, {true, 2}, {true, 3}};
    for (const auto& k : saves) {
        SCOPED_TRACE(k.on);
        // The options are changed on a copy and handed back through SetOptGen, so the switch goes
        // through the project's own setter before the save.
        TPreferencesAfr prefs = c.FOptGen;
        prefs.OptEnregAfr.SaveHistoryActive = k.on;
        c.SetOptGen(prefs);
        // On the first pass the target does not exist yet and its name is given. Later passes give
        // an empty name, which saves to the file the project already has.
        QString name = QFileInfo::exists(target) ? QString() : target;
        c.FSaveSettings.fastSave = false;
        ASSERT_TRUE(c.WriteFile(name));
        rows = ReadSaveHistory(c.FWork.cfg);
        ASSERT_EQ(rows.size(), k.rows);
        // With a single row the last one is still the creation row. From the second row on, the
        // last one must be an update.
        EXPECT_EQ(rows.back().saveType, k.rows == 1 ? sNew : sMaj);
    }
}

TEST_F(ProjectLife, TheSampleDescriptionGivesOneSupplyTwoBoardsSevenCircuits)
{
    const QString target = dir.filePath("Exemple.afr");
    QString error;
    // The third argument is the name the project is to keep inside itself. Left empty, it keeps
    // the full name of the file being written; the next test gives another one.
    ASSERT_TRUE(WriteSampleProject(kSampleDescription, target, QString(), &error)) << error.toStdString();
    TMDIChild c;
    c.SetFileName(target);
    ExpectSample(c);
    // Saved there by the program: the project keeps that file's full name.
    EXPECT_EQ(c.FInfos.AfrName.text(), QFileInfo(target).absoluteFilePath());
}

TEST_F(ProjectLife, ASampleWrittenForItsInstalledPlaceKeepsThatNameAndLeavesNothingBeside)
{
    // A folder of its own, empty at the start, so that the listing below shows exactly what the
    // writer left behind.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Samples"));
    const QString target = dir.filePath("Samples/Exemple.afr");
    const QString installed = QStringLiteral("/usr/share/ferlan/Samples/Exemple.afr");
    QString error;
    ASSERT_TRUE(WriteSampleProject(kSampleDescription, target, installed, &error)) << error.toStdString();
    // No backup, side file or private folder of the writer is left.
    EXPECT_EQ(QDir(dir.filePath("Samples")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Exemple.afr"});
    // Cleared here so that the later check covers the opening alone and not the writing of the
    // sample.
    shown.clear();
    TMDIChild c;
    c.SetFileName(target);
    ExpectSample(c);
    EXPECT_TRUE(shown.isEmpty()) << shown.join("\n").toStdString();
    EXPECT_EQ(c.FInfos.AfrName.text(), installed);
    // The title follows the file name here too: Exemple.afr gives "Exemple".
    EXPECT_EQ(c.FInfos.Affaire.text(), "Exemple");
}

TEST_F(ProjectLife, TheStagedSampleOpensWithItsRecords)
{
    const QString staged = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Samples/Exemple.afr");
    // The staged tree must have been built before this test runs. Stopping here tells a missing
    // sample from one that does not open.
    ASSERT_TRUE(QFileInfo(staged).isFile());
    // Opened from a copy: the staged file is only ever read.
    const QString copy = dir.filePath("Exemple.afr");
    ASSERT_TRUE(QFile::copy(staged, copy));
    shown.clear();
    TMDIChild c;
    c.SetFileName(copy);
    ExpectSample(c);
    EXPECT_TRUE(shown.isEmpty()) << shown.join("\n").toStdString();
    // Opening must not complete or correct anything in the sample, otherwise the user would be
    // asked to save a project just looked at.
    EXPECT_FALSE(c.AffModified());
    const auto rows = ReadSaveHistory(c.FWork.cfg);
    // front() on an empty vector is undefined, so the test stops here if there is no history at
    // all.
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().saveType, sNew);
    // The project file's name it keeps (shown by the recovery panel) is its
    // installed place, never the folder it was built in.
    const QString afrName = c.FInfos.AfrName.text();
    // The three checks work together. With an absolute stage folder, a name still inside it has
    // the right ending and is absolute, so it passes the first two and is caught by the third.
    EXPECT_TRUE(afrName.endsWith("/share/ferlan/Samples/Exemple.afr")) << afrName.toStdString();
    EXPECT_TRUE(QFileInfo(afrName).isAbsolute()) << afrName.toStdString();
    EXPECT_FALSE(afrName.startsWith(QStringLiteral(FERLAN_STAGE_DIR))) << afrName.toStdString();
}

// Opens, edits, saves and reopens a project while watching the application's list of widgets, so
// that the document layer stays usable with no window on screen.
TEST_F(ProjectLife, AProjectOpensReadsAndSavesWithoutAnyWidget)
{
    // Checked by the compiler: deriving the document from QWidget would stop the build before any
    // test runs.
    static_assert(!std::is_base_of_v<QWidget, TProjectDocument>, "the project document is no widget");
    const QString copy = CopySample(dir);
    ASSERT_TRUE(QFileInfo::exists(copy));
    // The list taken before the document exists is the reference. Both later comparisons are
    // against it, so a widget still alive at either point makes them fail.
    const QList<QWidget*> before = QApplication::allWidgets();
    {
        // The inner block destroys this window before the file is opened again, so what the second
        // window reads can come from the disk alone.
        TMDIChild c;
        c.SetFileName(copy);
        EXPECT_EQ(c.HostWidget(), nullptr);
        EXPECT_EQ(c.Caption(), "Exemple.afr");
        ExpectSample(c);
        // A record changed and the project saved in place, compacted.
        TRecTab td1{};
        const int item = c.Tableaux().NoItem("TD1");
        ASSERT_TRUE(c.LitTab(item, td1));
        td1.TabData.DesiTab.setText(QStringLiteral("Atelier"));
        // Writes the edited record back at the same index. LitTab gave a copy, so without this
        // call the change would stay in td1; the write is also what marks the project as modified.
        c.EcritTab(item, td1);
        EXPECT_TRUE(c.AffModified());
        c.FSaveSettings.fastSave = false;
        // An empty name asks for a save into the project's current file.
        QString inPlace;
        ASSERT_TRUE(c.WriteFile(inPlace));
        EXPECT_FALSE(c.AffModified());
        EXPECT_EQ(QApplication::allWidgets(), before);
    }
    TMDIChild again;
    again.SetFileName(copy);
    TRecTab td1{};
    ASSERT_TRUE(again.LitTab(again.Tableaux().NoItem("TD1"), td1));
    EXPECT_EQ(td1.TabData.DesiTab.text(), "Atelier");
    EXPECT_EQ(again.Circuits().Count(), 7);
    EXPECT_EQ(QApplication::allWidgets(), before) << "opening, reading and saving made a widget";
}

// A compacting save leaves no free slot in the file. When records were freed
// or stand out of order, the window reads the compacted file back: its
// working copy is then the file's record area, with no free slot. When the
// records already stand in order, the working copy is that area as it is.
TEST_F(ProjectLife, AfterACompactingSaveTheWorkingCopyIsTheFilesRecordArea)
{
    const QString copy = CopySample(dir);
    TMDIChild c;
    c.SetFileName(copy);
    c.SetDocState(tsOperational);
    // Run after each save. It compares the working copy with the start of the saved file, then
    // lets a second window count the circuits and free slots for itself. A failing ASSERT leaves
    // the lambda and not the test, and the trace names the step.
    auto expectCompact = [&](const char* step, int circuits) {
        SCOPED_TRACE(step);
        EXPECT_EQ(c.ListeLibre().Count(), 0);
        EXPECT_EQ(c.Circuits().Count(), circuits);
        QFile work(c.TmpFileName()), saved(copy);
        ASSERT_TRUE(work.open(QIODevice::ReadOnly));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QByteArray area = work.readAll();
        // An empty working copy would match any file in the next comparison, so it is excluded
        // first.
        ASSERT_GT(area.size(), 0);
        // Compares as many bytes of the project file as the working copy holds. The records stand
        // at the start of the file, and whatever follows them is not looked at.
        EXPECT_EQ(saved.read(area.size()), area) << "the file's records are the working copy's";
        TMDIChild again;
        again.SetFileName(copy);
        EXPECT_EQ(again.Circuits().Count(), circuits);
        EXPECT_EQ(again.ListeLibre().Count(), 0);
    };
    // The steps share one window, each starting from the state the previous save left. With the
    // sample's seven circuits the expected counts are 7, 7, 6 and 6: the deletion is tested once,
    // then a save with nothing freed since.
    struct Step {
        const char* name;
        bool freeOne;
    } steps[] = {{"as opened", false}, {"nothing moved", false}, {"a circuit deleted", true}, {"again", false}};
    int circuits = c.Circuits().Count();
    for (const Step& s : steps) {
        if (s.freeOne) {
            // Positions count from 1, so the count itself is the index of the last circuit. The
            // step before left no free slot, so this deletion must leave exactly one.
            ASSERT_TRUE(TRecordStore(c).DeleteRecord(c.Circuits(), circuits));
            --circuits;
            ASSERT_EQ(c.ListeLibre().Count(), 1);
        }
        // Turns the fast save off, which gives the compacting save this test is about.
        c.FSaveSettings.fastSave = false;
        QString inPlace;
        ASSERT_TRUE(c.WriteFile(inPlace)) << s.name;
        expectCompact(s.name, circuits);
    }
}

// No file is opened here: ForceFileName sets the name alone, and it is called again after each
// flag so that the caption is made anew.
TEST_F(ProjectLife, CaptionsTellReadOnlyAndForbiddenModifications)
{
    TMDIChild c;
    c.ForceFileName("/p/Proj.afr");
    EXPECT_EQ(c.Caption(), "Proj.afr");
    c.FOnlyRead = true;
    c.ForceFileName("/p/Proj.afr");
    EXPECT_EQ(c.Caption(), "Proj.afr - Lecture seule");
    c.FLectureSeule = true;
    c.ForceFileName("/p/Proj.afr");
    // Both flags are set at this point, so this also fixes their order: forbidden modifications
    // win over read-only in the caption.
    EXPECT_EQ(c.Caption(), "Proj.afr - Modifications non autorisées");
}

// Takes one window through the outcomes of a close: nothing to save, busy, then Cancel, No and Yes
// to the question. The order matters, because the modified mark and the list of messages carry
// over from one step to the next.
TEST_F(ProjectLife, TheCloseQuestion)
{
    const TProjectOnDisk p = WriteProjectFile(dir.path());
    TMDIChild c;
    c.SetFileName(p.file);
    ASSERT_FALSE(c.IsNewFile()) << int(c.FVersInitiale);
    ASSERT_FALSE(c.AffModified());
    shown.clear();
    // Not modified: closes without a question.
    EXPECT_EQ(c.FormCloseQuery(false), TCloseAnswer::Close);
    EXPECT_TRUE(shown.isEmpty()) << shown.join("\n").toStdString() << c.IsNewFile() << c.AffModified();
    // Busy states refuse without a question.
    for (TDocState s : {tsInitialize, tsStoring, tsCreateNew}) {
        c.SetDocState(s);
        EXPECT_EQ(c.FormCloseQuery(false), TCloseAnswer::Refused);
    }
    c.SetDocState(tsOperational);
    c.SetAffModified(true);
    answer = mrCancel;
    EXPECT_EQ(c.FormCloseQuery(false), TCloseAnswer::Refused);
    // The list was last cleared before the busy states, so a count of one also proves that none of
    // them asked anything.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("L'affaire a été modifiée"));
    answer = mrNo;
    const QByteArray before = ReadAll(p.file);
    // No closes without saving but keeps the modified mark. That is what makes the next call,
    // answered Yes, have something to save.
    EXPECT_EQ(c.FormCloseQuery(false), TCloseAnswer::Close);
    EXPECT_EQ(ReadAll(p.file), before); // nothing written
    answer = mrYes;
    EXPECT_EQ(c.FormCloseQuery(false), TCloseAnswer::Close);
    // Yes saves before it lets the window close: the file differs from the bytes taken just
    // before, and the modified mark is gone.
    EXPECT_NE(ReadAll(p.file), before);
    EXPECT_FALSE(c.IsModified());
}

// Answering Yes is not enough to close: the save must take place. A new document has no file yet,
// so it needs a name, and an empty one means that no save happened.
TEST_F(ProjectLife, ASaveThatDoesNotHappenKeepsTheWindowOpenUnlessTheProgramEnds)
{
    TMDIChild c;
    c.SetFileName(QString());
    ASSERT_TRUE(c.IsNewFile());
    c.SaveAsName = [] { return QString(); }; // the Save As dialog cancelled
    answer = mrYes;
    EXPECT_EQ(c.FormCloseQuery(false), TCloseAnswer::Refused);
    EXPECT_TRUE(c.IsModified());
    // The argument tells that the program is ending. The save still does not happen, but the close
    // is no longer refused.
    EXPECT_EQ(c.FormCloseQuery(true), TCloseAnswer::Close);
    ASSERT_FALSE(shown.isEmpty());
}

// The values are written to the registry first, and each new project is checked for what it took
// from them. The second project needs a window of its own, since the first has already been
// filled.
TEST_F(ProjectLife, ANewProjectsStudyOfficeTakesTheInstallationsCompanyAndUserWhenEmpty)
{
    const QString key = ProductRegKey + QLatin1Char('\\') + VersionKey;
    {
        // The block ends the registry object before a window is created, so the values are written
        // and the key is released by the time they are read.
        platform::TRegistry reg(platform::HKEY::HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(reg.OpenKey(key, true));
        reg.WriteString("CompanyName", "Bureau Ferlan Est");
        // Fifty characters on purpose, more than the name keeps: the project must hold the first
        // 40 and not refuse the value.
        reg.WriteString("UserName", QString(50, QLatin1Char('u')));
    }
    TMDIChild c;
    c.SetFileName(QString());
    EXPECT_EQ(c.FInfos.Etude.Societe.text(), "Bureau Ferlan Est");
    EXPECT_EQ(c.FInfos.Etude.Nom.text().size(), 40) << "cut to 40 characters";
    // A value of another kind leaves the office as it is.
    {
        platform::TRegistry reg(platform::HKEY::HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(reg.OpenKey(key, true));
        // Replaces the text stored under the same name by a number. The new project must leave the
        // company empty, neither failing nor showing "7".
        reg.WriteInteger("CompanyName", 7);
    }
    TMDIChild other;
    other.SetFileName(QString());
    EXPECT_TRUE(other.FInfos.Etude.Societe.isEmpty());
}

namespace {

// The boards' names in list order, positions 1 to Count. The tests use it to see the order itself,
// which a count would not show.
QStringList BoardMarks(TMDIChild& c)
{
    QStringList out;
    for (int i = 1; i <= c.Tableaux().Count(); ++i)
        out << c.Tableaux().GetIdx(i)->Repere.text();
    return out;
}

// Counts the automatic imports the main window is asked for.
struct TImportCounter : TMainWindowServices {
    int imports = 0;
    // Counts the call and imports nothing, so the project's content stays as read.
    void ImportAuto(TProjectDocument&) override { ++imports; }
};

} // namespace

TEST_F(ProjectLife, AFileWithoutItsIndexOpensInDiagramOrderWithTheLastBoardCurrent)
{
    const QString copy = CopySample(dir);
    ASSERT_TRUE(QFileInfo::exists(copy));
    // The stored last board and the one expected to be current. "td1" must find "TD1", so the case
    // of letters does not matter; with nothing stored, the first board of the supply tree, "TGBT",
    // is taken.
    struct Case {
        const char* lastBoard;
        const char* current;
    } cases[] = {{"td1", "TD1"}, {"", "TGBT"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.lastBoard);
        {
            TMDIChild c;
            // On the second pass this opens the file the first pass saved out of order. The check
            // on the marks still holds, because opening puts the boards back in the tree's order.
            c.SetFileName(copy);
            // Boards out of tree order, saved compacted: the file has no index.
            ASSERT_EQ(BoardMarks(c), (QStringList{"TGBT", "TD1"}));
            // Swaps the two boards, giving TD1 then TGBT, so that the order found after reopening
            // cannot be the one simply read from the file.
            ASSERT_TRUE(c.Tableaux().Reorder({2, 1}));
            TPreferencesAfr prefs = c.FOptGen;
            prefs.OptLastUse.LastTabName.setText(QString::fromLatin1(k.lastBoard));
            c.SetOptGen(prefs);
            c.FSaveSettings.fastSave = false;
            QString inPlace;
            ASSERT_TRUE(c.WriteFile(inPlace));
        }
        TMDIChild c;
        c.SetFileName(copy);
        // Confirms that the save left no index. If one were present, the order below could have
        // been read from it and would prove nothing.
        EXPECT_FALSE(c.StreamIdxPresent);
        EXPECT_EQ(BoardMarks(c), (QStringList{"TGBT", "TD1"})) << "the supply tree's order";
        EXPECT_EQ(c.TabSet1, (QStringList{"TGBT", "TD1"}));
        EXPECT_EQ(c.FCurDistrib.FName, QString::fromLatin1(k.current));
        EXPECT_EQ(c.Circuits().Count(), 7);
        // The order in memory now differs from the one in the file, yet the project must not ask
        // to be saved for that.
        EXPECT_FALSE(c.AffModified()) << "putting the lists in order is no modification";
    }
}

TEST_F(ProjectLife, TheAutomaticImportRunsUnlessTheOpeningSaysNot)
{
    const QString copy = CopySample(dir);
    ASSERT_TRUE(QFileInfo::exists(copy));
    TImportCounter services;
    // Declared after the services it points to, so it is destroyed before them.
    const TMainWindowServicesScope installed(&services);
    {
        TMDIChild c;
        c.SetFileName(copy);
        EXPECT_EQ(services.imports, 1);
    }
    {
        TMDIChild c;
        // Has to be set before SetFileName, since the import is asked for during the opening. The
        // count is still the 1 of the first window.
        c.FNePasExecuterImport = true;
        c.SetFileName(copy);
        EXPECT_EQ(services.imports, 1);
    }
}

TEST_F(ProjectLife, TheDisplaySetUpTakesTheStoredViewAndKeepsTheModifiedMark)
{
    const QString copy = CopySample(dir);
    ASSERT_TRUE(QFileInfo::exists(copy));
    TMDIChild c;
    c.SetFileName(copy);
    // The stored view and the one to be shown. The general single-line view and the cable routes
    // are taken as stored; the cabinet, the parts list and no view at all come up as the grid.
    struct Case {
        TShowVision stored, shown;
    } views[] = {{TShowVision::tvUnifGen, TShowVision::tvUnifGen},
                 {TShowVision::tvChemins, TShowVision::tvChemins},
                 {TShowVision::tvArmoire, TShowVision::tvTableur},
                 {TShowVision::tvNomenclature, TShowVision::tvTableur},
                 {TShowVision::tvNone, TShowVision::tvTableur}};
    for (const Case& v : views) {
        c.FOptGen.OptLastUse.LastCurSel = v.stored;
        c.InitAffichageDoc();
        EXPECT_EQ(c.ShowGrid(), v.shown) << int(v.stored);
    }
    // The tree's set-up may write; the mark stays as it was, unless the file was read as damaged.
    c.RebuildTreeView = [&c] { c.SetAffModified(true); };
    c.SetAffModified(false);
    c.InitAffichageDoc();
    EXPECT_FALSE(c.AffModified());
    // For a file read as damaged the mark made during the set-up is kept, so the user is asked to
    // save what was recovered. It was false just before, so true can come from this set-up alone.
    c.FVersInitiale = tv_CorruptFile;
    c.InitAffichageDoc();
    EXPECT_TRUE(c.AffModified());
}

namespace {

// Records the recent files and the automatic imports the main window is asked for.
struct TRecentRecorder : TMainWindowServices {
    QStringList recent;
    int imports = 0;
    // Keeps the names in the order of the calls, duplicates included, so comparing the whole list
    // also shows a name added twice.
    void AddRecentFile(const QString& fileName) override { recent << fileName; }
    void ImportAuto(TProjectDocument&) override { ++imports; }
};

} // namespace

TEST_F(ProjectLife, APendingRewriteSavesUnderTheNewNameAndReadsTheProjectAgainFromIt)
{
    const QString copy = CopySample(dir);
    ASSERT_TRUE(QFileInfo::exists(copy));
    // A copy that cannot be read gives an empty array here, and the comparison at the end of the
    // test would then fail.
    const QByteArray original = [&] {
        QFile f(copy);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    TRecentRecorder services;
    const TMainWindowServicesScope installed(&services);
    TMDIChild c;
    c.SetFileName(copy);
    // Opening the project may import. The count taken here is the base, so that imports made by
    // the later reading would show.
    const int importsAfterOpening = services.imports;
    // The first target can be written. The second lies in a folder that does not exist, so its
    // save fails and the loading is aborted. Both run on the same window, the second after the
    // project has moved to the recovery file.
    struct Case {
        const char* target; // relative to the test folder
        bool aborted;
    } cases[] = {{"Exemple[RECUP].afr", false}, {"missing/folder/Exemple[RECUP].afr", true}};
    for (const Case& k : cases) {
        const QString target = dir.filePath(QString::fromLatin1(k.target));
        services.recent.clear();
        c.FNewNameForRecup = target;
        // The flag and the new name together are the pending request; the display set-up carries
        // it out. All four fields are set on each pass, so that the values checked afterwards come
        // from this pass.
        c.FFlag_REWRITEFILE = true;
        c.FLoadAborted = false;
        c.FNePasExecuterImport = false;
        bool raised = false;
        // This one exception type is expected, and in the failing case alone. Another type would
        // leave the loop and fail the test.
        try {
            c.InitAffichageDoc();
        } catch (const EFerBadFile& e) {
            raised = true;
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Erreur de lecture de l'affaire ")) << e.what();
        }
        EXPECT_EQ(raised, k.aborted) << k.target;
        EXPECT_EQ(c.FLoadAborted, k.aborted) << k.target;
        // Never left pending, whatever the outcome, so that nothing waits on it.
        EXPECT_FALSE(c.FFlag_REWRITEFILE) << k.target;
        EXPECT_TRUE(c.FNewNameForRecup.isEmpty()) << k.target;
        EXPECT_FALSE(c.FFlag_LectureForcee) << k.target;
        // The switch was false before the set-up. It has to be false again even after the
        // exception, or later openings in this window would skip their import.
        EXPECT_FALSE(c.FNePasExecuterImport) << "the import switch gets its value back";
        EXPECT_EQ(services.imports, importsAfterOpening) << "reading the rewritten file again imports nothing";
        if (!k.aborted) {
            EXPECT_TRUE(QFileInfo::exists(target));
            EXPECT_EQ(QFileInfo(c.FileName()).fileName(), "Exemple[RECUP].afr");
            ExpectSample(c);
        }
        // The recovery name is listed even when its save failed.
        EXPECT_EQ(services.recent, QStringList{target}) << k.target;
    }
    // Read once both cases are over, so it covers the successful rewrite and the failed one.
    QFile f(copy);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), original) << "the file as read stays untouched";
}

namespace {

// The main window's commands as the project window's menu items see them.
struct TCommandOwner : TMainWindowServices {
    bool bubbles = false;
    // The actions are not owned here. They live in the test, which must declare them before this
    // object and the window so that they outlive both.
    std::map<QString, QAction*> commands;
    bool BullesAide() const override { return bubbles; }
    QAction* Command(const QString& name) const override
    {
        const auto it = commands.find(name);
        // A name that is not in the map gives null, so a test can take a command away by erasing
        // its entry.
        return it == commands.end() ? nullptr : it->second;
    }
};

} // namespace

TEST_F(ProjectLife, TheDisplaySetUpFollowsTheMainWindowsHelpBubblesLibraryAndFolioCommands)
{
    QAction exportOld(QStringLiteral("old")), exportLib(QStringLiteral("lib")), folios(QStringLiteral("folios"));
    TCommandOwner services;
    services.commands = {{QStringLiteral("ActMaintenanceConvBib32to16"), &exportOld},
                         {QStringLiteral("ActMaintenanceExporterBib"), &exportLib},
                         {QStringLiteral("ActSchemaFolios"), &folios}};
    const TMainWindowServicesScope installed(&services);
    TMDIChild c;
    c.SetFileName(dir.filePath("new.afr"));
    // Optional values tell three outcomes apart: the hook was not called, called with true, or
    // called with false.
    std::optional<bool> bubbles, foliosItem;
    QAction *oldItem = nullptr, *libItem = nullptr;
    c.Views.SetHelpBubblesItem = [&](bool checked) { bubbles = checked; };
    c.Views.SetLibraryMenuActions = [&](QAction* a, QAction* b) { oldItem = a, libItem = b; };
    c.Views.SetFoliosItemVisible = [&](bool visible) { foliosItem = visible; };
    struct Case {
        bool bubbles, foliosShown;
    } cases[] = {{true, true}, {false, false}};
    for (const Case& k : cases) {
        // Emptied before each set-up, otherwise a value from the previous pass could pass for a
        // call made in this one.
        bubbles.reset(), foliosItem.reset();
        services.bubbles = k.bubbles;
        folios.setVisible(k.foliosShown);
        c.InitAffichageDoc();
        EXPECT_EQ(bubbles, std::optional<bool>(k.bubbles));
        EXPECT_EQ(oldItem, &exportOld);
        EXPECT_EQ(libItem, &exportLib);
        // The item is only ever hidden with the command, never shown by the set-up.
        EXPECT_EQ(foliosItem, k.foliosShown ? std::nullopt : std::optional<bool>(false)) << k.foliosShown;
    }
    // Without the folio command at all, the item is hidden too.
    services.commands.erase(QStringLiteral("ActSchemaFolios"));
    // The last pass already left false here, so without this reset the check below would succeed
    // with no call at all.
    foliosItem.reset();
    c.InitAffichageDoc();
    EXPECT_EQ(foliosItem, std::optional<bool>(false));
}

namespace {

// A main window that wants the distribution tabs or not, with its tab command.
struct TTabsOwner : TCommandOwner {
    // Whether the main window wants the tabs. It is one of the two conditions, the view being the
    // other.
    bool tabs = false;
    bool OngletsDistributionVisible() const override { return tabs; }
};

} // namespace

TEST_F(ProjectLife, TheDisplaySetUpShowsTheDistributionTabsWithTheGridViewsAndChecksTheirCommand)
{
    QAction tabsCommand(QStringLiteral("tabs"));
    // A QAction that is not checkable never reports itself as checked, so the cases that expect a
    // check mark need this.
    tabsCommand.setCheckable(true);
    TTabsOwner services;
    services.commands = {{QStringLiteral("ActDispOnglets"), &tabsCommand}};
    const TMainWindowServicesScope installed(&services);
    TMDIChild c;
    c.SetFileName(dir.filePath("new.afr"));
    std::optional<bool> tabsShown, externalFolios, boxesEnabled;
    int powerFormats = 0;
    c.Views.SetDistribTabsVisible = [&](bool visible) { tabsShown = visible; };
    c.Views.SetExternalFoliosTabVisible = [&](bool visible) { externalFolios = visible; };
    c.Views.SetConsumptionAndLengthBoxesEnabled = [&](bool enabled) { boxesEnabled = enabled; };
    c.Views.DisplayFormatPuissanceChange = [&] { ++powerFormats; };
    // The tabs show when they are wanted and the view is not the cable routes. The cabinet view
    // counts as a grid view because the set-up shows the grid in its place.
    struct Case {
        bool wanted;
        TShowVision view;
        bool shown;
    } cases[] = {{true, TShowVision::tvTableur, true},  {true, TShowVision::tvUnifTab, true},
                 {true, TShowVision::tvUnifGen, true},  {true, TShowVision::tvChemins, false},
                 {true, TShowVision::tvArmoire, true},  {false, TShowVision::tvTableur, false},
                 {false, TShowVision::tvChemins, false}};
    for (const Case& k : cases) {
        tabsShown.reset(), externalFolios.reset(), boxesEnabled.reset();
        // The command starts in the opposite state, so the expected one can come from the set-up
        // alone.
        tabsCommand.setChecked(!k.shown);
        services.tabs = k.wanted;
        c.FOptGen.OptLastUse.LastCurSel = k.view;
        // The count keeps growing over the passes, so each one is measured from its own start:
        // exactly one call per set-up.
        const int formatsBefore = powerFormats;
        c.InitAffichageDoc();
        EXPECT_EQ(tabsShown, std::optional<bool>(k.shown)) << k.wanted << int(k.view);
        EXPECT_EQ(tabsCommand.isChecked(), k.shown) << k.wanted << int(k.view);
        EXPECT_EQ(externalFolios, std::optional<bool>(false));
        EXPECT_EQ(boxesEnabled, std::optional<bool>(false));
        EXPECT_EQ(powerFormats, formatsBefore + 1);
    }
}

namespace {

// A main window with its register of style names.
struct TStyleSetOwner : TMainWindowServices {
    TAutoName* names = nullptr;
    // Hands out the test's register without owning it; null until a test sets it.
    TAutoName* StyleSet() const override { return names; }
};

} // namespace

TEST_F(ProjectLife, TheDisplaySetUpFillsTheStyleNameRegisterAgainFromTheStyleLibrary)
{
    TAutoName names(0);
    // With this prefix the name "ZZ7" stands for number 7 of the register, which is how the checks
    // below ask for it.
    names.SetNamePrefix(QStringLiteral("ZZ"));
    TStyleSetOwner services;
    services.names = &names;
    TStyleDef library(nullptr);
    const TMainWindowServicesScope installed(&services);
    TStyleDef::SetGlobal(&library);
    // Takes the global library away even when an ASSERT ends the test early. It is declared after
    // the library and therefore runs before the library is destroyed, so the global pointer never
    // outlives what it points to.
    struct Restore {
        ~Restore() { TStyleDef::SetGlobal(nullptr); }
    } restore;
    TMDIChild c;
    c.SetFileName(dir.filePath("new.afr"));
    // A name that no style of the library carries any more is freed.
    ASSERT_TRUE(names.SetUniqueName(QStringLiteral("ZZ7"), true));
    ASSERT_TRUE(names.GetUsed(7));
    // The set-up fills the register again from the styles of the library. None of them is called
    // "ZZ7", so number 7 becomes free.
    c.InitAffichageDoc();
    EXPECT_FALSE(names.GetUsed(7));
    // Without a library the register stays as it is.
    TStyleDef::SetGlobal(nullptr);
    // The number was freed above, so it is taken again. With no library to read from, the set-up
    // must not empty the register.
    ASSERT_TRUE(names.SetUniqueName(QStringLiteral("ZZ7"), true));
    c.InitAffichageDoc();
    EXPECT_TRUE(names.GetUsed(7));
}

TEST_F(ProjectLife, TheDisplaySetUpSortsTheTreeAsStoredAndChecksTheMatchingMenuItems)
{
    TMDIChild c;
    c.SetFileName(dir.filePath("new.afr"));
    std::optional<std::pair<TTriNodes, TTriSens>> checked;
    std::optional<std::pair<TTriNodes, TTriSens>> atRebuild;
    c.Views.CheckTreeSortItems = [&](TTriNodes mode, TTriSens sens) { checked = std::make_pair(mode, sens); };
    // Takes the window's sort at the moment the tree is rebuilt. Checking it proves that the
    // fields are set before the rebuild; set afterwards, the tree would be built in the old order.
    c.RebuildTreeView = [&] { atRebuild = std::make_pair(c.FOldModeTri, c.FOldSensTri); };
    // What is stored, as raw bytes so that values outside the enumerations fit, and the sort
    // expected from it. A mode of 9 drops the direction with it and gives diagram order,
    // ascending; a direction of 7 keeps the mode and falls back to ascending alone.
    struct Case {
        uint8_t storedMode, storedSens;
        TTriNodes mode;
        TTriSens sens;
    } cases[] = {
        {uint8_t(TTriNodes::tnName), uint8_t(TTriSens::tsDescending), TTriNodes::tnName, TTriSens::tsDescending},
        {uint8_t(TTriNodes::tnDispo), uint8_t(TTriSens::tsAscending), TTriNodes::tnDispo, TTriSens::tsAscending},
        {uint8_t(TTriNodes::tnCreation), uint8_t(TTriSens::tsDescending), TTriNodes::tnCreation,
         TTriSens::tsDescending},
        // Nothing stored: by diagram, ascending, whatever the stored direction.
        {uint8_t(TTriNodes::tnNone), uint8_t(TTriSens::tsDescending), TTriNodes::tnSchema, TTriSens::tsAscending},
        // Bytes that name no sort (a damaged file) are read as nothing stored.
        {9, uint8_t(TTriSens::tsDescending), TTriNodes::tnSchema, TTriSens::tsAscending},
        {uint8_t(TTriNodes::tnPuissance), 7, TTriNodes::tnPuissance, TTriSens::tsAscending},
    };
    for (const Case& k : cases) {
        checked.reset(), atRebuild.reset();
        // Copied as one byte, the way a damaged file would bring it, since 9 and 7 match none of
        // the named values.
        std::memcpy(&c.FOptGen.OptLastUse.OrdreTriDist, &k.storedMode, 1);
        std::memcpy(&c.FOptGen.OptLastUse.SensTriDist, &k.storedSens, 1);
        c.InitAffichageDoc();
        const auto expected = std::make_pair(k.mode, k.sens);
        EXPECT_EQ(checked, std::optional(expected)) << int(k.storedMode) << ' ' << int(k.storedSens);
        EXPECT_EQ(atRebuild, std::optional(expected)) << int(k.storedMode) << ' ' << int(k.storedSens);
    }
}

namespace {

// A main window that prints, with a count of the previews it closes and of its busy state.
struct TPrintingMain : TMainWindowServices {
    bool printing = true;
    int previewsClosed = 0;
    // The balance of the busy calls: each true adds one, each false takes one away. Zero after a
    // close means that every request was released, including on the paths that refuse.
    int busy = 0;
    bool Printing() const override { return printing; }
    void ClosePrintPreview() override { ++previewsClosed; }
    void SetBusy(bool value) override { busy += value ? 1 : -1; }
};

} // namespace

TEST_F(ProjectLife, ClosingWhilePrintingClosesThePreviewAndKeepsTheWindowUnlessTheProgramEnds)
{
    const TProjectOnDisk p = WriteProjectFile(dir.path());
    TMDIChild c;
    c.SetFileName(p.file);
    TPrintingMain main;
    const TMainWindowServicesScope installed(&main);
    // Drops messages from the opening, so that the check below speaks of the close alone.
    shown.clear();
    EXPECT_EQ(c.FormCloseQuery(false), TCloseAnswer::Refused);
    EXPECT_EQ(main.previewsClosed, 1);
    EXPECT_TRUE(shown.isEmpty()) << "no question while printing";
    EXPECT_EQ(main.busy, 0) << "the busy state is released";
    EXPECT_FALSE(c.FFermetureEnCours);
    // The program ending: the close goes on as usual.
    EXPECT_EQ(c.FormCloseQuery(true), TCloseAnswer::Close);
    // The preview is closed here as well. The program ending changes the answer, not that step.
    EXPECT_EQ(main.previewsClosed, 2);
    // A sort in diagram order under way refuses without a question.
    main.printing = false;
    c.TriCirsEncours = true;
    EXPECT_EQ(c.FormCloseQuery(false), TCloseAnswer::Refused);
    c.TriCirsEncours = false;
    EXPECT_EQ(c.FormCloseQuery(false), TCloseAnswer::Close);
    EXPECT_EQ(main.busy, 0);
}

TEST_F(ProjectLife, ANewWindowPrintsEveryDistributionAsOfTodayAndBalancesItsPhases)
{
    // The time is taken before the window is made, and the print date must lie between it and the
    // present. Comparing with one instant would fail as soon as the clock moved on.
    const double before = platform::Now();
    TMDIChild c;
    EXPECT_TRUE(c.FParamImp.bDistri_Toutes);
    EXPECT_EQ(c.FParamImp.TypeDoc, 2);
    EXPECT_FALSE(c.FParamImp.DossierParTableau);
    EXPECT_GE(double(c.FParamImp.DateDoc), before);
    EXPECT_LE(double(c.FParamImp.DateDoc), double(platform::Now()));
    EXPECT_TRUE(c.FaEquilibrer);
    // A new project keeps them through its save and its reopening.
    c.SetFileName(dir.filePath("nowhere.afr"));
    QString name = dir.filePath("New.afr");
    ASSERT_TRUE(c.WriteFile(name));
    // The print settings must come back from the file. The first window still holding them would
    // not show that.
    TMDIChild reopened;
    reopened.SetFileName(name);
    EXPECT_TRUE(reopened.FParamImp.bDistri_Toutes);
    EXPECT_EQ(reopened.FParamImp.TypeDoc, 2);
}

// The grids and the calculation rules refuse changes exactly when the commands
// and the caption do: a project opened read-only stays editable (it is saved
// under another name), one whose modifications are forbidden does not.
TEST_F(ProjectLife, EveryEditorRefusesChangesExactlyWhenTheCommandsDo)
{
    // All four combinations of the two flags. The expected result equals lectureSeule in each of
    // them, so onlyRead has no say: {true, false} stays editable and {false, true} does not.
    struct Case {
        bool onlyRead, lectureSeule, forbidden;
    } cases[] = {{false, false, false}, {true, false, false}, {false, true, true}, {true, true, true}};
    for (const Case& k : cases) {
        TMDIChild c;
        // The flags are set directly on a window with no project opened, so the answer depends on
        // them and not on a file.
        c.FOnlyRead = k.onlyRead;
        c.FLectureSeule = k.lectureSeule;
        EXPECT_EQ(c.GetModifInterdite(), k.forbidden) << k.onlyRead << k.lectureSeule;
        // Both accessors are checked against the same value, because callers use one or the other
        // and must get the same answer.
        EXPECT_EQ(c.ModifInterdite(), k.forbidden) << k.onlyRead << k.lectureSeule;
    }
}
