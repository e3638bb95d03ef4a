#pragma once
// The project models offered by the new-project dialog: the folders below
// the models' root and the ".mdl" files of one folder.
#include <QString>
#include <QStringList>

#include <vector>

namespace fer {

// The empty model, listed first in the root folder whether or not its file exists.
inline const QString kEmptyModelName = QStringLiteral("Document vide");

struct TModelFolder {
    QString Path;   // full path
    int Parent = -1; // index of the parent folder in the list; -1 for the root's direct subfolders
};

struct TModelItem {
    QString Caption;  // file name without its extension
    QString Size;     // "n Ko" (at least 1); empty when the file does not exist
    QString Modified; // last write, the user's date and time format; empty when missing
};

// Every folder below `root`, recursively, parents before their children.
std::vector<TModelFolder> ModelFolders(const QString& root);

// The models of `folder` only (not its subfolders), by name; for the root
// the empty model comes first.
std::vector<TModelItem> ModelItems(const QString& folder, bool isRoot);

// "n Ko" of a file size: bytes divided by 1024, at least 1.
QString ModelSizeText(qint64 bytes);

} // namespace fer
