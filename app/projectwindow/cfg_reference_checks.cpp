// Project window: the checks of the project's copies of the standard
// receivers and consumption classes, run when a project opens or is created
// and after a reset of those tables.
#include "projectwindow/cfg_reference_checks.h"

#include "projectwindow/mdi_child.h"

#include "catalogues/cfg_table_copies.h"
#include "catalogues/database_open.h"
#include "controls/record_dataset.h"
#include "controls/record_dataset_columns.h"
#include "controls/record_dataset_definitions.h"
#include "helpers/message_dialogs.h"
#include "platform/files/standing_file.h"
#include "platform/sql/jet_types.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <functional>

namespace fer {

namespace {

using platform::QuoteIdentifier;
using platform::SqlConnection;

// The schema the program's database is attached under while its rows are read.
const QString kReference = QStringLiteral("ferlan_reference");

// One table of a family: its record declaration and its key.
struct TRefTable {
    const char* table;
    const char* dataset;
    const char* key;
};

const TRefTable kPuisStandardTrad{"PuisStandardTrad", "FerPuisStdTrad", ""};
const TRefTable kPuisStandard{"PuisStandard", "FerPuisStd", "IDRec"};
const TRefTable kUserPuisStandard{"UserPuisStandard", "FerPuisStd", "IDRec"};
const TRefTable kClasseConsoTrad{"ClasseConsoTrad", "FerPuisStdTrad", ""};
const TRefTable kClasseConso{"ClasseConso", "FerClConso", "IDRec"};

QString Name(const char* text) { return QString::fromLatin1(text); }

const TCertify& Origin(TMDIChild& doc) { return doc.FOrigineVersion; }

// Copied outright: a new project that is no model, or a file older than 5.5.
bool Outright(TMDIChild& doc)
{
    return (doc.IsNewFile() && doc.GetTypDoc() != Doc_Mdl) ||
           (Origin(doc).Version <= 5 && Origin(doc).Revision < 5);
}

// A file recent enough for its translated names to follow a copied table.
bool Recent(TMDIChild& doc) { return Origin(doc).Version > 5 || Origin(doc).Revision > 4; }

// The program's database attached for the time of `work`.
void WithReference(SqlConnection& c, const QString& source, const std::function<void()>& work)
{
    c.attach(source, kReference, true);
    try {
        work();
    } catch (...) {
        c.detach(kReference);
        throw;
    }
    c.detach(kReference);
}

QStringList Columns(SqlConnection& c, const QString& table, const QString& schema)
{
    QStringList out;
    platform::SqlRecordset r =
        c.select(QStringLiteral("SELECT name FROM pragma_table_info(?, ?) ORDER BY cid"), {table, schema});
    for (r.first(); !r.eof(); r.next())
        out << r.value(0).toString();
    return out;
}

QString Quoted(const QStringList& names, const QString& prefix = QString())
{
    QStringList out;
    for (const QString& n : names)
        out << prefix + QuoteIdentifier(n);
    return out.join(QStringLiteral(", "));
}

// The table read and given the columns of its declaration that it lacks;
// raises when it cannot be read. Every row is stepped through, every column
// decoded by SQLite; the values are not copied out, nothing needs them.
void Complete(SqlConnection& c, const TRefTable& t)
{
    c.execute(QStringLiteral("SELECT * FROM %1").arg(QuoteIdentifier(Name(t.table))));
    if (std::unique_ptr<TJvKprFerDataset> declaration = CreateRecordDataset(Name(t.dataset)))
        AddMissingColumns(*declaration, c, Name(t.table));
}

// The program's translated names of one sign appended to the project's
// table, column by column by position for as many columns as the project's
// table has. A name the project already holds (entity and language) is not
// appended twice.
void AppendNames(SqlConnection& c, const QString& source, const TRefTable& trad, const QString& sign)
{
    const QString table = Name(trad.table);
    WithReference(c, source, [&] {
        const QStringList mine = Columns(c, table, QStringLiteral("main"));
        const QStringList theirs = Columns(c, table, kReference);
        const int n = int(std::min(mine.size(), theirs.size()));
        if (n == 0)
            return;
        c.execute(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3 FROM %4.%1 AS s WHERE s.IDEntity %5 0 AND NOT "
                                 "EXISTS (SELECT 1 FROM main.%1 AS m WHERE m.IDEntity = s.IDEntity AND m.Langue = "
                                 "s.Langue)")
                      .arg(QuoteIdentifier(table), Quoted(mine.mid(0, n)), Quoted(theirs.mid(0, n), QStringLiteral("s.")),
                           QuoteIdentifier(kReference), sign));
    });
}

// The project's translated names of one sign replaced by the program's,
// each column taking the program's column of the same name; nothing when
// the program has none of that sign.
void RefreshNames(SqlConnection& c, const QString& source, const TRefTable& trad, const QString& sign)
{
    const QString table = Name(trad.table);
    if (!c.tableExists(table))
        return;
    WithReference(c, source, [&] {
        const QString theirsTable = QStringLiteral("%1.%2").arg(QuoteIdentifier(kReference), QuoteIdentifier(table));
        if (c.select(QStringLiteral("SELECT count(*) FROM %1 WHERE IDEntity %2 0").arg(theirsTable, sign))
                .value(0)
                .toInt() == 0)
            return;
        const QStringList theirs = Columns(c, table, kReference);
        QStringList common;
        for (const QString& column : Columns(c, table, QStringLiteral("main")))
            if (theirs.contains(column, Qt::CaseInsensitive))
                common << column;
        c.execute(QStringLiteral("DELETE FROM main.%1 WHERE IDEntity %2 0").arg(QuoteIdentifier(table), sign));
        c.execute(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM %3 WHERE IDEntity %4 0")
                      .arg(QuoteIdentifier(table), Quoted(common), theirsTable, sign));
    });
}

struct TFamilyCheck {
    TMDIChild& doc;
    SqlConnection& c;
    QString source;
    uint8_t reprise;
    bool result = true;

    // The table copied from the program's database when the project lacks it;
    // true when it was.
    bool Copy(const TRefTable& t)
    {
        return !RestoreMissingTables(c, source, {Name(t.table)}, {Name(t.key)}).isEmpty();
    }
    // A copy said: after a reset as an update, else as a table recreated,
    // unless the project is new, its opening repaired it or a comparison runs.
    void Report(const TRefTable& t)
    {
        const QString table = Name(t.table);
        if (reprise != rfsAucune)
            doc.Warning(QString(), MsgTableMiseAJour(table), 0, mtWarning);
        else if (!doc.IsNewFile() && !doc.FileUpdated && !doc.GetIsModeCompare())
            doc.Warning(QString(), MsgTableRecreee(table), 0, mtWarning);
    }
    // A table of translated names copied in: said.
    void CopyNames(const TRefTable& trad)
    {
        if (Copy(trad))
            Report(trad);
    }
    // A table of entries copied in: for a file recent enough, the translated
    // names of its sign follow the program's, and the copy is said.
    void CopyEntries(const TRefTable& t, const TRefTable& trad, const QString& sign)
    {
        if (!Copy(t) || doc.IsNewFile() || !Recent(doc))
            return;
        RefreshNames(c, source, trad, sign);
        Report(t);
    }
    // The table read and completed; copied when that fails.
    void Check(const TRefTable& t, const std::function<void()>& copy)
    {
        try {
            Complete(c, t);
        } catch (const std::exception&) {
            copy();
            result = false;
        }
    }
};

// A failure is shown once in a check.
void ShowOnce(TMDIChild& doc, const QString& message)
{
    if (doc.ListeAvertissement.contains(message))
        return;
    doc.ListeAvertissement << message;
    ShowMessageEx(message);
}

bool RunFamily(TMDIChild& doc, const QString& source, uint8_t reprise, const std::function<void(TFamilyCheck&)>& run)
{
    SqlConnection* c = doc.CfgConnection();
    if (!c || !platform::ReadableFileOrTold(source))
        return true;
    TFamilyCheck check{doc, *c, source, reprise};
    try {
        c->open();
        run(check);
    } catch (const std::exception& e) {
        ShowOnce(doc, QString::fromUtf8(e.what()));
    }
    return check.result;
}

} // namespace

bool CheckStandardReceiverTables(TMDIChild& doc, uint8_t reprise)
{
    return RunFamily(doc, PuisStdDatabaseFile(), reprise, [&doc](TFamilyCheck& f) {
        // 1. A new project or an old file: the tables it lacks, copied.
        if (Outright(doc)) {
            f.CopyNames(kPuisStandardTrad);
            f.CopyEntries(kPuisStandard, kPuisStandardTrad, QStringLiteral(">"));
            f.CopyEntries(kUserPuisStandard, kPuisStandardTrad, QStringLiteral("<"));
            return;
        }
        // 2. The translated names, completed, then the names asked for again.
        bool namesFailed = false;
        try {
            Complete(f.c, kPuisStandardTrad);
        } catch (const std::exception&) {
            namesFailed = true;
        }
        try {
            if (f.reprise & rfsUtilisateur)
                AppendNames(f.c, f.source, kPuisStandardTrad, QStringLiteral("<"));
            if (f.reprise & rfsStandard)
                AppendNames(f.c, f.source, kPuisStandardTrad, QStringLiteral(">"));
        } catch (const std::exception&) {
            namesFailed = true;
        }
        if (namesFailed) {
            f.CopyNames(kPuisStandardTrad);
            f.result = false;
        }
        // 3-4. The entries. The width the declaration gives Consom is not
        // held by this database's text columns: no statement is needed.
        f.Check(kPuisStandard, [&f] { f.CopyEntries(kPuisStandard, kPuisStandardTrad, QStringLiteral(">")); });
        f.Check(kUserPuisStandard, [&f] { f.CopyEntries(kUserPuisStandard, kPuisStandardTrad, QStringLiteral("<")); });
    });
}

bool CheckConsumptionClassTables(TMDIChild& doc, uint8_t reprise)
{
    return RunFamily(doc, ClasseConsoDatabaseFile(), reprise, [&doc](TFamilyCheck& f) {
        // 1. A new project or an old file: the tables it lacks, copied.
        if (Outright(doc)) {
            f.CopyNames(kClasseConsoTrad);
            f.CopyEntries(kClasseConso, kClasseConsoTrad, QStringLiteral(">"));
            return;
        }
        // 2-4. The translated names, then the classes, completed or copied.
        f.Check(kClasseConsoTrad, [&f] { f.CopyNames(kClasseConsoTrad); });
        f.Check(kClasseConso, [&f] { f.CopyEntries(kClasseConso, kClasseConsoTrad, QStringLiteral(">")); });
    });
}

} // namespace fer
