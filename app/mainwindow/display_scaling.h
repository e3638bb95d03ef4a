#pragma once
// Display scaling of the main window on screens of another density than 96
// dots per inch: the zoom track bar, the status panels, the symbol sizes of
// the symbol tools and the undo gallery.
#include <QSize>
#include <cstdint>

class QFont;
class QFontMetrics;

namespace fer {

struct tagLOGFONTW;

// Round half to even.
int RoundEven(double value);

struct TZoomTrackBarSizes {
    int sliderSize = 4;
    int sliderOffset = 6;
    int thumbSize = 12;
    int thumbWidth = 10;
    int buttonSize = 18;
};

// Scales the sizes from `denominator` to `numerator` dots per inch; when the
// buttons then reach the bar's height, they and the rest shrink by the
// factor that fits them, which is returned (1.0 otherwise, and on an equal ratio).
double ScaleZoomTrackBar(TZoomTrackBarSizes& sizes, int barHeight, int numerator, int denominator);

// The small and large symbol sizes of the symbol tools.
struct TSymbolSizes {
    int16_t small = 32;
    int16_t large = 50;
};

// The symbol sizes take the correction factor alone (the density is the toolkit's own).
TSymbolSizes ScaledSymbolSizes(const TSymbolSizes& sizes, double correction);

struct TUndoGalleryMetrics {
    int itemWidth = 0;
    int itemHeight = 0;
};

// Items as wide as "Annuler 9999 Actions" and at least 21 pixels high at 96 dots per inch.
TUndoGalleryMetrics UndoGalleryMetrics(const QFontMetrics& metrics, int ppi);

// A grid font from its stored description (face, height in pixels, weight,
// italic, underline, strike-out). Away from 96 dots per inch the height
// becomes round(MulDiv(height, ppi, 96) × correction). A description without
// a face keeps the application's family; one without a height its size.
QFont GridFontFromLogFont(const tagLOGFONTW& description, int ppi, double correction);
// The stored description of a grid font shown at `ppi`: its pixel height
// brought back to 96 dots per inch (a character height, negative).
tagLOGFONTW LogFontFromGridFont(const QFont& font, int ppi);

// A font moved from `oldDpi` to `newDpi` dots per inch: a height in pixels
// is multiply-divided (rounded) to keep its printed size; a height in points
// follows the density by itself and stays.
QFont FontForDpiChange(const QFont& font, int newDpi, int oldDpi);
// The size of a list of images of `base` size at 96 dots per inch, at `dpi`
// (each side multiply-divided).
QSize ScaledImageSize(const QSize& base, int dpi);

} // namespace fer
