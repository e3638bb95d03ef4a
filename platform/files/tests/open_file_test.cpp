// The one opening of a file by its name: every kind a program may meet
// where it expects a file, opened each way the programs open one (to read,
// to replace in place, to append, to read and write, as a lock), never
// waits, refuses everything but a regular file with its reason and leaves
// what it refused as it stood.
#include "platform/files/lock_file.h"
#include "platform/files/open_file.h"
#include "platform/files/picture_file.h"
#include "platform/files/translation_file.h"
#include "platform/testing/path_kinds.h"
#include "platform/testing/path_nodes.h"
#include "platform/testing/test_application.h"
#include "platform/testing/test_files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <ostream>
#include <tuple>

using namespace platform;
using namespace platform::test_support;

namespace {

// Runs a table of path kinds against ways of opening and compares the outcome with an expectation
// worked out apart from the opener. Opens gives the yes or no and RefusalWords the text, while the
// parameterised test lays out a fresh folder, records its nodes, opens inside RunWithKind and
// compares what is left. The single tests after it pin what the table does not cover: combined
// flags, bounded reads, refusals naming a folder on the way, lock files and the readers that
// decode. Files written through a QFile are closed by scope before their bytes are compared.
enum class TWay { Read, ReadNoLinks, Replace, Append, ReadWrite, Lock };

const char* WayName(TWay way)
{
    // Indexed by the value of the enum, so the names must stay in the order of TWay: Append is 3
    // and gives the fourth name.
    static const char* const names[] = {"Read", "ReadNoLinks", "Replace", "Append", "ReadWrite", "Lock"};
    return names[int(way)];
}

// Lock is left out although it also needs a writable file; Opens tests for it by name, and the
// checks after an opening treat it apart.
bool Writes(TWay way) { return way == TWay::Replace || way == TWay::Append || way == TWay::ReadWrite; }

// ReadNoLinks asks for this through the last argument of OpenFile. A lock has no such argument
// here and is expected to refuse links by itself.
bool FollowsLinks(TWay way) { return way != TWay::ReadNoLinks && way != TWay::Lock; }

// Thirteen kinds, each run in six ways, make 78 cases. A kind added here also needs a place in the
// switches of Opens and of the test, whose defaults would otherwise decide for it.
const TPlacedKind kKinds[] = {
    TPlacedKind::Regular, TPlacedKind::Empty,  TPlacedKind::Folder, TPlacedKind::LinkInside,
    TPlacedKind::LinkOutside, TPlacedKind::Dangling, TPlacedKind::Loop, TPlacedKind::Pipe,
    TPlacedKind::Socket, TPlacedKind::Device, TPlacedKind::LinkToPipe, TPlacedKind::Unreadable,
    TPlacedKind::Unwritable,
};

bool IsLinkKind(TPlacedKind kind)
{
    return kind == TPlacedKind::LinkInside || kind == TPlacedKind::LinkOutside || kind == TPlacedKind::Dangling ||
           kind == TPlacedKind::Loop || kind == TPlacedKind::LinkToPipe;
}

// Whether a way opens what a kind is, worked from the kind alone: a regular
// file (directly, or through a link where links are followed) that this
// user may open as asked.
bool Opens(TPlacedKind kind, TWay way)
{
    // The default takes in Unreadable as well as the folders, special files and broken links, so
    // an unreadable file is expected to be refused for Replace and Append too, not just for the
    // reads.
    switch (kind) {
    case TPlacedKind::Regular:
    case TPlacedKind::Empty: return true;
    case TPlacedKind::LinkInside:
    case TPlacedKind::LinkOutside: return FollowsLinks(way);
    case TPlacedKind::Unwritable: return !Writes(way) && way != TWay::Lock;
    default: return false;
    }
}

// The words the refusal says, where they do not depend on where a link leads.
QString RefusalWords(TPlacedKind kind, TWay way)
{
    // A broken link is described as broken whether or not links are followed, so those two kinds
    // skip this answer. A link to a pipe shows the difference: ReadNoLinks must speak of the
    // symbolic link, while Read falls through to the words of the kind itself.
    if (IsLinkKind(kind) && !FollowsLinks(way) && kind != TPlacedKind::Dangling && kind != TPlacedKind::Loop)
        return QStringLiteral("lien symbolique vers");
    if (kind == TPlacedKind::Dangling)
        return QStringLiteral("qui n'existe pas");
    return PlacedKindWords(kind);
}

using TCase = std::tuple<TPlacedKind, TWay>;

class OpenEachKind : public ::testing::TestWithParam<TCase> {};

TEST_P(OpenEachKind, OpensOnlyARegularFileAndLeavesWhatItRefusesAsItStood)
{
    const auto [kind, way] = GetParam();
    QTemporaryDir tmp;
    const QString root = tmp.path();
    ASSERT_TRUE(QDir(root).mkpath("inside"));
    ASSERT_TRUE(QDir(root).mkpath("outside"));
    WriteTestFile(root + "/inside/file", "inside");
    WriteTestFile(root + "/outside/file", "outside");
    ASSERT_TRUE(MakePipe(root + "/inside/pipe"));
    const QString path = root + "/inside/here";
    // Unreadable and Unwritable start as ordinary files holding "old"; their permissions are left
    // to RunWithKind, which holds them just around the opening. The default hands links and
    // special nodes to a helper, and a kind this machine or user cannot make skips the case
    // instead of failing it.
    switch (kind) {
    case TPlacedKind::Regular:
    case TPlacedKind::Unreadable:
    case TPlacedKind::Unwritable: WriteTestFile(path, "old"); break;
    case TPlacedKind::Empty: WriteTestFile(path, ""); break;
    case TPlacedKind::Folder: ASSERT_TRUE(QDir().mkpath(path)); break;
    case TPlacedKind::LinkToPipe: ASSERT_TRUE(MakeLink(root + "/inside/pipe", path)); break;
    default:
        if (!MakeLinkOrNode(kind, path, {root + "/inside/file", root + "/outside/file", root + "/nowhere", {}}))
            GTEST_SKIP() << "this kind cannot be made here";
    }
    // Taken through links so that content holds the bytes of the target: for LinkInside that is
    // "inside", which the checks after the opening use as the old content. It must come before the
    // opening, since a refused path is compared with it whole.
    const TPathNode before = PathNodeAt(path, TNodeBytes::ThroughLinks);
    const TPathNode pipeBefore = PathNodeAt(root + "/inside/pipe");

    bool opened = false;
    QString why;
    QByteArray read;
    // Results leave the callback through the captured opened, why and read. The QFile and the lock
    // live inside it, so by the time it returns the written bytes are flushed and the lock is let
    // go, which the checks on content and on the vanished lock file rely on.
    const TKindRun ran = RunWithKind(kind, path, false, [&] {
        QFile file(path);
        switch (way) {
        case TWay::Read:
        case TWay::ReadNoLinks:
            opened = OpenFile(file, QIODevice::ReadOnly, &why, way == TWay::Read);
            if (opened)
                read = file.readAll();
            break;
        case TWay::Replace:
        case TWay::Append:
        case TWay::ReadWrite:
            opened = OpenFile(file, way == TWay::Replace  ? QIODevice::WriteOnly
                                    : way == TWay::Append ? QIODevice::Append
                                                          : QIODevice::ReadWrite,
                              &why);
            if (opened) {
                EXPECT_EQ(file.write("new"), 3);
            }
            break;
        case TWay::Lock: {
            TLockFile lock(path);
            // A wait of 0 keeps the case from depending on time. The refusal is copied out here
            // because the lock object ends with this block.
            opened = lock.Lock(0) == TLockFile::TResult::Locked;
            why = lock.Refusal();
            break;
        }
        }
    });
    if (ran != TKindRun::Ran)
        GTEST_SKIP() << "the permissions cannot be made to hold here";

    EXPECT_EQ(opened, Opens(kind, way)) << why.toStdString();
    EXPECT_EQ(PathNodeAt(root + "/inside/pipe"), pipeBefore) << "the pipe beside is left alone";
    if (!opened) {
        EXPECT_FALSE(why.isEmpty());
        const QString words = RefusalWords(kind, way);
        // Empty words mean that the kind has no fixed text to look for; the refusal must still
        // give some reason, as checked just above.
        if (!words.isEmpty()) {
            EXPECT_TRUE(why.contains(words)) << why.toStdString() << " / " << words.toStdString();
        }
        TPathNode after = PathNodeAt(path, TNodeBytes::ThroughLinks);
        if (IsPermissionKind(kind)) // its mode was the case's, given back as the test's own
            after.mode = before.mode;
        EXPECT_EQ(after, before) << "refused, left as it stood";
        return;
    }
    const QByteArray old = before.content;
    if (way == TWay::Read || way == TWay::ReadNoLinks) {
        EXPECT_EQ(read, old);
    }
    if (way == TWay::Replace) {
        EXPECT_EQ(FileBytes(path), "new");
    }
    if (way == TWay::Append) {
        // Append keeps what was there, so "inside" reached through a link becomes "insidenew" and
        // an empty file becomes "new".
        EXPECT_EQ(FileBytes(path), old + "new");
    }
    if (way == TWay::ReadWrite) {
        // ReadWrite neither empties the file nor moves to its end, so the three new bytes cover
        // the first three old ones: "inside" becomes "newide" and "outside" becomes "newside".
        // "old" and the empty file both end as "new".
        EXPECT_EQ(FileBytes(path), old.size() > 3 ? "new" + old.mid(3) : QByteArray("new"));
    }
    // This is reached for Regular and Empty, where a file already stood at the name: the lock
    // takes it over and removes it on release, whatever it held.
    if (way == TWay::Lock) {
        EXPECT_FALSE(QFile::exists(path)) << "a lock file goes with its holder";
    }
    if (IsLinkKind(kind)) {
        // A write through a link must land in its target. Had the link been replaced by a new
        // file, the bytes at the path would still match and this comparison alone would tell.
        EXPECT_EQ(PathNodeAt(path).linkText, before.linkText) << "the link stays";
    }
}

std::string CaseName(const ::testing::TestParamInfo<TCase>& info)
{
    // Joins the two names with an underscore, since GoogleTest accepts just letters, digits and
    // underscores in a parameter name and needs each one to be unique.
    return std::string(PlacedKindName(std::get<0>(info.param))) + "_" + WayName(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Table, OpenEachKind,
                         ::testing::Combine(::testing::ValuesIn(kKinds),
                                            ::testing::Values(TWay::Read, TWay::ReadNoLinks, TWay::Replace,
                                                              TWay::Append, TWay::ReadWrite, TWay::Lock)),
                         CaseName);

TEST(OpenFile, TheModesOfAWriteAreThoseOfQFile)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("f");
    QString why;
    {
        QFile f(path);
        // The refused opening must leave the QFile closed and the name free, because the same
        // object then makes the file with NewOnly.
        EXPECT_FALSE(OpenFile(f, QIODevice::WriteOnly | QIODevice::ExistingOnly, &why)) << "nothing there yet";
        EXPECT_TRUE(OpenFile(f, QIODevice::WriteOnly | QIODevice::NewOnly, &why)) << why.toStdString();
        f.write("abcdef");
    }
    {
        QFile f(path);
        EXPECT_FALSE(OpenFile(f, QIODevice::WriteOnly | QIODevice::NewOnly, &why)) << "it is there now";
        ASSERT_TRUE(OpenFile(f, QIODevice::ReadWrite, &why));
        EXPECT_EQ(f.read(2), "ab") << "read and written, not emptied";
        // Reading two bytes leaves the position at 2, so "XY" replaces "cd" and "abcdef" becomes
        // "abXYef".
        f.write("XY");
    }
    EXPECT_EQ(FileBytes(path), "abXYef");
    {
        QFile f(path);
        ASSERT_TRUE(OpenFile(f, QIODevice::WriteOnly | QIODevice::Append, &why));
        f.write("!");
    }
    EXPECT_EQ(FileBytes(path), "abXYef!");
    {
        QFile f(path);
        ASSERT_TRUE(OpenFile(f, QIODevice::WriteOnly | QIODevice::Text, &why));
        f.write("a\n");
    }
    EXPECT_EQ(FileBytes(path), "a\n") << "written alone, emptied first";
    // A raw descriptor is asked for so that its flags can be read. O_NONBLOCK keeps an opening
    // from waiting on a pipe, but left on it would pass to whoever uses the descriptor; FD_CLOEXEC
    // keeps it from programs started later.
    const int fd = OpenRegularForWriting(path, QIODevice::ReadWrite, &why);
    ASSERT_GE(fd, 0);
    EXPECT_FALSE(::fcntl(fd, F_GETFL) & O_NONBLOCK) << "blocking again once opened";
    EXPECT_TRUE(::fcntl(fd, F_GETFD) & FD_CLOEXEC);
    ::close(fd);
}

TEST(OpenFile, ANewFileIsNeverMadeThroughALinkLeadingNowhere)
{
    QTemporaryDir tmp;
    // MakeLink takes what the link leads to first, then where the link stands. A plain open with
    // O_CREAT would follow this link and create "made".
    ASSERT_TRUE(MakeLink(tmp.filePath("made"), tmp.filePath("link")));
    QFile f(tmp.filePath("link"));
    QString why;
    EXPECT_FALSE(OpenFile(f, QIODevice::WriteOnly, &why));
    EXPECT_FALSE(QFile::exists(tmp.filePath("made")));
}

// A whole read takes what the file holds, never its bound up front: a small
// file read under a bound of a terabyte asks for no terabyte.
TEST(OpenFile, AWholeReadAsksNoMoreThanTheFileHolds)
{
    QTemporaryDir tmp;
    WriteTestFile(tmp.filePath("small"), "0123456789");
    QByteArray content;
    QString why;
    // The cast comes before the shift because a 32-bit int cannot be shifted by 40.
    ASSERT_TRUE(ReadRegularFile(tmp.filePath("small"), qint64(1) << 40, &content, &why)) << why.toStdString();
    EXPECT_EQ(content, "0123456789");
}

TEST(OpenFile, AHeaderIsReadWithoutTheRest)
{
    QTemporaryDir tmp;
    WriteTestFile(tmp.filePath("f"), "0123456789");
    QByteArray start;
    QString why;
    ASSERT_TRUE(ReadRegularFileStart(tmp.filePath("f"), 4, &start, &why));
    EXPECT_EQ(start, "0123");
    ASSERT_TRUE(MakePipe(tmp.filePath("p")));
    EXPECT_FALSE(ReadRegularFileStart(tmp.filePath("p"), 4, &start, &why));
    EXPECT_TRUE(why.contains("tube nommé"));
}

// The first folder on a path's way that is no folder is named with what it is.
TEST(OpenFile, AFolderOnTheWayThatIsNoFolderIsNamed)
{
    QTemporaryDir tmp;
    const QString root = tmp.path();
    WriteTestFile(root + "/file", "x");
    ASSERT_TRUE(MakePipe(root + "/pipe"));
    ASSERT_TRUE(MakeLink(root + "/nowhere", root + "/dangling"));
    ASSERT_TRUE(MakeLink(root + "/pipe", root + "/topipe"));
    ASSERT_TRUE(QDir(root).mkpath("real"));
    ASSERT_TRUE(MakeLink(root + "/real", root + "/tofolder"));
    EXPECT_EQ(FolderOnTheWayRefusal(root + "/missing/a/b"), QString()) << "made when missing";
    EXPECT_EQ(FolderOnTheWayRefusal(root + "/tofolder/a"), QString()) << "a link to a folder is a folder";
    // Each row gives the folder asked about, the part of the path the refusal must name and the
    // words it must use. For "/pipe/a/b" the walk has to stop at "/pipe", and for "/topipe" the
    // link is named, not the pipe behind it.
    const struct {
        const char* folder;
        const char* named;
        const char* words;
    } cases[] = {
        {"/pipe", "/pipe", "fichier spécial (tube nommé)"},
        {"/pipe/a/b", "/pipe", "fichier spécial (tube nommé)"},
        {"/file/a", "/file", "c'est un fichier, pas un dossier"},
        {"/dangling/a", "/dangling", "qui n'existe pas"},
        {"/topipe", "/topipe", "fichier spécial (tube nommé)"},
    };
    for (const auto& c : cases) {
        const QString why = FolderOnTheWayRefusal(root + c.folder);
        // The quotation marks are part of the match, so a refusal naming "/pipe/a" would not pass
        // for one naming "/pipe".
        EXPECT_TRUE(why.contains("« " + root + c.named + " »")) << c.folder << ": " << why.toStdString();
        EXPECT_TRUE(why.contains(QString::fromUtf8(c.words))) << c.folder << ": " << why.toStdString();
    }
}

// A file below a folder that is no folder (a loop of links, a file, a pipe)
// is refused with that folder named, as the refused-read handler is told.
TEST(OpenFile, AFileBelowAFolderThatIsNoFolderIsRefusedWithThatFolderNamed)
{
    QTemporaryDir tmp;
    const QString root = tmp.path();
    ASSERT_TRUE(MakeLink(root + "/loop", root + "/loop"));
    WriteTestFile(root + "/file", "x");
    ASSERT_TRUE(MakePipe(root + "/pipe"));
    QStringList told;
    // The handler holds a reference to told, a local of this test, so it has to be reset before
    // the test ends or a later refused read would write to a list that is gone.
    SetRefusedReadHandler([&](const QString& path, const QString& why) { told << path + " : " + why; });
    const struct {
        const char* folder;
        const char* words;
    } cases[] = {
        {"/loop", "(boucle)"},
        {"/file", "c'est un fichier, pas un dossier"},
        {"/pipe", "fichier spécial (tube nommé)"},
    };
    for (const auto& c : cases) {
        const QString path = root + c.folder + "/a/b.dat";
        told.clear();
        QString why;
        const int fd = OpenRegularForReading(path, &why);
        if (fd >= 0)
            ::close(fd);
        EXPECT_LT(fd, 0) << c.folder;
        const QString expected = "dossier « " + root + c.folder + " » : ";
        EXPECT_TRUE(why.startsWith(expected) && why.contains(QString::fromUtf8(c.words))) << c.folder << ": "
                                                                                         << why.toStdString();
        // Comparing the whole list, emptied before each opening, shows that the handler was told
        // exactly once, with the path as asked and the same text as the caller got.
        EXPECT_EQ(told, QStringList{path + " : " + why}) << c.folder;
        // The same within a folder, and for a file right below.
        for (const QString& at : {path, root + c.folder + "/b.dat"}) {
            told.clear();
            why.clear();
            const int within = OpenRegularForReadingWithin(at, root, &why);
            if (within >= 0)
                ::close(within);
            EXPECT_LT(within, 0) << at.toStdString();
            EXPECT_TRUE(why.startsWith(expected) && why.contains(QString::fromUtf8(c.words))) << at.toStdString()
                                                                                             << ": " << why.toStdString();
            EXPECT_EQ(told, QStringList{at + " : " + why}) << at.toStdString();
            // Out of reach through the loop, the file's own look says the same
            // (below a file or a pipe it counts as missing there).
            if (QString(c.folder) == "/loop") {
                EXPECT_EQ(StandingFileRefusal(at), why) << at.toStdString();
            }
        }
    }
    SetRefusedReadHandler({});
}

TEST(LockFile, ASecondHolderWaitsForTheFirstAndTakesItOnceLetGo)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("settings.lock");
    TLockFile first(path), second(path);
    ASSERT_EQ(first.Lock(0), TLockFile::TResult::Locked);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(second.Lock(50), TLockFile::TResult::HeldByOther) << "held for longer than the wait";
    // Being held by another is told by the result alone; the refusal text stays empty, unlike for
    // a path that cannot serve as a lock file.
    EXPECT_TRUE(second.Refusal().isEmpty());
    first.Unlock();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(second.Lock(0), TLockFile::TResult::Locked);
}

// A holder that died leaves its file; the lock on it went with the holder.
TEST(LockFile, ALockFileLeftByAHolderThatDiedIsFree)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("settings.lock");
    // The file exists but nobody holds a lock on it, so a try without any wait must succeed
    // whatever the file contains.
    WriteTestFile(path, "12345\nPravelo\n");
    TLockFile lock(path);
    EXPECT_EQ(lock.Lock(0), TLockFile::TResult::Locked);
}

} // namespace

namespace {

// The readers that decode what they read (pictures, PDF documents,
// translation modules) and the folder opening: a picture written here is
// read back, and whatever else stands at the name is refused with its
// reason, never waited on.
TEST(OpenFile, TheDecodingReadersAndTheFolderOpeningRefuseWhatIsNoRegularFile)
{
    test_support::app();
    QTemporaryDir tmp;
    const QString png = tmp.filePath("logo.png");
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(png));
    QString why;
    EXPECT_EQ(ReadImageFile(png, &why).size(), QSize(3, 2)) << why.toStdString();
    EXPECT_FALSE(ReadIconFile(png).isNull());
    // A picture under another suffix is still told by its content.
    ASSERT_TRUE(QFile::copy(png, tmp.filePath("logo.bmp")));
    EXPECT_EQ(ReadImageFile(tmp.filePath("logo.bmp"), &why).size(), QSize(3, 2)) << why.toStdString();

    const QString pipe = tmp.filePath("pipe.png");
    ASSERT_TRUE(MakePipe(pipe));
    const QString folder = tmp.filePath("folder.pdf");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString& odd : {pipe, folder}) {
        SCOPED_TRACE(odd.toStdString());
        why.clear();
        EXPECT_TRUE(ReadImageFile(odd, &why).isNull());
        EXPECT_FALSE(why.isEmpty());
        EXPECT_TRUE(ReadIconFile(odd).isNull());
        QPdfDocument pdf;
        QBuffer holder;
        EXPECT_FALSE(LoadPdfFile(pdf, odd, holder, &why));
        EXPECT_EQ(LoadTranslationFile(odd, &why), nullptr);
    }
    // The text comes from the last round, when LoadTranslationFile was given the folder, so the
    // folder must stay last in the list above.
    EXPECT_TRUE(why.contains("c'est un dossier")) << why.toStdString();
    // A picture is a regular file and passes the opening, so this refusal has to come from the
    // decoding that follows.
    EXPECT_EQ(LoadTranslationFile(png, &why), nullptr) << "a picture is no translation module";
    EXPECT_EQ(OpenFolderDescriptor(QFile::encodeName(pipe).constData(), AT_FDCWD, true), -1);
    const int fd = OpenFolderDescriptor(QFile::encodeName(folder).constData(), AT_FDCWD, true);
    EXPECT_GE(fd, 0);
    if (fd >= 0)
        ::close(fd);
}

TEST(OpenFile, ANewTemporaryFileIsMadeExclusivelyAndAMemoryFileHasNoPath)
{
    QTemporaryDir tmp;
    QTemporaryFile temp(tmp.filePath("work-XXXXXX.tmp"));
    QString why;
    ASSERT_TRUE(OpenNewTempFile(temp, &why)) << why.toStdString();
    EXPECT_TRUE(temp.fileName().startsWith(tmp.filePath("work-")));
    EXPECT_EQ(temp.write("x"), 1);
    QFile memory;
    ASSERT_TRUE(OpenMemoryFile(memory, "test"));
    EXPECT_EQ(memory.write("abc"), 3);
    // Writing left the position at 3, the end of the data; without going back to the start readAll
    // would return nothing.
    EXPECT_TRUE(memory.seek(0));
    EXPECT_EQ(memory.readAll(), "abc");
}

} // namespace
