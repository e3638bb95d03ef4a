#pragma once
// The window styles the user can choose (preferences, "Style des fenêtres")
// and the skin each one gives the program: the dark styles a dark palette
// with an orange accent, every other style a light one with a blue accent;
// the side panes take the colours of their pane theme.
#include <QColor>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace fer {

// The style names offered, the stored default ("Windows") first.
const QStringList& WindowStyleNames();
// Whether the style is one of the dark ones (the case of the name does not matter).
bool IsDarkWindowStyle(const QString& styleName);

enum class TPaneTheme { Standard, XPBlue, XPSilver, XPOlive, Dark, Custom };

// The colours of a pane theme, each a gradient from its first to its second colour.
struct TPaneColours {
    QColor headerFrom, headerTo;
    QColor dividerFrom, dividerTo;
    QColor toolHeaderFrom, toolHeaderTo;
};

struct TWindowSkin {
    // The style the skin was chosen for.
    QString styleName;
    // The look-and-feel skin and the ribbon's scheme ("Office2013White",
    // "VisualStudio2013Dark"; empty: the style's own) and its accent.
    QString skinName;
    QString accent;
    // The bars' skin ("Metropolis" with the light skin).
    QString barSkin;
    bool dark = false;
    TPaneTheme paneTheme = TPaneTheme::Standard;
    TPaneColours pane;
};

// A colour stored as 0x00BBGGRR.
QColor ColourFromBgr(uint32_t bgr);

// The skin of a style. Without the style services (`services` false) the
// panes take the standard theme and nothing else changes. `desktop` is the
// desktop's background colour, the end of the custom theme's header.
TWindowSkin SkinOfStyle(const QString& styleName, bool services, const QColor& desktop);

// The palette of a skin: a dark one for the dark skin; otherwise `light`
// (the style's standard palette) with the skin's accent as highlight.
QPalette SkinPalette(const TWindowSkin& skin, const QPalette& light);

// The name of the program's active window style ("Windows" until one is chosen).
const QString& ActiveWindowStyle();
// Switches the program to the style: nothing for an empty name or the active
// one (the case of the name does not matter). True when the style changed.
bool ChangeActiveWindowStyle(const QString& styleName);

} // namespace fer
