#include "sizing/circuit_sizing.h"

#include "records/rec_cir.h"

namespace fer {

namespace {
constexpr uint8_t kARecalculer = 2;
void MarqueARecalculer(TRecCir& rec) { rec.DataResult.EtatCir = kARecalculer; }
} // namespace

void DimensionneCircuit(TProjectDocument&, TRecCir& rec, bool, bool) { MarqueARecalculer(rec); }
void VerifProtectionsCir(TProjectDocument&, TRecCir& rec, bool) { MarqueARecalculer(rec); }
void VerifCourantsDefautCir(TProjectDocument&, TRecCir& rec, bool) { MarqueARecalculer(rec); }
void CopieIDefautAmont(TProjectDocument&, TRecCir& rec) { MarqueARecalculer(rec); }
void VerifAmontCir(TProjectDocument&, TRecCir& rec) { MarqueARecalculer(rec); }

} // namespace fer
