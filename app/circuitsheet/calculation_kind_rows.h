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

} // namespace fer
