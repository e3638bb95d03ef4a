#pragma once
// What the circuit calculation gives back to a circuit (protection designation,
// rating, required currents, conductors), and the resets around a sizing.
namespace fer {

class TProjectDocument;
struct TRecCir;
struct TRecCan;

// Copies the protection designation, rating and required currents of the
// sizing into the circuit unless its protection is forced or entered by hand
// (mode 3: only the fuse currents), then the conductor counts and sections:
// all six when the phase section is not forced, else only the PE values of
// contents without PE and the neutral values of contents without neutral.
void CopieResultatsCable(TProjectDocument& doc, TRecCir& rec);
// No device chosen by the calculation: the calculation record holds none, and
// the circuit neither (unless its protection is forced or entered by hand).
void EffaceAppareilCalcul(TProjectDocument& doc, TRecCir& rec);
// Copies only the protection designation (not for a forced, locked or hand-entered protection).
void CopieReperesCable(TProjectDocument& doc, TRecCir& rec);
// Puts the circuit's protection designation, rating and required currents into the calculation record.
void SauveProtCir(TProjectDocument& doc, const TRecCir& rec);
// Clears the sizing results of the calculation record and of the circuit before it is sized.
void InitResultatsCir(TProjectDocument& doc, TRecCir& rec);
// force: saves the circuit into `saved` and forces its conductor values and
// protection (the PE flags only with a PE or PEN, the neutral ones only with a
// neutral or PEN); otherwise puts the seven forced flags back from `saved`.
void ForceResultatsCir(TRecCir& rec, TRecCir& saved, bool force, const TRecCan& state);
// Clears the neutral and single-pole IT conformity results that do not apply.
void EffaceConformiteNeutre(TProjectDocument& doc, TRecCir& rec);

} // namespace fer

namespace fer {

// Writes the outer dimensions (mm), weight per metre and price of a circuit's
// link from its conductor counts, sections, contents and polarity, for
// catalogues of the 5.4 layout or offering every standard section; the
// positions of its neutral and PE sections and their reduction flags go to
// the calculation record. A circuit of length 0 keeps its dimensions. The
// price is 0: no price table is filled. `etendu` as the cable code passes it.
void EcritCableCalcul(TProjectDocument& doc, TRecCir& rec, bool etendu);

} // namespace fer
