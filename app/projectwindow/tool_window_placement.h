#pragma once
// Where the project window's tool windows go when a project is opened: the
// on-screen rule for stored rectangles, scaling of 96-dpi sizes, the default
// places of the calculation log and the results, which host or panel a stored
// window kind names, and the caption of a floating tool window. Pure rules;
// the tool windows apply them to their widgets.
#include "projectwindow/dock_layout.h"
#include "records/preferences_afr.h"

#include <QString>
#include <optional>

namespace fer {

// A rectangle moved back onto a screen of the given size: a negative left or
// top goes to 0 when the form lies on the project window's monitor, then a
// right or bottom edge beyond the screen moves the rectangle back by the excess.
// The size is kept.
TRect KeepRectOnScreen(TRect rect, int screenWidth, int screenHeight, bool onProjectMonitor);

// A size stored at 96 dots per inch, on a screen of `dpi` (rounded).
int ScaleFrom96(int value, int dpi);
// A size on a screen of `dpi`, stored at 96 dots per inch (rounded).
int ScaleTo96(int value, int dpi);

// The width of the project tree panel for the stored 96-dpi width.
inline int TreePanelWidth(int graphWinSize, int dpi) { return ScaleFrom96(graphWinSize, dpi); }

// The default place of the calculation log: just below the general diagram
// window (its left and width, 200 units high), above it when it would leave the
// bottom of the screen; without that window (100, 100, 200, 500). Units at 96 dpi.
TRect DefaultLogRect(const std::optional<TRect>& generalDiagram, int screenHeight, int dpi);
// The default place of the results: just right of the general diagram window
// (its top and height, 300 units wide), left of it when it would leave the
// right of the screen; without that window (200, 200, 500, 500).
TRect DefaultResultsRect(const std::optional<TRect>& generalDiagram, int screenWidth, int dpi);

// How a stored window kind places its window, first match wins: tab host,
// side-by-side host, floating, bottom panel, right panel; None for an empty kind.
enum class TPlaceKind : std::uint8_t { None, Tab, Conjoint, Floating, Bottom, Right };
TPlaceKind PlaceKindOf(EnumSet<TWinType, 1> kind);

// The panel a host of that kind is docked in when it is created: the bottom
// panel when the kind holds wt_DkBottom, else the right panel with wt_DkRight,
// else none (a floating host).
TDockPanel HostPanelOf(EnumSet<TWinType, 1> kind);

// The caption of a floating tool window: its caption up to the first "["
// (trimmed) followed by " [" + the file name of the project + "]"; a second
// run replaces the file name rather than adding another one.
QString FloatingToolCaption(const QString& caption, const QString& projectFileName);

// The rectangle the circuit inspector is placed at instead of its stored bounds.
constexpr TRect kInspectorPlaceRect{-100, -100, -100, -100};

} // namespace fer
