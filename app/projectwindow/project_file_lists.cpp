/*
 * Turns database tables and the project's records into plain list rows, each a caption plus
 * sub-items that the rest of the code addresses by index. Pictures come either from a table or
 * from the circuit records, and each one is resolved to its owner and that owner's lock. Documents
 * pass through a filler object shared by two queries, the project's rows first and then the shared
 * rows not already met. Folio attachments are listed from one table, and their stored names can be
 * rewritten there. Column captions, row builders and index readers depend on the same cell order,
 * so they must change together.
 */
#include "projectwindow/project_file_lists.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "document/afr_list_items.h"
#include "platform/sql/sql_connection.h"
#include "platform/dataset/db_error.h"
#include "print/documents/attached_files.h"
#include "print/documents/document_model.h"
#include "records/rec_cir.h"
#include "records/tt_rec.h"

#include <QFileInfo>

#include <algorithm>

namespace fer {

namespace {

// A column the table lacks and a null value both read as an empty string, so tables with different
// column sets go through the same code. Callers cannot tell the two cases apart.
QString text(const platform::SqlRecordset& rs, const char* field)
{
    const QString name = QString::fromLatin1(field);
    return rs.hasField(name) && !rs.isNull(name) ? rs.asString(name) : QString();
}

// Same tolerance as text(): an absent column or a null value counts as false.
bool flag(const platform::SqlRecordset& rs, const char* field)
{
    const QString name = QString::fromLatin1(field);
    return rs.hasField(name) && !rs.isNull(name) && rs.asBoolean(name);
}

// ------------------------------------------------------------- pictures

bool SourceHas(const TSourceData* source, const QString& guid)
{
    // The empty test comes first because a supply without a GUID would otherwise equal an empty
    // GUID and claim the picture.
    return source && !guid.isEmpty() && source->FData.GUID.text().compare(guid, Qt::CaseInsensitive) == 0;
}

// Whether the circuit `feeder` of distribution `dist` (the circuit of that
// name that feeds it, else the associated circuit, else the supply of that
// name) is locked.
bool FeederLocked(TProjectDocument& doc, const QString& feeder, const QString& dist)
{
    if (feeder.isEmpty())
        return false;
    // The lists are tried in this order and the first record that can be read decides, locked or
    // not. A record that fails to read lets the search go on to the next list.
    for (TListCircuits* list : {&doc.Circuits(), &doc.CircuitsAsso()}) {
        const bool associated = list == &doc.CircuitsAsso();
        // List numbers start at 1, so 0 means not found and also keeps the loop running.
        int found = 0;
        for (int i = 1; i <= list->Count() && !found; ++i) {
            const TIdx* item = list->GetIdx(i);
            if (item && SameRef(item->Repere, feeder) && SameRef(item->Cir.RepAval, dist))
                found = i;
        }
        // No item of that name is attached to this distribution, so the name alone is accepted.
        if (!found)
            found = list->NoItem(feeder);
        TRecCir rec{};
        if (found > 0 && (associated ? doc.LitCirAss(found, rec) : doc.LitCir(found, rec)))
            return rec.DataSais.Verrou;
    }
    // Supplies are reached only when neither circuit list gave a readable record.
    for (const TSourceData* s : {doc.SourceNormale(), doc.SourceSecours()})
        if (s && SameRef(s->FData.Repere.text(), feeder))
            return s->FData.Verrou;
    return false;
}

// What a picture of the table belongs to: its "Tableau" and "Circuit" cells and its lock.
struct TPictureOwner {
    QString Board, Circuit;
    bool Locked = false;
};

// Resolves the two GUIDs in a fixed order: a supply, then a circuit or associated circuit, then
// the distribution itself. Whatever cannot be resolved leaves its cells empty and the picture
// unlocked.
TPictureOwner OwnerOf(TProjectDocument& doc, const QString& circuitGuid, const QString& distributionGuid)
{
    TPictureOwner o;
    // The distribution by its GUID: a board, else a busbar trunking.
    // An empty GUID names nothing (the lists would match an item without one).
    const TIdx* dist = nullptr;
    // Remembers which list gave the item, because a trunking and a board keep their feeders in
    // different parts of the record read below.
    bool trunking = false;
    if (!distributionGuid.isEmpty()) {
        if (const int n = doc.Tableaux().NoItemByGUID(distributionGuid); n > 0)
            dist = doc.Tableaux().GetIdx(n);
        else if (const int k = doc.KanaPrefs().NoItemByGUID(distributionGuid); k > 0) {
            dist = doc.KanaPrefs().GetIdx(k);
            trunking = true;
        }
    }
    const QString distName = dist ? dist->Repere.text() : QString();
    // A supply's record has no upstream board to read here, so its board cell takes the
    // distribution's name, which is empty when the distribution GUID matched nothing.
    for (const TSourceData* s : {doc.SourceNormale(), doc.SourceSecours()})
        if (SourceHas(s, circuitGuid)) {
            o.Board = distName;
            o.Circuit = s->FData.Repere.text();
            o.Locked = s->FData.Verrou;
            return o;
        }
    if (circuitGuid.isEmpty())
        return o;
    // Different GUIDs mean the picture belongs to a circuit. Equal GUIDs mean it belongs to the
    // distribution itself, which is handled after this block.
    if (circuitGuid.compare(distributionGuid, Qt::CaseInsensitive) != 0) {
        // A circuit, or an associated circuit.
        TRecCir rec{};
        // The list gives the item's number and the record is then read by that number. Both must
        // succeed, else the associated circuits are tried.
        if (const int n = doc.Circuits().NoItemByGUID(circuitGuid); n > 0 && doc.LitCir(n, rec)) {
            o.Board = rec.DataSais.TabAmont.text();
            o.Circuit = rec.DataSais.RepCir.text();
            o.Locked = rec.DataSais.Verrou;
        } else if (const int a = doc.CircuitsAsso().NoItemByGUID(circuitGuid); a > 0 && doc.LitCirAss(a, rec)) {
            o.Board = rec.DataSais.TabAmont.text();
            o.Circuit = rec.DataSais.RepCir.text();
            // An associated circuit's own lock.
            o.Locked = rec.DataSais.Verrou;
        }
        return o;
    }
    // Both GUIDs are equal but match no board or trunking, so there is nothing to name.
    if (!dist)
        return o;
    // The name is set before the record is read, so an unreadable record still gives a named,
    // unlocked row.
    o.Board = o.Circuit = distName;
    TTRec rec{};
    if (!doc.LitTabKan(distName, rec))
        return o;
    // A distribution's lock is that of its feeder. A trunking has a single feeder to look up,
    // while a board may have two.
    if (trunking) {
        o.Locked = FeederLocked(doc, rec.Kan.KanData.CircAmontKan.text(), distName);
        return o;
    }
    const QString feederN = rec.Tab.TabData.CircAmontN.text();
    const QString feederS = rec.Tab.TabData.CircAmontS.text();
    o.Locked = FeederLocked(doc, feederN, distName);
    // One locked feeder is enough. The second is looked up only when it could change the answer:
    // the first is unlocked and the second is filled in with another name.
    if (!o.Locked && !feederS.isEmpty() && !SameRef(feederS, feederN))
        o.Locked = FeederLocked(doc, feederS, distName);
    return o;
}

// The folder must stay at sub-item 4, where PictureListRows reads it to build the full name. In
// database mode the picture's number is appended after these six cells.
TFileListRow PictureRow(const TExternalFileCells& cells, const QString& board, const QString& circuit)
{
    TFileListRow row;
    row.Caption = cells.Name;
    row.SubItems = {cells.Type, board, circuit, cells.Present, cells.Folder, cells.Size};
    return row;
}

// Here the folder is sub-item 1, not 4 as in a picture row, since the owner and presence cells are
// left out.
TFileListRow FileRow(const TExternalFileCells& cells)
{
    TFileListRow row;
    row.Caption = cells.Name;
    row.SubItems = {cells.Type, cells.Folder, cells.Size};
    return row;
}

// ------------------------------------------------------------- documents

// The DisplayLabel of the last row a query selects (empty when none or on failure).
QString LastLabel(platform::SqlConnection* db, const QString& sql, const QVariantList& values)
{
    if (!db)
        return QString();
    // A title is not essential, so a failed query costs only the label and the row is still
    // listed.
    try {
        platform::SqlRecordset rs = db->select(sql, values);
        if (rs.isEmpty())
            return QString();
        rs.last();
        return text(rs, "DisplayLabel");
    } catch (const platform::EDatabaseError&) {
        return QString();
    }
}

// The category of a model type (`ModelType` t read as t+1, or t+4 past 17); -1 without a model.
int ModelCategory(platform::SqlConnection& shared, const QString& idDoc, bool& found)
{
    // Set before the query so that it holds a value even if the query throws. Database errors are
    // not caught here: they pass through Row, and DocumentListRows then skips that one row.
    found = false;
    platform::SqlRecordset rs = shared.select(QStringLiteral("SELECT * FROM Document WHERE IDDocument = ?"), {idDoc});
    if (rs.isEmpty())
        return -1;
    found = true;
    rs.last();
    const int t = int(rs.asInteger(QStringLiteral("ModelType")));
    // With ModelType 16 the sum is 17 and 17 is passed on; with 17 the sum is 18, so 21 is passed
    // instead. The values 18 to 20 are therefore never passed.
    return ModelTypeToCategory(t + 1 > 17 ? t + 4 : t + 1);
}

// Turns one parameter row into one document row and any number of generic rows. It keeps
// references to the sources and the result, so both must outlive it, and S.Shared must not be null
// because Row dereferences it.
class TDocumentFill {
public:
    TDocumentFill(const TDocumentSources& s, TDocumentLists& out) : S(s), Out(out) {}

    // `fromProject` selects where the title is read and takes part in deciding the row's fate.
    // That fate is settled before anything is appended, so a rejected document leaves no partial
    // rows behind.
    void Row(const platform::SqlRecordset& rs, bool fromProject)
    {
        const QString idDoc = text(rs, "IDDoc");
        const QString idDossier = text(rs, "IDDossier");
        const QString nomGenerique = text(rs, "NomGenerique");
        const QString nomAppExterne = text(rs, "NomGeneriqueAppExterne");
        const QString extension = text(rs, "Extension");
        const bool definiAfr = flag(rs, "DefiniAfr");
        // Its title.
        const QString title =
            fromProject
                ? ProjectTitle(idDoc, idDossier)
                : LastLabel(S.Shared,
                            QStringLiteral("SELECT * FROM NameEntity WHERE TypeEntity = 2 AND IDEntity = ? AND "
                                           "Langue = ?"),
                            {idDoc, S.LanguageShort});
        // Its model: a document of another kind, or one gone, is not listed.
        bool found = false;
        const int category = ModelCategory(*S.Shared, idDoc, found);
        switch (DocumentRowFate(fromProject, found, category)) {
        case TDocumentRowFate::List: break;
        case TDocumentRowFate::RemoveFromProject:
            // Filling the list is therefore not a pure read: this case acts on the project's
            // database.
            if (S.Project)
                DeleteDocElements(*S.Project, 2, int(idDoc.toLongLong()));
            return;
        case TDocumentRowFate::SkipShared:
            Out.Skipped << DocumentPairKey(idDossier, idDoc);
            return;
        }
        // The generic documents it stands for.
        if (!nomGenerique.isEmpty() || definiAfr)
            Generic(title, nomGenerique, extension, idDoc);
        // The second name is expanded only when it differs from the first, else the same files
        // would be listed twice.
        if (!nomAppExterne.isEmpty() && nomAppExterne != nomGenerique)
            Generic(title, nomAppExterne, extension, idDoc);
        // Its file.
        QString file = text(rs, "NomFic");
        // The folder is made absolute before the file name is joined to it. The result then
        // contains a separator, so Anchored leaves it alone; only a file stored without a folder
        // is placed beside the project.
        if (const QString folder = text(rs, "CheminFic"); !folder.isEmpty())
            file = WithTrailingSeparator(Absolute(folder)) + file;
        const bool generic = !nomGenerique.isEmpty() || !nomAppExterne.isEmpty() || definiAfr;
        TExternalFileCells cells;
        if (!generic) {
            cells = DescribeExternalFile(Anchored(file));
        } else {
            // A generic document shows its unexpanded name here, the first non-empty of the two
            // plus the extension. The files it stands for are in Out.Generic.
            const QString name = (nomGenerique.isEmpty() ? nomAppExterne : nomGenerique) + extension;
            cells = DescribeExternalFile(Anchored(name), true);
        }
        TFileListRow row;
        row.Caption = title;
        // Other code reads these cells by position: 0 and 3 for the file and folder, 5 for the
        // sort, 6 and 7 for the two numbers in FileDocumentTarget.
        row.SubItems = {cells.Name,
                        cells.Type,
                        cells.Present,
                        cells.Folder,
                        cells.Size,
                        DossierTitle(idDossier),
                        idDoc,
                        idDossier};
        row.FullName = RowFullName(row, 3, 0);
        Out.DocImp << row;
    }

private:
    // The project's own title of a document: the last row of its language; a
    // table that keeps titles per dossier too gives the row of that dossier.
    QString ProjectTitle(const QString& idDoc, const QString& idDossier) const
    {
        if (!S.Project)
            return QString();
        try {
            platform::SqlRecordset rs =
                S.Project->select(QStringLiteral("SELECT * FROM NameDoc WHERE IdDoc = ? AND (Langue = ? OR Langue = ?)"),
                                  {idDoc, S.Language, S.LanguageShort});
            QString title;
            // Without this column each row of the language applies to every dossier, so the filter
            // below is switched off.
            const bool perDossier = rs.hasField(QStringLiteral("IdDossier"));
            // Each match overwrites the one before, so the last one wins. No match leaves the
            // title empty.
            for (; !rs.eof(); rs.next())
                if (!perDossier || text(rs, "IdDossier").trimmed() == idDossier.trimmed())
                    title = text(rs, "DisplayLabel");
            return title;
        } catch (const platform::EDatabaseError&) {
            return QString();
        }
    }
    // Without a conversion function the name is used as stored.
    QString Absolute(const QString& name) const { return S.AbsolutePath ? S.AbsolutePath(name) : name; }
    // A name without folder is the project folder's.
    QString Anchored(const QString& name) const
    {
        // Either kind of separator counts as a folder. With the project file "C:/P/a.prj",
        // "plan.pdf" becomes "C:/P/plan.pdf" while "sub\plan.pdf" is returned unchanged.
        if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || S.ProjectFile.isEmpty())
            return name;
        return QFileInfo(S.ProjectFile).absolutePath() + QLatin1Char('/') + name;
    }
    QString DossierTitle(const QString& idDossier) const
    {
        // Zero and empty both stand for no dossier. The resulting empty title sorts ahead of the
        // named dossiers.
        if (idDossier.trimmed() == QLatin1String("0") || idDossier.isEmpty())
            return QString();
        return LastLabel(S.Shared,
                         QStringLiteral("SELECT * FROM NameEntity WHERE TypeEntity = 1 AND IdEntity = ? AND "
                                        "(Langue = ? OR Langue = ?)"),
                         {idDossier, S.Language, S.LanguageShort});
    }
    // Adds one row per file that the expanded name stands for, all under the same document title.
    // The board and trunking references are handed over with the name, so the number of rows can
    // depend on the project's distributions.
    void Generic(const QString& title, const QString& name, const QString& extension, const QString& idDoc)
    {
        const QString expanded =
            Anchored(ExpandFileNamePattern(name, extension, S.ProjectFile, title, QStringLiteral("[Dist]")));
        if (expanded.isEmpty())
            return;
        for (const QString& file : GenericDocumentFiles(expanded, S.BoardRefs, S.TrunkingRefs)) {
            const TExternalFileCells cells = DescribeExternalFile(file);
            TFileListRow row;
            row.Caption = title;
            // The document number is sub-item 5 here and there is no dossier cell, so these rows
            // do not fit FileDocumentTarget, which expects the number at 6.
            row.SubItems = {cells.Name, cells.Type, cells.Present, cells.Folder, cells.Size, idDoc};
            row.FullName = RowFullName(row, 3, 0);
            Out.Generic << row;
        }
    }

    const TDocumentSources& S;
    TDocumentLists& Out;
};

} // namespace

// The first caption heads the row's caption, so sub-item n appears under index n + 1: "Chemin", at
// index 5, is sub-item 4. The other column lists follow the same shift.
const QStringList& ImagesListColumns()
{
    static const QStringList c = {QStringLiteral("Nom"),     QStringLiteral("Type"),    QStringLiteral("Tableau"),
                                  QStringLiteral("Circuit"), QStringLiteral("Présent"), QStringLiteral("Chemin"),
                                  QStringLiteral("Taille"),  QStringLiteral("Id")};
    return c;
}

const QStringList& DiagramFilesColumns()
{
    static const QStringList c = {QStringLiteral("Nom"), QStringLiteral("Type"), QStringLiteral("Chemin"),
                                  QStringLiteral("Taille")};
    return c;
}

// The order must match the cells that TDocumentFill::Row writes; "Dossier", at index 6, is
// sub-item 5, the sort key.
const QStringList& DocImpColumns()
{
    static const QStringList c = {
        QStringLiteral("Titre du document"), QStringLiteral("Fichier"), QStringLiteral("Type de fichier"),
        QStringLiteral("Présent"),           QStringLiteral("Chemin"),  QStringLiteral("Taille"),
        QStringLiteral("Dossier"),           QStringLiteral("Id Document"), QStringLiteral("Id Dossier")};
    return c;
}

const QStringList& GenericDocumentColumns()
{
    static const QStringList c = {QStringLiteral("Titre du document"), QStringLiteral("Fichier"),
                                  QStringLiteral("Type de fichier"),   QStringLiteral("Présent"),
                                  QStringLiteral("Chemin"),            QStringLiteral("Taille"),
                                  QStringLiteral("Id document")};
    return c;
}

// "Fichier", "Chemin" and "GUID" are sub-items 3, 5 and 8, the positions FolioFileRow reads.
const QStringList& FoliosListColumns()
{
    static const QStringList c = {
        QStringLiteral("Titre du document"), QStringLiteral("Distribution"),  QStringLiteral("Repère de folio"),
        QStringLiteral("Type de Folio"),     QStringLiteral("Fichier"),       QStringLiteral("Type de fichier"),
        QStringLiteral("Chemin"),            QStringLiteral("Taille"),        QStringLiteral("Indice de révision"),
        QStringLiteral("GUID")};
    return c;
}

QString RowFullName(const TFileListRow& row, int folderItem, int fileItem)
{
    const QString file = fileItem < 0 ? row.Caption : row.Cell(fileItem);
    const QString folder = row.Cell(folderItem);
    // An empty folder returns the file alone, so that no separator is put in front of it.
    return folder.isEmpty() ? file : WithTrailingSeparator(folder) + file;
}

TPictureLists PictureListRows(TProjectDocument& doc, bool imagesInDb, const TAbsolutePath& absolutePath)
{
    TPictureLists out;
    // Holds the files met so far. AddPictureFile decides against this list whether a picture gives
    // a new file row, so a file used by several circuits has one picture row for each but a single
    // file row.
    QList<TExternalFileCells> files;
    const auto expand = [&](const QString& name) { return absolutePath ? absolutePath(name) : name; };
    const auto addFile = [&](const TExternalFileCells& cells) {
        if (AddPictureFile(files, cells)) {
            TFileListRow row = FileRow(cells);
            row.FullName = RowFullName(row, 1, -1);
            out.Files << row;
        }
    };
    if (imagesInDb) {
        platform::SqlConnection* db = doc.DB_CFG;
        // A project without the database or the table gives empty lists, not an error.
        if (!db || !db->tableExists(QStringLiteral("ImagesDoc")))
            return out;
        platform::SqlRecordset rs = db->select(QStringLiteral("SELECT * FROM ImagesDoc ORDER BY DistributionGUID,CircuitGUID"));
        for (; !rs.eof(); rs.next()) {
            const TExternalFileCells cells = DescribeExternalFile(expand(text(rs, "FileName")));
            const TPictureOwner owner = OwnerOf(doc, text(rs, "CircuitGUID"), text(rs, "DistributionGUID"));
            TFileListRow row = PictureRow(cells, owner.Board, owner.Circuit);
            row.SubItems << text(rs, "Num");
            row.Locked = owner.Locked;
            row.FullName = RowFullName(row, 4, -1);
            out.Images << row;
            addFile(cells);
        }
        return out;
    }
    // The picture kept in the record of each circuit, then of each associated circuit.
    for (TListCircuits* list : {&doc.Circuits(), &doc.CircuitsAsso()}) {
        const bool associated = list == &doc.CircuitsAsso();
        for (int i = 1; i <= list->Count(); ++i) {
            const TIdx* item = list->GetIdx(i);
            // Bit 2 of the list item marks a circuit with a picture. Testing it first avoids
            // reading the full record of every other circuit.
            if (!item || !(item->Cir.WfStPage & 2))
                continue;
            TRecCir rec{};
            // Each list has its own reader and the number is valid only in its own list, so
            // `associated` must follow the list being walked.
            if (!(associated ? doc.LitCirAss(i, rec) : doc.LitCir(i, rec)))
                continue;
            const TExternalFileCells cells = DescribeExternalFile(expand(rec.Img.FileName.text()));
            TFileListRow row = PictureRow(cells, rec.DataSais.TabAmont.text(), rec.DataSais.RepCir.text());
            row.Locked = rec.DataSais.Verrou;
            row.FullName = RowFullName(row, 4, -1);
            out.Images << row;
            addFile(cells);
        }
    }
    return out;
}

// Runs two queries through one filler, then sorts. A failure on a single row skips that row, while
// a failure of a query itself ends the listing and is reported in Error.
TDocumentLists DocumentListRows(const TDocumentSources& sources)
{
    TDocumentLists out;
    // Models and dossier titles are read from the shared database, so nothing can be listed
    // without it.
    if (!sources.Shared)
        return out;
    TDocumentFill fill(sources, out);
    try {
        // 1. The project's own rows (the shared database's without a configuration database).
        platform::SqlConnection* first = sources.Project ? sources.Project : sources.Shared;
        QStringList projectPairs;
        {
            platform::SqlRecordset rs = first->select(QStringLiteral("SELECT * FROM ParamFichier"));
            for (; !rs.eof(); rs.next()) {
                // The pair is noted before the row is tried, so a project row that fails or is
                // dropped still keeps its shared counterpart out of the second pass.
                projectPairs << DocumentPairKey(text(rs, "IDDossier"), text(rs, "IDDoc"));
                try {
                    // When the shared database stands in for the project's, its rows must be
                    // treated as shared: titles come from there and no project row is removed.
                    fill.Row(rs, sources.Project != nullptr);
                } catch (const platform::EDatabaseError&) {
                    // A row that cannot be read is skipped.
                }
            }
        }
        // 2. The shared rows the project does not hold; without a configuration
        // database, the documents of no dossier (the first query listed the rest).
        platform::SqlRecordset rs = sources.Shared->select(SharedDocumentsQuery(sources.Project != nullptr));
        for (; !rs.eof(); rs.next()) {
            // A pair the first query listed is not listed twice.
            if (projectPairs.contains(DocumentPairKey(text(rs, "IDDossier"), text(rs, "IDDoc"))))
                continue;
            try {
                fill.Row(rs, false);
            } catch (const platform::EDatabaseError&) {
            }
        }
    } catch (const platform::EDatabaseError& e) {
        // Rows filled before the failure are kept and still sorted below.
        out.Error = e.message();
    }
    // 5. Sorted on "Dossier".
    std::stable_sort(out.DocImp.begin(), out.DocImp.end(), [](const TFileListRow& a, const TFileListRow& b) {
        // Compares sub-item 5, the dossier title. The sort is stable, so within one dossier the
        // project's rows stay ahead of the shared ones, each in query order.
        return a.Cell(5).localeAwareCompare(b.Cell(5)) < 0;
    });
    return out;
}

QList<TFileListRow> FolioListRows(platform::SqlConnection& cfg, const TAbsolutePath& absolutePath)
{
    QList<TFileListRow> out;
    if (!cfg.tableExists(QStringLiteral("Folios")))
        return out;
    platform::SqlRecordset rs = cfg.select(QStringLiteral("SELECT * FROM Folios ORDER BY DistribAttache, FolioID"));
    for (; !rs.eof(); rs.next()) {
        const QString stored = text(rs, "FichierAttache");
        // A folio without an attached file has nothing to show in this list.
        if (stored.isEmpty())
            continue;
        const TExternalFileCells cells = DescribeExternalFile(absolutePath ? absolutePath(stored) : stored);
        TFileListRow row;
        row.Caption = text(rs, "DesignationFolio");
        row.SubItems = {text(rs, "DistribAttache"), text(rs, "RepereFolio"), text(rs, "FolioType"),
                        cells.Name,                 cells.Type,              cells.Folder,
                        cells.Size,                 text(rs, "RevisionIndex"), text(rs, "FolioGUID")};
        // Folder and file are sub-items 5 and 3 here, as the cells just above place them.
        row.FullName = RowFullName(row, 5, 3);
        out << row;
    }
    return out;
}

TFolioFileRow FolioFileRow(const TFileListRow& row)
{
    // The order is GUID, folder, file. The GUID ties the row to its table record when folders are
    // replaced.
    return {row.Cell(8), row.Cell(5), row.Cell(3)};
}

// Walks the whole table and lets ReplaceAttachedFolder match each record against the selection by
// GUID and current folder. The result counts the updates made, not the folios selected.
int ReplaceFolioFolders(platform::SqlConnection& cfg, QList<TFolioFileRow>& selected, const QString& newPath,
                        const TAbsolutePath& absolutePath, const std::function<QString(const QString&)>& relativePath)
{
    if (!cfg.tableExists(QStringLiteral("Folios")))
        return 0;
    int changed = 0;
    platform::SqlRecordset rs = cfg.select(QStringLiteral("SELECT * FROM Folios"));
    for (; !rs.eof(); rs.next()) {
        const QString stored = text(rs, "FichierAttache");
        if (stored.isEmpty())
            continue;
        const QString expanded = absolutePath ? absolutePath(stored) : stored;
        // Separators are unified in a copy only to find the last one. The replacement keeps the
        // length, so that length also cuts the original text: "C:\P\docs\a.pdf" gives 9 characters
        // and the folder "C:\P\docs". A name without a separator gives an empty folder.
        QString folder = expanded;
        folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
        folder = folder.left(std::max<qsizetype>(0, folder.lastIndexOf(QLatin1Char('/'))));
        // The folder as the list shows it (the row's separators).
        const QString shownFolder = expanded.left(folder.size());
        const QString guid = text(rs, "FolioGUID");
        const QString newName = ReplaceAttachedFolder(selected, guid, shownFolder, newPath, relativePath);
        // An empty name means this folio is not to be changed, so its record is left as it is.
        if (newName.isEmpty())
            continue;
        cfg.execute(QStringLiteral("UPDATE Folios SET FichierAttache = ? WHERE FolioGUID = ?"), {newName, guid});
        ++changed;
    }
    return changed;
}

// Reads the cells in the order TDocumentFill::Row writes them. On failure `out` is left untouched.
bool FileDocumentTarget(const TFileListRow& row, TFileDocumentTarget& out)
{
    bool okDoc = false, okDossier = false;
    const int idDoc = row.Cell(6).trimmed().toInt(&okDoc);
    const int idDossier = row.Cell(7).trimmed().toInt(&okDossier);
    if (!okDoc)
        return false;
    out.IdDoc = idDoc;
    // Only the document number is required. A dossier cell that is empty or not a number becomes
    // 0, the value DossierTitle treats as no dossier.
    out.IdDossier = okDossier ? idDossier : 0;
    out.NomFic = row.Cell(0);
    out.CheminFic = row.Cell(3);
    return true;
}

} // namespace fer
