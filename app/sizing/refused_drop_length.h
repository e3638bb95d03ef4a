#pragma once
// The protected-length search comes back to the length that failed last. With
// the sections forced, a length that failed on the voltage drop fails on it
// again as long as the vital data the drop reads are the same.
#include "records/rec_cir.h"

namespace fer {

class TChuteRefusee {
public:
    // Before the drop check of length `l`.
    void Avant(int l, const TRecCir& rec);
    // The check just made failed on the drop.
    void Echec() { FLongueur = FEssai; }
    // Whether the drop check of length `l` is known to fail.
    bool Revient(int l, const TRecCir& rec) const;

private:
    int FEssai = -1;
    int FLongueur = -1;
    TCirVital FVital{};
};

} // namespace fer
