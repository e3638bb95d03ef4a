/*
 * Settles the product key, interface language and configuration folder in globals that the
 * registry path functions read at each call, so the order of the steps matters.
 * StartupConfigurationInit runs InitStartupConfig first, then reads the trace level and the log
 * option below the product key that it chose. CheckCfgKey is the test used throughout: it probes
 * both hives for the language, then decides at the end whether the user's configuration is
 * accepted, restored or asked for. Questions to the user go through the replaceable functions of
 * StartupUi.
 */
#include "mainwindow/startup_configuration.h"

#include "projectwindow/mdi_child.h"
#include "helpers/fer_exceptions.h"
#include "helpers/instance_check.h"
#include "helpers/language_module.h"
#include "helpers/localized_texts.h"
#include "helpers/message_dialogs.h"
#include "helpers/program_identity.h"
#include "mainwindow/choix_rep_form.h"
#include "mainwindow/field_text_sources.h"
#include "mainwindow/folio_text_hook.h"
#include "mainwindow/help_viewer.h"
#include "mainwindow/image_text_fields.h"
#include "mainwindow/restore_cfg_form.h"
#include "mainwindow/restore_configuration.h"
#include "platform/paths/stored_path.h"
#include "platform/registry/registry.h"
#include "services/app_language.h"
#include "services/usage_analytics.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace fer {

int TraceLevel = 0;
QString ProductKey = ProductRegKey;
platform::HKEY CfgRoot = platform::HKEY::HKEY_CURRENT_USER;
QString StartupCfgFolder;
QString EditionCode;

namespace {

using platform::HKEY;

// The folder chooser's titles by folder key.
QString chooserTitle(const QString& key)
{
    static const QHash<QString, QString> titles = {
        {QStringLiteral("AFR"), QStringLiteral("Dossier des affaires")},
        {QStringLiteral("CFG"), QStringLiteral("Dossier de configuration")},
        {QStringLiteral("BASE"), QStringLiteral("Dossier des bases de données")},
        {QStringLiteral("FOLIOS"), QStringLiteral("Dossier des folios")},
        {QStringLiteral("ORVOSCHEMA"), QStringLiteral("Dossier des schémas types")},
        {QStringLiteral("USERSCHEMA"), QStringLiteral("Dossier des schémas utilisateur")},
        {QStringLiteral("LABELS"), QStringLiteral("Dossier des logos")},
        {QStringLiteral("USERDOCS"), QStringLiteral("Dossier des documents utilisateur")},
        {QStringLiteral("BASEOUVRAGE"), QStringLiteral("Dossier de la base ouvrages")},
        {QStringLiteral("Normes"), QStringLiteral("Dossier des normes")},
    };
    return titles.value(key, QStringLiteral("Choisir un dossier"));
}

// Leaves `folder` untouched when the user cancels. A chosen folder ends with a slash, so that a
// file name can be appended directly.
bool defaultChooseDataFolder(const QString& key, QString& folder)
{
    const QString chosen = platform::GetExistingDirectory(nullptr, chooserTitle(key), folder);
    if (chosen.isEmpty())
        return false;
    folder = chosen.endsWith(QLatin1Char('/')) ? chosen : chosen + QLatin1Char('/');
    return true;
}

int defaultRestoreDialog()
{
    TRestoreCfgFrm form;
    platform::ExecDialog(form);
    return form.Choice();
}

void defaultInformation(const QString& text) { ShowMessageEx(text); }

// Turns the dialog's answer into the numbers that TStartupUi promises; an answer other than
// Restore or Choose counts as cancel.
int defaultChoixRepDialog(const QString& key, const QString& folder)
{
    switch (ExecChoixRepForm(key, folder)) {
    case TChoixRep::Restore: return 1;
    case TChoixRep::Choose: return 2;
    default: return 0;
    }
}

TStartupUi makeDefaultUi()
{
    return TStartupUi{defaultChooseDataFolder, defaultRestoreDialog, defaultInformation, defaultChoixRepDialog};
}

QString withSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

// Handed out by reference, so a member replaced here stays in force for later callers until
// ResetStartupUi assigns the whole set again.
TStartupUi& StartupUi()
{
    static TStartupUi ui = makeDefaultUi();
    return ui;
}

void ResetStartupUi() { StartupUi() = makeDefaultUi(); }

// Built afresh from ProductKey at each call, like the two paths below. A result kept across a
// change of ProductKey or AppLanguage would point to the old key.
QString VersionRegKey() { return ProductKey + QLatin1Char('\\') + VersionKey; }

QString LanguageRegKey() { return VersionRegKey() + QLatin1Char('\\') + AppLanguage; }

QString OptionsRegKey() { return VersionRegKey() + QStringLiteral("\\Options"); }

// Creates the folder as well, so that the file can be opened for writing even on a first start.
QString StartupTraceFile()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(dir);
    return dir + QStringLiteral("/Pravelo_trace.txt");
}

// An edition's key only counts if it exists: opening it read-only is the test, in the user's hive
// first and then in the machine's. An unknown or empty edition code gets the default key without
// touching the registry.
QString ProductKeyForEdition(const QString& editionCode)
{
    QString key;
    if (QString::compare(editionCode, QLatin1String("RX_DEU"), Qt::CaseInsensitive) == 0)
        key = QStringLiteral("Software\\Orvo\\Ferlan RX Edition");
    else if (QString::compare(editionCode, QLatin1String("VELDAN_ME"), Qt::CaseInsensitive) == 0)
        key = QStringLiteral("Software\\Orvo\\Ferlan VELDAN Edition");
    if (key.isEmpty())
        return ProductRegKey;
    for (HKEY root : {HKEY::HKEY_CURRENT_USER, HKEY::HKEY_LOCAL_MACHINE}) {
        platform::TRegistry reg(root);
        if (reg.OpenKeyReadOnly(key))
            return key;
    }
    return ProductRegKey;
}

// Clears StartupCfgFolder first, so a result of 1 leaves it empty, while a folder that merely
// lacks the file stays there with the result 2. For example, the value "/data/cfg" becomes
// "/data/cfg/" and the file looked for is "/data/cfg/Pravelo.fbt".
int CheckCfgKey(HKEY root, const QString& key)
{
    StartupCfgFolder.clear();
    platform::TRegistry reg(root);
    if (!reg.OpenKeyReadOnly(key) || !reg.ValueExists(QStringLiteral("CFG")))
        return 1;
    QString folder;
    try {
        folder = reg.ReadString(QStringLiteral("CFG"));
    } catch (const platform::ERegistryException&) {
        // A value that exists but cannot be read as text is treated like a missing one.
        return 1;
    }
    if (folder.isEmpty())
        return 2;
    folder = withSeparator(folder);
    StartupCfgFolder = folder;
    const QString file = platform::findPathIgnoringCase(folder + QStringLiteral("Pravelo.fbt"));
    return !file.isEmpty() && QFileInfo(file).isFile() ? 0 : 2;
}

void InitAppLanguage()
{
    AppLanguage = GetExeLocaleOverride(false);
    if (AppLanguage.isEmpty())
        AppLanguage = QStringLiteral("FRA");
    // Saved before the cut below, so the stored override keeps its full text: "DEU,FRA" is written
    // back whole while AppLanguage becomes "DEU".
    SaveLocaleOverride(AppLanguage);
    const qsizetype comma = AppLanguage.indexOf(QLatin1Char(','));
    if (comma >= 0)
        AppLanguage = AppLanguage.left(comma);
}

// Each step relies on the ones before it: the edition fixes ProductKey, the language completes the
// key path, and only then can a configuration be looked up. The registry batch covers the steps up
// to the first renewal and is committed before the folders' refresh, which does its own writing.
void InitStartupConfig()
{
    bool resetAsked = false;
    bool renewed = false;
    {
        // The language override may be written and cleared several times over
        // the steps below: they change the user's hive in memory, written once.
        platform::TRegistryBatch settings(HKEY::HKEY_CURRENT_USER);
        // 1-2. The language override and the edition's product key.
        AppLanguage = GetExeLocaleOverride(true);
        // Must precede the first use of VersionRegKey or LanguageRegKey, which start with this
        // key.
        ProductKey = ProductKeyForEdition(EditionCode);
        // 3. Texts of diagram images are drawn through the program's hook.
        InstallFolioTextHook(ImageTextExpander(DefaultImageTextSources()));
        // The field texts of the data module read the projects through the subsystems.
        InstallFieldTextSources();
        // Help topics open the documentation folder's help pages.
        InstallHelpViewer();
        // 4. The interface language, then the project windows' "Non" and "Oui" in it.
        InitAppLanguage();
        TMDIChild::LocalsLoaded();
        // 6. A language whose configuration is installed in neither hive: French.
        CfgRoot = HKEY::HKEY_CURRENT_USER;
        // Results 1 and 2 both send the search on to the machine's hive, so a user folder without
        // the database counts as not installed here.
        if (CheckCfgKey(HKEY::HKEY_CURRENT_USER, LanguageRegKey()) != 0) {
            CfgRoot = HKEY::HKEY_LOCAL_MACHINE;
            if (CheckCfgKey(HKEY::HKEY_LOCAL_MACHINE, LanguageRegKey()) != 0) {
                // With the overrides cleared, InitAppLanguage can fall back to "FRA". Whether that
                // language has a usable configuration is only settled by the user's check in step
                // 8.
                ClearLocaleOverrides();
                InitAppLanguage();
            }
        }
        // 7. A new release or build renews the user's keys.
        CfgRoot = HKEY::HKEY_CURRENT_USER;
        {
            // Only the text "True", in any letter case, asks for a renewal; a key that does not
            // open or a value that cannot be read means no.
            platform::TRegistry lm(HKEY::HKEY_LOCAL_MACHINE);
            QString reset;
            if (lm.OpenKeyReadOnly(VersionRegKey())) {
                try {
                    reset = lm.ReadString(QStringLiteral("ResetUsersKeys"));
                } catch (const platform::ERegistryException&) {
                    reset.clear();
                }
            }
            resetAsked = QString::compare(reset, QLatin1String("True"), Qt::CaseInsensitive) == 0;
        }
        if (resetAsked)
            renewed = ResetUserKeysOnNewRelease();
        // A failed write has been told by the registry; the start goes on with
        // the values read.
        settings.Commit();
    }
    // The folders' refresh writes and tells its own failure.
    if (resetAsked && !renewed)
        renewed = RefreshUserFoldersOnNewBuild();
    // The language is read again after a renewal, because the check below builds its key path from
    // it.
    if (renewed)
        InitAppLanguage();
    // 8. The user's configuration.
    CfgRoot = HKEY::HKEY_CURRENT_USER;
    // This last check also decides what StartupCfgFolder holds, since the earlier probes may have
    // left the machine's folder in it. A missing key or value is restored directly, whereas a
    // folder that is empty or lacks the database is put to the user.
    switch (CheckCfgKey(HKEY::HKEY_CURRENT_USER, LanguageRegKey())) {
    case 0: break;
    case 1: RestoreConfiguration(); break;
    default: ShowRestoreCfgDialog(); break;
    }
    // Qt's own dialogs and buttons speak the interface language too.
    LoadQtCatalogue(AppLanguage);
    // 9. "False" and "True" in the interface language.
    LoadLocalizedBooleans();
}

// The exact names are tested first because they too contain "C15100" and would otherwise get the
// general logo. So "C15100-20" gives LogoOMRA2023, "C1510024" gives LogoOMRA2025, "C15100-24"
// gives none, and another name such as "C15100-15" gives LogoOMRA. The general test, unlike the
// exact ones, heeds letter case.
QString StandardLogoName(const QString& standard)
{
    if (QString::compare(standard, QLatin1String("C15100-20"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("LogoOMRA2023");
    if (QString::compare(standard, QLatin1String("C1510024"), Qt::CaseInsensitive) == 0 ||
        QString::compare(standard, QLatin1String("C1510026"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("LogoOMRA2025");
    if (QString::compare(standard, QLatin1String("C15100-24"), Qt::CaseInsensitive) != 0 &&
        standard.contains(QLatin1String("C15100")))
        return QStringLiteral("LogoOMRA");
    return {};
}

QString ReadDefaultStdLogo()
{
    QString standard;
    for (HKEY root : {HKEY::HKEY_CURRENT_USER, HKEY::HKEY_LOCAL_MACHINE}) {
        platform::TRegistry reg(root);
        if (!reg.OpenKeyReadOnly(LanguageRegKey()))
            continue;
        if (reg.ValueExists(QStringLiteral("DefaultNorme"))) {
            try {
                standard = reg.ReadString(QStringLiteral("DefaultNorme"));
            } catch (const platform::ERegistryException&) {
                standard.clear();
            }
        }
        // The first hive whose language key opens decides, even when it has no "DefaultNorme"; the
        // machine's value is read only if the user's key cannot be opened.
        break;
    }
    return StandardLogoName(standard);
}

// A second instance returns before anything is read, so the globals keep the values they had.
// Otherwise the options are read after InitStartupConfig, because their path depends on the
// product key settled there.
void StartupConfigurationInit()
{
    if (OtherInstanceRunning)
        return;
    TraceLevel = 0;
    InitStartupConfig();
    platform::TRegistry reg(HKEY::HKEY_CURRENT_USER);
    bool analyticsLog = false;
    if (reg.OpenKeyReadOnly(OptionsRegKey())) {
        if (reg.ValueExists(QStringLiteral("TraceLevel"))) {
            try {
                TraceLevel = reg.ReadInteger(QStringLiteral("TraceLevel"));
            } catch (const platform::ERegistryException&) {
                // A trace level that is not a number turns tracing off instead of stopping the
                // start.
                TraceLevel = 0;
            }
        }
        try {
            analyticsLog = reg.ValueExists(QStringLiteral("GALogging")) &&
                           reg.ReadString(QStringLiteral("GALogging")).compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
        } catch (const platform::ERegistryException&) {
            analyticsLog = false;
        }
    }
    // Usage reports: off without their library (always here), so nothing waits.
    StartUsageAnalytics(EditionCode.isEmpty() ? QStringLiteral("ORVO") : EditionCode, GetExeVersionInfo(vkFileVersion),
                        AppLanguage.left(2).toLower(), analyticsLog);
}

} // namespace fer
