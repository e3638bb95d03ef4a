#pragma once
// How far a circuit is calculated, as the circuit sheet shows it: the title
// text of the calculation kind with its reason, the reason and the receiver
// mark typed in the complementary data, and a circuit fed by a drive held
// to a partial calculation. No widget.
#include "records/rec_cir.h"

#include <QString>

namespace fer {

class TCirFormModel;

// The title text of a calculation kind ("Liaison partiellement calculée",
// "Calcul protection", "Liaison hors étude", "Liaison non calculée"; none
// for a complete one), followed by ":" when a reason is given.
QString TitreCirCalcule(TTypeCalcul kind, const QString& motif);

// The reason typed: at most 50 characters.
void SetMotifNonCalcul(TCirFormModel& model, const QString& text);

// The receiver mark typed: its letters before the first digit in upper case,
// at most 25 characters. The mark stored.
QString SetCirRepere(TCirFormModel& model, const QString& text);

// A circuit behind a drive, or fed by a drive of its own special style, is
// calculated partially: voltage drop checked, indirect contacts and short
// circuits not (nor the breaking capacities behind a drive upstream). True
// when the record changed.
bool VerifCirVariateur(TCirFormModel& model, bool amontVariateur);

// The calculation kind chosen ("Calcul du circuit"): the reason cleared,
// the check flags of that kind given, the drive's partial calculation kept
// (`amontVariateur`: the circuit's upstream is fed by a drive). The kind
// "other reference" is not chosen by hand (only kept by a circuit that has
// it). The warning of the checks then left out (empty: none).
QString SetCirCalcule(TCirFormModel& model, TTypeCalcul kind, bool amontVariateur);

// The warning of the checks the circuit's flags leave out (empty: none).
QString AvisCriteres(const TRecCir& rec);

// "Circuit alimenté par variateur": a circuit of the drive's special style
// is calculated partially (voltage drop only) and a motor takes the drive's
// attributes (6, 2); cleared, the checks come back and a motor leaves them.
void SetCirVariateur(TCirFormModel& model, bool checked);

} // namespace fer
