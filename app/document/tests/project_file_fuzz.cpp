// Damaged variants of a valid project file fed to the container reader: each
// must read or fail with an EFerFile-family error, never crash or read outside
// its buffer. Built with AddressSanitizer and UBSan.
#include "helpers/fer_exceptions.h"
#include "project_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace fer;
using namespace fer::test;

namespace {

enum class TOutcome { Read, Refused };

// Reads a file through every entry point a caller uses, touching each byte
// that the reader says belongs to a record or a chunk.
TOutcome ReadAll(const QByteArray& file)
{
    try {
        for (bool keep : {true, false}) {
            const auto c = ReadProjectContainer(file, [keep](int64_t) { return keep; });
            unsigned sum = 0;
            for (const auto& e : c.area.entries) {
                EXPECT_GE(e.offset, kFixedPartSize);
                if (!e.free) {
                    EXPECT_LE(int64_t(e.offset) + e.size, c.chunks.recordAreaEnd);
                    for (int i = 0; i < e.size; ++i)
                        sum += static_cast<unsigned char>(file[e.offset + i]);
                }
            }
            for (const auto& ch : c.chunks.met) {
                const QByteArray payload = ChunkPayload(file, ch);
                EXPECT_EQ(payload.size(), ch.payloadSize);
                for (char b : payload)
                    sum += static_cast<unsigned char>(b);
            }
            (void)sum;
            // No two ranges, live or free, share a byte: a write to one would
            // overwrite the other.
            std::vector<std::pair<int64_t, int64_t>> ranges;
            for (const auto& e : c.area.entries)
                ranges.emplace_back(e.offset, int64_t(e.offset) + e.size);
            std::sort(ranges.begin(), ranges.end());
            for (size_t i = 1; i < ranges.size(); ++i)
                EXPECT_LE(ranges[i - 1].second, ranges[i].first)
                    << "slots at " << ranges[i - 1].first << " and " << ranges[i].first;
        }
        return TOutcome::Read;
    } catch (const EFerFile&) {
        return TOutcome::Refused;
    }
}

} // namespace

TEST(ProjectFileFuzz, EveryTruncationReadsOrIsRefused)
{
    for (bool withIndex : {true, false}) {
        const auto p = BuildFixtureProject(withIndex);
        // Every length near the start, the end of the fixed part and the
        // chunks at the end; a stride elsewhere.
        auto step = [&](qsizetype len) -> qsizetype {
            const bool near =
                len < 64 || len > p.file.size() - 2048 || (len > kFixedPartSize - 16 && len < kFixedPartSize + 64);
            return near ? 1 : 97;
        };
        for (qsizetype len = 0; len <= p.file.size(); len += step(len))
            ReadAll(p.file.left(len));
    }
}

TEST(ProjectFileFuzz, FlippedBytesInHeadersTrailersAndIndex)
{
    const auto p = BuildFixtureProject(true);
    std::vector<qsizetype> spots;
    for (const auto& s : p.records)
        for (int i = 0; i < 9; ++i)
            spots.push_back(s.offset + i);
    for (qsizetype i = p.file.size() - 200; i < p.file.size(); ++i)
        spots.push_back(i);
    const auto scan = ScanChunks(p.file);
    for (const auto& c : scan.met)
        for (int i = 0; i < 8; ++i)
            spots.push_back(c.payloadStart + c.payloadSize + i);
    for (qsizetype pos : spots)
        for (unsigned char mask : {0x01, 0x80, 0xFF, 0x7F}) {
            QByteArray f = p.file;
            f[pos] = static_cast<char>(f[pos] ^ mask);
            ReadAll(f);
        }
}

TEST(ProjectFileFuzz, BadTrailerValues)
{
    const auto p = BuildFixtureProject(true);
    const auto scan = ScanChunks(p.file);
    const int32_t values[] = {INT32_MIN,
                              -1,
                              0,
                              1,
                              7,
                              8,
                              9,
                              kFixedPartSize - 1,
                              kFixedPartSize,
                              kFixedPartSize + 1,
                              static_cast<int32_t>(p.file.size()) - 8,
                              static_cast<int32_t>(p.file.size()),
                              INT32_MAX};
    for (const auto& c : scan.met)
        for (int32_t v : values) {
            QByteArray f = p.file;
            std::memcpy(f.data() + c.payloadStart + c.payloadSize + 4, &v, 4);
            ReadAll(f);
        }
}

TEST(ProjectFileFuzz, SeededRandomMutations)
{
    std::mt19937 rng(20261218);
    int refused = 0, read = 0;
    for (bool withIndex : {true, false}) {
        const auto p = BuildFixtureProject(withIndex);
        for (int round = 0; round < 4000; ++round) {
            QByteArray f = p.file;
            const int edits = 1 + static_cast<int>(rng() % 8);
            for (int e = 0; e < edits; ++e) {
                const auto pos = static_cast<qsizetype>(rng() % f.size());
                switch (rng() % 5) {
                case 0: f[pos] = static_cast<char>(rng()); break;                      // random byte
                case 1: f.truncate(std::max<qsizetype>(pos, 1)); break;                // truncation
                case 2: f.remove(pos, 1 + rng() % 64); break;                          // lost bytes
                case 3: f.insert(pos, QByteArray(1 + rng() % 64, char(rng()))); break; // spliced bytes
                default:                                                               // a stray record mark
                    if (f.size() >= 4)
                        std::memcpy(f.data() + std::min(pos, f.size() - 4), "$DR$", 4);
                    break;
                }
                if (f.isEmpty())
                    break;
            }
            (ReadAll(f) == TOutcome::Read ? read : refused)++;
        }
    }
    EXPECT_GT(read + refused, 0);
}

// Index entries pointed at other records, at one another and into records.
TEST(ProjectFileFuzz, IndexEntriesAimedAtOtherSlots)
{
    const auto p = BuildFixtureProject(true);
    const auto scan = ScanChunks(p.file);
    const auto index = scan.Selected(TChunkTag::Index);
    ASSERT_TRUE(index.has_value());
    const qsizetype count = index->payloadSize / 9;
    std::vector<int32_t> targets;
    for (const auto& r : p.records)
        for (int32_t d : {0, 1, 9, 100})
            targets.push_back(r.offset + d);
    for (qsizetype i = 0; i < count; ++i)
        for (int32_t t : targets) {
            QByteArray f = p.file;
            std::memcpy(f.data() + index->payloadStart + i * 9 + 4, &t, 4);
            ReadAll(f);
        }
}
