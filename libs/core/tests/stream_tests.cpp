/*
 * Writes values to a QVDataStream, rewinds and reads them back, and in places compares the raw
 * bytes as well. Reads must follow the order of the writes, because each one continues where the
 * last stopped. Variables are mostly given a different value before a read, so that an empty or
 * null result can only come from the stream.
 */
#include <cstdlib>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include <qv/core/datastream.h>
#include <qv/core/iodevice.h>
#include <qv/core/path.h>
#include <qv/core/variant.h>

using namespace qv;
using namespace qv::core;

namespace {

// Takes everything in the device, wherever the stream stands. The cast is unchecked, so the stream
// must be on a memory device.
std::vector<std::uint8_t> Bytes(const QVDataStream& s)
{
    auto* d = static_cast<QVMemoryDevice*>(s.GetDevice());
    return std::vector<std::uint8_t>(d->GetData(), d->GetData() + d->GetSize());
}

} // namespace

// A text is a four-byte length, low byte first, and its bytes without a terminator: 4 + 3 = 7 for
// "abc". Null and empty texts stay distinct when read back as const char*.
TEST(DataStream, TextsAndTheirLengths)
{
    QVDataStream s;
    s << "abc";
    EXPECT_EQ(Bytes(s), (std::vector<std::uint8_t>{3, 0, 0, 0, 'a', 'b', 'c'}));
    EXPECT_EQ(s.GetSize(), 7u);
    s << static_cast<const char*>(nullptr) << std::string();
    s.Rewind();
    std::string text;
    s >> text;
    EXPECT_EQ(text, "abc");
    const char* none = "x";
    s >> none;
    EXPECT_EQ(none, nullptr);
    text = "y";
    s >> text;
    EXPECT_EQ(text, "");
}

// The length promises 5 bytes but 3 follow; the partial text must not be handed out.
TEST(DataStream, ShortDataLeavesEmptyResults)
{
    std::uint8_t bytes[] = {5, 0, 0, 0, 'a', 'b', 'c'};
    {
        QVMemoryDevice d(bytes, sizeof bytes);
        QVDataStream s(&d);
        std::string text = "x";
        s >> text;
        EXPECT_EQ(text, "");
    }
    QVMemoryDevice d(bytes, sizeof bytes);
    QVDataStream s(&d);
    // Never dereferenced: it only has to be non-null, so that the null afterwards is the read's
    // doing.
    char* raw = reinterpret_cast<char*>(1);
    s >> raw;
    EXPECT_EQ(raw, nullptr);
}

TEST(DataStream, CurrencyUuidAndPath)
{
    QVDataStream s;
    s << QVCurrency(1.5, QVCurrency::eEUR);
    EXPECT_EQ(Bytes(s), (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0xF8, 0x3F, 0xD2, 0x03, 0, 0}));
    QVUUID id;
    s << id << QVPath("a\\b");
    s.Rewind();
    QVCurrency c;
    QVUUID back(static_cast<const QVUUID::UUID*>(nullptr));
    QVPath p;
    s >> c >> back >> p;
    EXPECT_EQ(c, QVCurrency(1.5, QVCurrency::eEUR));
    EXPECT_EQ(back, id);
    EXPECT_STREQ(p.Get(), "a/b");
    QVCurrency exhausted(7, QVCurrency::eUSD);
    s >> exhausted;
    EXPECT_TRUE(exhausted.IsNull());
    QVUUID gone;
    s >> gone;
    EXPECT_TRUE(gone.IsNull());
}

TEST(DataStream, Variants)
{
    QVDataStream s;
    QVVariant text;
    text.SetValue("ab");
    s << text;
    std::vector<std::uint8_t> bytes = Bytes(s);
    // 12 bytes of header and 3 of text, as a variant counts the terminator: bytes[0] is that
    // length, bytes[10] the text type 40 and bytes[14] the terminator.
    ASSERT_EQ(bytes.size(), 15u);
    EXPECT_EQ(bytes[0], 3);
    EXPECT_EQ(bytes[8], 0);
    EXPECT_EQ(bytes[10], 40);
    EXPECT_EQ(bytes[14], 0);
    QVVariant id;
    id.SetValue(QVUUID());
    s << id;
    // Reads back correctly only if both variants consumed exactly their own bytes.
    s << "tail";
    s.Rewind();
    QVVariant a, b;
    s >> a >> b;
    EXPECT_EQ(a, text);
    EXPECT_EQ(b, id);
    std::string tail;
    s >> tail;
    EXPECT_EQ(tail, "tail");
}

TEST(DataStream, SwapBuffer)
{
    std::uint8_t b[] = {1, 2, 3, 4};
    QVDataStream::SwapBuffer(b, 4);
    EXPECT_EQ(b[0], 4);
    EXPECT_EQ(b[3], 1);
    // With an odd length the middle byte stays in place.
    std::uint8_t odd[] = {1, 2, 3};
    QVDataStream::SwapBuffer(odd, 3);
    EXPECT_EQ(odd[0], 3);
    EXPECT_EQ(odd[1], 2);
    // Holds only on a little-endian machine.
    EXPECT_EQ(QVDataStream::GetSystemEndianness(), QVDataStream::eLittleEndian);
}
