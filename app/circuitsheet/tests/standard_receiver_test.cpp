// The receiver taken from the standard receivers or a charging-point
// catalogue, and the standard-power box.
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/standard_receiver.h"

namespace fer::circuittest {
namespace {

// Checks how a receiver picked in a list, a charging point taken from a catalogue and the cleared
// standard-power box change the circuit held by a TCirFormModel. The tests load a record with
// FirstInit, call one function, then read back RecCir, FModified and EtatCir. Borne() builds a
// circuit that already has a charging point, with EtatCir at 0 so that a later 2 shows the circuit
// was marked for recalculation.
class StandardReceiver : public CircuitFixture {
protected:
    TRecCir Borne()
    {
        TRecCir c = Circuit("C3", "TGBT", 5);
        c.CirAttr1 = 10;
        c.DataResult.EtatCir = 0;
        c.UsePStd = true;
        c.IDPuisStd = 7;
        c.BorneIRVE.IrveFichierConst.setText(QStringLiteral("BORNESA.irv"));
        c.BorneIRVE.IrveReferenceInterne.setText(QStringLiteral("WB-22"));
        c.BorneIRVE.IrveNomSimplifie.setText(QStringLiteral("Wallbox 22"));
        c.BorneIRVE.IrveNbPointsCharge = 2;
        c.NomRecepteur.setText(QStringLiteral("Wallbox 22 kW"));
        c.DataSais.Consommation.setText(QStringLiteral("22kW"));
        return c;
    }
};

TEST(StandardReceiverColumns, TheListFollowsTheReceiverKind)
{
    // kind goes to TypRecepteur and attr to CirAttr1. The mode is normally the kind itself; kind 9
    // turns to 200 with attribute 3 or a typeTransfo of 1, and kind 10 turns to 100 with attribute
    // 1. Empty titles mean there is no list to show.
    struct Case {
        uint8_t kind, attr;
        uint8_t typeTransfo;
        const char* titles;
        uint8_t mode;
    };
    const Case cases[] = {
        {1, 0, 0, "ID\tP mécanique\tRécepteur\tPôles\tTension", 1},
        {2, 0, 0, "ID\tIn\tRécepteur\tPôles", 2},
        {3, 0, 0, "ID\tP nominale\tRécepteur\tPôles\tTension", 3},
        {9, 0, 0, "ID\tP nominale\tRécepteur\tPôles\tTension", 9},
        {9, 3, 0, "ID\tP nominale\tRécepteur\tPôles\tTension", 200},
        {9, 0, 1, "ID\tP nominale\tRécepteur\tPôles\tTension", 200},
        {10, 1, 0, "ID\tP nominale\tRéférence\tPôles\tTension", 100},
        {10, 0, 0, "", 10},
        {4, 0, 0, "", 4}, // heating: no standard list
    };
    for (const Case& c : cases) {
        TRecCir rec{};
        rec.DataSais.TypRecepteur = c.kind;
        rec.CirAttr1 = c.attr;
        const TColonnesRecepteurs col = ColonnesRecepteurs(rec, c.typeTransfo);
        EXPECT_EQ(col.Titres, QString::fromUtf8(c.titles)) << int(c.kind) << " " << int(c.attr);
        EXPECT_EQ(col.Mode, c.mode) << int(c.kind) << " " << int(c.attr);
    }
}

TEST_F(StandardReceiver, ALineConfirmedGivesTheReceiverNoLineKeepsWhatWasTyped)
{
    // One receiver a line, ended by CR LF, with tabs between the identifier, the consumption, the
    // name, the poles and the voltage.
    const QString liste = QStringLiteral("12\t4kW\tPompe\t4P\t380 V à 420 V\r\n15\t7.5kW\tVentilateur\t4P\t380 V à 420 V\r\n");
    TRecCir rec = Circuit("C3", "TGBT", 1);
    rec.DataSais.CabContenu = TContenu::tc3PNT;
    rec.DataResult.EtatCir = 0;
    TCirFormModel m(*window);
    m.FirstInit(rec, 3, false);
    // Lines count from 1, so 2 picks Ventilateur with identifier 15 and 7.5kW. The typed 9kW is
    // then ignored.
    AppliqueRecepteurStd(m, liste, 2, QStringLiteral("9kW"));
    EXPECT_EQ(m.RecCir.IDPuisStd, 15);
    EXPECT_EQ(m.RecCir.DataSais.Consommation.text(), "7.5kW");
    EXPECT_EQ(m.RecCir.NomRecepteur.text(), "Ventilateur");
    EXPECT_TRUE(m.RecCir.UsePStd);
    EXPECT_TRUE(m.FModified);
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2);

    TCirFormModel n(*window);
    n.FirstInit(rec, 3, false);
    AppliqueRecepteurStd(n, liste, 0, QStringLiteral("9kW plus a long tail"));
    EXPECT_EQ(n.RecCir.DataSais.Consommation.text(), "9kW plus a l") << "at most 12 characters";
    EXPECT_FALSE(n.RecCir.UsePStd) << "no receiver name";
}

TEST_F(StandardReceiver, TheSameChargingPointChangesNothingUnlessItsFileWasReplaced)
{
    TCirFormModel m(*window);
    m.FirstInit(Borne(), 3, false);
    TRecCir same = m.RecCir;
    same.BorneIRVE.IrveNomSimplifie.setText(QStringLiteral("WALLBOX 22")); // letter case only
    EXPECT_FALSE(AppliqueBorneIrve(m, same, false));
    EXPECT_FALSE(m.FModified);
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 0);
    // The last argument tells that the catalogue file was replaced. The record is then applied and
    // the circuit marked for recalculation, although the same data was turned down just above.
    EXPECT_TRUE(AppliqueBorneIrve(m, same, true));
    EXPECT_EQ(m.RecCir.BorneIRVE.IrveNomSimplifie.text(), "WALLBOX 22");
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2);

    TCirFormModel n(*window);
    n.FirstInit(Borne(), 3, false);
    TRecCir other = n.RecCir;
    // One differing value, 4 charging points against 2, is enough for the record to be applied
    // without the file being replaced.
    other.BorneIRVE.IrveNbPointsCharge = 4;
    EXPECT_TRUE(AppliqueBorneIrve(n, other, false));
    EXPECT_EQ(n.RecCir.BorneIRVE.IrveNbPointsCharge, 4);
}

TEST_F(StandardReceiver, TheBoxClearedLeavesNoStandardReceiverAndAChargingPointItsCatalogueOnly)
{
    TCirFormModel m(*window);
    m.FirstInit(Borne(), 3, false);
    // The identifier, name, reference and number of points are all wiped, but the catalogue's file
    // name has to survive, since the next charging point is chosen from it.
    SetUsePStd(m, false);
    EXPECT_FALSE(m.RecCir.UsePStd);
    EXPECT_EQ(m.RecCir.IDPuisStd, 0);
    EXPECT_TRUE(m.RecCir.NomRecepteur.isEmpty());
    EXPECT_TRUE(m.RecCir.BorneIRVE.IrveReferenceInterne.isEmpty());
    EXPECT_EQ(m.RecCir.BorneIRVE.IrveNbPointsCharge, 0);
    EXPECT_EQ(m.RecCir.BorneIRVE.IrveFichierConst.text(), "BORNESA.irv");
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2);
    EXPECT_TRUE(NomRecepteurVisible(m)) << "a charging point is chosen from its catalogue";
}

} // namespace
} // namespace fer::circuittest
