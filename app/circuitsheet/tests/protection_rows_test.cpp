// The protective and control device rows of the sheet's complementary page.
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/protection_rows.h"

namespace fer::circuittest {
namespace {

class ProtectionRows : public CircuitFixture {
protected:
    TCirFormModel& Model(uint8_t protBase)
    {
        TRecCir c = Circuit("C3", "TGBT", 1);
        c.DataSais.ProtBase = protBase;
        c.DataResult.EtatCir = 0;
        TCirResultForc f = c.DataForc;
        f.ProtCalibre = 32;
        c.DataForc = f;
        model = std::make_unique<TCirFormModel>(*window);
        model->FirstInit(c, 3, false);
        model->FModified = false;
        return *model;
    }
    static bool ARecalculer(const TCirFormModel& m) { return m.RecCir.DataResult.EtatCir != 0; }
    std::unique_ptr<TCirFormModel> model;
};

TEST_F(ProtectionRows, TripUnitCodesHaveTheirNames)
{
    const std::pair<int, const char*> cases[] = {
        {2, "Courbe C"},           {7, "Courbe A"},          {99, "Sans"},
        {103, "Magnéto-thermique moteur"}, {354, "Magnéto-thermique"}, {200, "Magnétique seul "},
        {202, "Magnétique seul"},  {330, "Electronique moteur"}, {424, "Electronique"},
        {426, "Electronique sélectif"}, {364, "Electronique générateur"}, {323, "Electronique Générateur"},
        {413, "Elect LCD prot mot"}, {345, ""}, {415, ""}, {0, ""},
    };
    for (const auto& [code, name] : cases)
        EXPECT_EQ(NomDeclencheur(code), QString::fromUtf8(name)) << code;
}

TEST_F(ProtectionRows, TheTripUnitAndTechnologyRowsReadTheDeviceKind)
{
    const QStringList typeDecl = {QStringLiteral("Magnétique"), QStringLiteral("Magnéto-thermique"),
                                  QStringLiteral("Electronique")};
    const QStringList technologies = {QStringLiteral("Boîtier moulé"), QStringLiteral("Modulaire")};
    const QStringList fonctions = {QStringLiteral("Interrupteur"), QStringLiteral("Sectionneur")};
    TRecCir r{};
    r.DataSais.ProtBase = 2;
    r.DataComplement.ProtTechnologie = 2;
    r.DataComplement.ProtDeclencheur = 2;
    r.DataResult.Magnetique = 3;
    EXPECT_EQ(TexteDeclencheur(r, typeDecl, fonctions), "Courbe C");
    EXPECT_EQ(TexteTechnologie(r, technologies, {}), "Modulaire");
    // A code without a name: the calculated trip-unit kind.
    r.DataComplement.ProtDeclencheur = 150;
    EXPECT_EQ(TexteDeclencheur(r, typeDecl, fonctions), "Electronique");
    // No technology known: nothing.
    r.DataComplement.ProtTechnologie = 0;
    EXPECT_EQ(TexteDeclencheur(r, typeDecl, fonctions), "");
    EXPECT_EQ(TexteTechnologie(r, technologies, {}), "");
    // A switch shows its function; a contactor nothing.
    r.DataSais.ProtBase = 11;
    r.FncInter = 1;
    EXPECT_EQ(TexteDeclencheur(r, typeDecl, fonctions), "Sectionneur");
    r.DataSais.ProtBase = 12;
    EXPECT_EQ(TexteDeclencheur(r, typeDecl, fonctions), "");
}

TEST_F(ProtectionRows, AMinimumRatingAboveTheRatingRecalculates)
{
    TCirFormModel& m = Model(2);
    SetMinProt(m, 25);
    EXPECT_DOUBLE_EQ(double(m.RecCir.DataHors.MinProt), 25);
    EXPECT_TRUE(m.FModified);
    EXPECT_FALSE(ARecalculer(m));
    SetMinProt(m, 40);
    EXPECT_TRUE(ARecalculer(m));
}

TEST_F(ProtectionRows, TheFuseDeratingReleasedTakesItsDefault)
{
    struct Case {
        uint8_t kind;
        float before, upstream, after;
        bool recalcule;
    };
    const Case cases[] = {
        {18, 0.9f, 0.8f, 0.0f, true},  // a switch-disconnector fuse: 0
        {7, 0.9f, 0.8f, 0.8f, true},   // the upstream distribution's factor
        {7, 0.8f, 0.8f, 0.8f, false},  // already the default
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.kind));
        TCirFormModel& m = Model(k.kind);
        m.RecCir.KDeclFus = k.before;
        m.RecCir.KDeclFusForc = true;
        SetKDeclFusNonForce(m, k.upstream);
        EXPECT_FLOAT_EQ(float(m.RecCir.KDeclFus), k.after);
        EXPECT_FALSE(m.RecCir.KDeclFusForc);
        EXPECT_EQ(ARecalculer(m), k.recalcule);
    }
    TCirFormModel& m = Model(7);
    SetKDeclFus(m, 0.7f);
    EXPECT_FLOAT_EQ(float(m.RecCir.KDeclFus), 0.7f);
    EXPECT_TRUE(m.RecCir.KDeclFusForc);
    EXPECT_TRUE(ARecalculer(m));
}

TEST_F(ProtectionRows, TheSecondDeviceOffClearsTheControlDeviceAndOnGivesEightPoles)
{
    TCirFormModel& m = Model(2);
    TRecCir& r = m.RecCir;
    r.Appareil2Data.Appareil2Present = true;
    r.Appareil2Data.TypeAppareil2 = 24;
    r.Appareil2Data.CalibreAppareil2 = 40;
    r.Appareil2Data.NbPolesAppareil2 = 4;
    r.DataComplement.CdeIntegre = true;
    r.DataComplement.CdeCodeConstTKR.setText(QStringLiteral("DIZI"));
    r.CtrlX1.Contacteur.setText(QStringLiteral("CT40"));
    SetAppareil2Present(m, false);
    EXPECT_FALSE(r.Appareil2Data.Appareil2Present);
    EXPECT_EQ(r.Appareil2Data.TypeAppareil2, 0);
    EXPECT_FLOAT_EQ(float(r.Appareil2Data.CalibreAppareil2), 0);
    EXPECT_EQ(r.Appareil2Data.NbPolesAppareil2, 0);
    EXPECT_FALSE(r.DataComplement.CdeIntegre);
    EXPECT_TRUE(r.DataComplement.CdeCodeConstTKR.isEmpty());
    EXPECT_TRUE(r.CtrlX1.Contacteur.isEmpty());
    EXPECT_TRUE(m.FModified);
    SetAppareil2Present(m, true);
    EXPECT_EQ(r.Appareil2Data.NbPolesAppareil2, 8);
}

TEST_F(ProtectionRows, AnIntegratedControlDeviceTakesTheProtectionsMaker)
{
    TCirFormModel& m = Model(2);
    TRecCir& r = m.RecCir;
    r.DataComplement.ProtCodeConstTKR.setText(QStringLiteral("DIZI"));
    r.DataComplement.CdeCodeConstTKR.setText(QStringLiteral("OTHR"));
    r.CtrlX1.Contacteur.setText(QStringLiteral("CT40"));
    r.IdArticlesAppareils[1] = 77;
    r.ReperesApp.RepereContact.setText(QStringLiteral("KM1"));
    SetCdeIntegre(m, true);
    EXPECT_TRUE(r.DataComplement.CdeIntegre);
    EXPECT_EQ(r.DataComplement.CdeCodeConstTKR.text(), "DIZI");
    EXPECT_TRUE(r.CtrlX1.Contacteur.isEmpty());
    EXPECT_EQ(int(r.IdArticlesAppareils[1]), 0);
    EXPECT_TRUE(r.ReperesApp.RepereContact.isEmpty());
    // Already the protection's maker: the device keeps its name.
    r.CtrlX1.Contacteur.setText(QStringLiteral("CT25"));
    r.ReperesApp.RepereContact.setText(QStringLiteral("KM2"));
    SetCdeIntegre(m, true);
    EXPECT_EQ(r.CtrlX1.Contacteur.text(), "CT25");
    EXPECT_TRUE(r.ReperesApp.RepereContact.isEmpty());
}

TEST_F(ProtectionRows, ANewControlDeviceConstructionDropsTheDeviceChosenBefore)
{
    TCirFormModel& m = Model(2);
    TRecCir& r = m.RecCir;
    r.Appareil2Data.Appareil2Present = true;
    r.CtrlX1.Contacteur.setText(QStringLiteral("CT40"));
    for (int i = 0; i < 10; ++i)
        r.IdArticlesAppareils[i] = 10 + i;
    SetCdeTechnologie(m, 1);
    EXPECT_EQ(r.DataComplement.CdeTechnologie, TCdeTechnologie::cde_TechnoIndus);
    EXPECT_TRUE(r.CtrlX1.Contacteur.isEmpty());
    EXPECT_EQ(int(r.IdArticlesAppareils[1]), 0) << "the control device's article";
    EXPECT_EQ(int(r.IdArticlesAppareils[0]), 10) << "the protection's article stays";
    EXPECT_EQ(int(r.IdArticlesAppareils[2]), 12);
    EXPECT_TRUE(m.FModified);
    // A code beyond the constructions changes nothing.
    r.CtrlX1.Contacteur.setText(QStringLiteral("CT25"));
    SetCdeTechnologie(m, 2);
    EXPECT_EQ(r.DataComplement.CdeTechnologie, TCdeTechnologie::cde_TechnoIndus);
    EXPECT_EQ(r.CtrlX1.Contacteur.text(), "CT25");
    // A locked circuit keeps its device.
    r.DataSais.Verrou = true;
    SetCdeTechnologie(m, 0);
    EXPECT_EQ(r.DataComplement.CdeTechnologie, TCdeTechnologie::cde_TechnoIndus);
    EXPECT_EQ(r.CtrlX1.Contacteur.text(), "CT25");
}

TEST_F(ProtectionRows, TheUtilisationCategoryAndTheFuseSizeAreTakenAsChosen)
{
    TCirFormModel& m = Model(7);
    TRecCir& r = m.RecCir;
    SetCdeClasse(m, 11);
    EXPECT_EQ(r.DataComplement.CdeClasse, TCdeClass::cde_ClassDC23);
    SetCdeClasse(m, 12);
    EXPECT_EQ(r.DataComplement.CdeClasse, TCdeClass::cde_ClassDC23) << "no category 12";
    SetTailleFus(m, 3);
    EXPECT_EQ(r.TailleFus, 3);
    EXPECT_TRUE(m.FModified);
}

TEST_F(ProtectionRows, HidingTheCurveSelectivityDiagnosisMakesTheCircuitToRecalculate)
{
    TCirFormModel& m = Model(2);
    SetIsDiagSelMasq(m, true);
    EXPECT_TRUE(m.RecCir.IsDiagSelMasq);
    EXPECT_TRUE(m.FModified);
    EXPECT_TRUE(ARecalculer(m)) << "the selectivity verdict depends on it";
    m.RecCir.DataSais.Verrou = true;
    SetIsDiagSelMasq(m, false);
    EXPECT_TRUE(m.RecCir.IsDiagSelMasq) << "a locked circuit keeps it";
}

TEST(ProtectionRowsTexts, AResultCodeNamesItsEntryFromOne)
{
    const QStringList list = {QStringLiteral("Sur Ik max"), QStringLiteral("Sur Ik min"), QStringLiteral("Sur Ief")};
    const std::pair<int, const char*> cases[] = {{0, ""}, {1, "Sur Ik max"}, {3, "Sur Ief"}, {4, ""}, {-1, ""}};
    for (const auto& [code, text] : cases)
        EXPECT_EQ(TexteResultat(code, list), QString::fromUtf8(text)) << code;
}

} // namespace
} // namespace fer::circuittest
