#pragma once
// Copies of catalogue tables between the program's databases and a project's
// configuration database: the cable tables checked when a project opens, the
// resets of a project's tables to the program's defaults, the program's tables
// replaced by a project's, and the file-output settings table.
//
// Every drop-then-copy runs in one transaction on the database it changes: a
// failed copy leaves the old table in place; a failed drop (the table did not
// exist) does not stop the copy and is reported afterwards.
#include "document/cfg_side_files.h"
#include "platform/rtl/rtl_errors.h"
#include "platform/sql/sql_connection.h"

#include <QString>
#include <QStringList>

namespace fer {

class TCfgDocument;

// The project's configuration database still has no CablesTable after the copies.
class ECableTableNotFound : public platform::ERtlError {
public:
    ECableTableNotFound() : platform::ERtlError(QStringLiteral("Table des câbles non trouvée dans la base")) {}
};

// Selection codes of the cable tables (0: all five).
enum TCableTableCode : int {
    cctAll = 0,
    cctCablesNormeTable = 1,
    cctConstCablesTable = 2,
    cctCablesTable = 3,
    cctCPRCables = 4,
    cctFRType = 5,
};

// The message after a copy made by a reset, and after a copy made while a project opens.
QString MsgTableMiseAJour(const QString& table);
QString MsgTableRecreee(const QString& table);

// Copies the cable tables the project's configuration database lacks from the
// program's cable database (CableDatabaseFile) into DbFileName
// and gives them their keys; warns about each copy. Raises
// ECableTableNotFound when CablesTable is still missing at the end; other
// errors are shown.
void CheckCableTables(TCfgDocument* document, const QString& dbFileName, platform::SqlConnection* connection,
                      int selection, bool reset);
// The five copy steps of CheckCableTables.
void CopyCablesTable(TCfgDocument* document, const QString& dbFileName, platform::SqlConnection* connection,
                     bool reset);
void CopyCablesNormeTable(TCfgDocument* document, const QString& dbFileName, platform::SqlConnection* connection,
                          bool reset);
void CopyConstCablesTable(TCfgDocument* document, const QString& dbFileName, platform::SqlConnection* connection,
                          bool reset);
void CopyCPRCables(TCfgDocument* document, const QString& dbFileName, platform::SqlConnection* connection, bool reset);
void CopyFRType(TCfgDocument* document, const QString& dbFileName, platform::SqlConnection* connection, bool reset);

// Replaces one cable table of the project by the program's and copies the
// other missing tables of Selection. The drop's error is raised afterwards.
void DropCfgTable(TCfgDocument& document, const QString& tableName, int selection);

// Replace a table of a program database by the project's copy (and, for the
// receivers and classes, their label rows).
void SaveCableTableAsDefault(TCfgDocument& document, const QString& tableName);
void SavePuisStandardAsDefault(TCfgDocument& document);
void SaveUserPuisStandardAsDefault(TCfgDocument& document);
void SaveClasseConsoAsDefault(TCfgDocument& document);

// Drop the project's standard-receiver tables of Mode (0 user receivers and
// their labels, 1 standard receivers and their labels, 2 all three tables) or
// its consumption-class tables, and rebuild the missing ones from the
// program's databases, in one transaction.
void ResetPuisStandardTables(TCfgDocument* document, int mode);
void ResetClasseConsoTables(TCfgDocument* document);

// Copies into Connection's database every table of Tables that it lacks from
// the database file SourceFile, with the key of Keys (same position, columns
// separated by ","; empty: none), in one transaction. Returns the tables copied.
QStringList RestoreMissingTables(platform::SqlConnection& connection, const QString& sourceFile,
                                 const QStringList& tables, const QStringList& keys);

// Makes sure ParamFichier of Connection's database can be read and has its
// columns; recreates it from the model configuration database when it cannot.
void CheckParamFichierTable(TCfgDocument* document, platform::SqlConnection& connection,
                            const QString& modelFile = ModelCfgFileName());

} // namespace fer
