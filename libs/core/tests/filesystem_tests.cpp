/*
 * Exercises the file system helpers against real files in a temporary folder that each test fills
 * for itself. The tests pin down which result code stands for which situation, since a missing
 * item, an item of the wrong kind and a name that is not UTF-8 are told apart. Listing results are
 * made relative to the folder and sorted before comparison, because the order of directory entries
 * is not fixed. The text file tests cover how the byte order mark is stripped on reading and added
 * on writing.
 */
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include <qv/core/filesystem.h>

#include "test_folder.h"

using namespace qv;
using namespace qv::core;

namespace {

// Cuts the base folder and the separator after it from each path, so each path must begin with
// base and be longer than it.
std::vector<std::string> Names(std::vector<std::string> paths, const std::string& base)
{
    for (auto& p : paths)
        p = p.substr(base.size() + 1);
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace

TEST(FileSystem, ExistenceTests)
{
    TempFolder t;
    t.Write("f.txt", "abc");
    EXPECT_EQ(FileExists(t.File("f.txt").c_str()), QV_YES);
    EXPECT_EQ(FileExists(t.Path().c_str()), QV_E_NOTFOUND);
    EXPECT_EQ(DirectoryExists(t.File("f.txt").c_str()), QV_E_NOTADIRECTORY);
    EXPECT_EQ(DirectoryExists(t.Path().c_str()), QV_YES);
    EXPECT_EQ(FileExists("\xFF"), QV_E_INVALIDUTF8);
    std::uint64_t size = 0;
    EXPECT_EQ(GetFileSize(t.File("f.txt").c_str(), size), QV_SUCCESS);
    EXPECT_EQ(size, 3u);
    // A folder has no file size here: it is reported as not found, just as FileExists does.
    EXPECT_EQ(GetFileSize(t.Path().c_str(), size), QV_E_NOTFOUND);
}

TEST(FileSystem, Folders)
{
    std::string dir;
    EXPECT_EQ(GetProcessDirectory(dir), QV_SUCCESS);
    EXPECT_EQ(DirectoryExists(dir.c_str()), QV_YES);
    EXPECT_EQ(GetCoreDirectory(dir), QV_SUCCESS);
    EXPECT_TRUE(std::filesystem::exists(dir + "/libcore.so")) << dir;
    EXPECT_EQ(GetTempDirectory(dir), QV_SUCCESS);
    EXPECT_NE(dir.back(), '/');
}

TEST(FileSystem, CreateDeleteRename)
{
    TempFolder t;
    EXPECT_EQ(CreateDirectories(t.Path().c_str()), QV_NOTHING);
    EXPECT_EQ(CreateDirectories(t.File("a/b/c").c_str()), QV_SUCCESS);
    EXPECT_TRUE(std::filesystem::is_directory(t.File("a/b/c")));
    t.Write("a/b/c/f", "x");
    // RenameFile works on files; a directory as the source counts as not found and stays where it
    // is.
    EXPECT_EQ(RenameFile(t.File("a").c_str(), t.File("z").c_str()), QV_E_NOTFOUND);
    t.Write("target", "old");
    EXPECT_EQ(RenameFile(t.File("a/b/c/f").c_str(), t.File("target").c_str()), QV_SUCCESS);
    EXPECT_EQ(t.Read("target"), "x");
    // Deleting a missing file is a harmless QV_NOTHING, but deleting a missing directory further
    // down is the error QV_E_NOTADIRECTORY.
    EXPECT_EQ(DeleteFileW(t.File("missing").c_str()), QV_NOTHING);
    EXPECT_EQ(DeleteFileW(t.File("target").c_str()), QV_SUCCESS);
    // The folder still holds b/c, so this also shows that the deletion is recursive.
    EXPECT_EQ(DeleteDirectory(t.File("a").c_str()), QV_SUCCESS);
    EXPECT_FALSE(std::filesystem::exists(t.File("a")));
    EXPECT_EQ(DeleteDirectory(t.File("a").c_str()), QV_E_NOTADIRECTORY);
}

TEST(FileSystem, ListDirectory)
{
    TempFolder t;
    t.Write("a.txt", "1");
    t.Write("b.doc", "2");
    t.Write("sub/c.txt", "3");
    t.Write(".hidden.txt", "4");
    std::vector<std::string> out;
    // ListDirectory includes dot files without being asked, whereas ScanDirectory needs
    // eListHiddenFiles for them.
    EXPECT_EQ(ListDirectory(t.Path().c_str(), "*.txt", eListFiles, &out), 2u);
    EXPECT_EQ(Names(out, t.Path()), (std::vector<std::string>{".hidden.txt", "a.txt"}));
    out.clear();
    // The name sub does not match the pattern, yet its content is found: the pattern filters what
    // is reported, not which folders are entered.
    EXPECT_EQ(ListDirectory(t.Path().c_str(), "*.txt", eListFiles | eListRecursive, &out), 3u);
    EXPECT_EQ(Names(out, t.Path()), (std::vector<std::string>{".hidden.txt", "a.txt", "sub/c.txt"}));
    out.clear();
    EXPECT_EQ(ListDirectory(t.Path().c_str(), nullptr, eListDirectories, &out), 1u);
    EXPECT_EQ(Names(out, t.Path()), (std::vector<std::string>{"sub"}));
    EXPECT_EQ(ListDirectory("\xFF", nullptr, eListFiles, nullptr), 0u);
}

TEST(FileSystem, ScanDirectoryHiddenAndStops)
{
    TempFolder t;
    t.Write("a.txt", "12");
    t.Write(".h.txt", "1");
    t.Write("sub/c1", "1");
    t.Write("sub/c2", "1");
    std::vector<std::string> seen;
    auto record = [&](const FileEntity* e) {
        // Records an entry as relative path and flags, so a hidden file shows up as ".h.txt:2" and
        // a plain one as "a.txt:0".
        seen.push_back(std::string(e->path).substr(t.Path().size() + 1) + ":" + std::to_string(e->flags));
        return true;
    };
    EXPECT_EQ(ScanDirectory(t.Path().c_str(), nullptr, eListFiles, record, nullptr), 1u);
    EXPECT_EQ(seen, (std::vector<std::string>{"a.txt:0"}));
    seen.clear();
    EXPECT_EQ(ScanDirectory(t.Path().c_str(), nullptr, eListFiles | eListHiddenFiles, record, nullptr), 2u);
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{".h.txt:2", "a.txt:0"}));

    // A callback refusing its first entry in sub stops sub only.
    int inSub = 0;
    auto stopInSub = [&](const FileEntity* e) {
        if (std::string(e->path).find("/sub/") != std::string::npos) {
            ++inSub;
            return false;
        }
        return true;
    };
    // The refused entry is not counted, which leaves a.txt as the single result. Whichever of c1
    // and c2 comes first, the other is not offered.
    EXPECT_EQ(ScanDirectory(t.Path().c_str(), nullptr, eListFiles | eListRecursive, stopInSub, nullptr), 1u);
    EXPECT_EQ(inSub, 1);
}

TEST(FileSystem, ReadUTF8File)
{
    TempFolder t;
    // The mark and "abc" are separate literals because a, b and c are hex digits and would
    // otherwise be read as part of the last escape.
    struct Case {
        const char* bytes;
        std::size_t length;
        QVResult result;
        const char* text;
    } cases[] = {{"\xEF\xBB\xBF"
                  "abc",
                  6, QV_SUCCESS, "abc"},
                 {"\xEF\xBB\xBF", 3, QV_NOTHING, ""},
                 {"", 0, QV_NOTHING, ""},
                 {"\xFF", 1, QV_E_INVALIDUTF8, "\xFF"},
                 {"plain", 5, QV_SUCCESS, "plain"}};
    for (const Case& c : cases) {
        t.Write("f", std::string(c.bytes, c.length));
        // The old text shows that the output is replaced even when the file is empty or invalid;
        // invalid bytes are handed over as they are. A missing file, tested below, leaves the
        // output alone.
        std::string out = "previous";
        EXPECT_EQ(ReadUTF8File(t.File("f").c_str(), out), c.result);
        EXPECT_EQ(out, c.text);
    }
    std::string out = "kept";
    EXPECT_EQ(ReadUTF8File(t.File("missing").c_str(), out), QV_E_NOTFOUND);
    EXPECT_EQ(out, "kept");
}

TEST(FileSystem, WriteUTF8File)
{
    TempFolder t;
    EXPECT_EQ(WriteUTF8File(t.File("f").c_str(), "abc", false), QV_SUCCESS);
    EXPECT_EQ(t.Read("f"),
              "\xEF\xBB\xBF"
              "abc");
    // Appending to a file that already has the mark adds the text alone, giving 3 + 3 + 3 bytes.
    EXPECT_EQ(WriteUTF8File(t.File("f").c_str(), "abc", true), QV_SUCCESS);
    EXPECT_EQ(t.Read("f"),
              "\xEF\xBB\xBF"
              "abcabc");
    // 0xC3 opens a two-byte sequence that has no second byte here.
    EXPECT_EQ(WriteUTF8File(t.File("g").c_str(), "\xC3", false), QV_E_INVALIDUTF8);
    // Missing parent folders are not created; the write fails.
    EXPECT_EQ(WriteUTF8File(t.File("no/dir/f").c_str(), "x", false), QVFailure(0x8002002A));
}
