// Read-only file views: reads inside the mapped length, refusals outside it,
// and writes made to the file in place seen through the view.
#include "platform/files/file_view.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace platform;

namespace {

// An ASSERT here returns from this helper only, so the calling test runs on after a failed write,
// already marked as failed. The default mode creates or truncates the file, and f closes on
// return, which flushes the bytes before a view is opened.
void Write(const QString& name, const QByteArray& bytes, QIODevice::OpenMode mode = QIODevice::WriteOnly)
{
    QFile f(name);
    ASSERT_TRUE(f.open(mode));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

} // namespace

TEST(FileView, ReadsOnlyWhatLiesInTheMappedLength)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("f.bin");
    Write(name, "0123456789");
    TFileView view;
    ASSERT_TRUE(view.Open(name));
    EXPECT_EQ(view.Size(), 10);
    struct TCase {
        int64_t offset, size;
        bool served;
        const char* bytes;
    };
    // The view holds 10 bytes: 6+4 ends exactly at the end and 10+0 is an empty read there, both
    // served, while 8+3 reaches 11 and is refused. With INT64_MAX, offset plus size would overflow
    // a signed 64-bit sum, so a bounds check cannot simply add them.
    const TCase cases[] = {
        {0, 4, true, "0123"}, {6, 4, true, "6789"},  {9, 1, true, "9"},   {10, 0, true, ""},
        {8, 3, false, ""},    {10, 1, false, ""},    {-1, 2, false, ""},  {2, -1, false, ""},
        {INT64_MAX, 2, false, ""}, {2, INT64_MAX, false, ""},
    };
    for (const TCase& c : cases) {
        char out[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
        const bool served = view.Read(out, c.size, c.offset);
        EXPECT_EQ(served, c.served) << c.offset << "+" << c.size;
        if (served)
            EXPECT_EQ(QByteArray(out, int(c.size)), QByteArray(c.bytes)) << c.offset;
        else
            EXPECT_EQ(out[0], 'x') << "a refused read copies nothing: " << c.offset;
    }
}

TEST(FileView, ShowsWritesInPlaceButNotBytesAppendedAfterItOpened)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("f.bin");
    Write(name, "aaaaaaaa");
    TFileView view;
    ASSERT_TRUE(view.Open(name));
    {
        // ReadWrite keeps the eight bytes already there, where WriteOnly alone would truncate the
        // file under the open view; Unbuffered hands each write to the system at once.
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
        ASSERT_TRUE(f.seek(2));
        ASSERT_EQ(f.write("bb"), 2);
        ASSERT_TRUE(f.seek(8));
        ASSERT_EQ(f.write("cc"), 2);
    }
    char out[10] = {};
    ASSERT_TRUE(view.Read(out, 8, 0));
    EXPECT_EQ(QByteArray(out, 8), QByteArray("aabbaaaa"));
    // The file now has 10 bytes, but the view keeps the length of 8 it opened with.
    EXPECT_FALSE(view.Read(out, 2, 8));
    view.Close();
    EXPECT_FALSE(view.IsOpen());
    EXPECT_FALSE(view.Read(out, 1, 0));
}

TEST(FileView, AMissingOrEmptyFileGivesNoView)
{
    QTemporaryDir dir;
    TFileView view;
    EXPECT_FALSE(view.Open(dir.filePath("none.bin")));
    const QString empty = dir.filePath("empty.bin");
    // Writing no bytes still creates the file, so this refusal is about its zero length, not its
    // absence.
    Write(empty, QByteArray());
    EXPECT_FALSE(view.Open(empty));
    EXPECT_FALSE(view.IsOpen());
    EXPECT_FALSE(view.Open(dir.path())); // a folder
}
