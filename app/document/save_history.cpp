#include "document/save_history.h"

#include "platform/rtl/date_time.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <functional>

namespace fer {

namespace {

// Runs `body` on a private connection to `file` (one that does not wait for
// the disk when `noDiskSync`).
template <typename F>
auto WithDatabase(const QString& file, F body, bool noDiskSync = false)
    -> decltype(body(std::declval<QSqlDatabase&>()))
{
    const QString name = QStringLiteral("history-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    using R = decltype(body(std::declval<QSqlDatabase&>()));
    R result{};
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (QFileInfo(file).isFile() && db.open()) {
            if (noDiskSync)
                QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous=OFF"));
            result = body(db);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

QString VersionText(int v, int r, int i) { return QStringLiteral("%1.%2.%3").arg(v).arg(r).arg(i); }

bool Insert(QSqlDatabase& db, const TSaveHistoryRow& row, QString* error)
{
    QSqlQuery q(db);
    q.prepare(
        QStringLiteral("INSERT INTO SaveHistory (ExeVersion, SaveType, IndiceG, DateMaj, Advancement, "
                       "UserName, UserInitials) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(row.exeVersion);
    q.addBindValue(row.saveType);
    q.addBindValue(row.indiceG);
    q.addBindValue(row.dateMaj == 0 ? QVariant() : QVariant(row.dateMaj));
    q.addBindValue(row.advancement);
    q.addBindValue(row.userName);
    q.addBindValue(row.userInitials);
    if (!q.exec()) {
        if (error)
            *error = q.lastError().text();
        return false;
    }
    return true;
}

} // namespace

bool HasSaveHistoryTable(const QString& cfgFile)
{
    return WithDatabase(cfgFile, [](QSqlDatabase& db) {
        return db.tables().contains(QStringLiteral("SaveHistory"), Qt::CaseInsensitive);
    });
}

bool AppendSaveHistory(const QString& cfgFile, const TSaveHistoryEvent& e, QString* error, TSaveHistoryWrite how)
{
    // With the table optional, a database that is absent or cannot be opened
    // has no history to keep, as one without the table.
    if (!QFileInfo(cfgFile).isFile()) {
        if (how.tableOptional)
            return true;
        if (error)
            *error = QStringLiteral("%1: base de configuration absente").arg(cfgFile);
        return false;
    }
    bool opened = false;
    const bool ok = WithDatabase(
        cfgFile,
        [&](QSqlDatabase& db) {
        opened = true;
        if (how.tableOptional && !db.tables().contains(QStringLiteral("SaveHistory"), Qt::CaseInsensitive))
            return true;
        QSqlQuery count(db);
        if (!count.exec(QStringLiteral("SELECT COUNT(*) FROM SaveHistory WHERE IDVersion <> 0")) || !count.next()) {
            if (error)
                *error = count.lastError().text();
            return false;
        }
        const bool empty = count.value(0).toInt() == 0;
        count.finish();
        if (!e.newDocument && empty && (e.saveType == sConvert || e.saveType == sMaj)) {
            TSaveHistoryRow creation;
            creation.exeVersion = VersionText(e.origin.OrgVersion, e.origin.OrgRevision, e.origin.OrgIndice);
            creation.saveType = sNew;
            creation.dateMaj = e.dateCreation;
            if (!Insert(db, creation, error))
                return false;
            if (QFileInfo(e.fileName).isFile()) {
                TSaveHistoryRow last;
                last.exeVersion = VersionText(e.origin.Version, e.origin.Revision, e.origin.Indice);
                last.saveType = sMaj;
                last.indiceG = e.indiceG;
                last.dateMaj = platform::QDateTimeToDateTime(QFileInfo(e.fileName).lastModified());
                if (!Insert(db, last, error))
                    return false;
            }
        }
        TSaveHistoryRow row;
        row.exeVersion = e.exeVersion;
        row.saveType = e.newDocument ? sNew : e.saveType;
        row.indiceG = e.indiceG;
        row.dateMaj = platform::Now();
        row.advancement = e.status;
        row.userName = e.userName;
        row.userInitials = e.userInitials;
        return Insert(db, row, error);
        },
        how.workingCopy);
    return ok || (!opened && how.tableOptional);
}

std::vector<TSaveHistoryRow> ReadSaveHistory(const QString& cfgFile)
{
    return WithDatabase(cfgFile, [](QSqlDatabase& db) {
        std::vector<TSaveHistoryRow> rows;
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT ExeVersion, SaveType, IndiceG, DateMaj, Advancement, UserName, "
                                   "UserInitials FROM SaveHistory WHERE IDVersion <> 0 ORDER BY IDVersion")))
            return rows;
        while (q.next()) {
            TSaveHistoryRow r;
            r.exeVersion = q.value(0).toString();
            r.saveType = q.value(1).toInt();
            r.indiceG = q.value(2).toString();
            r.dateMaj = q.value(3).toDouble();
            r.advancement = q.value(4).toInt();
            r.userName = q.value(5).toString();
            r.userInitials = q.value(6).toString();
            rows.push_back(r);
        }
        return rows;
    });
}

} // namespace fer
