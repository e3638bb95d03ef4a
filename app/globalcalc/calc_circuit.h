#pragma once
// The calculation of one circuit record in place: the vital-network checks,
// the supply-mode correction, the upstream data, the sizing once or, for a
// circuit fed by both supplies, once per supply with the worst case kept, and
// the final warnings. The caller reads the record (with its upstream and,
// for a feeder, its downstream distribution loaded) and writes it back.
#include <functional>

namespace fer {

class TProjectDocument;
struct TRecCir;

// The sizing procedure and the verification passes the calculation calls;
// by default those of the sizing folder. A test may put a sizer of its own.
struct TCalcSizer {
    std::function<void(TProjectDocument&, TRecCir&)> dimensionne;
    std::function<void(TProjectDocument&, TRecCir&)> verifProtections;
    std::function<void(TProjectDocument&, TRecCir&)> verifCourantsDefaut;
    std::function<void(TProjectDocument&, TRecCir&)> copieIDefautAmont;
    std::function<void(TProjectDocument&, TRecCir&)> verifAmont;
    static TCalcSizer Default();
};
TCalcSizer& CalcSizer();

void CalculerCircuit(TProjectDocument& doc, TRecCir& rec, bool fromSheet);

// Between the two passes of a circuit fed by both supplies (`rec` the normal
// pass, `secours` the backup one): the conductors that need more copper, and
// the worst case of each result.
void ChoixConducteursDouble(TRecCir& rec, const TRecCir& secours);
void FusionneResultatsDouble(TRecCir& rec, const TRecCir& secours);

} // namespace fer
