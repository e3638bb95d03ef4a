/*
 * Opens a catalogue file on a given connection and builds the catalogue paths from the configured
 * folder; a database error while opening is shown to the user and becomes a false answer.
 */
#include "catalogues/database_open.h"

#include "catalogues/catalogue_databases.h"
#include "helpers/message_dialogs.h"

#include <QDir>

namespace fer {

namespace {
QString inFolder(const char* name)
{
    const QString folder = CatalogueDatabasesFolder();
    // Without the empty test, an unset folder would give a path relative to the working directory.
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QLatin1String(name));
}
} // namespace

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

QString CableDatabaseFile() { return inFolder("Pravelo.cdb"); }
QString PuisStdDatabaseFile() { return inFolder("Pravelo.pui"); }
QString ClasseConsoDatabaseFile() { return inFolder("Pravelo.clc"); }

} // namespace fer
