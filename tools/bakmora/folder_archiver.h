#pragma once
// The backup of one folder: the files chosen by the masks, written by libzip
// into "<folder>/Backup/<product>Backup_<folder list>.zip" (never over an
// earlier archive), each stored under its path relative to the folder.
#include "folder_walk.h"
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
    QStringList outside; // links (or paths) leading out of the folder, refused ("path (where)"): the folder fails
    QStringList brokenLinks; // links leading nowhere or round, left out ("path (reason)")
    bool listed = true; // false when the folder itself could not be listed (nothing of it archived)
};

// The first free name of "<backup>/<product>Backup_<list>.zip", then "(1)",
// "(2)" ... before ".zip": a name is taken by whatever stands there (a link
// too, wherever it leads), which is never replaced nor written through.
QString FreeZipName(const QString& backupFolder, const QString& productKey, const QString& folderList);
// Test hook: called with the folder and its chosen files once they were
// checked, before the archive reads them (a test puts another file in a
// checked one's place there). None by default.
using TCheckedFilesHook = std::function<void(const QString& folder, const QStringList& files)>;
void SetCheckedFilesHook(TCheckedFilesHook hook);
// A libzip error (its code and the system's errno) said in French.
QString ZipErrorText(int zipError, int systemError);
// Why the archive cannot be written into `backup`, the "Backup" of `root`,
// as it stands there (a file, a special file, a link leading out of the
// folder or nowhere, a folder this user may not write into), in French;
// empty when it can, or when nothing stands there (it is then made).
QString BackupFolderRefusal(const QString& backup, const QString& root);
// Archives `folder` with `masks`; a folder without any chosen file writes no
// "Backup" folder and no archive, and succeeds. Each chosen file is opened
// before the archive takes it, and again, without waiting, when the archive
// reads it, and only when what was opened lies inside the folder: one that
// cannot be read is left out and named (the folder then fails), as is a
// folder that cannot be listed and what leads out of the folder; a special
// file or a link leading nowhere is left out and named; the others are
// archived. A folder that cannot itself be listed fails with its cause
// (`listed` false).
TArchiveResult ArchiveFolder(const QString& folder, const QString& productKey, const QString& folderList,
                             const TZipMasks& masks, const TProgressFunction& progress = {});

} // namespace bakmora
