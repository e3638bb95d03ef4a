// Attributes 2 and 3, the Isd < Ikmin exemption and the vital drop.
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/attribute_rows.h"
#include "circuitsheet/calculation_criteria.h"
#include "circuitsheet/circuit_form_model.h"

namespace fer::circuittest {
namespace {

class AttributeRows : public CircuitFixture {
protected:
    TRecCir Moteur()
    {
        TRecCir c = Circuit("C3", "TGBT", 1);
        c.DataResult.EtatCir = 0;
        c.CirAttr1 = 6;
        c.CirAttr2 = 1;
        c.CirAttr3 = 4;
        return c;
    }
};

TEST_F(AttributeRows, AMotorOfAttributesSixAndTwoIsFedByADrive)
{
    struct Case {
        uint8_t kind, attr1, attr2;
        bool variateur;
        uint8_t attr3;
    };
    // Attribute 2 set to 0 clears attribute 3; another kind is left as it was.
    for (const Case& c : {Case{1, 6, 2, true, 4}, Case{1, 5, 2, false, 4}, Case{1, 6, 0, false, 0},
                          Case{3, 6, 2, true, 4}}) {
        TRecCir rec = Moteur();
        rec.DataSais.TypRecepteur = c.kind;
        rec.CirAttr1 = c.attr1;
        rec.CirVariateur = c.kind == 3;
        TCirFormModel m(*window);
        m.FirstInit(rec, 3, false);
        SetAttribut2(m, c.attr2);
        EXPECT_EQ(m.RecCir.CirAttr2, c.attr2);
        EXPECT_EQ(bool(m.RecCir.CirVariateur), c.variateur) << int(c.kind) << int(c.attr1) << int(c.attr2);
        EXPECT_EQ(m.RecCir.CirAttr3, c.attr3) << int(c.attr2);
        EXPECT_TRUE(m.FModified);
    }
    // Then attribute 1 back to 0 clears the two others.
    TCirFormModel m(*window);
    m.FirstInit(Moteur(), 3, false);
    SetAttribut2(m, 2);
    SetAttribut1(m, 0, 3);
    EXPECT_EQ(m.RecCir.CirAttr2, 0);
    EXPECT_EQ(m.RecCir.CirAttr3, 0);
    SetAttribut3(m, 7);
    EXPECT_EQ(m.RecCir.CirAttr3, 7);
}

TEST_F(AttributeRows, TheExemptionAndTheVitalDropAreToRecalculateAndALockedCircuitKeepsThem)
{
    TRecCir rec = Moteur();
    TCirFormModel m(*window);
    m.FirstInit(rec, 3, false);
    SetNonAssSurchCC(m, true);
    EXPECT_TRUE(m.RecCir.CirOptions.NonAssSurchCCC);
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2);
    SetVitalDUForce(m, true);
    EXPECT_TRUE(m.RecCir.CirVital.VitalDUForce);

    rec.DataSais.Verrou = true;
    TCirFormModel l(*window);
    l.FirstInit(rec, 3, false);
    SetNonAssSurchCC(l, true);
    SetAttribut2(l, 2);
    EXPECT_FALSE(l.RecCir.CirOptions.NonAssSurchCCC);
    EXPECT_EQ(l.RecCir.CirAttr2, 1);
}

TEST_F(AttributeRows, WithoutTheShortCircuitCheckTheExemptionIsCleared)
{
    TRecCir rec = Moteur();
    rec.IsCalcCC = false;
    rec.CirOptions.NonAssSurchCCC = true;
    TCirFormModel m(*window);
    m.FirstInit(rec, 3, false);
    UpdateOptionIsd(m);
    EXPECT_FALSE(m.RecCir.CirOptions.NonAssSurchCCC);
    EXPECT_TRUE(m.FModified);
}

} // namespace
} // namespace fer::circuittest
