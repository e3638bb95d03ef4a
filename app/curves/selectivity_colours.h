#pragma once
// The colours of the curve builders (colour words, blue in the high byte),
// copied from the preferences by GetSelectivityColors.
#include <cstdint>

namespace fer {

struct TSelectivityCurveColours {
    uint32_t Amont = 0x800000;      // upstream selectivity
    uint32_t Aval = 0x008000;       // downstream selectivity
    uint32_t Coller = 0x808000;     // adjacent selectivity
    uint32_t FaibProb = 0x00C0C0;   // low fault-current probability
    uint32_t FortProb = 0x0000FF;   // high fault-current probability
    uint32_t CoordProt = 0x800000;  // protection coordination
    uint32_t Limitation = 0x808080; // current limitation
};

// The program-wide colours of the curve builders.
TSelectivityCurveColours& SelectivityCurveColours();

// Copies the main window's curve colours into the curve builders' colours.
void GetSelectivityColors();

} // namespace fer
