// The calculation criteria, attributes and internal-circuit rows.
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/calculation_criteria.h"
#include "circuitsheet/circuit_form_model.h"
#include "document/source_data.h"

namespace fer::circuittest {
namespace {

class CalculationCriteria : public CircuitFixture {
protected:
    TRecCir Cir(uint8_t kind)
    {
        TRecCir c = Circuit("C3", "TGBT", 1);
        c.DataSais.TypRecepteur = kind;
        c.DataSais.ProtBase = 2;
        c.IsCalcSI = c.IsCalcDU = c.IsCalcCI = c.IsCalcCC = c.IsVerifIcu = true;
        c.CirCalcule = TTypeCalcul::tc_Complet;
        c.DataResult.EtatCir = 0;
        return c;
    }
};

TEST_F(CalculationCriteria, TheBreakingCapacityIsNeverCheckedUnderADcBattery)
{
    TCirFormModel m(*window);
    m.FirstInit(Cir(1), 3, false);
    SetCritereCalcul(m, TCritereCalcul::Icu, false);
    EXPECT_FALSE(m.RecCir.IsVerifIcu);
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2);
    SetCritereCalcul(m, TCritereCalcul::Icu, true);
    EXPECT_TRUE(m.RecCir.IsVerifIcu);
    window->FNormale->FData.NatSource = 8;
    SetCritereCalcul(m, TCritereCalcul::Icu, true);
    EXPECT_FALSE(m.RecCir.IsVerifIcu) << "checked in the grid, not in the record";
}

TEST_F(CalculationCriteria, AnInternalCircuitLeavesThroughNoTerminalBlock)
{
    TRecCir c = Cir(1);
    c.Bornier.NumBornier.setText(QStringLiteral("X1"));
    c.Bornier.BorneNum.setText(QStringLiteral("1-4"));
    c.Bornier.ForceBorne = true;
    TCirFormModel m(*window);
    m.FirstInit(c, 3, false);
    SetCirInterne(m, true);
    EXPECT_TRUE(m.RecCir.CirInterne);
    EXPECT_TRUE(m.RecCir.Bornier.NumBornier.isEmpty());
    EXPECT_TRUE(m.RecCir.Bornier.BorneNum.isEmpty());
    EXPECT_FALSE(m.RecCir.Bornier.ForceBorne);
}

TEST_F(CalculationCriteria, TheAttributeOfAChargingPointAMotorAndATransformerFed)
{
    window->FOptCalc.NameCons.IrveFichier.setText(QStringLiteral("IRVE.cat"));
    TRecCir borne = Cir(5);
    TCirFormModel m(*window);
    m.FirstInit(borne, 3, false);
    SetAttribut1(m, 10, 3);
    EXPECT_EQ(m.RecCir.BorneIRVE.IrveFichierConst.text(), "IRVE.cat");
    EXPECT_EQ(m.RecCir.DataSais.NbRecept, 1);
    m.RecCir.BorneIRVE.IrveReferenceInterne.setText(QStringLiteral("WB"));
    m.RecCir.NomRecepteur.setText(QStringLiteral("Wallbox"));
    SetAttribut1(m, 2, 3);
    EXPECT_TRUE(m.RecCir.BorneIRVE.IrveReferenceInterne.isEmpty());
    EXPECT_TRUE(m.RecCir.BorneIRVE.IrveFichierConst.isEmpty());
    EXPECT_TRUE(m.RecCir.NomRecepteur.isEmpty());

    TRecCir moteur = Cir(1);
    moteur.CirAttr1 = 2;
    moteur.CirAttr2 = 2;
    moteur.CirAttr3 = 1;
    TCirFormModel m2(*window);
    m2.FirstInit(moteur, 3, false);
    SetAttribut1(m2, 6, 3);
    EXPECT_EQ(m2.RecCir.CirAttr2, 0);
    EXPECT_EQ(m2.RecCir.CirAttr3, 0);

    struct Case {
        uint8_t attr, schema;
        uint8_t type;
        bool asi;
    };
    for (const Case& c : {Case{0, 3, 0, false}, Case{2, 3, 0, true}, Case{3, 3, 1, false}, Case{4, 2, 2, false},
                          Case{4, 1, 0, false}}) {
        window->FRecFer.Aval.Tab = TRecTab{};
        TCirFormModel t(*window);
        t.FirstInit(Cir(9), 3, false);
        SetAttribut1(t, c.attr, c.schema);
        EXPECT_EQ(window->FRecFer.Aval.Tab.TypeTransfo, c.type) << int(c.attr) << " " << int(c.schema);
        EXPECT_EQ(bool(window->FRecFer.Aval.Tab.HorsData.ASI_Oui), c.asi) << int(c.attr);
    }
}

} // namespace
} // namespace fer::circuittest
