/*
 * Keeps one shared set of curve colours, created at the first call and handed out by reference.
 * GetSelectivityColors overwrites it from the main window's services; without them the present
 * colours stay.
 */
#include "curves/selectivity_colours.h"

#include "services/main_window_services.h"

namespace fer {

TSelectivityCurveColours& SelectivityCurveColours()
{
    static TSelectivityCurveColours colours;
    return colours;
}

void GetSelectivityColors()
{
    const TMainWindowServices* main = MainWindowServices();
    if (!main)
        return;
    TSelectivityCurveColours& c = SelectivityCurveColours();
    c.Amont = main->ColorSelAmont();
    c.Aval = main->ColorSelAval();
    c.Coller = main->ColorSelColler();
    c.FaibProb = main->ColorFaibProb();
    c.FortProb = main->ColorFortProb();
    c.CoordProt = main->ColorCoordProt();
    c.Limitation = main->ColorLimitation();
}

} // namespace fer
