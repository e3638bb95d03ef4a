// What stands at a path: every kind a program may meet where it expects a
// file, looked at without waiting, and what each one gets from the readers
// and the writers' check.
#include "platform/files/open_file.h"
#include "platform/files/path_kind.h"
#include "platform/testing/permission_override.h"
#include "platform/testing/private_nodes.h"
#include "platform/testing/test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace platform;
using namespace platform::test_support;

namespace {

// The folders a case looks from: "inside/" (holding "sub/") and "outside/",
// each holding a "file".
void LayOut(const QString& root)
{
    ASSERT_TRUE(QDir(root).mkpath("inside/sub"));
    ASSERT_TRUE(QDir(root).mkpath("outside"));
    WriteTestFile(root + "/inside/file", "x");
    WriteTestFile(root + "/outside/file", "y");
}

struct TKindCase {
    const char* name;
    // Makes the node at `path` in `root` (which holds "inside/" and "outside/"
    // folders, "inside/file" and "outside/file"); false: not possible here.
    std::function<bool(const QString& root, const QString& path)> make;
    TPathKind kind;
    TLinkKind link;
    bool inside;
    bool readableFile;  // NotAReadableFile empty (links followed)
    bool replaceable;   // NotReplaceable empty (links followed)
    bool renamedOver;   // NotReplaceableByRename empty (links not followed)
    const char* words;  // in NotAReadableFile's text (empty: nothing said)
};

void PrintTo(const TKindCase& c, std::ostream* os) { *os << c.name; }

class PathKinds : public ::testing::TestWithParam<TKindCase> {};

TEST_P(PathKinds, EachKindIsToldWithoutOpeningIt)
{
    const TKindCase& c = GetParam();
    QTemporaryDir tmp;
    const QString root = tmp.path();
    ASSERT_NO_FATAL_FAILURE(LayOut(root));
    const QString path = root + "/inside/here";
    if (!c.make(root, path))
        GTEST_SKIP() << "this kind cannot be made here";

    const TPathLook look = LookAtPath(path, root + "/inside");
    EXPECT_EQ(int(look.kind), int(c.kind));
    EXPECT_EQ(int(look.link), int(c.link));
    EXPECT_EQ(look.inside, c.inside);
    const QString notFile = NotAReadableFile(look);
    EXPECT_EQ(notFile.isEmpty(), c.readableFile) << notFile.toStdString();
    EXPECT_TRUE(notFile.contains(QString::fromUtf8(c.words))) << notFile.toStdString();
    const QString notReplace = NotReplaceable(look, true);
    EXPECT_EQ(notReplace.isEmpty(), c.replaceable) << notReplace.toStdString();
    // A durable write renames over what stands there: as NotReplaceable when
    // links are followed, and never over a link when they are not.
    EXPECT_EQ(NotReplaceableByRename(look, true).isEmpty(), c.replaceable);
    const QString notRenamed = NotReplaceableByRename(look, false);
    EXPECT_EQ(notRenamed.isEmpty(), c.renamedOver) << notRenamed.toStdString();

    // The openers never wait, whatever stands there, and open only a regular file.
    QString why;
    const int fd = OpenRegularForReading(path, &why);
    EXPECT_EQ(fd >= 0, c.readableFile) << why.toStdString();
    if (fd >= 0)
        ::close(fd);
    QByteArray content;
    EXPECT_EQ(ReadRegularFile(path, 16, &content, &why), c.readableFile) << why.toStdString();
    // A link is never taken when links are not followed.
    if (c.link != TLinkKind::None) {
        EXPECT_FALSE(NotAReadableFile(look, false).isEmpty());
        EXPECT_LT(OpenRegularForReading(path, &why, false), 0);
    }
}

bool Link(const QString& target, const QString& path) { return MakeLink(target, path); }

const TKindCase kKinds[] = {
    {"Nothing", [](const QString&, const QString&) { return true; }, TPathKind::Missing, TLinkKind::None, true, false,
     true, true, "introuvable"},
    {"RegularFile", [](const QString&, const QString& p) { WriteTestFile(p, "abc"); return true; },
     TPathKind::Regular, TLinkKind::None, true, true, true, true, ""},
    {"Folder", [](const QString&, const QString& p) { return QDir().mkdir(p); }, TPathKind::Folder, TLinkKind::None,
     true, false, false, false, "dossier"},
    {"NamedPipe", [](const QString&, const QString& p) { return MakePipe(p); }, TPathKind::Pipe, TLinkKind::None, true,
     false, false, false, "tube nommé"},
    {"Socket", [](const QString&, const QString& p) { return MakeSocket(p); }, TPathKind::Socket, TLinkKind::None,
     true, false, false, false, "socket"},
    {"Device", [](const QString&, const QString& p) { return MakeDevice(p); }, TPathKind::Device, TLinkKind::None,
     true, false, false, false, "périphérique"},
    {"LinkToAFileInside", [](const QString& r, const QString& p) { return Link(r + "/inside/file", p); },
     TPathKind::Regular, TLinkKind::Inside, true, true, true, false, ""},
    {"RelativeLinkToAFileOutside", [](const QString&, const QString& p) { return Link("../outside/file", p); },
     TPathKind::Regular, TLinkKind::Outside, false, true, true, false, ""},
    {"LinkToAFolderInside", [](const QString& r, const QString& p) { return Link(r + "/inside/sub", p); },
     TPathKind::Folder, TLinkKind::Inside, true, false, false, false, "dossier"},
    {"LinkToAFolderOutside", [](const QString& r, const QString& p) { return Link(r + "/outside", p); },
     TPathKind::Folder, TLinkKind::Outside, false, false, false, false, "dossier"},
    {"DanglingLink", [](const QString& r, const QString& p) { return Link(r + "/gone", p); }, TPathKind::Missing,
     TLinkKind::Dangling, false, false, false, false, "n'existe pas"},
    {"LinkToItself", [](const QString&, const QString& p) { return Link(p, p); }, TPathKind::Unreachable,
     TLinkKind::Loop, false, false, false, false, "boucle"},
    {"LinkToAPipe",
     [](const QString& r, const QString& p) { return MakePipe(r + "/outside/pipe") && Link(r + "/outside/pipe", p); },
     TPathKind::Pipe, TLinkKind::Outside, false, false, false, false, "tube nommé"},
    {"LinkToADevice",
     [](const QString& r, const QString& p) { return MakeDevice(r + "/outside/dev") && Link(r + "/outside/dev", p); },
     TPathKind::Device, TLinkKind::Outside, false, false, false, false, "périphérique"},
};

INSTANTIATE_TEST_SUITE_P(Table, PathKinds, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<TKindCase>& info) { return std::string(info.param.name); });

TEST(PathKind, ARealPlaceOutsideTheFolderIsToldWhateverRouteTheNameTakes)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(QDir(tmp.path()).mkpath("data/in"));
    ASSERT_TRUE(QDir(tmp.path()).mkpath("outside"));
    const QString data = tmp.path() + "/data";
    EXPECT_TRUE(LookAtPath(data + "/in", data).inside);
    EXPECT_FALSE(LookAtPath(data + "/../outside", data).inside);
    EXPECT_FALSE(LookAtPath(data + "/../outside/new-file", data).inside);
    EXPECT_TRUE(LookAtPath(data + "/in/new-file", data).inside);
    // A folder on the way that is a link out.
    ASSERT_TRUE(MakeLink(tmp.path() + "/outside", data + "/way"));
    const TPathLook through = LookAtPath(data + "/way/new-file", data);
    EXPECT_EQ(through.link, TLinkKind::None);
    EXPECT_FALSE(through.inside);
}

// A file opened only when what was opened lies inside the folder: by a
// link, by ".." or through a folder that is a link, a file elsewhere is
// refused and said to be outside; the others are refused as the plain opener
// refuses them, without waiting.
TEST(PathKind, AFileIsOpenedWithinAFolderOnlyWhenItLiesThere)
{
    QTemporaryDir tmp;
    const QString root = tmp.path();
    ASSERT_NO_FATAL_FAILURE(LayOut(root));
    WriteTestFile(root + "/inside/sub/deep", "d");
    ASSERT_TRUE(MakeLink(root + "/inside/file", root + "/inside/to-file"));
    ASSERT_TRUE(MakeLink("sub", root + "/inside/to-sub"));
    ASSERT_TRUE(MakeLink("../outside/file", root + "/inside/to-outside"));
    ASSERT_TRUE(MakeLink(root + "/outside", root + "/inside/way"));
    ASSERT_TRUE(MakeLink(root + "/inside/gone", root + "/inside/dangling"));
    ASSERT_TRUE(MakePipe(root + "/inside/pipe"));
    const struct {
        const char* path; // relative to the root
        bool opens;
        const char* words; // in the refusal
    } cases[] = {
        {"inside/file", true, ""},
        {"inside/to-file", true, ""},
        {"inside/to-sub/deep", true, ""},
        {"inside/to-outside", false, "hors du dossier"},
        {"inside/way/file", false, "hors du dossier"},
        {"inside/../outside/file", false, "hors du dossier"},
        {"inside/dangling", false, "n'existe pas"},
        {"inside/pipe", false, "tube nommé"},
        {"inside/sub", false, "dossier"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const QString path = root + "/" + c.path;
        QString why;
        const int fd = OpenRegularForReadingWithin(path, root + "/inside", &why);
        EXPECT_EQ(fd >= 0, c.opens) << why.toStdString();
        if (fd >= 0)
            ::close(fd);
        EXPECT_TRUE(why.contains(QString::fromUtf8(c.words))) << why.toStdString();
        QFile file;
        EXPECT_EQ(OpenRegularFileWithin(path, root + "/inside", file, &why), c.opens) << why.toStdString();
        // Where it lies, told by the look itself.
        const QString outside = OutsideText(LookAtPath(path, root + "/inside"), root + "/inside");
        if (c.opens) {
            EXPECT_TRUE(outside.isEmpty()) << outside.toStdString();
        } else if (QString(c.words) == "hors du dossier") {
            EXPECT_TRUE(outside.contains("hors du dossier")) << outside.toStdString();
        }
    }
}

TEST(PathKind, AccessIsToldForAnOrdinaryUser)
{
    QTemporaryDir tmp;
    const QString file = tmp.path() + "/file";
    WriteTestFile(file, "abc");
    ASSERT_TRUE(QDir(tmp.path()).mkdir("listed"));
    const QString folder = tmp.path() + "/listed";
    struct TCase {
        QString path;
        mode_t mode;
        bool readable;
        bool writable;
    };
    const TCase cases[] = {
        {file, 0000, false, false}, {file, 0400, true, false},   {file, 0200, false, true},
        {file, 0600, true, true},   {folder, 0100, false, false}, {folder, 0300, false, true},
        {folder, 0500, true, false}, {folder, 0700, true, true},
    };
    for (const TCase& c : cases) {
        ScopedMode mode(c.path, c.mode);
        ASSERT_TRUE(mode.Set());
        TPathLook look;
        ASSERT_TRUE(WithoutPermissionOverride([&] { look = LookAtPath(c.path); }));
        SCOPED_TRACE(QString::number(c.mode, 8).toStdString() + " " + c.path.toStdString());
        EXPECT_EQ(look.readable, c.readable);
        EXPECT_EQ(look.writable, c.writable);
        if (c.path == file) {
            QString why;
            bool read = false;
            QByteArray content;
            ASSERT_TRUE(WithoutPermissionOverride([&] { read = ReadRegularFile(c.path, 16, &content, &why); }));
            EXPECT_EQ(read, c.readable) << why.toStdString();
            // A file is written over only when this user may write it; a
            // rename replaces it whatever its mode.
            EXPECT_EQ(NotReplaceable(look, false).isEmpty(), c.writable);
            EXPECT_TRUE(NotReplaceableByRename(look, false).isEmpty());
        } else {
            EXPECT_EQ(NotAReadableFolder(look).isEmpty(), c.readable);
        }
    }
}

TEST(PathKind, AFileLongerThanAskedIsRefusedNotReadWithoutEnd)
{
    QTemporaryDir tmp;
    const QString file = tmp.path() + "/big";
    WriteTestFile(file, QByteArray(100, 'a'));
    QByteArray content;
    QString why;
    EXPECT_FALSE(ReadRegularFile(file, 99, &content, &why));
    EXPECT_TRUE(why.contains("volumineux")) << why.toStdString();
    EXPECT_TRUE(ReadRegularFile(file, 100, &content, &why));
    EXPECT_EQ(content.size(), 100);
}

TEST(PathKind, AFolderWhereAFolderIsExpectedIsListableAndAFileIsNot)
{
    QTemporaryDir tmp;
    WriteTestFile(tmp.path() + "/file", "x");
    EXPECT_TRUE(NotAReadableFolder(LookAtPath(tmp.path())).isEmpty());
    EXPECT_TRUE(NotAReadableFolder(LookAtPath(tmp.path() + "/file")).contains("fichier"));
    ASSERT_TRUE(MakePipe(tmp.path() + "/pipe"));
    EXPECT_TRUE(NotAReadableFolder(LookAtPath(tmp.path() + "/pipe")).contains("tube nommé"));
    EXPECT_TRUE(NotAReadableFolder(LookAtPath(tmp.path() + "/none")).contains("introuvable"));
}

} // namespace
