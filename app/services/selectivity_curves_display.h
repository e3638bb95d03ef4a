#pragma once
// Whether the main window shows the selectivity curves (its command
// "Courbes de sélectivité" checked): the main window installs the question;
// without it the curves are not shown.
#include <functional>

namespace fer {

// An empty question goes back to "not shown".
void SetSelectivityCurvesShownQuery(std::function<bool()> query);
bool SelectivityCurvesShown();

class TProjectDocument;

// The curves window shown (made for the project when there is none) or
// hidden, as the command would: the main window installs it; without it
// nothing happens.
void SetSelectivityCurvesShowRequest(std::function<void(TProjectDocument&, bool)> request);
void ShowSelectivityCurves(TProjectDocument& doc, bool show);

} // namespace fer
