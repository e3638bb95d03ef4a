#pragma once
// What the cable-route view asks of the main window beyond its common
// services, installed by the main window (unset: nothing is asked).
#include <QString>
#include <functional>

namespace fer {

class TProjectDocument;

struct TRouteViewServices {
    // The ribbon tab shown (its name), and the place of a tab in the ribbon's
    // order (-1 for a tab it lacks).
    std::function<QString()> ActiveRibbonTab;
    std::function<int(const QString& tab)> RibbonTabIndex;
    // The status line's progress bar is shown.
    std::function<bool()> ProgressBarShown;
    // The calculation options dialog of a project opened on a page.
    std::function<void(int page, TProjectDocument& doc)> ExecuteCalcOptionsAt;
    // The editing bar of a project window (over its views) shown or hidden.
    std::function<void(TProjectDocument& doc, bool visible)> SetEditingBarVisible;
};

TRouteViewServices& RouteViewServices();

} // namespace fer
