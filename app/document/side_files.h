#pragma once
// Default side files of a project: the configuration folder's symbol library
// and styles, the model configuration database, and the empty style file.
#include <QByteArray>
#include <QString>

namespace platform {
class SqlConnection;
}

namespace fer {

// "STY", a zero byte and the Int32 16: a style file without styles.
QByteArray EmptyStyleFile();
// Copies a configuration-folder file (`name` in the CFG folder) to `target`,
// writable whatever the original's mode; false when it is missing.
bool CopyConfigFile(const QString& name, const QString& target);
// Makes `target` a project configuration database from the model
// configuration (ModelAfr.cfg of the program folder); without a model, a new
// database with the tables the project keeps (the save history). Never
// changes the model.
bool CopyModelCfg(const QString& target);
// Creates the project tables a configuration database lacks; true when one was created.
// For a working copy, whose lasting form is the project file written at saving,
// the change is not flushed to the disk.
bool EnsureProjectCfgTables(const QString& cfgFile, bool workingCopy = false);
// The same on a connection already open to the database: its schema, read at
// the opening, serves for the check. A table that cannot be created (a
// read-only or damaged file) is no error: false, as when nothing was missing.
// (An older project's save history gets the columns it lacks from the
// model's schema as it opens: platform::UpgradeSchemaFromModel.)
bool EnsureProjectCfgTables(platform::SqlConnection& connection);

} // namespace fer
