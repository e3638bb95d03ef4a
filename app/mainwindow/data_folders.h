#pragma once
// The checks and the choice of the program's data folders (configuration,
// manufacturers' base, projects, folio templates ...): a folder is usable
// when it exists and, for "CFG" and "BASE", holds its marker file. A choice
// that gives no usable folder stops the program.
#include "helpers/fer_exceptions.h"
#include "platform/registry/registry.h"

#include <QString>
#include <cstdint>

namespace fer {

// The program cannot go on with the folders it was given.
class EOpenFerReinstall : public EFerError {
public:
    using EFerError::EFerError;
};

// The description of a folder key in the messages and the title of its
// folder dialog; empty for an unknown key (keys compare ignoring case).
QString DataFolderDescription(const QString& key);
QString DataFolderTitle(const QString& key);

// True when "PraveloDB.inf" exists in `folder`; `folder` then names the
// marker's folder with a trailing separator.
bool CheckBaseFolder(QString& folder);
// True when "Pravelo.fbt" exists in `folder` and is a valid configuration
// database; `folder` then ends with a separator.
bool CheckConfigFolder(QString& folder);
// Whether `folder` is usable for `key` (normalised with a trailing separator).
bool DataFolderUsable(const QString& key, QString& folder);

// The folder registered for `key` for the whole machine, when usable.
bool ReadMachineFolder(const QString& key, QString& folder);

// The folder as the dialog shows it: no trailing separators, a bare drive "C:" as "C:\".
QString FolderForDialog(const QString& folder);

// Why the folder `folder` cannot be listed: what stands at its name or on its
// way ("dossier « x » : fichier spécial (socket)"); empty when it can, or
// when nothing stands there.
QString FolderPathRefusal(const QString& folder);
// Why `folder` cannot serve as the data folder of `key` ("CFG", "BASE" ...):
// what stands at its name, on its way, or at its marker file's name; empty
// when nothing stands in the way.
QString DataFolderRefusal(const QString& key, const QString& folder);
// Asks the user for a usable folder for `key` and registers it under the
// start-up configuration's registry root; a cancelled or unusable choice sets
// StartupCode 1001, shows why (the given folder's refusal named), switches
// the settings stores off through `stopStores`, asks the application to quit
// and raises EOpenFerReinstall.
bool BrowseDataFolder(const QString& key, QString& folder, const std::function<void()>& stopStores = {});

// The settings-storage root code of a registry root.
uint8_t RegRootToStorageRoot(platform::HKEY root);

} // namespace fer
