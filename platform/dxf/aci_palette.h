#pragma once
// The 256 colours of the CAD colour index (ACI): 0 black (the block's own
// colour in drawings), 1-6 red, yellow, green, cyan, blue, magenta, 7 white
// (drawn black on white paper), 8 and 9 greys, 10-249 twenty-four hue rows of
// ten shades (every 15 degrees from red), 250-255 greys from 51 to 255.
#include <QRgb>

namespace platform {

// The colour of an index 0-255 (anything else: black).
QRgb AciRgb(int index);
// The first index 0-255 whose colour is exactly the colour; -1 when none.
int AciExactIndex(QRgb rgb);
// The index nearest the colour (red, green, blue distance) among 1-255 but 7,
// which viewers draw black on white: 7 for black itself.
int AciNearestIndex(QRgb rgb);

} // namespace platform
