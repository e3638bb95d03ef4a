#pragma once
// The file-output settings of a project's documents and dossiers, as the
// project's configuration database keeps them (its "ParamFichier" table).
#include <QString>
#include <QVariantMap>

#include <vector>

namespace platform {
class SqlConnection;
}

namespace fer {

class TProjectDocument;

// One row of the table: its columns by name.
using TFileOutputSetting = QVariantMap;

// Reads the table into the document's `FParamFichier`, rows in dossier and
// document order. Without a connection, or when the database has no such
// table or cannot be read, the document keeps no setting: the documents then
// take their models' own settings.
void LoadParamFichier(TProjectDocument& doc, platform::SqlConnection* connection);

} // namespace fer
