#pragma once
// Placement of the project window's dockable tool windows (library, calculation
// log, results, circuit inspector): where a drop over a docking panel goes, and
// how a tool window's place is written into the project's display preferences.
// Pure logic over sizes, names and the preference record; the widgets call it.
#include "records/preferences_afr.h"

#include <QString>
#include <cstdint>

namespace fer {

// Alignment of a drop zone, numbered as the docking code stores it.
enum class TDockAlign : std::uint8_t { alNone = 0, alTop = 1, alBottom = 2, alLeft = 3, alRight = 4, alClient = 5 };

// The drop zone under (x, y), in the client coordinates of a panel of the given
// client size: left and right fifths, then the top and bottom fifths of the
// middle, then the centre. `preview` receives the zone's rectangle in panel
// coordinates; a point outside the panel gives alNone and leaves it untouched.
TDockAlign DockZoneAt(int width, int height, int x, int y, TRect& preview);

// The number of a tab or side-by-side host from its name: the digits after the
// first "_" (0 without "_" or digits), at most 5.
std::uint8_t DockHostNumber(const QString& hostName);

// The four tool windows, in the order of the window's tool-window array.
enum class TToolWindow : std::uint8_t { Library = 0, CalcLog = 1, Results = 2, CirInspector = 3 };

// Where a tool window sits.
enum class TDockPanel : std::uint8_t { None, Right, Bottom };
enum class TDockHost : std::uint8_t { None, Tab, Conjoint };
struct TDockPlace {
    bool floating = false;
    TDockPanel panel = TDockPanel::None; // the panel holding the window, or its tab host
    int panelSize = 0;                   // that panel's width (right) or height (bottom)
    TDockHost host = TDockHost::None;
    QString hostName;                    // the host's component name
    TRect hostBounds{};
    int tabIndex = 0;                    // the window's page in a tab host
    TRect bounds{};                      // the tool window's own bounds
    bool shown = false;                  // the window's display command is checked
    int resultsColumnWidth = 0;          // results window: width of its grid's second column
};

// Writes one tool window's place into the display preferences: shown flag,
// bounds, kind rebuilt from scratch, panel size, host number, tab position and
// the host's bounds.
void StoreDockPlace(TOptAffiche& opt, TToolWindow window, const TDockPlace& place);

// What the display preferences hold for one tool window: its kind, floating
// bounds, host number, tab position and shown flag.
struct TStoredPlace {
    EnumSet<TWinType, 1> kind{};
    TRect bounds{};
    std::uint8_t hostNumber = 0;
    std::uint8_t order = 0;
    bool shown = false;
};
TStoredPlace StoredPlaceOf(const TOptAffiche& opt, TToolWindow window);

// The bounds stored for host `number` (0..5) of the tab hosts or the
// side-by-side hosts.
TRect StoredHostBounds(const TOptAffiche& opt, TDockHost kind, int number);

// A docking panel dragged by its splitter keeps at least this size.
constexpr int kMinDockPanelSize = 50;

} // namespace fer
