#pragma once
// The settings the main window keeps in the registry: the user's preferences,
// the automatic calculation's options, the display colours and the many
// options of the program, each with its built-in value. The settings stores
// (main_settings_stores.h) fill and save them.
#include "records/opt_calc_auto.h"
#include "settings/user_preferences.h"

#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace fer {

// The options of the main window kept by the stores.
struct TMainSettings {
    TPreferencesU OptGenU;
    TOptCalcAuto CalcAuto{{0}, TCalcAutoArret::caa_SurErreur, {1}, {0}, {1}, {1}, {1}};
    TGlobalData PGlobal;
    int CurrentThemeIndex = 0;

    bool RespectCurOptRegionales = false;
    int32_t OddRowColor = 0xF7ECE4;
    int32_t EvenRowColor = 0xFFFFFF;
    QRect PrintMargins; // left, top, right, bottom
    bool PrintMarginsSet = false;
    bool ShowTips = false;
    uint8_t PrefActivePage = 0;
    uint8_t CalcActivePage = 0;
    bool UseRepAff = false; // the file dialogs start in the projects folder (else the current one)
    int16_t XImage = 0;
    int16_t YImage = 0;
    float CoefImageX = 25;
    float CoefImageY = 25;
    bool Proportional = false;
    bool InDebug = false;
    bool AllowCutPrefixName = false;
    bool CalculAuto_StopCirTermErrone = true;
    bool CalculAuto_StopCirErrone = true;
    bool CompareVersion = false;
    bool FiltreCourbes = false;
    bool OngletsDistributionVisible = false;
    bool CanModifBiblio = false;
    bool HintGraphAfr = true;
    bool IncrementialSave = false;
    bool BackupOnNewIndice = true;
    QString ModelExportAuto;
    QString ModelImportAuto;
    QString FormatImage;
    QString ImageFilter;
    bool WatchDog = false;
    int WatchDogTimeout = 40;
    bool UseDevuDora32 = true;
    bool AffChoixCables = false;
    bool FTrackingZoomFolio = false;
    bool ExportUnifTabForCmdEditorRestore = true;
    bool UnifGenHighlightOtherRepositoryBoard = true;
    uint8_t UnifTabDisplayAux = 0;
    bool ExportUnifTabCart = true;
    bool TVStateIcon = true;
    bool PreviewDrawPhysicalPage = false;
    bool ShrinkUnifGen = false;
    bool UseGDIPlusDrawing = true;
    bool FichierAttacheAfficherCheminComplet = false;
    bool ControlUGenLabels = true;
    QString UrlWebBrowser;
    bool ShowWebBrowser = false;
    bool WorkspaceBkGnd = false;
    bool WorkspaceTutos = true;
    bool ColorCirSpread = true;
    bool ColorCirUnifTab = true;
    bool DrawSelectiviteHTBT = true;
    bool ImportFerlanHT = true;
    bool BoxCableHT = false;
    bool EarthingNetwork = true;
    bool ViewCategorizedDocument = true;
    bool HideInactiveTools = true;
    bool ArcFlashActif = true;
    QString FSystemStyle = QStringLiteral("Windows");
    bool GALogging = false;
    bool FTimesLogging = false;
    bool SpreadSoftColors = false;
    bool BoutonReduire = true;
    bool LoadScheduleSiteProd = true;
    bool MatomoLoggingSiteProd = true;
    bool PasserelleVXL = false;

    // Language-dependent options.
    QString DefaultNorme = QStringLiteral("C1510002");
    bool SelectiviteVisible = true;
    bool CoordinationVisible = true;
    QString DefaultIndice = QStringLiteral("A");
    bool MDBShared = true;
    bool InfoArmoireVisible = true;
    bool ExportNEM = false;
    bool ExportLumet = false;
    bool ExportLegrand = false;
    bool ExportKoraline = false;

    // The user.
    QString UserName;
    QString UserInitials;

    // What the option values show or hide.
    bool CompareVisible = false;      // command "Compare"
    bool ExportLumetVisible = false;  // command and sub-menu of the edition firm's export
    bool ExportLegrandVisible = true; // the two commands (visible until a FALSE flag hides them)
    bool PartnerEdition = false;      // one of the two partner editions runs

    // Component properties kept beside the Options values: the recent-file
    // lists by name, the status-bar command's tick and the recovery panel's width.
    QMap<QString, QStringList> RecentLists;
    bool StatusBarChecked = true;
    int RecoveryPanelWidth = 0;
};

// The names of the 28 recently used catalogue-file lists.
const QStringList& RecentCatalogueListNames();

} // namespace fer
