// The supply dialog's opening: what the record, the project and the
// datasets hold once the model has filled itself.
#include "sources/tests/source_calc_fixture.h"

#include "calcrules/install_tables.h"
#include "calcrules/tensions_vide.h"
#include "catalogues/print_languages.h"
#include "calcrules/temperature_factors.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "services/folders.h"
#include "sources/source_dialog.h"
#include "sources/source_form_model.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QRegularExpression>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace fer::calctest {
namespace {

class SourceFirstInit : public SourceCalc {
protected:
    void SetUp() override
    {
        SourceCalc::SetUp();
        src().FData.CaractSource = 2;
        window->FSecours->FData.Repere.setText("SECOURS");
    }
};

// The conductors in parallel may go up to the project's maximum, or to the
// record's own count when it is above.
TEST_F(SourceFirstInit, TheConductorCountsAreBoundedByTheProjectOrTheRecord)
{
    struct Case {
        uint8_t maxProjet, nbPhases;
        int haut;
    } cases[] = {{4, 2, 4}, {4, 6, 6}, {0, 3, 3}};
    for (const Case& c : cases) {
        window->FRecCan.MaxCondParalManu = c.maxProjet;
        src().FData.NbPHG = c.nbPhases;
        TGenForm form(src());
        form.FirstInit();
        EXPECT_EQ(form.Model().BornesNombre("NBPHG"), std::make_pair(1, c.haut)) << int(c.maxProjet);
        auto* spin = form.findChild<QSpinBox*>("dxNbPHG");
        ASSERT_TRUE(spin);
        EXPECT_EQ(spin->minimum(), 1);
        EXPECT_EQ(spin->maximum(), c.haut) << int(c.maxProjet);
    }
}

// The guide's option follows the standard's Ik reference when the dialog
// opens, and stays so once it is closed.
TEST_F(SourceFirstInit, TheGuidesOptionFollowsTheIkReference)
{
    struct Case {
        const char* ref;
        bool guide;
    } cases[] = {{"C15 500 (2020)", true}, {"c15 500 (2026)", true}, {"IEC 60909", false}, {"", false}};
    for (const Case& c : cases) {
        window->FRecCan.DefVar.RefCalculIk.setText(c.ref);
        window->FOptCalc.OptCalc.CalculsSuivantC15500 = !c.guide;
        {
            TGenFormModel model(src());
            model.FirstInit();
            EXPECT_EQ(bool(window->FOptCalc.OptCalc.CalculsSuivantC15500), c.guide) << c.ref;
        }
        EXPECT_EQ(bool(window->FOptCalc.OptCalc.CalculsSuivantC15500), c.guide) << c.ref << " after the dialog";
    }
}

// What the opening keeps for the closing and for the handlers: the earthing
// check asked, the symmetry factor, the catalogue file and a standard that
// is not the program's default.
TEST_F(SourceFirstInit, TheOpeningKeepsWhatTheClosingCompares)
{
    struct Case {
        uint8_t nature;
        const char* norme;
        const char* kept;
    } cases[] = {{1, "C1510002", ""}, {1, "IEC60364", "IEC60364"}, {8, "IEC60364", ""}};
    for (const Case& c : cases) {
        src().FData.NatSource = c.nature;
        src().FData.NameNorme.setText(c.norme);
        src().FData.CoefDes = 2;
        src().FData.FichierSource.setText("Transfos.ztr");
        src().CtrlSchemUTransfo = false;
        TGenFormModel model(src());
        model.FirstInit();
        EXPECT_TRUE(src().CtrlSchemUTransfo);
        EXPECT_EQ(src().OldFs, 2);
        EXPECT_EQ(model.OldNameNorme(), c.kept) << c.norme << " " << int(c.nature);
        if (c.nature == 1) {
            EXPECT_EQ(model.FicSource(), model.Record().FichierSource.text());
        }
    }
}

// The project's current circuit is the supply's link while the dialog is
// open; a cable mode the kind of link does not allow is replaced.
TEST_F(SourceFirstInit, TheCurrentCircuitIsTheLink)
{
    src().FData.CabMode = TModePol::MULTI; // not a single-core link's
    src().FData.LTRTGBT = 25;
    src().FData.PoseG.setText("F");
    TGenFormModel model(src());
    model.FirstInit();
    const TRecCir& c = window->FRecFer.DonEcranCir;
    EXPECT_EQ(c.DataSais.Longueur, 25);
    EXPECT_EQ(c.DataSais.Pose.text(), "F");
    EXPECT_EQ(c.DataForc.NBCPH, 2);
    EXPECT_FLOAT_EQ(c.DataForc.SPH, 240);
    EXPECT_FLOAT_EQ(c.DataHors.KSurC, 1.0f);
    EXPECT_EQ(c.DataSais.CabContenu, TContenu::tc3PNT);
    EXPECT_EQ(model.Record().CabMode, TModePol::UNI_Trefle);
    EXPECT_EQ(src().iGenre, TLiaison::tlCable);
}

// The standard is chosen among those of the nature; its tables come into
// the project, the change is warned of, and a dialog that is not accepted
// gives the project its standard back.
TEST_F(SourceFirstInit, AStandardChosenComesIntoTheProjectOnlyWhenAccepted)
{
    src().FData.NameNorme.setText("C1510002");
    const auto code = window->FRecCan.DefVar.CODE_NORME;
    for (const bool accepte : {false, true}) {
        {
            TGenFormModel model(src());
            model.SetDossierConfiguration(StageConfig());
            model.FirstInit();
            const QStringList normes = model.NormesValeurs();
            ASSERT_TRUE(normes.contains("C1510002")) << qPrintable(normes.join(","));
            ASSERT_TRUE(normes.contains("CEI60364")) << qPrintable(normes.join(","));
            EXPECT_EQ(model.NormesLibelles().size(), normes.size());
            EXPECT_TRUE(model.NormeTrouvee());
            QStringList avertissements;
            ASSERT_TRUE(model.SetNorme("CEI60364", avertissements));
            EXPECT_EQ(model.Record().NameNorme.text(), "CEI60364");
            EXPECT_EQ(window->FRecCan.NormeLoad, "CEI60364");
            EXPECT_NE(window->FRecCan.DefVar.CODE_NORME, code);
            ASSERT_EQ(avertissements.size(), 1);
            EXPECT_TRUE(avertissements.front().startsWith("Attention au changement de norme.\rAdaptez si nécessaire"))
                << qPrintable(avertissements.front());
            EXPECT_TRUE(model.Record().ARecalculer);
            EXPECT_FALSE(model.SetNorme("cei60364", avertissements)) << "the same standard";
            if (accepte) {
                model.AccepteChoixProjet();
                model.Apply();
            }
        }
        EXPECT_EQ(window->FRecCan.NormeLoad, accepte ? "CEI60364" : "C1510002") << accepte;
        EXPECT_EQ(window->FRecCan.DefVar.CODE_NORME == code, !accepte) << accepte;
    }
}

// A standard whose tables are missing is refused: the project and the
// supply keep theirs.
TEST_F(SourceFirstInit, AStandardWithoutItsTablesIsRefused)
{
    QTemporaryDir dir;
    const QString cfg = dir.path() + QStringLiteral("/");
    for (const char* f : {"Normes.nrm", "C1510002.pse", "C1510002.cof", "C1510002.dat"})
        ASSERT_TRUE(QFile::copy(StageConfig() + f, cfg + f)) << f;
    src().FData.NameNorme.setText("C1510002");
    const auto code = window->FRecCan.DefVar.CODE_NORME;
    TGenFormModel model(src());
    model.SetDossierConfiguration(cfg);
    model.FirstInit();
    ASSERT_TRUE(model.NormesValeurs().contains("CEI60364"));
    QStringList avertissements;
    EXPECT_FALSE(model.SetNorme("CEI60364", avertissements));
    ASSERT_EQ(avertissements.size(), 1);
    EXPECT_TRUE(avertissements.front().contains("CEI60364.pse")) << qPrintable(avertissements.front());
    EXPECT_EQ(model.Record().NameNorme.text(), "C1510002");
    EXPECT_EQ(window->FRecCan.NormeLoad, "C1510002");
    EXPECT_EQ(window->FRecCan.DefVar.CODE_NORME, code);
    EXPECT_FALSE(model.NormeChangee());
}

// The backup supply's dialog does not choose the standard; a standard the
// nature's list lacks is named "... non trouvée".
TEST_F(SourceFirstInit, TheStandardsEditor)
{
    src().FData.NameNorme.setText("XYZ");
    TGenForm form(src());
    form.Model().SetDossierConfiguration(StageConfig());
    form.FirstInit();
    form.show();
    EXPECT_FALSE(form.Norme()->isVisibleTo(&form));
    auto* label = form.findChild<QLabel*>("LblNormeNonTrouvee");
    ASSERT_TRUE(label);
    EXPECT_TRUE(label->isVisibleTo(&form));
    EXPECT_EQ(label->text(), "XYZ non trouvée");
    src().FData.NameNorme.setText("C1510002");
    TGenForm normale(src());
    normale.Model().SetDossierConfiguration(StageConfig());
    normale.FirstInit();
    normale.show();
    EXPECT_TRUE(normale.Norme()->isVisibleTo(&normale));
    EXPECT_TRUE(normale.Norme()->isEnabled());
    EXPECT_EQ(normale.Norme()->currentData().toString(), "C1510002");
    TGenForm secours(*window->FSecours);
    secours.Model().SetDossierConfiguration(StageConfig());
    secours.FirstInit();
    EXPECT_FALSE(secours.Norme()->isEnabled());
    QStringList avertissements;
    EXPECT_FALSE(secours.Model().SetNorme("CEI60364", avertissements));
}

// "PE jointif" of the link by the calculation guide: the user's choice
// where the box is offered, the guide's value where it is not.
TEST_F(SourceFirstInit, ThePeJointifFollowsTheCalculationGuide)
{
    struct Case {
        const char* ref;
        float kng;
        TModePol mode;
        TContenu contenu;
        bool visible, valeur;
    } cases[] = {
        {"IEC 60909", 1.0f, TModePol::UNI_Trefle, TContenu::tc3PNT, false, false},      // no guide
        {"C15 500 (2020)", 0.8f, TModePol::UNI_Trefle, TContenu::tc3PNT, true, true},   // offered: kept
        {"C15 500 (2020)", 1.0f, TModePol::UNI_Trefle, TContenu::tc3PNT, false, true},  // attached
        {"C15 500 (2020)", 1.0f, TModePol::UNI_Separe, TContenu::tc3PNT, false, false}, // spaced
        {"C15 500 (2020)", 1.0f, TModePol::UNI_Trefle, TContenu::tc3PN, false, false},  // no PE
    };
    for (const Case& c : cases) {
        window->FRecCan.DefVar.RefCalculIk.setText(c.ref);
        src().FData.KNG = c.kng;
        src().FData.KNGForce = true;
        src().FData.CabMode = c.mode;
        src().FData.NatureAlim = c.contenu;
        src().FData.IsPEAccole = true;
        TGenFormModel model(src());
        model.FirstInit();
        ASSERT_EQ(model.Record().NatureAlim, c.contenu);
        ASSERT_EQ(model.Record().CabMode, c.mode);
        const std::string cas = std::string(c.ref) + " " + std::to_string(c.kng) + " " +
                                std::to_string(int(c.mode)) + " " + std::to_string(int(c.contenu));
        EXPECT_EQ(model.MiseEnPage().Visible("dxIsPEAccole"), c.visible) << cas;
        EXPECT_EQ(bool(model.Record().IsPEAccole), c.valeur) << cas;
        model.SetIsPEAccole(false);
        EXPECT_EQ(bool(model.Record().IsPEAccole), c.visible ? false : c.valeur) << cas << " unticked";
    }
}

// A new cable family keeps the ambient temperature of the link's factor:
// 40 °C on the 90 °C family is the factor of 40 °C on the 70 °C one.
TEST_F(SourceFirstInit, ANewCableFamilyKeepsTheAmbientTemperature)
{
    const QStringList familles = window->FerCables->GetFamilles(TModePol::UNI_Trefle).split(QRegularExpression("[\r\n\t]+"), Qt::SkipEmptyParts);
    QString pvc, pr;
    for (const QString& f : familles) {
        if (f.contains("(70°C)"))
            pvc = f;
        if (f.contains("(90°C)"))
            pr = f;
    }
    ASSERT_FALSE(pvc.isEmpty()) << qPrintable(familles.join(","));
    ASSERT_FALSE(pr.isEmpty()) << qPrintable(familles.join(","));
    const bool enterre = IsPoseEnterree(*window, "F");
    src().FData.TypKanTr.setText(pr);
    src().FData.KTG = CalculKT(*window, pr, 40, enterre);
    src().FData.KTGForce = false;
    TGenFormModel model(src());
    model.FirstInit();
    QString message;
    model.SetTypeLiaison(pvc, message);
    EXPECT_EQ(model.Record().TypKanTr.text(), pvc);
    EXPECT_FLOAT_EQ(model.Record().KTG, CalculKT(*window, pvc, 40, enterre)) << qPrintable(pvc);
    EXPECT_NE(model.Record().KTG, src().FData.KTG);
    EXPECT_NEAR(CalculTempAmbiante(*window, pvc, enterre, model.Record().KTG), 40, 0.5);
    EXPECT_TRUE(message.isEmpty()) << qPrintable(message);
    // From a family the catalogue does not know, the factor is kept.
    src().FData.TypKanTr.setText("INCONNUE");
    TGenFormModel inconnue(src());
    inconnue.FirstInit();
    inconnue.SetTypeLiaison(pvc, message);
    EXPECT_FLOAT_EQ(inconnue.Record().KTG, src().FData.KTG);
    src().FData.TypKanTr.setText(pr);
    // A forced factor stays as it is.
    src().FData.KTGForce = true;
    TGenFormModel force(src());
    force.FirstInit();
    force.SetTypeLiaison(pvc, message);
    EXPECT_FLOAT_EQ(force.Record().KTG, src().FData.KTG);
}

// The HV network's R and X given by the user where the HV data apply: a
// maximum never below its minimum.
TEST_F(SourceFirstInit, TheUsersHvImpedancesKeepTheirOrder)
{
    {
        TGenFormModel model(src()); // group A: the standard's 20 kV network
        model.FirstInit();
        model.SetRXQForce(true);
        EXPECT_FALSE(model.Record().RXQForce);
    }
    window->FRecCan.DefVar.CODE_NORME = 100;
    TGenFormModel model(src());
    model.FirstInit();
    model.SetImpedanceHT(0, 0.5e-3);
    EXPECT_NE(model.Record().RQMax, 0.5e-3f) << "computed from S''kQ until forced";
    model.SetRXQForce(true);
    ASSERT_TRUE(model.Record().RXQForce);
    EXPECT_TRUE(model.MiseEnPage().Enabled("dxRQMax"));
    struct Case {
        int champ;
        double ohms;
        float rqMax, xqMax, rqMin, xqMin;
    } cases[] = {
        {0, 0.3e-3, 0.3e-3f, -1, -1, -1},     // RQ max
        {2, 0.5e-3, 0.5e-3f, -1, 0.5e-3f, -1}, // RQ min above it raises it
        {0, 0.2e-3, 0.2e-3f, -1, 0.2e-3f, -1}, // RQ max below the min lowers it
        {1, 0.7e-3, -1, 0.7e-3f, -1, -1},
        {3, 0.9e-3, -1, 0.9e-3f, -1, 0.9e-3f},
    };
    for (const Case& c : cases) {
        model.SetImpedanceHT(c.champ, c.ohms);
        const TRecSource& r = model.Record();
        if (c.rqMax >= 0) {
            EXPECT_FLOAT_EQ(r.RQMax, c.rqMax) << c.champ << " " << c.ohms;
        }
        if (c.xqMax >= 0) {
            EXPECT_FLOAT_EQ(r.XQMax, c.xqMax) << c.champ << " " << c.ohms;
        }
        if (c.rqMin >= 0) {
            EXPECT_FLOAT_EQ(r.RQMin, c.rqMin) << c.champ << " " << c.ohms;
        }
        if (c.xqMin >= 0) {
            EXPECT_FLOAT_EQ(r.XQMin, c.xqMin) << c.champ << " " << c.ohms;
        }
    }
}

// HV supplies in parallel: for transformers in parallel only, with its
// information; gone when the sources are no longer in parallel.
TEST_F(SourceFirstInit, HvSuppliesInParallelNeedSourcesInParallel)
{
    TGenFormModel model(src());
    model.FirstInit();
    QString message;
    model.SetIsHTEnParallele(true, message);
    EXPECT_FALSE(model.Record().IsHTEnParallele) << "one source";
    model.SetNbSources(2);
    model.SetNbSourceMax(2);
    ASSERT_EQ(model.Record().NbSourceMax, 2);
    model.SetIsHTEnParallele(true, message);
    EXPECT_TRUE(model.Record().IsHTEnParallele);
    EXPECT_TRUE(message.startsWith("Activer cette option provoquera la mise en parallèle des alimentations HT"))
        << qPrintable(message);
    model.SetNbSourceMax(1);
    EXPECT_FALSE(model.Record().IsHTEnParallele);
    window->FRecCan.DefVar.CODE_NORME = 96;
    EXPECT_FALSE(model.MiseEnPage().Visible("dxIsHTEnParallele"));
}

// Another cable manufacturer: the project takes its catalogue and the link
// one of its families; a dialog not accepted gives the project its own back.
TEST_F(SourceFirstInit, AnotherCableManufacturerComesIntoTheProjectOnlyWhenAccepted)
{
    QStringList fabricants;
    {
        TGenFormModel model(src());
        model.FirstInit();
        fabricants = model.FabricantsCables();
    }
    fabricants.removeAll(window->FerCables->CodeFabricant());
    if (fabricants.isEmpty())
        GTEST_SKIP() << "one cable manufacturer only";
    const QString autre = fabricants.front();
    for (const bool accepte : {false, true}) {
        src().FData.CableCodeConstTKR.setText("DIZI");
        TFerCables::RelitFerCables(window.get(), "DIZI", "SOURCE");
        {
            TGenFormModel model(src());
            model.FirstInit();
            model.SetFabricantCable(autre);
            EXPECT_EQ(model.Record().CableCodeConstTKR.text(), autre);
            EXPECT_EQ(window->FerCables->CodeFabricant(), autre);
            const QStringList familles = model.TypesLiaison();
            EXPECT_TRUE(familles.isEmpty() ? model.Record().TypKanTr.isEmpty()
                                           : familles.contains(model.Record().TypKanTr.text()))
                << qPrintable(model.Record().TypKanTr.text());
            if (accepte)
                model.AccepteChoixProjet();
        }
        EXPECT_EQ(window->FerCables->CodeFabricant(), accepte ? autre : QString("DIZI")) << accepte;
    }
}

// A new backup supply is attached to the board its list proposes when its
// dialog opens, without a question; an existing one stays where it is.
TEST_F(SourceFirstInit, ANewBackupIsAttachedToTheProposedBoard)
{
    TSource& b = *window->FSecours;
    for (const bool nouvelle : {false, true}) {
        b.FTabAval = TRecTab{};
        b.FTabAval.TabData.RepTab.setText("TGBT");
        b.FNumTableau = 0;
        b.FIsNewRec = nouvelle;
        TGenForm form(b);
        form.FirstInit();
        auto* raccord = form.findChild<QComboBox*>("dxRaccordNS");
        ASSERT_TRUE(raccord);
        EXPECT_EQ(raccord->currentText(), "TGBT");
        EXPECT_EQ(b.FTabAval.TabData.CircAmontS.text() == "SECOURS", nouvelle) << nouvelle;
        EXPECT_EQ(form.Model().ModeCir(), nouvelle ? 2 : 1) << nouvelle;
    }
    b.FIsNewRec = false;
}

// Under a standard the nature does not offer, the opening checks a link's
// method the cable does not take and takes the one proposed; under one it
// offers, the method is left for the user to choose.
TEST_F(SourceFirstInit, AMethodUnderAStandardNotOfferedIsChecked)
{
    const QString cfg = Folders().GetRepCFG();
    Folders().SetRepCFG(StageConfig());
    for (const bool offerte : {true, false}) {
        // The DC standard is not offered to a transformer.
        src().FData.NameNorme.setText(offerte ? "C1510002" : "CEI60364DC");
        src().FData.PoseG.setText("ZZ");
        TGenFormModel model(src());
        model.SetDossierConfiguration(StageConfig());
        model.FirstInit();
        EXPECT_EQ(model.NormeTrouvee(), offerte);
        EXPECT_EQ(model.Record().PoseG.text() == "ZZ", offerte) << qPrintable(model.Record().PoseG.text());
        EXPECT_FALSE(model.Record().PoseG.isEmpty());
    }
    Folders().SetRepCFG(cfg);
}

// A supply without its no-load voltage opens with the voltages of its
// service voltage; one that has it keeps what it holds.
TEST_F(SourceFirstInit, TheVoltagesOfASupplyWithoutItsNoLoadVoltage)
{
    struct Case {
        int16_t u, finDech, uVide;
        int16_t uAttendue, finAttendue, uVideAttendue;
    } cases[] = {
        {400, 0, 0, 400, 380, 420},   // unset end of discharge: 95 %
        {0, 0, 0, 400, 380, 420},     // no service voltage: 400 V
        {400, 10, 0, 400, 380, 420},  // below 20 V
        {400, 390, 0, 400, 390, 420}, // within its range: kept
        {400, 410, 0, 400, 380, 420}, // above the service voltage
        {400, 0, 415, 400, 0, 415},   // the no-load voltage known: nothing derived
    };
    for (const Case& c : cases) {
        src().FData.UTransfo = c.u;
        src().FData.UnFinDech = c.finDech;
        src().FData.UVideTransfo = c.uVide;
        src().FData.UaVide = c.uVide;
        TGenFormModel model(src());
        model.FirstInit();
        const TRecSource& r = model.Record();
        EXPECT_EQ(r.UTransfo, c.uAttendue) << c.u << " " << c.finDech << " " << c.uVide;
        EXPECT_EQ(r.UnFinDech, c.finAttendue) << c.u << " " << c.finDech << " " << c.uVide;
        EXPECT_EQ(r.UVideTransfo, c.uVideAttendue) << c.u << " " << c.finDech << " " << c.uVide;
        EXPECT_FALSE(model.Modified());
    }
}

// A service voltage typed gives its no-load voltages at once, not at the
// next calculation.
TEST_F(SourceFirstInit, ATypedVoltageGivesItsNoLoadVoltages)
{
    src().FData.UVideTransfo = src().FData.UaVide = 420;
    src().FData.UnFinDech = 380;
    TGenFormModel model(src());
    model.FirstInit();
    QString message;
    model.SetTensionTexte("690", message);
    const TRecSource& r = model.Record();
    EXPECT_EQ(r.UTransfo, 690);
    const int16_t attendue = CalculTensionVide(690, window->FRecCan.DefVar.COEF_U_VIDE);
    EXPECT_GT(attendue, 690);
    EXPECT_EQ(r.UaVide, attendue);
    EXPECT_EQ(r.UVideTransfo, attendue);
    EXPECT_EQ(r.UnFinDech, 380) << "within its range";
}

// The opening gives the project the catalogue of the link's manufacturer,
// whatever catalogue it held, and the current circuit the link's cable.
TEST_F(SourceFirstInit, TheProjectTakesTheLinksCableCatalogue)
{
    QStringList fabricants = TGenFormModel(src()).FabricantsCables();
    fabricants.removeAll("DIZI");
    if (fabricants.isEmpty())
        GTEST_SKIP() << "one cable manufacturer only";
    TFerCables::RelitFerCables(window.get(), fabricants.front(), "C1");
    src().FData.CableCodeConstTKR.setText("DIZI");
    TGenFormModel model(src());
    model.FirstInit();
    EXPECT_EQ(window->FerCables->CodeFabricant(), "DIZI");
    const TRecCir& c = window->FRecFer.DonEcranCir;
    EXPECT_EQ(c.CableCodeConstTKR.text(), "DIZI");
    EXPECT_EQ(c.DataSais.TypCable.text(), "XLPE-1KV");
    EXPECT_EQ(c.DataSais.Pose.text(), "F");
}

// The manufacturers are shown under the names of the translations file for
// the user's language; the list still gives the codes.
TEST_F(SourceFirstInit, TheCableManufacturersShowTheirTranslatedNames)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile ini(dir.filePath("ManufacturerNames.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[%1]\nDIZI=Câbles Dizi\n").arg(GetPrintLanguage()).toUtf8());
    ini.close();
    const QString cfg = Folders().GetRepCFG();
    Folders().SetRepCFG(dir.path() + "/");
    {
        TGenFormModel model(src());
        EXPECT_EQ(model.LibellesFabricantsCables({"ZZZZ", "DIZI", "YYYY"}),
                  QStringList({"ZZZZ", "Câbles Dizi", "YYYY"}));
        EXPECT_TRUE(model.LibellesFabricantsCables({}).isEmpty());
        src().FData.CableCodeConstTKR.setText("DIZI");
        TGenForm form(src());
        form.FirstInit();
        auto* fabricant = form.findChild<QComboBox*>("dxDBFabCable");
        ASSERT_TRUE(fabricant);
        EXPECT_EQ(fabricant->currentText(), "Câbles Dizi");
        EXPECT_EQ(fabricant->currentData().toString(), "DIZI");
    }
    {
        // A link without its manufacturer shows the one whose catalogue it takes.
        src().FData.CableCodeConstTKR.clear();
        TGenForm form(src());
        form.FirstInit();
        auto* fabricant = form.findChild<QComboBox*>("dxDBFabCable");
        ASSERT_TRUE(fabricant);
        EXPECT_FALSE(fabricant->currentData().toString().isEmpty());
        EXPECT_EQ(fabricant->currentData().toString(), window->FerCables->CodeFabricant());
    }
    Folders().SetRepCFG(cfg);
}

} // namespace
} // namespace fer::calctest
