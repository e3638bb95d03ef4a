// The main window's view commands: the switch of a project window between its work views.
#include "mainwindow/main_window.h"

#include "projectwindow/grid_appearance.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "projectwindow/work_views.h"
#include "mainwindow/view_actions.h"

#include "circuits/srapide.h"
#include "controls/fspread8.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QAction>
#include <QActionGroup>
#include <QFontDialog>
#include <QScreen>
#include <QTabWidget>
#include <QToolBox>

namespace fer {

// Connects the view commands: it sets the SwitchWorkView callback, groups the checkable view
// actions and registers a handler for each one that names a view, then adds the tab and font
// commands.
void TMainFerlan5::setUpViewActions()
{
    // A window shows the views it has; it refuses the others (enclosure layout,
    // bill of materials) and keeps what it shows. A view already shown stays.
    SwitchWorkView = [](TMDIChild& child, TShowVision view) {
        if (!child.Views.ShowWorkView || !WorkView(child, view) || child.ShowGrid() == view)
            return;
        // The new view is recorded before it is shown, so code run by ShowWorkView already reads
        // it from ShowGrid.
        child.SetShowGrid(view);
        child.Views.ShowWorkView(view);
    };
    auto* group = new QActionGroup(this);
    group->setObjectName(QStringLiteral("ViewActions"));
    // At most one view is checked, but none is allowed too, which is the state DisableAllDisp
    // leaves. A click can therefore uncheck the current view's action; ActDispActiveWorkExecute
    // checks it again.
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const QString& name : ViewGroupActionNames()) {
        QAction* a = Command(name);
        if (!a)
            continue;
        a->setCheckable(true);
        a->setChecked(false);
        group->addAction(a);
        // An action without a view of its own joins the group, but gets no view number and no
        // handler here.
        if (const std::optional<TShowVision> view = ViewOfAction(name)) {
            a->setData(int(*view));
            m_commandHandlers.insert(name, [this, name](TMDIChild* target) { ActDispActiveWorkExecute(name, target); });
        }
    }
    // The distribution tabs' command is on no menu; it starts checked, as
    // the stored setting then says in the views with tabs.
    QAction*& tabs = m_surfaces.actions[QStringLiteral("ActDispOnglets")];
    // `tabs` is a reference into the action map, so the assignment below also stores the new
    // action under its name. An action already there is kept and not connected again.
    if (!tabs) {
        tabs = new QAction(QStringLiteral("Afficher les onglets"), this);
        tabs->setObjectName(QStringLiteral("ActDispOnglets"));
        connect(tabs, &QAction::triggered, this, [this] { RunCommand(QStringLiteral("ActDispOnglets"), nullptr); });
    }
    tabs->setCheckable(true);
    tabs->setChecked(true);
    m_commandHandlers.insert(QStringLiteral("ActDispOnglets"),
                             [this](TMDIChild* target) { ActDispOngletsExecute(target); });
    // One loop registers both font commands; `cells` is captured by value, so each handler keeps
    // its own case. The dialog starts from the current font, and cancelling it leaves `ok` false
    // and changes nothing.
    for (const bool cells : {true, false})
        m_commandHandlers.insert(cells ? QStringLiteral("ActDispCellFont") : QStringLiteral("ActDispHeaderFont"),
                                 [this, cells](TMDIChild* target) {
                                     if (!target)
                                         return;
                                     bool ok = false;
                                     const QFont chosen = platform::GetFont(
                                         &ok, cells ? FontCircuitsGrilleConf : FontEntetesGrilleConf, this,
                                         Command(cells ? QStringLiteral("ActDispCellFont")
                                                       : QStringLiteral("ActDispHeaderFont"))
                                             ->text()
                                             .remove(QLatin1Char('&')));
                                     if (ok)
                                         GridFontExecute(cells, target, chosen);
                                 });
}

// setChecked does not emit triggered, so clearing the checks starts no view command.
void TMainFerlan5::DisableAllDisp()
{
    for (const QString& name : ViewGroupActionNames())
        if (QAction* a = Command(name))
            a->setChecked(false);
}

void TMainFerlan5::ActiveDispSynoptique()
{
    DisableAllDisp();
    if (QAction* a = Command(QStringLiteral("ActDispSynoptique")))
        a->setChecked(true);
}

void TMainFerlan5::SetRibbonTabVisible(const QString& tab, bool visible)
{
    if (m_surfaces.ribbon && m_surfaces.tabIndex.contains(tab))
        m_surfaces.setVisible(tab, visible);
}

void TMainFerlan5::ActivateRibbonTab(const QString& tab)
{
    if (m_surfaces.ribbon && m_surfaces.tabIndex.contains(tab))
        m_surfaces.ribbon->setCurrentIndex(m_surfaces.tabIndex.value(tab));
}

// Looks the current index up in the name-to-index map. The result is empty when there is no ribbon
// or the current tab is not in the map.
QString TMainFerlan5::ActiveRibbonTab() const
{
    if (!m_surfaces.ribbon)
        return {};
    const int current = m_surfaces.ribbon->currentIndex();
    for (auto it = m_surfaces.tabIndex.cbegin(); it != m_surfaces.tabIndex.cend(); ++it)
        if (it.value() == current)
            return it.key();
    return {};
}

// Moves to the LV tab only from one of these three tabs; from another tab the user's choice stays.
void TMainFerlan5::ActivedxRibbonLV()
{
    const QString active = ActiveRibbonTab();
    if (active == QLatin1String("dxRibbonMeArmoire") || active == QLatin1String("dxRibbonChemins") ||
        active == QLatin1String("dxRibbonFolios"))
        ActivateRibbonTab(QStringLiteral("dxRibbonLV"));
}

// Undoes ActiveDispSynoptique: the synoptic check goes off even if the old view has no action to
// check in its place.
void TMainFerlan5::ActiveOldDisp(TShowVision oldDisp)
{
    if (QAction* a = Command(QStringLiteral("ActDispSynoptique")))
        a->setChecked(false);
    if (QAction* a = Command(ViewActionName(oldDisp)))
        a->setChecked(true);
}

// Serves both the user's view commands and a project window's requests through
// DispActiveWorkExecute. It switches the view first and then sets the checks from the view really
// shown, so a refused view does not end up checked.
void TMainFerlan5::ActDispActiveWorkExecute(const QString& name, TMDIChild* target)
{
    // Changing the group or the view can call back into this method; the inner call returns at
    // once and the outer one finishes the job.
    if (m_processingActiveWorks)
        return;
    const std::optional<TShowVision> view = ViewOfAction(name);
    QAction* action = Command(name);
    // The user's command, not a project window asking for its own view.
    const bool userCommand = m_actionChild == nullptr;
    // A project window's request applies to that window, whichever target the command came with.
    if (m_actionChild)
        target = m_actionChild;
    // The synoptic is the project window's navigation group of that name.
    if (name == QLatin1String("ActDispSynoptique")) {
        // Handled before the checks below because the synoptic is a navigation group and needs no
        // work view. Without a project frame nothing changes.
        auto* frame = target ? qobject_cast<TProjectWindow*>(target->parent()) : nullptr;
        if (frame) {
            frame->SetActiveGroup(kSynopticGroup);
            ActiveDispSynoptique();
        }
        return;
    }
    if (!target || !view || !action)
        return;
    // A work view is shown in the study group: the synoptic gives way to the
    // user's view command; a window refreshing its hidden view keeps it.
    auto* frame = qobject_cast<TProjectWindow*>(target->parent());
    // Read before the group may change. From the synoptic, a user's command moves to the study
    // group and checks the view, while a project's request switches the hidden view and leaves the
    // synoptic checked.
    const bool inSynoptic = frame && frame->ActiveGroup() == kSynopticGroup;
    m_processingActiveWorks = true;
    // Lowers the flag on return and on an exception; if it stayed up, later view commands would be
    // ignored.
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{m_processingActiveWorks};
    // The study group's own request for its view is this switch.
    if (inSynoptic && userCommand)
        frame->SetActiveGroup(NBGroupEtude);
    DisableAllDisp();
    // A project window without work views keeps what it shows, and the commands stay unchecked.
    if (SwitchWorkView)
        SwitchWorkView(*target, *view);
    if (inSynoptic && !userCommand)
        ActiveDispSynoptique();
    else if (target->ShowGrid() == *view) {
        action->setChecked(true);
        // The diagram-mode commands follow the diagram shown.
        if (*view == TShowVision::tvUnifTab)
            UpdateUnifTabButtons();
        else if (*view == TShowVision::tvUnifGen)
            UpdateUnifGenButtons();
        // The ribbon's tabs and the window's view buttons follow the view.
        if (frame)
            frame->CheckNavBarDisp();
    }
}

// Sets m_actionChild for the length of the call, which is how ActDispActiveWorkExecute recognises
// a project's request. A view without an action name is ignored.
void TMainFerlan5::DispActiveWorkExecute(TMDIChild* sender, TShowVision view)
{
    if (!sender)
        return;
    const QString name = ViewActionName(view);
    if (!name.isEmpty()) {
        m_actionChild = sender;
        try {
            ActDispActiveWorkExecute(name, sender);
        } catch (...) {
            // Cleared before the exception goes on, or the next user command would be taken for a
            // request by this project.
            m_actionChild = nullptr;
            throw;
        }
    }
    m_actionChild = nullptr;
}

void TMainFerlan5::DispActiveWorkExecute(TProjectDocument& sender, TShowVision view)
{
    // A document that is not a TMDIChild casts to null, and the other overload then does nothing.
    DispActiveWorkExecute(qobject_cast<TMDIChild*>(&sender), view);
}

void TMainFerlan5::GridFontExecute(bool cells, TMDIChild* target, const QFont& font)
{
    // UpdateFontCombos raises m_forUpdateControl while it fills the font boxes, so that filling
    // them is not taken for a choice by the user.
    if (m_forUpdateControl || !target)
        return;
    (cells ? FontCircuitsGrilleConf : FontEntetesGrilleConf) = font;
    // The stored form is a LOGFONT made for a given resolution, so the window's screen supplies
    // it, with 96 as the fallback when there is no screen.
    const int ppi = screen() ? qRound(screen()->logicalDotsPerInch()) : 96;
    const tagLOGFONTW stored = LogFontFromGridFont(font, ppi);
    const TShowVision view = target->ShowGrid();
    // The program-wide font has already changed at this point; only the sheet and the routes also
    // keep it in the project, each in its own pair of fields.
    if (view != TShowVision::tvTableur && view != TShowVision::tvChemins)
        return;
    TPreferencesAfr prefs = target->FOptGen;
    TOptGrids& grids = prefs.OptGrids;
    if (view == TShowVision::tvTableur) {
        (cells ? grids.GridCirFont : grids.GridHeaderFont) = stored;
        if (auto* sheet = qobject_cast<TSRapide*>(WorkView(*target, view)))
            cells ? sheet->FontCirChange(font) : sheet->FontHeaderChange(font);
    } else {
        (cells ? grids.GridCirFontCh : grids.GridHeaderFontCh) = stored;
        if (auto* grid = dynamic_cast<TCustomFSpread8*>(target->Views.FontGrid ? target->Views.FontGrid(view) : nullptr))
            cells ? grid->SetFontCells(font) : grid->SetFontHeaders(font);
    }
    // The rows grow or shrink with the text they show.
    if (cells)
        if (auto* grid = dynamic_cast<TCustomFSpread8*>(target->Views.FontGrid ? target->Views.FontGrid(view) : nullptr))
            grid->FitRowsToCellFont();
    // Stored last, once the visible grid has the font and its rows have been fitted.
    target->SetOptGen(prefs);
}

// Works in the opposite direction to GridFontExecute: the grid's fonts become the current ones.
// With another kind of widget the fonts stay and only the names are shown again.
void TMainFerlan5::UpdateFontCombos(QWidget* grid)
{
    m_forUpdateControl = true;
    if (auto* spread = dynamic_cast<TCustomFSpread8*>(grid)) {
        FontEntetesGrilleConf = spread->FontHeaders();
        FontCircuitsGrilleConf = spread->FontCells();
    }
    showFontBoxNames();
    m_forUpdateControl = false;
}

namespace {

// The views that have a distribution tab bar for the tabs' command.
bool ViewWithTabs(TShowVision view) { return view != TShowVision::tvNone && view != TShowVision::tvChemins; }

} // namespace

void TMainFerlan5::ActDispOngletsExecute(TMDIChild* target)
{
    // The stored setting is turned over, not the action's check, because a click has already
    // changed the check. Without a target the setting still changes, and CheckViewActions shows it
    // later.
    const bool show = !m_settings.OngletsDistributionVisible;
    m_settings.OngletsDistributionVisible = show;
    if (QAction* a = Command(QStringLiteral("ActDispOnglets")))
        a->setChecked(show);
    if (target && target->Views.SetDistribTabsVisible && ViewWithTabs(target->ShowGrid()))
        target->Views.SetDistribTabsVisible(show);
}

void TMainFerlan5::CheckViewActions(TMDIChild* child)
{
    // During a switch the checks are cleared for a moment and ActDispActiveWorkExecute sets them
    // itself, so this method stays out of the way.
    if (m_processingActiveWorks)
        return;
    const TShowVision shown = child ? child->ShowGrid() : TShowVision::tvNone;
    if (QAction* tabs = Command(QStringLiteral("ActDispOnglets")); tabs && ViewWithTabs(shown))
        tabs->setChecked(m_settings.OngletsDistributionVisible);
    // "Apparence" shows the look of the grid of the sheet or of the routes.
    if (child && (shown == TShowVision::tvTableur || shown == TShowVision::tvChemins)) {
        ApplyRowColours(*child, OddRowColor(), EvenRowColor());
        // Apparence2 is checked for a coloured grid and Apparence1 otherwise, so the two are
        // always opposite after this.
        const bool colour = GridInColour(*child, shown);
        if (QAction* look = Command(QStringLiteral("ActGridAppearence")))
            look->setProperty("imageIndex", colour ? 45 : 46);
        if (QAction* a = Command(QStringLiteral("Apparence2")))
            a->setChecked(colour);
        if (QAction* a = Command(QStringLiteral("Apparence1")))
            a->setChecked(!colour);
    }
    const QString current = ViewActionName(shown);
    QAction* synoptic = Command(QStringLiteral("ActDispSynoptique"));
    // Without a project the synoptic is unchecked first, so the return below is not taken and the
    // loop still brings the view checks up to date.
    if (!child && synoptic)
        synoptic->setChecked(false);
    // While the synoptic is checked it stands for what is on screen, so the hidden work view's
    // action is not checked beside it.
    if (synoptic && synoptic->isChecked())
        return;
    for (const QString& name : ViewGroupActionNames())
        if (QAction* a = Command(name); a && name != QLatin1String("ActDispSynoptique"))
            a->setChecked(name == current);
}

} // namespace fer
