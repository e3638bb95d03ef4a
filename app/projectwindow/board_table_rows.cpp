#include "projectwindow/board_table_rows.h"

#include "boards/board_list.h"
#include "document/enclosure_sheets.h"
#include "platform/files/disk_lookups.h"
#include "platform/sql/jet_types.h"
#include "platform/sql/sql_connection.h"
#include "projectwindow/mdi_child.h"
#include "records/rec_tab.h"

#include <QHash>
#include <QLoggingCategory>
#include <exception>
#include <optional>

Q_LOGGING_CATEGORY(lcProjectTables, "ferlan.projecttables")

namespace fer {

namespace {

void LogRowFailure(const QString& what, const std::exception& e)
{
    qCWarning(lcProjectTables).noquote() << QStringLiteral("%1 : %2").arg(what, QString::fromUtf8(e.what()));
}

// The connection when the project's database has the table.
platform::SqlConnection* WithTable(TMDIChild& doc, const QString& table)
{
    platform::SqlConnection* db = doc.CfgConnection();
    return db && db->tableExists(table) ? db : nullptr;
}

// The column `column` of the rows of `table` that hold `oldValue` (letter
// case ignored) takes `newValue`; the number of rows changed.
int ReplaceInColumn(platform::SqlConnection& db, const QString& table, const QString& column, const QString& oldValue,
                    const QString& newValue)
{
    return db.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE upper(%2) = upper(?)")
                          .arg(platform::QuoteIdentifier(table), platform::QuoteIdentifier(column)),
                      {newValue, oldValue});
}

// The sheets found (or made) under their board's reference within the run, as
// long as the connection's content stands where it stood after them: a board
// written again and again by the calculation asks its sheet once. Anything
// written to the database, another opening or the next run asks again. The
// default row that new sheets copy is read once too: the sheets written here
// never change it.
struct TSheetsUpToDate {
    const platform::SqlConnection* Db = nullptr;
    std::uint64_t Epoch = 0;
    platform::SqlContentStamp Stamp;
    QHash<QString, QString> RepereOfGuid;
    std::optional<platform::SqlRecordset> Defaults;

    bool Holds(const platform::SqlConnection& db, std::uint64_t epoch) const
    {
        return epoch != 0 && Db == &db && Epoch == epoch && Stamp.opening != 0 && Stamp == db.contentStamp();
    }
};

TSheetsUpToDate& SheetsUpToDate()
{
    thread_local TSheetsUpToDate sheets;
    return sheets;
}

// Whether the sheet of `guid` is known to be named `repere` within this run.
bool SheetKnown(const platform::SqlConnection& db, const QString& guid, const QString& repere)
{
    const TSheetsUpToDate& kept = SheetsUpToDate();
    if (!kept.Holds(db, platform::DiskLookupScope::epoch()))
        return false;
    const auto it = kept.RepereOfGuid.constFind(guid);
    return it != kept.RepereOfGuid.cend() && *it == repere;
}

void MajInfArmoireKept(platform::SqlConnection& db, const QString& guid, const QString& repere)
{
    TSheetsUpToDate& kept = SheetsUpToDate();
    const std::uint64_t epoch = platform::DiskLookupScope::epoch();
    if (epoch == 0) {
        kept = TSheetsUpToDate{};
        MajInfArmoire(db, guid, repere);
        return;
    }
    // Only this call writes between the two stamps: what was kept before
    // still stands after it. Kept afresh, every sheet's reference is read
    // in one query: a run writes every board, each of which would ask its
    // own row of the table otherwise.
    if (!kept.Holds(db, epoch)) {
        kept.RepereOfGuid = SheetReferencesByGuid(db);
        kept.Defaults.reset();
    }
    // The default row's own sheet is the default row: it is not kept.
    const bool isDefault = guid == QLatin1String(kArmoireDefaultGuid);
    // A sheet that bears the reference already (letter case ignored) is
    // left as it is, as MajInfArmoire leaves it.
    if (const auto it = kept.RepereOfGuid.constFind(guid);
        isDefault || it == kept.RepereOfGuid.cend() || it->compare(repere, Qt::CaseInsensitive) != 0) {
        if (isDefault) {
            kept.Defaults.reset();
            MajInfArmoire(db, guid, repere);
        } else {
            MajInfArmoire(db, guid, repere, kept.Defaults);
        }
    }
    kept.Db = &db;
    kept.Epoch = epoch;
    kept.Stamp = db.contentStamp();
    kept.RepereOfGuid.insert(guid, repere);
}

} // namespace

void MajInfArmoire(TMDIChild& doc, const TRecTab& rec)
{
    const QString guid = rec.TabEx.GUID.text();
    if (guid.isEmpty())
        return;
    try {
        const QString repere = rec.TabData.RepTab.text();
        // A sheet already written in this run stands as it was (it was written, so the table is there).
        if (const platform::SqlConnection* db = doc.CfgConnection(); db && SheetKnown(*db, guid, repere))
            return;
        if (platform::SqlConnection* db = WithTable(doc, QLatin1String(kArmoireTable)))
            MajInfArmoireKept(*db, guid, repere);
    } catch (const std::exception& e) {
        LogRowFailure(QStringLiteral("Fiche armoire %1").arg(rec.TabData.RepTab.text()), e);
    }
}

void EffaceArmoire(TMDIChild& doc, const QString& guid)
{
    if (guid.isEmpty())
        return;
    try {
        if (platform::SqlConnection* db = WithTable(doc, QLatin1String(kArmoireTable)))
            EffaceArmoire(*db, guid);
    } catch (const std::exception& e) {
        LogRowFailure(QStringLiteral("Fiche armoire %1").arg(guid), e);
    }
}

void EffaceFoliosDistrib(TMDIChild& doc, const QString& guid)
{
    if (guid.isEmpty())
        return;
    if (platform::SqlConnection* db = WithTable(doc, QStringLiteral("Folios")))
        db->execute(QStringLiteral("DELETE FROM Folios WHERE upper(DistribAttache) = upper(?)"), {guid});
    if (platform::SqlConnection* db = WithTable(doc, QStringLiteral("CirOnFolio")))
        db->execute(QStringLiteral("DELETE FROM CirOnFolio WHERE upper(DistributionGUID) = upper(?)"), {guid});
}

void RemplaceGUIDPertesJoule(TMDIChild& doc, const QString& oldGuid, const QString& newGuid)
{
    if (oldGuid.isEmpty())
        return;
    if (platform::SqlConnection* db = WithTable(doc, QStringLiteral("PertesJoule"));
        db && ReplaceInColumn(*db, QStringLiteral("PertesJoule"), QStringLiteral("CirGUID"), oldGuid, newGuid) > 0)
        doc.SetAffModified(true);
}

bool RemplaceGUIDInfoArmoire(TMDIChild& doc, const QString& oldGuid, const QString& newGuid)
{
    try {
        platform::SqlConnection* db = WithTable(doc, QLatin1String(kArmoireTable));
        if (!db)
            return true;
        if (!RemplaceGUIDInfoArmoire(*db, oldGuid, newGuid))
            return false;
        doc.SetAffModified(true);
    } catch (const std::exception& e) {
        LogRowFailure(QStringLiteral("Fiche armoire %1").arg(oldGuid), e);
    }
    return true;
}

void RemplaceGUIDFoliosRows(TMDIChild& doc, const QString& oldGuid, const QString& newGuid)
{
    if (platform::SqlConnection* db = WithTable(doc, QStringLiteral("Folios"));
        db && ReplaceInColumn(*db, QStringLiteral("Folios"), QStringLiteral("DistribAttache"), oldGuid, newGuid) > 0)
        doc.SetAffModified(true);
}

void RemplaceGUIDArcFlash(TMDIChild& doc, const QString& oldGuid, const QString& newGuid)
{
    // The study's rows, named after the board that has the new GUID.
    if (platform::SqlConnection* db = WithTable(doc, QStringLiteral("ArcFlash"));
        db && ReplaceInColumn(*db, QStringLiteral("ArcFlash"), QStringLiteral("TabGUID"), oldGuid, newGuid) > 0) {
        if (const TIdx* board = doc.Tableaux().GetIdx(doc.Tableaux().NoItemByGUID(newGuid)))
            db->execute(QStringLiteral("UPDATE ArcFlash SET TabRep = ? WHERE upper(TabGUID) = upper(?)"),
                        {board->Repere.text(), newGuid});
        doc.SetAffModified(true);
    }
    if (platform::SqlConnection* db = WithTable(doc, QStringLiteral("ArcFlashDetail"));
        db && ReplaceInColumn(*db, QStringLiteral("ArcFlashDetail"), QStringLiteral("TabGUID"), oldGuid, newGuid) > 0)
        doc.SetAffModified(true);
}

} // namespace fer
