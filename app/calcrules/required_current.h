#pragma once
// The current a circuit's conductors must be sized for: the admissible
// current its overload protection requires (by where that protection sits
// and its kind), and the overload current of the phases or of the neutral
// with a third-harmonic loaded neutral or a variable-speed drive.
#include "document/rec_can.h"

#include <QString>

namespace fer {

class TProjectDocument;
struct TRecCir;

// The required Iz (A) by the position of the circuit's overload protection;
// `parCalibre` asks for the protection's rating instead of its conventional
// current. A value not above 0.001 gives the design current IBC.
double CalculIzRequis(TProjectDocument& doc, TRecCir& rec, bool parCalibre);
// The same when the overload protection is the incoming device of the board
// the circuit feeds (FRecCan.Aval); 0 when that device does not count.
double CalculIzRequisAval(TProjectDocument& doc, TRecCir& rec, bool parCalibre);
// The overload current (A, conventional: 1.45 × the setting) the phases
// (`conducteur` "Ph") or the neutral ("Ne") must carry.
double CalculISurchNeutre(TProjectDocument& doc, TRecCir& rec, int typeHarmoniq, bool strict,
                          const QString& conducteur);
// The neutral of single-core cables is sized by itself (third harmonics with
// a neutral protection that lets it carry them).
bool IsNeutreDimensionnant(const TProjectDocument& doc, int typeHarmoniq, TypPol cabPol, int protNeutre);

} // namespace fer
