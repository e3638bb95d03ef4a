/*
 * Moves whole tables between SQLite database files: the program's defaults into a project's
 * configuration database, and a project's tables back into the program's databases. copyStep adds
 * a cable table that is absent, resetFamily drops a group of tables and rebuilds it in one
 * transaction, and saveAsDefault works in the opposite direction. The primary key is added as a
 * separate step after the copy, which is why column lists travel beside the table names. Errors
 * that need not stop the work are held in an optional and thrown at the end, so a caller can
 * receive an exception although the tables were replaced.
 */
#include "catalogues/cfg_table_copies.h"

#include "catalogues/database_open.h"
#include "helpers/cfg_document.h"
#include "helpers/jet_db_helpers.h"
#include "helpers/message_dialogs.h"
#include "platform/sql/jet_types.h"
#include "platform/sql/table_copy.h"

#include <optional>

namespace fer {

using platform::ESqlError;
using platform::SqlConnection;
using platform::TFieldType;

namespace {

// Schema names under which a second database file is attached to an open connection. A table is
// then reached as ferlan_program.X beside main.X, so one statement can read one file and write the
// other.
const QString kProgram = QStringLiteral("ferlan_program");
const QString kProject = QStringLiteral("ferlan_project");

// What copyStep must know about a cable table: its selection code, its name in both databases and
// the columns of the key added after the copy.
struct TCableTable {
    int code;
    const char* name;
    QStringList key;
    // When true, an ESqlError raised while copying from the cable database is swallowed by
    // copyStep instead of reaching its caller.
    bool copyFailureIgnored;
};

const TCableTable& cableTable(int code)
{
    // Static, so the references and pointers handed out by the two lookups stay valid for the
    // whole run.
    static const TCableTable tables[] = {
        {cctCablesNormeTable, "CablesNormeTable", {QStringLiteral("IDSection")}, false},
        {cctConstCablesTable, "ConstCablesTable", {QStringLiteral("ID")}, false},
        {cctCablesTable, "CablesTable", {QStringLiteral("ID")}, false},
        {cctCPRCables,
         "CPRCables",
         {QStringLiteral("Fabricant"), QStringLiteral("FamilleCable"), QStringLiteral("ClasseCPR")},
         true},
        {cctFRType, "FRType", {QStringLiteral("Fabricant"), QStringLiteral("FamilleCable")}, true},
    };
    for (const auto& t : tables)
        if (t.code == code)
            return t;
    // A code without an entry, cctAll included, falls back to CablesTable; the index 2 depends on
    // the order of the entries above.
    return tables[2];
}

const TCableTable* cableTableNamed(const QString& name)
{
    // Relies on the codes running from 1 to 5 without a gap. A sixth table needs a higher bound
    // here, or its name would not be found.
    for (int code = 1; code <= 5; ++code)
        if (name.compare(QLatin1String(cableTable(code).name), Qt::CaseInsensitive) == 0)
            return &cableTable(code);
    return nullptr;
}

void warnCopy(TCfgDocument* document, const QString& table, bool reset)
{
    if (!document)
        return;
    // A reset is reported whatever the state of the document. The "recreated" message is kept for
    // an existing project that was neither converted nor opened for comparison, where a missing
    // table is unexpected.
    if (reset)
        document->Warning(QString(), MsgTableMiseAJour(table), 0, mtWarning);
    else if (!document->GetIsNewFile() && !document->GetFileUpdated() && !document->GetIsModeCompare())
        document->Warning(QString(), MsgTableRecreee(table), 0, mtWarning);
}

void copyStep(TCfgDocument* document, const QString& dbFileName, SqlConnection* connection, bool reset, int code)
{
    const TCableTable& t = cableTable(code);
    const QString name = QLatin1String(t.name);
    // An existing table is never overwritten here, so the step can be repeated; a caller that
    // wants fresh contents has to drop or replace the table first.
    if (TableExists(connection, name))
        return;
    bool copied = true;
    try {
        SqlConnection source(CableDatabaseFile(), platform::TConnectMode::cmRead);
        // The copy is addressed to the file name and not to the connection, which is why the
        // connection has to wait for the table below before it adds the key.
        SelectIntoFile(source, name, dbFileName);
    } catch (const ESqlError&) {
        if (!t.copyFailureIgnored)
            throw;
        copied = false;
    }
    // Without a connection the table is copied but gets no key.
    if (copied && connection) {
        WaitTableExists(connection, name);
        connection->open();
        platform::AddPrimaryKey(*connection, name, t.key);
    }
    warnCopy(document, name, reset);
}

// Code 0 selects every table, any other value just the table with that code: selection 4 accepts
// cctCPRCables and refuses cctFRType.
bool selected(int selection, int code) { return selection == cctAll || selection == code; }

// Drops of a reset, run inside the caller's transaction: the first error of a
// drop is kept for the caller; engine failures end the transaction at once.
void dropInto(SqlConnection& c, const QString& sql, std::optional<ESqlError>& firstError, bool ignored)
{
    try {
        // The statements are written in the Jet dialect, such as "DELETE * FROM", and have to be
        // translated before SQLite can run them.
        c.execute(platform::TranslateJetStatement(sql));
    } catch (const ESqlError& e) {
        // Rethrown so that the exception leaves the caller's transaction before its commit;
        // carrying on would rebuild tables on a failing engine.
        if (e.isEngineFailure())
            throw;
        if (!ignored && !firstError)
            firstError = e;
    }
}

// Opens no transaction itself: both callers hold one around it, so that a failure on the third
// table also takes back the first two. The lists run in parallel, and a key such as
// "IDDossier,IDDoc" is split into two columns.
QStringList restoreMissing(SqlConnection& c, const QString& schema, const QStringList& tables, const QStringList& keys)
{
    QStringList copied;
    const QStringList present = c.tableNames();
    for (int i = 0; i < tables.size(); ++i) {
        if (present.contains(tables.at(i), Qt::CaseInsensitive))
            continue;
        platform::CopyTableBetweenSchemas(c, tables.at(i), schema, QStringLiteral("main"));
        // A key list that is too short or an empty entry means a table without primary key, as for
        // the label tables.
        if (i < keys.size() && !keys.at(i).isEmpty())
            platform::AddPrimaryKey(c, tables.at(i), keys.at(i).split(QLatin1Char(',')));
        copied << tables.at(i);
    }
    return copied;
}

// Drops (and deletes) on the project's configuration database and the
// re-creation of the family's missing tables from the program database, in
// one transaction; the first failed drop is raised after the commit.
void resetFamily(SqlConnection& c, const QString& programFile, const QStringList& statements,
                 const QList<bool>& ignored, const QStringList& tables, const QStringList& keys)
{
    c.open();
    // Attached before the transaction starts and detached after it has ended, because SQLite
    // refuses to detach a database inside a transaction.
    c.attach(programFile, kProgram, true);
    std::optional<ESqlError> dropError;
    try {
        platform::SqlTransaction t(c);
        for (int i = 0; i < statements.size(); ++i)
            dropInto(c, statements.at(i), dropError, ignored.value(i));
        QStringList available;
        // Read after the drops: a table dropped just above no longer counts as present, while one
        // whose drop failed still does.
        const QStringList present = c.tableNames();
        for (const QString& table : tables) {
            // SQLite treats table names as case-insensitive, hence NOCASE; the count is 1 when the
            // program database has the table and 0 otherwise.
            const auto r = c.select(QStringLiteral("SELECT count(*) FROM %1.sqlite_schema WHERE type = 'table' AND "
                                                   "name = ? COLLATE NOCASE")
                                        .arg(platform::QuoteIdentifier(kProgram)),
                                    {table});
            // Three cases: the program has the table, so it can be rebuilt; neither side has it,
            // which aborts the reset; only the project has it, and it is left alone.
            if (r.value(0).toInt() > 0)
                available << table;
            else if (!present.contains(table, Qt::CaseInsensitive))
                // Nothing to rebuild the table from: the drops are undone.
                throw ESqlError(QStringLiteral("no such table: %1 (%2)").arg(table, programFile), 1);
        }
        // Keys are matched again by name, since leaving out a table shifts the positions. If
        // UserPuisStandard is not available, the tables PuisStandard and PuisStandardTrad get the
        // keys "IDRec" and "" and not the first two of the original list.
        QStringList availableKeys;
        for (const QString& table : available)
            availableKeys << keys.value(tables.indexOf(table));
        restoreMissing(c, kProgram, available, availableKeys);
        t.commit();
    } catch (...) {
        // The transaction object was destroyed on the way to this handler, so it has ended and the
        // detach is possible.
        c.detach(kProgram);
        throw;
    }
    c.detach(kProgram);
    // Thrown after the commit, so the caller learns of the failed drop while the rebuilt tables
    // stay.
    if (dropError)
        throw *dropError;
}

// Replaces Table of the program database Program by the project's copy, keyed
// on Key, and, when LabelTable is given, the label rows of Condition.
void saveAsDefault(TCfgDocument& document, const QString& file, const QString& table, const QStringList& key,
                   const QString& labelTable = QString(), const QString& condition = QString())
{
    std::optional<ESqlError> error;
    SqlConnection target(file);
    // Kept apart from the error because the replacement can raise one and still have copied the
    // table; the key and the labels then have to follow all the same.
    bool copied = false;
    try {
        target.open();
        ReplaceTableFromFile(target, table, document.GetDBNameCFG(), true, &copied);
    } catch (const ESqlError& e) {
        error = e;
    }
    if (copied) {
        platform::AddPrimaryKey(target, table, key);
        if (!labelTable.isEmpty()) {
            try {
                target.attach(document.GetDBNameCFG(), kProject, true);
                const QString qLabel = platform::QuoteIdentifier(labelTable);
                const auto n = target.select(
                    QStringLiteral("SELECT count(*) FROM %1.%2 WHERE %3").arg(kProject, qLabel, condition));
                // Labels are replaced only when the project has some that meet the condition. With
                // none, the program's own label rows stay instead of being deleted without a
                // substitute.
                if (n.value(0).toInt() > 0) {
                    QStringList cols;
                    // The columns are named from the program's table, so the two files may hold
                    // them in a different order; each of them must exist in the project's table
                    // too.
                    for (const auto& col : target.tableColumns(labelTable))
                        cols << platform::QuoteIdentifier(col.name);
                    // Delete and insert belong together: if the insert fails, the old labels must
                    // not be lost. Rows outside the condition are not touched.
                    platform::SqlTransaction t(target);
                    target.execute(QStringLiteral("DELETE FROM main.%1 WHERE %2").arg(qLabel, condition));
                    target.execute(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM %3.%1 WHERE %4")
                                       .arg(qLabel, cols.join(QStringLiteral(", ")), kProject, condition));
                    t.commit();
                }
            } catch (const ESqlError& e) {
                // An error of the table itself takes precedence over one of its labels.
                if (!error)
                    error = e;
            }
            target.detach(kProject);
        }
    }
    if (error)
        throw *error;
}

} // namespace

QString MsgTableMiseAJour(const QString& table)
{
    return QStringLiteral("La table \"%1\" a été mise à jour avec les valeurs par défaut.").arg(table);
}

QString MsgTableRecreee(const QString& table)
{
    return QStringLiteral("La table \"%1\" n'a pas été trouvée dans l'affaire ou est corrompue. La table est recréée.")
        .arg(table);
}

// This function and the four below only fix the code passed to copyStep, so they do nothing when
// the table exists. A failed copy raises ESqlError, except for CPRCables and FRType, which ignore
// it.
void CopyCablesTable(TCfgDocument* d, const QString& f, SqlConnection* c, bool r)
{
    copyStep(d, f, c, r, cctCablesTable);
}
void CopyCablesNormeTable(TCfgDocument* d, const QString& f, SqlConnection* c, bool r)
{
    copyStep(d, f, c, r, cctCablesNormeTable);
}
void CopyConstCablesTable(TCfgDocument* d, const QString& f, SqlConnection* c, bool r)
{
    copyStep(d, f, c, r, cctConstCablesTable);
}
void CopyCPRCables(TCfgDocument* d, const QString& f, SqlConnection* c, bool r) { copyStep(d, f, c, r, cctCPRCables); }
void CopyFRType(TCfgDocument* d, const QString& f, SqlConnection* c, bool r) { copyStep(d, f, c, r, cctFRType); }

void CheckCableTables(TCfgDocument* document, const QString& dbFileName, SqlConnection* connection, int selection,
                      bool reset)
{
    try {
        const TCertify origin = document ? document->GetOrigineVersion() : TCertify{};
        // True for a new document that is not a model, or for an origin with Version at most 5 and
        // Revision below 5: 5.4 qualifies, 5.5 does not. A reset never takes this path.
        const bool fresh = document && !reset &&
                           ((document->GetIsNewFile() && document->GetTypDoc() != Doc_Mdl) ||
                            (origin.Version <= 5 && origin.Revision < 5));
        if (fresh) {
            // Selection is not consulted here, and errors are not caught per table: the first one
            // leaves the loop.
            for (int code : {cctCablesTable, cctFRType, cctCPRCables, cctCablesNormeTable, cctConstCablesTable})
                copyStep(document, dbFileName, connection, reset, code);
        } else if (TableExists(connection, QStringLiteral("CablesTable"))) {
            for (int code : {cctCablesTable, cctCablesNormeTable, cctConstCablesTable, cctCPRCables, cctFRType}) {
                const QString name = QLatin1String(cableTable(code).name);
                // Tables already there are skipped before the try, so their contents and keys stay
                // as they are.
                if (!selected(selection, code) || TableExists(connection, name))
                    continue;
                try {
                    if (code == cctCPRCables && document && document->GetFileUpdated() && connection) {
                        // The cable table of a converted project is replaced by the catalogue's, in one transaction.
                        connection->open();
                        ReplaceTableFromFile(*connection, QStringLiteral("CablesTable"), CableDatabaseFile(), true);
                        // The replaced table needs its key again. An error here or in the
                        // replacement goes to the handler below, and CPRCables is then not copied
                        // in this call.
                        platform::AddPrimaryKey(*connection, QStringLiteral("CablesTable"), {QStringLiteral("ID")});
                    }
                    copyStep(document, dbFileName, connection, reset, code);
                } catch (const std::exception&) {}
            }
        } else {
            // CablesTable is tried first and whatever the selection says, because the check at the
            // end requires it. Each failure is swallowed so that the remaining tables still get
            // their turn.
            try {
                copyStep(document, dbFileName, connection, reset, cctCablesTable);
            } catch (const std::exception&) {}
            for (int code : {cctFRType, cctCPRCables, cctCablesNormeTable, cctConstCablesTable}) {
                if (!selected(selection, code))
                    continue;
                try {
                    copyStep(document, dbFileName, connection, reset, code);
                } catch (const std::exception&) {}
            }
        }
    } catch (const platform::ERtlError& e) {
        ShowMessageEx(e.message());
    }
    // Stands outside the try on purpose of control flow: ECableTableNotFound is itself an
    // ERtlError and would otherwise be shown by the handler above instead of reaching the caller.
    if (!TableExists(connection, QStringLiteral("CablesTable")))
        throw ECableTableNotFound();
}

void DropCfgTable(TCfgDocument& document, const QString& tableName, int selection)
{
    // Done before anything else, so that the document's cable query is not open while its table is
    // being replaced.
    document.CloseCableQuery();
    SqlConnection* c = document.CfgConnection();
    if (!c)
        throw ESqlError(QStringLiteral("The project has no configuration database"), 21);
    std::optional<ESqlError> error;
    bool copied = false;
    try {
        c->open();
        ReplaceTableFromFile(*c, tableName, CableDatabaseFile(), true, &copied);
    } catch (const ESqlError& e) {
        error = e;
    }
    // Tested instead of the error, since a failed drop may come with a successful copy. A name
    // outside the five cable tables gets ID as its key.
    if (copied) {
        const TCableTable* t = cableTableNamed(tableName);
        platform::AddPrimaryKey(*c, tableName, t ? t->key : QStringList{QStringLiteral("ID")});
        warnCopy(&document, tableName, true);
    }
    // With reset true this takes the branches that respect the selection. The table just replaced
    // exists by now and is skipped.
    CheckCableTables(&document, document.GetDBNameCFG(), c, selection, true);
    if (error)
        throw *error;
}

void SaveCableTableAsDefault(TCfgDocument& document, const QString& tableName)
{
    // IDSection is the key of CablesNormeTable; CablesTable and ConstCablesTable are keyed on ID.
    const QString key = tableName.compare(QLatin1String("CablesNormeTable"), Qt::CaseInsensitive) == 0
                            ? QStringLiteral("IDSection")
                            : QStringLiteral("ID");
    saveAsDefault(document, CableDatabaseFile(), tableName, {key});
}

void SavePuisStandardAsDefault(TCfgDocument& document)
{
    // Both receiver tables share the label table PuisStandardTrad, split by the sign of IDEntity:
    // this save replaces the labels above zero, the user receivers' save those below. A label with
    // IDEntity -3 is untouched here.
    saveAsDefault(document, PuisStdDatabaseFile(), QStringLiteral("PuisStandard"), {QStringLiteral("IDRec")},
                  QStringLiteral("PuisStandardTrad"), QStringLiteral("IDEntity>0"));
}

void SaveUserPuisStandardAsDefault(TCfgDocument& document)
{
    saveAsDefault(document, PuisStdDatabaseFile(), QStringLiteral("UserPuisStandard"), {QStringLiteral("IDRec")},
                  QStringLiteral("PuisStandardTrad"), QStringLiteral("IDEntity<0"));
}

void SaveClasseConsoAsDefault(TCfgDocument& document)
{
    // Only labels with a negative IDEntity are replaced; the others in the program's table remain.
    saveAsDefault(document, ClasseConsoDatabaseFile(), QStringLiteral("ClasseConso"), {QStringLiteral("IDRec")},
                  QStringLiteral("ClasseConsoTrad"), QStringLiteral("IDEntity<0"));
}

void ResetPuisStandardTables(TCfgDocument* document, int mode)
{
    if (!document)
        return;
    SqlConnection* c = document->CfgConnection();
    std::optional<ESqlError> error;
    if (c) {
        QStringList statements;
        // Runs parallel to statements: true marks a statement whose ordinary failure is not
        // reported.
        QList<bool> ignored;
        // Mode 0 gives DROP UserPuisStandard and the delete of negative labels, mode 1 the
        // counterpart for PuisStandard, mode 2 three drops. Any other mode gives no statement, and
        // only missing tables are rebuilt.
        if (mode == 0 || mode == 2)
            statements << QStringLiteral("DROP TABLE UserPuisStandard;"), ignored << false;
        if (mode == 1 || mode == 2)
            statements << QStringLiteral("DROP TABLE PuisStandard;"), ignored << false;
        if (mode == 0)
            statements << QStringLiteral("DELETE * FROM PuisStandardTrad WHERE IDEntity<0 ;"), ignored << true;
        if (mode == 1)
            statements << QStringLiteral("DELETE * FROM PuisStandardTrad WHERE IDEntity>0 ;"), ignored << true;
        if (mode == 2)
            statements << QStringLiteral("DROP TABLE PuisStandardTrad;"), ignored << true;
        try {
            // All three tables are passed in every mode, so one that was already missing before
            // the reset is rebuilt as well.
            resetFamily(*c, PuisStdDatabaseFile(), statements, ignored,
                        {QStringLiteral("PuisStandard"), QStringLiteral("UserPuisStandard"),
                         QStringLiteral("PuisStandardTrad")},
                        {QStringLiteral("IDRec"), QStringLiteral("IDRec"), QString()});
        } catch (const ESqlError& e) {
            error = e;
        }
    }
    // Runs even when the reset failed or there is no connection, and before the error is raised.
    document->CheckTablePuissanceStd(true);
    if (error)
        throw *error;
}

void ResetClasseConsoTables(TCfgDocument* document)
{
    if (!document)
        return;
    SqlConnection* c = document->CfgConnection();
    std::optional<ESqlError> error;
    if (c) {
        try {
            // Neither drop is ignored: if both tables were missing, they are rebuilt and the error
            // for ClasseConso, the first one, is raised afterwards.
            resetFamily(*c, ClasseConsoDatabaseFile(),
                        {QStringLiteral("DROP TABLE ClasseConso;"), QStringLiteral("DROP TABLE ClasseConsoTrad;")},
                        {false, false}, {QStringLiteral("ClasseConso"), QStringLiteral("ClasseConsoTrad")},
                        {QStringLiteral("IDRec"), QString()});
        } catch (const ESqlError& e) {
            error = e;
        }
    }
    document->CheckTableClasseConso(true);
    if (error)
        throw *error;
}

QStringList RestoreMissingTables(SqlConnection& connection, const QString& sourceFile, const QStringList& tables,
                                 const QStringList& keys)
{
    connection.open();
    connection.attach(sourceFile, kProgram, true);
    QStringList copied;
    try {
        QStringList available, availableKeys;
        for (int i = 0; i < tables.size(); ++i) {
            const auto r = connection.select(QStringLiteral("SELECT count(*) FROM %1.sqlite_schema WHERE type = "
                                                            "'table' AND name = ? COLLATE NOCASE")
                                                 .arg(platform::QuoteIdentifier(kProgram)),
                                             {tables.at(i)});
            // Unlike resetFamily, a table the source file lacks is passed over without an error.
            // Its key is left out with it, which keeps the two lists aligned.
            if (r.value(0).toInt() > 0)
                available << tables.at(i), availableKeys << keys.value(i);
        }
        // Started after the attach and closed before the detach on both ways out.
        platform::SqlTransaction t(connection);
        copied = restoreMissing(connection, kProgram, available, availableKeys);
        t.commit();
    } catch (...) {
        connection.detach(kProgram);
        throw;
    }
    connection.detach(kProgram);
    return copied;
}

void CheckParamFichierTable(TCfgDocument* document, SqlConnection& connection, const QString& modelFile)
{
    // The columns ParamFichier must have; size is the length of the text columns and 0 for the
    // other kinds.
    static const struct {
        const char* name;
        TFieldType kind;
        int size;
    } columns[] = {
        {"AllwaysImpPgFichier", TFieldType::ftBoolean, 0},
        {"RevisionIndex", TFieldType::ftWideString, 4},
        {"NomGenerique", TFieldType::ftWideString, 255},
        {"Extension", TFieldType::ftWideString, 10},
        {"NomGeneriqueAppExterne", TFieldType::ftWideString, 255},
        {"ExtensionAppExterne", TFieldType::ftWideString, 10},
        {"DefiniAFR", TFieldType::ftBoolean, 0},
        {"TypeFav", TFieldType::ftSmallint, 0},
        {"PT_addautoTj", TFieldType::ftBoolean, 0},
        {"PT_template", TFieldType::ftWideString, 50},
        {"PT_multiple", TFieldType::ftBoolean, 0},
        {"PT_array", TFieldType::ftBoolean, 0},
        {"PT_addCircuitSeparator", TFieldType::ftBoolean, 0},
        {"PT_addCircuitOnApp", TFieldType::ftBoolean, 0},
        // The document's file and folder, which the information lists read.
        {"CheminFic", TFieldType::ftWideString, 255},
        {"NomFic", TFieldType::ftWideString, 255},
    };
    try {
        connection.open();
        // The rows are not used: this read shows whether the table is usable. A database error
        // here, or while columns are added, leads to the rebuild below.
        connection.select(QStringLiteral("SELECT * FROM ParamFichier"));
        const auto present = connection.tableColumns(QStringLiteral("ParamFichier"));
        for (const auto& col : columns) {
            bool found = false;
            for (const auto& p : present)
                found = found || p.name.compare(QLatin1String(col.name), Qt::CaseInsensitive) == 0;
            // Only absent columns are added; one that exists under the same name in any case keeps
            // its type and size.
            if (!found)
                AddColumnOfType(connection, QStringLiteral("ParamFichier"), QLatin1String(col.name), col.size,
                                col.kind);
        }
        return;
    } catch (const platform::EDatabaseError&) {}
    SqlConnection model(modelFile, platform::TConnectMode::cmRead);
    model.open();
    SelectIntoFile(model, QStringLiteral("ParamFichier"), connection.databaseName());
    model.close();
    // The table was written through the file name, so this connection waits until it sees it
    // before the key is added.
    WaitTableExists(&connection, QStringLiteral("ParamFichier"));
    connection.open();
    platform::AddPrimaryKey(connection, QStringLiteral("ParamFichier"),
                            {QStringLiteral("IDDossier"), QStringLiteral("IDDoc")});
    // Passing false means that new, converted and compared documents get no message.
    warnCopy(document, QStringLiteral("ParamFichier"), false);
}

} // namespace fer
