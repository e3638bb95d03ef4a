#include <gtest/gtest.h>

#include <qv/core/compressor.h>

#include "log_capture.h"

using namespace qv;
using namespace qv::core;

TEST(Compressor, RoundTripWithHeader)
{
    std::vector<std::uint8_t> packed;
    ASSERT_EQ(QVCompressor::Compress(std::string("abc"), packed), QV_SUCCESS);
    ASSERT_GT(packed.size(), 12u);
    EXPECT_EQ(std::string(packed.begin(), packed.begin() + 8), "OVRObilz");
    EXPECT_EQ(packed[8], 3);
    EXPECT_EQ(packed[12], 0x78);
    std::string out = "x";
    EXPECT_EQ(QVCompressor::Uncompress(packed, out), QV_SUCCESS);
    EXPECT_EQ(out, "abcx");
}

TEST(Compressor, RawFormHasNoHeader)
{
    std::vector<std::uint8_t> packed;
    ASSERT_EQ(QVCompressor::RawCompress("abc", 3, packed), QV_SUCCESS);
    EXPECT_EQ(packed[0], 0x78);
}

TEST(Compressor, EmptyAndNullInputs)
{
    std::vector<std::uint8_t> out{1, 2};
    EXPECT_EQ(QVCompressor::Compress(std::vector<std::uint8_t>(), out), QV_NOTHING);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(QVCompressor::Uncompress(out, out), QV_NOTHING);
    EXPECT_EQ(QVCompressor::Compress(nullptr, 3, out), QV_E_INVALIDARG);
}

TEST(Compressor, BadFramesAndCorruptDataAreRefused)
{
    std::vector<std::uint8_t> out{9};
    std::vector<std::uint8_t> twelve(12, 0);
    EXPECT_EQ(QVCompressor::Uncompress(twelve, out), QVFailure(0x80020046));
    std::vector<std::uint8_t> wrongSecond{'O', 'V', 'R', 'O', 'x', 'x', 'x', 'x', 3, 0, 0, 0, 1};
    EXPECT_EQ(QVCompressor::Uncompress(wrongSecond, out), QVFailure(0x80020047));

    std::vector<std::uint8_t> packed;
    ASSERT_EQ(QVCompressor::Compress(std::string(20, 'q'), packed), QV_SUCCESS);
    std::vector<std::uint8_t> tooSmall = packed;
    tooSmall[8] = 10; // announces 10 bytes for 20
    EXPECT_EQ(QVCompressor::Uncompress(tooSmall, out), QVFailure(0x80020001));
    std::vector<std::uint8_t> garbage = packed;
    for (std::size_t i = 12; i < garbage.size(); ++i)
        garbage[i] ^= 0x5A;
    EXPECT_EQ(QVCompressor::Uncompress(garbage, out), QVFailure(0x80020001));
    std::vector<std::uint8_t> truncated(packed.begin(), packed.begin() + 15);
    EXPECT_EQ(QVCompressor::Uncompress(truncated, out), QVFailure(0x80020001));
    EXPECT_EQ(out, (std::vector<std::uint8_t>{9}));
}

TEST(Compressor, LargeBlocks)
{
    std::vector<std::uint8_t> data(300000);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>(i * 7 % 251);
    std::vector<std::uint8_t> packed, back;
    ASSERT_EQ(QVCompressor::Compress(data, packed), QV_SUCCESS);
    ASSERT_EQ(QVCompressor::Uncompress(packed, back), QV_SUCCESS);
    EXPECT_EQ(back, data);
}

TEST(Compressor, CorruptDataIsLogged)
{
    LogCapture log;
    std::vector<std::uint8_t> packed, out;
    ASSERT_EQ(QVCompressor::Compress(std::string(50, 'z'), packed), QV_SUCCESS);
    packed.resize(packed.size() - 4); // Adler-32 trailer gone
    EXPECT_EQ(QVCompressor::Uncompress(packed, out), QVFailure(0x80020001));
    EXPECT_NE(log.Text().find("WARNING [compressor.cpp->:"), std::string::npos);
}
