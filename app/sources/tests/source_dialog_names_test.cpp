// The supply dialog applies its layout (shown, enabled, captions and hints
// of its editors by their names) and reads its other name-driven lists by
// looking the names up among its widgets: a name without a widget does
// nothing, silently. Here the real dialog is opened offscreen for supplies
// of every nature, earthing system and link, with a metric and an AWG cable
// catalogue, normal and backup, and every name it addresses has its widget;
// the other way, every editor of the dialog's table of controls is built.
#include "sources/tests/source_calc_fixture.h"

#include "catalogues/catalogue_connection.h"
#include "catalogues/catalogue_databases.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "sources/source_dialog.h"
#include "sources/source_form_layout.h"
#include "sources/source_form_model.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fer::calctest {
namespace {

// The editors, labels and panels of the dialog's table of controls, page
// by page, that the program builds. The table's temperature factor is two
// editors over one field, the bound "dxKTG" and "dxKTGEx" that shows it with
// its ambient temperature: here "dxKTG" is both. The standards' grid
// "cxPopupEdit1" is built when first asked for.
const char* const kTableau[] = {
    // "Réseau HT"
    "PnlCirHT", "dxDBNormeHT", "dxDBDRepCirHT", "dxUnQ", "dxIsHTEnParallele", "dxPMTMin", "dxPMTMax", "dxRQMax",
    "dxXQMax", "dxRQMin", "dxXQMin", "dxRXQForce", "dxIbTrHt", "LblVerifFerlanHTReseau", "PnlProtHT", "dxNatProtHT",
    "dxTypeCourbeProtHT", "dxFabProtHT", "dxModelProtHT", "dxDBRepProtHT", "dxTempFoncHT", "dxFicFusHT",
    "dxDBCalibreFusHT", "PnlSeuilsProtHT", "dxDBSeuilIHTMax", "dxDBSeuilIHTMin", "dxDBSeuilTHTMax", "dxDBSeuilTHTMin",
    "PnlCabHT", "dxDBRepCabHT", "dxDBTypeCabHT", "dxAmeCableHT", "dxIsolantCableHT", "dxDisposiCableHT", "dxNbrCond",
    "dxSectionCableHT", "dxLongueurCableHT", "A_UtilitaireBoxHT",
    // "Source"
    "PnlSrc", "PnlIntensite", "dxINTRANSFO", "dxICCMaxG", "dxICCMaxMonoG", "dxIk2MinG", "dxICCMonoG", "dxIDG",
    "dxIfMaxG", "dxIp3SecHT", "dxIp1SecHT", "dxnSecHT", "dxn1SecHT", "IbForce1", "btInitIk", "PnlSource",
    "dxNatSource", "dxCaractSource", "MRUFicSource", "dxRepere", "dxRaccordNS", "dxPSource", "dxTechnoTransfo",
    "dxCatalogueTransfo", "dxUccOuXd", "dxPkrT", "dxRt", "dxXt", "dxXo", "dxXSubt", "dxTrans", "dxXt0", "dxUkr0",
    "dxDBNe", "dxDBTe", "dxDBTeNeForce", "dxCouplageTr", "dxNbSourceInstallees", "dxNBSourceMin", "dxNBSourceMax",
    "PnlLiaison", "dxLiaisonTrTGBT", "dxLTrTGBT", "dxAmeLiaison", "LblAme", "dxPoseG", "dxPoseHelp", "dxTypKanTr",
    "dxTypKGforce", "dxPoseKan", "MRUCep", "dxDBFabCable", "dxFireSafety", "dxFireSafetyHelp", "dxClasse",
    "dxClasseForce", "PnlCables", "dxNbPHG", "dxSPhNorme", "dxSPHG", "dxNBNEG", "dxSNeNorme", "dxSNEG", "dxNBTG",
    "dxSPeNorme", "dxSTG", "dxNBPHGforce", "dxIsNeCharge", "btNbcPh", "PnlCoefs", "dxKTG", "dxKTGforce", "dxKNG",
    "dxKNGforce", "dxCoefDes", "dxDBValFS", "dxKCompl", "dxKNeuCharge", "PnlReseau", "dxNorme",
    "dxMRUNorme", "LblNormeNonTrouvee", "dxNormePSurveillee", "dxSchema", "dxNatureAlim", "dxUTransfo",
    "dxUVideTransfo", "dxFrequence", "dxDuOrigine", "dxHarmonic", "dxTauxHarmo", "dxCosPhi", "PanelDC", "dxSchemaDC",
    "LbNameNormeDC", "dxNatureAlimDC", "dxICCMaxGDC", "dxICCMonoGdDC", "dxINTRANSFODC", "dxUTransfoDC", "dxUnFinDech",
    "dxWithPtMilieuDC", "CkImportHT", "BtnImportFerlanHT",
    // "Complément"
    "PnlDivers", "dxResTerre", "dxSPoNorme", "dxNpo", "dxSpoForce", "dxSpo", "dxMetalSPo", "dxULMaxi",
    "dxIsTnsImpedant", "dxRNTns", "dxXNTns", "dxDBContribMot", "dxIsPEAccole", "PnlImpedances", "dxImpedGforce",
    "dxR0PhPhG", "dxR1PhPhG", "dxXPhPhG", "dxXPhG", "dxR0PhNG", "dxR1PhNG", "dxXPhNG", "dxXPhNGMin", "dxR0PhPeG",
    "dxR1PhPeG", "dxXPhPeG", "dxXPhPeMinG", "BtnCollerImpred", "PnlOptDim", "dxDBIsCalcSI", "dxDBIsCalcCC",
    "dxIsCalcDU", "dxDBRatioIn", "dxDBInConso", "PnlReseauTerre", "cxDBTypeResTerre", "PnlResTerreCuivreCP",
    "CPLong", "cxDBCPNbre", "cxCPSection", "cxDBCPXTeParM", "PnlResTerreCuivreCPP", "cxDBCPP1Long", "cxDBCPP1Nbre",
    "cxCPP1Section", "cxDBCPP1XTeParM", "cxDBCPP2Long", "cxDBCPP2Nbre", "cxCPP2Section", "cxDBCPP2XTeParM",
    "PnlResTerreMesure", "cxDBZteMesure", "PnlResTerreValues", "cxDBRte", "cxDBXte", "cxDBUCte",
    // "Critique/Sécurité"
    "PnlAlimVital", "cxVitalAlimSecours", "cxDureeFonctVital",
    // The pages, the title band and the buttons.
    "PCGen", "TSReseauHT", "TSSource", "TSImpedances", "TSVital", "TSPertesJoule", "TSTabAval", "PnlTitre", "Image2",
    "SrcName", "Label1", "Image1", "PnlTabsSupply", "ItemsPanel", "BtnTabsSupply", "TabsPageControl", "Panel5",
    "BtnVerrou", "CrbSelectiviteBtn", "btnPrint", "BtnHelp", "BtnCancel", "BtnOK", "BtnCalcul",
};

class SourceDialogNames : public SourceCalc {
protected:
    void SetUp() override
    {
        SourceCalc::SetUp();
        platform::AnswerDialogsWith(shown, mrOk);
        // The shipped catalogues, and beside them an AWG manufacturer: the
        // shipped one's cables under the code "AWGT", with sections labelled
        // in AWG whose real sections are the metric ones.
        ASSERT_TRUE(dossier.isValid());
        for (const char* f : {"Pravelo.cdb", "Pravelo.pui", "Pravelo.clc"})
            ASSERT_TRUE(QFile::copy(QDir(StageConfig()).filePath(QLatin1String(f)), dossier.filePath(QLatin1String(f))));
        CloseCatalogueDatabases();
        SetCatalogueDatabasesFolder(dossier.path());
        TCatalogueConnection& db = CableDatabase();
        db.execute(QStringLiteral(
            "INSERT INTO CablesNormeTable (IDTable, IsAutorise, SectionTxt, SectionReelle, SectionReduite, "
            "SectionReduiteUni, TypeCable) SELECT 'AWG', IsAutorise, 'AWG ' || SectionReelle, SectionReelle, "
            "SectionReduite, SectionReduiteUni, 'AWG' FROM CablesNormeTable WHERE IDTable='MM2'"));
        db.execute(QStringLiteral("CREATE TEMP TABLE copie AS SELECT * FROM CablesTable WHERE CodeFabricant='DIZI'"));
        db.execute(QStringLiteral("UPDATE copie SET ID = ID + 100000, CodeFabricant='AWGT', IDTableNorme='AWG'"));
        db.execute(QStringLiteral("INSERT INTO CablesTable SELECT * FROM copie"));
        window->FerCables = std::make_shared<TFerCables>(window.get(), QStringLiteral("DIZI"));
        window->FSecours->FData = Transformer630();
        window->FSecours->FData.Repere.setText("SECOURS");
        window->FSecours->FData.TypeGen = 2;
    }
    void TearDown() override
    {
        platform::DialogTestHook::reset();
        SourceCalc::TearDown();
    }
    QStringList shown;
    QTemporaryDir dossier;
};

struct TCas {
    uint8_t nature;
    uint8_t schema;
    TLiaison liaison;
    bool awg;
    bool normale;
};

std::string Decrit(const TCas& c)
{
    return "nature " + std::to_string(c.nature) + ", earthing " + std::to_string(c.schema) + ", link " +
           std::to_string(int(c.liaison)) + (c.awg ? ", AWG" : ", mm²") + (c.normale ? ", normal" : ", backup");
}

// Every nature with every link and earthing system, the catalogue and the
// side (normal or backup) taken in turn so that each meets the others.
std::vector<TCas> Cas()
{
    std::vector<TCas> l;
    int i = 0;
    for (uint8_t n = 1; n <= 10; ++n)
        for (TLiaison t : {TLiaison::tlCable, TLiaison::tlCEP, TLiaison::tlCableMulti})
            for (uint8_t schema = 1; schema <= 4; ++schema, ++i)
                l.push_back({n, schema, t, i % 2 == 1, (i / 2) % 2 == 0});
    return l;
}

TEST_F(SourceDialogNames, EveryNameTheLayoutAddressesIsAWidgetOfTheDialog)
{
    QSet<QString> adresses;
    for (const TCas& c : Cas()) {
        SCOPED_TRACE(Decrit(c));
        TSource& s = c.normale ? src() : *window->FSecours;
        TRecSource r = Transformer630();
        r.Repere.setText(c.normale ? "SOURCE" : "SECOURS");
        r.TypeGen = c.normale ? 1 : 2;
        r.NatSource = c.nature;
        r.CaractSource = 2;
        r.Schema = c.schema;
        r.NatureAlim = c.schema == 1 ? TContenu::tc3P : TContenu::tc3PNT;
        r.LiaisonTrTGBT = c.liaison;
        r.CabMode = c.liaison == TLiaison::tlCEP          ? TModePol::mCEP
                    : c.liaison == TLiaison::tlCableMulti ? TModePol::MULTI
                                                          : TModePol::UNI_Trefle;
        r.CableCodeConstTKR.setText(c.awg ? "AWGT" : "DIZI");
        s.FData = r;
        s.PrepareStandAloneCalcul();
        TGenForm form(s);
        form.FirstInit();
        ASSERT_EQ(form.Model().Contexte().awg, c.awg);
        const genform::TMiseEnPage m = form.Model().MiseEnPage();
        for (const QString& nom : m.Etats().keys()) {
            adresses.insert(nom);
            EXPECT_NE(form.findChild<QWidget*>(nom), nullptr) << "shown or enabled: " << qPrintable(nom);
        }
        for (const QString& nom : m.Libelles().keys()) {
            adresses.insert(nom);
            EXPECT_NE(form.findChild<QLabel*>(nom), nullptr) << "caption of a label: " << qPrintable(nom);
        }
        for (const QString& nom : m.Bulles().keys()) {
            adresses.insert(nom);
            EXPECT_NE(form.findChild<QWidget*>(nom), nullptr) << "hint: " << qPrintable(nom);
        }
        for (const QString& nom : form.Model().PagesVisibles())
            EXPECT_NE(form.findChild<QWidget*>(nom), nullptr) << "page: " << qPrintable(nom);
        s.EndStandAloneCalcul();
    }
    // The table covered the layout's rules, not only some of them.
    for (const char* nom : {"dxAmeLiaison", "LblAme", "dxSPHG", "btNbcPh", "dxPoseKan", "dxSTG", "dxSpo"})
        EXPECT_TRUE(adresses.contains(QLatin1String(nom))) << nom;
}

TEST_F(SourceDialogNames, EveryEditorOfTheTableOfControlsIsBuilt)
{
    TGenForm form(src());
    form.FirstInit();
    for (const char* nom : kTableau)
        EXPECT_NE(form.findChild<QWidget*>(QLatin1String(nom)), nullptr) << nom;
}

} // namespace
} // namespace fer::calctest
