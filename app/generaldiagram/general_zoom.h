#pragma once
// The zoom of the general diagram: square cells of a side in pixels, given as
// a percentage of a reference cell (30 pixels at 96 dots per inch), chosen in
// a list of fixed zooms, fitted to the window, or custom.
#include <QSize>
#include <QString>
#include <QStringList>

namespace fer {

// The zoom list: "10%" to "100%" by tens, "150%", "200%", then "Taille écran";
// "Personnalisé" is appended while a custom zoom is in force.
QStringList GeneralZoomItems(bool custom);
inline const QString kZoomFitItem = QStringLiteral("Taille écran");
inline const QString kZoomCustomItem = QStringLiteral("Personnalisé");
// The zoom that means "fit the diagram in the window".
inline constexpr int kZoomFit = 32767;

// The side of a cell at zoom z (at least 2), and the zoom of a side.
int CellOfZoom(double zoom, int reference);
int ZoomOfCell(int cell, int reference);
// The width of the label columns at zoom z for a stored width at 96 dots per inch.
int LabelWidthOfZoom(int zoom, int storedWidth, int screenDpi);
// The position of the zoom track bar: linear up to 100 %, a third as steep above.
int GeneralTrackBarPosition(int cell, int reference);
// The percentage an item of the list gives: its number before "%"; 100 when it reads as none.
int ZoomOfItem(const QString& item);

// The cell side that fits `columns` x `rows` cells into a client area (at
// least 2), with label columns of `labelWidth` between cell columns when
// `labels`; and its zoom.
struct TFitZoom {
    int cell = 2;
    int zoom = 0;
};
TFitZoom CalcZoomGlobal(const QSize& client, int columns, int rows, int reference, bool labels = false,
                        int labelWidth = 0, int cell = 30);

// One zoom step: a fifth of the cell more (while below 400) or less (while
// above 5); the cell unchanged beyond those limits.
int ZoomStepCell(int cell, bool zoomIn);

// The cell side that fits a block drawn in zoom-window mode (`columns` x
// `rows` cells) into the client area; 0 when the block spans at most two
// columns and two rows (its end cell is only made active) or when not even
// a side of 1 pixel fits.
int ZoomToBlockCell(const QSize& client, int columns, int rows);

} // namespace fer
