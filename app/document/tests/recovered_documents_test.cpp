// Working copies left by an earlier run: what the search lists, deletes and never touches.
#include "document/recovered_documents.h"
#include "document/enclosure_export_files.h"
#include "document/kept_writes_journal.h"
#include "document/project_window_routines.h"
#include "document/working_folder.h"
#include "platform/files/durable_file.h"
#include "platform/sql/sql_connection.h"
#include "records/certify.h"
#include "records/fixed_part.h"
#include "records/info_afr.h"

#include "platform/dialogs/unattended.h"

#include "kept_writes_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace fer;
using namespace fer::test;

namespace {

// Builds the smallest file the search takes for a working copy: certificate header, information
// block holding the project name, then 64 bytes of 'r' standing for records. Other tests count on
// this layout: the last 64 bytes are records, so size() - 64 is where they begin.
QByteArray WorkingCopyBytes(const QString& afrName)
{
    // Header and information block both start value-initialised, since RecoveredSaveAs compares a
    // saved file with the bytes of a second call: the same name has to give the same bytes.
    TCertify header{};
    header.Signature = fixedpart::kSignatureKW5;
    header.Version = 5;
    auto info = std::make_unique<TInfoAfr>();
    *info = TInfoAfr{};
    info->AfrName.setText(afrName);
    QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(reinterpret_cast<const char*>(info.get()), sizeof *info);
    bytes.append(QByteArray(64, 'r')); // records follow
    return bytes;
}

// Creates the parent folders first, so a test can name a file in a folder that does not exist yet.
// An existing file is truncated. The ASSERT needs a function returning void and leaves only this
// helper: the calling test records the failure and goes on.
void Write(const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(name).absolutePath());
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
    f.write(bytes);
}

// Moves the modification time into the past, which is what the search orders by. Call it after the
// last Write to the file, as writing sets the time to now again.
void SetAge(const QString& name, int secondsAgo)
{
    QFile f(name);
    // setFileTime needs an open file, and ReadWrite opens it without truncating; WriteOnly would
    // empty the working copy.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo), QFileDevice::FileModificationTime);
}

// Each test starts from an empty working root, the folder GetTempPathForAfr names and the one
// CreateWorkingFolder puts its folders under. Files that must survive lie in a second temporary
// folder outside it. The root is shared by all tests of this fixture, so two of them must not run
// at the same time on it.
class RecoveredDocuments : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = QDir::fromNativeSeparators(GetTempPathForAfr());
        ASSERT_FALSE(root.isEmpty());
        QDir(root).removeRecursively();
        QDir().mkpath(root);
        ASSERT_TRUE(outside.isValid());
    }
    void TearDown() override { QDir(root).removeRecursively(); }

    // In and Out only join paths: ".." is neither resolved nor removed, which the forged folder
    // "FER0/../.." further down relies on.
    QString In(const QString& relative) const { return QDir(root).filePath(relative); }
    QString Out(const QString& relative) const { return QDir(outside.path()).filePath(relative); }

    QString root;
    QTemporaryDir outside;
};

TEST_F(RecoveredDocuments, ListsWorkingCopiesAndCleansOnlyTheirFolders)
{
    Write(In("FERa1/Usine.tmp"), WorkingCopyBytes(QStringLiteral("/home/etude/Usine.afr")));
    Write(In("FERa1/~AFx12.tmp"), "undo");
    Write(In("FERa1/vide.tmp"), {});
    Write(In("FERa1/autre.tmp"), QByteArray(100, 'x'));
    // The count of 4 takes in the literal's closing zero and left(3) drops it again, so the file
    // holds three bytes, too few to be a project header.
    Write(In("FERa1/court.tmp"), QByteArray("kW5", 4).left(3));
    Write(In("FERa1/afrbib.bib"), "library");
    Write(In("FERb2/Document1.tmp"), WorkingCopyBytes(QString()));
    // An hour older than Usine.tmp, which was written just now, so this copy has to come second in
    // the list.
    SetAge(In("FERb2/Document1.tmp"), 3600);
    // Not a working folder, and a link out of the root: neither is looked into.
    Write(In("Autre/vide.tmp"), {});
    Write(Out("ailleurs/vide.tmp"), {});
    Write(Out("ailleurs/Copie.tmp"), WorkingCopyBytes(QStringLiteral("x.afr")));
    // The link's name begins like a working folder's and its target holds both a valid copy and an
    // empty .tmp. Were it followed, the list would have three entries and ailleurs/vide.tmp would
    // be deleted.
    ASSERT_TRUE(QFile::link(Out("ailleurs"), In("FERlink")));
    // A link to an empty file outside, inside a working folder, is not followed either.
    Write(Out("cible.tmp"), {});
    ASSERT_TRUE(QFile::link(Out("cible.tmp"), In("FERa1/lien.tmp")));

    const std::vector<TRecoveredDocument> docs = FindRecoveredDocuments(root);
    ASSERT_EQ(docs.size(), 2u);
    EXPECT_EQ(docs[0].workingCopy, In("FERa1/Usine.tmp"));
    EXPECT_EQ(docs[0].afrName, QStringLiteral("/home/etude/Usine.afr"));
    EXPECT_EQ(docs[0].Caption(), QStringLiteral("Usine.tmp\n[/home/etude/Usine.afr]"));
    EXPECT_EQ(docs[1].Caption(), QStringLiteral("Document1.tmp")); // the older one last, no project name
    EXPECT_EQ(docs[1].folder, QDir::cleanPath(In("FERb2")));

    // Files by whether they must still exist after the search. The two outside the root are the
    // targets of the links made above.
    struct Expect {
        QString name;
        bool exists;
    } files[] = {
        {In("FERa1/~AFx12.tmp"), false}, {In("FERa1/vide.tmp"), false},   {In("FERa1/autre.tmp"), false},
        {In("FERa1/court.tmp"), false},  {In("FERa1/afrbib.bib"), true},  {In("FERa1/Usine.tmp"), true},
        {In("Autre/vide.tmp"), true},    {Out("ailleurs/vide.tmp"), true}, {Out("cible.tmp"), true},
    };
    for (const Expect& e : files)
        EXPECT_EQ(QFileInfo::exists(e.name), e.exists) << e.name.toStdString();
}

// A working copy whose program ended while it wrote its kept records into
// it: the search takes them back and offers the copy as it was before them;
// while they cannot be taken back the copy is torn and not offered, and a
// project is never rebuilt from it so.
TEST_F(RecoveredDocuments, ACopyLeftTornByWritesCutShortIsOfferedOnlyAsItWasBeforeThem)
{
    const QString copy = In("FERc3/Usine.tmp");
    const QByteArray before = WorkingCopyBytes(QStringLiteral("/home/etude/Usine.afr"));
    // Leaves the copy as a program stopped in mid-write would. Two writes are kept, one over the
    // 64 record bytes and one of 10 bytes past the end, then flushed with the file size limited to
    // the old size: the first fits, the second does not. Dropping the kept writes forgets them in
    // memory only, so the journal on disk is the one trace of what was overwritten.
    auto tear = [&] {
        Write(copy, before);
        TKeptRecordWrites& kept = KeepRecordWrites(copy, before.size());
        kept.Buffer.Keep(before.size() - 64, QByteArray(64, 'w').constData(), 64); // the records
        kept.Buffer.Keep(before.size(), "PASTTHEEND", 10);
        kept.Size = before.size() + 10;
        EXPECT_TRUE(FlushCutShort(copy, rlim_t(before.size())));
        DropKeptRecordWrites(copy);
        EXPECT_TRUE(QFile::exists(KeptWritesJournalName(copy)));
    };
    tear();
    ASSERT_TRUE(FileBytes(copy).contains(QByteArray(64, 'w')));
    {
        // A file system that refuses the writes that would take them back.
        const TSizeLimit limit(rlim_t(before.size() - 64));
        EXPECT_TRUE(FindRecoveredDocuments(root).empty());
    }
    EXPECT_TRUE(QFile::exists(KeptWritesJournalName(copy))) << "the copy keeps what takes it back";
    // The failed attempt must have left the journal usable: this second search restores the copy
    // byte for byte, lists it, and only then is the journal gone.
    const std::vector<TRecoveredDocument> docs = FindRecoveredDocuments(root);
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_TRUE(FileBytes(copy) == before);
    EXPECT_FALSE(QFile::exists(KeptWritesJournalName(copy)));
    // Torn again and rebuilt before any search: from the copy as it was.
    tear();
    QString error;
    // docs[0] was found before the copy was torn again, so the rebuild cannot count on the search
    // having repaired it and has to take the writes back itself.
    const QString rebuilt = RebuildRecoveredProject(docs[0], &error);
    ASSERT_FALSE(rebuilt.isEmpty()) << error.toStdString();
    EXPECT_TRUE(FileBytes(rebuilt).startsWith(before));
    EXPECT_FALSE(FileBytes(rebuilt).contains(QByteArray(64, 'w')));
}

// What marks a folder as in use is the lock held on it, not its age or content. While the lock
// lasts the search neither lists the copy nor removes the undo file, though it would delete such a
// file in an abandoned folder.
TEST_F(RecoveredDocuments, AFolderOfARunningProgramIsLeftAloneUntilItsLockGoes)
{
    TWorkingFolder live;
    ASSERT_TRUE(CreateWorkingFolder(QStringLiteral("/p/Atelier.afr"), live));
    Write(live.tmpFileName, WorkingCopyBytes(QStringLiteral("/p/Atelier.afr")));
    Write(live.folder + QStringLiteral("~AFundo.tmp"), "undo");
    EXPECT_TRUE(FindRecoveredDocuments(root).empty());
    EXPECT_TRUE(QFileInfo::exists(live.folder + QStringLiteral("~AFundo.tmp")));
    // Filled in by hand, since the search gives no entry for a live folder. The deletion therefore
    // has to test the lock itself and not rely on its caller having gone through the search.
    TRecoveredDocument forged;
    // live.folder ends with a separator, as the names appended to it directly show; cleanPath
    // drops it, giving the form the search returns.
    forged.folder = QDir::cleanPath(live.folder);
    EXPECT_FALSE(DeleteRecoveredDocument(forged));
    EXPECT_TRUE(QFileInfo::exists(live.tmpFileName));

    // The program ended without closing the project: its lock is gone, the folder stays.
    live.lock.reset();
    const std::vector<TRecoveredDocument> docs = FindRecoveredDocuments(root);
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].afrName, QStringLiteral("/p/Atelier.afr"));
    EXPECT_TRUE(DeleteRecoveredDocument(docs[0]));
    EXPECT_FALSE(QFileInfo::exists(live.folder));
}

// A folder made while Unattended is active is discarded by the search once its lock is free, even
// though it holds a valid copy. The flag is off again by the time of the search, so the difference
// has to come from how the folder was created, not from the state of the program that searches.
TEST_F(RecoveredDocuments, AFolderThatARunWithoutAUserLeftIsDeletedOnceItsRunEnded)
{
    platform::Unattended::setActive(true);
    TWorkingFolder batch;
    // The result is kept and asserted only after the flag is reset: a failing ASSERT leaves the
    // test at once, and the flag would stay active for the tests that follow.
    const bool made = CreateWorkingFolder(QStringLiteral("/p/Atelier.afr"), batch);
    platform::Unattended::setActive(false);
    ASSERT_TRUE(made);
    Write(batch.tmpFileName, WorkingCopyBytes(QStringLiteral("/p/Atelier.afr")));
    TWorkingFolder user;
    ASSERT_TRUE(CreateWorkingFolder(QStringLiteral("/p/Bureau.afr"), user));
    Write(user.tmpFileName, WorkingCopyBytes(QStringLiteral("/p/Bureau.afr")));
    // While its run holds it, the batch folder stays.
    EXPECT_TRUE(FindRecoveredDocuments(root).empty());
    EXPECT_TRUE(QFileInfo::exists(batch.folder));
    // Both runs killed: the user's working copy is offered, the batch's is gone.
    batch.lock.reset();
    user.lock.reset();
    const std::vector<TRecoveredDocument> docs = FindRecoveredDocuments(root);
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].afrName, QStringLiteral("/p/Bureau.afr"));
    EXPECT_FALSE(QFileInfo::exists(batch.folder));
    EXPECT_TRUE(QFileInfo::exists(user.tmpFileName));
}

// The lock files here exist but nobody holds them, so their presence alone does not keep a folder.
// With nothing else, or only project.name, the folder is removed; a library file is enough to keep
// it, although there is no working copy to offer.
TEST_F(RecoveredDocuments, AFolderWithNothingButItsLockAndNameGoesOneWithMoreStays)
{
    Write(In("FERbare1/instance.lock"), {});
    Write(In("FERbare2/instance.lock"), {});
    Write(In("FERbare2/project.name"), "/p/Atelier.afr");
    Write(In("FERside/instance.lock"), {});
    Write(In("FERside/afrbib.bib"), "library");
    EXPECT_TRUE(FindRecoveredDocuments(root).empty());
    EXPECT_FALSE(QFileInfo::exists(In("FERbare1")));
    EXPECT_FALSE(QFileInfo::exists(In("FERbare2")));
    EXPECT_TRUE(QFileInfo::exists(In("FERside/afrbib.bib")));
}

// This folder has no lock file of its own; the lock on the working copy itself is what protects
// it. An exclusive one hides the copy from the search.
TEST_F(RecoveredDocuments, AWorkingCopyHeldOpenForWritingIsSkipped)
{
    Write(In("FERc3/Tenu.tmp"), WorkingCopyBytes(QString()));
    platform::TFileLock holder;
    ASSERT_TRUE(holder.Lock(In("FERc3/Tenu.tmp"), platform::TFileLock::TMode::Exclusive));
    EXPECT_TRUE(FindRecoveredDocuments(root).empty());
    holder.Unlock();
    const std::vector<TRecoveredDocument> docs = FindRecoveredDocuments(root);
    ASSERT_EQ(docs.size(), 1u);
    // Opened again as a project (its window holds it): its folder is not deleted.
    ASSERT_TRUE(holder.Lock(docs[0].workingCopy, platform::TFileLock::TMode::Shared));
    EXPECT_FALSE(DeleteRecoveredDocument(docs[0]));
    EXPECT_TRUE(QFileInfo::exists(docs[0].workingCopy));
    holder.Unlock();
    EXPECT_TRUE(DeleteRecoveredDocument(docs[0]));
    EXPECT_FALSE(QFileInfo::exists(In("FERc3")));
}

// Covers two bounds: how many copies are listed, and which folders a deletion accepts. Copies
// beyond the limit are left out of the list, not deleted.
TEST_F(RecoveredDocuments, AtMostTheLimitAreListedAndNothingOutsideTheRootIsDeleted)
{
    for (int i = 0; i < 4; ++i) {
        // arg replaces both %1, so i = 2 gives FER2/P2.tmp. The ages run from 400 seconds for P0
        // down to 100 for P3.
        const QString name = In(QStringLiteral("FER%1/P%1.tmp").arg(i));
        Write(name, WorkingCopyBytes(QString()));
        SetAge(name, 100 * (4 - i)); // P3 is the most recent
    }
    const std::vector<TRecoveredDocument> docs = FindRecoveredDocuments(root, 2);
    ASSERT_EQ(docs.size(), 2u);
    for (const TRecoveredDocument& d : docs)
        EXPECT_TRUE(QFileInfo::exists(d.workingCopy));

    // The folder's name fits a working folder, so only its place outside the root can make the
    // deletion refuse it.
    Write(Out("FERx/Garde.tmp"), WorkingCopyBytes(QString()));
    struct Forged {
        QString folder;
    } forged[] = {{QDir::cleanPath(outside.path())}, {Out("FERx")}, {QDir::cleanPath(root)}, {In("FER0/../..")}, {QString()}};
    for (const Forged& f : forged) {
        TRecoveredDocument d;
        d.folder = f.folder;
        EXPECT_FALSE(DeleteRecoveredDocument(d)) << f.folder.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(Out("FERx/Garde.tmp")));
    // P0 is the oldest of the four, past the limit of 2, and its folder is the one the climbing
    // path goes through; it must outlast both.
    EXPECT_TRUE(QFileInfo::exists(In("FER0/P0.tmp")));
}

// An .afr extension is kept in whatever case it was typed; any other is replaced, and a missing
// one is added. Only the last extension counts, so Projet.v2.txt becomes Projet.v2.afr. An empty
// name stays empty and does not become ".afr".
TEST(RecoveredSaveName, TakesTheProjectExtension)
{
    const struct {
        const char* chosen;
        const char* expected;
    } cases[] = {{"/p/Projet.afr", "/p/Projet.afr"}, {"/p/Projet.AFR", "/p/Projet.AFR"},
                 {"/p/Projet.TMP", "/p/Projet.afr"}, {"/p/Projet", "/p/Projet.afr"},
                 {"/p/Projet.v2.txt", "/p/Projet.v2.afr"}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(RecoveredSaveName(QString::fromUtf8(c.chosen)), QString::fromUtf8(c.expected)) << c.chosen;
}

// One attempt at saving a found copy: what is at the target beforehand and what must come of it.
// When targetIsLink is set, targetExists is not looked at.
struct SaveCase {
    // Becomes the end of the test's name, so it must be unique and made of letters and digits.
    const char* label;
    const char* chosen;       // relative to the outside folder, or "@work/..." inside the working folder
    bool targetExists;        // a file of the target's name is there before
    bool targetIsLink;        // ... as a link to another file
    bool workingCopyValid;    // the working copy starts with the project header
    TRecoveredSave::TOutcome outcome;
    const char* written;      // the file then holding the project (relative to outside), or ""
};

// Takes root, outside and their clean-up from the fixture above and adds only the parameter.
class RecoveredSaveAs : public RecoveredDocuments, public ::testing::WithParamInterface<SaveCase> {};

// Only a successful save may remove the working folder. On any other outcome the copy is still
// there, an error text is given, and whatever stood at the target keeps its content.
TEST_P(RecoveredSaveAs, NeverReplacesAFileAndRemovesOnlyTheWorkingFolder)
{
    const SaveCase& c = GetParam();
    const QString folder = In("FER1");
    const QString copy = In("FER1/P1.tmp");
    Write(copy, c.workingCopyValid ? WorkingCopyBytes(QStringLiteral("/projets/Usine.afr")) : QByteArray(80, 'x'));
    // The symbol library lies beside the copy under the name WorkingFolderNames gives it; finding
    // its text in the saved file later shows that side files are packed into the project.
    Write(WorkingFolderNames(folder, copy).bib, QByteArray("symboles"));
    // "@work/" is six characters long, so "@work/Usine.afr" becomes Usine.afr inside FER1, the
    // folder that a successful save would delete.
    const QString chosen = QString::fromUtf8(c.chosen).startsWith(QLatin1String("@work/"))
                               ? QDir(folder).filePath(QString::fromUtf8(c.chosen).mid(6))
                               : Out(QString::fromUtf8(c.chosen));
    // The file or link in the way is put at the final name, not the chosen one: choosing Usine.txt
    // has to be refused because Usine.afr exists.
    const QString target = RecoveredSaveName(chosen);
    const QByteArray before("fichier de l'utilisateur");
    if (c.targetIsLink) {
        Write(Out("autre.afr"), before);
        ASSERT_TRUE(QFile::link(Out("autre.afr"), target));
    } else if (c.targetExists) {
        Write(target, before);
    }
    TRecoveredDocument doc;
    doc.workingCopy = copy;
    doc.folder = folder;
    QString error;
    const TRecoveredSave saved = SaveRecoveredProjectAs(doc, chosen, &error);
    EXPECT_EQ(saved.outcome, c.outcome) << error.toStdString();
    EXPECT_EQ(saved.target, target);
    if (c.outcome == TRecoveredSave::Saved) {
        EXPECT_TRUE(error.isEmpty());
        QFile f(Out(QString::fromUtf8(c.written)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray data = f.readAll();
        EXPECT_TRUE(data.startsWith(WorkingCopyBytes(QStringLiteral("/projets/Usine.afr"))));
        EXPECT_TRUE(data.contains("symboles")); // the side file went in
        EXPECT_TRUE(saved.workingFolderRemoved);
        EXPECT_FALSE(QFileInfo::exists(folder));
    } else {
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(saved.workingFolderRemoved);
        EXPECT_TRUE(QFileInfo::exists(copy));
        // A refusal has a set text for its target. A failure, such as a copy without a project
        // header, only has to give some text.
        if (c.outcome == TRecoveredSave::Refused) {
            EXPECT_EQ(error, RecoveredSaveRefusal(target));
        }
        if (c.targetExists || c.targetIsLink) {
            // For a link, the file behind it is read: writing through the link would have replaced
            // that one.
            QFile f(c.targetIsLink ? Out("autre.afr") : target);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), before);
        } else if (!QString::fromUtf8(c.chosen).startsWith(QLatin1String("@work/"))) {
            EXPECT_FALSE(QFileInfo::exists(target));
        }
    }
    // Nothing else is left beside the target.
    QStringList names = QDir(outside.path()).entryList(QDir::Files | QDir::System | QDir::Hidden);
    names.removeAll(QStringLiteral("autre.afr"));
    names.removeAll(QFileInfo(target).fileName());
    EXPECT_TRUE(names.isEmpty()) << names.join(QLatin1Char(' ')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecoveredSaveAs,
    ::testing::Values(SaveCase{"NewFile", "Usine.afr", false, false, true, TRecoveredSave::Saved, "Usine.afr"},
                      SaveCase{"OtherExtension", "Usine.TMP", false, false, true, TRecoveredSave::Saved, "Usine.afr"},
                      SaveCase{"ExistingFile", "Usine.afr", true, false, true, TRecoveredSave::Refused, ""},
                      SaveCase{"ExistingAfterExtension", "Usine.txt", true, false, true, TRecoveredSave::Refused, ""},
                      SaveCase{"LinkAtTheName", "Usine.afr", false, true, true, TRecoveredSave::Refused, ""},
                      SaveCase{"InsideTheWorkingFolder", "@work/Usine.afr", false, false, true,
                               TRecoveredSave::Refused, ""},
                      SaveCase{"NotAProject", "Usine.afr", false, false, false, TRecoveredSave::Failed, ""}),
    [](const ::testing::TestParamInfo<SaveCase>& i) { return std::string(i.param.label); });

// Saving works from any folder, but removing the folder afterwards is tied to the working root.
// The result is still Saved, and workingFolderRemoved is what tells the caller that the folder
// stayed.
TEST_F(RecoveredDocuments, SavingACopyFromOutsideTheRootLeavesItsFolder)
{
    Write(Out("FERx/P1.tmp"), WorkingCopyBytes(QString()));
    TRecoveredDocument doc;
    doc.workingCopy = Out("FERx/P1.tmp");
    doc.folder = Out("FERx");
    const TRecoveredSave saved = SaveRecoveredProjectAs(doc, Out("Usine.afr"));
    EXPECT_EQ(saved.outcome, TRecoveredSave::Saved);
    EXPECT_FALSE(saved.workingFolderRemoved);
    EXPECT_TRUE(QFileInfo::exists(Out("FERx/P1.tmp")));
    EXPECT_TRUE(QFileInfo::exists(Out("Usine.afr")));
}

} // namespace

namespace {

// Opened from a copy of another project (its header still names where that was
// saved), killed twice without a change, then once after a change.
TEST_F(RecoveredDocuments, ACopyIsNamedByTheFileItWasOpenedFromAndAnUnchangedRepeatIsOfferedOnce)
{
    const QString project = Out("etudes/k1.afr");
    Write(project, "project");
    const QByteArray copy = WorkingCopyBytes(QStringLiteral("/usr/local/share/ferlan/Samples/Exemple.afr"));
    // The configuration database: each opening adds its line to the save history.
    const auto database = [](const QString& name, double opened, const QString& option) {
        platform::SqlConnection db(name);
        db.setCreateIfMissing(true);
        db.open();
        db.executeScript(QStringLiteral("CREATE TABLE SaveHistory (Id INTEGER, Quand REAL);"
                                        "CREATE TABLE Options (Nom TEXT, Valeur TEXT);"));
        db.execute(QStringLiteral("INSERT INTO SaveHistory VALUES (1, ?)"), {opened});
        db.execute(QStringLiteral("INSERT INTO Options VALUES ('Cable', ?)"), {option});
        db.close();
    };
    int runs = 0;
    // Plays one whole run: folder created and locked, files written, lock released without closing
    // the project. The copy is aged last, after its content is written, and the returned names let
    // the test check the folder afterwards.
    const auto run = [&](const QByteArray& bytes, int secondsAgo, const QString& option = QStringLiteral("U1000")) {
        TWorkingFolder folder;
        EXPECT_TRUE(CreateWorkingFolder(project, folder));
        Write(folder.tmpFileName, bytes);
        Write(folder.sty, "styles");
        // The first run stores 46386.5 and the second 46387.5, so their databases are never
        // identical. They must still count as a repeat, which means the save history is left out
        // of the comparison.
        database(folder.cfg, 46385.5 + ++runs, option);
        SetAge(folder.tmpFileName, secondsAgo);
        folder.lock.reset(); // the run ends without closing
        return folder;
    };
    const TWorkingFolder first = run(copy, 300);
    const TWorkingFolder second = run(copy, 200);
    std::vector<TRecoveredDocument> docs = FindRecoveredDocuments(root);
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].workingCopy, second.tmpFileName) << "the newest";
    EXPECT_EQ(docs[0].Caption(), QStringLiteral("k1.tmp\n[%1]").arg(QFileInfo(project).absoluteFilePath()));
    EXPECT_FALSE(QFileInfo::exists(first.folder)) << "the older folder held nothing more";
    // A later run whose copy differs, and one whose configuration differs: all are offered.
    QByteArray changed = copy;
    // Changes one record byte and keeps the length, so a comparison of sizes or headers would miss
    // it.
    changed[changed.size() - 1] = 'z';
    run(changed, 100);
    // The bytes are those of the run before; only the Cable option differs, and that alone has to
    // keep both on offer.
    run(changed, 50, QStringLiteral("H07RN-F"));
    docs = FindRecoveredDocuments(root);
    ASSERT_EQ(docs.size(), 3u);
    EXPECT_TRUE(QFileInfo::exists(second.folder));
    // A folder that names no project keeps the header's name.
    QFile::remove(WorkingFolderProjectName(second.folder));
    docs = FindRecoveredDocuments(root);
    ASSERT_EQ(docs.size(), 3u);
    EXPECT_EQ(docs[2].afrName, QStringLiteral("/usr/local/share/ferlan/Samples/Exemple.afr"));
}

} // namespace

// What the enclosure exports of a found working copy left beside it goes; what
// belongs to another copy, or to the project, stays.
TEST_F(RecoveredDocuments, TheEnclosureExportFilesOfAFoundCopyGo)
{
    Write(In("FERm1/Projet1.tmp"), WorkingCopyBytes(QStringLiteral("/home/etude/Projet1.afr")));
    Write(In("FERm2/Etude[RECUP].tmp"), WorkingCopyBytes(QString()));
    const struct {
        QString name;
        bool kept;
    } files[] = {
        {In("FERm1/Projet1_export.mdb"), false},
        {In("FERm1/Projet1_export.ldb"), false},
        {In("FERm1/Projet1.mdb"), false},
        {In("FERm1/Autre.mdb"), true},
        {In("FERm1/Autre.ldb"), true},
        {In("FERm1/projet1_x.mdb"), true}, // another name
        {In("FERm1/dev/plan/face.dxf"), false},
        {In("FERm1/afrcfg.cfg"), true},
        {In("FERm1/afrDev.dev"), true},
        {In("FERm2/Etude[RECUP]_a.mdb"), false},
        {In("FERm2/EtudeR.mdb"), true}, // the brackets are no pattern
        {Out("dev/garde.txt"), true},
    };
    for (const auto& f : files)
        Write(f.name, "x");
    // A "dev" link out of the root is removed, not followed.
    ASSERT_TRUE(QFile::link(Out("dev"), In("FERm2/dev")));

    ASSERT_EQ(FindRecoveredDocuments(root).size(), 2u);
    for (const auto& f : files)
        EXPECT_EQ(QFileInfo::exists(f.name), f.kept) << f.name.toStdString();
    // Asks about the link itself, while exists() would answer for its target. That the target was
    // not emptied is shown by dev/garde.txt in the table.
    EXPECT_FALSE(QFileInfo(In("FERm2/dev")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(In("FERm1/dev")));
    EXPECT_TRUE(QFileInfo::exists(In("FERm1/Projet1.tmp")));
}

// Outside the working root only the copy's own export databases go: no "dev" folder.
TEST(EnclosureExportFiles, OutsideTheWorkingRootTheDevFolderStays)
{
    QTemporaryDir root;
    QTemporaryDir other;
    const QString copy = QDir(other.path()).filePath("Projet1.afr");
    Write(copy, "p");
    Write(QDir(other.path()).filePath("Projet1_export.mdb"), "x");
    Write(QDir(other.path()).filePath("dev/a.txt"), "x");
    DeleteTmpExportMeA(copy, root.path());
    EXPECT_FALSE(QFileInfo::exists(QDir(other.path()).filePath("Projet1_export.mdb")));
    EXPECT_TRUE(QFileInfo::exists(QDir(other.path()).filePath("dev/a.txt")));
    EXPECT_TRUE(QFileInfo::exists(copy));
    DeleteTmpExportMeA(QString(), root.path()); // nothing named: nothing done
}
