/*
 * Turns the cable's temperature factor KT into an ambient temperature and back, and stores the
 * other current factors a user edits. PlageTemperature fills the range that the caller then hands
 * to AppliqueTemperature, which stores a new KT only if the temperature fits that range. SetKExp
 * and SetNeutreCharge write through the model's EditField, while AppliqueTemperature and
 * SetKSurCForce change the record directly and so test the lock themselves. Changes to KT, KexP or
 * the loaded neutral end with UpdateKCumule, once the new value is in the record.
 */
#include "circuitsheet/correction_factors.h"

#include "calcrules/install_tables.h"
#include "calcrules/temperature_factors.h"
#include "catalogues/fer_cables.h"
#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/sheet_standard.h"
#include "document/project_document.h"
#include "helpers/circuit_adjustments.h"
#include "helpers/number_helpers.h"
#include "sizing/cable_kind.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

constexpr float kKTMin = 0.1f; // the field's minimum

// With the default rounding mode 22.5 gives 22 and 23.5 gives 24, unlike std::lround below, which
// rounds halves away from zero.
int Arrondi(double value) { return int(std::nearbyint(value)); } // halves to even

bool Enterre(TProjectDocument& doc, const TRecCir& rec) { return IsPoseEnterree(doc, rec.DataSais.Pose.text()); }

} // namespace

bool PlageTemperature(TProjectDocument& doc, TRecCir& rec, TPlageTemperature& plage)
{
    ChargeNorme(doc, rec);
    // 1. The sections of the cable.
    if (!doc.FerCables || SelectSectionsCir(doc, rec) == 0)
        return false;
    // 2. The ambient temperature of the current factor.
    const QString famille = rec.DataSais.TypCable.text();
    plage.Actuelle = Arrondi(CalculTempAmbiante(doc, famille, Enterre(doc, rec), rec.DataSais.KT));
    // 3. The catalogue's range; without a maximum, 10 °C under the conductor's.
    const TCableDB& db = doc.FerCables->DataDB();
    plage.Min = db.TempAmbMin;
    plage.Max = db.TempAmbMax;
    // A maximum below 1 counts as missing: a conductor limit of 90 °C then gives 80. The minimum
    // has no such fallback.
    if (db.TempAmbMax < 1)
        plage.Max = int(doc.FerCables->GetTempMaxAdm(famille)) - 10;
    return true;
}

bool AppliqueTemperature(TCirFormModel& model, int temperature, const TPlageTemperature& plage, QString& error)
{
    // Cleared before the guards, so that false with an empty text means the sheet cannot be
    // edited, and false with a text means the temperature was refused.
    error.clear();
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite())
        return false;
    TProjectDocument& doc = model.CurDoc;
    TRecCir& rec = model.RecCir;
    const QString famille = rec.DataSais.TypCable.text();
    const bool enterre = Enterre(doc, rec);
    // 5. The factor, at least the field's minimum, and the temperature it
    // stands for, which must lie in the cable's range as the temperature asked
    // must (the factor of one within 10 °C of the conductor's limit or above
    // stands for that limit less 10 °C).
    const float kt = std::max(kKTMin, CalculKT(doc, famille, temperature, enterre));
    const int duFacteur = Arrondi(CalculTempAmbiante(doc, famille, enterre, kt));
    // The message quotes the temperature that failed. With a range of 10 to 60, asking 70 reports
    // 70; asking 55 reports the factor's own temperature if that one falls outside.
    const int t = temperature < plage.Min || temperature > plage.Max ? temperature : duFacteur;
    if (t < plage.Min || t > plage.Max) {
        error = QStringLiteral("La température ambiante (%1 °C) est en dehors de la fourchette de températures "
                               "d'usage (%2 à %3 °C) du câble sélectionné")
                    .arg(t)
                    .arg(plage.Min)
                    .arg(plage.Max);
        // Nothing has been written to the record yet, so a refusal leaves the circuit as it was.
        return false;
    }
    rec.DataSais.KT = kt;
    model.EstARecalculer();
    // 6. The cumulated factor.
    UpdateKCumule(rec);
    return true;
}

QString TexteKT(TProjectDocument& doc, const TRecCir& rec)
{
    ChargeNorme(doc, rec);
    const int t = Arrondi(CalculTempAmbiante(doc, rec.DataSais.TypCable.text(), Enterre(doc, rec), rec.DataSais.KT));
    return QStringLiteral("%1 (%2°C)").arg(ShownDecimal(double(rec.DataSais.KT), 2)).arg(t);
}

float KAutreDe(float kexp, const TCirCoefs& coefs, const QString& famille)
{
    // Worked case: 0.68 with BE3 alone gives 0.68 / 0.8 = 0.85 under "RGIE-AREI" and 0.68 / 0.85 =
    // 0.8 elsewhere.
    float k = kexp;
    if (coefs.BE2)
        k /= 1.0f;
    if (coefs.BE3)
        k /= famille == QLatin1String("RGIE-AREI") ? 0.8f : 0.85f;
    if (coefs.AN3)
        k /= 0.85f;
    // A soil factor of 0 is skipped, as dividing by it would give no usable factor.
    if (coefs.ResSol && coefs.KResSol != 0)
        k /= coefs.KResSol;
    return k;
}

void SetKExp(TCirFormModel& model, float kexp)
{
    model.EditField(QStringLiteral("KexP"), [&model, kexp](TRecCir& r) {
        r.DataSais.KexP = kexp;
        const float autre = KAutreDe(kexp, r.CirCoefs, model.CurDoc.FRecCan.DefVar.Famille.text());
        // Compared in thousandths, so that float noise from the divisions does not replace the
        // stored value: 0.9412 and 0.9414 both count as 941.
        if (std::lround(autre * 1000) != std::lround(r.CirCoefs.KAutre * 1000))
            r.CirCoefs.KAutre = autre;
        UpdateKCumule(r);
    });
}

void SetNeutreCharge(TCirFormModel& model, bool charge)
{
    model.EditField(QStringLiteral("IsNeCharge"), [&model, charge](TRecCir& r) {
        r.DataSais.IsNeCharge = charge;
        const float kNeutre = model.CurDoc.FRecCan.DefVar.KNeutre;
        // A project factor of 0 means none was set and 0.86 is used; a neutral that is not loaded
        // has the neutral factor 1.
        r.KNeuCharge = charge ? (kNeutre != 0 ? kNeutre : 0.86f) : 1.0f;
        UpdateKCumule(r);
    });
}

bool SetKSurCForce(TCirFormModel& model, bool checked, float minimum)
{
    TRecCir& r = model.RecCir;
    // A refused edit returns the stored state, so the caller can put the box back.
    if (!model.FInitialized || model.Verrouille() || model.CurDoc.GetModifInterdite())
        return r.DataHors.KSurCForce;
    bool state = checked;
    if (checked) {
        // Compared in ten-thousandths: with a minimum of 1, a factor of 1.00004 does not keep the
        // box checked, but 1.0002 does.
        state = std::lround(double(r.DataHors.KSurC) * 10000) > std::lround(double(minimum) * 10000);
    } else {
        r.DataHors.KSurC = minimum;
    }
    // Unchecking marks the circuit even if the flag was already off, because KSurC has just been
    // set to the minimum.
    if (bool(r.DataHors.KSurCForce) != state || !checked) {
        r.DataHors.KSurCForce = state;
        model.EstARecalculer();
    }
    return state;
}

} // namespace fer
