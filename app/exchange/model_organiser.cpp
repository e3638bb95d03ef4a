/*
 * Holds up to two configuration files open side by side, so that import/export models can be
 * listed, renamed, deleted and copied from one to the other. Each side keeps its connection, a
 * model store built on that connection, the file name and a flag saying it was written to. Open
 * fills a side after closing what it held, and the editing methods set the flag, which makes Close
 * compact the file. Database errors caught here reach the caller as returned text or through the
 * optional Report callback.
 */
#include "exchange/model_organiser.h"

#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_recordset.h"

#include <QFileInfo>
#include <QSet>
#include <stdexcept>

namespace fer {

bool SameConfigurationFile(const QString& a, const QString& b)
{
    // A closed side has an empty name, so two empty names must not count as the same file.
    if (a.isEmpty() || b.isEmpty())
        return false;
    // The canonical path resolves links and dot segments but is empty for a file that doesn't
    // exist; the absolute path then stands in.
    const auto canonical = [](const QString& f) {
        const QFileInfo info(f);
        const QString c = info.canonicalFilePath();
        return c.isEmpty() ? info.absoluteFilePath() : c;
    };
    return canonical(a).compare(canonical(b), Qt::CaseInsensitive) == 0;
}

TModelOrganiser::TModelOrganiser(QString language) : FLanguage(std::move(language)) {}

TModelOrganiser::~TModelOrganiser()
{
    // The model store works on the connection, so it goes first. Compaction belongs to Close and
    // isn't done here.
    for (TFile& f : FSides) {
        f.Models.reset();
        f.Db.reset();
    }
}

// Returns a message on failure. An empty string means the file was opened or, for a suffix other
// than fbt, that nothing was done and the side keeps what it had; File tells which.
QString TModelOrganiser::Open(TSide side, const QString& file)
{
    TFile& s = FSides[side];
    // The other side is found as 1 - side, here and in Copy, so the two TSide values must stay 0
    // and 1.
    if (SameConfigurationFile(file, FSides[1 - side].Name))
        return QStringLiteral("Le fichier est déjà ouvert. (S17)");
    // Only configuration files are opened.
    if (QFileInfo(file).suffix().compare(QLatin1String("fbt"), Qt::CaseInsensitive) != 0)
        return QString();
    // From here on the previous file is gone: if a later step fails, the side stays closed.
    Close(side);
    try {
        auto db = std::make_unique<platform::SqlConnection>(file);
        db->open();
        if (!db->tableExists(QStringLiteral("ModeleImportExport")))
            return QStringLiteral("Le fichier %1 ne contient pas de modèles d'import/export").arg(file);
        // A file of an older version gets the columns of the later kinds.
        QSet<QString> have;
        for (const platform::SqlColumn& c : db->tableColumns(QStringLiteral("ModeleImportExport")))
            have.insert(c.name.toLower());
        const std::pair<const char*, const char*> later[] = {{"ASI", "BOOLEAN"},       {"NameASI", "VARCHAR(20)"},
                                                              {"Efficacite", "BOOLEAN"}, {"NameEfficacite", "VARCHAR(20)"},
                                                              {"Recepteur", "BOOLEAN"},  {"NameRecepteur", "VARCHAR(20)"}};
        for (const auto& [column, type] : later)
            if (!have.contains(QString::fromLatin1(column).toLower())) {
                // Each column has its own try, so one refused ALTER is reported without stopping
                // the others or the opening.
                try {
                    db->execute(QStringLiteral("ALTER TABLE ModeleImportExport ADD COLUMN %1 %2")
                                    .arg(QLatin1String(column), QLatin1String(type)));
                } catch (const std::exception& e) {
                    if (Report)
                        Report(QString::fromUtf8(e.what()));
                }
            }
        // The side takes the connection only once the checks have passed; an earlier return drops
        // the local one.
        s.Db = std::move(db);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    s.Name = file;
    s.Modified = false;
    s.Models = std::make_unique<TImpExpModels>(*s.Db, FLanguage);
    // Report is read when a message arrives, not now, so a callback set after Open still gets it.
    s.Models->Report = [this](const QString& m) {
        if (Report)
            Report(m);
    };
    return QString();
}

void TModelOrganiser::Close(TSide side)
{
    TFile& s = FSides[side];
    if (!s.Db)
        return;
    if (s.Modified) {
        // No other connection of the program may hold the file while it is compacted.
        const QString name = s.Name;
        if (AroundCompaction)
            AroundCompaction(name, true);
        // A failed compaction is only reported, so the closing call of AroundCompaction still
        // follows and the side is still closed.
        try {
            s.Db->execute(QStringLiteral("VACUUM"));
        } catch (const std::exception& e) {
            if (Report)
                Report(QString::fromUtf8(e.what()));
        }
        if (AroundCompaction)
            AroundCompaction(name, false);
    }
    s.Models.reset();
    s.Db.reset();
    s.Name.clear();
    s.Modified = false;
}

bool TModelOrganiser::IsOpen(TSide side) const { return FSides[side].Db != nullptr; }
QString TModelOrganiser::File(TSide side) const { return FSides[side].Name; }
bool TModelOrganiser::Modified(TSide side) const { return FSides[side].Modified; }
// Null when the side is closed. The organiser keeps ownership, and the pointer dies with the next
// Close or successful reopening of that side.
TImpExpModels* TModelOrganiser::Models(TSide side) { return FSides[side].Models.get(); }

// Models marked VerouOrvo are left out unless alwaysAllow is set.
std::vector<TImpExpModel> TModelOrganiser::List(TSide side, bool alwaysAllow)
{
    std::vector<TImpExpModel> out;
    if (!FSides[side].Models)
        return out;
    for (TImpExpModel& m : FSides[side].Models->List())
        if (alwaysAllow || !m.VerouOrvo)
            out.push_back(std::move(m));
    return out;
}

// Copies a model to the opposite side and returns its ID there, or nothing if a side is closed,
// the model isn't found or a step fails.
std::optional<int> TModelOrganiser::Copy(TSide from, int id)
{
    TFile& s = FSides[from];
    TFile& t = FSides[1 - from];
    if (!s.Db || !t.Db)
        return std::nullopt;
    const std::optional<TImpExpModel> source = s.Models->Model(id);
    if (!source)
        return std::nullopt;
    const auto report = [this](const std::exception& e) {
        if (Report)
            Report(QString::fromUtf8(e.what()));
    };
    std::optional<int> newId;
    try {
        platform::SqlTransaction transaction(*t.Db);
        platform::SqlRecordset max = t.Db->select(QStringLiteral("SELECT MAX(Position) FROM ModeleImportExport"));
        // MAX over an empty table still yields a row, holding NULL, hence the validity test: an
        // empty table gives position 1, a highest position of 7 gives 8.
        const int position = (max.eof() || !max.value(0).isValid() ? 0 : max.value(0).toInt()) + 1;
        t.Db->execute(QStringLiteral("INSERT INTO ModeleImportExport (Position) VALUES (?)"), {position});
        // Being above the previous maximum, the position singles out the new row, which is how its
        // ID is read back.
        platform::SqlRecordset created =
            t.Db->select(QStringLiteral("SELECT ID FROM ModeleImportExport WHERE Position = ?"), {position});
        if (created.eof())
            return std::nullopt;
        newId = created.value(0).toInt();
        // A name in every language of the target, the source's where it has one.
        platform::SqlRecordset languages =
            t.Db->select(QStringLiteral("SELECT DISTINCT Langue FROM NameEntity WHERE Langue IS NOT NULL"));
        QStringList langs;
        for (; !languages.eof(); languages.next())
            langs << languages.value(0).toString();
        // A target without any named entity has no languages to offer; the model still gets a name
        // in the organiser's own.
        if (langs.isEmpty())
            langs << FLanguage;
        for (const QString& lang : langs) {
            platform::SqlRecordset n = s.Db->select(
                QStringLiteral("SELECT DisplayLabel FROM NameEntity WHERE IDEntity = ? AND TypeEntity = 4 AND Langue = ?"),
                {id, lang});
            // With a target in fr and en and a source named only in fr, the en row gets
            // source->Name.
            const QString name = n.eof() ? source->Name : n.value(0).toString();
            t.Db->execute(QStringLiteral("INSERT INTO NameEntity (IDEntity, Langue, TypeEntity, DisplayLabel) "
                                         "VALUES (?, ?, 4, ?)"),
                          {*newId, lang, name});
        }
        // Every column both files have, but the identity and the position; a
        // value the source has none of (an older file) keeps the target's default.
        platform::SqlRecordset row = s.Db->select(QStringLiteral("SELECT * FROM ModeleImportExport WHERE ID = ?"), {id});
        QSet<QString> targetColumns;
        for (const platform::SqlColumn& c : t.Db->tableColumns(QStringLiteral("ModeleImportExport")))
            targetColumns.insert(c.name.toLower());
        for (int i = 0; !row.eof() && i < row.fieldCount(); ++i) {
            const QString column = row.column(i).name;
            // Copying ID would break the link with the names already inserted under the new ID,
            // and Position was chosen for this file.
            if (column.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0 ||
                column.compare(QLatin1String("Position"), Qt::CaseInsensitive) == 0 ||
                !targetColumns.contains(column.toLower()) || !row.value(i).isValid())
                continue;
            try {
                // The column name comes from the file's own table list, checked above.
                t.Db->execute(QStringLiteral("UPDATE ModeleImportExport SET \"%1\" = ? WHERE ID = ?").arg(column),
                              {row.value(i), *newId});
            } catch (const std::exception&) {
                // A value the target's column refuses keeps its default.
            }
        }
        platform::SqlRecordset fields = s.Db->select(
            QStringLiteral("SELECT GlobalFieldName, Position, TableName FROM ElemImportExport WHERE ID = ?"), {id});
        // The field rows carry their model's ID, so they're inserted again under the new one.
        for (; !fields.eof(); fields.next())
            t.Db->execute(QStringLiteral("INSERT INTO ElemImportExport (ID, GlobalFieldName, Position, TableName) "
                                         "VALUES (?, ?, ?, ?)"),
                          {*newId, fields.value(0), fields.value(1), fields.value(2)});
        transaction.commit();
    } catch (const std::exception& e) {
        report(e);
        // The ID was set before the later steps, so it's cleared lest the caller take a failed
        // copy for a finished one.
        newId.reset();
    }
    t.Modified = true;
    return newId;
}

// Gives back what the model store returns for the deletion, or -1 when the side is closed.
int TModelOrganiser::Delete(TSide side, int id, int rank)
{
    TFile& s = FSides[side];
    if (!s.Models)
        return -1;
    const int next = s.Models->Delete(id, rank);
    s.Modified = true;
    return next;
}

bool TModelOrganiser::Rename(TSide side, int id, const QString& name)
{
    TFile& s = FSides[side];
    if (!s.Models)
        return false;
    // The cut comes before the comparison: a 60-character name whose first 50 match the current
    // name counts as unchanged, and the file isn't marked modified.
    const QString n = name.left(50);
    const std::optional<TImpExpModel> m = s.Models->Model(id);
    if (!m || n.isEmpty() || n == m->Name)
        return false;
    s.Models->Rename(id, n);
    s.Modified = true;
    return true;
}

} // namespace fer
