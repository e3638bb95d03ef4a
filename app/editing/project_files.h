#pragma once
// The rules of the project window's lists of outside files (pictures of the
// board diagrams, printed documents, documents attached to folios): the cells
// a file shows, one line per picture file, the files a generic document name
// stands for, which document rows are listed, and the folder replacement of
// attached files. Stored names are never rewritten here except by the folder
// replacement, and no name is ever handed to a shell: files are only looked up.
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace fer {

// "Présent" for an existing or missing file, "?" for a generic name.
QString FilePresentText(bool exists, bool generic = false);
// "Taille": the size in kilobytes, at least 1, then " Ko"; empty for a missing file.
QString FileSizeText(bool exists, int64_t bytes);

// The cells of one outside file: its name, its folder and what it shows.
struct TExternalFileCells {
    QString Name;    // the file's name (the item's caption)
    QString Folder;  // "Chemin"
    QString Type;    // "Type": empty when the file is missing
    QString Present; // "Présent"
    QString Size;    // "Taille"
    bool Exists = false;
};
// The cells of an expanded file name; the file is only looked at.
TExternalFileCells DescribeExternalFile(const QString& fileName, bool generic = false);

// Whether `files` already holds a file of that name in that folder, letter case ignored.
bool HoldsFile(const QList<TExternalFileCells>& files, const TExternalFileCells& file);
// Adds an existing file not yet held (the picture files' list); true when added.
bool AddPictureFile(QList<TExternalFileCells>& files, const TExternalFileCells& file);

// Whether `candidate`, a file name without folder, is one of the files the
// searched name stands for: the same base and extension (letter case
// ignored) with, between them, nothing or a whole number ("_" read as a minus).
bool MatchesNumberedName(const QString& searchedName, const QString& candidate);
// The names a generic document's expanded name searches for: the name itself
// without "[Dist]"; with it, one name per board reference then per busbar
// trunking reference, every "[Dist]" replaced (letter case ignored). A
// reference is taken as text: one that would leave the name's folder
// (separators, "..") yields no name.
QStringList GenericDocumentSearches(const QString& expandedName, const QStringList& boardRefs,
                                    const QStringList& trunkingRefs);
// The existing files of one searched name, in its folder only, sorted by name.
// Wildcard characters in the name match only themselves.
QStringList FindGenericDocumentFiles(const QString& searchedName);
// Every file the generic name stands for, searches in order, each file once.
QStringList GenericDocumentFiles(const QString& expandedName, const QStringList& boardRefs,
                                 const QStringList& trunkingRefs);

// What becomes of one row of a documents table during a refresh.
enum class TDocumentRowFate {
    List,              // listed
    RemoveFromProject, // its rows are removed from the project's configuration database
    SkipShared,        // not listed; the program's shared database is left as it is (logged)
};
// A row of the project's database (`fromProject`) or of the program's shared
// one, with its model found or not and its model category.
TDocumentRowFate DocumentRowFate(bool fromProject, bool modelFound, int modelCategory);

// The second documents query, on the program's documents database: with the
// project's configuration database every row, those the project holds being
// left out by their pair (DocumentPairKey); without it, the documents of no dossier.
QString SharedDocumentsQuery(bool projectHasConfiguration);
// The key of a row's pair "IDDossier|IDDoc", compared with the project's pairs.
QString DocumentPairKey(const QString& idDossier, const QString& idDoc);

// Folder replacement of attached files: `folder` with the part equal to
// `oldFolder` (letter case ignored) replaced by `newFolder`.
QString ReplaceFolderText(const QString& folder, const QString& oldFolder, const QString& newFolder);
// A selected row of the folio list: its "GUID", "Chemin" and "Fichier" cells.
struct TFolioFileRow {
    QString Guid;
    QString Folder;
    QString File;
};
// One attached file of the folios table, of folio `folioGuid`, whose expanded
// folder is `oldFolder`: when a selected row has that GUID (letter case
// ignored) its folder cell gets `oldFolder` replaced by `newPath`, and the new
// stored name comes back: `newPath` in its macro form (`relativePath`) then
// the row's file. Empty for a folio not selected: its file is left as it is.
QString ReplaceAttachedFolder(QList<TFolioFileRow>& selected, const QString& folioGuid, const QString& oldFolder,
                              const QString& newPath, const std::function<QString(const QString&)>& relativePath);
// The folder typed in the dialog with a trailing separator ("\" when it already
// uses that separator, else "/").
QString WithTrailingSeparator(const QString& folder);
// Whether the folder action runs: the folder typed differs from the proposed one (letter case
// and a trailing separator ignored).
bool FolderChangeWanted(const QString& proposed, const QString& typed);

} // namespace fer
