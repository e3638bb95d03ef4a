#include "mainwindow/command_captions.h"

#include <QHash>
#include <iterator>

namespace fer {

namespace {

// Captions and hints by command name (the commands of the surfaces first).
const TCommandText kTexts[] = {
    {"ActFileNew1", "&Nouveau", ""},
    {"ActFileOpen", "&Ouvrir...", ""},
    {"ActFileSave", "&Enregistrer", ""},
    {"ActEditCut", "&Couper", ""},
    {"ActEditCopy", "Co&pier", ""},
    {"ActEditPaste", "C&oller", ""},
    {"ActCirFind", "Rec&hercher...", ""},
    {"ActEditSheetFind", "Rechercher dans la page...", ""},
    {"ActFilePreview", "&Aperçu avant impression", ""},
    {"ActFilePrint", "&Imprimer ...", ""},
    {"ActFilePageSetup", "Mise en &page ...", ""},
    {"ActDispTableur", "&Tableur", ""},
    {"ActDispUnifTab", "&Unifilaire tableau", ""},
    {"ActDispUnifGen", "Unifilaire &général", ""},
    {"ActNomenclature", "Nomenclature", "Nomenclature de la distribution"},
    {"ActMiseEnArmoire", "Mise en armoire", "Compostion de l'armoire "},
    {"ActDispSynoptique", "Synoptique des distributions", ""},
    {"ActDispChemins", "&Cheminements", ""},
    {"ActSrcNormale", "Source normale", ""},
    {"ActSrcSecours", "Source secours", ""},
    {"ActSrcCur", "Source", ""},
    {"ActSrcRaccordSecours", "Raccordement du secours", ""},
    {"ActSrcDelSecours", "Suppression du secours", ""},
    {"ActSrcNouvelleAffaireAPartir", "Nouvelle affaire à partir de...", ""},
    {"ActDistCur", "Distribution", ""},
    {"ActCirAmont", "Circuit &amont", ""},
    {"ActDistAval", "Distribution &aval", ""},
    {"ActCirNew", "&Nouveau", ""},
    {"ActCirInsert", "&Insérer", ""},
    {"ActCirPred", "Circuit précédent", ""},
    {"ActCirSucc", "Circuit suivant", ""},
    {"ActCirCalcul", "&Calcul automatique...", ""},
    {"ActSchemaBarreTerre", "Barre de terre", ""},
    {"ActSchemaBornesCirs", "Bornes circuits de puissance", ""},
    {"ActSchemaBornesAsso", "Bornes sur circuits asociés", ""},
    {"ActSchemaSurPE", "Bornes sur PE", ""},
    {"ActSchemaTypeBornes", "Type de bornes", ""},
    {"dxBarCbSectionMax", "Section Max", "Section maximale des conducteurs raccordés aux bornes"},
    {"ActOutilConfigDedIvad", "Configuration du générateur de bornier", ""},
    {"ActDispCols", "&Afficher/Masquer des colonnes", ""},
    {"ActDispCellFont", "Fonte des cellules", ""},
    {"ActDispHeaderFont", "Fonte de l'entête des colonnes", ""},
    {"ActGridAppearence", "Apparence", ""},
    {"ActUGenInZoom", "Zoom fenêtre", ""},
    {"ActChemCgf", "Configuration", ""},
    {"ActChemGraphe", "Graphe", ""},
    {"ActChemCalcul", "Calcul", ""},
    {"ActTarifMEA", "Tarif", "Montrer/Cacher le tarif"},
    {"ActBaseOuvrageMEA", "Base d'ouvrage", "Ouvrir une base d'ouvrage"},
    {"ActCommanderRexel", "Commander", "Commander chez Rexel"},
    {"ActBoiteSelectivite", "Sélectivité", ""},
    {"ActBoiteTKR", "Catalogue tableaux", ""},
    {"ActDispFerDess", "Ferlan Dessin", ""},
    {"ActBoiteLiaisonBT", "Liaison BT", ""},
    {"ActBoiteLiaisonHT", "Liaison HT", ""},
    {"ActBoiteCondensateur", "Condensateurs", ""},
    {"ActBoiteConversions", "Conversions", ""},
    {"ActBoiteMoteur", "Moteurs", ""},
    {"ActBoiteLuminaire", "Luminaires", ""},
    {"ActBoiteEP", "Eclairage public", ""},
    {"ActFileArchiver", "Archiver...", ""},
    {"ActMaintenanceVerifArbo", "Vérification de l'arborescence", ""},
    {"ActMaintenanceIndexList", "Liste des index", ""},
    {"ActMaintenanceVerifJdb", "Vérification des jeux de barres", ""},
    {"ActMaintenanceConvBib16to32", "Conversion d'une bibliothèque de symboles...", ""},
    {"dxBarButton29", "Reprise nouvelle bibliothèque de symboles", ""},
    {"ActMaintenanceExporterBib", "Exporter la bibliothèque de l'affaire", ""},
    {"ActMaintenanceRedessCir", "Redessiner les circuits", ""},
    {"ExportDistToMDB", "Exporter distribution", ""},
    {"ActMaintenanceVerifReseau", "Vérification réseau C14100", ""},
    {"ActAteindreFolio", "Rechercher", ""},
    {"ActFirst", "Premier folio", ""},
    {"ActPred", "Folio précédent", ""},
    {"ActSucc", "Folio suivant", ""},
    {"ActLast", "Dernier folio", "Atteindre le dernier folio"},
    {"ActSupprimerFolio", "Supprimer", ""},
    {"ActRedessiner", "Redessiner", "Réactualiser les folios"},
    {"ActExplorer", "ActExplorer", ""},
    {"ActRegenereMEA", "Régénere", "Regénérer la face avant"},
    {"ActRemiseEnArmoire", "Détermination", "Agencement et prédétermination automatique de l'armoire"},
    {"ActSyntheseMEA", "Synthèse", "Synthèse de l'armoire "},
    {"ActTexteLibreMEA", "Texte libre", "Insertion d'un texte libre"},
    {"ActRectangleMEA", "Rectangle", "Insertion d’un rectangle (deux clics successifs en diagonale)"},
    {"ActDroiteMEA", "Droite", "Insertion d'une ligne (deux clics successifs)"},
    {"ActRectangleTexteMEA", "Rectangle Texte",
     "Insertion d’un rectangle avec texte (deux clics successifs en diagonale)"},
    {"ActCercleMEA", "Cercle", "Insertion d’un cercle (deux clics successifs pour le centre et son rayon)"},
    {"ActCotationMEA", "Cotation",
     "Insertion d’une cotation linéaire (deux clics successifs puis retrait perpendiculaire pour positionnement de "
     "texte)"},
    {"ActDessinExterneMEA", "Dessin externe", "Insertion d'un dessin externe (DWG, DXF, BMP)"},
    {"ActEffaceDessinMEA", "Efface dessin", "Suppression du dessin sélectionné"},
    {"ActZoomPlusMEA", "Zoom plus", "Zoom +"},
    {"ActZoomMoinsMEA", "Zoom moins", "Zoom -"},
    {"ActZoomPrecedentMEA", "Zoom précédent", "Zoom précédent"},
    {"ActSauveDessinMEA", "Sauve dessin", "Sauver en dxf ou wmf"},
    {"ActImprimeDessinMEA", "Imprime dessin", "Imprimer de la vue en cours"},
    {"ActEditUndo", "&Annuler", ""},
    {"ActMaintenanceInfoSys", "Informations système", ""},
    {"ActFileNew", "&Nouveau à partir d’un modèle ...", ""},
    {"ActFileProperties", "Informations sur l'affaire", ""},
    {"ActFileeTransmit", "Envoyer vers...", ""},
    {"ActFileClose", "&Fermer", ""},
    {"ActImpExpTexte", "Texte...", ""},
    {"ActExportAsDB", "Export MDB", ""},
    {"ActImpExpGraph", "Graphique...", ""},
    {"ActImpExpImplant", "Implantation...", ""},
    {"ActImpFBim", "Ferlan BIM ...", ""},
    {"ActEditSuppr", "Supprimer", ""},
    {"ActOutilConstructeurs", "Fichiers constructeurs", ""},
    {"ActOutilPrefs", "Préférences...", ""},
    {"ActOutilOptions", "Options de calcul...", ""},
    {"ActOutilRenommer", "Repérer...", ""},
    {"ActOutilAffecter", "Affecter", ""},
    {"ActSchemaTextSymboles", "Texte des symboles", ""},
    {"ActSchemaReplaceSymbEditeur", "Symbole de récepteurs en édition", ""},
    {"ActSchemaNormeEN61082", "Norme EN 61082", ""},
    {"ActPrintDocument", "Modèles de documents", ""},
    {"ActPrintDossiers", "Modèles de dossiers", ""},
    {"ActPrintLangues", "Langues d'impression", ""},
    {"ActFileSaveAs", "Enregistrer &sous...", ""},
    {"ActFileSaveMdl", "Enregistrer un modèle", ""},
    {"ActFileOpenMRU", "Fichiers récents", ""},
    {"ActFileExit", "&Quitter", ""},
    {"ActDispGraph", "Gra&phe réseau", ""},
    {"ActDispLibrary", "Bibliothèques", ""},
    {"ActDispRapCalcul", "&Rapport de calcul", ""},
    {"ActDispResultat", "Rés&ultats de calcul", ""},
    {"ActDispCirInspector", "Inspecteur", ""},
    {"ActDispSelectivite", "Courbes de sélectivité", ""},
    {"ActDispSaveBureau", "Enregistrer le bureau", ""},
    {"ActDispStateBar", "Barre d'é&tat", ""},
    {"ActEditPgBreak", "Insérer un saut de page", ""},
    {"ActEditInsPg", "Insérer une page vierge", ""},
    {"ActEditInsSchFer", "Insérer un schéma Ferlan", ""},
    {"ActEditImage", "Insérer un schéma", ""},
    {"ActEditText", "Modifier le texte du symbole", ""},
    {"ActDistInfo", "&Informations...", ""},
    {"ActDistTri", "&Trier...", ""},
    {"ActDistEquilibrage", "Bilan des intensités/&Equilibrage des phases", ""},
    {"ActDistArcFlash", "&Risque arc flash", ""},
    {"ActDistGestionBorniers", "Gestion des &borniers...", ""},
    {"ActDistOnduleur", "Connecter un &onduleur...", ""},
    {"ActDistColonne", "&Colonne montante", ""},
    {"ActDistVerrou", "&Verrouiller", ""},
    {"ActDistDeverrouille", "&Déverrouiller", ""},
    {"ActDistDel", "E&ffacer une distribution", ""},
    {"ActCirEdit", "&Editer...", ""},
    {"ActCirInsertAsso", "Insérer un circuit associé", ""},
    {"ActCirTri", "&Trier...", ""},
    {"ActCirVerrouille", "Verrouiller", ""},
    {"ActCirDeverrouiller", "Déverrouiller", ""},
    {"ActEquilGlobale", "Equilibrage global", ""},
    {"ActOutilBilanP", "Bilan de puissance", ""},
    {"ActOutilRevision", "Indices de révision...", ""},
    {"ActOutilSupprimeReperes", "Effacer les repères...", ""},
    {"ActOutilBase", "Base de données", ""},
    {"ActOutilStyles", "Styles...", ""},
    {"ActChangerTarif", "Changer de tarif", ""},
    {"ActOutilGrpChps", "Catégories de champs", ""},
    {"ActWindowCascade", "&Cascade", ""},
    {"ActWindowTileHorizontal", "Mosaïque &horizontale", ""},
    {"ActWindowTileVertical", "Mosaïque &verticale", ""},
    {"ActWindowArrangeAll", "&Réorganiser les icônes", ""},
    {"ActWindowFige", "&Figer les colonnes", ""},
    {"ActHelpContents", "&Rubriques d'aide", ""},
    {"ActHelpSearch", "&Chercher de l'aide sur...", ""},
    {"ActHelpHowToUse", "&Utilisation de l'aide", ""},
    {"ActHelpDocs", "Documentation", ""},
    {"ActHelpTutoriels", "Tutoriels Ferlan BT", ""},
    {"ActHelpMIRVAL", "Certification MIRVAL", ""},
    {"ActHelpWebPage", "Page d'accueil", ""},
    {"ActHelpSupportContact", "Contacter le Support Technique", ""},
    {"ActHelpDistributeur", "Distributeur", ""},
    {"ActHelpTips", "Astuce du jour", ""},
    {"ActHelpAbout", "&A propos de %s", ""},
    {"ActImpExpSPAC", "SPAC...", ""},
    {"ActMigrationVXL", "Migration vers VXL", ""},
    {"ActImpExpDev", "Export Brimcel (.dev)", ""},
    {"ActExpXML", "Export xml neutre...", ""},
    {"ActExpNEM_IGE", "Export SEE Electrical (IGE+XAO)", ""},
    {"ActExpNEM_Rapsody", "Export EPB Rapsody", ""},
    {"ActExpNEM_ECOREALP", "Export Ecoreal P", ""},
    {"ActExpNEM_ECOREALXS", "Export Ecoreal XS", ""},
    {"ActExpNEM_IGE_Quorim", "Export Quorim", ""},
    {"ActExpLegrandXLPRO_AllDist", "Export XLPro³ des distributions", ""},
    {"ActExpLegrandXLPRO_CurDist", "Export XLPro³ de la distribution courante", ""},
    {"ActCirBlockNew", "Créer", ""},
    {"ActCirBlockIns", "Insérer", ""},
    {"ActCirBlockDel", "Effacer", ""},
    {"ActOutilVerrouille", "Verrouille", ""},
    {"ActOutilDeverrouille", "Déverrouille", ""},
    {"ActDispBibStd", "standard", ""},
    {"ActDispBibAfr", "de l'affaire", ""},
    {"ActOutilExchangeHistory", "Historique des échanges", ""},
    {"ActOutilSaveHistory", "Historique des sauvegardes", ""},
    {"ActChemNVue", "Nouvelle vue", ""},
    {"ActChemProj", "Projection", ""},
    {"ActChemRotX", "Rotation X", ""},
    {"ActChemRotY", "Rotation Y", ""},
    {"ActChemVue", "Vue", ""},
    {"ActChemZoom", "Zoom", ""},
    {"ActChoixCoucheMEA", "Couche", "Liste des couches"},
    {"ActCirDown", "Déplacer vers le bas", ""},
    {"ActCirUp", "Déplacer vers le haut", ""},
    {"ActClear", "Vider la sélection", ""},
    {"ActColor", "Couleur", ""},
    {"ActCompare", "Compare", ""},
    {"ActConfig", "Configuration", ""},
    {"ActCoupe", "Coupe", ""},
    {"ActCreationAffaire", "Créer l'affaire", ""},
    {"ActDistFicheFabArmoire", "Fiche fabrication armoire...", ""},
    {"ActDistFind", "Rec&hercher...", ""},
    {"ActEditSheetFindMore", "Poursuivre la recherche", ""},
    {"ActExpLumet", "Export Pravex", ""},
    {"ActFileDelete", "Supprimer...", ""},
    {"ActFileEnvoyer", "Envoyer vers ...", ""},
    {"ActFilePrintingHistory", "Historique des impressions", ""},
    {"ActFitToScreenMEA", "Cadrer sur l'écran", "Zoom tout"},
    {"ActGridSRapideGrille", "Affiche la grille du tableur", ""},
    {"ActGridSRapideRowHeader", "Affiche l'entête des lignes dans le tableur", ""},
    {"ActHelpIndex", "ActHelpIndex", ""},
    {"ActImpCElec", "Ferlan Electrical ...", ""},
    {"ActItineraire", "Itinéraire", ""},
    {"ActLayerMEA", "Couches", ""},
    {"ActMaintenanceConvBib32to16", "Exporter la bibliothèque de symboles format Ferlan 4", ""},
    {"ActMaintenanceEnvoyerOrvo", "Envoyer à Orvo ...", ""},
    {"ActMenuCircuits", "&Circuits", ""},
    {"ActMenuDistributions", "&Distributions", ""},
    {"ActMenuEdit", "&Edition", ""},
    {"ActMenuInsertion", "&Insertion", ""},
    {"ActMenuSources", "&Sources", ""},
    {"ActMenuWindows", "Fe&nêtre", ""},
    {"ActOutilChangeLangue", "Change langue", ""},
    {"ActPaysage", "Paysage", ""},
    {"ActPortrait", "Portrait", ""},
    {"ActPrintSelection", "Imprimer la sélection", ""},
    {"ActRenommer", "Renommer...", ""},
    {"ActSchemaBorneSectionMax", "Section Max", ""},
    {"ActSchemaComplet", "Unifilaire tableau continu", ""},
    {"ActSchemaCompletExecute", "Unifilaire tableau continu", ""},
    {"ActSchemaFolios", "Unifilaire tableau Folios", ""},
    {"ActSchemaFoliosExecute", "Unifilaire tableau Folios", ""},
    {"ActSchemaSimple", "Unifilaire tableau simplifié", ""},
    {"ActSchemaSimpleExecute", "Unifilaire tableau simplifié", ""},
    {"ActStyleLeft", "<", ""},
    {"ActStyleRight", ">", ""},
    {"ActSup", "Retirer de la sélection", ""},
    {"ActSupprimer", "Supprimer", ""},
    {"ActUGenBase", "Distribution de base", ""},
    {"ActUGenCfg", "Configuration", ""},
    {"ActUGenEtiq", "Unifilaire général détaillé", ""},
    {"ActUGenEtiqExecute", "Unifilaire général détaillé", ""},
    {"ActUGenInZoomCentre", "Zoom centre", ""},
    {"ActUGenNVue", "Nouvelle vue", ""},
    {"ActUGenSimple", "Unifilaire général", ""},
    {"ActUGenSimpleExecute", "Unifilaire général", ""},
    {"ActUGenVue", "Vue", ""},
    {"ActUGenZoom", "Zooms prédéfinis", ""},
    {"ActWindowCurWin", "Liste des fenêtres", ""},
    {"ActionCopyCrbeN", "Copier la courbe protection N", ""},
    {"ActionCopyCrbeS", "Copier la courbe protection S", ""},
    {"ActionEditCopy", "Copier", ""},
    {"ActionEditCut", "Couper", ""},
    {"ActionEditPast", "Coller", ""},
    {"ActionEditSelectAll", "Tout sélectionner", ""},
    {"ActionEditUndo", "Annuler", ""},
    {"Exporter1", "Exporter...", ""},
    // Items of the ribbon groups that are no commands.
    {"rgiColorTheme", "Thème", ""},
    {"dxBarOddColor", "Lignes impaires", ""},
    {"dxBarEvenColor", "Lignes paires", ""},
    {"FolioImage", "Image", ""},
    {"FolioTexte", "Texte", ""},
    {"FolioPdf", " Pdf", ""},
    {"FolioImplantation", "Implantation", ""},
    {"AdvToolBarBtnNewFAv", "Face avant", ""},
    {"FolioCommande", "Commande", ""},
    {"FolioBorniers", "Borniers", ""},
    {"FolioFabArmoire", "Fab. armoire", ""},
    {"FolioOrientation", "Orientation", ""},
    {"FolioCalques", "Calques", ""},
    {"FolioType", "Type de folio", ""},
    {"FolioModele", "Modèle", ""},
    {"FolioFichier", "Fichier", ""},
    {"FolioRepere", "Repère du folio", ""},
    {"FolioDesignation", "Désignation", ""},
    {"FolioIndice", "Indice de révision", ""},
    {"FolioReperes", "Repères", ""},
    {"dxBarComboCoucheMEA", "Couche", ""},
    {"WorkspaceItem", "Environnement", ""},
};

struct TShortcut {
    const char* name;
    const char* keys;
};

const TShortcut kShortcuts[] = {
    {"ActFileSave", "Ctrl+S"},
    {"ActFilePrint", "Ctrl+P"},
    {"ActSrcNormale", "F2"},
    {"ActSrcSecours", "F3"},
    {"ActDistFind", "F4"},
    {"ActCirEdit", "Ctrl+E"},
    {"ActEditUndo", "Ctrl+Z"},
    {"ActEditSuppr", "Del"},
    {"ActCirFind", "Ctrl+F"},
    {"ActCirCalcul", "F8"},
    {"ActEditSheetFind", "Ctrl+R"},
    {"ActOutilBilanP", "Ctrl+B"},
    {"ActOutilOptions", "Ctrl+K"},
    {"ActOutilPrefs", "Ctrl+G"},
    {"ActOutilConstructeurs", "Ctrl+J"},
    {"ActOutilStyles", "Ctrl+Y"},
};

const QHash<QString, const TCommandText*>& textIndex()
{
    static const QHash<QString, const TCommandText*> index = [] {
        QHash<QString, const TCommandText*> h;
        for (const TCommandText& t : kTexts)
            h.insert(QString::fromLatin1(t.name), &t);
        return h;
    }();
    return index;
}

} // namespace

QString PlainCaption(const QString& caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&'))
                out += caption[++i];
            continue;
        }
        out += caption[i];
    }
    while (out.endsWith(QLatin1Char('.')) || out.endsWith(QLatin1Char(' ')) || out.endsWith(QChar(0x2026)))
        out.chop(1);
    return out;
}

QString CommandCaption(const QString& name)
{
    const TCommandText* t = textIndex().value(name);
    return t ? QString::fromUtf8(t->caption) : QString();
}

QString CommandHint(const QString& name)
{
    const TCommandText* t = textIndex().value(name);
    if (!t)
        return {};
    if (*t->hint)
        return QString::fromUtf8(t->hint);
    return PlainCaption(QString::fromUtf8(t->caption));
}

QString CommandShortcut(const QString& name)
{
    for (const TShortcut& s : kShortcuts)
        if (name == QLatin1String(s.name))
            return QString::fromLatin1(s.keys);
    return {};
}

} // namespace fer
