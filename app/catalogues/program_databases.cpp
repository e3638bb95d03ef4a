/*
 * Keeps one set of database connections for the run and opens a connection on a file, turning a
 * database error into a message and false.
 */
#include "catalogues/program_databases.h"

#include "helpers/message_dialogs.h"

namespace fer {

TProgramDatabases& ProgramDatabases()
{
    static TProgramDatabases databases;
    return databases;
}

bool OpenDataBaseTryPasswords(platform::SqlConnection& connection, const QString& fileName)
{
    connection.setDatabaseName(fileName);
    try {
        connection.open();
    } catch (const platform::EDatabaseError& e) {
        ShowMessageEx(e.message());
    }
    return connection.isOpen();
}

} // namespace fer
