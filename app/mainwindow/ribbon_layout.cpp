#include "mainwindow/ribbon_layout.h"

#include <QSet>

namespace fer {

namespace {

QStringList L(std::initializer_list<const char*> names)
{
    QStringList out;
    for (const char* n : names)
        out << QString::fromLatin1(n);
    return out;
}

} // namespace

const std::vector<TToolbarDef>& ToolbarDefs()
{
    static const std::vector<TToolbarDef> defs = {
        {"dxBarMenu", QStringLiteral("Menu"), {}},
        {"dxBarFichier", QStringLiteral("Fichier"), L({"ActFileNew1", "ActFileOpen", "ActFileSave"})},
        {"dxBarPressePapiers", QStringLiteral("Presse papiers"), L({"ActEditCut", "ActEditCopy", "ActEditPaste"})},
        {"dxBarRecherche", QStringLiteral("Rechercher"), L({"ActCirFind", "ActEditSheetFind"})},
        {"dxBarPrint", QStringLiteral("Imprimer"), L({"ActFilePreview", "ActFilePrint", "ActFilePageSetup"})},
        {"dxBarDisp", QStringLiteral("Affichages"),
         L({"ActDispTableur", "ActDispUnifTab", "ActDispUnifGen", "ActNomenclature", "ActMiseEnArmoire",
            "ActDispSynoptique", "ActDispChemins"})},
        {"dxBarSources", QStringLiteral("Sources"),
         L({"ActSrcNormale", "ActSrcSecours", "ActSrcCur", "ActSrcRaccordSecours", "ActSrcDelSecours",
            "ActSrcNouvelleAffaireAPartir"})},
        {"dxBarDistributions", QStringLiteral("Distributions"), L({"ActDistCur", "ActCirAmont", "ActDistAval"})},
        {"dxBarCircuits", QStringLiteral("Circuits"),
         L({"ActCirNew", "ActCirInsert", "ActCirPred", "ActCirSucc", "ActCirCalcul", "ActCompare"})},
        {"dxBarTheme", QStringLiteral("Thème"), L({"rgiColorTheme", "dxBarOddColor", "dxBarEvenColor"})},
        {"dxBarSchematique", QStringLiteral("Bornes"),
         L({"ActSchemaBarreTerre", "ActSchemaBornesCirs", "ActSchemaBornesAsso", "ActSchemaSurPE",
            "ActSchemaTypeBornes", "dxBarCbSectionMax", "ActOutilConfigDedIvad"})},
        {"dxBarSpread", QStringLiteral("Tableurs"),
         L({"ActDispCols", "ActDispCellFont", "ActDispHeaderFont", "ActGridAppearence"})},
        {"dxBarUGen", QStringLiteral("Unifilaire Général"), L({"ActUGenBase", "ActUGenZoom", "ActUGenInZoom"})},
        {"dxBarChemins", QStringLiteral("Cheminements"), L({"ActDispChemins", "ActChemCgf", "ActChemCalcul", "ActChemGraphe"})},
        {"dxBarTarif", QStringLiteral("Tarif"), L({"ActTarifMEA", "ActBaseOuvrageMEA", "ActCommanderRexel"})},
        {"dxBarBox", QStringLiteral("Boîtes à calculs"),
         L({"ActBoiteSelectivite", "ActBoiteTKR", "ActDispFerDess", "ActBoiteLiaisonBT", "ActBoiteLiaisonHT",
            "ActBoiteCondensateur", "ActBoiteConversions", "ActBoiteMoteur", "ActBoiteLuminaire", "ActBoiteEP"})},
        {"dxBarMaintenance", QStringLiteral("Maintenance"),
         L({"ActFileArchiver", "ActMaintenanceVerifArbo", "ActMaintenanceIndexList", "ActMaintenanceVerifJdb",
            "ActMaintenanceConvBib16to32", "ActMaintenanceConvBib32to16", "ActMaintenanceExporterBib",
            "dxBarButton29", "ActMaintenanceRedessCir", "ExportDistToMDB", "ActMaintenanceVerifReseau"})},
        {"dxBarFolios", QStringLiteral("Folios"),
         L({"ActAteindreFolio", "ActFirst", "ActPred", "ActSucc", "ActLast", "ActSupprimerFolio", "ActRedessiner",
            "ActExplorer"})},
        {"dxBarInsererFolios", QStringLiteral("Insérer"),
         L({"FolioImage", "FolioTexte", "FolioPdf", "FolioImplantation", "AdvToolBarBtnNewFAv", "FolioCommande",
            "FolioBorniers", "FolioFabArmoire"})},
        {"dxBarMiseEnPageFolios", QStringLiteral("Mise en page"),
         L({"FolioOrientation", "FolioCalques", "FolioType", "FolioModele", "FolioFichier"})},
        {"dxBarReferenceFolios", QStringLiteral("Référence"),
         L({"FolioRepere", "FolioDesignation", "FolioIndice", "FolioReperes"})},
        {"dxBarMiseEnArmoire", QStringLiteral("Mise en armoire"),
         L({"ActRegenereMEA", "ActRemiseEnArmoire", "ActSyntheseMEA"})},
        {"dxBarDessinFerlanArmoire", QStringLiteral("Dessin"),
         L({"ActTexteLibreMEA", "ActRectangleMEA", "ActDroiteMEA", "ActRectangleTexteMEA", "ActCercleMEA",
            "ActCotationMEA", "ActDessinExterneMEA", "ActEffaceDessinMEA"})},
        {"dxBarZoomFerlanArmoire", QStringLiteral("Zoom"),
         L({"ActZoomPlusMEA", "ActZoomMoinsMEA", "ActZoomPrecedentMEA"})},
        {"dxBarSaveFerlanArmoire", QStringLiteral("Enregistrer"), L({"ActSauveDessinMEA", "ActImprimeDessinMEA"})},
        {"dxBarVueFerlanArmoire", QStringLiteral("Vue"), L({"dxBarComboCoucheMEA"})},
        {"dxBarWhorkspace", QStringLiteral("Environnement"), L({"WorkspaceItem"})},
        {"dxBarQuikAccess", QStringLiteral("Accès rapide"),
         L({"ActFileNew1", "ActFileOpen", "ActFileSave", "ActEditUndo"})},
        {"dxBarSystem", QStringLiteral("Système"), L({"ActMaintenanceInfoSys"})},
        {"dxBarAffaire", QStringLiteral("Affaire"),
         L({"ActFileNew", "ActFileProperties", "ActFileeTransmit", "ActFileClose"})},
        {"dxBarImportExport", QStringLiteral("Import/Export"),
         L({"ActImpExpTexte", "ActExportAsDB", "ActImpExpGraph", "ActImpExpImplant", "ActImpFBim"})},
        {"dxBarEdit", QStringLiteral("Édition"),
         L({"ActEditCut", "ActEditCopy", "ActEditPaste", "ActEditSuppr", "ActEditUndo", "ActCirFind",
            "ActEditSheetFind"})},
        {"dxBarAffichage", QStringLiteral("Affichage"),
         L({"ActDispSynoptique", "ActDispTableur", "ActDispUnifTab", "ActDispUnifGen"})},
        {"dxBarConfig", QStringLiteral("Configuration"),
         L({"ActOutilConstructeurs", "ActOutilBase", "ActOutilStyles", "ActOutilPrefs", "ActOutilOptions",
            "ActOutilRenommer", "ActOutilAffecter"})},
        {"dxBarTextSymb", QStringLiteral("Textes et Symboles"),
         L({"ActSchemaTextSymboles", "ActSchemaReplaceSymbEditeur", "ActSchemaNormeEN61082"})},
        {"dxBarPrintingModels", QStringLiteral("Modèles d'impression"),
         L({"ActPrintDocument", "ActPrintDossiers", "ActPrintLangues"})},
    };
    return defs;
}

const std::vector<TRibbonTabDef>& RibbonTabDefs()
{
    static const std::vector<TRibbonTabDef> defs = {
        {"dxRibbonAccueil", QStringLiteral("ACCUEIL"), L({"dxBarAffaire", "dxBarImportExport", "dxBarSystem"})},
        {"dxRibbonLV", QStringLiteral("BASSE TENSION"),
         L({"dxBarEdit", "dxBarAffichage", "dxBarSources", "dxBarDistributions", "dxBarCircuits", "dxBarTheme"})},
        {"dxRibbonFolios", QStringLiteral("FOLIOS"),
         L({"dxBarFolios", "dxBarInsererFolios", "dxBarMiseEnPageFolios", "dxBarReferenceFolios"})},
        {"dxRibbonMeArmoire", QStringLiteral("TABLEAU ÉLECTRIQUE"),
         L({"dxBarMiseEnArmoire", "dxBarDessinFerlanArmoire", "dxBarZoomFerlanArmoire", "dxBarSaveFerlanArmoire",
            "dxBarVueFerlanArmoire", "dxBarTarif"})},
        {"dxRibbonChemins", QStringLiteral("CHEMINEMENT"), L({"dxBarChemins"})},
        {"dxRibbonSchemas", QStringLiteral("SCHÉMATIQUE"), L({"dxBarSchematique", "dxBarTextSymb"})},
        {"dxRibbonPrint", QStringLiteral("IMPRESSION"), L({"dxBarPrint", "dxBarPrintingModels"})},
        {"dxRibbonTools", QStringLiteral("OUTILS"), L({"dxBarConfig", "dxBarBox"})},
        {"dxRibbonOutils", QStringLiteral("COMPLÉMENT"), L({"dxBarMaintenance", "dxBarSpread"})},
    };
    return defs;
}

const std::vector<TSubMenuDef>& MainMenuDefs()
{
    static const std::vector<TSubMenuDef> defs = {
        {"FileMenu", QStringLiteral("&Fichier"),
         L({"ActFileNew1", "ActFileNew", "ActFileOpen", "ActFileClose", "ActFileSave", "ActFileSaveAs",
            "ActFileSaveMdl", "ActFileArchiver", "FileImportExportItem", "ActFilePreview", "ActFilePrint",
            "ActFilePageSetup", "ActFileeTransmit", "ActFileProperties", "ActFileOpenMRU", "ActFileExit"})},
        {"EditMenu", QStringLiteral("&Edition"),
         L({"ActEditUndo", "ActEditCut", "ActEditCopy", "ActEditPaste", "ActEditSuppr", "ActCirFind",
            "ActEditSheetFind"})},
        {"Affichage1", QStringLiteral("&Affichage"),
         L({"ActDispTableur", "ActDispUnifTab", "ActDispUnifGen", "ActDispSynoptique", "ActDispChemins", "ActDispGraph",
            "ActDispLibrary", "ActDispRapCalcul", "ActDispResultat", "ActDispCirInspector", "ActDispSelectivite",
            "ActDispCols", "ActDispSaveBureau", "dxBarToolbarsListItem1", "ActDispStateBar"})},
        {"dxBarSubItem6", QStringLiteral("&Insertion"),
         L({"ActEditPgBreak", "ActEditInsPg", "ActEditInsSchFer", "ActEditImage", "ActEditText"})},
        {"Sources1", QStringLiteral("&Sources"),
         L({"ActSrcNormale", "ActSrcSecours", "ActSrcRaccordSecours", "ActSrcDelSecours",
            "ActSrcNouvelleAffaireAPartir"})},
        {"Distributions1", QStringLiteral("&Distributions"),
         L({"ActDistInfo", "ActDistAval", "ActDistTri", "ActDistEquilibrage", "ActDistArcFlash",
            "ActDistFicheFabArmoire", "ActDistGestionBorniers", "ActDistOnduleur", "ActDistColonne", "ActDistVerrou",
            "ActDistDeverrouille", "ActDistDel"})},
        {"Circuits1", QStringLiteral("&Circuits"),
         L({"ActCirEdit", "ActCirNew", "ActCirInsert", "ActCirInsertAsso", "ActCirTri", "ActCirAmont",
            "ActCirVerrouille", "ActCirDeverrouiller", "ActCirCalcul", "ActCompare", "BlocCir"})},
        {"Options1", QStringLiteral("&Outils"),
         L({"ActEquilGlobale",
            "ActOutilBilanP",
            "ActOutilRevision",
            "ActOutilAffecter",
            "VerrouillerAffaire",
            "ActOutilRenommer",
            "ActOutilSupprimeReperes",
            "ActOutilConstructeurs",
            "ActOutilBase",
            "ActOutilStyles",
            "Editerlabibliothque1",
            "ActDispFerDess",
            "ActOutilConfigDedIvad",
            "ActChangerTarif",
            "Historiques",
            "Boite1",
            "ActOutilPrefs",
            "ActOutilOptions",
            "ActOutilGrpChps",
            "Impression1",
            "dxBarSubItem2"})},
        {"Window1", QStringLiteral("Fe&nêtre"),
         L({"ActWindowCascade", "ActWindowTileHorizontal", "ActWindowTileVertical", "ActWindowArrangeAll",
            "ActWindowFige", "dxBarListWindows"})},
        {"HelpMenu", QStringLiteral("&?"),
         L({"ActHelpContents", "ActHelpSearch", "ActHelpHowToUse", "ActHelpDocs", "ActHelpTutoriels", "ActHelpMIRVAL",
            "ActHelpWebPage", "ActHelpSupportContact", "ActHelpDistributeur", "ActHelpTips", "ActHelpAbout"})},
    };
    return defs;
}

const std::vector<TSubMenuDef>& NestedMenuDefs()
{
    static const std::vector<TSubMenuDef> defs = {
        {"FileImportExportItem", QStringLiteral("Import/Export"),
         L({"ActImpExpTexte", "ActImpExpGraph", "ActImpExpImplant", "ActImpExpSPAC", "ActImpFBim", "ActMigrationVXL",
            "ActExportAsDB", "ExportDistToMDB", "ActImpExpDev", "ActExpLumet", "FileExportNEM", "FileExportLegrand"})},
        {"FileExportNEM", QStringLiteral("Export"),
         L({"ActExpXML", "ActExpNEM_IGE", "ActExpNEM_Rapsody", "ActExpNEM_ECOREALP", "ActExpNEM_ECOREALXS",
            "ActExpNEM_IGE_Quorim"})},
        {"FileExportLegrand", QStringLiteral("Export XLPro³"),
         L({"ActExpLegrandXLPRO_AllDist", "ActExpLegrandXLPRO_CurDist"})},
        {"BlocCir", QStringLiteral("Bloc"), L({"ActCirBlockNew", "ActCirBlockIns", "ActCirBlockDel"})},
        {"VerrouillerAffaire", QStringLiteral("Verrouiller l'affaire"),
         L({"ActOutilVerrouille", "ActOutilDeverrouille"})},
        {"Editerlabibliothque1", QStringLiteral("Editer la bibliothèque de symboles"),
         L({"ActDispBibStd", "ActDispBibAfr"})},
        {"Historiques", QStringLiteral("Historiques"), L({"ActOutilExchangeHistory", "ActOutilSaveHistory"})},
        {"Boite1", QStringLiteral("Boîtes à calculs"),
         L({"ActBoiteSelectivite", "ActBoiteTKR", "ActBoiteLiaisonBT", "ActBoiteLiaisonHT", "ActBoiteCondensateur",
            "ActBoiteConversions", "ActBoiteMoteur", "ActBoiteLuminaire", "ActBoiteEP"})},
        {"Impression1", QStringLiteral("Modèles d'impression"),
         L({"ActPrintDocument", "ActPrintDossiers", "ActPrintLangues"})},
        {"dxBarSubItem2", QStringLiteral("Choix de la langue"), {}},
        {"dxBarToolbarsListItem1", QStringLiteral("Barres d'outils"), {}},
        {"dxBarListWindows", QStringLiteral("Fenêtres"), {}},
    };
    return defs;
}

const TSubMenuDef* FindNestedMenu(const QString& name)
{
    for (const TSubMenuDef& d : NestedMenuDefs())
        if (name == QLatin1String(d.name))
            return &d;
    return nullptr;
}

const QStringList& CategoryCaptions()
{
    static const QStringList captions = {
        QStringLiteral("Fichier"),
        QStringLiteral("Édition"),
        QStringLiteral("Affichage"),
        QStringLiteral("Insertion"),
        QStringLiteral("Sources"),
        QStringLiteral("Circuits"),
        QStringLiteral("Distributions"),
        QStringLiteral("Outils"),
        QStringLiteral("Fenêtre"),
        QStringLiteral("Aide (?)"),
        QStringLiteral("Apparence"),
        QStringLiteral("Unifilaire Général"),
        QStringLiteral("Cheminements"),
        QStringLiteral("Boîtes à calculs"),
        QStringLiteral("Maintenance"),
        QStringLiteral("Schématique"),
        QStringLiteral("Mise en armoire"),
        QStringLiteral("Folios"),
        QStringLiteral("Insérer"),
        QStringLiteral("Mise en page"),
        QStringLiteral("Référence"),
        QStringLiteral("Environnement"),
        QStringLiteral("Thème"),
        QStringLiteral("Système"),
        QStringLiteral("Menus prédéfinis"),
        QStringLiteral("Nouveau menu"),
    };
    return captions;
}

const QStringList& AllCommandNames()
{
    // The lists are constants: their names are gathered once.
    static const QStringList names = [] {
        QStringList out;
        QSet<QString> seen;
        const auto add = [&](const QStringList& items) {
            for (const QString& n : items)
                if (!FindNestedMenu(n) && !seen.contains(n)) {
                    seen.insert(n);
                    out << n;
                }
        };
        for (const TToolbarDef& t : ToolbarDefs())
            add(t.items);
        for (const TSubMenuDef& m : MainMenuDefs())
            add(m.items);
        for (const TSubMenuDef& m : NestedMenuDefs())
            add(m.items);
        return out;
    }();
    return names;
}

QString GroupCaption(const QString& toolbarCaption, const QString& groupCaption)
{
    return toolbarCaption.contains(QLatin1String("Custom")) ? groupCaption : toolbarCaption;
}

} // namespace fer
