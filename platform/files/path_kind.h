#pragma once
// What stands at a path, asked in one place. Every file the programs read or
// write is looked at here before it is opened: what it is (a regular file, a
// folder, a named pipe, a socket, a device, nothing), whether the path is a
// symbolic link and where it leads (inside a given folder, outside it,
// nowhere, round in a loop), and whether this user may read or write it.
// Nothing is opened to answer, so a named pipe never makes the caller wait;
// the openers of open_file.h open without waiting and look again at what
// they opened, since a path may change between the look and the open.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace platform {

// What the path leads to, links followed.
enum class TPathKind {
    Missing,     // nothing there
    Regular,
    Folder,
    Pipe,        // a named pipe (FIFO)
    Socket,
    Device,      // a character or block device
    Unreachable, // cannot be looked at (a folder on the way refuses access ...)
};

// What the path itself is, when it is a symbolic link.
enum class TLinkKind {
    None,     // not a link
    Inside,   // leads inside the folder asked about (or no folder was asked)
    Outside,  // leads outside that folder
    Dangling, // leads nowhere
    Loop,     // leads round in a loop
};

struct TPathLook {
    QString path;
    TPathKind kind = TPathKind::Missing;
    TLinkKind link = TLinkKind::None;
    // Where a link leads: its text as written, and the real path when it leads somewhere.
    QString linkText;
    QString realPath;
    // The path's real place lies inside the folder asked about, whatever
    // route it takes (a link, "..", a link among its folders). True when no
    // folder was asked; for a missing path, judged by its folder.
    bool inside = true;
    // This user may read the file (a folder: list it and open what it holds).
    bool readable = false;
    // This user may write the file (a folder: create files in it).
    bool writable = false;
    // The system error of the look (Unreachable), 0 otherwise.
    int error = 0;

    bool IsLink() const { return link != TLinkKind::None; }
    bool Exists() const { return kind != TPathKind::Missing && kind != TPathKind::Unreachable; }
    bool IsRegular() const { return kind == TPathKind::Regular; }
    bool IsFolder() const { return kind == TPathKind::Folder; }
    // A pipe, a socket or a device: never read or written as a file.
    bool IsSpecial() const
    {
        return kind == TPathKind::Pipe || kind == TPathKind::Socket || kind == TPathKind::Device;
    }
};

// Looks at `path` without opening it. `within` (optional) is the folder a
// link, or the path's real place, is judged inside or outside of.
TPathLook LookAtPath(const QString& path, const QString& within = QString());

// What stands there, in French, as the end of a message ("fichier spécial
// (tube nommé)", "lien vers « x », qui n'existe pas", "c'est un dossier",
// "accès refusé" ...); empty for a regular file this user may read, or for
// a folder this user may list.
QString PathLookText(const TPathLook& look);

// Why the path cannot be read as a regular file, in French; empty when it
// can. `followLinks` false refuses any link.
QString NotAReadableFile(const TPathLook& look, bool followLinks = true);
// Why a file that stands at `path` cannot be read, in French (what stands
// there); empty when it can, or when nothing stands there (a missing file
// is its reader's own "not found").
QString StandingFileRefusal(const QString& path);
// Why the path cannot be listed as a folder, in French; empty when it can.
QString NotAReadableFolder(const TPathLook& look, bool followLinks = true);
// Why a file written at the path may not replace what stands there, in
// French; empty when nothing is there or a regular file is (through a link
// only when `followLinks`). A link to a device, a pipe, a socket or a folder
// is always refused: nothing is ever written through it.
QString NotReplaceable(const TPathLook& look, bool followLinks);
// The same for a file renamed over the path (a durable write), whatever this
// user's access to what stands there: a regular file is replaced also when
// it is read-only (the folder's access decides), anything else as above.
QString NotReplaceableByRename(const TPathLook& look, bool followLinks);

// Why the path's real place lies outside `within`, in French ("lien
// symbolique vers « x », hors du dossier « D »", "hors du dossier « D »
// (« real »)"); empty when it lies inside.
QString OutsideText(const TPathLook& look, const QString& within);
// What a kind of file is, in French ("c'est un dossier", "fichier spécial
// (tube nommé)" ...); empty for a regular file.
QString PathKindText(TPathKind kind);
// The kind of file a stat mode gives.
TPathKind PathKindOfMode(unsigned mode);
// The real path of `path` (links, "." and ".." resolved); empty when it cannot be had.
QString RealPathOf(const QString& path);
// Whether the real path `real` lies in the real folder `folder` (or is it).
bool RealPathLiesInside(const QString& real, const QString& folder);

} // namespace platform

// The openers that look at the path first (OpenRegularFile, ReadRegularFile
// ...) are declared in open_file.h, which comes with this header.
#include "platform/files/open_file.h"
