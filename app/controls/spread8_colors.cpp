/*
 * Resolves system colour numbers to plain RGB values taken from the Qt palette. SysColorToRGB
 * decides whether a value is a system colour, and GetSysColor packs what paletteColor finds for
 * it. The palette is read at each call, so results follow a palette change.
 */
#include "controls/spread8_types.h"

#include <QApplication>
#include <QPalette>

namespace fer {

namespace {

QColor paletteColor(int index)
{
    // Without an application object a light grey palette is built instead, so colours can be asked
    // for early.
    const QPalette p = qApp ? QApplication::palette() : QPalette(Qt::lightGray);
    switch (index) {
    case 5: return p.color(QPalette::Base);   // window
    case 6: return p.color(QPalette::Shadow); // window frame
    case 8: return p.color(QPalette::Text);   // window text
    case 13: return p.color(QPalette::Highlight);
    case 14: return p.color(QPalette::HighlightedText);
    case 15: return p.color(QPalette::Button);          // button face
    case 16: return p.color(QPalette::Dark);            // button shadow
    case 17: return p.color(QPalette::PlaceholderText); // grey text
    case 18: return p.color(QPalette::ButtonText);
    case 20: return p.color(QPalette::Light); // button highlight
    case 24: return p.color(QPalette::ToolTipBase);
    case 23: return p.color(QPalette::ToolTipText);
    case 26: return p.color(QPalette::Link);      // hot light
    case 0: return p.color(QPalette::Mid);        // scroll bar
    case 1: return p.color(QPalette::Window);     // background
    case 4: return p.color(QPalette::Window);     // menu
    case 7: return p.color(QPalette::WindowText); // menu text
    case 12: return p.color(QPalette::Mid);       // application workspace
    case 22: return p.color(QPalette::Midlight);  // 3D light
    case 21: return p.color(QPalette::Shadow);    // 3D dark shadow
    default: return p.color(QPalette::Window);
    }
}

} // namespace

TColor GetSysColor(int index)
{
    const QColor c = paletteColor(index & 0xFF);
    // Red goes in the lowest byte: red 255, green 128, blue 0 gives 0x0080FF. Alpha is dropped.
    return TColor(c.red() | (c.green() << 8) | (c.blue() << 16));
}

TColor SysColorToRGB(TColor color)
{
    // -1 and plain colours pass unchanged. -16777201 has 15 in its low byte and becomes the button
    // face.
    if (color < -1)
        return GetSysColor(color & 0xFF);
    return color;
}

} // namespace fer
