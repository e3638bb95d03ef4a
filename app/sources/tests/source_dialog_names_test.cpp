// The supply dialog applies its layout (shown, enabled, captions and hints
// of its editors by their names) and reads its other name-driven lists by
// looking the names up among its widgets: a name without a widget does
// nothing, silently. Here the real dialog is opened offscreen for supplies
// of every nature, earthing system and link, with a metric and an AWG cable
// catalogue, normal and backup, and every name it addresses has its widget;
// the other way, every editor of the dialog's table of controls is built.
#include "sources/tests/source_dialog_cases.h"

#include "sources/source_dialog.h"
#include "sources/source_form_layout.h"
#include "sources/source_form_model.h"

#include <QLabel>
#include <QSet>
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

using SourceDialogNames = SourceDialogCases;

TEST_F(SourceDialogNames, EveryNameTheLayoutAddressesIsAWidgetOfTheDialog)
{
    QSet<QString> adresses;
    for (const TCasDialogue& c : CasDialogue()) {
        SCOPED_TRACE(Decrit(c));
        TSource& s = Alimentation(c);
        s.FData = Enregistrement(c);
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
    // A row of several editors is ruled by a name the layout addresses.
    for (const genform::TRangee& r : genform::RangeesMiseEnPage())
        EXPECT_TRUE(adresses.contains(QLatin1String(r.regle))) << r.rangee << " " << r.regle;
}

// The dialog's other lists of names: its rows of several editors and the
// editors the rows follow, the editors and panels an import of an HV design
// project locks, the upstream impedances and their captions.
TEST_F(SourceDialogNames, EveryNameOfTheDialogsOtherListsIsAWidget)
{
    TGenForm form(src());
    form.FirstInit();
    for (const genform::TRangee& r : genform::RangeesMiseEnPage()) {
        EXPECT_NE(form.findChild<QWidget*>(QLatin1String(r.rangee)), nullptr) << r.rangee;
        EXPECT_NE(form.findChild<QWidget*>(QLatin1String(r.regle)), nullptr) << r.regle;
    }
    for (const QString& nom : genform::EditeursVerrouImportHT())
        EXPECT_NE(form.findChild<QWidget*>(nom), nullptr) << qPrintable(nom);
    for (const QString& nom : genform::PanneauxVerrouImportHT())
        EXPECT_NE(form.findChild<QWidget*>(nom), nullptr) << qPrintable(nom);
    for (int i = 0; i < 12; ++i) {
        const QString nom = QLatin1String(genform::NomsImpedances()[i]);
        EXPECT_NE(form.findChild<QWidget*>(nom), nullptr) << qPrintable(nom);
        EXPECT_NE(form.findChild<QLabel*>(QStringLiteral("Lbl_") + nom), nullptr) << qPrintable(nom);
    }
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
