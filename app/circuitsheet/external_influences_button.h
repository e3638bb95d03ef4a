#pragma once
// The button of the circuit's complementary factor on the circuit sheet: the
// external influences of the circuit handed to their dialog, and taken back
// into the working copy when the dialog closed with OK. No widget.
#include "circuitsheet/external_influences.h"

#include <QString>

namespace fer {

class TCirFormModel;

// The circuit's influences, its factor and whether its method is buried.
TCoeffCirModel InfluencesDe(const TCirFormModel& model);
// The standard's family the dialog's factors depend on.
QString FamilleNormeDe(const TCirFormModel& model);

// The dialog's answer: on OK the influences and the factor become the
// circuit's (to recalculate when the factor changed). True when the user is
// to check the influence against the circuit's components: a method in the
// open air with a factor other than 1.
bool AppliqueInfluences(TCirFormModel& model, const TCoeffCirModel& influences);

} // namespace fer
