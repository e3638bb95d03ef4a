#pragma once
// Whether the main window shows the selectivity curves (its command
// "Courbes de sélectivité" checked): the main window installs the question;
// without it the curves are not shown.
#include <functional>

namespace fer {

// An empty question goes back to "not shown".
void SetSelectivityCurvesShownQuery(std::function<bool()> query);
bool SelectivityCurvesShown();

} // namespace fer
