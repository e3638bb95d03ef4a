// The correction factors of the supply's link in the dialog: the temperature
// factor from the ambient temperature, the grouping factor from the
// proximity dialog, the loaded neutral and the voltage drop at the origin.
#include "sources/tests/source_calc_fixture.h"

#include "calcrules/install_tables.h"
#include "calcrules/temperature_factors.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "projectwindow/mdi_child.h"
#include "sources/installation_method_mapping.h"
#include "sources/source_form_model.h"
#include "sources/source_form_rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace fer::calctest {
namespace {

class SourceFormFactors : public SourceCalc {
protected:
    void SetUp() override
    {
        SourceCalc::SetUp();
        src().FData.CaractSource = 2;
        src().FData.NameNorme.setText("C1510002");
        window->FSecours->FData.Repere.setText("SECOURS");
    }
    void TearDown() override
    {
        SaisieCoefProximiteSource = nullptr;
        SourceCalc::TearDown();
    }
    // The question answered with `reponse` (nothing: cancelled), what it asked kept.
    TDemandeReel Repond(std::optional<double> reponse)
    {
        return [this, reponse](const QString& caption, const QString& prompt, double& value, double min, double max) {
            demande = {caption, prompt, value, min, max};
            ++questions;
            if (!reponse)
                return false;
            value = *reponse;
            return true;
        };
    }
    struct Demande {
        QString caption, prompt;
        double value = 0, min = 0, max = 0;
    } demande;
    int questions = 0;
    bool Enterre() { return IsPoseEnterree(*window, "F"); }
};

TEST(SourceFormRules, TheAmbientTemperatureBounds)
{
    struct Case {
        int min, max, maxAdm;
        std::pair<int, int> expected;
    } cases[] = {
        {-5, 50, 90, {-5, 50}}, // the catalogue's range
        {-5, 0, 90, {-5, 80}},  // no top: the insulation's less 10 °C
        {0, -1, 70, {0, 60}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(genform::BornesTemperatureAmbiante(c.min, c.max, c.maxAdm), c.expected) << c.min << " " << c.max;
}

// The question starts at the temperature the factor stands for, within the
// catalogue's bounds; the answer's factor is forced.
TEST_F(SourceFormFactors, TheTemperatureFactorFromTheAmbientTemperature)
{
    TGenFormModel model(src());
    model.FirstInit();
    const QString famille = model.Record().TypKanTr.text();
    QString message;
    EXPECT_TRUE(model.CalculeKTG(Repond(35), message));
    EXPECT_TRUE(message.isEmpty()) << qPrintable(message);
    // The bounds of the link's cable catalogue.
    const TCableDB& db = window->FerCables->DataDB();
    const auto [tmin, tmax] = genform::BornesTemperatureAmbiante(db.TempAmbMin, db.TempAmbMax,
                                                                 window->FerCables->GetTempMaxAdm(famille));
    ASSERT_LT(tmin, 35);
    ASSERT_GT(tmax, 35);
    EXPECT_EQ(demande.caption, "Calcul coefficient de température");
    EXPECT_EQ(demande.prompt,
              QString("T° ambiante des locaux traversés par les câbles de %1 à %2°C)").arg(tmin).arg(tmax));
    EXPECT_EQ(demande.min, tmin);
    EXPECT_EQ(demande.max, tmax);
    // A factor of 1 stands for the reference temperature.
    EXPECT_NEAR(demande.value, CalculTempAmbiante(*window, famille, Enterre(), 1.0), 0.5);
    EXPECT_FLOAT_EQ(model.Record().KTG, CalculKT(*window, famille, 35, Enterre()));
    EXPECT_LT(model.Record().KTG, 1.0f);
    EXPECT_TRUE(model.Record().KTGForce);
    EXPECT_TRUE(model.Modified());
    EXPECT_EQ(model.TexteKTG(), QString("%1 (35°C)").arg(model.Record().KTG, 0, 'f', 2));
    // The next question starts at the temperature of the new factor.
    EXPECT_FALSE(model.CalculeKTG(Repond(std::nullopt), message));
    EXPECT_NEAR(demande.value, 35, 0.5);
    EXPECT_FLOAT_EQ(model.Record().KTG, CalculKT(*window, famille, 35, Enterre())); // cancelled: kept
    // Unforced, the factor is 1 again.
    model.SetKTGForce(false);
    EXPECT_FLOAT_EQ(model.Record().KTG, 1.0f);
    EXPECT_FALSE(model.Record().KTGForce);
}

// A temperature whose factor stands outside the cable's range of use is
// refused with its message; the factor stays.
TEST_F(SourceFormFactors, AFactorOutsideTheCablesRangeIsRefused)
{
    TGenFormModel model(src());
    model.FirstInit();
    QString message;
    // Answered above the question's top.
    EXPECT_FALSE(model.CalculeKTG(Repond(200), message));
    const int tmin = int(demande.min), tmax = int(demande.max);
    EXPECT_TRUE(message.startsWith("La température ambiante (")) << qPrintable(message);
    EXPECT_TRUE(message.endsWith(QString("fourchette de températures d'usage (%1 à %2 °C) du câble sélectionné")
                                     .arg(tmin)
                                     .arg(tmax)))
        << qPrintable(message);
    EXPECT_FLOAT_EQ(model.Record().KTG, 1.0f);
    EXPECT_FALSE(model.Record().KTGForce);
}

TEST_F(SourceFormFactors, TypedFactorsAreForcedWithinTheirBounds)
{
    struct Case {
        double ktg, kng;
        float expectedKtg, expectedKng;
    } cases[] = {
        {0.87, 0.8, 0.87f, 0.8f},
        {0.05, 0.1, 1.0f, 1.0f}, // below the least: refused
        {2.5, 1.2, 1.0f, 1.0f},  // above the most: refused
        {2.0, 0.2, 2.0f, 0.2f},
    };
    for (const Case& c : cases) {
        TGenFormModel model(src());
        model.FirstInit();
        model.SetKTG(c.ktg);
        model.SetKNG(c.kng);
        EXPECT_FLOAT_EQ(model.Record().KTG, c.expectedKtg) << c.ktg;
        EXPECT_FLOAT_EQ(model.Record().KNG, c.expectedKng) << c.kng;
        EXPECT_EQ(bool(model.Record().KTGForce), c.expectedKtg != 1.0f) << c.ktg;
        EXPECT_EQ(bool(model.Record().KNGForce), c.expectedKng != 1.0f) << c.kng;
    }
}

// The proximity dialog gets the standard's file, the method and the
// conductors; what it confirms is the forced factor and its arrangement.
TEST_F(SourceFormFactors, TheGroupingFactorFromTheProximityDialog)
{
    struct Recu {
        QString fichier, pose;
        int nbPh = 0;
        TModePol mode{};
    } recu;
    bool confirme = false;
    SaisieCoefProximiteSource = [&](TProjectDocument&, const QString& fichier, const QString& pose, int nbPh,
                                    float& kn, TCirParal& prox, TModePol mode) {
        recu = {fichier, pose, nbPh, mode};
        if (!confirme)
            return false;
        kn = 0.72f;
        prox.NbCirParal = 3;
        return true;
    };
    TGenFormModel model(src());
    model.FirstInit();
    EXPECT_FALSE(model.CalculeKNG());
    EXPECT_TRUE(recu.fichier.endsWith("C1510002.dat", Qt::CaseInsensitive)) << qPrintable(recu.fichier);
    EXPECT_EQ(recu.pose, "F");
    EXPECT_EQ(recu.nbPh, 2);
    EXPECT_EQ(recu.mode, TModePol::UNI_Trefle);
    EXPECT_FLOAT_EQ(model.Record().KNG, 1.0f);
    EXPECT_FALSE(model.Record().KNGForce);
    confirme = true;
    EXPECT_TRUE(model.CalculeKNG());
    EXPECT_FLOAT_EQ(model.Record().KNG, 0.72f);
    EXPECT_TRUE(model.Record().KNGForce);
    EXPECT_EQ(model.Record().CoefProx.NbCirParal, 3);
    EXPECT_TRUE(model.Record().ARecalculer);
    // Without the dialog installed nothing happens.
    SaisieCoefProximiteSource = nullptr;
    EXPECT_FALSE(model.CalculeKNG());
}

TEST_F(SourceFormFactors, TheLoadedNeutralTakesTheStandardsKn)
{
    struct Case {
        float kNeutre, expected;
    } cases[] = {{0, 0.86f}, {0.84f, 0.84f}};
    for (const Case& c : cases) {
        window->FRecCan.DefVar.KNeutre = c.kNeutre;
        TGenFormModel model(src());
        model.FirstInit();
        model.SetIsNeCharge(true);
        EXPECT_TRUE(model.Record().IsNeCharge);
        EXPECT_FLOAT_EQ(model.Record().KNeuCharge, c.expected);
        model.SetIsNeCharge(false);
        EXPECT_FLOAT_EQ(model.Record().KNeuCharge, 1.0f);
    }
}

TEST_F(SourceFormFactors, TheOriginVoltageDrop)
{
    // An upstream board's drop at the origin.
    src().FData.NatSource = 3;
    TGenFormModel model(src());
    model.FirstInit();
    model.SetDuOrigine(1.234);
    EXPECT_FLOAT_EQ(model.Record().DuOrigine, 1.234f);
    model.SetDuOrigine(1.2341); // the same to two decimals: no change
    EXPECT_FLOAT_EQ(model.Record().DuOrigine, 1.234f);
    model.SetDuOrigine(60); // outside -50..50
    EXPECT_FLOAT_EQ(model.Record().DuOrigine, 1.234f);
    model.SetDuOrigine(-2.5);
    EXPECT_FLOAT_EQ(model.Record().DuOrigine, -2.5f);
}

// The substation's conductor typed: forced, the real section the label's;
// a count of 0 is 1; a conductor without a section takes no forcing.
TEST_F(SourceFormFactors, TheSubstationConductorTyped)
{
    TGenFormModel model(src());
    model.FirstInit();
    const QStringList sections = model.SectionsPo();
    ASSERT_FALSE(sections.isEmpty());
    const QString label = sections.contains("35") ? QString("35") : sections.at(sections.size() / 2);
    const double reelle = TFerCables::GetSecReelNorme(window.get(), window->FerCables->CodeFabricant(), label);
    ASSERT_GT(reelle, 0);
    struct Case {
        int nombre;
        QString section;
        int npo;
        float spo;
    } cases[] = {
        {2, label, 2, float(reelle)},
        {0, label, 1, float(reelle)},
        {1, "999x", 1, 0.0f}, // not listed: no real section
    };
    for (const Case& c : cases) {
        model.SetConducteurPo(c.nombre, c.section);
        EXPECT_EQ(model.Record().Npo, c.npo) << c.nombre;
        EXPECT_EQ(model.Record().SPoNorme.text(), c.section.trimmed());
        EXPECT_FLOAT_EQ(model.Record().Spo, c.spo) << qPrintable(c.section);
        EXPECT_TRUE(model.Record().SpoForce);
    }
    // Without a section the forcing is refused; with one it is taken.
    model.SetSpoForce(false);
    model.SetSpoForce(true);
    EXPECT_FALSE(model.Record().SpoForce);
    model.SetConducteurPo(1, label);
    model.SetSpoForce(false);
    EXPECT_FALSE(model.Record().SpoForce);
    EXPECT_TRUE(model.Record().ARecalculer);
    model.SetSpoForce(true);
    EXPECT_TRUE(model.Record().SpoForce);
}

// A new board of the backup supply takes the project's calculation options
// and the supply's voltage.
TEST_F(SourceFormFactors, ANewBackupBoardTakesTheProjectsOptions)
{
    TSource& b = *window->FSecours;
    b.FData.UTransfo = 400;
    b.FData.NatureAlim = TContenu::tc3PNT;
    b.FTabAval = TRecTab{};
    b.FNumTableau = 0;
    TOptCalcul& o = window->FOptCalc;
    o.OptCalcProt.IdxTempInter = 3;
    o.OptCalc.IsCalcSI = false;
    o.OptCalc.IsCalcDU = true;
    o.OptCalc.IsCalcCI = false;
    o.OptCalc.IsCalcCC = true;
    o.OptBilanPuis.DefaultkFoist = 0.7f;
    TGenFormModel model(b);
    QString message;
    ASSERT_TRUE(model.RaccordeTableau("TGBS9", nullptr, message)) << qPrintable(message);
    const TRecTab& t = b.FTabAval;
    EXPECT_EQ(t.TabData.RepTab.text(), "TGBS9");
    EXPECT_EQ(t.IdxTempInter, 3);
    EXPECT_FALSE(t.IsCalcSI);
    EXPECT_TRUE(t.IsCalcDU);
    EXPECT_FALSE(t.IsCalcCI);
    EXPECT_TRUE(t.IsCalcCC);
    EXPECT_FLOAT_EQ(t.TabData.kFoistT, 0.7f);
    EXPECT_EQ(t.TabData.UsTab, 400);
}

TEST(SourceFormRules, LongListsOfStandardsGoToTheGrid)
{
    const auto liste = [](int n) {
        QStringList l;
        for (int i = 0; i < n; ++i)
            l << QString("Norme %1").arg(i);
        return l.join("\r\n");
    };
    EXPECT_FALSE(genform::ChoixNormeEnGrille(liste(11))) << "10 line breaks: the plain list";
    EXPECT_TRUE(genform::ChoixNormeEnGrille(liste(12))) << "11 line breaks: the grid";
    EXPECT_FALSE(genform::ChoixNormeEnGrille(QString()));
}

// A move from an older French standard to a current one maps the circuits'
// methods, but only when the dialog changed something.
TEST(SourceMappingModesPose, OnlyFromAnOlderToACurrentStandard)
{
    struct Case {
        int avant, apres;
        bool modifie, mappe;
    } cases[] = {
        {13, 122, true, true},   {221, 235, true, true}, {13, 122, false, false},
        {13, 13, true, false},   {122, 13, true, false}, {104, 122, true, false},
    };
    for (const Case& c : cases) {
        // No project is touched where nothing is to be mapped; where the
        // circuits are mapped a project without circuits is left as it is.
        auto doc = std::make_unique<TMDIChild>();
        EXPECT_EQ(MappingModesPose(*doc, c.avant, c.apres, c.modifie), c.mappe) << c.avant << " " << c.apres;
    }
}

// Every circuit takes the new method and its factors back to 1; its own
// grouping stays.
TEST_F(SourceFormFactors, TheCircuitsAreMappedToTheNewStandard)
{
    TRecCir rec = MultiCoreCircuit("C1", "TGBT", 16);
    rec.DataSais.CabMode = TModePol::UNI_Jointif;
    rec.DataSais.Pose.setText("3A");
    rec.DataSais.AmeCable = 3;
    rec.DataSais.TypeHarmoniq = 3;
    rec.DataSais.KexP = 0.8f;
    rec.DataHors.KDesequil = 0.8f;
    rec.DataHors.AvecCoefDes = 1;
    rec.CirCoefs.KResSol = 0.9f;
    rec.CirCoefs.KAutre = 0.7f;
    rec.CoefProx.NbCirParal = 4;
    ASSERT_GT(Add(rec), 0);
    EXPECT_EQ(MappingMDP(*window, 13), 1);
    TRecCir out{};
    ASSERT_TRUE(window->LitCir(1, out));
    EXPECT_EQ(out.DataSais.Pose.text(), "4"); // a single-core 3A is method 4
    EXPECT_EQ(out.DataSais.AmeCable, 1);
    EXPECT_EQ(out.DataSais.TypeHarmoniq, 5);
    EXPECT_EQ(out.TauxHarmo, 46);
    EXPECT_FLOAT_EQ(out.DataSais.KexP, 1.0f);
    EXPECT_FLOAT_EQ(out.DataHors.KDesequil, 1.0f);
    EXPECT_EQ(out.DataHors.AvecCoefDes, 0);
    EXPECT_FLOAT_EQ(out.CirCoefs.KResSol, 1.0f);
    EXPECT_FLOAT_EQ(out.CirCoefs.KAutre, 1.0f);
    EXPECT_EQ(out.CoefProx.NbCirParal, 4);
}

// Impedances the user gives become the supply's cumulated ones when
// "Complément" is left; the calculated ones are left alone otherwise.
TEST_F(SourceFormFactors, GivenImpedancesBecomeTheCumulatedOnes)
{
    struct Case {
        uint8_t nature;
        bool force, pris;
    } cases[] = {{4, false, true}, {3, true, true}, {3, false, false}};
    for (const Case& c : cases) {
        src().FData.NatSource = c.nature;
        src().FData.ImpedGforce = c.force;
        src().FR0PhPhCum = src().FXPhNMinCum = 0.5f;
        TGenFormModel model(src());
        model.FirstInit();
        model.SetImpedGforce(c.force);
        for (int i = 0; i < TGenFormModel::kNbImpedances; ++i)
            model.SetImpedance(i, 0.001f * float(i + 1));
        model.QuitteComplement();
        EXPECT_FLOAT_EQ(src().FR0PhPhCum, c.pris ? model.Record().R0PhPhG : 0.5f) << int(c.nature) << c.force;
        EXPECT_FLOAT_EQ(src().FXPhNMinCum, c.pris ? model.Record().XPhNGMin : 0.5f) << int(c.nature) << c.force;
        if (c.pris) {
            EXPECT_GT(src().FR0PhPhCum, 0.0f);
        }
    }
}

// Under the current French codes the class "TH > 33 %" is not offered.
TEST_F(SourceFormFactors, TheHarmonicClassesOfTheStandard)
{
    struct Case {
        int code, classe;
        bool prise;
    } cases[] = {{122, 3, false}, {122, 4, true}, {13, 3, true}, {13, 4, false}};
    for (const Case& c : cases) {
        window->FRecCan.DefVar.CODE_NORME = c.code;
        src().FData.TypeHarmoniq = 1;
        TGenFormModel model(src());
        model.SetTypeHarmoniq(c.classe);
        EXPECT_EQ(model.Record().TypeHarmoniq == c.classe, c.prise) << c.code << " " << c.classe;
    }
}

} // namespace
} // namespace fer::calctest
