// The grid of the critical and safety page and the edits of its rows.
#include "circuits/tests/circuit_fixture.h"
#include "projectwindow/tests/shipped_data_module.h"

#include "calcrules/disconnection_times.h"
#include "calculation/c_amont.h"
#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/fire_safety_rows.h"
#include "circuitsheet/vital_page_rows.h"

#include <cstring>

namespace fer::circuittest {
namespace {

class VitalPageRows : public CircuitFixture {
protected:
    // The length of 80 is the ceiling the fire compartment is cut to, and the state of 0 lets a
    // test see an edit turn it to 2.
    TRecCir Recepteur(uint8_t kind = 2)
    {
        TRecCir c = Circuit("C3", "TGBT", kind);
        c.DataSais.Longueur = 80;
        c.DataResult.EtatCir = 0;
        return c;
    }
    // Searches the categories in order and returns the first match, or null. The pointer leads
    // into the caller's list, so that list must outlive it.
    static const TCompRow* Row(const QList<TCompCategory>& cats, const char* name)
    {
        for (const TCompCategory& c : cats)
            if (const TCompRow* r = c.Row(QLatin1String(name)))
                return r;
        return nullptr;
    }
    static const TCompCategory* Section(const QList<TCompCategory>& cats, const char* name)
    {
        for (const TCompCategory& c : cats)
            if (c.Name == QLatin1String(name))
                return &c;
        return nullptr;
    }
};

TEST(VitalPageShown, UnderTheStandardsOfCriticalCircuitsButNeverForABusbar)
{
    struct Case {
        uint8_t code, kind;
        bool visible;
    };
    // Codes 122 and 234 sit just past the accepted 121 and 233, which pins the upper edges. Kind
    // 10 is refused under 104, a code that shows the page for kind 2.
    for (const Case& c : {Case{104, 2, true}, Case{121, 1, true}, Case{228, 6, true}, Case{233, 2, true},
                          Case{104, 10, false}, Case{1, 2, false}, Case{122, 2, false}, Case{234, 2, false}})
        EXPECT_EQ(PageVitalVisible(c.code, c.kind), c.visible) << int(c.code) << " " << int(c.kind);
}

TEST_F(VitalPageRows, AConsumerStartsTheFireDataAndItsKindMakesTheCircuitVital)
{
    struct Case {
        uint8_t consommateur, alim;
        TTypeVital vitalCir;
    };
    // A replacement supply (local) leaves the circuit without a vital kind.
    for (const Case& c : {Case{1, 0, TTypeVital::tvCritique}, Case{2, 0, TTypeVital::tvSecurite},
                          Case{2, 1, TTypeVital::tvNeant}}) {
        // The trace joins both inputs in one number: consumer 2 with supply 1 reads 21.
        SCOPED_TRACE(int(c.consommateur) * 10 + c.alim);
        TRecCir rec = Recepteur();
        rec.CirVital.VitalAlimSecurite = TTypeAlimCircuitVital(c.alim);
        TCirFormModel m(*window);
        m.FirstInit(rec, 3, false);
        SetConsommateurVital(m, c.consommateur);
        const TCirVital& v = m.RecCir.CirVital;
        EXPECT_EQ(uint8_t(v.VitalRecepteur), c.consommateur);
        EXPECT_EQ(v.DureeIncendie, 60);
        // The duration starts at 60, so the temperature is 345 x log10(481) + 20 = 945.3, stored
        // as 945. Checking both the function and the literal catches a change in either one.
        EXPECT_EQ(v.TempIncendie, TemperatureIncendie(60));
        EXPECT_EQ(v.TempIncendie, 945) << "345 log10(8 x 60 + 1) + 20";
        EXPECT_EQ(v.VitalDureeFonct, 60);
        EXPECT_EQ(v.VitalCir, c.vitalCir);
        // The kind and the flag are two separate fields that must agree; with a local supply the
        // consumer is still recorded, yet the flag stays down.
        EXPECT_EQ(bool(v.IsVital), c.vitalCir != TTypeVital::tvNeant) << "the flag follows the kind taken";
        EXPECT_TRUE(m.FModified);
        EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2);
    }
}

TEST_F(VitalPageRows, NoConsumerClearsTheFireDataTheSupplyAndTheHoldingTime)
{
    // Every field checked below starts with a value other than none, so a zero afterwards proves
    // that the edit cleared it. The 1006 is the same curve at 90 minutes: 345 x log10(721) + 20.
    TRecCir rec = Recepteur();
    TCirVital& v = rec.CirVital;
    v.VitalRecepteur = TTypeRecepteurVital::trvSecurite;
    v.VitalCir = TTypeVital::tvSecurite;
    v.IsVital = true;
    v.VitalAlimSecurite = TTypeAlimCircuitVital::tavRedondant;
    v.DureeIncendie = 90;
    v.TempIncendie = 1006;
    v.LongVital = 30;
    v.VitalDureeFonct = 120;
    TCirFormModel m(*window);
    m.FirstInit(rec, 3, false);
    SetConsommateurVital(m, 0);
    const TCirVital& w = m.RecCir.CirVital;
    EXPECT_EQ(w.VitalRecepteur, TTypeRecepteurVital::trvNeant);
    EXPECT_EQ(w.DureeIncendie, 0);
    EXPECT_EQ(w.TempIncendie, 0);
    EXPECT_EQ(w.LongVital, 0);
    EXPECT_EQ(w.VitalAlimSecurite, TTypeAlimCircuitVital::tavNeant);
    EXPECT_EQ(w.VitalDureeFonct, 0);
    EXPECT_EQ(w.VitalCir, TTypeVital::tvNeant);
    EXPECT_FALSE(w.IsVital);

    // Another consumer keeps the fire data and the time typed.
    TCirFormModel n(*window);
    // The first model edited its own record, so `rec` still holds the filled values and can start
    // a second model.
    n.FirstInit(rec, 3, false);
    SetConsommateurVital(n, 1);
    // The defaults of 60 fill in for missing values; here 90 and 120 are already present and must
    // survive, while the kind still changes from safety to critical.
    EXPECT_EQ(n.RecCir.CirVital.DureeIncendie, 90);
    EXPECT_EQ(n.RecCir.CirVital.VitalDureeFonct, 120);
    EXPECT_EQ(n.RecCir.CirVital.VitalCir, TTypeVital::tvCritique);
}

TEST_F(VitalPageRows, NegativeNumbersTypedAreZero)
{
    TRecCir rec = Recepteur();
    // The fields start above zero, otherwise a refused edit would look the same as one that stores
    // 0.
    rec.CirVital.VitalDureeFonct = 30;
    rec.CirVital.TempIncendie = 800;
    rec.CirVital.LongVital = 20;
    TCirFormModel m(*window);
    m.FirstInit(rec, 3, false);
    SetDureeFonctionVital(m, -5);
    SetTempIncendie(m, -5);
    QString message;
    SetLongVital(m, -3, message);
    EXPECT_EQ(m.RecCir.CirVital.VitalDureeFonct, 0);
    EXPECT_EQ(m.RecCir.CirVital.TempIncendie, 0);
    EXPECT_EQ(m.RecCir.CirVital.LongVital, 0);
    // A negative length becomes 0 silently; the message stays empty.
    EXPECT_TRUE(message.isEmpty());
    // Too large a time is held at 255. Keeping just the low eight bits of 1000 would have given
    // 232.
    SetDureeFonctionVital(m, 1000);
    EXPECT_EQ(m.RecCir.CirVital.VitalDureeFonct, 255);
}

TEST_F(VitalPageRows, TheGridOffersWhatTheConsumerAndTheEarthingAllow)
{
    test::TShippedDataModule data{QStringLiteral("FRA")};
    TRecCir rec = Recepteur(1);
    rec.CirVital.VitalRecepteur = TTypeRecepteurVital::trvSecurite;
    rec.CirVital.VitalCir = TTypeVital::tvSecurite;
    // The record starts with the IT measure and a compartment of 120, longer than the 80 of the
    // circuit, so that building the grid has something to correct in both.
    rec.CirVital.VitalIsolation = TTypeIsolationVital::tivRegimeIT;
    rec.CirVital.LongVital = 120;
    struct Case {
        uint8_t schema;
        bool isolationActive;
        const char* isolation;
        QStringList offered;
    };
    // Under earthing 1 the IT measure is kept and the row cannot be edited. Under earthing 3 the
    // row can be edited, but IT is no longer offered and the value stored falls back to "Aucune".
    for (const Case& c : {Case{1, false, "Schéma IT", {"Aucune", "Schéma IT", "Mesures de protection"}},
                          Case{3, true, "Aucune", {"Aucune", "Mesures de protection"}}}) {
        SCOPED_TRACE(int(c.schema));
        // The earthing is read from the upstream data, so it has to be in place before the grid is
        // built.
        window->FAmont = std::make_unique<TCAmont>();
        window->FAmont->FSchemaA = c.schema;
        TCirFormModel m(*window);
        m.FirstInit(rec, 3, false);
        // Building the grid also corrects the model's record, here from 120 to 80, and that
        // correction marks the sheet modified.
        const QList<TCompCategory> cats = InitPageVitalGrid(m);
        const TCompRow* circuit = Row(cats, "dxCircuitVital");
        ASSERT_TRUE(circuit);
        EXPECT_EQ(circuit->Value, "Sécurité");
        EXPECT_EQ(circuit->Choices, QStringList{"Sécurité"}) << "a safety consumer needs a safety circuit";
        const TCompRow* isolation = Row(cats, "dxDefautTerreMoteur");
        ASSERT_TRUE(isolation);
        EXPECT_EQ(isolation->Enabled, c.isolationActive);
        EXPECT_EQ(isolation->Value, c.isolation);
        EXPECT_EQ(isolation->Choices, c.offered);
        ASSERT_TRUE(Section(cats, "dxSectionprotectionMoteur"));
        EXPECT_TRUE(Section(cats, "dxSectionprotectionMoteur")->Visible);
        // The fire compartment within the 80 m circuit.
        EXPECT_EQ(m.RecCir.CirVital.LongVital, 80);
        EXPECT_EQ(Row(cats, "dxLongVital1")->Value, "80");
        EXPECT_TRUE(m.FModified);
        const TCompRow* alim = Row(cats, "dxAlimSecours");
        ASSERT_TRUE(alim);
        // With "Aucune" left out, a position in the list is no longer a code: the third text
        // offered, at index 2, has code 3. The code must therefore be looked up from the text.
        EXPECT_FALSE(alim->Choices.contains("Aucune"));
        EXPECT_EQ(CodeVital(QStringLiteral("VitalAlimSecurite"), alim->Choices.value(2)), 3);
    }
}

TEST_F(VitalPageRows, AFeederHasNoConsumerAndALockedCircuitIsShownAsItIs)
{
    test::TShippedDataModule data{QStringLiteral("FRA")};
    TRecCir feeder = Feeder("C7", "TGBT", "TD2");
    feeder.DataSais.Longueur = 50;
    // The kind is set directly in the record, since a feeder has no consumer to derive it from;
    // the cable section and the kind must still show.
    feeder.CirVital.VitalCir = TTypeVital::tvCritique;
    TCirFormModel m(*window);
    m.FirstInit(feeder, 3, false);
    const QList<TCompCategory> cats = InitPageVitalGrid(m);
    EXPECT_FALSE(Section(cats, "dxSectionConsommateur")->Visible);
    EXPECT_TRUE(Section(cats, "dxSectionCircuitCable")->Visible);
    EXPECT_TRUE(Row(cats, "dxCaracteristiqueCable")->Visible);
    EXPECT_EQ(Row(cats, "dxCircuitVital")->Value, "Critique");

    TRecCir locked = Recepteur();
    locked.DataSais.Verrou = true;
    // On an unlocked circuit 120 would be cut to 80; the lock must win over that correction.
    locked.CirVital.LongVital = 120;
    TCirFormModel l(*window);
    l.FirstInit(locked, 3, false);
    const TRecCir before = l.RecCir;
    const QList<TCompCategory> shown = InitPageVitalGrid(l);
    // Comparing the whole record byte for byte catches a change in any field, not just in those
    // the page shows.
    EXPECT_EQ(std::memcmp(&l.RecCir, &before, sizeof(TRecCir)), 0);
    EXPECT_EQ(Row(shown, "dxLongVital1")->Value, "120");
    // The lock also holds against a direct edit: the consumer stays at none.
    SetConsommateurVital(l, 1);
    EXPECT_EQ(l.RecCir.CirVital.VitalRecepteur, TTypeRecepteurVital::trvNeant);
}

} // namespace
} // namespace fer::circuittest
