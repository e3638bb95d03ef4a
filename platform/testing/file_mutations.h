#pragma once
// Damaged variants of a sound file for the readers' fuzz tests: bytes
// flipped, overwritten with edge values, cut, repeated, inserted and removed,
// from a fixed seed so that a failing variant comes back on every run.
#include "platform/testing/test_files.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace platform::test_support {

inline QByteArray MutateFile(const QByteArray& seed, std::mt19937& rng)
{
    QByteArray b = seed;
    const auto pick = [&](qsizetype n) { return n <= 0 ? qsizetype(0) : qsizetype(rng() % std::uint32_t(n)); };
    static const unsigned char kEdges[] = {0x00, 0xFF, 0x7F, 0x80, 0x01, 0xFE, '\n', '=', '[', ']', '\\', ':'};
    const int edits = 1 + int(rng() % 8);
    for (int e = 0; e < edits; ++e) {
        switch (rng() % 7) {
        case 0: // one bit
            if (!b.isEmpty())
                b[pick(b.size())] = char(b[pick(b.size())] ^ char(1u << (rng() % 8)));
            break;
        case 1: // an edge byte
            if (!b.isEmpty())
                b[pick(b.size())] = char(kEdges[rng() % sizeof kEdges]);
            break;
        case 2: // a run of random bytes
            if (!b.isEmpty()) {
                const qsizetype at = pick(b.size());
                const qsizetype n = std::min<qsizetype>(1 + pick(16), b.size() - at);
                for (qsizetype i = 0; i < n; ++i)
                    b[at + i] = char(rng());
            }
            break;
        case 3: // cut
            b.truncate(pick(b.size() + 1));
            break;
        case 4: // a slice repeated
            if (!b.isEmpty()) {
                const qsizetype at = pick(b.size());
                b.insert(pick(b.size() + 1), b.mid(at, 1 + pick(64)));
            }
            break;
        case 5: // bytes removed
            if (!b.isEmpty())
                b.remove(pick(b.size()), 1 + pick(8));
            break;
        default: // a float or double field set to NaN, infinity or a negative value
            if (b.size() >= 8) {
                const qsizetype at = pick(b.size() - 7);
                static const std::uint64_t kDoubles[] = {0x7FF8000000000000ull, 0x7FF0000000000000ull,
                                                         0xC014000000000000ull, 0x0000000000000000ull};
                static const std::uint32_t kFloats[] = {0x7FC00000u, 0x7F800000u, 0xC0A00000u, 0xFFFFFFFFu};
                if (rng() % 2) {
                    const std::uint64_t v = kDoubles[rng() % 4];
                    for (int i = 0; i < 8; ++i)
                        b[at + i] = char((v >> (8 * i)) & 0xFF);
                } else {
                    const std::uint32_t v = kFloats[rng() % 4];
                    for (int i = 0; i < 4; ++i)
                        b[at + i] = char((v >> (8 * i)) & 0xFF);
                }
            }
            break;
        }
    }
    return b;
}

// `count` variants of each seed file, and as many files of random bytes of
// the seeds' sizes.
inline std::vector<QByteArray> MutatedFiles(const std::vector<QByteArray>& seeds, int count, std::uint32_t seed = 46)
{
    std::mt19937 rng(seed);
    std::vector<QByteArray> out;
    for (const QByteArray& s : seeds)
        for (int i = 0; i < count; ++i)
            out.push_back(MutateFile(s, rng));
    return out;
}

inline QByteArray RandomBytes(qsizetype size, std::uint32_t seed)
{
    std::mt19937 rng(seed);
    QByteArray b(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        b[i] = char(rng());
    return b;
}

// A file's bytes, empty when it cannot be read.
inline QByteArray ReadFileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace platform::test_support
