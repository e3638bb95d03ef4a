#pragma once
// What the main window's unit prepares when the program starts, before the
// entry runs (also in a second start): the two sizes of the symbol palette
// scaled to the screen, the drag-copy and hand-grab cursors and the private
// clipboard format of copied required auxiliaries (the shared scratch list of
// the distribution-tree walks is SharedScratchList, made on first use).
#include <QString>
#include <QStringList>

namespace fer {

// The cursor numbers of the drag-copy ("DRAGCOPY") and hand-grab ("HANDGRAB") cursors.
inline constexpr int kCursorDragCopy = -100;
inline constexpr int kCursorHandGrab = -101;

// The symbol palette's sizes at 96 dots per inch.
inline constexpr int kSymbolPaletteSmall96 = 32;
inline constexpr int kSymbolPaletteLarge96 = 50;

// Prepares everything for a screen of `dpi` dots per inch (once; later calls
// only follow a new resolution).
void PrepareMainWindowUnit(int dpi);
// The palette's two sizes for the screen (32 and 50 before the preparation).
int SymbolPaletteSmall();
int SymbolPaletteLarge();
// The rounded multiply-divide of the palette sizes.
int ScaleToDpi(int size96, int dpi);

// The clipboard format under which the board and circuit editors copy
// required auxiliaries.
QString RequiredAuxiliariesFormat();

} // namespace fer
