#pragma once
// The rows of the project window's lists of outside files, filled without a
// window: the pictures of the board diagrams and their files, the documents
// printed with the project (model documents and generic documents) and the
// files attached to folios, and the folder replacement of those attachments.
// The rules of each cell live in editing/project_files.h.
#include "editing/project_files.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {
class SqlConnection;
}

namespace fer {

class TProjectDocument;

// One row of a list view: the caption and the sub-items after it.
struct TFileListRow {
    QString Caption;
    QStringList SubItems;
    bool Locked = false; // pictures: the state image of a locked picture
    QString FullName;    // the expanded file the row stands for
    QString Cell(int subItem) const { return subItem >= 0 && subItem < SubItems.size() ? SubItems[subItem] : QString(); }
};

// Column captions of the lists.
const QStringList& ImagesListColumns();      // ListViewImages
const QStringList& DiagramFilesColumns();    // LVFichiersSchema
const QStringList& DocImpColumns();          // ListViewDocImp
const QStringList& GenericDocumentColumns(); // ListViewDocGenerique
const QStringList& FoliosListColumns();      // ListViewFolios

// ---- pictures (RefreshImagesList)
struct TPictureLists {
    QList<TFileListRow> Images; // "Nom", "Type", "Tableau", "Circuit", "Présent", "Chemin", "Taille", "Id"
    QList<TFileListRow> Files;  // "Nom", "Type", "Chemin", "Taille": each existing file once
};
// A stored file name made absolute.
using TAbsolutePath = std::function<QString(const QString&)>;
// With `imagesInDb` the rows of the configuration database's ImagesDoc table,
// each with what it belongs to and its lock; else the picture of every circuit
// then associated circuit that carries one in its record.
TPictureLists PictureListRows(TProjectDocument& doc, bool imagesInDb, const TAbsolutePath& absolutePath);

// ---- documents (ExtractDocImp)
struct TDocumentSources {
    // The project's configuration database (none: only the shared one is read).
    platform::SqlConnection* Project = nullptr;
    // The program's documents database (none: nothing is listed).
    platform::SqlConnection* Shared = nullptr;
    QString Language, LanguageShort;
    QString ProjectFile;
    QStringList BoardRefs, TrunkingRefs;
    TAbsolutePath AbsolutePath;
};
struct TDocumentLists {
    QList<TFileListRow> DocImp;  // sorted on "Dossier"
    QList<TFileListRow> Generic; // the files generic names stand for
    // Rows of the shared database left alone (no model of an outside file).
    QStringList Skipped;
    // The failure that stopped the listing (the lists hold what was filled before).
    QString Error;
};
TDocumentLists DocumentListRows(const TDocumentSources& sources);

// ---- folios with an attached file
QList<TFileListRow> FolioListRows(platform::SqlConnection& cfg, const TAbsolutePath& absolutePath);
// The "Chemin" and "Fichier" cells of a folio row, for the folder replacement.
TFolioFileRow FolioFileRow(const TFileListRow& row);
// ReplaceExternalFilePath's table part: the attached file of every selected
// folio moves to `newPath` (its stored name in macro form); the rows' folder
// cells follow. The number of folios changed.
int ReplaceFolioFolders(platform::SqlConnection& cfg, QList<TFolioFileRow>& selected, const QString& newPath,
                        const TAbsolutePath& absolutePath, const std::function<QString(const QString&)>& relativePath);

// What the parameters of a model document's file are opened on: the document
// (sub-item 6) and dossier (sub-item 7) of a row, its file (sub-item 0) and
// folder (sub-item 3). False when the row carries no document number.
struct TFileDocumentTarget {
    int IdDoc = 0;
    int IdDossier = 0;
    QString NomFic;
    QString CheminFic;
};
bool FileDocumentTarget(const TFileListRow& row, TFileDocumentTarget& out);

// The full file name of a row: its folder (sub-item `folderItem`) with a
// trailing separator, then its file (sub-item `fileItem`, -1 the caption).
QString RowFullName(const TFileListRow& row, int folderItem, int fileItem);

} // namespace fer
