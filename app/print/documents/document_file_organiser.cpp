/*
 * Manages one side of a copy between two configuration databases: its connection, the rows listed
 * and the folio files of the row last described. SetFichierFbt resets the side and opens the file
 * through openFile, which ends in Refresh. The other operations take an index into the rows as
 * last read, so an index must be taken again after a refresh. CopyDocument works from the source
 * side into another TFbtFile and relies on Describe to name the files to copy. Changes set
 * FModified, which makes Close compact the file.
 */
#include "print/documents/document_file_organiser.h"

#include "helpers/jet_db_helpers.h"
#include "print/documents/document_model.h"
#include "print/documents/folio_template_choice.h"
#include "platform/files/durable_file.h"
#include "platform/rtl/ini_file.h"
#include "platform/sql/jet_types.h"
#include "platform/sql/sql_connection.h"
#include "print/documents/sql_number_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fer {

namespace {

int intOf(const platform::SqlRecordset& rs, const QString& column)
{
    // NULL, and text that is not a number, read as 0.
    const QVariant v = rs.value(column);
    return v.isNull() ? 0 : v.toInt();
}

QString withDelimiter(const QString& folder)
{
    // An empty folder stays empty; a slash added to it would turn an unset folder into the root.
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

bool sameFolder(const QString& a, const QString& b)
{
    // Compares cleaned absolute paths as text, so "cfg/x/.." and "cfg/" are the same folder. Links
    // are not resolved and case counts.
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

QString what(const std::exception& e) { return QString::fromUtf8(e.what()); }

} // namespace

const QStringList& OrganiserKindNames() { return ModelTypeNames(); }

bool OrganiserHasDetails(int kind)
{
    // Takes a kind code, not a model type: callers convert with KindCodeOfModelType first. A code
    // of 0 or below has no details either.
    switch (kind) {
    case 1:
    case 2:
    case 8:
    case 16:
    case 22:
    case 24:
    case 33:
    case 36: return false;
    default: return kind > 0;
    }
}

TFbtFile::TFbtFile(bool source, const TOrganiserSettings& settings) : m_source(source), m_settings(settings)
{
    // The source side opens its file at once; the other side stays empty until SetFichierFbt is
    // called.
    if (m_source)
        SetFichierFbt(withDelimiter(m_settings.RepCfg) + QStringLiteral("Pravelo.fbt"));
}

// Closes without compacting; that is done only by Close.
TFbtFile::~TFbtFile() { closeConnection(); }

void TFbtFile::error(const QString& message) const
{
    if (ShowMessage)
        ShowMessage(message);
}

void TFbtFile::closeConnection()
{
    if (m_db)
        m_db->close();
    m_db.reset();
}

QString TFbtFile::ListedFile() const { return FFichier.isEmpty() ? QString() : QFileInfo(FFichier).fileName(); }

void TFbtFile::SetFichierFbt(const QString& fileName)
{
    // The same name is ignored only while its database is open, so a file that failed to open can
    // be tried again by passing it once more.
    if (fileName == FFichier && (bBNFermer || fileName.isEmpty()))
        return;
    // Everything is reset before the new file is looked at, so a file that cannot be opened leaves
    // an empty side and not the rows of the former one.
    closeConnection();
    bBNFermer = false;
    m_rows.clear();
    m_infFile.clear();
    m_metaFiles.clear();
    // The mark of the former file is dropped without compacting it; Close has to be called first
    // when that is wanted.
    FModified = false;
    FFichier = fileName;
    FRepCfg = fileName.isEmpty() ? QString() : withDelimiter(QFileInfo(fileName).absolutePath());
    m_fileList.clear();
    if (fileName.isEmpty()) {
        FRepFolios.clear();
        return;
    }
    if (!sameFolder(FRepCfg, m_settings.RepCfg)) {
        // A configuration of its own: its folio folder is asked for, its own folder by default.
        QString folder = FRepCfg;
        // folder goes in as the proposal and comes back as the choice. No callback, a refusal or
        // an empty answer all give the file's own folder.
        if (BrowseFolioFolder && BrowseFolioFolder(folder) && !folder.isEmpty())
            FRepFolios = withDelimiter(folder);
        else
            FRepFolios = FRepCfg;
    } else {
        FRepFolios = withDelimiter(m_settings.RepFolios);
    }
    // The databases beside the file are listed by name, even when the file itself is missing.
    const QFileInfoList files = QDir(FRepCfg).entryInfoList({QStringLiteral("*.fbt")}, QDir::Files, QDir::Name);
    for (const QFileInfo& f : files)
        m_fileList << f.fileName();
    // A missing file is not an error here: the folders and the list are set and the side stays
    // closed.
    if (m_fileList.isEmpty() || !QFileInfo(fileName).isFile())
        return;
    openFile();
}

void TFbtFile::openFile()
{
    // Held locally until the checks pass, so m_db never receives a connection that failed to open
    // or a database without the two tables.
    auto db = std::make_unique<platform::SqlConnection>(FFichier);
    try {
        db->open();
        // Only a configuration database lists models.
        if (!db->tableExists(QStringLiteral("Document")) || !db->tableExists(QStringLiteral("NameEntity")))
            throw std::runtime_error("Le fichier n'est pas une base de configuration.");
    } catch (const std::exception& e) {
        error(what(e));
        return;
    }
    m_db = std::move(db);
    bBNFermer = true;
    Refresh();
}

void TFbtFile::Refresh()
{
    m_rows.clear();
    if (!m_db)
        return;
    // The numbers go into the text of the query, since one placeholder binds only one value.
    const QString hidden = SqlNumberList(m_settings.HiddenTypes);
    const auto query = [&](bool withAcdc, const QString& language) {
        // Both forms return the same columns, the second with a constant 0 for ACDCDoc, so a
        // single loop reads either. In the first, a row whose ACDCDoc is NULL or outside 0 to 2 is
        // left out.
        const QString sql =
            withAcdc ? QStringLiteral("SELECT D.IDDocument, N.DisplayLabel AS Name, D.ACDCDoc, D.ModelType, "
                                      "D.CodeTabAssoc, D.Orientation, D.FolioName, D.Position, D.VerouOrvo "
                                      "FROM Document AS D INNER JOIN NameEntity AS N ON D.IDDocument=N.IDEntity "
                                      "WHERE N.TypeEntity=2 AND N.Langue=? AND D.ModelType NOT IN (%1) AND "
                                      "D.ACDCDoc IN (0,1,2) ORDER BY D.Position")
                           .arg(hidden)
                     : QStringLiteral("SELECT D.IDDocument, N.DisplayLabel AS Name, 0 AS ACDCDoc, D.ModelType, "
                                      "D.CodeTabAssoc, D.Orientation, D.FolioName, D.Position, D.VerouOrvo "
                                      "FROM Document AS D INNER JOIN NameEntity AS N ON D.IDDocument=N.IDEntity "
                                      "WHERE N.TypeEntity=2 AND N.Langue=? AND D.ModelType NOT IN (%1) "
                                      "ORDER BY D.Position")
                           .arg(hidden);
        return m_db->select(sql, {language});
    };
    const auto read = [&](bool withAcdc) {
        platform::SqlRecordset rs = query(withAcdc, m_settings.DocLanguage);
        // The interface language serves only when the document language gives no row at all. If
        // just some models have no label in the document language, the join leaves those out of
        // the list.
        if (rs.isEmpty())
            rs = query(withAcdc, m_settings.UiLanguage);
        return rs;
    };
    platform::SqlRecordset rs;
    // Any failure of the first query leads to the second, not only a missing column; the user is
    // told only when the second fails too. The rows were cleared above, so the list is then empty.
    try {
        rs = read(true);
    } catch (const std::exception&) {
        // An older database without the AC/DC column.
        try {
            rs = read(false);
        } catch (const std::exception& e) {
            error(what(e));
            return;
        }
    }
    for (; !rs.eof(); rs.next()) {
        TOrganiserRow r;
        r.IDDocument = intOf(rs, QStringLiteral("IDDocument"));
        r.Name = rs.asString(QStringLiteral("Name"));
        r.ACDCDoc = intOf(rs, QStringLiteral("ACDCDoc"));
        r.ModelType = intOf(rs, QStringLiteral("ModelType"));
        r.CodeTabAssoc = rs.asString(QStringLiteral("CodeTabAssoc"));
        r.Orientation = intOf(rs, QStringLiteral("Orientation"));
        r.FolioName = rs.asString(QStringLiteral("FolioName"));
        r.Position = intOf(rs, QStringLiteral("Position"));
        r.VerouOrvo = intOf(rs, QStringLiteral("VerouOrvo")) != 0;
        m_rows << r;
    }
}

QString TFbtFile::readTitle(const QString& file) const
{
    const platform::TIniFile ini(file, false);
    const auto title = [&ini](const QString& section) {
        // Each language is a section of the file; the title is cut to 100 characters.
        return ini.ReadString(section, QStringLiteral("#TITLE"), QString()).left(100);
    };
    QString t = title(m_settings.DocLanguage);
    if (t.isEmpty())
        t = title(m_settings.UiLanguage);
    return t;
}

TModelDescription TFbtFile::Describe(int index)
{
    TModelDescription d;
    // Cleared first, so that an invalid index does not leave the previous row's files for
    // copyFolioFiles to take.
    m_infFile.clear();
    m_metaFiles.clear();
    if (FFichier.isEmpty() || index < 0 || index >= m_rows.size())
        return d;
    const TOrganiserRow& r = m_rows[index];
    // value() gives an empty text for a type outside the names, where indexing would go out of
    // range.
    d.Type = OrganiserKindNames().value(r.ModelType);
    // Only 1 is landscape; every other value, a NULL read as 0 included, shows as portrait.
    d.Orientation = r.Orientation == 1 ? QStringLiteral("Paysage") : QStringLiteral("Portrait");
    m_infFile = r.FolioName;
    d.Folio = r.FolioName;
    d.DetailsEnabled = OrganiserHasDetails(KindCodeOfModelType(r.ModelType));
    if (m_infFile.isEmpty())
        return d;
    // Only the file's name: the folio files stay in the side's folio folder.
    const QString file = FRepFolios + QFileInfo(m_infFile).fileName();
    // Without its file the folio shows by name alone, with no drawings, but m_infFile keeps the
    // name.
    if (!QFileInfo(file).isFile())
        return d;
    // A folio "plan.inf" titled "Schéma" shows as "plan.inf (Schéma)".
    if (const QString title = readTitle(file); !title.isEmpty())
        d.Folio += QStringLiteral(" (") + title + QLatin1Char(')');
    QString failure;
    m_metaFiles = FolioTemplateDrawings(file, &failure);
    if (!failure.isEmpty())
        error(failure);
    return d;
}

bool TFbtFile::hasColumn(const QString& table, const QString& column)
{
    if (!m_db)
        return false;
    for (const platform::SqlColumn& c : m_db->tableColumns(table))
        if (c.name.compare(column, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

int TFbtFile::CopyDocument(int index, TFbtFile& dest)
{
    // Both sides need an open database, and a side cannot be copied to itself.
    if (!m_db || !dest.m_db || index < 0 || index >= m_rows.size() || &dest == this)
        return 0;
    const TOrganiserRow source = m_rows[index];
    // Called for its effect: it fills m_infFile and m_metaFiles, which copyFolioFiles reads. The
    // description itself is dropped.
    Describe(index);
    // Stays 0 until the document row is inserted. A later failure does not reset it, so a non-zero
    // result says that the row exists, not that its names, parameters and files all followed.
    int newId = 0;
    try {
        platform::SqlConnection& to = *dest.m_db;
        // 1-2. The new row, last in the destination.
        const platform::SqlRecordset last = to.select(QStringLiteral("SELECT MAX(Position) FROM Document"));
        // MAX over an empty table gives one row holding NULL, hence the second test. An empty
        // table gives position 1, a highest position of 7 gives 8.
        const int position = last.isEmpty() || last.value(0).isNull() ? 1 : last.value(0).toInt() + 1;
        // The two databases may differ in age: a destination without the column drops the value,
        // and a source without it gives 0.
        const bool destAcdc = dest.hasColumn(QStringLiteral("Document"), QStringLiteral("ACDCDoc"));
        const bool sourceAcdc = hasColumn(QStringLiteral("Document"), QStringLiteral("ACDCDoc"));
        if (destAcdc)
            to.execute(QStringLiteral("INSERT INTO Document (ModelType, CodeTabAssoc, Orientation, FolioName, "
                                      "VerouOrvo, Position, ACDCDoc) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       {source.ModelType, source.CodeTabAssoc, source.Orientation, source.FolioName,
                        source.VerouOrvo ? 1 : 0, position, sourceAcdc ? source.ACDCDoc : 0});
        else
            to.execute(QStringLiteral("INSERT INTO Document (ModelType, CodeTabAssoc, Orientation, FolioName, "
                                      "VerouOrvo, Position) VALUES (?, ?, ?, ?, ?, ?)"),
                       {source.ModelType, source.CodeTabAssoc, source.Orientation, source.FolioName,
                        source.VerouOrvo ? 1 : 0, position});
        // Read at once, because the inserts into NameEntity on the same connection would change
        // it.
        newId = int(to.lastInsertRowId());
        // 3. A name in every language of the destination: the source's label
        //    in that language, else the one listed.
        QStringList languages;
        for (platform::SqlRecordset l = to.select(QStringLiteral("SELECT DISTINCT Langue FROM NameEntity"));
             !l.eof(); l.next())
            languages << l.value(0).toString();
        // A destination with no names at all still gets one label, without which the join in
        // Refresh would not list the new document.
        if (languages.isEmpty())
            languages << m_settings.DocLanguage;
        QList<TSqlStatement> names;
        for (const QString& language : languages) {
            const platform::SqlRecordset label = m_db->select(
                QStringLiteral("SELECT DisplayLabel FROM NameEntity WHERE IDEntity=? AND TypeEntity=2 AND Langue=?"),
                {source.IDDocument, language});
            const QString text = label.isEmpty() || label.asString(QStringLiteral("DisplayLabel")).isEmpty()
                                     ? source.Name
                                     : label.asString(QStringLiteral("DisplayLabel"));
            names << TSqlStatement{QStringLiteral("INSERT INTO NameEntity (IDEntity, Langue, TypeEntity, "
                                                  "DisplayLabel) VALUES (?, ?, 2, ?)"),
                                   {newId, language, text}};
        }
        ExecSQLList(&to, names, true);
        // 4-5. Its parameters and its folio files.
        copyParameters(KindCodeOfModelType(source.ModelType), source.IDDocument, newId, dest);
        copyFolioFiles(dest);
    } catch (const std::exception& e) {
        error(what(e));
    }
    // 6. Also after a failure.
    dest.Refresh();
    // Set even when the copy failed, since part of it may have been written.
    dest.FModified = true;
    return newId;
}

bool TFbtFile::copyParameters(int kind, int sourceId, int newId, TFbtFile& dest)
{
    QString paramTable, fieldTable;
    GetDocParamTables(ModelTypeToCategory(kind), paramTable, fieldTable);
    platform::SqlConnection& to = *dest.m_db;
    // True also when there is nothing to copy: no table name, a table absent on either side, or no
    // source row. False means that writing failed and was told. With all false only the first row
    // is taken.
    const auto copyRows = [&](const QString& table, bool fileTable, bool all) {
        if (table.isEmpty() || !m_db->tableExists(table) || !to.tableExists(table))
            return true;
        // The columns both databases have, the key first.
        const QString key = QStringLiteral("IDDoc");
        QStringList columns;
        // The key is kept out of this list and put first in quoted, so that newId can take its
        // place. With A and B in common, the insert is (IDDoc, A, B) with the values newId, a, b.
        for (const platform::SqlColumn& c : m_db->tableColumns(table))
            if (c.name.compare(key, Qt::CaseInsensitive) != 0 && dest.hasColumn(table, c.name))
                columns << c.name;
        QStringList quoted{platform::QuoteIdentifier(key)};
        for (const QString& c : columns)
            quoted << platform::QuoteIdentifier(c);
        QString where = QStringLiteral("IDDoc=?");
        // A file document's own settings, not those a dossier of this database overrides.
        if (fileTable)
            where += QStringLiteral(" AND IDDossier=0");
        platform::SqlRecordset rows = m_db->select(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(quoted.join(QLatin1Char(',')),
                                                               platform::QuoteIdentifier(table), where),
            {sourceId});
        if (rows.isEmpty())
            return true;
        const QString insert =
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(platform::QuoteIdentifier(table), quoted.join(QLatin1Char(',')),
                     QStringList(quoted.size(), QStringLiteral("?")).join(QLatin1Char(',')));
        try {
            // One transaction for each table, so the parameters and the fields are committed
            // apart.
            platform::SqlTransaction t(to);
            for (rows.first(); !rows.eof(); rows.next()) {
                QVariantList values{newId};
                // Starts at 1: column 0 is the source's key, already replaced by newId.
                for (int c = 1; c < quoted.size(); ++c)
                    values << rows.value(c);
                to.execute(insert, values);
                if (!all)
                    break;
            }
            t.commit();
            return true;
        } catch (const std::exception& e) {
            error(what(e));
            return false;
        }
    };
    // Both results are taken before they are combined; with the calls written inside &&, a failure
    // in the first table would skip the second.
    const bool first = copyRows(paramTable, paramTable == QStringLiteral("ParamFichier"), false);
    const bool second = copyRows(fieldTable, false, true);
    return first && second;
}

void TFbtFile::copyFolioFiles(TFbtFile& dest)
{
    // When both sides share a folder, the files are already in place.
    if (FRepFolios.isEmpty() || dest.FRepFolios.isEmpty() || sameFolder(FRepFolios, dest.FRepFolios))
        return;
    QStringList files;
    if (!m_infFile.isEmpty())
        files << m_infFile;
    files << m_metaFiles;
    QDir().mkpath(dest.FRepFolios);
    for (const QString& stored : files) {
        // The name alone: a stored name never reaches outside both folders.
        const QString name = QFileInfo(QString(stored).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
        // A stored path ending in a slash gives an empty name and one ending in ".." gives "..",
        // neither of them a file. "sub\a.wmf" becomes "a.wmf".
        if (name.isEmpty() || name == QStringLiteral(".."))
            continue;
        const QString from = FRepFolios + name, to = dest.FRepFolios + name;
        // A file already in the destination is kept, so the copied document then uses the
        // destination's file of that name.
        if (!QFileInfo(from).isFile() || QFileInfo::exists(to))
            continue;
        // A failed copy is told and the loop goes on with the next file.
        if (!platform::CopyFileAtomically(from, to))
            error(QStringLiteral("Impossible de copier le fichier %1 vers %2").arg(from, to));
    }
}

bool TFbtFile::DeleteDocument(int index)
{
    if (!m_db || index < 0 || index >= m_rows.size())
        return false;
    const TOrganiserRow row = m_rows[index];
    bool deleted = false;
    try {
        // 1. Used by a dossier: asked again.
        const bool used =
            !m_db->select(QStringLiteral("SELECT IDDoc FROM ElemDossier WHERE IDDoc=?"), {row.IDDocument}).isEmpty();
        // Without a Confirm callback a document in use is kept. This return comes before the
        // refresh and the modified mark, as nothing has changed yet.
        if (used && !(Confirm && Confirm(QStringLiteral("Le document \"%1\" est utilisé pour la composition de "
                                                        "certains dossiers.\rConfirmer la destruction du document.")
                                             .arg(row.Name))))
            return false;
        // 2. The model, its places in the dossiers and its names.
        deleted = ExecSQLList(
            m_db.get(),
            {TSqlStatement{QStringLiteral("DELETE FROM Document WHERE IDDocument=?"), {row.IDDocument}},
             TSqlStatement{QStringLiteral("DELETE FROM ElemDossier WHERE IDDoc=?"), {row.IDDocument}},
             TSqlStatement{QStringLiteral("DELETE FROM NameEntity WHERE IDEntity=? AND TypeEntity=2"),
                           {row.IDDocument}}},
            true);
        if (deleted) {
            // 3. The dossiers numbered again, the settings removed, the list numbered again.
            platform::SqlTransaction t(*m_db);
            // Removing the document leaves a gap in each dossier that held it: positions 1, 2, 4
            // become 1, 2, 3, with only the last row written. Every dossier is gone through,
            // because the rows that told which ones held it are already deleted.
            for (platform::SqlRecordset d = m_db->select(QStringLiteral("SELECT ID FROM Dossiers ORDER BY Position"));
                 !d.eof(); d.next()) {
                platform::SqlRecordset e = m_db->select(
                    QStringLiteral("SELECT rowid AS R, Position FROM ElemDossier WHERE ID=? ORDER BY [Position]"),
                    {d.value(0)});
                for (int n = 1; !e.eof(); e.next(), ++n)
                    if (intOf(e, QStringLiteral("Position")) != n)
                        m_db->execute(QStringLiteral("UPDATE ElemDossier SET Position=? WHERE rowid=?"),
                                      {n, e.value(QStringLiteral("R"))});
            }
            t.commit();
            const int category = ModelTypeToCategory(KindCodeOfModelType(row.ModelType));
            QString paramTable, fieldTable;
            GetDocParamTables(category, paramTable, fieldTable);
            // The settings are removed only where this database has their tables, and not for
            // category 4.
            if (category != 4 && !paramTable.isEmpty() && m_db->tableExists(paramTable) &&
                (fieldTable.isEmpty() || m_db->tableExists(fieldTable)))
                DeleteDocElements(*m_db, category, row.IDDocument);
            // IDDocument settles equal positions: 1, 2, 2, 5 become 1, 2, 3, 4. Hidden model types
            // are numbered as well, since this query does not filter them.
            platform::SqlRecordset docs =
                m_db->select(QStringLiteral("SELECT IDDocument, Position FROM Document ORDER BY Position, IDDocument"));
            platform::SqlTransaction numbering(*m_db);
            for (int n = 1; !docs.eof(); docs.next(), ++n)
                if (intOf(docs, QStringLiteral("Position")) != n)
                    m_db->execute(QStringLiteral("UPDATE Document SET Position=? WHERE IDDocument=?"),
                                  {n, docs.value(0)});
            numbering.commit();
        }
    } catch (const std::exception& e) {
        // An error after the deletion is told, but deleted keeps its value: it reports the removal
        // of the rows, not the numbering that follows.
        error(what(e));
    }
    Refresh();
    // 4.
    FModified = true;
    return deleted;
}

bool TFbtFile::ReadLabel(int index, QString& label)
{
    label.clear();
    if (!m_db || index < 0 || index >= m_rows.size())
        return false;
    try {
        const platform::SqlRecordset rs = m_db->select(
            QStringLiteral("SELECT DisplayLabel FROM NameEntity WHERE IDEntity=? AND TypeEntity=2 AND Langue=?"),
            {m_rows[index].IDDocument, m_settings.DocLanguage});
        // Exactly one label is expected; none or several give false, and Rename then refuses too.
        // This is also what happens to rows listed in the interface language because the document
        // language had none.
        if (rs.rowCount() != 1)
            return false;
        label = rs.asString(QStringLiteral("DisplayLabel"));
        return true;
    } catch (const std::exception& e) {
        error(what(e));
        return false;
    }
}

bool TFbtFile::Rename(int index, const QString& name)
{
    QString current;
    // Also checks the connection and the index, so both are used below without another test.
    if (!ReadLabel(index, current))
        return false;
    // Cut before the comparison, so a name that differs only beyond the limit counts as unchanged.
    const QString kept = name.left(kMaxOrganiserName);
    if (kept == current)
        return false;
    try {
        // Changes the label in the document language only; those in other languages stay as they
        // are.
        m_db->execute(QStringLiteral("UPDATE NameEntity SET DisplayLabel=? WHERE IDEntity=? AND TypeEntity=2 AND "
                                     "Langue=?"),
                      {kept, m_rows[index].IDDocument, m_settings.DocLanguage});
    } catch (const std::exception& e) {
        error(what(e));
        return false;
    }
    Refresh();
    FModified = true;
    return true;
}

void TFbtFile::Close()
{
    // This side's own connection goes first, before the file is compacted.
    closeConnection();
    if (FModified && !FFichier.isEmpty()) {
        // Other users of the file let go of it for the compaction. Its exception is caught, so
        // RestoreConnections, when set, is still called after a failure.
        if (ReleaseConnections)
            ReleaseConnections(FFichier);
        try {
            CompactDatabaseFile(FFichier, QString());
        } catch (const std::exception& e) {
            error(what(e));
        }
        if (RestoreConnections)
            RestoreConnections(FFichier);
        FModified = false;
    }
    // Forgetting the name and the open mark lets SetFichierFbt open the same file again later.
    FFichier.clear();
    FRepCfg.clear();
    FRepFolios.clear();
    m_fileList.clear();
    m_rows.clear();
    m_infFile.clear();
    m_metaFiles.clear();
    bBNFermer = false;
}

} // namespace fer
