/*
 * Answers the navigation questions of the project window from plain values, without touching a
 * widget or keeping state between calls. A constant table describes the groups, and the group
 * tests look up their answer in it. The view buttons are handled through small variant numbers,
 * which link the captions, the commands and the ribbon layout, so these have to keep the same
 * order. The caller applies the returned structures to the real controls.
 */
#include "projectwindow/navigation_groups.h"

#include <algorithm>
#include <cmath>

namespace fer {

const std::array<TNavGroupDef, kNavGroupCount>& NavGroupDefs()
{
    using V = TShowVision;
    // Built on the first call and shared afterwards. NavGroupDef uses the group number as the
    // index, so the entries must stay in the order of TNavGroup.
    static const std::array<TNavGroupDef, kNavGroupCount> defs{{
        {NBGroupInfos, "NBGroupInfos", QStringLiteral("Informations"), QStringLiteral("Informations sur l'affaire"),
         true, false, false, false, -2, V::tvNone},
        {NBGroupSynoptique, "NBGroupSynoptique", QStringLiteral("Synoptique"),
         QStringLiteral("Synoptique des distributions"), true, false, true, false, -2, V::tvNone},
        {NBGroupEtude, "NBGroupEtude", QStringLiteral("Etude"), QStringLiteral("Etude"), true, true, true, true, -1,
         V::tvNone},
        {NBGroupChemins, "NBGroupChemins", QStringLiteral("Cheminement"), QStringLiteral("Cheminement"), true, false,
         false, true, 24, V::tvChemins},
        {NBGroupNomenclature, "NBGroupNomenclature", QStringLiteral("Nomenclature"), QStringLiteral("Nomenclature"),
         true, true, false, true, 25, V::tvNomenclature},
        {NBGroupBornier, "NBGroupBornier", QStringLiteral("Borniers"), QStringLiteral("Borniers"), false, true, false,
         true, 26, V::tvNone},
        {NBGroupArmoire, "NBGroupArmoire", QStringLiteral("Armoire"), QStringLiteral("Composition de l'armoire"), true,
         true, false, true, 27, V::tvArmoire},
        {NBGroupTaches, "NBGroupTaches", QString::fromUtf8("Tâches"), QString::fromUtf8("Tâches"), false, true, false,
         false, 28, V::tvNone},
    }};
    return defs;
}

const TNavGroupDef* NavGroupDef(int group)
{
    return group >= 0 && group < kNavGroupCount ? &NavGroupDefs()[size_t(group)] : nullptr;
}

// Indexes from 8 to 255 pass the first test but have no definition, so they give false as well.
bool IsGroupeReseauElecActive(int activeGroup)
{
    if (activeGroup < 0 || activeGroup > 255)
        return false;
    const TNavGroupDef* def = NavGroupDef(activeGroup);
    return def && def->electricalNetwork;
}

bool GroupChangeAllowed(int newGroup, int activeGroup, TDocState state, bool mainBusy)
{
    if (newGroup == activeGroup)
        return state == tsInitialize;
    return !mainBusy || state == tsInitialize;
}

// With a panel of 150, a text of 140 gives 168 and a width of 188; a text of 100 gives 120, the
// panel wins and the width is 170.
int CaptionPanelWidth(int panelWidth, int textWidth)
{
    const int text = int(std::lround(double(textWidth) * 1.2));
    return std::max(panelWidth, text) + 20;
}

// Folio mode takes precedence: with both flags set the variant is 2, not 1.
int UnifTabVariant(bool folioMode, bool displayImg) { return folioMode ? 2 : displayImg ? 1 : 0; }

int UnifGenVariant(bool ugEtiquettes) { return ugEtiquettes ? 1 : 0; }

// The position of a caption is its variant number, as returned by UnifTabVariant and used by
// VariantCommand.
QStringList UnifTabVariantCaptions()
{
    return {QStringLiteral("simple"), QStringLiteral("continu"), QStringLiteral("Folios")};
}

QStringList UnifGenVariantCaptions() { return {QStringLiteral("simple"), QString::fromUtf8("détaillé")}; }

// The variant is checked before it indexes the names. A variant out of range, or a button without
// variants such as vbTableur, gives an empty string.
QString VariantCommand(TViewButton button, int variant)
{
    if (button == vbUnifTab) {
        static const char* const names[] = {"ActSchemaSimple", "ActSchemaComplet", "ActSchemaFolios"};
        return variant >= 0 && variant < 3 ? QLatin1String(names[variant]) : QString();
    }
    if (button == vbUnifGen) {
        static const char* const names[] = {"ActUGenSimple", "ActUGenEtiq"};
        return variant >= 0 && variant < 2 ? QLatin1String(names[variant]) : QString();
    }
    return {};
}

TShowVision ViewOfButton(TViewButton button)
{
    switch (button) {
    case vbTableur: return TShowVision::tvTableur;
    case vbUnifTab: return TShowVision::tvUnifTab;
    case vbUnifGen: return TShowVision::tvUnifGen;
    default: return TShowVision::tvNone;
    }
}

// A negative menuItemVariant stands for a click on the button itself, which keeps its variant.
// With the quick entry shown, choosing item 2 of the board-diagram button at variant 0 sets both
// flags and returns variant 2; with -1 only the view switches and the variant stays 0.
TViewButtonClick ViewButtonClick(TShowVision shown, TShowVision buttonView, int buttonVariant, int menuItemVariant)
{
    TViewButtonClick click;
    click.switchView = shown != buttonView;
    click.changeVariant = menuItemVariant >= 0 && menuItemVariant != buttonVariant;
    click.variant = click.changeVariant ? menuItemVariant : buttonVariant;
    return click;
}

TNavBarDisp NavBarDispOf(TShowVision view, bool folioMode, bool displayImg, bool ugEtiquettes)
{
    const QString lv = QStringLiteral("dxRibbonLV");
    const QString folios = QStringLiteral("dxRibbonFolios");
    const QString enclosure = QStringLiteral("dxRibbonMeArmoire");
    const QString routes = QStringLiteral("dxRibbonChemins");
    TNavBarDisp d;
    // Set for each view but tvNone, even one that the switch leaves at the default values.
    d.changes = view != TShowVision::tvNone;
    switch (view) {
    case TShowVision::tvTableur:
        d.setUpLowVoltage = true;
        d.activeTab = lv;
        d.hiddenTabs = {folios, enclosure, routes};
        d.pressed = vbTableur;
        break;
    case TShowVision::tvUnifTab:
        d.setUpLowVoltage = true;
        d.pressed = vbUnifTab;
        d.variant = UnifTabVariant(folioMode, displayImg);
        // The folio tab follows the mode: shown and active in folio mode, otherwise hidden with
        // the low-voltage tab active. It must not stay in both lists.
        if (folioMode) {
            d.hiddenTabs = {enclosure, routes};
            d.shownTabs = {folios};
            d.activeTab = folios;
        } else {
            d.hiddenTabs = {enclosure, routes, folios};
            d.activeTab = lv;
        }
        break;
    case TShowVision::tvUnifGen:
        d.setUpLowVoltage = true;
        d.activeTab = lv;
        d.hiddenTabs = {enclosure, folios, routes};
        d.pressed = vbUnifGen;
        d.variant = UnifGenVariant(ugEtiquettes);
        break;
    case TShowVision::tvChemins:
        d.hiddenTabs = {folios, enclosure};
        d.shownTabs = {routes};
        d.activeTab = routes;
        break;
    // Enclosure and parts list share one ribbon tab. Like the routes view, they leave pressed at
    // vbNone, as none of the view buttons stands for them.
    case TShowVision::tvArmoire:
    case TShowVision::tvNomenclature:
        d.hiddenTabs = {folios, routes};
        d.shownTabs = {enclosure};
        d.activeTab = enclosure;
        break;
    default:
        break;
    }
    return d;
}

TF5Action F5Action(bool shift, TShowVision view)
{
    return shift && view == TShowVision::tvUnifGen ? TF5Action::RebuildGeneralDiagram : TF5Action::Redraw;
}

bool KeySwallowedReadOnly(bool modifInterdite, bool searchShown) { return modifInterdite && !searchShown; }

// From 5 in a range of 0 to 10, a positive delta with 2 steps queued moves by 3 to 8; from 9 it
// stops at 10. A negative queue count is taken as 0, so the zoom moves by at least 1 before the
// limits apply.
int WheelZoomPosition(int position, int minimum, int maximum, int delta, int queuedSteps)
{
    const int step = 1 + std::max(0, queuedSteps);
    if (delta <= 0)
        return std::max(minimum, position - step);
    return std::min(maximum, position + step);
}

} // namespace fer
