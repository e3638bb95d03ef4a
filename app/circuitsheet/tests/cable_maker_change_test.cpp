// The cable manufacturer of a circuit chosen on the sheet and the fire class
// of its cable, on the shipped sample and its cable catalogues (makers DIZI
// and INT; DIZI's XLPE-1KV in classes 4 and 5).
#include "globalcalc/tests/sample_sizing_fixture.h"

#include "catalogues/fer_cables.h"
#include "circuitsheet/cable_fire_class.h"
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

// A sheet of its own on a variant of C4.
std::unique_ptr<TCirFormModel> Sheet(TProjectDocument& doc, const TRecCir& rec)
{
    auto m = std::make_unique<TCirFormModel>(doc);
    m->FirstInit(rec, doc.Circuits().IndexOf(QStringLiteral("C4")), false);
    m->FModified = false;
    return m;
}

TEST_F(CableMakerChange, AClassOutsideTheDatabaseIsForcedAndReleasingTakesTheFamilysFirst)
{
    TRecCir c = c4;
    c.DataSais.TypCable.setText(QStringLiteral("XLPE-1KV"));
    c.CodeCPRCable = 5;
    c.CodeCPRCableForce = false;
    auto m = Sheet(*doc, c);
    ASSERT_EQ(m->RecCir.DataSais.TypCable.text(), "XLPE-1KV");
    EXPECT_FALSE(ClasseCPREditable(*m));
    EXPECT_FALSE(SetClasseCPR(*m, 5)) << "the same class";
    // A class the database does not list for the family: forced.
    ASSERT_TRUE(SetClasseCPR(*m, 6));
    EXPECT_EQ(m->RecCir.CodeCPRCable, 6);
    EXPECT_TRUE(m->RecCir.CodeCPRCableForce);
    EXPECT_TRUE(ClasseCPREditable(*m));
    EXPECT_TRUE(m->FModified);
    // Released: the family's first class, no longer forced.
    ASSERT_TRUE(SetClasseCPRForce(*m, false));
    EXPECT_EQ(m->RecCir.CodeCPRCable, 4);
    EXPECT_FALSE(m->RecCir.CodeCPRCableForce);
    EXPECT_FALSE(SetClasseCPRForce(*m, false)) << "already released";
    // A listed class is the cable's own.
    ASSERT_TRUE(SetClasseCPR(*m, 5));
    EXPECT_FALSE(m->RecCir.CodeCPRCableForce);
    // Forcing keeps the class.
    ASSERT_TRUE(SetClasseCPRForce(*m, true));
    EXPECT_EQ(m->RecCir.CodeCPRCable, 5);
    EXPECT_TRUE(m->RecCir.CodeCPRCableForce);
}

TEST_F(CableMakerChange, ALockedCircuitKeepsItsFireClass)
{
    TRecCir c = c4;
    c.CodeCPRCable = 5;
    c.DataSais.Verrou = true;
    auto m = Sheet(*doc, c);
    EXPECT_FALSE(SetClasseCPR(*m, 6));
    EXPECT_FALSE(SetClasseCPRForce(*m, true));
    EXPECT_EQ(m->RecCir.CodeCPRCable, 5);
    EXPECT_FALSE(m->RecCir.CodeCPRCableForce);
}

} // namespace
} // namespace fer::test
