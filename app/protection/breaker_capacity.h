#pragma once
// The breaking-capacity test of a breaker candidate against the fault
// currents of the normal and the backup supply side.
#include "protection/param_prot.h"
#include "protection/reject_report.h"
#include "records/don_disj_cir.h"
#include "records/ik_icu_icm.h"

namespace fer {

class TChoiceContext;
class TCAmont;

// The fault currents (kA) of the two sides the capacity is checked against.
struct TSideFaults {
    TIkIcuIcm N{}, S{};
    bool HasBackup = false;
};

// The fault currents of the choice: the project's values of the two sides,
// raised on the normal side to the prospective current at the device (a
// board side, or a circuit whose sides were not computed, takes it whole);
// without a backup upstream the backup side copies the normal one.
TSideFaults FaultsOfChoice(const TChoiceContext& ctx, bool isTab, double ikMaxkA, double iccMonoIT);

// The results of both sides, cleared, with the upstream fuse flags.
void InitResAssoPdc(const TChoiceContext& ctx, TResAssoPdc& n, TResAssoPdc& s);

// Sets okN / okS when the candidate's own capacity (PdcNomUo where the
// side's largest current is a single-phase one) covers the side, adjusts
// reason 1 (one-pole capacity in IT) and, under a marine standard, reason 51
// (making capacity).
// For a single-phase circuit, a device breaking on two poles must also hold
// the fault current at the phase-to-phase voltage (Icu2P2DSqrt3), itself or
// through the two-pole association tables (`p` keeps the fuse-limited
// current of each side once computed).
void VerifPdcAssociation(const TChoiceContext& ctx, TRaisonsRejet& reasons, bool& okN, bool& okS,
                         TResAssoPdc& resN, TResAssoPdc& resS, const TDonDisjCir& d, bool verifIcu,
                         const TSideFaults& faults, TParamProt& p);

// What VerifPdcAssociation reads of the standard, the upstream device and
// the faults, the same for every device a walk tests: worked out once for
// the walk and given to the overload below, which answers as the above.
struct TPdcWalkInputs {
    bool TnCoord = false;    // a TN standard, TN upstream and the coordination tables asked for
    std::uint8_t Schema = 0; // the upstream earthing
    bool SinglePhase = false;
    double IfMaxA = 0;       // the upstream earth-fault current, A
    double Ik23 = 0;         // the larger phase-to-phase fault current of the sides, kA
    bool Known = false;      // one of the two is known
};
TPdcWalkInputs PdcWalkInputsOf(const TChoiceContext& ctx, const TSideFaults& faults, const TParamProt& p);
void VerifPdcAssociation(const TChoiceContext& ctx, const TPdcWalkInputs& walk, TRaisonsRejet& reasons, bool& okN,
                         bool& okS, TResAssoPdc& resN, TResAssoPdc& resS, const TDonDisjCir& d, bool verifIcu,
                         const TSideFaults& faults, TParamProt& p);

// The two-pole association of a candidate with the upstream device of a side
// at the fault current `faultA` (A): through the phase-to-phase tables, or
// behind an upstream fuse by its limited current; the value (kA) goes to
// res.IcuAsso1P. `cacheA` is the side's fuse-limited current (0: not yet).
bool VerifAsso1P(const TChoiceContext& ctx, const TCAmont& amont, TResAssoPdc& res, bool withCoord, float& cacheA,
                 double faultA, const TDonDisjCir& d, double ipMaxkA);

} // namespace fer
