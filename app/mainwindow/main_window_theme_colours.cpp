// The main window's colours of the display themes, from its stored settings.
#include "mainwindow/main_window.h"

namespace fer {

// Copies the theme colours from the stored global settings, each field to its namesake, and
// returns them by value, so a later change of the settings does not reach a set already taken.
// Nothing is checked or defaulted on the way, and a colour added to both structures is carried
// over only once it has its own line here.
TThemeColours TMainFerlan5::ThemeColours() const
{
    const TGlobalData& g = m_settings.PGlobal;
    // Keeps the 32 bits and changes only the sign's reading: -1 becomes 4294967295.
    const auto c = [](int32_t v) { return static_cast<uint32_t>(v); };
    TThemeColours t;
    t.ColorForc = c(g.ColorForc);
    t.ColorIN = c(g.ColorIN);
    t.ColorCC = c(g.ColorCC);
    t.ColorCI = c(g.ColorCI);
    t.ColorDU = c(g.ColorDU);
    t.ColorProtNC = c(g.ColorProtNC);
    t.Color1NC = c(g.Color1NC);
    t.ColorNcalc = c(g.ColorNcalc);
    t.ColorConfNC = c(g.ColorConfNC);
    t.ColorForcOp = c(g.ColorForcOp);
    t.ColorInOp = c(g.ColorInOp);
    t.ColorCcOp = c(g.ColorCcOp);
    t.ColorCiOp = c(g.ColorCiOp);
    t.ColorDuOp = c(g.ColorDuOp);
    t.ColorMiniOp = c(g.ColorMiniOp);
    t.Color1Op = c(g.Color1Op);
    t.ColorNcalcOp = c(g.ColorNcalcOp);
    t.ColorNconfOp = c(g.ColorNconfOp);
    t.ColorIKTHTotalOp = c(g.ColorIKTHTotalOp);
    t.ColorIKTHPartialOp = c(g.ColorIKTHPartialOp);
    t.ColorIKTHNullOp = c(g.ColorIKTHNullOp);
    t.ColorDifferentialTotalOp = c(g.ColorDifferentialTotalOp);
    t.ColorDifferentialPartialOp = c(g.ColorDifferentialPartialOp);
    t.ColorDifferentialNullOp = c(g.ColorDifferentialNullOp);
    t.ColorDifferentialNotCalculatedOp = c(g.ColorDifferentialNotCalculatedOp);
    t.ColorDifferentialNotapplicableOp = c(g.ColorDifferentialNotapplicableOp);
    return t;
}

} // namespace fer
