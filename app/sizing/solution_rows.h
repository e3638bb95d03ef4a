#pragma once
// The per-count solutions of a criterion checked by trial: for each number of
// conductors in parallel, the first listed section from the circuit's minimum
// one that passes the criterion's test.
#include <functional>

namespace fer {

class TProjectDocument;
struct TRecCir;

// Fills row `ligne` of the solution table (0 where no section passes) and
// lowers the neutral's row to a passing section that is larger than it when
// `neutreSuit`.
void RemplitSolutionsCritere(TProjectDocument& doc, const TRecCir& rec, int ligne, bool neutreSuit,
                             const std::function<bool(double section, int n)>& test);

} // namespace fer
