// Damaged archives: random byte changes, cuts and size fields of a real
// archive never make the reader read or write outside its buffers.
#include "platform/zip/zip_archive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

using namespace platform;

namespace {

// Makes the intact archive that each round damages: four files of 3000, 6000, 9000 and 12000
// bytes, the odd-numbered ones in src/sub so that names with a folder part are covered too.
QByteArray SampleArchive(const QTemporaryDir& dir)
{
    QDir().mkpath(dir.filePath("src/sub"));
    for (int i = 0; i < 4; ++i) {
        QFile f(dir.filePath(QStringLiteral("src/%1file%2.afr").arg(i % 2 ? "sub/" : "").arg(i)));
        f.open(QIODevice::WriteOnly);
        QByteArray data;
        for (int j = 0; j < 3000 * (i + 1); ++j)
            data.append(char((j * 7 + i) % 251));
        f.write(data);
    }
    ZipFolder(dir.filePath("sample.zip"), dir.filePath("src"));
    QFile f(dir.filePath("sample.zip"));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

TEST(ZipArchiveFuzz, DamagedArchivesAreReadSafely)
{
    QTemporaryDir dir;
    const QByteArray good = SampleArchive(dir);
    ASSERT_GT(good.size(), 100);
    // A fixed seed replays the same damage on each run, so a failing round can be reproduced.
    std::mt19937 rng(1219);
    // The caps sit well above the sample's 30000 bytes: what gets refused below is refused for its
    // damage.
    TZipLimits limits;
    limits.maxTotalSize = 1 << 20;
    limits.maxEntrySize = 1 << 19;
    int accepted = 0;
    for (int round = 0; round < 2000; ++round) {
        QByteArray bad = good;
        const int kind = round % 4;
        if (kind == 0) {
            // Kind 0 falls on multiples of 4, where round % 8 is 0 or 4: one or five bytes are
            // changed.
            for (int k = 0; k < 1 + round % 8; ++k)
                bad[std::uniform_int_distribution<int>(0, int(bad.size()) - 1)(rng)] = char(rng());
        } else if (kind == 1) {
            bad.truncate(std::uniform_int_distribution<int>(0, int(bad.size()) - 1)(rng));
        } else if (kind == 2) {
            // A 32-bit field (sizes, offsets, counts) set to an extreme value.
            const int at = std::uniform_int_distribution<int>(0, int(bad.size()) - 4)(rng);
            // Rounds 2 and 6 write the smaller value, rounds 10 and 14 the larger: one stays
            // positive as a signed 32-bit number, the other does not.
            const uint32_t v = (round & 8) ? 0xFFFFFFFFu : 0x7FFFFFF0u;
            std::memcpy(bad.data() + at, &v, 4);
        } else {
            // Seventeen extra bytes shift all that follows them, so the offsets stored in the
            // archive no longer match.
            bad.insert(std::uniform_int_distribution<int>(0, int(bad.size()))(rng), QByteArray(17, char(rng())));
        }
        std::vector<TZipEntry> out;
        const TZipResult r = ReadZipEntries(bad, out, limits);
        // A damaged archive may still be accepted, but its names and sizes must then keep the
        // reader's rules.
        if (r.ok) {
            ++accepted;
            for (const auto& e : out) {
                EXPECT_TRUE(IsSafeEntryName(e.name));
                EXPECT_LE(e.data.size(), limits.maxEntrySize);
            }
        }
    }
    std::vector<TZipEntry> out;
    EXPECT_TRUE(ReadZipEntries(good, out, limits).ok);
    EXPECT_EQ(out.size(), 4u);
    (void)accepted;
}
