/*
 * Copies receivers or consumption classes, with their names in each language, between the
 * program's database and an exchange file. Both directions go through MergeRow, which finds the
 * matching row in the target and updates it, or adds a new one, then takes care of the names.
 * ExportRows works on a scratch copy and replaces the file only at the end; ImportRows writes
 * straight into the database, inside a transaction. Whether the target table had rows is asked
 * once before the first row, since that decides if ids are kept.
 */
#include "catalogues/std_power_exchange.h"

#include "platform/files/durable_file.h"
#include "platform/files/open_file.h"
#include "platform/sql/jet_types.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace fer {

namespace {

// The columns that an update may change and that an insert copies besides its keys. TypRecept is
// here although receivers are also matched by it, because InsertRow takes it from this list. A new
// column must be added here to be exchanged.
const QStringList& ValueColumns(TExchangeKind kind)
{
    static const QStringList powers{
        QStringLiteral("TypeConso"),    QStringLiteral("TypRecept"), QStringLiteral("PElectrique"),
        QStringLiteral("Polarite"),     QStringLiteral("Rendmnt"),   QStringLiteral("INominal"),
        QStringLiteral("Is50Hz"),       QStringLiteral("Is60Hz"),    QStringLiteral("IsDC"),
        QStringLiteral("KUtilisation"), QStringLiteral("KFoison"),   QStringLiteral("CosPhi"),
        QStringLiteral("CosPhiDem"),    QStringLiteral("IdSurIn"),   QStringLiteral("UnMin"),
        QStringLiteral("UnMax")};
    static const QStringList classes{QStringLiteral("Coef1"), QStringLiteral("Coef2"), QStringLiteral("CoefNext")};
    return kind == TExchangeKind::StdPowers ? powers : classes;
}

QString NamesTable(TExchangeKind kind)
{
    return kind == TExchangeKind::StdPowers ? QStringLiteral("PuisStandardTrad") : QStringLiteral("ClasseConsoTrad");
}

// The row of `target` that `source` matches (receivers: the same product key,
// consumption and receiver kind; classes: the same id, set and kinds); its id,
// or a null value.
QVariant MatchingId(TExchangeKind kind, TCatalogueConnection& target, const QString& table,
                    const platform::SqlRecordset& source)
{
    // The table name cannot be bound as a parameter, so it is quoted; the values are bound. The
    // kind is compared with IS, which lets null match null, where = would match nothing.
    const QString t = platform::QuoteIdentifier(table);
    platform::SqlRecordset found =
        kind == TExchangeKind::StdPowers
            ? target.select(QStringLiteral("SELECT IDRec FROM %1 WHERE Fichier = ? COLLATE NOCASE AND Consom = ? "
                                           "COLLATE NOCASE AND TypRecept IS ?")
                                .arg(t),
                            {source.value(QStringLiteral("Fichier")), source.value(QStringLiteral("Consom")),
                             source.value(QStringLiteral("TypRecept"))})
            : target.select(QStringLiteral("SELECT IDRec FROM %1 WHERE IDRec = ? AND ClassName = ? COLLATE NOCASE "
                                           "AND TypeRecepteur IS ?")
                                .arg(t),
                            {source.value(QStringLiteral("IDRec")), source.value(QStringLiteral("ClassName")),
                             source.value(QStringLiteral("TypeRecepteur"))});
    // When several rows match, the first one returned is taken.
    return found.isEmpty() ? QVariant() : found.value(0);
}

// The id a new row of `table` gets: below the user's receivers, above the others.
qint64 NextFreeId(TCatalogueConnection& target, const QString& table)
{
    // User receivers count downwards and so stay apart from the others: a lowest id of -7 gives
    // -8, a highest of 120 in another table gives 121. An empty table gives -1 or 1. Nothing is
    // reserved, so the row must be inserted before the next id is asked for.
    const bool user = table.compare(QStringLiteral("UserPuisStandard"), Qt::CaseInsensitive) == 0;
    const QVariant v = target
                           .select(QStringLiteral("SELECT %1(IDRec) FROM %2")
                                       .arg(user ? QStringLiteral("Min") : QStringLiteral("Max"),
                                            platform::QuoteIdentifier(table)))
                           .value(0);
    const qint64 edge = v.isNull() ? 0 : v.toLongLong();
    return user ? edge - 1 : edge + 1;
}

// Changes the values of row `id` that `source` gives (not null).
void UpdateValues(TExchangeKind kind, TCatalogueConnection& target, const QString& table, const QVariant& id,
                  const platform::SqlRecordset& source)
{
    QStringList sets;
    QVariantList values;
    for (const QString& column : ValueColumns(kind)) {
        // A column that the source lacks or leaves null is skipped, so the target keeps its own
        // value there.
        if (!source.hasField(column) || source.isNull(column))
            continue;
        sets << platform::QuoteIdentifier(column) + QStringLiteral(" = ?");
        values << source.value(column);
    }
    // Without any column the SET list would be empty and the statement invalid.
    if (sets.isEmpty())
        return;
    // The id comes last because its mark is the last one in the statement.
    values << id;
    target.execute(QStringLiteral("UPDATE %1 SET %2 WHERE IDRec = ?")
                       .arg(platform::QuoteIdentifier(table), sets.join(QStringLiteral(", "))),
                   values);
}

// The caller chooses the id. Columns and values are filled in step, so that each mark of the
// statement meets its value.
void InsertRow(TExchangeKind kind, TCatalogueConnection& target, const QString& table, qint64 id,
               const platform::SqlRecordset& source)
{
    QStringList columns{QStringLiteral("IDRec")};
    QVariantList values{id};
    const QStringList keys = kind == TExchangeKind::StdPowers
                                 ? QStringList{QStringLiteral("Fichier"), QStringLiteral("Consom")}
                                 : QStringList{QStringLiteral("ClassName"), QStringLiteral("TypeRecepteur")};
    for (const QString& column : keys + ValueColumns(kind)) {
        // A null value column is left out and takes the table's default, while a null key is
        // written as null. The last test keeps a column from being named twice.
        if (!source.hasField(column) || (source.isNull(column) && !keys.contains(column)) || columns.contains(column))
            continue;
        columns << column;
        values << source.value(column);
    }
    QStringList quoted, marks;
    for (const QString& c : columns) {
        quoted << platform::QuoteIdentifier(c);
        marks << QStringLiteral("?");
    }
    target.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(platform::QuoteIdentifier(table), quoted.join(QStringLiteral(", ")),
                            marks.join(QStringLiteral(", "))),
                   values);
}

// The names of `sourceId` in `from` given to `targetId` in `to`: a language
// already named there gets the new names, another is added.
void MergeNames(TExchangeKind kind, TCatalogueConnection& from, qint64 sourceId, TCatalogueConnection& to,
                qint64 targetId)
{
    // The names table follows from the kind alone, so user receivers and the others share one, and
    // the ids must tell them apart.
    const QString names = platform::QuoteIdentifier(NamesTable(kind));
    platform::SqlRecordset rows =
        from.select(QStringLiteral("SELECT Langue, LongName, ShortName FROM %1 WHERE IDEntity = ?").arg(names),
                    {sourceId});
    for (rows.first(); !rows.eof(); rows.next()) {
        const QVariant langue = rows.value(0), longName = rows.value(1), shortName = rows.value(2);
        // The insert runs only when the update touched no row, so a second exchange renews the
        // names instead of doubling them. Languages that the source does not have stay as they are
        // in the target.
        if (to.execute(QStringLiteral("UPDATE %1 SET LongName = ?, ShortName = ? WHERE IDEntity = ? AND Langue = ?")
                           .arg(names),
                       {longName, shortName, targetId, langue}) == 0)
            to.execute(
                QStringLiteral("INSERT INTO %1 (IDEntity, Langue, LongName, ShortName) VALUES (?, ?, ?, ?)").arg(names),
                {targetId, langue, longName, shortName});
    }
}

// Reads at most one row, so the size of the table does not matter.
bool HasRows(TCatalogueConnection& db, const QString& table)
{
    return !db.select(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(platform::QuoteIdentifier(table))).isEmpty();
}

// One row of the exchange: matched rows change their values (and, with
// `namesOnMatch`, their names), the others are added (with their own id when
// the target had no rows) with their names.
void MergeRow(TExchangeKind kind, TCatalogueConnection& from, const platform::SqlRecordset& row,
              TCatalogueConnection& to, const QString& table, bool targetHadRows, bool namesOnMatch)
{
    // The names are stored under the id of the source, so it is kept for reading them even when
    // the row gets another id in the target.
    const qint64 ownId = row.asInteger(QStringLiteral("IDRec"));
    // With a target that was empty at the start nothing is matched, not even against rows added
    // earlier in the same run.
    if (targetHadRows) {
        const QVariant matched = MatchingId(kind, to, table, row);
        if (!matched.isNull()) {
            UpdateValues(kind, to, table, matched, row);
            if (namesOnMatch)
                MergeNames(kind, from, ownId, to, matched.toLongLong());
            return;
        }
    }
    // In a table whose ids go up to 40, source row 12 becomes 41: its names are read under 12 and
    // written under 41. In a table that was empty it stays 12.
    const qint64 id = targetHadRows ? NextFreeId(to, table) : ownId;
    InsertRow(kind, to, table, id, row);
    MergeNames(kind, from, ownId, to, id);
}

} // namespace

// The extension is added, not exchanged: "motors" becomes "motors.pui" and "motors.txt" becomes
// "motors.txt.pui", while "motors.PUI" stays as it is.
QString WithExchangeExtension(TExchangeKind kind, const QString& file)
{
    const QString ext = kind == TExchangeKind::StdPowers ? QStringLiteral("pui") : QStringLiteral("clc");
    return QFileInfo(file).suffix().compare(ext, Qt::CaseInsensitive) == 0 ? file
                                                                            : file + QLatin1Char('.') + ext;
}

// Adding is always the first choice. Replacing is offered only when the file is not the program's
// own database, because a replacement starts from the template and would drop everything else the
// database holds.
QStringList ExportChoices(TExchangeKind kind, const QString& file, const QString& ownDatabase)
{
    QStringList choices{kind == TExchangeKind::StdPowers ? QStringLiteral("Ajouter les puissances standard au fichier")
                                                         : QStringLiteral("Ajouter les classes de consommation au fichier")};
    // Absolute paths are compared, without regard to case, so a relative path or another spelling
    // in capitals still counts as the same file.
    const QString a = QFileInfo(file).absoluteFilePath(), b = QFileInfo(ownDatabase).absoluteFilePath();
    if (a.compare(b, Qt::CaseInsensitive) != 0)
        choices << QStringLiteral("Remplacer le fichier");
    return choices;
}

// Shows the file name without its folder.
QString ExportExistsInstruction(TExchangeKind kind, const QString& file)
{
    return (kind == TExchangeKind::StdPowers ? QStringLiteral("Le fichier de puissances standard \"%1\" existe")
                                             : QStringLiteral("Le fichier de classes de consommation \"%1\" existe"))
        .arg(QFileInfo(file).fileName());
}

bool ExportRows(TExchangeKind kind, TCatalogueConnection& db, const QString& table, const std::vector<qint64>& ids,
                const QString& file, bool replace, const QString& templateFile, QString& error)
{
    // An existing file is the starting point when rows are added; otherwise the template is. The
    // table is not created here, so whichever is used must already contain it.
    const bool fromTemplate = replace || !QFileInfo::exists(file);
    const QString start = fromTemplate ? templateFile : file;
    QFile source(start);
    if (!platform::OpenFile(source, QIODevice::ReadOnly)) {
        error = QStringLiteral("%1 : %2").arg(start, source.errorString());
        return false;
    }
    const QByteArray bytes = source.readAll();
    source.close();
    // The rows are written into a scratch copy; the file gets its new
    // content whole, written beside it and renamed over it.
    QTemporaryDir scratchDir;
    const QString scratch = scratchDir.filePath(QStringLiteral("export.db"));
    {
        // The inner block closes this file at its end, so that the bytes are written out before
        // the database is opened on it.
        QFile copy(scratch);
        if (!scratchDir.isValid() || !platform::OpenFile(copy, QIODevice::WriteOnly) || copy.write(bytes) != bytes.size()) {
            error = copy.errorString();
            return false;
        }
    }
    try {
        TCatalogueConnection target(scratch);
        // The scratch copy can be lost without harm, so waiting for the disk on each write would
        // only cost time.
        target.setDiskSync(false);
        target.open();
        target.beginTransaction();
        // Asked before the first row is written; afterwards the answer would be true for an empty
        // target too, and the remaining rows would lose their own ids.
        const bool hadRows = HasRows(target, table);
        for (qint64 id : ids) {
            platform::SqlRecordset row =
                db.select(QStringLiteral("SELECT * FROM %1 WHERE IDRec = ?").arg(platform::QuoteIdentifier(table)),
                          {id});
            // An id that no longer has a row is passed over without an error. Names of rows
            // already in the file are left as they are there, hence the false.
            if (!row.isEmpty())
                MergeRow(kind, db, row, target, table, hadRows, false);
        }
        target.commit();
        // Closed before the copy is read back, so that its whole content is in the file.
        target.close();
    } catch (const std::exception& e) {
        // A failure while reading or merging ends here as a text for the caller. The work was done
        // on the scratch copy, so the file still has its former content.
        error = QString::fromUtf8(e.what());
        return false;
    }
    QFile written(scratch);
    if (!platform::OpenFile(written, QIODevice::ReadOnly)) {
        error = written.errorString();
        return false;
    }
    const QByteArray result = written.readAll();
    platform::TAtomicFile out(file);
    // The three steps stop at the first failure, and the file changes only with Commit. A short
    // write may leave ErrorText empty, and then the write error is reported.
    if (!out.Open() || out.File().write(result) != result.size() || !out.Commit()) {
        error = out.ErrorText().isEmpty() ? out.WriteErrorText() : out.ErrorText();
        return false;
    }
    return true;
}

// Returns the number of rows read from the file, whether they changed a row or added one. Unlike
// ExportRows it reports failures by exception.
int ImportRows(TExchangeKind kind, TCatalogueConnection& db, const QString& table, const QString& file)
{
    TCatalogueConnection from(file, platform::TConnectMode::cmRead);
    // Opened and read before the transaction starts, so a file that cannot be read leaves the
    // database untouched.
    from.open();
    platform::SqlRecordset rows =
        from.select(QStringLiteral("SELECT * FROM %1").arg(platform::QuoteIdentifier(table)));
    // Inside a transaction of the caller the rows simply join it, and the caller decides on commit
    // or rollback, also after an exception. Otherwise the import has its own and is taken whole or
    // not at all.
    const bool own = !db.inTransaction();
    if (own)
        db.beginTransaction();
    try {
        const bool hadRows = HasRows(db, table);
        // Every row of the file is taken once, the one after a match too.
        for (rows.first(); !rows.eof(); rows.next()) {
            QVariantList values;
            for (int c = 0; c < rows.fieldCount(); ++c)
                values << rows.value(c);
            // MergeRow reads values by column name, so the single row is given with the columns of
            // the whole set.
            const platform::SqlRecordset row(rows.columns(), {values});
            // The names of a matched row go to the row it matched.
            MergeRow(kind, from, row, db, table, hadRows, true);
        }
        if (own)
            db.commit();
    } catch (...) {
        // The failure may already have ended the transaction, so it is rolled back only while
        // still open.
        if (own && db.inTransaction())
            db.rollback();
        // Passed on unchanged, so the caller learns the reason and no row count is returned.
        throw;
    }
    return rows.rowCount();
}

} // namespace fer
