/*
 * Checks path handling at two levels: text alone, where QVPath and the free functions join, split
 * and judge names, and the real file system, where a QVPath is classified and moved between
 * folders. The text tests run tables of input and expected output. The last test carries one path
 * object through a chain of moves, so each step there depends on where the one before left it.
 * Results distinguish success, nothing done and distinct errors, and a refused change must leave
 * the path as it was.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include <qv/core/path.h>

#include "test_folder.h"

using namespace qv;
using namespace qv::core;

// Set refuses empty text and a cut-off UTF-8 sequence alike and keeps the old path. A constructor
// has no result to return, so bad text shows as a null Get. Move hands the text out and leaves the
// path null, which is why a second Move yields QV_NOTHING.
TEST(Path, ConstructionAndSet)
{
    QVPath p("C:\\data\\x.txt");
    EXPECT_STREQ(p.Get(), "C:/data/x.txt");
    EXPECT_EQ(p.Set(""), QV_E_INVALIDUTF8);
    EXPECT_EQ(p.Set("\xC3"), QV_E_INVALIDUTF8);
    EXPECT_STREQ(p.Get(), "C:/data/x.txt");
    EXPECT_EQ(QVPath("\xFF").Get(), nullptr);
    std::string out;
    EXPECT_EQ(p.Move(out), QV_SUCCESS);
    EXPECT_EQ(out, "C:/data/x.txt");
    EXPECT_EQ(p.Get(), nullptr);
    EXPECT_FALSE(p.SlashTerminated());
    EXPECT_EQ(p.Move(out), QV_NOTHING);
}

// A slash is added only when neither side brings one. When both do, both stay: "a/" and "/b" give
// "a//b".
TEST(Path, Append)
{
    struct Case {
        const char* base;
        const char* add;
        const char* expected;
    } cases[] = {
        {"a", "b", "a/b"}, {"a/", "b", "a/b"}, {"a", "/b", "a/b"}, {"a/", "/b", "a//b"}, {"a", "x\\y", "a/x/y"}};
    for (const Case& c : cases) {
        QVPath p(c.base);
        p.Append(c.add);
        EXPECT_STREQ(p.Get(), c.expected) << c.base << " + " << c.add;
    }
    // An empty path gets no separator, or "z" would turn into the absolute "/z".
    QVPath empty;
    empty += "z";
    EXPECT_STREQ(empty.Get(), "z");
}

// A name without a dot goes before the base's extension, so "a/file.txt" and "x" give
// "a/filex.txt"; a name with its own dot is added as a new component. A leading dot, as in ".cfg",
// or a dot in a folder's name does not count as an extension.
TEST(Path, AppendToPathAndExtension)
{
    struct Case {
        const char* base;
        const char* name;
        const char* expected;
    } cases[] = {{"a/file.txt", "x", "a/filex.txt"},
                 {"a/file.txt", "x.y", "a/file.txt/x.y"},
                 {"a/.cfg", "x", "a/.cfg/x"},
                 {"a.d/sub", "x", "a.d/sub/x"},
                 {"", "n\\m", "n/m"}};
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(AppendToPath(c.base, c.name, out), QV_SUCCESS);
        EXPECT_EQ(out, c.expected) << c.base << " " << c.name;
    }
    // Filled beforehand, to show that the output is cleared even when there is nothing to join.
    std::string out = "x";
    EXPECT_EQ(AppendToPath("", "", out), QV_NOTHING);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(AppendToPath("\xFF", "a", out), QV_E_INVALIDUTF8);

    struct Ext {
        const char* base;
        const char* ext;
        const char* expected;
    } exts[] = {{"a/b.txt", "pdf", "a/b.pdf"},
                {"a/b.txt", ".pdf", "a/b.pdf"},
                {"a/b.txt", "", "a/b"},
                {"a.d/b", "x", "a.d/b.x"}};
    // The new extension replaces the old one, with or without its dot, and an empty one strips it.
    for (const Ext& e : exts) {
        EXPECT_EQ(AppendExtensionToPath(e.base, e.ext, out), QV_SUCCESS);
        EXPECT_EQ(out, e.expected);
    }
}

// Only the last dot after the last separator splits off the extension. The folder part keeps its
// separator as written, backslash included, unlike a QVPath.
TEST(Path, SplitPath)
{
    struct Case {
        const char* path;
        const char* dir;
        const char* name;
        const char* ext;
    } cases[] = {{"C:/dir/file.tar.gz", "C:/dir/", "file.tar", "gz"},
                 {"a.b/c", "a.b/", "c", ""},
                 {"file", "", "file", ""},
                 {"d\\f.x", "d\\", "f", "x"}};
    for (const Case& c : cases) {
        std::string dir, name, ext;
        EXPECT_EQ(SplitPath(c.path, &dir, &name, &ext), QV_SUCCESS);
        EXPECT_EQ(dir, c.dir);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(ext, c.ext);
    }
    EXPECT_EQ(SplitPath("", nullptr, nullptr, nullptr), QV_NOTHING);
}

// An unusable name gives QV_NOTHING, while malformed UTF-8 is an error of its own. A trailing dot
// or space makes a name unusable.
TEST(Path, DirectoryNames)
{
    struct Case {
        const char* text;
        QVResult expected;
    } cases[] = {{"abc", QV_YES},      {"a?b", QV_NOTHING},           {"abc.", QV_NOTHING},
                 {"abc ", QV_NOTHING}, {"\xC3\xA9t\xC3\xA9", QV_YES}, {"", QV_NOTHING},
                 {"a/b", QV_NOTHING},  {"\xC3", QV_E_INVALIDUTF8}};
    for (const Case& c : cases)
        EXPECT_EQ(IsDirectoryName(c.text), c.expected) << c.text;
    EXPECT_STREQ(g_pszExt_SymbolLibrary, "orvosl");
}

TEST(Path, TypesAndMovesInTheFileSystem)
{
    TempFolder t;
    t.Write("a/b/f.txt", "x");
    QVPath p(t.Path() + "/a/b");
    EXPECT_EQ(p.GetType(), QVPath::eDirectory);
    EXPECT_EQ(QVPath(t.File("a/b/f.txt")).GetType(), QVPath::eFile);
    EXPECT_EQ(QVPath(t.File("none")).GetType(), QVPath::eNothing);
    EXPECT_EQ(QVPath().GetType(), QVPath::eEmpty);

    EXPECT_EQ(p.MoveUp(1), QV_SUCCESS);
    EXPECT_EQ(std::string(p.Get()), t.Path() + "/a");
    // Without the create flag a missing folder is no error, but the path must stay at "a" for the
    // next moves to work.
    EXPECT_EQ(p.MoveDown("new", false), QV_NOTHING);
    EXPECT_EQ(std::string(p.Get()), t.Path() + "/a");
    EXPECT_EQ(p.MoveDown("b", false), QV_SUCCESS);
    EXPECT_EQ(p.MoveUp(1), QV_SUCCESS);
    // The name is checked even when creation is asked for, and p stays in "a", so "made" lands
    // beside "b".
    EXPECT_EQ(p.MoveDown("bad?", true), QV_E_BADDIRNAME);
    EXPECT_EQ(p.MoveDown("made", true), QV_SUCCESS);
    EXPECT_TRUE(std::filesystem::is_directory(t.File("a/made")));
    EXPECT_EQ(QVPath(t.File("a/b/f.txt")).MoveDown("x", false), QV_E_NOTADIRECTORY);
    EXPECT_EQ(QVPath().MoveUp(1), QV_E_FAIL);
    EXPECT_EQ(p.MoveUp(0), QV_NOTHING);
}
