#include "mainwindow/command_images.h"

#include "controls/theme_icon.h"
#include "platform/files/picture_file.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStandardPaths>

namespace fer {

namespace {

struct TCommandImage {
    const char* command;
    const char* image;
};

// Theme names first where one says what the command does; "ferlan-" names are
// drawings of our own (data/icons) for the electrical commands no theme has.
const TCommandImage kImages[] = {
    // Files and the project.
    {"ActFileNew1", "document-new"},
    {"ActFileNew", "document-new-from-template"},
    {"ActFileOpen", "document-open"},
    {"ActFileOpenMRU", "document-open-recent"},
    {"ActFileSave", "document-save"},
    {"ActFileSaveAs", "document-save-as"},
    {"ActFileSaveMdl", "document-save-as-template"},
    {"ActFileClose", "document-close"},
    {"ActFileExit", "application-exit"},
    {"ActFileArchiver", "archive-insert"},
    {"ActFileProperties", "document-properties"},
    {"ActFileeTransmit", "document-send"},
    {"ActFileEnvoyer", "mail-send"},
    {"ActFileDelete", "edit-delete"},
    {"ActFilePreview", "document-print-preview"},
    {"ActFilePrint", "document-print"},
    {"ActFilePageSetup", "page-simple"},
    {"ActFilePrintingHistory", "view-history"},
    {"ActSrcNouvelleAffaireAPartir", "document-new-from-template"},
    {"ActCreationAffaire", "document-new"},
    // Edition.
    {"ActEditCut", "edit-cut"},
    {"ActEditCopy", "edit-copy"},
    {"ActEditPaste", "edit-paste"},
    {"ActEditSuppr", "edit-delete"},
    {"ActEditUndo", "edit-undo"},
    {"ActCirFind", "edit-find"},
    {"ActDistFind", "edit-find"},
    {"ActEditSheetFind", "edit-find-replace"},
    {"ActEditSheetFindMore", "go-down-search"},
    // Views.
    {"ActDispTableur", "x-office-spreadsheet"},
    {"ActDispUnifTab", "ferlan-single-line-board"},
    {"ActDispUnifGen", "ferlan-single-line-general"},
    {"ActNomenclature", "view-list-details"},
    {"ActMiseEnArmoire", "ferlan-enclosure"},
    {"ActDispSynoptique", "ferlan-synoptic"},
    {"ActDispChemins", "ferlan-cable-routes"},
    {"ActDispGraph", "view-list-tree"},
    {"ActDispLibrary", "bookmarks"},
    {"ActDispRapCalcul", "view-calendar-list"},
    {"ActDispResultat", "view-statistics"},
    {"ActDispCirInspector", "document-edit"},
    {"ActDispSelectivite", "ferlan-selectivity"},
    {"ActDispSaveBureau", "window-duplicate"},
    {"ActDispStateBar", "view-restore"},
    {"ActDispCols", "view-file-columns"},
    {"ActDispCellFont", "format-font-size-more"},
    {"ActDispHeaderFont", "format-text-bold"},
    {"ActGridAppearence", "color-management"},
    {"ActUGenInZoom", "zoom-in"},
    {"ActUGenBase", "ferlan-synoptic"},
    {"ActUGenZoom", "zoom-fit-best"},
    // Supplies.
    {"ActSrcNormale", "ferlan-source-normal"},
    {"ActSrcSecours", "ferlan-source-backup"},
    {"ActSrcCur", "ferlan-source-normal"},
    {"ActSrcRaccordSecours", "ferlan-backup-connect"},
    {"ActSrcDelSecours", "ferlan-backup-remove"},
    // Distributions.
    {"ActDistCur", "ferlan-synoptic"},
    {"ActDistAval", "ferlan-distribution-downstream"},
    {"ActDistInfo", "documentinfo"},
    {"ActDistTri", "view-sort-ascending"},
    {"ActDistEquilibrage", "ferlan-phase-balance"},
    {"ActDistArcFlash", "ferlan-arc-flash"},
    {"ActDistGestionBorniers", "ferlan-terminals"},
    {"ActDistOnduleur", "ferlan-ups"},
    {"ActDistColonne", "ferlan-rising-main"},
    {"ActDistVerrou", "object-locked"},
    {"ActDistDeverrouille", "object-unlocked"},
    {"ActDistDel", "edit-delete"},
    {"ActDistFicheFabArmoire", "document-print"},
    // Circuits.
    {"ActCirAmont", "ferlan-circuit-upstream"},
    {"ActCirNew", "ferlan-circuit-new"},
    {"ActCirInsert", "ferlan-circuit-insert"},
    {"ActCirPred", "go-previous"},
    {"ActCirSucc", "go-next"},
    {"ActCirCalcul", "ferlan-calculate"},
    {"ActCirEdit", "document-edit"},
    {"ActCirInsertAsso", "edit-table-insert-row-below"},
    {"ActCirTri", "view-sort-ascending"},
    {"ActCirVerrouille", "object-locked"},
    {"ActCirDeverrouiller", "object-unlocked"},
    {"ActCirBlockNew", "edit-group"},
    {"ActCirBlockIns", "insert-table"},
    {"ActCirBlockDel", "edit-delete"},
    {"ActCirUp", "go-up"},
    {"ActCirDown", "go-down"},
    // The theme of the ribbon.
    {"rgiColorTheme", "games-config-theme"},
    {"dxBarOddColor", "format-fill-color"},
    {"dxBarEvenColor", "format-fill-color"},
    // Terminals and diagrams.
    {"ActSchemaBarreTerre", "ferlan-earth-bar"},
    {"ActSchemaBornesCirs", "ferlan-terminals"},
    {"ActSchemaBornesAsso", "ferlan-terminals-associated"},
    {"ActSchemaSurPE", "ferlan-terminals-pe"},
    {"ActSchemaTypeBornes", "ferlan-terminals"},
    {"ActSchemaBorneSectionMax", "ferlan-terminals"},
    {"dxBarCbSectionMax", "ferlan-terminals"},
    {"ActOutilConfigDedIvad", "configure"},
    {"ActSchemaTextSymboles", "draw-text"},
    {"ActSchemaReplaceSymbEditeur", "edit-image"},
    {"ActSchemaNormeEN61082", "ferlan-single-line-board"},
    {"ActSchemaComplet", "ferlan-single-line-board"},
    {"ActSchemaFolios", "ferlan-single-line-board"},
    {"ActSchemaSimple", "ferlan-single-line-board"},
    // Cable routes.
    {"ActChemCgf", "configure"},
    {"ActChemGraphe", "ferlan-cable-routes"},
    {"ActChemCalcul", "ferlan-calculate"},
    // Enclosure and price.
    {"ActTarifMEA", "format-currency"},
    {"ActBaseOuvrageMEA", "server-database"},
    {"ActCommanderRexel", "mail-send"},
    {"ActChangerTarif", "format-currency"},
    {"ActRegenereMEA", "view-refresh"},
    {"ActRemiseEnArmoire", "ferlan-enclosure"},
    {"ActSyntheseMEA", "view-statistics"},
    {"ActTexteLibreMEA", "draw-text"},
    {"ActRectangleMEA", "draw-rectangle"},
    {"ActDroiteMEA", "draw-line"},
    {"ActRectangleTexteMEA", "insert-text"},
    {"ActCercleMEA", "draw-circle"},
    {"ActCotationMEA", "ferlan-dimension"},
    {"ActDessinExterneMEA", "insert-image"},
    {"ActEffaceDessinMEA", "draw-eraser"},
    {"ActZoomPlusMEA", "zoom-in"},
    {"ActZoomMoinsMEA", "zoom-out"},
    {"ActZoomPrecedentMEA", "zoom-previous"},
    {"ActFitToScreenMEA", "zoom-fit-best"},
    {"ActSauveDessinMEA", "document-save-as"},
    {"ActImprimeDessinMEA", "document-print"},
    {"dxBarComboCoucheMEA", "dialog-layers"},
    {"ActLayerMEA", "dialog-layers"},
    {"ActChoixCoucheMEA", "dialog-layers"},
    // Calculation boxes and outside programs.
    {"ActBoiteSelectivite", "ferlan-selectivity"},
    {"ActBoiteTKR", "ferlan-enclosure"},
    {"ActDispFerDess", "draw-freehand"},
    {"ActBoiteLiaisonBT", "ferlan-lv-link"},
    {"ActBoiteLiaisonHT", "ferlan-hv-link"},
    {"ActBoiteCondensateur", "ferlan-capacitor"},
    {"ActBoiteConversions", "ferlan-conversions"},
    {"ActBoiteMoteur", "ferlan-motor"},
    {"ActBoiteLuminaire", "ferlan-luminaire"},
    {"ActBoiteEP", "ferlan-public-lighting"},
    // Maintenance.
    {"ActMaintenanceVerifArbo", "view-process-tree"},
    {"ActMaintenanceIndexList", "database-index"},
    {"ActMaintenanceVerifJdb", "ferlan-busbar"},
    {"ActMaintenanceConvBib16to32", "edit-image"},
    {"dxBarButton29", "view-refresh"},
    {"ActMaintenanceConvBib32to16", "document-export"},
    {"ActMaintenanceExporterBib", "document-export"},
    {"ActMaintenanceRedessCir", "view-refresh"},
    {"ExportDistToMDB", "document-export-table"},
    {"ActMaintenanceVerifReseau", "ferlan-network-check"},
    {"ActMaintenanceInfoSys", "hwinfo"},
    {"ActMaintenanceEnvoyerOrvo", "mail-send"},
    // Folios.
    {"ActAteindreFolio", "edit-find"},
    {"ActFirst", "go-first"},
    {"ActPred", "go-previous"},
    {"ActSucc", "go-next"},
    {"ActLast", "go-last"},
    {"ActSupprimerFolio", "edit-delete"},
    {"ActRedessiner", "view-refresh"},
    {"ActExplorer", "folder-open"},
    {"FolioImage", "insert-image"},
    {"FolioTexte", "insert-text"},
    {"FolioPdf", "application-pdf"},
    {"FolioImplantation", "view-pages-overview"},
    {"AdvToolBarBtnNewFAv", "ferlan-enclosure"},
    {"FolioCommande", "view-list-details"},
    {"FolioBorniers", "ferlan-terminals"},
    {"FolioFabArmoire", "ferlan-enclosure"},
    {"FolioOrientation", "object-rotate-right"},
    {"FolioCalques", "dialog-layers"},
    {"FolioType", "page-simple"},
    {"FolioModele", "document-new-from-template"},
    {"FolioFichier", "document-open"},
    {"FolioRepere", "tag-edit"},
    {"FolioDesignation", "edit-rename"},
    {"FolioIndice", "view-history"},
    {"FolioReperes", "tag"},
    {"ActPaysage", "object-rotate-left"},
    {"ActPortrait", "object-rotate-right"},
    {"ActPrintSelection", "document-print"},
    // The environment and the system.
    {"WorkspaceItem", "window-duplicate"},
    // Import and export.
    {"ActImpExpTexte", "text-x-generic"},
    {"ActExportAsDB", "document-export-table"},
    {"ActImpExpGraph", "image-x-generic"},
    {"ActImpExpImplant", "view-pages-overview"},
    {"ActImpFBim", "document-import"},
    {"ActImpCElec", "document-import"},
    {"ActImpExpSPAC", "document-import"},
    {"ActMigrationVXL", "document-export"},
    {"ActImpExpDev", "document-export"},
    {"ActExpXML", "document-export"},
    {"ActExpNEM_IGE", "document-export"},
    {"ActExpNEM_Rapsody", "document-export"},
    {"ActExpNEM_ECOREALP", "document-export"},
    {"ActExpNEM_ECOREALXS", "document-export"},
    {"ActExpNEM_IGE_Quorim", "document-export"},
    {"ActExpLegrandXLPRO_AllDist", "document-export"},
    {"ActExpLegrandXLPRO_CurDist", "document-export"},
    {"ActExpLumet", "document-export"},
    {"Exporter1", "document-export"},
    // Tools.
    {"ActOutilConstructeurs", "server-database"},
    {"ActOutilPrefs", "preferences-other"},
    {"ActOutilOptions", "ferlan-calculate"},
    {"ActOutilRenommer", "tag-edit"},
    {"ActOutilAffecter", "tag-assigned"},
    {"ActEquilGlobale", "ferlan-phase-balance"},
    {"ActOutilBilanP", "ferlan-power-balance"},
    {"ActOutilRevision", "view-history"},
    {"ActOutilSupprimeReperes", "tag-delete"},
    {"ActOutilBase", "server-database"},
    {"ActOutilStyles", "format-text-color"},
    {"ActOutilGrpChps", "view-list-details"},
    {"ActOutilVerrouille", "object-locked"},
    {"ActOutilDeverrouille", "object-unlocked"},
    {"ActOutilExchangeHistory", "view-history"},
    {"ActOutilSaveHistory", "view-history"},
    {"ActOutilChangeLangue", "preferences-desktop-locale"},
    {"ActDispBibStd", "bookmarks"},
    {"ActDispBibAfr", "bookmarks"},
    {"ActPrintDocument", "document-new-from-template"},
    {"ActPrintDossiers", "folder-documents"},
    {"ActPrintLangues", "preferences-desktop-locale"},
    // Diagram inserts.
    {"ActEditPgBreak", "insert-page-break"},
    {"ActEditInsPg", "document-new"},
    {"ActEditInsSchFer", "ferlan-single-line-board"},
    {"ActEditImage", "insert-image"},
    {"ActEditText", "draw-text"},
    // Windows.
    {"ActWindowCascade", "window-duplicate"},
    {"ActWindowTileHorizontal", "view-split-top-bottom"},
    {"ActWindowTileVertical", "view-split-left-right"},
    {"ActWindowArrangeAll", "view-grid"},
    {"ActWindowFige", "object-locked"},
    {"ActWindowCurWin", "window"},
    // Help.
    {"ActHelpContents", "help-contents"},
    {"ActHelpIndex", "help-contents"},
    {"ActHelpSearch", "system-help"},
    {"ActHelpHowToUse", "help-hint"},
    {"ActHelpDocs", "help-contents"},
    {"ActHelpTutoriels", "help-hint"},
    {"ActHelpMIRVAL", "view-certificate"},
    {"ActHelpWebPage", "go-home"},
    {"ActHelpSupportContact", "mail-send"},
    {"ActHelpDistributeur", "go-home"},
    {"ActHelpTips", "help-hint"},
    {"ActHelpAbout", "help-about"},
    {"ActCompare", "document-compareleft"},
};

const QHash<QString, QString>& imageIndex()
{
    static const QHash<QString, QString> index = [] {
        QHash<QString, QString> h;
        for (const TCommandImage& i : kImages)
            h.insert(QString::fromLatin1(i.command), QString::fromLatin1(i.image));
        return h;
    }();
    return index;
}

const QString kOwnPrefix = QString::fromLatin1(kOwnImagePrefix);

bool themeInstalled(const QString& theme)
{
    for (const QString& folder : QIcon::themeSearchPaths())
        if (QFileInfo::exists(QDir(folder).filePath(theme + QStringLiteral("/index.theme"))))
            return true;
    return false;
}

} // namespace

QString CommandImageName(const QString& name) { return imageIndex().value(name); }

QIcon CommandIcon(const QString& name)
{
    const QString image = CommandImageName(name);
    return image.isEmpty() ? QIcon() : ThemeIcon(image);
}

bool IsOwnImageName(const QString& imageName) { return imageName.startsWith(kOwnPrefix); }

QStringList OwnImageNames()
{
    QStringList out;
    QSet<QString> seen;
    for (const TCommandImage& i : kImages) {
        const QString image = QString::fromLatin1(i.image);
        if (IsOwnImageName(image) && !seen.contains(image)) {
            seen.insert(image);
            out << image;
        }
    }
    return out;
}

const QStringList& PreferredIconThemes()
{
    // Breeze has the fullest set of action images of Debian's themes;
    // Adwaita's full-colour set serves when it is the only one.
    static const QStringList themes = {QStringLiteral("breeze"), QStringLiteral("Adwaita")};
    return themes;
}

QString SelectIconTheme(const QString& ownIconsFolder, const QStringList& extraThemeFolders)
{
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString& folder : extraThemeFolders)
        if (!folder.isEmpty() && QFileInfo(folder).isDir() && !paths.contains(folder))
            paths.prepend(folder);
    // The system's icon folders, which some platforms (a bare X server, no
    // platform at all) leave out of the search path.
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString folder = QDir(data).filePath(QStringLiteral("icons"));
        if (QFileInfo(folder).isDir() && !paths.contains(folder))
            paths.append(folder);
    }
    QIcon::setThemeSearchPaths(paths);
    // The own drawings are found by name whatever the theme.
    QStringList fallback = QIcon::fallbackSearchPaths();
    if (!ownIconsFolder.isEmpty() && !fallback.contains(ownIconsFolder))
        fallback.prepend(ownIconsFolder);
    QIcon::setFallbackSearchPaths(fallback);
    for (const QString& theme : PreferredIconThemes())
        if (themeInstalled(theme)) {
            QIcon::setThemeName(theme);
            QIcon::setFallbackThemeName(QStringLiteral("hicolor"));
            return theme;
        }
    return {};
}

QIcon ProgramIcon(const QString& ownIconsFolder)
{
    const QString file = QDir(ownIconsFolder).filePath(QStringLiteral("pravelo.svg"));
    return platform::ReadIconFile(file);
}

} // namespace fer
