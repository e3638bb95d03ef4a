#pragma once
// The program-wide modules that the entry makes before the main window: the
// central data module (databases, field labels, record datasets) and the
// image module. They live until the end of the run.
#include <QString>

namespace fer {

struct TDataModuleFolders;

// Makes the data module, then the image module; raises when either cannot be made.
void CreateProgramModules();
// Frees them (the image module first); nothing when they were not made.
void FreeProgramModules();

// What the data module reads of the main window once it exists: its
// configuration and catalogue folders, the start-up configuration folder and
// whether the program's databases are opened exclusively.
TDataModuleFolders MainWindowDataFolders(bool mdbExclusive);
// Gives the data module (when made) the main window's folders.
void SyncDataModuleFolders(bool mdbExclusive);

// The main window's first showing: opens the program's databases from the
// main window's folders in the interface language. Raises what the data
// module raises; without a data module it does nothing.
void OpenProgramDatabases(bool mdbExclusive, const QString& language);
// The start-up message of a failed opening: "Erreur au chargement de
// Pravelo (Code: 1011)", a carriage return and the error.
QString OpenDatabasesFailureMessage(const QString& error);

} // namespace fer
