#pragma once
// Pictures kept in the start-picture database beside the program, bitmap
// scaling to the screen resolution, and the fixed header colours of the grids.
#include <QImage>
#include <QString>
#include <memory>

namespace fer {

class TCustomFSpread8;

// The start-picture database: "Pravelo.start" in the program folder.
QString StartImagesFile();
// The picture of a key (a Windows bitmap for keys holding "Logo_OMRA", PNG
// otherwise), owned by the caller; none for an empty key, a missing file or an
// unknown key. A picture that does not decode comes back empty. Database errors
// reach the caller.
std::unique_ptr<QImage> LoadStartImage(const QString& key);
// The same from a given database file (the read of the function above).
std::unique_ptr<QImage> LoadStartImageFrom(const QString& fileName, const QString& key);

// Scales a bitmap to a resolution (0 or less: the screen's) times a factor;
// nothing at exactly 96 dots per inch.
void ScaleBitmapDPI(QImage& bitmap, int dpi, float factor);
// Makes a bitmap side x side, unless its width already is side.
void ResizeBitmapSquare(QImage& bitmap, int side);
// The rounding multiply-divide of the Windows API (64-bit product, halves away from zero).
int MulDiv(int number, int numerator, int denominator);

// The enhanced header and corner colours given to every grid of the program.
void SetSpreadHeaderColors(TCustomFSpread8& grid);

} // namespace fer
