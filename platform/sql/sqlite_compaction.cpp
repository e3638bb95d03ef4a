#include "platform/sql/sqlite_compaction.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace platform {

namespace {

QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("ferlan_compaction_%1").arg(counter.fetchAndAddRelaxed(1));
}

} // namespace

void CompactSqliteDatabase(const QString& source, const QString& destination)
{
    if (!QFileInfo(source).isFile())
        throw EDatabaseError(QStringLiteral("Could not find file '%1'.").arg(source));
    if (QFileInfo::exists(destination))
        throw EDatabaseError(QStringLiteral("Database '%1' already exists.").arg(destination));
    const QString name = nextConnectionName();
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(source);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            QSqlQuery q(db);
            // The copy is read back and written into the project file, whose own
            // sync makes it durable: VACUUM INTO takes this connection's setting
            // and need not flush the copy to the disk.
            q.exec(QStringLiteral("PRAGMA synchronous=OFF"));
            if (!q.prepare(QStringLiteral("VACUUM INTO ?"))) {
                error = q.lastError().text();
            } else {
                q.addBindValue(destination);
                if (!q.exec())
                    error = q.lastError().text();
            }
            q.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (!error.isEmpty())
        throw EDatabaseError(QStringLiteral("Compaction of '%1' failed: %2").arg(source, error));
}

} // namespace platform
