#pragma once
// The circuit under the active view's cursor becomes the project window's
// selected circuit, and the results window, the editing bar and the
// availability label follow it.
namespace fer {

class TMDIChild;

// Takes the circuit at `row` of the active view (0: its active row) as the
// selection. The four low bits of `flags` all set force the refresh when the
// same circuit stays selected; the other bits go to the bar (0 everything,
// 2 all but the style list). The same circuit only refreshes the revision
// index unless the results window shows nothing yet.
void AffectSelectorCir(TMDIChild& window, int row, int flags);

// The selected circuit read again from the project (by its identifier, else
// its mark) after its record changed under the selection, and shown again
// in the results window and the bar; a selection whose circuit is gone is
// left to the view's next move.
void ShowSelectedCircuitAgain(TMDIChild& window);

} // namespace fer
