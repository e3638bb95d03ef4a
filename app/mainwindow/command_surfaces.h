#pragma once
// The widgets of the command surfaces: one QAction per command, the ribbon
// (a tab bar whose pages hold their groups as tool bars), the menu bar with
// its submenus, and the quick-access bar.
#include "mainwindow/menu_setup.h"

#include <QHash>
#include <QSize>
#include <QString>

class QAction;
class QComboBox;
class QMainWindow;
class QMenu;
class QTabWidget;
class QToolBar;

namespace fer {

class TPopupCombo;

struct TCommandSurfaces {
    QHash<QString, QAction*> actions;   // by command name
    QHash<QString, QToolBar*> toolbars; // by toolbar name (ribbon groups and bars)
    QHash<QString, QMenu*> menus;       // by submenu name
    QHash<QString, int> tabIndex;       // ribbon tab name -> page
    QTabWidget* ribbon = nullptr;
    QToolBar* quickAccess = nullptr;
    QComboBox* curSrc = nullptr;     // the source shown: 0 normal, 1 backup (command ActSrcCur)
    QComboBox* curDist = nullptr;    // the current distribution's name (command ActDistCur)
    QComboBox* layerCombo = nullptr; // the layers of the enclosure view
    QComboBox* typeBornes = nullptr; // the default terminal type of the current distribution (ActSchemaTypeBornes)
    QComboBox* sectionMax = nullptr; // "Section Max": the largest section of its terminals
    // The general diagram's base distribution and predefined zooms (ActUGenBase,
    // ActUGenZoom): they mirror the boxes of the diagram's own tool bar.
    TPopupCombo* ugenBase = nullptr;
    TPopupCombo* ugenZoom = nullptr;
    // The grids' font boxes (their drop-down is the font dialog of ActDispCellFont, ActDispHeaderFont).
    TPopupCombo* fontCell = nullptr;
    TPopupCombo* fontHeader = nullptr;

    // The command images are looked up when something first measures or
    // draws one, not as the commands are made: for windows nobody sees.
    bool imagesWhenAsked = false;

    QAction* action(const QString& name) const { return actions.value(name); }
    // Shows or hides a command, a submenu or a ribbon tab by name.
    void setVisible(const QString& name, bool visible);
    bool isVisible(const QString& name) const;
};

// The ribbon items shown as selectors (combo boxes) rather than buttons.
bool IsRibbonSelector(const QString& name);
// When the ribbon pages lay out their groups: all of them at once, or, past
// the first page and the low-voltage page, each when it first shows (their
// bars exist from the start either way). The ribbon's measures then come from
// the pages laid out so far; it is meant for windows nobody sees.
enum class TRibbonPagesBuild { AtOnce, WhenShown };

// Builds the surfaces into the window; the window owns every widget.
void BuildCommandSurfaces(QMainWindow& window, TCommandSurfaces& surfaces,
                          TRibbonPagesBuild pages = TRibbonPagesBuild::AtOnce);
// The size of the command images (small 16, large 24 pixels at 96 dots per
// inch) at the density they are set for.
QSize CommandImageSize(bool large);
// The command images sized for `dpi`: every bar takes the new size.
void SetCommandImageDpi(TCommandSurfaces& surfaces, int dpi);
int CommandImageDpi();
// Lays out every ribbon page that has not shown yet.
void BuildRibbonPages(TCommandSurfaces& surfaces);
// Whether the page of ribbon tab `tab` has laid out its groups.
bool RibbonPageBuilt(const TCommandSurfaces& surfaces, const QString& tab);
// Applies the menu set-up's decisions.
void ApplyMenuSetup(TCommandSurfaces& surfaces, const TMenuSetupResult& result);
// Shows or hides the selectivity-curves command; hidden, its menu button goes too.
void ShowSelectivityCommand(TCommandSurfaces& surfaces, bool value);

} // namespace fer
