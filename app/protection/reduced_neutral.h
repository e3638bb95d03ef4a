#pragma once
// Whether a circuit may take a neutral of reduced section, and the pole list
// of its protection that follows from it.
#include "protection/pole_arrangements.h"

#include <functional>

namespace fer {

struct TRecCir;

// The conductor rules the decision asks of the calculation rules; a rule not
// given counts as not met (the full neutral is kept).
struct TReducedNeutralRules {
    // The grouping factor of the circuit's parallel conductors (0.8 or 1).
    std::function<double(const TRecCir& rec)> CoefParalleles;
    // The forced neutral section is too small with that factor.
    std::function<bool(const TRecCir& rec, double coef)> SectionNeutreInsuffisante;
    // The standard phase section (mm²) for a current (A) with the circuit's
    // correction factor k; 0 or below when none.
    std::function<double(const TRecCir& rec, double current, double k)> SectionTheorique;
    // A reduced neutral is allowed for that phase section and the circuit's
    // neutral section is accepted.
    std::function<bool(const TRecCir& rec, double section)> SectionReduiteAutorisee;
};

// The reduced-neutral flag of a circuit: three phases with neutral (or PEN)
// and no third harmonics; then a choice by the user or a forced protection,
// a forced neutral too small for its phases, a PEN, a current above
// 170 A / k, or a standard section that allows it.
bool IsNeutreReduitPossible(const TRecCir& rec, const TReducedNeutralRules& rules);

// The pole list of the circuit's protection of kind `kind`: the circuit's
// fields with the reduced-neutral flag fill the choice's inputs; `base`
// holds the upstream data, the standard and the options. `calcFlag` is set
// by the calculation passes, clear in the circuit sheet.
TPoleList CalculINSurch(const TRecCir& rec, int kind, bool calcFlag, const TPolesInput& base,
                        const TReducedNeutralRules& rules, bool* filterContradiction = nullptr);

} // namespace fer
