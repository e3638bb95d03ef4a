// Project window: the tables of the project's configuration database that
// the tree check makes sure of. A missing table is copied from the model
// database and said; a table that exists gets the columns of its record
// declaration that it lacks; the folio and image rows that belong to no
// distribution and the duplicate images of a circuit are deleted.
#include "projectwindow/cfg_table_checks.h"

#include "projectwindow/mdi_child.h"
#include "projectwindow/record_images_migration.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "catalogues/cfg_table_copies.h"
#include "circuits/list_circuits.h"
#include "controls/record_dataset.h"
#include "controls/record_dataset_columns.h"
#include "controls/record_dataset_definitions.h"
#include "document/cfg_side_files.h"
#include "document/enclosure_sheets.h"
#include "helpers/guid_text.h"
#include "helpers/message_dialogs.h"
#include "platform/files/standing_file.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"
#include "platform/sql/jet_types.h"
#include "platform/dataset/db_error.h"
#include "services/main_window_services.h"

#include <QFileInfo>
#include <QSet>
#include <functional>

namespace fer {

namespace {

using platform::SqlConnection;

// One table of the project: its record declaration (the dataset that gives
// its columns), its key, and the origin revision below which a file of
// version 5 or older gets it copied outright (0: never outright).
struct TCfgTableDef {
    const char* table;
    const char* dataset;
    const char* key;
    int outrightBelow;
    bool silent; // copied without a word
};

const TCfgTableDef kArmoire{"Armoire", "FerArmoire", "GUID", 0, false};
const TCfgTableDef kFolios{"Folios", "FerFolios", "FolioGUID", 5, false};
const TCfgTableDef kAssoPrtFolios{"AssoPrtFolios", "FerAssoFolios", "", 5, true};
const TCfgTableDef kImagesDoc{"ImagesDoc", "FerImagesUnifTab", "Num", 5, false};
const TCfgTableDef kExchangeHistory{"ExchangeHistory", "FerExchange", "IONum", 5, false};
const TCfgTableDef kSaveHistory{"SaveHistory", "FerSaveHistory", "IDVersion", 0, false};
const TCfgTableDef kArcFlash{"ArcFlash", "FerAFS", "Num", 10, false};
const TCfgTableDef kArcFlashDetail{"ArcFlashDetail", "FerAFSDetail", "Num", 10, false};
const TCfgTableDef kPertesJoule{"PertesJoule", "FerPJ", "Num", 12, false};
const TCfgTableDef kCirOnFolio{"CirOnFolio", "", "CirGUID", 0, false};

QString Name(const char* text) { return QString::fromLatin1(text); }

// The GUIDs of a list's items, in upper case.
QSet<QString> GuidsOf(const TAfrListItems& list)
{
    QSet<QString> out;
    for (int i = 1; i <= list.Count(); ++i)
        if (const TIdx* idx = list.GetIdx(i))
            out.insert(idx->GUID.text().trimmed().toUpper());
    return out;
}

QSet<QString> DistributionGuids(TMDIChild& doc) { return GuidsOf(doc.Tableaux()) | GuidsOf(doc.KanaPrefs()); }

// The table is copied from the model database when the project lacks it;
// true when it was. The copy is said unless the table goes silently, the
// project is new, its opening already repaired it or a comparison runs.
bool CopyModelTable(TMDIChild& doc, SqlConnection& c, const TCfgTableDef& def, const QString& modelFile)
{
    const QString table = Name(def.table);
    if (c.tableExists(table))
        return false;
    const QString model = modelFile.isEmpty() ? ModelCfgFileName() : modelFile;
    if (!platform::ReadableFileOrTold(model))
        return false;
    const bool copied = !RestoreMissingTables(c, model, {table}, {Name(def.key)}).isEmpty();
    if (copied && !def.silent && !doc.IsNewFile() && !doc.FileUpdated && !doc.GetIsModeCompare())
        doc.Warning(QString(), MsgTableRecreee(table), 0, mtWarning);
    return copied;
}

// A failure of a check is shown once in a check.
void ShowOnce(TMDIChild& doc, const QString& message)
{
    if (doc.ListeAvertissement.contains(message))
        return;
    doc.ListeAvertissement << message;
    ShowMessageEx(message);
}

bool OriginBelow(const TCertify& origin, int revision)
{
    return revision > 0 && origin.Version <= 5 && origin.Revision < revision;
}

// Copied outright: a new project, or a file whose origin is old enough for the table.
bool Outright(TMDIChild& doc, const TCfgTableDef& def)
{
    return doc.IsNewFile() || OriginBelow(doc.FOrigineVersion, def.outrightBelow);
}

// The check of one table: copied outright for a new project or an old
// enough file; else read and completed, copied when it cannot be read, and
// its rows repaired. `afterCopy` runs after each copy step, whether or not
// the copy made the table.
void CheckCfgTable(TMDIChild& doc, const TCfgTableDef& def, bool outright, const QString& modelFile,
                   const std::function<void(SqlConnection&)>& repairRows = {},
                   const std::function<void()>& afterCopy = {})
{
    SqlConnection* c = doc.CfgConnection();
    if (!c)
        return;
    try {
        if (outright) {
            CopyModelTable(doc, *c, def, modelFile);
            if (afterCopy)
                afterCopy();
            return;
        }
        const QString table = Name(def.table);
        try {
            c->select(QStringLiteral("SELECT * FROM %1").arg(platform::QuoteIdentifier(table)));
            if (std::unique_ptr<TJvKprFerDataset> declaration = CreateRecordDataset(Name(def.dataset)))
                AddMissingColumns(*declaration, *c, table);
        } catch (const platform::EDatabaseError&) {
            CopyModelTable(doc, *c, def, modelFile);
            if (afterCopy)
                afterCopy();
        }
        if (repairRows && c->tableExists(table))
            repairRows(*c);
    } catch (const std::exception& e) {
        ShowOnce(doc, QString::fromUtf8(e.what()));
    }
}

// The rows of `table` whose column `guidColumn` names none of `guids` (an
// empty value too) are deleted.
void DeleteRowsOfNone(SqlConnection& c, const QString& table, const QString& guidColumn, const QSet<QString>& guids)
{
    platform::SqlRecordset rows = c.select(
        QStringLiteral("SELECT rowid, %1 FROM %2").arg(platform::QuoteIdentifier(guidColumn),
                                                       platform::QuoteIdentifier(table)));
    QList<qint64> gone;
    for (rows.first(); !rows.eof(); rows.next())
        if (!guids.contains(rows.value(1).toString().trimmed().toUpper()))
            gone << rows.value(0).toLongLong();
    for (const qint64 row : gone)
        c.execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(platform::QuoteIdentifier(table)), {row});
}

} // namespace

bool CheckTableArmoire(TMDIChild& doc, const QString& modelFile)
{
    CheckCfgTable(doc, kArmoire, false, modelFile, [&doc](SqlConnection& c) {
        // 1. The sheets of no board go; the default row stays.
        QSet<QString> boards = GuidsOf(doc.Tableaux());
        boards.insert(QString::fromLatin1(kArmoireDefaultGuid));
        DeleteRowsOfNone(c, QStringLiteral("Armoire"), QStringLiteral("GUID"), boards);
        // An enclosure on the floor (Position 1) has no plinth.
        const auto plinth = [&c](const QString& where, const QVariantList& values) {
            c.execute(QStringLiteral("UPDATE Armoire SET Socle = 0 WHERE Position = 1 AND Socle <> 0") + where, values);
        };
        // 2. One row per board and the default row: the plinths alone.
        const int rows = c.select(QStringLiteral("SELECT count(*) FROM Armoire")).value(0).toInt();
        if (rows == doc.Tableaux().Count() + 1) {
            plinth(QString(), {});
            return;
        }
        // 3. Each board has its sheet, a missing one with the default values.
        for (int i = 1; i <= doc.Tableaux().Count(); ++i) {
            const TIdx* idx = doc.Tableaux().GetIdx(i);
            const QString guid = idx ? idx->GUID.text().trimmed() : QString();
            if (guid.isEmpty())
                continue;
            TArmoireQry qry(c);
            qry.InitialiseQry(guid);
            if (qry.RecordCount() > 0) {
                plinth(QStringLiteral(" AND GUID = ?"), {guid});
                continue;
            }
            qry.Edit();
            qry.SetValue(QStringLiteral("GUID"), guid);
            qry.SetValue(QStringLiteral("Repere"), idx->Repere.text());
            GetDefaultInfArmoire(c, qry);
            qry.Post();
        }
    });
    return false;
}

bool CheckTableFolios(TMDIChild& doc, const QString& modelFile)
{
    CheckCfgTable(doc, kFolios, Outright(doc, kFolios), modelFile, [&doc](SqlConnection& c) {
        // A folio of no board or busbar trunking goes; one without a GUID gets one.
        DeleteRowsOfNone(c, QStringLiteral("Folios"), QStringLiteral("DistribAttache"), DistributionGuids(doc));
        platform::SqlRecordset rows =
            c.select(QStringLiteral("SELECT rowid FROM Folios WHERE FolioGUID IS NULL OR FolioGUID = ''"));
        for (rows.first(); !rows.eof(); rows.next())
            c.execute(QStringLiteral("UPDATE Folios SET FolioGUID = ? WHERE rowid = ?"), {NewGuidText(), rows.value(0)});
    });
    return false;
}

bool CheckTableAssoPrtFolios(TMDIChild& doc, const QString& modelFile)
{
    CheckCfgTable(doc, kAssoPrtFolios, Outright(doc, kAssoPrtFolios), modelFile);
    return false;
}

bool CheckTableImagesDoc(TMDIChild& doc, const QString& modelFile)
{
    CheckCfgTable(
        doc, kImagesDoc, Outright(doc, kImagesDoc), modelFile,
        [&doc](SqlConnection& c) {
            DeleteRowsOfNone(c, QStringLiteral("ImagesDoc"), QStringLiteral("DistributionGUID"), DistributionGuids(doc));
        },
        // The pictures older files kept in their records join the table.
        [&doc] { ImagesRec2ImagesDoc(doc); });
    return false;
}

bool CheckTableExchangeHistory(TMDIChild& doc, const QString& modelFile)
{
    CheckCfgTable(doc, kExchangeHistory, Outright(doc, kExchangeHistory), modelFile);
    return false;
}

bool CheckTableSaveHistory(TMDIChild& doc, const QString& modelFile)
{
    const TCertify& origin = doc.FOrigineVersion;
    const bool old = origin.Version < 5 || (origin.Version == 5 && origin.Revision < 7);
    SqlConnection* c = doc.CfgConnection();
    const bool before = c && c->tableExists(Name(kSaveHistory.table));
    // Its copy is written into the calculation log, without a message box.
    const bool calAval = doc.FRecFer.CalAval;
    doc.FRecFer.CalAval = true;
    CheckCfgTable(doc, kSaveHistory, doc.IsNewFile() || old, modelFile);
    doc.FRecFer.CalAval = calAval;
    if (c && c->tableExists(Name(kSaveHistory.table)) && !before)
        doc.SaveHistoryCreate = true;
    return false;
}

bool CheckTableArcFlash(TMDIChild& doc, const QString& modelFile)
{
    CheckCfgTable(doc, kArcFlash, Outright(doc, kArcFlash), modelFile);
    return false;
}

bool CheckTableArcFlashDetail(TMDIChild& doc, const QString& modelFile)
{
    CheckCfgTable(doc, kArcFlashDetail, Outright(doc, kArcFlashDetail), modelFile);
    return false;
}

bool CheckTablePertesJoule(TMDIChild& doc, const QString& modelFile)
{
    CheckCfgTable(doc, kPertesJoule, Outright(doc, kPertesJoule), modelFile);
    return false;
}

bool CheckTableSelectiviteHT(TMDIChild& doc, const QString& modelFile)
{
    SqlConnection* c = doc.CfgConnection();
    if (!c)
        return true;
    const TCfgTableDef def{"SelectiviteHT", "", "", 0, false};
    try {
        CopyModelTable(doc, *c, def, modelFile);
    } catch (const std::exception& e) {
        ShowOnce(doc, QString::fromUtf8(e.what()));
    }
    return true;
}

bool CreationTableCirOnFolio(TMDIChild& doc, const QString& modelFile)
{
    SqlConnection* c = doc.CfgConnection();
    if (!c)
        return false;
    return CopyModelTable(doc, *c, kCirOnFolio, modelFile);
}

bool CheckTablesAnnexes(TMDIChild& doc, const QString& modelFile)
{
    // In this order; each answers false, so that all of them run.
    bool changed = CheckTableArmoire(doc, modelFile);
    if (doc.CheckInfosTableCables)
        doc.CheckInfosTableCables();
    changed = CheckTableFolios(doc, modelFile) || changed;
    changed = CheckTableAssoPrtFolios(doc, modelFile) || changed;
    changed = CheckTableImagesDoc(doc, modelFile) || changed;
    changed = CheckTableExchangeHistory(doc, modelFile) || changed;
    changed = CheckTableSaveHistory(doc, modelFile) || changed;
    changed = CheckTableArcFlash(doc, modelFile) || changed;
    changed = CheckTableArcFlashDetail(doc, modelFile) || changed;
    changed = CheckTablePertesJoule(doc, modelFile) || changed;
    // The circuits placed on folios: a project that lost the table gets it again.
    try {
        CreationTableCirOnFolio(doc, modelFile);
    } catch (const std::exception& e) {
        ShowOnce(doc, QString::fromUtf8(e.what()));
    }
    return changed;
}

void CheckImagesUnifTab(TMDIChild& doc)
{
    SqlConnection* c = doc.CfgConnection();
    if (!c || !c->tableExists(QStringLiteral("ImagesDoc")))
        return;
    TMainWindowServices* main = MainWindowServices();
    struct TEnd {
        TMainWindowServices* main;
        ~TEnd()
        {
            if (main)
                main->ProgressEnd();
        }
    } end{main};
    try {
        platform::SqlRecordset rows = c->select(QStringLiteral("SELECT rowid, CircuitGUID FROM ImagesDoc"));
        if (rows.rowCount() <= 1)
            return;
        const QString text = QStringLiteral("Analyse des images de l'Unifilaire Tableau");
        // 2. The images of no circuit go.
        const QSet<QString> circuits = GuidsOf(doc.Circuits()) | GuidsOf(doc.CircuitsAsso());
        if (main)
            main->Progress(text, rows.rowCount());
        QList<qint64> gone;
        int step = 0;
        for (rows.first(); !rows.eof(); rows.next()) {
            if (!circuits.contains(rows.value(1).toString().trimmed().toUpper()))
                gone << rows.value(0).toLongLong();
            if (main)
                main->ProgressStep(++step);
        }
        for (const qint64 row : gone)
            c->execute(QStringLiteral("DELETE FROM ImagesDoc WHERE rowid = ?"), {row});
        // 3. Of the rows of one circuit that show the same picture at the same
        // place, the first is kept.
        for (const TAfrListItems* list : {static_cast<const TAfrListItems*>(&doc.Circuits()),
                                          static_cast<const TAfrListItems*>(&doc.CircuitsAsso())}) {
            if (main)
                main->Progress(text, list->Count());
            for (int i = 1; i <= list->Count(); ++i) {
                if (main)
                    main->ProgressStep(i);
                const TIdx* idx = list->GetIdx(i);
                if (!idx || idx->GUID.text().trimmed().isEmpty())
                    continue;
                platform::SqlRecordset images = c->select(
                    QStringLiteral("SELECT rowid, Num, DistributionGUID, CircuitGUID, FileName, Height, Width, x0, y0, "
                                   "noArrSymboles FROM ImagesDoc WHERE upper(CircuitGUID) = upper(?) ORDER BY Num"),
                    {idx->GUID.text().trimmed()});
                if (images.rowCount() < 2)
                    continue;
                std::vector<QVariantList> all;
                for (images.first(); !images.eof(); images.next()) {
                    QVariantList r;
                    for (int k = 0; k < images.fieldCount(); ++k)
                        r << images.value(k);
                    all.push_back(r);
                }
                const auto same = [](const QVariantList& a, const QVariantList& b) {
                    for (int k : {2, 3, 4})
                        if (a[k].toString().compare(b[k].toString(), Qt::CaseInsensitive) != 0)
                            return false;
                    for (int k : {5, 6, 7, 8, 9})
                        if (a[k].toLongLong() != b[k].toLongLong())
                            return false;
                    return true;
                };
                QSet<qint64> deleted;
                for (size_t a = 0; a < all.size(); ++a) {
                    if (deleted.contains(all[a][0].toLongLong()))
                        continue;
                    for (size_t b = a + 1; b < all.size(); ++b)
                        if (!deleted.contains(all[b][0].toLongLong()) && all[b][1] != all[a][1] && same(all[a], all[b]))
                            deleted.insert(all[b][0].toLongLong());
                }
                for (const qint64 row : deleted)
                    c->execute(QStringLiteral("DELETE FROM ImagesDoc WHERE rowid = ?"), {row});
            }
        }
    } catch (const std::exception& e) {
        ShowOnce(doc, QString::fromUtf8(e.what()));
    }
}

} // namespace fer
