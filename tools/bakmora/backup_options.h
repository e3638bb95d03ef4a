#pragma once
// What Bakmora reads from its command line and from the registry before it
// archives anything: the product, its version key, the folders to archive.
#include "helpers/product_registry.h"

#include <QString>
#include <QStringList>

namespace bakmora {

struct TBackupOptions {
    QString productKey;  // first argument
    QString version;     // second argument, shortened to "major.minor"
    QString baseFolder;  // third argument
    QString folderList;  // fourth argument, as typed (it goes into the zip names)
    QStringList folderItems; // the fourth argument split as a comma text
    bool hasArguments = false;
};

// The four positional arguments (missing ones are empty); `arguments` holds
// them without the program name.
TBackupOptions ReadArguments(const QStringList& arguments);
// "5.16.0.21" gives "5.16"; a version with fewer than two points is kept.
inline QString ShortVersion(const QString& version) { return fer::ProductVersionKey(version); }
// The registry root of a product key (fer::ProductRegistryRoot).
inline QString RegistryRoot(const QString& productKey) { return fer::ProductRegistryRoot(productKey); }
// A comma text: items separated by commas or blanks, an item holding blanks
// between double quotes (a doubled quote inside stands for one).
QStringList SplitCommaText(const QString& text);
// Whether the program archives anything (and shows its window): at least one
// argument, a product key, a folder to archive and a folder-list argument.
bool ShouldRun(const TBackupOptions& options, const QStringList& folders);
// What the command line asks that cannot be done before anything is
// archived, in French: a data folder given that does not exist, or is not
// a folder (a file, a special file, a link leading nowhere ...), with its
// cause. Empty when none.
QString ArgumentsFailure(const TBackupOptions& options);
// The line that says how the program is started (when it is given no argument).
QString UsageText();

// The folder two levels above a stored "BASE" value (a trailing separator is
// dropped first), with "/" separators; empty when it has no such parent.
QString FolderAboveBase(const QString& basePath);
// The folders to archive, each with a trailing "/": the base folder when it
// exists, then the folder above every "BASE" value of the sub-keys of HKLM
// <root><product>\<version>\ that exists; sorted, without duplicates,
// compared without case.
QStringList FoldersToArchive(const TBackupOptions& options);

} // namespace bakmora
