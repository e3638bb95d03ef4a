#pragma once
// Opening of a database file by the program's connection layer.
#include "platform/sql/sql_connection.h"

#include <QString>

namespace fer {

// Points Connection at FileName and opens it. The databases have no password,
// so this is one plain opening; a failure shows the database's text. Answers
// whether the connection is open.
bool OpenDataBaseTryPasswords(platform::SqlConnection& connection, const QString& fileName);

// The files of the program's catalogue databases in the catalogue-database
// folder (SetCatalogueDatabasesFolder): Pravelo.cdb, Pravelo.pui, Pravelo.clc;
// empty while no folder is set.
QString CableDatabaseFile();
QString PuisStdDatabaseFile();
QString ClasseConsoDatabaseFile();

} // namespace fer
