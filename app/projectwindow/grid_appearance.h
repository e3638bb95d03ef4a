#pragma once
// The look of the grids of the quick-entry sheet and of the cable routes: in
// colour (the enhanced look) or in black and white (the classic one), kept in
// the project's grid preferences.
#include "records/preferences_afr.h"

#include <cstdint>

namespace fer {

class TMDIChild;

// The grid of `view` takes the look and the project keeps it (the sheet's in
// GridAppearence, the routes' in GridAppearenceCh); other views change nothing.
// False when the view has no such grid.
bool SpreadStyleChange(TMDIChild& doc, TShowVision view, bool colour);

// The grids of the sheet and of the routes alternate their rows in these
// background colours (0x00BBGGRR), their text colours kept.
void ApplyRowColours(TMDIChild& doc, uint32_t odd, uint32_t even);

// The grid of `view` is shown in colour.
bool GridInColour(const TMDIChild& doc, TShowVision view);

} // namespace fer
