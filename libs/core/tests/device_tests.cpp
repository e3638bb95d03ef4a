/*
 * Checks the read, write and cursor rules shared by the memory device and the file device. Memory
 * tests go through borrowed buffers, owned growth, copies and moves; file tests write small files
 * into a temporary folder and open them by plain name or by QVPath. Both kinds keep a cursor that
 * reads and writes advance, so most expectations depend on the calls before them.
 */
#include <cstring>

#include <gtest/gtest.h>

#include <qv/core/iodevice.h>
#include <qv/core/path.h>

#include "test_folder.h"

using namespace qv;
using namespace qv::core;

TEST(MemoryDevice, BorrowedBufferIsReadOnly)
{
    char buffer[10] = "012345678";
    {
        QVMemoryDevice d(buffer, 10);
        EXPECT_TRUE(d.IsReadOnly());
        EXPECT_EQ(d.WriteBytes("x", 1), 0u);
        EXPECT_EQ(d.SetData("x", 1), QV_E_READONLY);
        char got[3];
        EXPECT_EQ(d.ReadBytes(got, 3), 3u);
        EXPECT_EQ(std::memcmp(got, "012", 3), 0);
    }
    EXPECT_STREQ(buffer, "012345678");
    // A size of zero gives null data even though the pointer passed in is valid.
    QVMemoryDevice empty(buffer, 0);
    EXPECT_EQ(empty.GetData(), nullptr);
}

TEST(MemoryDevice, ReadsAreAllOrNothing)
{
    QVMemoryDevice d;
    EXPECT_EQ(d.SetData("abcde", 5), QV_SUCCESS);
    char c;
    EXPECT_EQ(d.ReadBytes(&c, 1), 0u); // the cursor stands at the end
    EXPECT_EQ(d.MoveCursor(0, QVIODevice::eBegin), 0u);
    EXPECT_EQ(d.ReadBytes(&c, 1), 1u);
    d.MoveCursor(2, QVIODevice::eBegin);
    char four[4];
    // Three bytes remain after position 2, so a request for four delivers nothing and leaves the
    // cursor at 2 rather than returning a short read.
    EXPECT_EQ(d.ReadBytes(four, 4), 0u);
    EXPECT_EQ(d.GetCursorPos(), 2u);
    EXPECT_EQ(d.SetData(nullptr, 0), QV_NOTHING);
    EXPECT_EQ(d.GetSize(), 0u);
}

TEST(MemoryDevice, CursorMoves)
{
    QVMemoryDevice d;
    d.SetData("0123456789", 10);
    // From the end, a positive offset counts backwards: 10 - 2 = 8. Targets outside the data are
    // clamped to 0 or to the size.
    EXPECT_EQ(d.MoveCursor(2, QVIODevice::eEnd), 8u);
    EXPECT_EQ(d.MoveCursor(20, QVIODevice::eBegin), 10u);
    EXPECT_EQ(d.MoveCursor(-1, QVIODevice::eBegin), 0u);
    EXPECT_EQ(d.GetCursorPos(), 0u);
    EXPECT_EQ(d.MoveCursor(-3, QVIODevice::eCurrent), 0u);

    QVMemoryDevice reserve;
    EXPECT_EQ(reserve.MoveCursor(100, QVIODevice::eCurrent), 0u);
    // On an empty device a move from the beginning extends the size to 100, while the same move
    // from the current position does nothing.
    EXPECT_EQ(reserve.MoveCursor(100, QVIODevice::eBegin), 100u);
    EXPECT_EQ(reserve.GetSize(), 100u);
}

TEST(MemoryDevice, GrowthAndCopies)
{
    QVMemoryDevice d;
    EXPECT_EQ(d.WriteBytes("0123456789", 10), 10u);
    EXPECT_EQ(d.GetCapacity(), 4116u);
    QVMemoryDevice copy(d);
    EXPECT_EQ(copy.GetSize(), 10u);
    EXPECT_NE(copy.GetData(), d.GetData());
    QVMemoryDevice moved(std::move(copy));
    EXPECT_EQ(moved.GetSize(), 10u);
    EXPECT_EQ(copy.GetSize(), 0u);
    std::string big(10000, 'x');
    EXPECT_EQ(d.WriteBytes(big.data(), 10000), 10000u);
    EXPECT_EQ(d.GetSize(), 10010u);
    EXPECT_EQ(std::memcmp(d.GetData(), "0123456789", 10), 0);
}

TEST(FileDevice, OpenModesAndByteOrderMark)
{
    TempFolder t;
    t.Write("bom", "\xEF\xBB\xBFxyz");
    t.Write("two", "ab");
    QVFile f;
    EXPECT_EQ(f.Open(t.File("bom").c_str(), 0x181), QV_SUCCESS);
    EXPECT_EQ(f.GetCursorPos(), 3u);
    EXPECT_EQ(f.Open(t.File("bom").c_str(), 1), QV_E_ALREADYOPEN);
    EXPECT_EQ(f.Close(), QV_SUCCESS);
    EXPECT_EQ(f.Close(), QV_NOTHING);
    // Two bytes are too few for the three-byte mark, so the cursor must be back at 0 after the
    // check.
    EXPECT_EQ(f.Open(t.File("two").c_str(), 0x181), QV_SUCCESS);
    EXPECT_EQ(f.GetCursorPos(), 0u);
    EXPECT_EQ(f.GetSize(), 2u);
    f.Close();
    EXPECT_EQ(f.Open("", 1), QV_E_INVALIDARG);
    EXPECT_EQ(f.Open(t.File("two").c_str(), 0), QV_E_INVALIDARG);
    EXPECT_EQ(f.Open(t.File("two").c_str(), 0x4), QV_E_INVALIDARG);
    // The plain-name overload reports a missing file with this code; the QVPath overload returns
    // QV_E_NOFILETOREAD instead.
    EXPECT_EQ(f.Open(t.File("missing").c_str(), 1), QVFailure(0x8002002A));
}

TEST(FileDevice, OpenThroughAPath)
{
    TempFolder t;
    QVFile f;
    EXPECT_EQ(f.Open(QVPath(t.File("new")), 1), QV_E_NOFILETOREAD);
    EXPECT_EQ(f.Open(QVPath(t.File("new")), 2), QV_SUCCESS);
    EXPECT_EQ(f.WriteBytes("line1\nline2", 11), 11u);
    f.Close();
    EXPECT_EQ(f.Open(QVPath(t.File("new")), 1), QV_SUCCESS);
    std::string line;
    EXPECT_EQ(f.ReadLine(line), 6u);
    EXPECT_EQ(line, "line1\n");
    EXPECT_EQ(f.ReadLine(line), 5u);
    EXPECT_EQ(f.ReadLine(line), 0u);
    // Unlike the memory device, a file takes a negative offset from the end: 11 - 2 = 9.
    EXPECT_EQ(f.MoveCursor(-2, QVIODevice::eEnd), 9u);
    char two[3] = {};
    EXPECT_EQ(f.ReadBytes(two, 2), 2u);
    EXPECT_STREQ(two, "e2");
    QVFile other(std::move(f));
    EXPECT_FALSE(f.IsOpen());
    EXPECT_TRUE(other.IsOpen());
}
