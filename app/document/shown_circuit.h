#pragma once
// The circuit the results and the editing bar show.

namespace fer {

class TProjectDocument;

// Takes the shown circuit again from the active view's row, whatever it was:
// after a run or an edit that walked or changed the circuits behind the view.
void ShowActiveRowCircuitAgain(TProjectDocument& doc);

} // namespace fer
