#pragma once
// The choice of a forced breaker: the one record of the manufacturer file
// that matches the forced families (and reference), checked against the
// circuit, its data taken into the parameters, and the reasons reported
// when it does not fit.
#include "protection/param_prot.h"

#include <cstdint>

namespace fer {

class TChoiceContext;
struct TRecCir;

struct TForcedChoiceInput {
    std::int32_t U = 0; // device voltage, V
    double IkMaxkA = 0;
    double IccMonoIT = 0;
    bool IsTab = false;
    double IpAmont = 0;
    std::uint8_t SourceN = 0, SourceS = 0;
    double IDTabMaxkA = 0; // a board: the larger earth-fault current of its sides
};

// The 1-based number of the chosen record in the loaded file, 0 when no
// breaker fits or reasons remain (IErrDon 51). `filiation` and `pcAssocie`
// are the circuit's; `tolCCDisj` the magnetic tolerance coefficient.
std::int32_t ChoixDisjoncteur(TChoiceContext& ctx, TParamProt& p, std::uint8_t kind, const TForcedChoiceInput& in,
                              std::uint8_t& filiation, double& pcAssocie, double& tolCCDisj, TRecCir& cir);

} // namespace fer
