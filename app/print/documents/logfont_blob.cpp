/*
 * Converts between the stored 92-byte font record and TLogFont, reading and writing each value as
 * little-endian at a fixed offset, so neither the host's byte order nor its structure padding
 * matters. Both directions must keep the same offsets: integers from 0, single bytes from 20, the
 * face name from 28 to 91.
 */
#include "print/documents/logfont_blob.h"

#include <QtEndian>
#include <cmath>
#include <cstring>

namespace fer {

namespace {

int32_t readInt(const char* at) { return qFromLittleEndian<int32_t>(at); }

void writeInt(char* at, int32_t value) { qToLittleEndian<int32_t>(value, at); }

} // namespace

std::optional<platform::TLogFont> LogFontFromBlob(const QByteArray& bytes)
{
    // A longer blob is accepted and its extra bytes are ignored.
    if (bytes.size() < kLogFontBytes)
        return std::nullopt;
    const char* b = bytes.constData();
    platform::TLogFont f;
    f.Height = readInt(b);
    f.Width = readInt(b + 4);
    f.Escapement = readInt(b + 8);
    f.Orientation = readInt(b + 12);
    f.Weight = readInt(b + 16);
    f.Italic = uint8_t(b[20]);
    f.Underline = uint8_t(b[21]);
    f.StrikeOut = uint8_t(b[22]);
    f.CharSet = uint8_t(b[23]);
    f.OutPrecision = uint8_t(b[24]);
    f.ClipPrecision = uint8_t(b[25]);
    f.Quality = uint8_t(b[26]);
    f.PitchAndFamily = uint8_t(b[27]);
    QString face;
    // Reading stops at the first zero unit or after 32, so an unterminated name stays within the
    // blob.
    for (int i = 0; i < 32; ++i) {
        const char16_t c = qFromLittleEndian<char16_t>(b + 28 + 2 * i);
        if (c == 0)
            break;
        face += QChar(c);
    }
    if (face.trimmed().isEmpty())
        return std::nullopt;
    f.FaceName = face;
    return f;
}

QByteArray LogFontToBlob(const platform::TLogFont& f)
{
    QByteArray bytes(kLogFontBytes, '\0');
    char* b = bytes.data();
    writeInt(b, f.Height);
    writeInt(b + 4, f.Width);
    writeInt(b + 8, f.Escapement);
    writeInt(b + 12, f.Orientation);
    writeInt(b + 16, f.Weight);
    const uint8_t tail[8] = {f.Italic, f.Underline, f.StrikeOut, f.CharSet,
                             f.OutPrecision, f.ClipPrecision, f.Quality, f.PitchAndFamily};
    std::memcpy(b + 20, tail, 8);
    // Cutting at 31 units leaves the last one zero as the terminator, since the buffer starts
    // zeroed.
    const QString face = f.FaceName.left(31);
    for (int i = 0; i < face.size(); ++i)
        qToLittleEndian<char16_t>(face.at(i).unicode(), b + 28 + 2 * i);
    return bytes;
}

double LogFontPoints(const platform::TLogFont& f)
{
    // The sign is dropped because a LOGFONT height may be negative: -16 gives 16 * 72 / 96 = 12
    // points.
    return std::abs(f.Height) * 72.0 / 96.0;
}

} // namespace fer
