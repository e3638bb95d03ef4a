#pragma once
// The start-up configuration, settled before any window exists: the product's
// registry key, the interface language, the hive whose configuration the
// program uses and the configuration folder (which must hold the field-label
// database "Pravelo.fbt"). A missing or damaged configuration is repaired from
// the installation's values or located by the user (restore_configuration.h).
#include "platform/registry/registry.h"
#include "services/app_language.h"

#include <QString>
#include <functional>

namespace fer {

// "TraceLevel" under HKCU <ProductRegKey>\<VersionKey>\Options (0 when absent).
extern int TraceLevel;
// Registry path of the product below the hive ("Software\Lumet\pravelo"
// unless an edition key replaces it).
extern QString ProductKey;
// The hive whose configuration is used: the current user's after a successful start.
extern platform::HKEY CfgRoot;
// The configuration folder found at start-up, with a trailing separator.
extern QString StartupCfgFolder;
// The edition the program runs as: empty for the standard edition.
extern QString EditionCode;

// <ProductKey>\<VersionKey>
QString VersionRegKey();
// <ProductKey>\<VersionKey>\<AppLanguage>
QString LanguageRegKey();
// <ProductKey>\<VersionKey>\Options
QString OptionsRegKey();

// What the start-up asks of the user; tests replace the members.
struct TStartupUi {
    // The folder chooser for a folder key (AFR, CFG ...) starting at `folder`:
    // true and the chosen folder when the user confirms.
    std::function<bool(const QString& key, QString& folder)> chooseDataFolder;
    // The configuration-folder dialog: 0 search a folder, 1 restore the
    // installation's values, 2 cancel the start.
    std::function<int()> restoreCfgDialog;
    // An information box.
    std::function<void(const QString& text)> information;
    // The dialog that replaces a folder that is not valid, for its key and
    // folder: 0 cancel, 1 restore the installation's folder, 2 choose one.
    std::function<int(const QString& key, const QString& folder)> choixRepDialog;
};
TStartupUi& StartupUi();
// Puts the program's own dialogs back.
void ResetStartupUi();

// The product key of an edition: the edition's own key when it can be opened
// under the current user or else the local machine, otherwise the default.
QString ProductKeyForEdition(const QString& editionCode);

// 0 when the key has a "CFG" folder that holds "Pravelo.fbt" (found whatever
// its letter case); 1 when the key or the value is missing; 2 when the folder
// is empty or lacks the file. Leaves the folder in StartupCfgFolder.
int CheckCfgKey(platform::HKEY root, const QString& key);
// AppLanguage from the language override ("FRA" when none), written back as
// the override; only the part before a comma is kept.
void InitAppLanguage();
// The whole start-up configuration; raises EFerFileSilence when the user
// cancels the start or the installation is broken (after its message).
void InitStartupConfig();

// The splash logo of a default standard (empty: none).
QString StandardLogoName(const QString& standard);
// Reads "DefaultNorme" of the language key (current user, else local machine)
// and answers its logo.
QString ReadDefaultStdLogo();

// Does nothing in a second start.
void StartupConfigurationInit();
// The start-up trace file (written when TraceLevel is above 0): Pravelo_trace.txt
// in the user's data folder.
QString StartupTraceFile();

} // namespace fer
