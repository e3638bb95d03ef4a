#include "platform/metafile/dib.h"

#include "platform/metafile/le_bytes.h"

#include <cstdlib>

namespace platform::metafile_io {

namespace {
// The largest bitmap side read from a file.
constexpr int kMaxSide = 32768;
constexpr int kInfoHeaderSize = 40;
} // namespace

TDib EncodeDib(const QImage& image, int bitsPerPixel)
{
    const QImage src = image.convertToFormat(QImage::Format_ARGB32);
    const int w = src.width(), h = src.height();
    const int bpp = bitsPerPixel == 24 ? 24 : 32;
    const int stride = ((w * bpp + 31) / 32) * 4;
    TLeWriter info;
    info.u32(kInfoHeaderSize);
    info.i32(w);
    info.i32(h); // positive: bottom row first
    info.u16(1);
    info.u16(uint16_t(bpp));
    info.u32(0); // BI_RGB
    info.u32(uint32_t(stride * h));
    info.i32(0);
    info.i32(0);
    info.u32(0);
    info.u32(0);
    QByteArray bits(qsizetype(stride) * h, '\0');
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(src.constScanLine(h - 1 - y));
        char* out = bits.data() + qsizetype(stride) * y;
        for (int x = 0; x < w; ++x) {
            const QRgb p = line[x];
            *out++ = char(qBlue(p));
            *out++ = char(qGreen(p));
            *out++ = char(qRed(p));
            if (bpp == 32)
                *out++ = char(qAlpha(p));
        }
    }
    return {info.bytes(), bits};
}

QImage DecodeDib(const QByteArray& infoBytes, const QByteArray& bits)
{
    TLeReader in(infoBytes.constData(), infoBytes.size());
    const uint32_t headerSize = in.u32();
    if (headerSize < kInfoHeaderSize || headerSize > uint32_t(infoBytes.size()))
        return {};
    const int32_t w = in.i32();
    const int32_t hs = in.i32();
    in.u16();
    const int bpp = in.u16();
    const uint32_t compression = in.u32();
    in.u32();
    in.i32();
    in.i32();
    uint32_t used = in.u32();
    if (!in.ok() || compression != 0 || w <= 0 || hs == 0 || w > kMaxSide || std::abs(hs) > kMaxSide)
        return {};
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32)
        return {};
    const int h = std::abs(hs);
    const bool bottomUp = hs > 0;
    QVector<QRgb> palette;
    if (bpp <= 8) {
        const uint32_t count = used ? std::min<uint32_t>(used, 1u << bpp) : (1u << bpp);
        in.seek(headerSize);
        for (uint32_t i = 0; i < count; ++i) {
            const uint8_t b = in.u8(), g = in.u8(), r = in.u8();
            in.u8();
            palette << qRgb(r, g, b);
        }
        if (!in.ok())
            return {};
    }
    const int64_t stride = ((int64_t(w) * bpp + 31) / 32) * 4;
    if (int64_t(bits.size()) < stride * h)
        return {};
    // A 32-bit bitmap whose fourth bytes are all zero carries no alpha.
    bool alpha = false;
    if (bpp == 32) {
        for (int64_t i = 3; i < stride * h && !alpha; i += 4)
            alpha = bits[qsizetype(i)] != 0;
    }
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = reinterpret_cast<const uint8_t*>(bits.constData()) + stride * (bottomUp ? h - 1 - y : y);
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            switch (bpp) {
            case 32:
                out[x] = qRgba(row[x * 4 + 2], row[x * 4 + 1], row[x * 4], alpha ? row[x * 4 + 3] : 255);
                break;
            case 24:
                out[x] = qRgb(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
                break;
            default: {
                const int perByte = 8 / bpp;
                const int shift = 8 - bpp * (x % perByte + 1);
                const int index = (row[x / perByte] >> shift) & ((1 << bpp) - 1);
                out[x] = index < palette.size() ? palette[index] : qRgb(0, 0, 0);
                break;
            }
            }
        }
    }
    return image;
}

} // namespace platform::metafile_io
