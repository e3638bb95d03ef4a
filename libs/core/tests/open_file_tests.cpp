// The libraries' one opening of a file: each kind that may stand where a
// library expects a file, opened each way the libraries open one (to read,
// to write anew, to append, as a stream, read whole, as a plug-in, as the
// log sink's file), never waits and refuses all but a regular file, which
// it leaves as it stood.
#include <qv/core/filesystem.h>
#include <qv/core/iodevice.h>
#include <qv/core/open_file.h>
#include <qv/core/plugin.h>

#include "test_folder.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <functional>

namespace {

using namespace qv;
using namespace qv::core;

// One row of the table: `make` puts the kind at the path and returns false where the system will
// not allow it, and `regular` is the answer expected of each opening. A link counts as what it
// leads to, so LinkToRegular expects true.
struct TKind {
    const char* name;
    std::function<bool(const TempFolder&, const std::string& path)> make;
    bool regular;
};

// Binding is what makes the node in the file system. It outlives the closed descriptor, so a
// socket with nobody listening is left for the test.
bool MakeSocket(const std::string& path)
{
    sockaddr_un address{};
    // A path as long as sun_path is refused too, because the zero byte after it must still fit;
    // the zeroed address supplies that byte.
    if (path.size() >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}

// Regular writes to the name "here" and ignores its path argument, so it relies on the test using
// that same name for the path.
const TKind kKinds[] = {
    {"Regular", [](const TempFolder& t, const std::string& p) { t.Write("here", "old"); return true; }, true},
    {"Folder", [](const TempFolder&, const std::string& p) { return ::mkdir(p.c_str(), 0700) == 0; }, false},
    {"Pipe", [](const TempFolder&, const std::string& p) { return ::mkfifo(p.c_str(), 0600) == 0; }, false},
    {"Socket", [](const TempFolder&, const std::string& p) { return MakeSocket(p); }, false},
    // A device of the test's own (the numbers of the null device).
    {"Device", [](const TempFolder&, const std::string& p) { return ::mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; },
     false},
    {"Dangling", [](const TempFolder& t, const std::string& p) { return ::symlink(t.File("nowhere").c_str(), p.c_str()) == 0; },
     false},
    {"Loop", [](const TempFolder&, const std::string& p) { return ::symlink(p.c_str(), p.c_str()) == 0; }, false},
    {"LinkToPipe",
     [](const TempFolder& t, const std::string& p) {
         // The pipe has to exist as well as the link, or this row would only repeat Dangling.
         return ::mkfifo(t.File("pipe").c_str(), 0600) == 0 && ::symlink(t.File("pipe").c_str(), p.c_str()) == 0;
     },
     false},
    {"LinkToRegular",
     [](const TempFolder& t, const std::string& p) {
         // The target holds the same "old" as Regular, so both rows share one expected content.
         t.Write("real", "old");
         return ::symlink(t.File("real").c_str(), p.c_str()) == 0;
     },
     true},
};

// Size and times are left out on purpose: a regular file is written to during the test, yet must
// keep its mode and inode.
struct TNode {
    bool exists = false;
    mode_t mode = 0;
    ino_t inode = 0;
    bool operator==(const TNode&) const = default;
};

// lstat looks at a link itself. With stat, Dangling and Loop would give the "does not exist" value
// before and after, and the comparison would prove nothing.
TNode NodeAt(const std::string& path)
{
    struct stat st{};
    if (::lstat(path.c_str(), &st) != 0)
        return {};
    return {true, st.st_mode, st.st_ino};
}

class CoreOpenEachKind : public ::testing::TestWithParam<TKind> {};

// The openings share one file, so their order matters: appending turns "old" into "oldnew", the
// whole read checks that, and only then does WriteUTF8File put other text there. On a pipe with no
// other end, an opening that waits would hang the test here.
TEST_P(CoreOpenEachKind, OpensOnlyARegularFileWithoutWaiting)
{
    const TKind& k = GetParam();
    TempFolder tmp;
    const std::string path = tmp.File("here");
    // Making a device node usually needs privileges, so that row is skipped for an ordinary user.
    if (!k.make(tmp, path))
        GTEST_SKIP() << "this kind cannot be made here";
    const TNode before = NodeAt(path);

    int error = 0;
    const int read = OpenRegularFile(path.c_str(), O_RDONLY, &error);
    EXPECT_EQ(read >= 0, k.regular) << std::strerror(error);
    if (read >= 0) {
        // O_NONBLOCK would stay on the descriptor and change how the caller's later calls behave,
        // so it must not be left set.
        EXPECT_FALSE(::fcntl(read, F_GETFL) & O_NONBLOCK);
        // Close-on-exec keeps the descriptor from passing into a program started with exec.
        EXPECT_TRUE(::fcntl(read, F_GETFD) & FD_CLOEXEC);
        ::close(read);
    }
    // An ordinary append opening creates a missing file, so for Dangling this also asks that
    // nothing be made through the link.
    std::FILE* stream = OpenRegularStream(path.c_str(), "ab", &error);
    EXPECT_EQ(stream != nullptr, k.regular);
    if (stream) {
        std::fputs("new", stream);
        std::fclose(stream);
    }
    std::string content;
    EXPECT_EQ(ReadRegularFile(path.c_str(), 1024, content, &error), k.regular);
    EXPECT_EQ(content, k.regular ? "oldnew" : "");
    EXPECT_EQ(WriteUTF8File(path.c_str(), "text", false) == QV_SUCCESS, k.regular);
    QVFile file;
    EXPECT_EQ(file.Open(path.c_str(), QVFile::eRead) == QV_SUCCESS, k.regular);
    // The same inode means a regular file was written in place rather than replaced, and a link is
    // still that link.
    EXPECT_EQ(NodeAt(path), before) << "what stands there stays";
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Table, CoreOpenEachKind, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<TKind>& info) { return std::string(info.param.name); });

TEST(CoreOpenFile, AFileIsEmptiedOnlyOnceKnownToBeRegularAndAWholeReadIsBounded)
{
    TempFolder tmp;
    tmp.Write("f", "0123456789");
    int error = 0;
    const int fd = OpenRegularFile(tmp.File("f").c_str(), O_WRONLY | O_TRUNC, &error);
    ASSERT_GE(fd, 0);
    ::close(fd);
    EXPECT_EQ(tmp.Read("f"), "");
    // The first half left the file empty, which would fit any limit; ten bytes against a limit of
    // 4 must give EFBIG.
    tmp.Write("f", "0123456789");
    std::string content;
    EXPECT_FALSE(ReadRegularFile(tmp.File("f").c_str(), 4, content, &error));
    EXPECT_EQ(error, EFBIG);
    ASSERT_EQ(::symlink(tmp.File("nowhere").c_str(), tmp.File("dangling").c_str()), 0);
    // With O_CREAT, a plain open follows a dangling link and creates its target.
    EXPECT_LT(OpenRegularFile(tmp.File("dangling").c_str(), O_WRONLY | O_CREAT, &error), 0);
    EXPECT_FALSE(std::filesystem::exists(tmp.File("nowhere"))) << "nothing made through a link leading nowhere";
}

// Opening a pipe for reading waits for a writer, and none ever comes here; the load has to return
// null instead.
TEST(CoreOpenFile, APluginThatIsAPipeIsNotLoadedAndNotWaitedOn)
{
    TempFolder tmp;
    ASSERT_EQ(::mkfifo(tmp.File("graphs.so").c_str(), 0600), 0);
    EXPECT_EQ(QVLibrary::Load(tmp.File("graphs.so").c_str()), nullptr);
}

} // namespace
