/*
 * Holds an ordered list of names in memory and copies it to and from a one-column table. The
 * editing methods touch only FNames, so a change reaches the database when Save runs; Load
 * replaces the list as a whole. Lookups go through IndexOf, which ignores letter case, and both
 * Insert and Load ask CanAdd before taking a name, which keeps blanks and repeats out. Load and
 * Save each make sure the table exists before they use it.
 */
#include "projectwindow/distribution_favorites.h"

#include "catalogues/cfg_table_copies.h"
#include "platform/files/standing_file.h"
#include "platform/sql/sql_connection.h"

#include <QFileInfo>

namespace fer {

namespace {

const QString kTable = QString::fromLatin1(kDistribFavoritesTable);

// The table from the model configuration database, or made empty when the
// model lacks it too.
void CreateDistribFavorites(platform::SqlConnection& connection, const QString& modelFile)
{
    // An existing table is left as it is, even when it has no rows.
    if (connection.tableExists(kTable))
        return;
    if (platform::ReadableFileOrTold(modelFile))
        RestoreMissingTables(connection, modelFile, {kTable}, {QString()});
    // Asked again because the model file may be unreadable or have no such table; the statement
    // would fail on a table just restored.
    if (!connection.tableExists(kTable))
        connection.execute(QStringLiteral("CREATE TABLE DistribFavorites (Distribution TEXT(25))"));
}

} // namespace

int TDistribFavorites::IndexOf(const QString& name) const
{
    for (int i = 0; i < FNames.size(); ++i)
        if (FNames[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool TDistribFavorites::CanAdd(const QString& name) const { return !name.trimmed().isEmpty() && IndexOf(name) < 0; }

int TDistribFavorites::Insert(const QString& name, int before)
{
    if (!CanAdd(name))
        return -1;
    // With 3 names, 3 is still a valid place and appends, while -1 or 4 is turned into 3.
    if (before < 0 || before > FNames.size())
        before = int(FNames.size());
    FNames.insert(before, name);
    return before;
}

bool TDistribFavorites::RemoveAt(int index)
{
    if (index < 0 || index >= FNames.size())
        return false;
    FNames.removeAt(index);
    return true;
}

// An unknown name gives -1 from IndexOf, which RemoveAt refuses.
bool TDistribFavorites::Remove(const QString& name) { return RemoveAt(IndexOf(name)); }

bool TDistribFavorites::MoveUp(int index)
{
    if (index <= 0 || index >= FNames.size())
        return false;
    FNames.swapItemsAt(index, index - 1);
    return true;
}

bool TDistribFavorites::MoveDown(int index)
{
    if (index < 0 || index + 1 >= FNames.size())
        return false;
    FNames.swapItemsAt(index, index + 1);
    return true;
}

bool TDistribFavorites::Rename(const QString& oldName, const QString& newName)
{
    const int index = IndexOf(oldName);
    if (index < 0 || newName.trimmed().isEmpty())
        return false;
    // The new reference already a favourite: the two become one.
    const int other = IndexOf(newName);
    // Renaming A to B in A, C, B leaves C, B: the entry already there keeps its place. A change of
    // letter case alone finds the same index and falls through to the overwrite below.
    if (other >= 0 && other != index) {
        FNames.removeAt(index);
        return true;
    }
    FNames[index] = newName;
    return true;
}

bool TDistribFavorites::KeepOnly(const std::function<bool(const QString& name)>& exists)
{
    return FNames.removeIf([&exists](const QString& name) { return !exists(name); }) > 0;
}

bool TDistribFavorites::Load(platform::SqlConnection* connection, const QString& modelFile)
{
    FNames.clear();
    if (!connection)
        return false;
    try {
        connection->open();
        CreateDistribFavorites(*connection, modelFile);
        // Save inserts the rows in list order, so ascending rowid gives back the user's order.
        platform::SqlRecordset rows =
            connection->select(QStringLiteral("SELECT Distribution FROM DistribFavorites ORDER BY rowid"));
        for (rows.first(); !rows.eof(); rows.next()) {
            const QString name = rows.value(0).toString().trimmed();
            if (CanAdd(name))
                FNames << name;
        }
        return true;
    } catch (...) {
        // Drops names read before the failure, so a caller never sees half a list.
        FNames.clear();
        return false;
    }
}

bool TDistribFavorites::Save(platform::SqlConnection* connection) const
{
    if (!connection)
        return false;
    try {
        connection->open();
        CreateDistribFavorites(*connection, QString());
        // The delete and the inserts belong together: an insert that throws leaves before the
        // commit. The table is created ahead of the transaction and is not part of it.
        platform::SqlTransaction transaction(*connection);
        connection->execute(QStringLiteral("DELETE FROM DistribFavorites"));
        for (const QString& name : FNames)
            connection->execute(QStringLiteral("INSERT INTO DistribFavorites (Distribution) VALUES (?)"),
                                {name.left(25)});
        transaction.commit();
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace fer
