#pragma once
// What the file lists of the program's choosers show: each file's kind by the
// name the program gives its own files ("Fichier Pravelo" for a project),
// another file by its kind's name, or "Fichier <suffix>" where the system
// knows the kind by no name; and the columns of sizes, kinds and dates as wide
// as their texts once a folder is listed.
#include <QHash>
#include <QString>

class QFileDialog;
class QFileInfo;

namespace platform {

// The names of the program's own kinds of file, by suffix (without its dot,
// any case).
void SetFileKindNames(const QHash<QString, QString>& bySuffix);
// The kind a chooser's list shows for `info`.
QString FileKindName(const QFileInfo& info);
// Gives a chooser the program's kinds and the columns fitted to their texts.
void PrepareFileDialog(QFileDialog& dialog);

} // namespace platform
