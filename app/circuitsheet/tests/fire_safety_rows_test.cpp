// The fire-safety rows of a circuit.
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/fire_safety_rows.h"

#include <cmath>

namespace fer::circuittest {
namespace {

// Drives a circuit form model through the fire-safety setters and reads the results back from the
// record the model holds. The tests open the model on the same 40 m circuit, so a change in
// duration, temperature, length or state comes from the setter just called. The order of calls
// matters: a circuit kind of 1 or 2 has to come first, since it starts the 60 minutes that a typed
// duration then replaces, and kind 0 clears them.
class FireSafetyRows : public CircuitFixture {
protected:
    TRecCir Cir()
    {
        TRecCir c = Circuit("C3", "TGBT", 1);
        c.DataSais.Longueur = 40;
        // Starting from 0 lets a later 2 be put down to the change of kind.
        c.DataResult.EtatCir = 0;
        return c;
    }
};

TEST_F(FireSafetyRows, AVitalCircuitHoldsSixtyMinutesOfTheStandardFire)
{
    TCirFormModel m(*window);
    m.FirstInit(Cir(), 3, false);
    SetVitalCir(m, 2);
    EXPECT_EQ(m.RecCir.CirVital.DureeIncendie, 60);
    // 345 × log10(8 × 60 + 1) + 20 = 945 °C.
    EXPECT_EQ(m.RecCir.CirVital.TempIncendie, 945);
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2);
    // A typed duration works the temperature out again at once, rounded to the nearest degree:
    // 841.8 gives 842, not 841.
    SetDureeIncendie(m, 30);
    // 345 × log10(8 × 30 + 1) + 20 = 841.8 °C.
    EXPECT_EQ(m.RecCir.CirVital.TempIncendie, 842);
    SetVitalCir(m, 0);
    EXPECT_EQ(m.RecCir.CirVital.DureeIncendie, 0);
    EXPECT_EQ(m.RecCir.CirVital.TempIncendie, 0);
}

TEST_F(FireSafetyRows, TheCircuitKindStartsKeepsOrClearsTheFireData)
{
    TCirFormModel m(*window);
    m.FirstInit(Cir(), 3, false);
    SetVitalCir(m, 1);
    EXPECT_TRUE(m.RecCir.CirVital.IsVital);
    EXPECT_EQ(m.RecCir.CirVital.DureeIncendie, 60);
    EXPECT_EQ(m.RecCir.CirVital.TempIncendie, 945);
    // 90 differs from the 60 a kind starts with, so the next check can tell data kept from data
    // started again.
    SetDureeIncendie(m, 90);
    SetVitalCir(m, 2);
    EXPECT_EQ(m.RecCir.CirVital.DureeIncendie, 90) << "critical to safety keeps the fire data";
    SetVitalCir(m, 0);
    EXPECT_FALSE(m.RecCir.CirVital.IsVital);
    EXPECT_EQ(m.RecCir.CirVital.DureeIncendie, 0);
}

TEST_F(FireSafetyRows, TheFiresDropCountsInTheTotalOnlyWhereTheUserSaysSo)
{
    // The kind of the circuit starts or clears its fire data, never the
    // choice of counting the fire's drop in the total.
    for (const bool forced : {false, true}) {
        SCOPED_TRACE(forced);
        TRecCir rec = Cir();
        rec.CirVital.VitalDUForce = forced;
        TCirFormModel m(*window);
        m.FirstInit(rec, 3, false);
        // The order covers the three cases on one model: 1 starts the fire data, 2 keeps it and 0
        // clears it.
        for (const uint8_t kind : {1, 2, 0}) {
            SetVitalCir(m, kind);
            EXPECT_EQ(bool(m.RecCir.CirVital.VitalDUForce), forced) << int(kind);
        }
    }
}

TEST_F(FireSafetyRows, TheVitalLengthStaysWithinTheCircuit)
{
    TCirFormModel m(*window);
    m.FirstInit(Cir(), 3, false);
    SetVitalCir(m, 1);
    QString message;
    SetLongVital(m, 25, message);
    EXPECT_EQ(m.RecCir.CirVital.LongVital, 25);
    EXPECT_TRUE(message.isEmpty());
    // 55 m exceeds the circuit's 40 m, so the length is cut to 40 and the message quotes both
    // figures.
    SetLongVital(m, 55, message);
    EXPECT_EQ(m.RecCir.CirVital.LongVital, 40);
    EXPECT_EQ(message, "La longueur du circuit (40 m) est inférieure à la longueur du tronçon Vital (55 m).");
}

} // namespace
} // namespace fer::circuittest
