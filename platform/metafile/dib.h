#pragma once
// Device-independent bitmaps of the metafile image records: a bitmap info
// header (with its colour table) and the rows of pixels, bottom row first.
#include <QByteArray>
#include <QImage>

namespace platform::metafile_io {

struct TDib {
    QByteArray Info; // the bitmap info header and colour table
    QByteArray Bits; // the pixel rows
};

// 32 bits a pixel (with alpha kept in the fourth byte) or, for the Windows
// metafile format, 24 bits.
TDib EncodeDib(const QImage& image, int bitsPerPixel = 32);
// Uncompressed bitmaps of 1, 4, 8, 24 and 32 bits a pixel; a null image otherwise.
QImage DecodeDib(const QByteArray& info, const QByteArray& bits);

} // namespace platform::metafile_io
