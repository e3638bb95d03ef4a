// The cable manufacturer of a circuit chosen on the sheet, on the shipped
// sample and its cable catalogues (makers DIZI and INT).
#include "globalcalc/tests/sample_sizing_fixture.h"

#include "catalogues/fer_cables.h"
#include "circuitsheet/cable_maker_change.h"
#include "circuitsheet/circuit_form_model.h"

namespace fer::test {
namespace {

struct CableMakerChange : SampleSizing {
    void SetUp() override
    {
        SampleSizing::SetUp();
        if (HasFatalFailure())
            return;
        Open("Exemple");
        c4 = Read(QStringLiteral("C4"));
        c4.CableCodeConstTKR.setText(QStringLiteral("DIZI"));
        TFerCables::RelitFerCables(doc.get(), QStringLiteral("DIZI"), QStringLiteral("C4"));
        c4.DataResult.EtatCir = 0;
        model = std::make_unique<TCirFormModel>(*doc);
        model->FirstInit(c4, doc->Circuits().IndexOf(QStringLiteral("C4")), false);
        ASSERT_EQ(model->RecCir.CableCodeConstTKR.text(), "DIZI");
        model->FModified = false;
        makers = FabricantsCable(*doc);
    }
    TRecCir c4{};
    std::unique_ptr<TCirFormModel> model;
    QStringList makers;
};

TEST_F(CableMakerChange, AnotherMakerTakesItsCatalogueAndAFamilyItOffers)
{
    ASSERT_TRUE(makers.contains(QStringLiteral("INT"))) << makers.join(',').toStdString();
    const QString before = c4.DataSais.TypCable.text();
    model->RecCir.DataForc.SPHForce = true;
    model->RecCir.IsDeuxConParPole = false;
    doc->FOptGen.OptDefValues.DefaultConstructeurCable.setText(QStringLiteral("DIZI"));
    doc->FOptGen.OptDefValues.DefaultCable.setText(QStringLiteral("XLPE-1KV"));
    QString warning;
    ASSERT_TRUE(ChangeFabricantCable(*model, makers, QStringLiteral("int"), warning));
    const TRecCir& r = model->RecCir;
    EXPECT_EQ(r.CableCodeConstTKR.text(), "INT");
    ASSERT_TRUE(doc->FerCables);
    EXPECT_EQ(doc->FerCables->CodeFabricant(), "INT");
    // The DIZI family is none of INT's: INT's family of copper.
    EXPECT_NE(r.DataSais.TypCable.text(), before);
    EXPECT_TRUE(doc->FerCables->ListeFamilles().contains(r.DataSais.TypCable.text(), Qt::CaseInsensitive))
        << r.DataSais.TypCable.text().toStdString();
    EXPECT_FALSE(r.DataForc.SPHForce) << "a forced section of one conductor per pole is released";
    EXPECT_TRUE(model->FModified);
    EXPECT_EQ(r.DataResult.EtatCir, 2) << "to recalculate";
    EXPECT_EQ(warning, "Le câble type XLPE-1KV par défaut dans les \"Préférences\" sera peut-être ignoré pour le "
                       "fabricant sélectionné.");
    // The project's default maker again: no warning.
    ASSERT_TRUE(ChangeFabricantCable(*model, makers, QStringLiteral("DIZI"), warning));
    EXPECT_TRUE(warning.isEmpty());
    EXPECT_EQ(doc->FerCables->CodeFabricant(), "DIZI");
    EXPECT_TRUE(doc->FerCables->ListeFamilles().contains(model->RecCir.DataSais.TypCable.text(), Qt::CaseInsensitive));
}

TEST_F(CableMakerChange, TheSameMakerOrALockedCircuitChangesNothing)
{
    QString warning;
    EXPECT_FALSE(ChangeFabricantCable(*model, makers, QStringLiteral("dizi"), warning));
    EXPECT_FALSE(model->FModified);
    EXPECT_EQ(model->RecCir.DataResult.EtatCir, 0);
    model->RecCir.DataSais.Verrou = true;
    EXPECT_FALSE(ChangeFabricantCable(*model, makers, QStringLiteral("INT"), warning));
    EXPECT_EQ(model->RecCir.CableCodeConstTKR.text(), "DIZI");
}

} // namespace
} // namespace fer::test
