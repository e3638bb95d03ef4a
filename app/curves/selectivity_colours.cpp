#include "curves/selectivity_colours.h"

namespace fer {

TSelectivityCurveColours& SelectivityCurveColours()
{
    static TSelectivityCurveColours colours;
    return colours;
}

} // namespace fer
