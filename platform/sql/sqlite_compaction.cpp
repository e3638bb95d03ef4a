#include "platform/sql/sqlite_compaction.h"

#include "platform/files/path_kind.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_error.h"

#include <sqlite3.h>

namespace platform {

void CompactSqliteDatabase(const QString& source, const QString& destination)
{
    const TPathLook target = LookAtPath(destination);
    // Nothing may stand at the new file's name: not even a link, which
    // SQLite would write through.
    if (target.kind != TPathKind::Missing || target.IsLink())
        throw EDatabaseError(QStringLiteral("Database '%1' already exists.").arg(destination));
    try {
        SqlConnection db(source, TConnectMode::cmRead);
        db.open();
        // The copy is read back and written into the project file, whose own
        // sync makes it durable: VACUUM INTO takes this connection's setting
        // and need not flush the copy to the disk.
        db.executeScript(QStringLiteral("PRAGMA synchronous=OFF"));
        db.execute(QStringLiteral("VACUUM INTO ?"), {destination}); // file-open: a new file, nothing at its name (looked at above)
    } catch (const ESqlError& e) {
        if (e.code() == SQLITE_CANTOPEN && e.pathRefusal().isEmpty() && LookAtPath(source).kind == TPathKind::Missing)
            throw EDatabaseError(QStringLiteral("Could not find file '%1'.").arg(source));
        throw EDatabaseError(QStringLiteral("Compaction of '%1' failed: %2").arg(source, QString::fromUtf8(e.what())));
    }
}

} // namespace platform
