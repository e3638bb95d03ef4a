// The receiver's consumption rules and the charging-point catalogue row.
#include "circuits/tests/circuit_fixture.h"

#include "catalogues/fic_const.h"
#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/catalogue_rows.h"
#include "circuitsheet/receiver_consumption.h"

#include <cstring>

namespace fer::circuittest {
namespace {

// Drives the handlers that run when a receiver field is left, and the change of charging-point
// catalogue, on a TCirFormModel opened over the fixture's window. Each test prepares a TRecCir,
// hands it to FirstInit, calls one handler and compares the model's record. SetUp fills a
// catalogue list mapping display names to file names, and Borne() gives a charging point with its
// product fields filled, so that clearing them can be seen. Several handlers recompute the
// overload current as well, which is why some tests set the protection position and the design
// current.
class ReceiverConsumption : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        // The list is looked up by display name while the circuit stores the file name. The third
        // entry carries a path instead of a bare file name, so it is found in the list and must
        // still be refused.
        for (auto [name, file] : {std::pair{"Bornes A", "BORNESA.irv"}, std::pair{"Bornes B", "BORNESB.irv"},
                                  std::pair{"Ailleurs", "C:\\x\\BORNES.irv"}}) {
            auto e = std::make_unique<THeaderFicConst>();
            e->FileName = QLatin1String(file);
            list.Add(QLatin1String(name), std::move(e));
        }
    }
    // Kind 5 with CirAttr1 at 10 is what makes a charging point; the kind given to Circuit() is
    // overwritten. EtatCir starts at 0 so that the 2 set by a real change stands out.
    TRecCir Borne()
    {
        TRecCir c = Circuit("C3", "TGBT", 1);
        c.DataSais.TypRecepteur = 5;
        c.CirAttr1 = 10;
        c.DataResult.EtatCir = 0;
        c.BorneIRVE.IrveFichierConst.setText(QStringLiteral("BORNESA.irv"));
        c.BorneIRVE.IrveReferenceInterne.setText(QStringLiteral("WB-22"));
        c.BorneIRVE.IrveNbPointsCharge = 2;
        c.NomRecepteur.setText(QStringLiteral("Wallbox 22 kW"));
        c.DataSais.Consommation.setText(QStringLiteral("22kW"));
        c.ReceptCodeConstTKR.setText(QStringLiteral("WBX"));
        return c;
    }
    TStringListConst list{nullptr};
};

TEST_F(ReceiverConsumption, OneReceiverHasNoDiversityAndSitsAtTheEndOfTheLine)
{
    // One receiver: the factor becomes 1 and the first-receiver distance takes the length, 12 to
    // 40. None: the factor becomes 1 but the distance stays 12. Three: both 0.8 and 12 are kept.
    struct Case {
        int16_t nb;
        float kfoisonAfter;
        int16_t distAfter;
    };
    for (const Case& c : {Case{1, 1.0f, 40}, Case{0, 1.0f, 12}, Case{3, 0.8f, 12}}) {
        TRecCir rec = Circuit("C3", "TGBT", 1);
        rec.DataSais.NbRecept = c.nb;
        rec.DataSais.KFoison = 0.8f;
        rec.DataSais.Longueur = 40;
        rec.DataSais.Dist1erRecep = 12;
        // A cable already chosen, to show that updating the consumption drops the earlier result.
        rec.DataResult.Cable.setText(QStringLiteral("5G10"));
        TCirFormModel m(*window);
        m.FirstInit(rec, 3, false);
        MajConsommation(m);
        EXPECT_FLOAT_EQ(m.RecCir.DataSais.KFoison, c.kfoisonAfter) << c.nb;
        EXPECT_EQ(m.RecCir.DataSais.Dist1erRecep, c.distAfter) << c.nb;
        EXPECT_TRUE(m.RecCir.DataResult.Cable.isEmpty());
    }
}

TEST_F(ReceiverConsumption, AnotherChargingPointCatalogueClearsTheChosenPoint)
{
    TCirFormModel m(*window);
    m.FirstInit(Borne(), 3, false);
    EXPECT_TRUE(ProduitIrveVisible(m.RecCir));
    // The same catalogue: nothing changes.
    EXPECT_FALSE(ValideCatalogueIRVE(m, &list, QStringLiteral("bornes a"), "Bornes A", {}).Changed);
    // "bornes a" differs from the current name by case alone, so it counts as the same catalogue
    // and the product survives.
    EXPECT_EQ(m.RecCir.BorneIRVE.IrveReferenceInterne.text(), "WB-22");
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 0);
    // A real change stores the new file name and empties what came from the old product:
    // reference, number of points, receiver name, consumption and code. EtatCir goes to 2.
    const TValidationCatalogue v = ValideCatalogueIRVE(m, &list, QStringLiteral("Bornes B"), "Bornes A", {});
    EXPECT_TRUE(v.Changed);
    EXPECT_EQ(m.RecCir.BorneIRVE.IrveFichierConst.text(), "BORNESB.irv");
    EXPECT_TRUE(m.RecCir.BorneIRVE.IrveReferenceInterne.isEmpty());
    EXPECT_EQ(m.RecCir.BorneIRVE.IrveNbPointsCharge, 0);
    EXPECT_TRUE(m.RecCir.NomRecepteur.isEmpty());
    EXPECT_TRUE(m.RecCir.DataSais.Consommation.isEmpty());
    EXPECT_TRUE(m.RecCir.ReceptCodeConstTKR.isEmpty());
    EXPECT_FALSE(ProduitIrveVisible(m.RecCir));
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2);
}

TEST_F(ReceiverConsumption, AnUnknownCatalogueOrOneOutsideTheFolderChangesNothing)
{
    // "Personne" is missing from the list; "Ailleurs" is in it but points outside the folder. Both
    // end in the same error.
    for (const char* typed : {"Personne", "Ailleurs"}) {
        SCOPED_TRACE(typed);
        TCirFormModel m(*window);
        m.FirstInit(Borne(), 3, false);
        // Copied after FirstInit, so that anything it adjusts is not counted as a change. The byte
        // comparison then covers the whole record, including fields no one thought to list.
        const TRecCir before = m.RecCir;
        const TValidationCatalogue v =
            ValideCatalogueIRVE(m, &list, QLatin1String(typed), "Bornes A", {QStringLiteral("Bornes B")});
        EXPECT_EQ(v.Error, QStringLiteral("Fichier %1 non trouvé").arg(QLatin1String(typed)));
        EXPECT_EQ(v.DisplayValue, "Bornes A") << "the row keeps its value";
        EXPECT_EQ(std::memcmp(&m.RecCir, &before, sizeof(TRecCir)), 0);
        // With no previous value to go back to, the row shows the entry of the list passed last.
        EXPECT_EQ(ValideCatalogueIRVE(m, &list, QLatin1String(typed), QString(), {QStringLiteral("Bornes B")})
                      .DisplayValue,
                  "Bornes B");
    }
}

TEST_F(ReceiverConsumption, ADiversityFactorThatDoesNotApplyBecomesOne)
{
    // The factor holds for two receivers or more without a drive: 3 receivers keep 0.8, the same 3
    // behind a drive get 1, and a single receiver gets 1 with or without one.
    struct Case {
        int16_t nb;
        bool variateur;
        float kfoisonAfter;
    };
    // Two receivers or more keep their factor, unless a drive feeds the circuit.
    for (const Case& c : {Case{3, false, 0.8f}, Case{3, true, 1.0f}, Case{2, true, 1.0f}, Case{1, false, 1.0f}}) {
        TRecCir rec = Circuit("C3", "TGBT", 2);
        rec.DataSais.NbRecept = c.nb;
        rec.DataSais.KFoison = 0.8f;
        rec.CirVariateur = c.variateur;
        TCirFormModel m(*window);
        m.FirstInit(rec, 3, false);
        // The returned flag says whether the factor applies, and so whether the 0.8 outlives the
        // handler called next.
        EXPECT_EQ(UpdateKFoison(m.RecCir), c.nb >= 2 && !c.variateur);
        dxNbReceptExit(m, QStringLiteral("dxNbRecept"));
        EXPECT_FLOAT_EQ(m.RecCir.DataSais.KFoison, c.kfoisonAfter) << c.nb << c.variateur;
    }
}

TEST_F(ReceiverConsumption, AChargingPointTypedByHandIsNoLongerTheCataloguesProduct)
{
    TCirFormModel m(*window);
    TRecCir rec = Borne();
    rec.UsePStd = true;
    m.FirstInit(rec, 3, false);
    // The sender's name matters: leaving dxConsommation means a value typed by hand, so the link
    // to the product is cut while the text typed and the catalogue file remain.
    dxNbReceptExit(m, QStringLiteral("dxConsommation"));
    EXPECT_FALSE(m.RecCir.UsePStd);
    EXPECT_TRUE(m.RecCir.BorneIRVE.IrveReferenceInterne.isEmpty());
    EXPECT_EQ(m.RecCir.BorneIRVE.IrveNbPointsCharge, 0);
    EXPECT_EQ(m.RecCir.BorneIRVE.IrveFichierConst.text(), "BORNESA.irv") << "the catalogue is kept";
    EXPECT_TRUE(m.RecCir.NomRecepteur.isEmpty());
    EXPECT_EQ(m.RecCir.DataSais.Consommation.text(), "22kW") << "the consumption typed stays";

    // Another receiver keeps its name.
    TRecCir autre = Borne();
    // Still kind 5, but no longer a charging point without the attribute 10, so the same handler
    // leaves name and reference alone.
    autre.CirAttr1 = 0;
    TCirFormModel n(*window);
    n.FirstInit(autre, 3, false);
    dxNbReceptExit(n, QStringLiteral("dxConsommation"));
    EXPECT_EQ(n.RecCir.NomRecepteur.text(), "Wallbox 22 kW");
    EXPECT_EQ(n.RecCir.BorneIRVE.IrveReferenceInterne.text(), "WB-22");
}

TEST_F(ReceiverConsumption, TheOverloadCurrentAndACapacitorBanksFactorFollowTheCurrent)
{
    // Expected I2Prot with IBC 20: 1.45 x 20 x 1 = 29, and 1.45 x 20 x 1.25 = 36.25. The capacitor
    // bank, kind 8, also gives 29: its current is worked out with the factor of 1 it came with,
    // although KSurC ends at 2. The last case has base 9 on another kind, and its factor stays.
    struct Case {
        uint8_t kind;
        uint8_t base;
        float ksurc;
        float i2Prot;
        float ksurcAfter;
    };
    // The overload protection on the receiver (position 4): 1.45 x IB x KSurC;
    // a capacitor bank on a breaker of base 9 takes 2.
    for (const Case& c : {Case{2, 1, 1.0f, 1.45f * 20, 1.0f}, Case{8, 9, 1.0f, 1.45f * 20, 2.0f},
                          Case{2, 9, 1.25f, 1.45f * 25, 1.25f}}) {
        TRecCir rec = Circuit("C3", "TGBT", c.kind);
        // Position 4 puts the overload protection on the receiver, the condition for I2Prot to
        // follow the current here.
        rec.PosThermique = 4;
        rec.DataResult.IBC = 20;
        rec.DataSais.ProtBase = c.base;
        rec.DataHors.KSurC = c.ksurc;
        TCirFormModel m(*window);
        m.FirstInit(rec, 3, false);
        MajConsommation(m, QStringLiteral("dxNbRecept"));
        EXPECT_NEAR(m.RecCir.CirConformite.I2Prot, c.i2Prot, 1e-3) << int(c.kind);
        EXPECT_FLOAT_EQ(m.RecCir.DataHors.KSurC, c.ksurcAfter) << int(c.kind);
        // The update also records the cable's conductors as the old value.
        EXPECT_EQ(m.OldCabContenu, rec.DataSais.CabContenu);
    }
}

TEST_F(ReceiverConsumption, AReceiverFieldLeftRecomputesTheConsumptionAndOnlyTheLimitWarns)
{
    // The limit the warning compares with: the 8 % typed below exceeds these 5 %.
    window->FRecCan.DefVar.DU_AUTRE_PRIVE = 5;
    window->FRecCan.DefVar.CODE_NORME = 13;
    struct Case {
        const char* sender;
        bool warned;
    };
    for (const Case& c : {Case{"dxDUMax", true}, Case{"dxCosPhi", false}, Case{"dxKFoison", false}}) {
        TRecCir rec = Circuit("C3", "TGBT", 2);
        rec.PosThermique = 4;
        rec.DataResult.IBC = 20;
        rec.DataResult.EtatCir = 0;
        rec.DataHors.KSurC = 1;
        rec.IsCalcDU = true;
        rec.DataSais.DUmax = 8;
        // Zeroed so that the 29 read afterwards must come from the handler.
        rec.CirConformite.I2Prot = 0;
        TCirFormModel m(*window);
        m.FirstInit(rec, 3, false);
        // The warning comes back as text for the caller to show, which lets the test read it. The
        // three senders all recompute the current, but only leaving the limit itself returns a
        // message.
        const QString warning = dxFieldExit(m, QLatin1String(c.sender));
        EXPECT_NEAR(m.RecCir.CirConformite.I2Prot, 1.45f * 20, 1e-3) << c.sender;
        EXPECT_EQ(!warning.isEmpty(), c.warned) << c.sender;
        if (c.warned) {
            EXPECT_EQ(warning, "Le seuil de chute de tension max admissible du circuit (8.0%) est supérieur à celui de "
                               "la norme (5.0%).");
        }
    }
    // Nothing before the sheet is ready.
    TRecCir rec = Circuit("C3", "TGBT", 2);
    rec.PosThermique = 4;
    rec.DataResult.IBC = 20;
    rec.IsCalcDU = true;
    rec.DataSais.DUmax = 8;
    TCirFormModel m(*window);
    m.FirstInit(rec, 3, false);
    // Cleared after FirstInit to act as a sheet still loading. The values are those that warned
    // above, yet the handler returns an empty text and leaves I2Prot at 0.
    m.FInitialized = false;
    EXPECT_TRUE(dxFieldExit(m, QStringLiteral("dxDUMax")).isEmpty());
    EXPECT_EQ(m.RecCir.CirConformite.I2Prot, 0.0f);
}

TEST_F(ReceiverConsumption, ATransformerFedTakesThePowerOfItsFeedersLoad)
{
    TRecTab tr = Board("TR1", "C7");
    // A power other than the 250 typed later, so that the write is visible.
    tr.BilanData.PTrBT = 63;
    Add(tr);
    // Kind 9 is the transformer. Circuit C7 feeds TR1, and this link is how the handler finds the
    // board to update.
    TRecCir rec = Feeder("C7", "TGBT", "TR1", 9);
    rec.DataSais.Consommation.setText(QStringLiteral("250kVA"));
    TCirFormModel m(*window);
    m.FirstInit(rec, 3, false);
    MajConsommation(m, QStringLiteral("dxConsommation"));
    TTRec lu{};
    // Read back from the document, not from the form: the number in "250kVA" must have reached the
    // stored board.
    ASSERT_TRUE(window->LitTabKan(QStringLiteral("TR1"), lu));
    EXPECT_FLOAT_EQ(lu.Tab.BilanData.PTrBT, 250);
}

TEST_F(ReceiverConsumption, ALockedCircuitIsLeftAsItIs)
{
    TRecCir rec = Borne();
    rec.DataSais.Verrou = true;
    // One receiver with a factor of 0.5 would be set to 1 on an unlocked circuit, so an unchanged
    // record shows that the lock is tested first.
    rec.DataSais.NbRecept = 1;
    rec.DataSais.KFoison = 0.5f;
    TCirFormModel m(*window);
    m.FirstInit(rec, 3, false);
    const TRecCir before = m.RecCir;
    dxNbReceptExit(m, QStringLiteral("dxNbRecept"));
    EXPECT_EQ(std::memcmp(&m.RecCir, &before, sizeof(TRecCir)), 0);
}

} // namespace
} // namespace fer::circuittest
