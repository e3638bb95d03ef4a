/*
 * Saves the rows of one enclosure sheet as a self-contained undo entry and puts them back.
 * EnclosureSheetEntry serialises the rows found for a GUID, JournalEnclosureSheet hands that entry
 * to the project's undo recorder, and RestoreEnclosureSheet checks an entry before replacing the
 * sheet's present rows with the saved ones.
 */
#include "document/enclosure_sheet_undo.h"

#include "document/enclosure_sheets.h"
#include "document/project_document.h"
#include "document/undo_extensions.h"
#include "document/undo_recorder.h"
#include "platform/sql/jet_types.h"
#include "platform/sql/sql_connection.h"

#include <QDataStream>
#include <QIODevice>
#include <QStringList>
#include <QVariantList>

namespace fer {

namespace {

// Bumped whenever the layout of an entry changes.
constexpr qint32 kEntryVersion = 1;

QString Table() { return platform::QuoteIdentifier(QLatin1String(kArmoireTable)); }

} // namespace

QByteArray EnclosureSheetEntry(platform::SqlConnection& db, const QString& guid)
{
    // The column names travel with the values, so restoring does not depend on the order of the
    // table's columns. A sheet without rows gives a valid entry with an empty list.
    platform::SqlRecordset rows = db.select(QStringLiteral("SELECT * FROM %1 WHERE GUID = ?").arg(Table()), {guid});
    QStringList names;
    for (const platform::SqlColumn& c : rows.columns())
        names << c.name;
    QList<QVariantList> values;
    for (rows.first(); !rows.eof(); rows.next()) {
        QVariantList row;
        for (int i = 0; i < rows.fieldCount(); ++i)
            row << rows.value(i);
        values << row;
    }
    QByteArray entry;
    QDataStream out(&entry, QIODevice::WriteOnly);
    // RestoreEnclosureSheet reads these four items in the same order; a change here needs one
    // there and a new kEntryVersion.
    out << kEntryVersion << guid << names << values;
    return entry;
}

bool JournalEnclosureSheet(TProjectDocument& doc, const QString& guid)
{
    TUndoRecorder* undo = doc.FerUndo();
    if (!doc.DB_CFG || guid.isEmpty() || !undo || !undo->UndoActif(kUndoEnclosureSheet))
        return false;
    // The entry holds the sheet as it is at this call, so a change made earlier is already part of
    // it.
    const QByteArray entry = EnclosureSheetEntry(*doc.DB_CFG, guid);
    return undo->JournalData(entry.constData(), int32_t(entry.size()), kUndoEnclosureSheet, 0);
}

bool RestoreEnclosureSheet(platform::SqlConnection& db, const uint8_t* data, int32_t size)
{
    if (!data || size <= 0)
        return false;
    // The bytes are not copied: `data` must stay valid until the entry has been decoded below.
    const QByteArray entry = QByteArray::fromRawData(reinterpret_cast<const char*>(data), size);
    QDataStream in(entry);
    qint32 version = 0;
    QString guid;
    QStringList names;
    QList<QVariantList> values;
    in >> version >> guid >> names >> values;
    if (in.status() != QDataStream::Ok || version != kEntryVersion || guid.isEmpty())
        return false;
    // Only the columns the table has, each row as long as the names.
    QStringList known;
    for (const platform::SqlColumn& c : db.tableColumns(QLatin1String(kArmoireTable)))
        known << c.name;
    for (const QString& n : names)
        if (!known.contains(n, Qt::CaseInsensitive))
            return false;
    for (const QVariantList& row : values)
        if (row.size() != names.size())
            return false;
    QStringList quoted, marks;
    for (const QString& n : names) {
        quoted << platform::QuoteIdentifier(n);
        marks << QStringLiteral("?");
    }
    // Inside a caller's transaction the rows join it, and committing or rolling back is left to
    // the caller.
    const bool own = !db.inTransaction();
    if (own)
        db.beginTransaction();
    try {
        // An entry without rows ends here with the sheet removed, which is the state it recorded.
        db.execute(QStringLiteral("DELETE FROM %1 WHERE GUID = ?").arg(Table()), {guid});
        for (const QVariantList& row : values)
            db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(Table(), quoted.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                       row);
        if (own)
            db.commit();
    } catch (...) {
        if (own)
            db.rollback();
        // The caller sees a database error as an exception; false is kept for an entry that was
        // refused before anything was changed.
        throw;
    }
    return true;
}

} // namespace fer
