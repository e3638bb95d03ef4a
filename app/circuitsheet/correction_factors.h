#pragma once
// The correction factors of the cable's admissible current on the circuit
// sheet: the temperature factor entered as an ambient temperature within the
// cable's range, the complementary factor and the influences behind it, the
// loaded neutral and the forced overload factor. No widget.
#include <QString>

namespace fer {

class TCirFormModel;
class TProjectDocument;
struct TCirCoefs;
struct TRecCir;

// The temperature entry of the factor button.
struct TPlageTemperature {
    int Min = 0;
    int Max = 0;
    int Actuelle = 0; // the ambient temperature of the circuit's factor
};

// Steps 1 to 3 of the temperature button: false when the catalogue has no
// section for the cable (the button then does nothing).
bool PlageTemperature(TProjectDocument& doc, TRecCir& rec, TPlageTemperature& plage);

// Step 5: the factor of ambient temperature `temperature` (at least 0.1)
// stored and the circuit to recalculate; false with the refusal's text in
// `error` when the temperature of that factor is outside the range.
bool AppliqueTemperature(TCirFormModel& model, int temperature, const TPlageTemperature& plage, QString& error);

// The factor with its ambient temperature, "0.91 (40°C)".
QString TexteKT(TProjectDocument& doc, const TRecCir& rec);

// The other factor behind a complementary factor `kexp`: the influences
// taken out (BE2 1, BE3 0.8 under "RGIE-AREI" else 0.85, AN3 0.85, the soil
// resistivity's factor).
float KAutreDe(float kexp, const TCirCoefs& coefs, const QString& famille);

// The field handlers of the factors (user edits only, through the model).
void SetKExp(TCirFormModel& model, float kexp);
void SetNeutreCharge(TCirFormModel& model, bool charge);
// The overload factor's forcing box: it stays checked only above the
// field's minimum `minimum`; unchecked, the factor returns to it. The box's
// final state.
bool SetKSurCForce(TCirFormModel& model, bool checked, float minimum);

} // namespace fer
