#pragma once
// The replacement of a data folder that is not valid: the installation's
// folder for that key is offered first (the folder dialog), else the user
// chooses one.
#include <QString>

namespace fer {

// The installation's folder for a folder key (its value under the local
// machine's language key), valid when it exists and, for "CFG" and "BASE",
// holds the key file of that folder ("Pravelo.fbt", "PraveloDB.inf"); empty
// when there is none.
QString InstallationFolder(const QString& typePath);

// The folder that replaces `actualPath` for the key `typePath`; empty when the
// user cancels. Without an installation folder the folder chooser starts from
// `actualPath`; with one, the folder dialog asks first: restore gives the
// installation's folder, choose runs the folder chooser.
QString ChangeDataFolder(const QString& typePath, const QString& actualPath);

} // namespace fer
