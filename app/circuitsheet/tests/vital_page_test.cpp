// The critical and safety page's rules.
#include "circuitsheet/vital_page.h"

#include "records/rec_cir.h"

#include <gtest/gtest.h>

namespace fer {
namespace {

// Starts from a zeroed record with a critical kind and a length of 40, so a test can tell a kind
// that was kept from one the rules changed.
TRecCir Moteur(uint8_t consommateur, uint8_t alim = 0)
{
    TRecCir c{};
    c.DataSais.TypRecepteur = 1;
    c.DataSais.Longueur = 40;
    c.CirVital.VitalRecepteur = TTypeRecepteurVital(consommateur);
    c.CirVital.VitalAlimSecurite = TTypeAlimCircuitVital(alim);
    c.CirVital.VitalCir = TTypeVital::tvCritique;
    return c;
}

TEST(VitalPage, TheConsumerDecidesTheCircuitKindsOffered)
{
    struct Case {
        uint8_t consommateur, alim;
        TTypeVital vitalCir;
        uint64_t masque;
        bool circuitCable;
    };
    // A set bit n hides entry n, so 0b101 leaves entry 1. The mask follows the consumer alone:
    // consumer 3 with supply 1 loses its kind but still gets 0b101.
    const Case cases[] = {
        {2, 0, TTypeVital::tvSecurite, 0b011, true},  // entries 0 and 1 hidden
        {1, 0, TTypeVital::tvCritique, 0b101, true},  // entries 0 and 2 hidden
        {3, 0, TTypeVital::tvCritique, 0b101, true},  // another consumer keeps the kind
        {3, 1, TTypeVital::tvNeant, 0b101, false},    // a replacement supply clears it
        {2, 2, TTypeVital::tvSecurite, 0b011, true},  // a safety supply keeps it
        {0, 0, TTypeVital::tvNeant, 0, false},        // no consumer: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.consommateur) * 10 + c.alim);
        TRecCir rec = Moteur(c.consommateur, c.alim);
        // The call both describes the page and corrects the record passed in, so each case checks
        // the two results together.
        const TPageVital p = InitPageVital(rec, 3);
        EXPECT_EQ(rec.CirVital.VitalCir, c.vitalCir);
        EXPECT_EQ(p.MasqueVitalCir, c.masque);
        EXPECT_EQ(p.SectionCircuitCable, c.circuitCable);
        EXPECT_EQ(p.CaracteristiqueCable, c.vitalCir != TTypeVital::tvNeant);
        EXPECT_EQ(p.AlimSecours, c.consommateur != 0);
        EXPECT_EQ(p.SectionMoteur, c.consommateur != 0);
    }
}

TEST(VitalPage, AMotorsEarthFaultMeasureIsTheItSystemUnderItAndNotOfferedOtherwise)
{
    // Earthings 1 and 4 impose the IT measure: the choice is inactive and a different measure
    // already stored is overwritten.
    for (uint8_t schema : {1, 4}) {
        TRecCir rec = Moteur(1);
        rec.CirVital.VitalIsolation = TTypeIsolationVital::tivMesures;
        const TPageVital p = InitPageVital(rec, schema);
        EXPECT_FALSE(p.DefautTerreMoteurActif);
        EXPECT_EQ(rec.CirVital.VitalIsolation, TTypeIsolationVital::tivRegimeIT) << int(schema);
    }
    // Under 2 and 3 the choice is active but mask 0b10 hides entry 1, the IT measure; a record
    // still holding it goes back to none.
    for (uint8_t schema : {2, 3}) {
        TRecCir rec = Moteur(1);
        rec.CirVital.VitalIsolation = TTypeIsolationVital::tivRegimeIT;
        const TPageVital p = InitPageVital(rec, schema);
        EXPECT_TRUE(p.DefautTerreMoteurActif);
        EXPECT_EQ(p.MasqueIsolation, 0b10u);
        EXPECT_EQ(rec.CirVital.VitalIsolation, TTypeIsolationVital::tivNeant) << int(schema);
    }
}

TEST(VitalPage, TheFireCompartmentIsNeverLongerThanTheCircuitAndAFeederHasNoConsumer)
{
    TRecCir rec = Moteur(1);
    rec.CirVital.LongVital = 60;
    TPageVital p = InitPageVital(rec, 3);
    EXPECT_EQ(rec.CirVital.LongVital, 40);
    EXPECT_EQ(p.LongVitalMax, 40);
    // A value under the limit is left alone: the length of 40 is a ceiling, not a default.
    rec.CirVital.LongVital = 25;
    InitPageVital(rec, 3);
    EXPECT_EQ(rec.CirVital.LongVital, 25);
    for (uint8_t kind : {6, 7, 9}) {
        // Consumer 2 would turn the critical kind into safety if its rules ran, so finding the
        // kind still critical proves they were skipped.
        TRecCir feeder = Moteur(2);
        feeder.DataSais.TypRecepteur = kind;
        p = InitPageVital(feeder, 3);
        EXPECT_FALSE(p.SectionConsommateur) << int(kind);
        EXPECT_EQ(feeder.CirVital.VitalCir, TTypeVital::tvCritique) << "the consumer rules do not run";
    }
}

} // namespace
} // namespace fer
