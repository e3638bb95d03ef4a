#pragma once
// The circuit's location on the circuit sheet ("Lieu:"): given to the board it
// feeds, and measured along the project's cable routes from the distribution
// upstream.
#include <QString>
#include <QStringList>

namespace fer {

class TCirFormModel;

// The location typed; `messages` receives the warnings to show.
void SetPtRecepteur(TCirFormModel& model, const QString& text, QStringList* messages = nullptr);

// The route length from the upstream distribution's location to `lieu`: a
// circuit without a length takes it (its first receiver too); a shorter one
// is said.
void UpdateLongueurChemin(TCirFormModel& model, const QString& lieu, QStringList* messages = nullptr);

// Whether the distance from the origin of the upstream busbar trunking is
// asked: a trunking that distributes along its length (kinds 2, 4 and 5)
// and no busbar between.
bool DistOrigineVisible(const TCirFormModel& model);
// The distance typed (m): the circuit to recalculate; beyond the trunking's
// length it is that length and `warning` receives the message to show.
void SetDistOrigine(TCirFormModel& model, int metres, QString* warning = nullptr);

} // namespace fer
