#pragma once
// Curve records written in code: points given as (x, y).
#include "records/curve_record.h"

#include <initializer_list>
#include <utility>

namespace fer::testing {

inline TDataCourbe Curve(std::initializer_list<std::pair<double, double>> xy, const char* nom = "", int num = 0,
                         int minMax = 0, int fnc = 0, int typ = 0)
{
    TDataCourbe c{};
    c.Num = num;
    c.Nom.setText(nom);
    c.MinMax = minMax;
    c.fnc = fnc;
    c.TypCrbe = typ;
    int i = 1;
    for (const auto& [x, y] : xy)
        c.PtData.set(i++, TPointCourbe{y, x});
    return c;
}

} // namespace fer::testing
