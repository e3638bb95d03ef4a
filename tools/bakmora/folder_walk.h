#pragma once
// What a backup takes of a folder: the files its masks choose, found by
// walking the folder one sub-folder at a time, each entry looked at once
// (platform/files/path_kind.h) before anything is opened. A link is archived
// as what it leads to when that lies inside the folder archived (a link to a
// file as that file, a link to a folder as that folder's files, under the
// link's name); a link that leads out of the folder is refused, and one that
// leads nowhere, or round to a folder that holds it, is left out: each is
// named, never passed over.
#include "zip_masks.h"

#include <QString>
#include <QStringList>

namespace bakmora {

// What the backup makes of an entry of a folder.
enum class TEntryKind {
    Regular,    // a regular file, or a link to one inside the folder: archived
    Folder,     // a folder, or a link to one inside the folder: walked
    Special,    // a named pipe, a socket or a device: left out, named
    Vanished,   // no longer there (removed since the folder was listed)
    Unreadable, // cannot even be looked at (a folder on its way without access)
    Outside,    // leads out of the folder archived (a link, a folder on its way): refused, named
    BrokenLink, // a link that leads nowhere or round in a loop: left out, named
};
// What the entry at `path` is for a backup of `root` (empty: no folder to
// stay inside), looked at without opening it.
TEntryKind EntryKind(const QString& path, const QString& root = QString());

// What a walk left out of the files its masks choose (relative paths, "/"
// separated, each list sorted); "path (reason)" where a reason is given.
struct TLeftOut {
    QStringList special;           // named pipes, sockets, devices
    QStringList vanished;          // removed since their folder was listed
    QStringList unreadableFolders; // "path (reason)": folders that cannot be listed
    QStringList outside;           // "path (where it leads)": leading out of the folder archived
    QStringList brokenLinks;       // "path (reason)": links leading nowhere, round in a loop, or to a folder holding them
};
// Whether `relative` is one of the paths a walk left out.
bool LeftOutNames(const TLeftOut& leftOut, const QString& relative);

// The files of `folder` (relative, "/" separated, sorted) that match the file
// mask and none of the exclusion masks; the folder's own "Backup" sub-folder
// is always left out, whatever the masks say. Names with newlines or tabs
// are archived as they are. Only regular files are chosen (through a link
// that stays inside the folder too); what the masks could choose that is left
// out goes to `leftOut`: special files, files removed since their folder was
// listed, folders that cannot be listed, links leading out of the folder or
// nowhere.
QStringList ChooseFiles(const QString& folder, const TZipMasks& masks, TLeftOut* leftOut);
// The same, with the lists a caller asks for.
QStringList ChooseFiles(const QString& folder, const TZipMasks& masks, QStringList* special = nullptr,
                        QStringList* vanished = nullptr, QStringList* unreadableFolders = nullptr);

} // namespace bakmora
