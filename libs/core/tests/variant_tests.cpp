/*
 * Checks QVVariant as a typed value and as a raw record, a 12-byte header followed by any data too
 * large for it. Tests either set values through SetValue or build a header by hand and assign it,
 * then read the value back through the To... conversions. The flag passed to those conversions
 * decides whether a looser conversion, such as from text or with loss of a fraction, is allowed;
 * range limits apply either way.
 */
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include <qv/core/iodevice.h>
#include <qv/core/variant.h>

using namespace qv;
using namespace qv::core;

namespace {

// Assigns a hand-made header, which lets a test choose type and bits freely. It suits only types
// whose value fits in the 8 bytes, since no data follows the header.
QVVariant Raw(std::uint16_t type, std::uint64_t bits)
{
    QVVariant::Variant h{};
    h.type = type;
    h.value.u = bits;
    QVVariant v;
    v = h;
    return v;
}

// Copies the bit pattern; a plain conversion to an integer would turn 2.7 into 2.
QVVariant RawDouble(std::uint16_t type, double d)
{
    std::uint64_t bits;
    std::memcpy(&bits, &d, 8);
    return Raw(type, bits);
}

QVVariant Text(const char* t)
{
    QVVariant v;
    v.SetValue(t);
    return v;
}

} // namespace

// Null has no value to convert, so even the permissive flag does not turn it into 0.
TEST(Variant, DefaultIsNull)
{
    QVVariant v;
    EXPECT_TRUE(v.IsNull());
    EXPECT_EQ(v.GetTypeID(), 0);
    EXPECT_EQ(v.GetSize(), 0u);
    EXPECT_EQ(v.GetRawSize(), 12u);
    std::int32_t i;
    EXPECT_EQ(v.ToInt(i, true), QV_E_FAIL);
}

TEST(Variant, TextValues)
{
    QVVariant v = Text("abc");
    EXPECT_EQ(v.GetTypeID(), 40);
    // The length counts the terminator: 3 + 1 = 4, and with the 12-byte header the raw size is 16.
    EXPECT_EQ(v.GetRawPtr()->value.length, 4u);
    EXPECT_EQ(v.GetSize(), 4u);
    EXPECT_EQ(v.GetRawSize(), 16u);
    EXPECT_STREQ(v.GetCStringPtr(), "abc");
    std::int32_t i = 0;
    EXPECT_EQ(v.ToInt(i, false), QV_E_FAIL);
    EXPECT_EQ(v.ToInt(i, true), QV_E_FAIL);

    // Empty text is a value, not null. As a number it gives 0, but with QV_NOTHING, so a caller
    // can tell it from a real "0".
    QVVariant empty = Text("");
    EXPECT_FALSE(empty.IsNull());
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_STREQ(empty.GetCStringPtr(), "");
    std::string s = "x";
    EXPECT_EQ(empty.ToString(s, false), QV_SUCCESS);
    EXPECT_EQ(s, "");
    EXPECT_EQ(empty.ToInt(i, true), QV_NOTHING);
    EXPECT_EQ(i, 0);

    // Null is not the same as type 0: a null text keeps its type 40, so use IsNull and not the
    // type to test for it.
    QVVariant typedNull;
    EXPECT_EQ(typedNull.SetValue(static_cast<const char*>(nullptr)), QV_NOTHING);
    EXPECT_TRUE(typedNull.IsNull());
    EXPECT_EQ(typedNull.GetTypeID(), 40);
}

// Text is read as a number from its start, skipping leading space and ignoring what follows, so "
// 42xyz" gives 42. No digits at all is a failure, and a number beyond 32 bits is out of range.
TEST(Variant, TextConversions)
{
    struct IntCase {
        const char* text;
        QVResult result;
        std::int32_t value;
    } ints[] = {
        {" 42xyz", QV_SUCCESS, 42}, {"99999999999", QV_E_TOOLARGE, 0}, {"-5", QV_SUCCESS, -5}, {"abc", QV_E_FAIL, 0}};
    for (const IntCase& c : ints) {
        std::int32_t v = 0;
        EXPECT_EQ(Text(c.text).ToInt(v, true), c.result) << c.text;
        if (c.result == QV_SUCCESS) {
            EXPECT_EQ(v, c.value);
        }
    }
    std::uint32_t u = 0;
    // A negative number is refused rather than wrapped to a large unsigned one.
    EXPECT_EQ(Text("-5").ToUnsigned(u, true), QV_E_TOOSMALL);
    double d = 0;
    // A comma is accepted as the decimal sign, but text converts to a number only with the flag
    // set.
    EXPECT_EQ(Text("1,5").ToDouble(d, true), QV_SUCCESS);
    EXPECT_EQ(d, 1.5);
    EXPECT_EQ(Text("1,5").ToDouble(d, false), QV_E_FAIL);
}

TEST(Variant, RawRecordsAndRanges)
{
    // Chosen to lie between the signed limit 2147483647 and the unsigned limit 4294967295, so it
    // fits one and not the other.
    QVVariant big = Raw(eTypeUInt32, 3000000000u);
    std::int32_t i = 0;
    std::uint32_t u = 0;
    double d = 0;
    EXPECT_EQ(big.ToInt(i, false), QV_E_TOOLARGE);
    EXPECT_EQ(big.ToUnsigned(u, false), QV_SUCCESS);
    EXPECT_EQ(u, 3000000000u);
    EXPECT_EQ(big.ToDouble(d, false), QV_SUCCESS);
    EXPECT_EQ(d, 3000000000.0);
    EXPECT_EQ(Raw(eTypeUInt64, 3000000000u).ToUnsigned(u, false), QV_SUCCESS);
    EXPECT_EQ(Raw(eTypeUInt64, 5000000000u).ToUnsigned(u, false), QV_E_TOOLARGE);
    // The cast keeps the two's complement bits, which the Int64 type then reads as negative again.
    EXPECT_EQ(Raw(eTypeInt64, static_cast<std::uint64_t>(-3000000000ll)).ToInt(i, false), QV_E_TOOSMALL);

    std::string s;
    // The float type also carries its value as the 8 bytes of a double; text gets six decimals.
    EXPECT_EQ(RawDouble(eTypeFloat, 0.1).ToString(s, true), QV_SUCCESS);
    EXPECT_EQ(s, "0.100000");
    EXPECT_EQ(Raw(eTypeInt64, static_cast<std::uint64_t>(-1)).ToString(s, true), QV_SUCCESS);
    EXPECT_EQ(s, "-1");
    // Losing the fraction needs the flag. With it the value is cut toward zero, so -2.7 gives -2
    // and not -3, while 5e9 is still too large.
    EXPECT_EQ(RawDouble(eTypeDouble, 2.7).ToInt(i, false), QV_E_FAIL);
    EXPECT_EQ(RawDouble(eTypeDouble, -2.7).ToInt(i, true), QV_SUCCESS);
    EXPECT_EQ(i, -2);
    EXPECT_EQ(RawDouble(eTypeDouble, 5e9).ToInt(i, true), QV_E_TOOLARGE);
}

TEST(Variant, BooleanAndCharacter)
{
    QVVariant b;
    b.SetValue(true);
    EXPECT_EQ(b.GetTypeID(), 10);
    std::int32_t i = 0;
    EXPECT_EQ(b.ToInt(i, false), QV_SUCCESS);
    EXPECT_EQ(i, 1);
    QVVariant c;
    c.SetValue(static_cast<char>(-3));
    ASSERT_NE(c.GetSignedValuePtr(), nullptr);
    EXPECT_EQ(*c.GetSignedValuePtr(), -3);
}

// An identifier lies behind the header, 12 + 16 = 28 bytes, but is not a blob, so the blob
// accessors refuse it.
TEST(Variant, IdentifiersAndRawCopies)
{
    QVVariant id;
    QVUUID uuid;
    EXPECT_EQ(id.SetValue(uuid), QV_SUCCESS);
    EXPECT_EQ(id.GetTypeID(), 51);
    EXPECT_EQ(id.GetSize(), 16u);
    EXPECT_EQ(id.GetBlobPtr(), nullptr);
    QVMemoryDevice dev;
    EXPECT_EQ(id.ToMemoryDevice(dev), QV_E_FAIL);
    EXPECT_EQ(id.GetRawSize(), 28u);
    // The first call gives the size and the second fills the buffer, which must be at least that
    // large.
    std::vector<std::uint8_t> raw(id.GetRawSize());
    id.GetRawSize(raw.data());
    QVVariant copy;
    // The header alone is not enough here: the 16 bytes after it must be in the same buffer,
    // because the assignment reads them too.
    copy = *reinterpret_cast<const QVVariant::Variant*>(raw.data());
    EXPECT_EQ(copy, id);
    std::string s;
    EXPECT_EQ(id.ToString(s, true), QV_SUCCESS);
    EXPECT_EQ(s, uuid.ToString(false));
}

TEST(Variant, BlobsAndDevices)
{
    // The length is given explicitly, so the bytes are taken as a blob and not as text ending at a
    // zero.
    QVVariant blob("\x01\x02\x03", 3);
    EXPECT_EQ(blob.GetTypeID(), 1);
    QVMemoryDevice dev;
    EXPECT_EQ(blob.ToMemoryDevice(dev), QV_SUCCESS);
    EXPECT_EQ(dev.GetSize(), 3u);
    QVVariant fromDevice;
    EXPECT_EQ(fromDevice.SetValue(dev), QV_SUCCESS);
    EXPECT_EQ(fromDevice, blob);
    QVVariant moved(std::move(fromDevice));
    // Moving leaves the source null, and here the test relies on that.
    EXPECT_TRUE(fromDevice.IsNull());
    EXPECT_EQ(moved, blob);
}

// Reset makes a variant null but leaves its value bytes, and comparison looks at them: two null
// variants that held true and false are unequal. Code that wants to know about null must ask
// IsNull instead of comparing with an empty variant.
TEST(Variant, ResetKeepsStaleValueBytes)
{
    QVVariant a, b;
    a.SetValue(true);
    b.SetValue(false);
    a.Reset();
    b.Reset();
    EXPECT_TRUE(a.IsNull());
    EXPECT_NE(a, b);
}

TEST(Variant, DatesConvertToIsoText)
{
    QVVariant v;
    v.SetValue(QVUTCDate(2024, 3, 15, 10, 30, 0));
    EXPECT_EQ(v.GetTypeID(), 50);
    std::string s;
    EXPECT_EQ(v.ToString(s, true), QV_SUCCESS);
    // The text stops at the minutes; the seconds, zero here, are not shown.
    EXPECT_EQ(s, "2024-03-15T10:30Z");
    // Starts from another date, so the day 15 must come from the conversion.
    QVUTCDate d(std::uint64_t{0});
    EXPECT_EQ(v.ToUTCDate(d, false), QV_SUCCESS);
    EXPECT_EQ(d.GetDay(), 15);
}
