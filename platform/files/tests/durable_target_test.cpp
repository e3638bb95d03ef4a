// What a durable write replaces: a regular file or nothing. Every writer of
// durable_file.h is run against every other kind standing at its target
// (private nodes of the test's folder, never the machine's): each refuses,
// says what stands there, leaves it as it was and waits on nothing; a link
// to a regular file is refused unless the writer follows links, and then the
// file it leads to is written and the link stays.
#include "platform/files/durable_file.h"
#include "platform/files/path_kind.h"
#include "platform/files/save_file.h"
#include "platform/testing/private_nodes.h"
#include "platform/testing/state_wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include <sys/stat.h>
#include <unistd.h>

using namespace platform;
using namespace platform::test_support;

namespace {

QByteArray Read(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void Write(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(data);
}

// The kind of node, and the link, standing at a path: lstat's answer.
struct TNode {
    mode_t type = 0;
    QString linkText;
    bool operator==(const TNode&) const = default;
};

TNode NodeAt(const QString& path)
{
    TNode n;
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return n;
    n.type = st.st_mode & S_IFMT;
    if (S_ISLNK(st.st_mode))
        n.linkText = QFileInfo(path).symLinkTarget();
    return n;
}

// The temporary files a writer may have left in a folder.
QStringList Hidden(const QString& folder)
{
    QStringList out;
    for (const QString& n : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (n.startsWith(QLatin1Char('.')))
            out << n;
    return out;
}

// A writer, run on `target` with `links`; true when it wrote, with its error text otherwise.
struct TWriter {
    const char* name;
    std::function<bool(const QString& folder, const QString& target, TTargetLinks links, QString* why)> write;
};

void PrintTo(const TWriter& w, std::ostream* os) { *os << w.name; }

const TWriter kWriters[] = {
    {"WriteFileAtomically",
     [](const QString&, const QString& target, TTargetLinks links, QString* why) {
         return WriteFileAtomically(target, "new", why, links);
     }},
    {"CopyFileAtomically",
     [](const QString& folder, const QString& target, TTargetLinks links, QString* why) {
         const QString source = folder + "/source";
         Write(source, "new");
         return CopyFileAtomically(source, target, why, links);
     }},
    {"LinkOrCopyFile",
     [](const QString& folder, const QString& target, TTargetLinks, QString* why) {
         const QString source = folder + "/source";
         Write(source, "new");
         return LinkOrCopyFile(source, target, why);
     }},
    {"TAtomicFile",
     [](const QString&, const QString& target, TTargetLinks links, QString* why) {
         TAtomicFile f(target, links);
         const bool ok = f.Open() && f.File().write("new") == 3 && f.Commit();
         *why = f.ErrorText();
         return ok;
     }},
    {"TSaveFile",
     [](const QString&, const QString& target, TTargetLinks links, QString* why) {
         TSaveFile f(target, links);
         const bool ok = f.open(QIODevice::WriteOnly) && f.write("new") == 3 && f.commit();
         *why = f.errorString();
         return ok;
     }},
    {"TTempOutput",
     [](const QString&, const QString& target, TTargetLinks links, QString* why) {
         TTempOutput out(target, links);
         if (!out.Open()) {
             *why = out.ErrorText();
             return false;
         }
         Write(out.TempName(), "new");
         const bool ok = out.Commit();
         *why = out.ErrorText();
         return ok;
     }},
};

// A streamed write that failed, or was cancelled, leaves the target as it
// was and no temporary file; a full disk is said in French.
TEST(SaveFile, AFailedOrCancelledWriteLeavesTheTargetAsItWas)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("target");
    Write(target, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0644), 0);
    {
        TSaveFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write("new"), 3);
        f.cancelWriting();
        EXPECT_FALSE(f.commit());
    }
    {
        SetWriteFailureHook([](const QString&) { return ENOSPC; });
        TSaveFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        EXPECT_NE(f.write("new"), 3);
        EXPECT_FALSE(f.commit());
        EXPECT_EQ(f.errorString(), QStringLiteral("disque plein"));
        SetWriteFailureHook({});
    }
    {
        TSaveFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write("dropped"), 7);
    }
    EXPECT_EQ(Read(target), "old");
    EXPECT_EQ(Hidden(dir.path()), QStringList());
    TSaveFile f(target);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_EQ(f.write("new"), 3);
    ASSERT_TRUE(f.commit()) << f.errorString().toStdString();
    EXPECT_EQ(Read(target), "new");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the mode asked for, not the replaced file's";
}

// What stands at the target, made in `folder` (which holds "outside/" with
// a regular file "outside/file"); false where it cannot be made here.
struct TTargetKind {
    const char* name;
    std::function<bool(const QString& folder, const QString& target)> make;
    const char* words; // in the refusal
};

const TTargetKind kRefused[] = {
    {"Folder", [](const QString&, const QString& t) { return QDir().mkdir(t); }, "dossier"},
    {"NamedPipe", [](const QString&, const QString& t) { return MakePipe(t); }, "tube nommé"},
    {"Socket", [](const QString&, const QString& t) { return MakeSocket(t); }, "socket"},
    {"Device", [](const QString&, const QString& t) { return MakeDevice(t); }, "périphérique"},
    {"LinkToAFolder", [](const QString& f, const QString& t) { return MakeLink(f + "/outside", t); }, "dossier"},
    {"LinkToAPipe",
     [](const QString& f, const QString& t) { return MakePipe(f + "/outside/pipe") && MakeLink(f + "/outside/pipe", t); },
     "tube nommé"},
    {"LinkToADevice",
     [](const QString& f, const QString& t) { return MakeDevice(f + "/outside/dev") && MakeLink(f + "/outside/dev", t); },
     "périphérique"},
    {"DanglingLink", [](const QString& f, const QString& t) { return MakeLink(f + "/gone", t); }, "n'existe pas"},
    {"LinkToItself", [](const QString&, const QString& t) { return MakeLink(t, t); }, "boucle"},
};

class RefusedTargets : public ::testing::TestWithParam<std::tuple<TWriter, TTargetKind>> {};

TEST_P(RefusedTargets, NothingButARegularFileIsReplacedAndNothingWaits)
{
    const auto& [writer, kind] = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("outside"));
    Write(dir.path() + "/outside/file", "outside");
    const QString target = dir.path() + "/target";
    if (!kind.make(dir.path(), target))
        GTEST_SKIP() << "this kind cannot be made here";
    const TNode before = NodeAt(target);
    for (const TTargetLinks links : {TTargetLinks::Refused, TTargetLinks::Followed}) {
        SCOPED_TRACE(links == TTargetLinks::Refused ? "links refused" : "links followed");
        QString why;
        bool wrote = true;
        {
            const HangGuard guard("a durable write over what is not a regular file");
            wrote = writer.write(dir.path(), target, links, &why);
        }
        EXPECT_FALSE(wrote);
        EXPECT_TRUE(why.contains(QString::fromUtf8(kind.words))) << why.toStdString();
        EXPECT_TRUE(NodeAt(target) == before) << "what stood there was replaced";
        EXPECT_EQ(Read(dir.path() + "/outside/file"), "outside");
        EXPECT_EQ(Hidden(dir.path()), QStringList());
        EXPECT_EQ(TargetRefusal(target, links).isEmpty(), false);
    }
    if (QString::fromUtf8(kind.name).contains("Device")) {
        EXPECT_TRUE(IsStillDevice(kind.name == std::string("Device") ? target : dir.path() + "/outside/dev"));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedTargets, ::testing::Combine(::testing::ValuesIn(kWriters), ::testing::ValuesIn(kRefused)),
                         [](const ::testing::TestParamInfo<std::tuple<TWriter, TTargetKind>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

class LinkedTargets : public ::testing::TestWithParam<TWriter> {};

// A link to a regular file, inside the folder or out of it: refused (the
// file it leads to and the link as they were) unless links are followed;
// followed, the file it leads to takes the new content and the link stays.
TEST_P(LinkedTargets, ALinkToARegularFileIsWrittenThroughOnlyWhenFollowed)
{
    const TWriter& writer = GetParam();
    for (const char* leadsTo : {"inside", "outside/file"}) {
        SCOPED_TRACE(leadsTo);
        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkdir("outside"));
        const QString real = dir.path() + "/" + leadsTo, target = dir.path() + "/target";
        Write(real, "old");
        ASSERT_TRUE(MakeLink(real, target));
        QString why;
        const bool followable = std::string(writer.name) != "LinkOrCopyFile";
        EXPECT_FALSE(writer.write(dir.path(), target, TTargetLinks::Refused, &why));
        EXPECT_TRUE(why.contains("non suivi")) << why.toStdString();
        EXPECT_EQ(Read(real), "old");
        EXPECT_TRUE(QFileInfo(target).isSymLink());
        if (!followable)
            continue;
        EXPECT_TRUE(writer.write(dir.path(), target, TTargetLinks::Followed, &why)) << why.toStdString();
        EXPECT_EQ(Read(real), "new");
        EXPECT_TRUE(QFileInfo(target).isSymLink());
        EXPECT_EQ(QFileInfo(target).symLinkTarget(), real);
        EXPECT_EQ(Hidden(dir.path()) + Hidden(QFileInfo(real).absolutePath()), QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, LinkedTargets, ::testing::ValuesIn(kWriters),
                         [](const ::testing::TestParamInfo<TWriter>& info) { return std::string(info.param.name); });

// What comes to stand at the target while the content is written (a link
// planted between the opening and the commit) is refused at the rename.
TEST(DurableTarget, ALinkPlantedDuringTheWriteIsRefusedAtTheRename)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("target"), pipe = dir.filePath("pipe");
    ASSERT_TRUE(MakePipe(pipe));
    TAtomicFile f(target);
    ASSERT_TRUE(f.Open());
    ASSERT_EQ(f.File().write("new"), 3);
    ASSERT_TRUE(MakeLink(pipe, target));
    EXPECT_FALSE(f.Commit());
    EXPECT_TRUE(f.ErrorText().contains("tube nommé")) << f.ErrorText().toStdString();
    f.Abort();
    EXPECT_TRUE(QFileInfo(target).isSymLink());
    EXPECT_EQ(NodeAt(pipe).type, mode_t(S_IFIFO));
    EXPECT_EQ(Hidden(dir.path()), QStringList());
}

// A source that is not a regular file is refused without waiting on it.
TEST(DurableTarget, ACopyFromANamedPipeIsRefusedWithoutWaiting)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath("pipe"), target = dir.filePath("target");
    ASSERT_TRUE(MakePipe(pipe));
    QString why;
    {
        const HangGuard guard("a copy from a named pipe");
        EXPECT_FALSE(CopyFileAtomically(pipe, target, &why));
    }
    EXPECT_TRUE(why.contains("tube nommé")) << why.toStdString();
    EXPECT_FALSE(QFileInfo::exists(target));
}

// The folder probe of a batch run looks at the folder only.
TEST(DurableTarget, WritingBesideAPipeIsToldByTheFolderAlone)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath("pipe");
    ASSERT_TRUE(MakePipe(pipe));
    QString why;
    EXPECT_TRUE(CanWriteBeside(pipe, &why)) << why.toStdString();
    EXPECT_EQ(NodeAt(pipe).type, mode_t(S_IFIFO));
    EXPECT_EQ(Hidden(dir.path()), QStringList());
}

} // namespace

namespace {

// A writer that replaces links: a link at its target, whatever it leads to,
// gives way to the new file, and what it led to stays as it was; a folder, a
// pipe, a socket or a device standing there itself is still refused.
TEST(DurableTarget, AWriterThatReplacesLinksReplacesTheLinkNeverWhatItLeadsTo)
{
    const mode_t usual = ::umask(0);
    ::umask(usual);
    for (const TWriter& writer : kWriters) {
        if (std::string(writer.name) == "LinkOrCopyFile")
            continue; // no rule of its own: links refused
        for (const TTargetKind& kind : kRefused) {
            SCOPED_TRACE(std::string(writer.name) + " " + kind.name);
            QTemporaryDir dir;
            ASSERT_TRUE(QDir(dir.path()).mkdir("outside"));
            const QString target = dir.path() + "/target";
            if (!kind.make(dir.path(), target))
                continue;
            const bool link = QFileInfo(target).isSymLink();
            const TNode before = NodeAt(target);
            QString why;
            bool wrote = false;
            {
                const HangGuard guard("a durable write that replaces links");
                wrote = writer.write(dir.path(), target, TTargetLinks::Replaced, &why);
            }
            EXPECT_EQ(wrote, link) << why.toStdString();
            if (link) {
                EXPECT_EQ(NodeAt(target).type, mode_t(S_IFREG));
                EXPECT_EQ(Read(target), "new");
                // The new file takes the usual mode, nothing of what the
                // link led to (a device's, a folder's search bits).
                struct stat st {};
                ASSERT_EQ(::lstat(QFile::encodeName(target).constData(), &st), 0);
                EXPECT_EQ(st.st_mode & 07777, 0666 & ~usual) << "mode " << std::oct << (st.st_mode & 07777);
            } else {
                EXPECT_TRUE(NodeAt(target) == before);
            }
            if (QFileInfo::exists(dir.path() + "/outside/dev")) {
                EXPECT_TRUE(IsStillDevice(dir.path() + "/outside/dev"));
            }
            // Nothing was made where a link led.
            for (const QString& name : QDir(dir.path() + "/outside").entryList(QDir::AllEntries | QDir::Hidden |
                                                                               QDir::System | QDir::NoDotAndDotDot))
                EXPECT_TRUE(name == "dev" || name == "pipe") << name.toStdString();
            EXPECT_EQ(Hidden(dir.path()), QStringList());
        }
    }
}

} // namespace
