#pragma once
// The cable commands of the circuit sheet: the calculation that offers the
// list of conductor counts × sections, and whether the sections of the
// circuit's cable family can be filtered. No widget.
#include <functional>

namespace fer {

class TCirFormModel;

// The circuit calculated (`calculer`) with the list of conductor counts ×
// sections offered: the cable's forcings released for it, and set again
// afterwards when the phase section was forced or a line was chosen in the
// list; the project's list flag is cleared however the calculation ends.
void CalculListeSections(TCirFormModel& model, const std::function<void()>& calculer);

// The circuit's cable family offers more than one section to choose among.
bool IsFiltreSectionsPossible(TCirFormModel& model);

// The "PE jointif" box as the edition of the standard's calculation guide
// allows it for the circuit's proximity factor, poles and contents.
struct TPEAccole {
    bool Visible = false;
    bool Enabled = false;
};
// The box's state; a value the guide does not allow is cleared in the record
// (as the calculation would).
TPEAccole UpdatePEAccole(TCirFormModel& model);
// "PE jointif" checked or not: the circuit is to recalculate.
void SetPEAccole(TCirFormModel& model, bool checked);

} // namespace fer
