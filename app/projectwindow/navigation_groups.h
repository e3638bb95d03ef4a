#pragma once
// The project window's navigation pane without widgets: its eight groups
// (captions, hints, which are shown, which hold the distribution tree, which
// show the electrical network, what each shows when it becomes active), when
// the active group may change, the header caption's width, the ribbon tabs and
// view buttons each work view asks for, and the small keyboard and wheel rules
// of the window.
#include "helpers/doc_types.h"
#include "records/preferences_afr.h"

#include <QString>
#include <QStringList>
#include <array>

namespace fer {

// The groups; the number is the group's tag and its place in the pane.
enum TNavGroup : int {
    NBGroupInfos = 0,
    NBGroupSynoptique = 1,
    NBGroupEtude = 2,
    NBGroupChemins = 3,
    NBGroupNomenclature = 4,
    NBGroupBornier = 5,
    NBGroupArmoire = 6,
    NBGroupTaches = 7,
};
inline constexpr int kNavGroupCount = 8;

struct TNavGroupDef {
    TNavGroup number;
    const char* name;
    QString caption;
    QString hint;
    bool visible;           // shown when the window is made
    bool withTree;          // the distribution tree's panels move into it
    bool electricalNetwork; // the source, distribution and circuit commands act in it
    bool showsStudyPanel;   // the work views' panel stays shown
    int headerImage;        // the header's picture; -1: the selected node's, -2: none
    TShowVision view;       // the work view it asks for; tvNone: none
};

// The eight groups in pane order.
const std::array<TNavGroupDef, kNavGroupCount>& NavGroupDefs();
const TNavGroupDef* NavGroupDef(int group);

// The active group shows the electrical network (false for an index above 255).
bool IsGroupeReseauElecActive(int activeGroup);

// A change of the active group is allowed: to the active group itself only
// while the document is being set up; to another while the main window is not
// busy, or while the document is being set up.
bool GroupChangeAllowed(int newGroup, int activeGroup, TDocState state, bool mainBusy);

// The width of the header's caption panel: the larger of the navigation
// panel's width and 1.2 times the caption's text width (rounded), plus 20.
int CaptionPanelWidth(int panelWidth, int textWidth);

// The view buttons of the study group: 1 quick entry, 2 board diagram,
// 3 general diagram (0 none).
enum TViewButton : int { vbNone = 0, vbTableur = 1, vbUnifTab = 2, vbUnifGen = 3 };

// The variant of the board-diagram button: 2 folios, 1 continuous (images
// shown), 0 simple; of the general-diagram button: 1 detailed (labels), 0 simple.
int UnifTabVariant(bool folioMode, bool displayImg);
int UnifGenVariant(bool ugEtiquettes);
// The captions of the variants' menu items ("simple", "continu", "Folios";
// "simple", "détaillé") and the main window's command of each.
QStringList UnifTabVariantCaptions();
QStringList UnifGenVariantCaptions();
QString VariantCommand(TViewButton button, int variant);
// The view of a pressed button (tvNone for none).
TShowVision ViewOfButton(TViewButton button);

// What a click on a view button or on one of its menu items does: switch to
// the button's view when another is shown; run the variant's command when a
// menu item of another variant than the button's was chosen.
struct TViewButtonClick {
    bool switchView = false;
    bool changeVariant = false;
    int variant = 0; // the button's variant afterwards
};
TViewButtonClick ViewButtonClick(TShowVision shown, TShowVision buttonView, int buttonVariant, int menuItemVariant);

// The ribbon and the view buttons for a work view (the window's
// CheckNavBarDisp): the tabs hidden and shown, the one made active (empty:
// none), the button pressed and its variant.
struct TNavBarDisp {
    bool changes = false;        // tvNone changes nothing
    bool setUpLowVoltage = false; // the low-voltage ribbon is set up
    QStringList hiddenTabs;
    QStringList shownTabs;
    QString activeTab;
    TViewButton pressed = vbNone;
    int variant = 0;
};
TNavBarDisp NavBarDispOf(TShowVision view, bool folioMode, bool displayImg, bool ugEtiquettes);

// F5: with Shift in the general diagram the diagram is rebuilt, otherwise the
// diagram shown is redrawn.
enum class TF5Action { Redraw, RebuildGeneralDiagram };
TF5Action F5Action(bool shift, TShowVision view);

// A key other than F1 and F5 is swallowed when modifications are forbidden and
// the search panel is hidden.
bool KeySwallowedReadOnly(bool modifInterdite, bool searchShown);

// Ctrl and the wheel: the zoom moves by 1 plus the wheel steps still queued,
// down for a delta of 0 or less, up otherwise, within the track bar's range.
int WheelZoomPosition(int position, int minimum, int maximum, int delta, int queuedSteps);

} // namespace fer
