#pragma once
// Creation, repair and renewal of the user's configuration (current user's
// registry) from the installation's (local machine's), run once during
// start-up: the full restore with the user's projects folder and the
// demonstration projects, the reset on a new release, the folder refresh on a
// new build, and the dialog for a configuration folder that cannot be found.
#include "platform/registry/registry.h"

#include <QString>

namespace fer {

// The user's projects folder of a full restore: the documents folder followed
// by "Pravelo/" (empty when the system gives no documents folder).
QString UserProjectsFolder();

// Full restore of a missing user configuration; sets CfgRoot. An installation
// without the language's configuration stops the start (FatalQuit).
void RestoreConfiguration();
// Copies the installation's keys into the user's; answers the hive to use.
platform::HKEY RestoreInstallValues();
// Copies one key from the local machine to the current user: values (only the
// five theme colours when `coloursOnly`), then the listed sub-keys the user lacks.
void CopyRegistryKey(const QString& key, bool coloursOnly);
// True when it deleted the user's version key (stored release differs).
bool ResetUserKeysOnNewRelease();
// True when it copied the folder values (stored build differs).
bool RefreshUserFoldersOnNewBuild();
// The dialog flow for a missing configuration folder; raises EFerFileSilence on cancel.
void ShowRestoreCfgDialog();

} // namespace fer
