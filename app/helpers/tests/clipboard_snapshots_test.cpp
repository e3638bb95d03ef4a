// Clipboard formats kept in a stream and put back.
#include "helpers/clipboard_snapshots.h"

#include "platform/clipboard/clipboard_formats.h"
#include "platform/testing/test_application.h"

#include <QBuffer>
#include <QClipboard>
#include <QMimeData>

#include <gtest/gtest.h>

namespace {

// The clipboard is shared by the whole process, so it is emptied before and after each test. The
// private format is registered at run time; its number is whatever the registration returns, which
// is why the tests compute the expected bytes from it.
class ClipboardSnapshots : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application object has to exist before QGuiApplication::clipboard() is used.
        platform::test_support::app();
        privateFormat = platform::RegisterClipboardFormat(QStringLiteral("FERLAN TEST SNAPSHOT FORMAT"));
        privateMime = platform::ClipboardFormatMime(privateFormat);
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    // Replaces the whole clipboard content in one go. A null text or an empty MIME name leaves
    // that part out, so a test can offer text, a private block or both.
    static void put(const QString& text, const QString& mime, const QByteArray& block)
    {
        auto* data = new QMimeData;
        if (!text.isNull())
            data->setText(text);
        if (!mime.isEmpty())
            data->setData(mime, block);
        // The clipboard takes ownership of the object, hence no delete.
        QGuiApplication::clipboard()->setMimeData(data);
    }

    uint16_t privateFormat = 0;
    QString privateMime;
};

TEST_F(ClipboardSnapshots, AFormatTheClipboardLacksLeavesTheStreamUnchanged)
{
    put(QStringLiteral("only text"), QString(), QByteArray());
    QByteArray bytes("before");
    QBuffer stream(&bytes);
    ASSERT_TRUE(stream.open(QIODevice::ReadWrite));
    // A buffer opened for reading and writing starts at 0; from the end, a stray write would
    // lengthen the bytes instead of hiding inside them.
    stream.seek(bytes.size());
    fer::SaveClipboardFormat(privateFormat, stream);
    fer::SaveClipboardFormat(0xFFFF, stream); // a number nothing stands for
    EXPECT_EQ(bytes, QByteArray("before"));
}

// A record is the format number in 2 bytes, the size in 4 and then the data, both numbers with the
// low byte first. Four bytes of data give the size 04 00 00 00 and a record of 10 bytes.
TEST_F(ClipboardSnapshots, TheRecordHoldsTheNumberTheSizeAndTheBytes)
{
    // The length is given because the block contains a zero byte, where a plain C string would
    // end.
    const QByteArray block("\x01\x00\x02\xff", 4);
    put(QString(), privateMime, block);
    QByteArray bytes;
    QBuffer stream(&bytes);
    ASSERT_TRUE(stream.open(QIODevice::ReadWrite));
    fer::SaveClipboardFormat(privateFormat, stream);
    ASSERT_EQ(bytes.size(), 6 + 4);
    EXPECT_EQ(static_cast<uint8_t>(bytes[0]), privateFormat & 0xFF);
    EXPECT_EQ(static_cast<uint8_t>(bytes[1]), privateFormat >> 8);
    EXPECT_EQ(bytes.mid(2, 4), QByteArray("\x04\x00\x00\x00", 4));
    EXPECT_EQ(bytes.mid(6), block);
}

TEST_F(ClipboardSnapshots, TextAndPrivateSnapshotsComeBackTwiceOnAnEmptiedClipboard)
{
    // 13 characters, the zero and 11 more make 25.
    const QByteArray block("circuit block\0with a zero", 25);
    put(QStringLiteral("C1\tC2"), privateMime, block);
    QByteArray bytes;
    QBuffer stream(&bytes);
    ASSERT_TRUE(stream.open(QIODevice::ReadWrite));
    fer::SaveClipboardFormat(platform::CF_UNICODETEXT, stream);
    fer::SaveClipboardFormat(privateFormat, stream);

    // Records come back in the order they were saved, one per call. The second restore must add to
    // the clipboard and not replace it, since text and block are both expected afterwards. The
    // second round shows that the stream can be replayed after a seek to 0.
    for (int round = 0; round < 2; ++round) {
        QGuiApplication::clipboard()->clear();
        ASSERT_TRUE(stream.seek(0));
        EXPECT_EQ(fer::RestoreClipboardFormat(stream), platform::CF_UNICODETEXT);
        EXPECT_EQ(fer::RestoreClipboardFormat(stream), privateFormat);
        EXPECT_TRUE(stream.atEnd());
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->text(), QStringLiteral("C1\tC2")) << round;
        EXPECT_EQ(data->data(privateMime), block) << round;
    }
}

// The full record is 6 + 100 bytes, and each case keeps a shorter beginning of it. Whatever the
// cut, the text already on the clipboard has to survive, so the restore may not touch the
// clipboard before it has all the data.
TEST_F(ClipboardSnapshots, ACutRecordPlacesNothingAndGivesItsFormat)
{
    const QByteArray block(100, 'x');
    put(QString(), privateMime, block);
    QByteArray whole;
    {
        QBuffer stream(&whole);
        ASSERT_TRUE(stream.open(QIODevice::WriteOnly));
        fer::SaveClipboardFormat(privateFormat, stream);
    }
    ASSERT_EQ(whole.size(), 106);
    struct Case {
        int kept;           // bytes of the record left in the stream
        uint16_t expected;  // what the restore returns
    };
    const Case cases[] = {
        {0, 0},
        {1, static_cast<uint16_t>(privateFormat & 0xFF)}, // half a format number: what was read
        {2, privateFormat},
        {5, privateFormat}, // cut in the size
        {6, privateFormat},
        {105, privateFormat}, // one byte of data short
    };
    for (const Case& c : cases) {
        put(QStringLiteral("kept"), QString(), QByteArray());
        QByteArray cut = whole.left(c.kept);
        QBuffer stream(&cut);
        ASSERT_TRUE(stream.open(QIODevice::ReadOnly));
        EXPECT_EQ(fer::RestoreClipboardFormat(stream), c.expected) << c.kept;
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        EXPECT_FALSE(data->hasFormat(privateMime)) << c.kept;
        EXPECT_EQ(data->text(), QStringLiteral("kept")) << c.kept;
    }
}

// The size is the largest positive value of a signed 32-bit number, so a test for negative sizes
// would let it through; it has to be compared with what the stream still holds.
TEST_F(ClipboardSnapshots, ASizeBeyondTheStreamReservesNothing)
{
    // Format, then a size of 2 GB - 1 with four bytes behind it.
    QByteArray record;
    record.append(static_cast<char>(privateFormat & 0xFF)).append(static_cast<char>(privateFormat >> 8));
    record.append("\xff\xff\xff\x7f", 4).append("abcd");
    QBuffer stream(&record);
    ASSERT_TRUE(stream.open(QIODevice::ReadOnly));
    EXPECT_EQ(fer::RestoreClipboardFormat(stream), privateFormat);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // The clipboard was emptied in SetUp, so having no data object at all is accepted too.
    EXPECT_TRUE(!data || !data->hasFormat(privateMime));
}

} // namespace
