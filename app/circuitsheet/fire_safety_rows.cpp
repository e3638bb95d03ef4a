/*
 * Edits the fire data of the sheet's circuit: its kind, the fire's duration and temperature, and
 * the vital length. Each setter passes a lambda to the model's EditField, so fields that depend on
 * each other change within one edit. The temperature is derived from the duration by
 * TemperatureIncendie wherever a duration is set.
 */
#include "circuitsheet/fire_safety_rows.h"

#include "calcrules/disconnection_times.h"
#include "circuitsheet/circuit_form_model.h"
#include "records/rec_cir.h"

#include <algorithm>

namespace fer {

namespace {

constexpr uint8_t kDureeInitiale = 60;

void InitIncendie(TRecCir& r)
{
    r.CirVital.DureeIncendie = kDureeInitiale;
    r.CirVital.TempIncendie = int16_t(TemperatureIncendie(kDureeInitiale));
}

void EffaceIncendie(TRecCir& r)
{
    r.CirVital.DureeIncendie = 0;
    r.CirVital.TempIncendie = 0;
    r.CirVital.LongVital = 0;
}

} // namespace

void SetVitalCir(TCirFormModel& model, uint8_t kind)
{
    // Choosing the same kind again makes no edit, so a duration already typed is kept.
    if (kind == uint8_t(model.RecCir.CirVital.VitalCir))
        return;
    model.EditField(QStringLiteral("VitalCir"), [kind](TRecCir& r) {
        // Read before VitalCir is overwritten below. From 0 to 1 the fire data starts, from 1 to 2
        // it stays as typed, from 2 to 0 it is cleared with the vital length.
        const bool avait = r.CirVital.VitalCir != TTypeVital::tvNeant;
        if (avait && kind == 0)
            EffaceIncendie(r);
        else if (!avait)
            InitIncendie(r);
        r.CirVital.VitalCir = TTypeVital(kind);
        r.CirVital.IsVital = kind == 1 || kind == 2;
    });
}

void SetDureeIncendie(TCirFormModel& model, uint8_t minutes)
{
    model.EditField(QStringLiteral("DureeIncendie"), [minutes](TRecCir& r) {
        r.CirVital.DureeIncendie = minutes;
        r.CirVital.TempIncendie = int16_t(TemperatureIncendie(minutes));
    });
}

void SetLongVital(TCirFormModel& model, int16_t metres, QString& message)
{
    message.clear();
    metres = std::max<int16_t>(metres, 0);
    const TRecCir& r0 = model.RecCir;
    const int16_t longueur = r0.DataSais.Longueur;
    if (metres > longueur && r0.CirVital.IsVital && metres > 0)
        message = QStringLiteral("La longueur du circuit (%1 m) est inférieure à la longueur du tronçon Vital (%2 m).")
                      .arg(longueur)
                      .arg(metres);
    model.EditField(QStringLiteral("LongVital"), [metres, longueur](TRecCir& r) {
        // With a 50 m circuit, 80 typed is stored as 50, and a vital circuit gets the message
        // naming 50 and 80. A negative entry has already become 0.
        r.CirVital.LongVital = metres > longueur ? longueur : metres;
    });
}

} // namespace fer
