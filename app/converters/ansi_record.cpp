/*
 * Reads and writes text fields at byte offsets inside fixed-size records, and builds a newer
 * record from spans of an older one. The readers decode code page 1252 and stop at the first zero
 * byte, while the writers clear the whole field before copying. Every offset is checked or clipped
 * against the record, so a field lying outside it reads as empty and is not written.
 */
#include "converters/ansi_record.h"

#include "platform/rtl/cp1252.h"

#include <algorithm>

namespace fer::ansi {

QString Text(const QByteArray& r, int at, int size)
{
    if (size <= 1 || at < 0 || at >= r.size())
        return {};
    // The smallest of stored length, field capacity and bytes left wins: a length byte of 200 in a
    // 37-byte field at 1 of a 54-byte record gives min(200, 36, 52) = 36.
    const int n = std::min({int(std::uint8_t(r[at])), size - 1, int(r.size()) - at - 1});
    QByteArray bytes = r.mid(at + 1, n);
    const int zero = int(bytes.indexOf('\0'));
    if (zero >= 0)
        bytes.truncate(zero);
    return platform::fromCp1252(bytes);
}

void SetText(QByteArray& r, int at, int size, const QString& text)
{
    if (size <= 0 || at < 0 || at + size > r.size())
        return;
    const QByteArray bytes = platform::toCp1252(text).left(size - 1);
    std::memset(r.data() + at, 0, std::size_t(size));
    r[at] = char(bytes.size());
    std::memcpy(r.data() + at + 1, bytes.constData(), std::size_t(bytes.size()));
}

QString ZText(const QByteArray& r, int at, int size)
{
    QByteArray bytes = r.mid(at, size);
    const int zero = int(bytes.indexOf('\0'));
    if (zero >= 0)
        bytes.truncate(zero);
    return platform::fromCp1252(bytes);
}

void SetZText(QByteArray& r, int at, int size, const QString& text)
{
    if (size <= 0 || at < 0 || at + size > r.size())
        return;
    const QByteArray bytes = platform::toCp1252(text).left(size - 1);
    std::memset(r.data() + at, 0, std::size_t(size));
    std::memcpy(r.data() + at, bytes.constData(), std::size_t(bytes.size()));
}

void CarryInto(QByteArray& out, const QByteArray& old, std::initializer_list<TRun> runs)
{
    for (const TRun& run : runs) {
        // A run is cut to what both records hold: 8 bytes from offset 10 of a 14-byte record copy
        // only 4, and a run starting past an end gives a negative count and is skipped.
        const int n = std::min({run.len, int(old.size()) - run.from, int(out.size()) - run.to});
        if (n > 0 && run.from >= 0 && run.to >= 0)
            std::memcpy(out.data() + run.to, old.constData() + run.from, std::size_t(n));
    }
}

QByteArray Carry(const QByteArray& old, int newSize, std::initializer_list<TRun> runs)
{
    QByteArray out(newSize, '\0');
    CarryInto(out, old, runs);
    return out;
}

} // namespace fer::ansi
