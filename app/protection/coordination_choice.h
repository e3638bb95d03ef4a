#pragma once
// The manufacturers' coordination (cascading) and selectivity tables of a
// downstream breaker file behind the upstream device: which files apply for
// a voltage, loading them into the project window's readers, and what they
// give one breaker candidate.
#include "protection/param_prot.h"
#include "records/don_disj_cir.h"
#include "records/shared_enums.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace fer {

class TChoiceContext;
class TCAmont;
class TProjectDocument;
struct TTypDIS;

// The base name of a manufacturer file in lower case, a final "a" of the base
// name (a utility-connection catalogue) dropped, the extension kept.
QString ChangeExtFicBase(const QString& fileName);
// Whether two manufacturer files name the same maker's tables: equal once the
// first "a." of each is made "." and the extension dropped, letter case ignored.
bool SameManufacturerFile(const QString& a, const QString& b);
// The first two decimal digits of a text, in order.
QString ExtraitChiffres(const QString& text);
// The base name, the voltage code ("220" 219-240 V, any voltage up to 240 V
// for ".cor"; "380" 380-415; "440" 416-440; "690" 441-690) and the
// extension; empty when the voltage has no code.
QString NomTableParTension(const QString& base, int u, const QString& ext);

// Loads the tables of kind `ext` (".cor", ".csr" or ".sel") for the upstream
// device of `amont`; whether coordination applies. A table whose short name
// has no file in the base folder takes its long name from the project's table
// of long names; only plain file names of the base folder are read.
bool ChargeTablesCoordination(TChoiceContext& ctx, const TCAmont& amont, int u, const QString& ficConst,
                              const QString& ext, std::uint8_t protBase, TContenu contenu);
// The same for the normal and the backup upstream devices; stores WithCoordN/S.
bool ChargeCoordinationDoc(TChoiceContext& ctx, int u, const QString& ficConst, const QString& ext,
                           std::uint8_t protBase, TContenu contenu);

// Whether an association with the upstream device, or its limitation, covers
// `ikRequis` (kA) for the candidate; fills `res`.
bool AssoCandidat(const TChoiceContext& ctx, const TCAmont& amont, TResAssoPdc& res, double ikLimAmont, double ikLimCoor,
                  double ikRequis, const TDonDisjCir& candidate, bool avecAsso);

// The reinforced-selectivity association of a circuit's chosen breaker with
// the upstream device of a side (1 normal, 3 backup) when its own capacity
// (kA) is below the side's largest current: sets the project's
// WithCoordSelRenf and LimFilSelRenfCir (false and 0 when none). The tables
// are those loaded for the side.
void ChercheAssociation(TProjectDocument& doc, int side, const TTypDIS& dis, double capacity);

} // namespace fer
