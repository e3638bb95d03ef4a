#pragma once
// The current-capacity formula Iz = A × S^n of a method column, fitted to the
// table values of one range of sections: n by least squares on log-log, then
// A lowered until A × S^n exceeds no table value.
#include <utility>
#include <vector>

namespace fer {

struct TCoefIz {
    double A = 0, n = 0; // both 0 without at least two usable points
};

// `points` are (section mm², current A) pairs; non-positive values are ignored.
TCoefIz AjusteCoefIz(const std::vector<std::pair<double, double>>& points);

} // namespace fer
