// The receiver's consumption rules and the charging-point catalogue row.
#include "circuits/tests/circuit_fixture.h"

#include "catalogues/fic_const.h"
#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/receiver_consumption.h"

#include <cstring>

namespace fer::circuittest {
namespace {

class ReceiverConsumption : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        for (auto [name, file] : {std::pair{"Bornes A", "BORNESA.irv"}, std::pair{"Bornes B", "BORNESB.irv"},
                                  std::pair{"Ailleurs", "C:\\x\\BORNES.irv"}}) {
            auto e = std::make_unique<THeaderFicConst>();
            e->FileName = QLatin1String(file);
            list.Add(QLatin1String(name), std::move(e));
        }
    }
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
    EXPECT_FALSE(ValideCatalogueIrve(m, &list, QStringLiteral("bornes a"), "Bornes A", {}).Changed);
    EXPECT_EQ(m.RecCir.BorneIRVE.IrveReferenceInterne.text(), "WB-22");
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 0);
    const TValidationCatalogue v = ValideCatalogueIrve(m, &list, QStringLiteral("Bornes B"), "Bornes A", {});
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
    for (const char* typed : {"Personne", "Ailleurs"}) {
        SCOPED_TRACE(typed);
        TCirFormModel m(*window);
        m.FirstInit(Borne(), 3, false);
        const TRecCir before = m.RecCir;
        const TValidationCatalogue v =
            ValideCatalogueIrve(m, &list, QLatin1String(typed), "Bornes A", {QStringLiteral("Bornes B")});
        EXPECT_EQ(v.Error, QStringLiteral("Fichier %1 non trouvé").arg(QLatin1String(typed)));
        EXPECT_EQ(v.DisplayValue, "Bornes A") << "the row keeps its value";
        EXPECT_EQ(std::memcmp(&m.RecCir, &before, sizeof(TRecCir)), 0);
        EXPECT_EQ(ValideCatalogueIrve(m, &list, QLatin1String(typed), QString(), {QStringLiteral("Bornes B")})
                      .DisplayValue,
                  "Bornes B");
    }
}

} // namespace
} // namespace fer::circuittest
