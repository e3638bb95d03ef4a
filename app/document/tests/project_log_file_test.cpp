// The project's calculation log beside its file: its lines are taken at the
// opening and written back, the new ones after them, before the save replaces
// the project. A log that cannot be taken whole is left as it is and told; a
// log the disk refuses fails the save, the project left as it was.
#include "document/project_log_file.h"
#include "projectwindow/log_dial.h"
#include "projectwindow/mdi_child.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/files/durable_file.h"
#include "platform/testing/permission_override.h"
#include "platform/testing/private_nodes.h"
#include "platform/testing/state_wait.h"
#include "platform/testing/test_application.h"
#include "project_file_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <sys/stat.h>

using namespace fer;
using namespace fer::test;
using namespace platform::test_support;

namespace {

// Opens a sample project beside its log Proj.rap, adds a line, saves, and compares what is on disk
// and what the user was told with the state before. A session ties a log dialog to a project
// window; the log must be in place before the session opens, because its lines are taken at the
// opening. Each dialog is answered with mrYes and its text gathered in `messages`, so a test reads
// refusals there. The dialog handler and the write failure hook are set outside the fixture
// object, so they have to be reset after each test.
struct ProjectLog : ::testing::Test {
    QTemporaryDir dir;
    TProjectOnDisk project;
    QStringList messages;
    QString rap;

    void SetUp() override
    {
        platform::test_support::app();
        platform::DialogTestHook::reset();
        // One entry is added per dialog, instruction and content joined by '|', so the size of
        // `messages` is the number of dialogs shown. The handler captures this fixture and must
        // not outlive it.
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            messages << s.instruction + QLatin1Char('|') + s.content;
            return platform::DialogAnswer{mrYes, std::nullopt, QString()};
        });
        SetUpConfigFolder(dir.filePath("cfg"));
        project = WriteProjectFile(dir.path());
        rap = dir.filePath("Proj.rap");
    }
    void TearDown() override
    {
        // Cleared here as well as in the test that sets it, so that no later test inherits a disk
        // that refuses writes, however the test ended.
        platform::SetWriteFailureHook({});
        platform::DialogTestHook::reset();
    }

    // Only the text of each line is kept; the number given beside it to TLogLine is not compared.
    static QStringList Lines(const QString& file)
    {
        QStringList out;
        for (const TLogLine& l : LogLinesFromRtf(ReadAll(file)))
            out << l.text;
        return out;
    }

    // A session on the project: opened with a log, one line added, saved.
    struct TSession {
        // Members are destroyed in reverse order, so the window goes before the log dialog it was
        // given.
        TLogDial log;
        std::unique_ptr<TMDIChild> child = std::make_unique<TMDIChild>();
        // This body runs before the members are destroyed, so the window has already let go of the
        // log when its own destructor starts.
        ~TSession() { child->SetLogDial(nullptr); }
    };
    std::unique_ptr<TSession> OpenSession()
    {
        auto s = std::make_unique<TSession>();
        // Both directions are linked before OpenDocument, since the opening is what reads the
        // earlier lines into the log.
        s->log.CurDoc = s->child.get();
        s->child->SetLogDial(&s->log);
        // A copy is passed, so project.file still names the file that the tests compare.
        QString name = project.file;
        bool readOnly = false;
        // A failed opening is recorded with the dialogs shown and gives null, so callers assert on
        // the session before using it.
        if (!s->child->OpenDocument(name, readOnly, false)) {
            ADD_FAILURE() << "not opened: " << messages.join("\n").toStdString();
            return nullptr;
        }
        s->child->SetDocState(tsOperational);
        return s;
    }
    // Saves in place: the name handed to WriteFile is empty, and the tests then find the result in
    // project.file. The returned value is that of WriteFile, false when the log could not be
    // written.
    static bool SaveWithLine(TSession& s, const QString& line)
    {
        s.log.AddLogLine(line, 2);
        s.child->SetAffModified(true);
        s.child->FSaveSettings.fastSave = true;
        QString inPlace;
        return s.child->WriteFile(inPlace);
    }
    // Lists the dot files of the project's own folder, where a temporary such as ".Proj.rap." plus
    // a suffix would remain. Without QDir::Hidden the listing would leave them out and the check
    // would pass for nothing. Subfolders are not searched.
    QStringList Hidden() const
    {
        QStringList out;
        for (const QString& f : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (f.startsWith('.'))
                out << f;
        return out;
    }
};

} // namespace

// The log's earlier lines stay, the session's follow them.
TEST_F(ProjectLog, TheEarlierLinesAreKeptAndTheNewOnesFollow)
{
    WriteAll(rap, LogLinesToRtf({TLogLine(QStringLiteral("EARLIER"), 0)}));
    auto s = OpenSession();
    ASSERT_TRUE(s);
    ASSERT_TRUE(SaveWithLine(*s, QStringLiteral("NOW"))) << messages.join("\n").toStdString();
    EXPECT_EQ(Lines(rap), (QStringList{QStringLiteral("EARLIER"), QStringLiteral("NOW")}));
    // Empty means that the log was taken; a refused log has its path here instead.
    EXPECT_TRUE(s->child->LogKeptAside().isEmpty());
}

// A full disk at the log: the save fails naming the log and "disque plein",
// the project and its log as they were, no temporary file; with room again
// the save writes both.
TEST_F(ProjectLog, ALogTheDiskRefusesFailsTheSaveAndLeavesBothFilesAsTheyWere)
{
    WriteAll(rap, LogLinesToRtf({TLogLine(QStringLiteral("EARLIER"), 0)}));
    const QByteArray projectBefore = ReadAll(project.file), logBefore = ReadAll(rap);
    auto s = OpenSession();
    ASSERT_TRUE(s);
    // The hook receives the temporary file's path and returns an errno, or 0 to let the write go
    // on. Only the log's temporary gets ENOSPC, so the failure cannot come from the project's own
    // write.
    platform::SetWriteFailureHook([](const QString& temp) {
        return QFileInfo(temp).fileName().startsWith(QStringLiteral(".Proj.rap.")) ? ENOSPC : 0;
    });
    messages.clear();
    EXPECT_FALSE(SaveWithLine(*s, QStringLiteral("NOW")));
    const QString told = messages.join("\n");
    EXPECT_TRUE(told.contains(QStringLiteral("le rapport de calcul %1 n'a pas pu être écrit (disque plein)")
                                  .arg(QDir::toNativeSeparators(rap))))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Le fichier existant est conservé tel qu'il était."))) << told.toStdString();
    // This holds only if the log is written before the project is replaced; the other order would
    // leave a new project beside an old log.
    EXPECT_EQ(ReadAll(project.file), projectBefore);
    EXPECT_EQ(ReadAll(rap), logBefore);
    EXPECT_EQ(Hidden(), QStringList());
    platform::SetWriteFailureHook({});
    QString inPlace;
    // NOW is not added again: the line of the failed save is still in the session's log, and must
    // come out once, not twice.
    ASSERT_TRUE(s->child->WriteFile(inPlace)) << messages.join("\n").toStdString();
    EXPECT_EQ(Lines(rap), (QStringList{QStringLiteral("EARLIER"), QStringLiteral("NOW")}));
}

// What stands at the log's place and cannot be taken whole and replaced is
// told at the opening and left as it is; the project itself is saved.
TEST_F(ProjectLog, ALogThatCannotBeTakenIsToldAndLeftAsItIs)
{
    // The link targets have a folder of their own, so clearing the log's place between cases does
    // not touch them.
    const QString outside = dir.filePath("outside");
    ASSERT_TRUE(QDir().mkpath(outside));
    // `make` puts the node at the log's place and returns false where the system does not allow
    // it; `words` is the part of the message that names the reason.
    const struct {
        const char* name;
        std::function<bool()> make;
        const char* words;
    } cases[] = {
        {"a folder", [&] { return QDir().mkdir(rap); }, "c'est un dossier"},
        {"a named pipe", [&] { return MakePipe(rap); }, "tube nommé"},
        {"a link to a device", [&] { return MakeDevice(outside + "/dev") && MakeLink(outside + "/dev", rap); },
         "périphérique"},
        {"a link to a file outside",
         [&] {
             WriteAll(outside + "/other.rap", "someone else's");
             return MakeLink(outside + "/other.rap", rap);
         },
         "non suivi"},
        {"a dangling link", [&] { return MakeLink(outside + "/gone.rap", rap); }, "n'existe pas"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // The first call removes a file, a pipe or a link itself, the second the folder that the
        // first cannot remove.
        QFile::remove(rap);
        QDir(rap).removeRecursively();
        if (!k.make()) {
            std::printf("skipped: %s cannot be made here\n", k.name);
            continue;
        }
        struct stat before {};
        // lstat describes the link and not its target, and so also works on the dangling one.
        ASSERT_EQ(::lstat(QFile::encodeName(rap).constData(), &before), 0);
        const QByteArray projectBefore = ReadAll(project.file);
        messages.clear();
        {
            // Opening a pipe that has no writer can block without end, hence the guard around both
            // the opening and the save.
            const HangGuard guard("an opening and a save beside a log that is no regular file");
            auto s = OpenSession();
            ASSERT_TRUE(s);
            ASSERT_EQ(messages.size(), 1) << messages.join("\n").toStdString();
            EXPECT_TRUE(messages.first().contains(QStringLiteral("Le rapport de calcul %1 ne peut pas être repris")
                                                      .arg(QDir::toNativeSeparators(rap))))
                << messages.first().toStdString();
            EXPECT_TRUE(messages.first().contains(QString::fromUtf8(k.words))) << messages.first().toStdString();
            EXPECT_EQ(s->child->LogKeptAside(), rap);
            ASSERT_TRUE(SaveWithLine(*s, QStringLiteral("NOW"))) << messages.join("\n").toStdString();
        }
        EXPECT_NE(ReadAll(project.file), projectBefore) << "the project is saved";
        struct stat after {};
        ASSERT_EQ(::lstat(QFile::encodeName(rap).constData(), &after), 0);
        // The same inode and mode, which includes the node's type, show that nothing was renamed
        // over it.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        if (QFileInfo::exists(outside + "/other.rap")) {
            EXPECT_EQ(ReadAll(outside + "/other.rap"), "someone else's");
        }
        if (std::string(k.name) == "a link to a device") {
            EXPECT_TRUE(IsStillDevice(outside + "/dev"));
        }
        EXPECT_EQ(Hidden(), QStringList());
        // Removed so that the content check above does not run again for the next case, which has
        // no such file.
        QFile::remove(outside + "/other.rap");
    }
}

// Which log files are taken, as this user may read them.
TEST(ProjectLogRefusal, AFileThisUserCannotReadIsRefusedAndAReadOnlyOneTaken)
{
    QTemporaryDir dir;
    const QString rap = dir.filePath("Proj.rap");
    EXPECT_EQ(ProjectLogRefusal(rap), QString()) << "nothing there yet";
    WriteAll(rap, "log");
    // The owner's read bit alone decides: 0200 can be written but not read and is refused, 0400 is
    // taken although it cannot be written.
    for (const auto& [mode, refused] : {std::pair{mode_t(0000), true}, std::pair{mode_t(0200), true},
                                        std::pair{mode_t(0400), false}, std::pair{mode_t(0600), false}}) {
        ScopedMode scoped(rap, mode);
        ASSERT_TRUE(scoped.Set());
        QString why;
        // A privileged user reads files whatever their mode, so the question is asked with that
        // override off; otherwise 0000 would seem readable.
        ASSERT_TRUE(WithoutPermissionOverride([&] { why = ProjectLogRefusal(rap); }));
        EXPECT_EQ(!why.isEmpty(), refused) << mode << " " << why.toStdString();
        if (refused) {
            EXPECT_EQ(why, QStringLiteral("accès refusé"));
        }
    }
}
