#pragma once
// Where a circuit's protection against overload sits (its own device, upstream,
// in the receiver, in a variable-speed drive), whether an upstream device can
// take that role, and the checks that the circuit's conductors suit the
// upstream distribution and the earthing system.
#include <bitset>
#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;

// Protection bases without an overload device of the circuit: 0, 10 to 16 and 18.
bool BaseSansProtection(uint8_t protBase);
// False, with a message (dialog or log), when no upstream overload protection exists.
bool ChercheProtSurchargeAmont(TProjectDocument& doc, const TRecCir& rec, bool dialog, bool log);
// The upstream device protects the circuit against overload; its current is copied into INSUR.
bool ProtThermiqueAmontApplicable(TProjectDocument& doc, TRecCir& rec);
// Sets the default position of the overload protection and says why.
void AvertProtThermiqueAmont(TProjectDocument& doc, TRecCir& rec, bool dialog);
// The positions that are not possible (0 and 6..255 always); corrects the circuit's when it is one of them.
void PositionsThermiquesPossibles(TProjectDocument& doc, TRecCir& rec, std::bitset<256>& exclues);
// A drive-fed circuit gets no indirect-contact or short-circuit check.
void AppliqueOptionSansCalcCC(TProjectDocument& doc, TRecCir& rec);
// The least fault current the protection must clear (A).
float GetIccMinCir(const TProjectDocument& doc, const TRecCir& rec);
// Conductor checks against the upstream distribution and the earthing system, with their messages.
void VerifConducteursCir(TProjectDocument& doc, TRecCir& rec);

} // namespace fer
