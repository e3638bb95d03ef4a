#pragma once
// The backup of one folder: the files chosen by the masks, written by libzip
// into "<folder>/Backup/<product>Backup_<folder list>.zip" (never over an
// earlier archive), each stored under its path relative to the folder.
#include "zip_masks.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace bakmora {

// Called with the item being added (its relative path) and the percentage
// done, at most once per whole percent and per item.
using TProgressFunction = std::function<void(const QString& item, int percent)>;

struct TArchiveResult {
    bool ok = false;
    QString zipFile; // the archive written
    QString message; // why it failed, in French
    int files = 0;
    QStringList special; // special files the masks chose, left out (relative paths)
    QStringList vanished; // files removed while the folder was archived, left out (relative paths)
    QStringList unreadable; // files that could not be read, left out ("path (reason)"): the folder fails
    QStringList unreadableFolders; // folders that could not be listed, left out ("path (reason)"): the folder fails
    bool listed = true; // false when the folder itself could not be listed (nothing of it archived)
};

// What an entry of a folder is, looked at without opening or following it.
enum class TEntryKind {
    Regular,
    Special,    // a named pipe, a socket or a device
    Link,
    Folder,
    Vanished,   // no longer there (removed since the folder was listed)
    Unreadable, // cannot even be looked at (a folder on its way without access)
};
TEntryKind EntryKind(const QString& path);

// The files of `folder` (relative, "/" separated, sorted) that match the file
// mask and none of the exclusion masks; the folder's own "Backup" sub-folder
// is always left out, whatever the masks say, and so are links. Names with
// newlines or tabs are archived as they are. Only regular files are chosen:
// the special files (named pipes, sockets, devices) the masks choose are left
// out, and listed in `special` when given; a file removed since the folder
// was listed goes to `vanished`; a folder below that cannot be listed (its
// permissions), where the masks could choose files, goes to
// `unreadableFolders` as "path (reason)".
QStringList ChooseFiles(const QString& folder, const TZipMasks& masks, QStringList* special = nullptr,
                        QStringList* vanished = nullptr, QStringList* unreadableFolders = nullptr);
// The first free name of "<backup>/<product>Backup_<list>.zip", then "(1)",
// "(2)" ... before ".zip".
QString FreeZipName(const QString& backupFolder, const QString& productKey, const QString& folderList);
// Test hook: called with the folder and its chosen files once they were
// checked, before the archive reads them (a test puts another file in a
// checked one's place there). None by default.
using TCheckedFilesHook = std::function<void(const QString& folder, const QStringList& files)>;
void SetCheckedFilesHook(TCheckedFilesHook hook);
// A libzip error (its code and the system's errno) said in French.
QString ZipErrorText(int zipError, int systemError);
// Archives `folder` with `masks`; a folder without any chosen file writes no
// "Backup" folder and no archive, and succeeds. Each chosen file is opened
// before the archive takes it, and again, without waiting, when the archive
// reads it: one that cannot be read is left out and named (the folder then
// fails), as is a folder that cannot be listed; a special file put in a
// file's place meanwhile is left out and named; the others are archived.
// A folder that cannot itself be listed fails with its cause (`listed` false).
TArchiveResult ArchiveFolder(const QString& folder, const QString& productKey, const QString& folderList,
                             const TZipMasks& masks, const TProgressFunction& progress = {});

} // namespace bakmora
