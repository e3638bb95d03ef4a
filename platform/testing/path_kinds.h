#pragma once
// The kinds of thing the path tests put where a program expects a file or a
// folder: their names (those of the test cases), what a program says each one
// is where it refuses it, the links and nodes among them made at a path, and
// a run under the mode of the two permission kinds.
#include "platform/testing/permission_override.h"
#include "platform/testing/private_nodes.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

namespace platform::test_support {

enum class TPlacedKind {
    Regular,     // a regular file, also where a folder is expected
    Empty,       // an empty regular file
    Folder,      // a folder, also where a file is expected
    LinkInside,  // a symbolic link to what lies inside the data's folder
    LinkOutside, // a symbolic link out of it
    Dangling,    // a symbolic link that leads nowhere
    Loop,        // a symbolic link that leads to itself
    Pipe,        // a named pipe
    Socket,      // a socket
    Device,      // a character device
    LinkToPipe,  // a symbolic link to a named pipe
    Unreadable,  // what stands there, which this user may not read
    Unwritable,  // what stands there, which this user may not write
};

inline const char* PlacedKindName(TPlacedKind kind)
{
    static const char* const names[] = {"Regular", "Empty",  "Folder", "LinkInside", "LinkOutside", "Dangling",  "Loop",
                                        "Pipe",    "Socket", "Device", "LinkToPipe", "Unreadable",  "Unwritable"};
    return names[int(kind)];
}

// What a program says a kind is where it refuses it; empty for a kind whose
// words depend on what it leads to (the links inside, outside and nowhere)
// or that is refused by its content (an empty file).
inline QString PlacedKindWords(TPlacedKind kind)
{
    switch (kind) {
    case TPlacedKind::Regular: return QStringLiteral("c'est un fichier, pas un dossier");
    case TPlacedKind::Folder: return QStringLiteral("c'est un dossier");
    case TPlacedKind::Loop: return QStringLiteral("lien symbolique qui mène à lui-même (boucle)");
    case TPlacedKind::Pipe:
    case TPlacedKind::LinkToPipe: return QStringLiteral("fichier spécial (tube nommé)");
    case TPlacedKind::Socket: return QStringLiteral("fichier spécial (socket)");
    case TPlacedKind::Device: return QStringLiteral("fichier spécial (périphérique)");
    case TPlacedKind::Unreadable:
    case TPlacedKind::Unwritable: return QStringLiteral("accès refusé");
    default: return QString();
    }
}

// The words a table of path cases gives several kinds at once, for one of
// them: "<W>" stands for what that kind is said to be (PlacedKindWords); left as
// it is for a kind without such words, which no program says.
inline QString WordsForKind(const char* words, TPlacedKind kind)
{
    QString out = QString::fromUtf8(words);
    const QString said = PlacedKindWords(kind);
    return said.isEmpty() ? out : out.replace(QStringLiteral("<W>"), said);
}

// What a table of path cases gets wrong: each path (by `pathOf` a cell, a
// text) that misses a kind of `kinds` or has it more than once, and each
// cell whose words kept a "<W>"; none when every path has every kind once.
template <class TCell, class TPathOf>
QStringList KindsNotOnceAtEachPath(const std::vector<TCell>& cells, const std::vector<TPlacedKind>& kinds, TPathOf pathOf)
{
    std::map<QString, std::map<TPlacedKind, int>> seen;
    QStringList faults;
    for (const TCell& c : cells) {
        ++seen[pathOf(c)][c.kind];
        if (QString(c.words).contains(QStringLiteral("<W>")))
            faults << pathOf(c) + QStringLiteral(" ") + QLatin1String(PlacedKindName(c.kind)) +
                          QStringLiteral(": no words stand for <W>");
    }
    for (auto& [path, counts] : seen)
        for (const TPlacedKind kind : kinds)
            if (counts[kind] != 1)
                faults
                    << QStringLiteral("%1 %2: %3 cells").arg(path, QLatin1String(PlacedKindName(kind))).arg(counts[kind]);
    return faults;
}

// What the links made at a path name: what lies inside, what lies outside,
// nothing; and the loop, the path itself unless given.
struct TLinkTargets {
    QString inside;
    QString outside;
    QString nowhere;
    QString loop;
};

// Makes one of the links (LinkInside, LinkOutside, Dangling, Loop) or nodes
// (Pipe, Socket, Device) at `path`, where nothing stands; false when it cannot
// be made here (a device where this user may not make one) or `kind` is
// neither.
inline bool MakeLinkOrNode(TPlacedKind kind, const QString& path, const TLinkTargets& links)
{
    switch (kind) {
    case TPlacedKind::LinkInside: return MakeLink(links.inside, path);
    case TPlacedKind::LinkOutside: return MakeLink(links.outside, path);
    case TPlacedKind::Dangling: return MakeLink(links.nowhere, path);
    case TPlacedKind::Loop: return MakeLink(links.loop.isEmpty() ? path : links.loop, path);
    case TPlacedKind::Pipe: return MakePipe(path);
    case TPlacedKind::Socket: return MakeSocket(path);
    case TPlacedKind::Device: return MakeDevice(path);
    default: return false;
    }
}

inline bool IsPermissionKind(TPlacedKind kind) { return kind == TPlacedKind::Unreadable || kind == TPlacedKind::Unwritable; }

enum class TKindRun {
    Ran,
    ModeNotSet, // the mode of the path could not be changed (nothing ran)
    NotHeld,    // the permissions cannot be made to hold here (nothing ran)
};

// Runs `work`; for a permission kind, with the mode of `path` changed for
// the run (none for Unreadable, read and search for Unwritable) and as an
// ordinary user (WithoutPermissionOverride). `folder`: a folder stands at
// `path`.
inline TKindRun RunWithKind(TPlacedKind kind, const QString& path, bool folder, const std::function<void()>& work)
{
    if (!IsPermissionKind(kind)) {
        work();
        return TKindRun::Ran;
    }
    const ScopedMode mode(path, kind == TPlacedKind::Unreadable ? 0 : (folder ? 0555 : 0444));
    if (!mode.Set())
        return TKindRun::ModeNotSet;
    return WithoutPermissionOverride(work) ? TKindRun::Ran : TKindRun::NotHeld;
}

} // namespace platform::test_support
