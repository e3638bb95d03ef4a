/*
 * Classifies what stands at a path and words the reason to refuse it, in French. LookAtPath asks
 * the system once and gathers kind, link state, real place and access rights in a TPathLook; the
 * text functions below mostly just read that look, and an empty string from them means no
 * objection. A look is only a snapshot, since the path may change right after, which is why the
 * openers in open_file.cpp test the descriptor again. The last few functions lend the same helpers
 * to code that already holds a mode or a resolved path.
 */
#include "platform/files/path_kind.h"

#include "platform/files/durable_file.h"
#include "platform/files/open_file.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// Whatever matches no earlier test ends as Device. A link's own mode would too, so LookAtPath
// sorts links out before it calls this on an lstat result.
TPathKind kindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return TPathKind::Regular;
    if (S_ISDIR(mode))
        return TPathKind::Folder;
    if (S_ISFIFO(mode))
        return TPathKind::Pipe;
    if (S_ISSOCK(mode))
        return TPathKind::Socket;
    return TPathKind::Device;
}

// Whether this process may do `what` (R_OK, W_OK, X_OK) with the file, as
// its effective user and powers stand on this thread.
bool allowed(const QByteArray& path, int what) { return ::faccessat(AT_FDCWD, path.constData(), what, AT_EACCESS) == 0; }

// ENOTDIR counts as missing: for "/a/notes.txt/b", where notes.txt is a file, nothing can stand at
// b.
bool missingError(int error) { return error == ENOENT || error == ENOTDIR; }

// The real path of `path` (links, "." and ".." resolved); empty when it cannot be had.
QString realPathOf(const QByteArray& path)
{
    char buffer[PATH_MAX];
    if (::realpath(path.constData(), buffer) == nullptr)
        return QString();
    return QFile::decodeName(buffer);
}

// The real path where `path` would stand: its folder's real path and its name.
QString realPlaceOf(const QString& path)
{
    const QString real = realPathOf(native(path));
    if (!real.isEmpty())
        return real;
    // Reached when the path itself does not resolve, as for a file not made yet: if /data links to
    // /srv/data, "/data/new.txt" gives "/srv/data/new.txt". A missing parent folder gives an empty
    // result.
    const QFileInfo info(path);
    const QString folder = realPathOf(native(info.absolutePath()));
    if (folder.isEmpty())
        return QString();
    // The root already ends with a slash; adding another would give "//name", which no longer
    // compares equal to a resolved path.
    return folder == QLatin1String("/") ? folder + info.fileName() : folder + QLatin1Char('/') + info.fileName();
}

bool liesInside(const QString& real, const QString& folder)
{
    // A place that could not be resolved counts as outside, so a failure never passes as inside.
    if (real.isEmpty() || folder.isEmpty())
        return false;
    if (real == folder)
        return true;
    // The comparison is plain text, so the slash matters: without it "/srv/application/x" would
    // lie inside "/srv/app".
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return real.startsWith(prefix);
}

QString quoted(const QString& path) { return QStringLiteral("« %1 »").arg(QDir::toNativeSeparators(path)); }

QString kindText(TPathKind kind)
{
    switch (kind) {
    case TPathKind::Folder:
        return QStringLiteral("c'est un dossier");
    case TPathKind::Pipe:
        return QStringLiteral("fichier spécial (tube nommé)");
    case TPathKind::Socket:
        return QStringLiteral("fichier spécial (socket)");
    case TPathKind::Device:
        return QStringLiteral("fichier spécial (périphérique)");
    case TPathKind::Missing:
        return FileErrorText(ENOENT);
    case TPathKind::Regular:
    case TPathKind::Unreachable:
        break;
    }
    return QString();
}

// Why a link is refused whatever it leads to, or empty when it leads somewhere.
QString brokenLinkText(const TPathLook& look)
{
    switch (look.link) {
    case TLinkKind::Dangling:
        return QStringLiteral("lien vers %1, qui n'existe pas").arg(quoted(look.linkText));
    case TLinkKind::Loop:
        return QStringLiteral("lien symbolique qui mène à lui-même (boucle)");
    // A link whose target cannot be examined, for want of access say, also comes here with no
    // text; its callers then answer from the look's kind and error.
    default:
        return QString();
    }
}

// What a link that may not be followed, or that leads to what is refused, is.
QString linkText(const TPathLook& look, const QString& what)
{
    return QStringLiteral("lien symbolique vers %1 (%2)").arg(quoted(look.linkText), what);
}

} // namespace

TPathLook LookAtPath(const QString& path, const QString& within)
{
    TPathLook look;
    look.path = path;
    const QByteArray name = native(path);
    struct stat st {};
    // lstat comes first so that a link is seen as itself; stat then follows it. From there `kind`
    // describes the target and `link` the link. Nothing is opened, so a pipe cannot block the
    // look.
    if (path.isEmpty() || ::lstat(name.constData(), &st) != 0) {
        const int error = path.isEmpty() ? ENOENT : errno;
        look.kind = missingError(error) ? TPathKind::Missing : TPathKind::Unreachable;
        // An ELOOP here comes from a folder further up, and `link` stays unset. That pair is how
        // StandingFileRefusal and the openers recognise a loop above the name.
        look.error = missingError(error) ? 0 : error;
    } else if (S_ISLNK(st.st_mode)) {
        char target[PATH_MAX];
        // readlink writes no terminator, so the text is cut by the returned length. It is the
        // link's own wording, possibly relative, and only its first hop.
        const ssize_t n = ::readlink(name.constData(), target, sizeof target - 1);
        look.linkText = n > 0 ? QFile::decodeName(QByteArray(target, int(n))) : QString();
        struct stat to {};
        if (::stat(name.constData(), &to) == 0) {
            look.kind = kindOfMode(to.st_mode);
            // Provisional: without `within` it stays Inside, otherwise the test further down may
            // turn it into Outside.
            look.link = TLinkKind::Inside;
        } else {
            const int error = errno;
            if (error == ELOOP) {
                look.link = TLinkKind::Loop;
                look.kind = TPathKind::Unreachable;
                look.error = ELOOP;
            } else if (missingError(error)) {
                look.link = TLinkKind::Dangling;
                look.kind = TPathKind::Missing;
            } else {
                look.link = TLinkKind::Inside;
                look.kind = TPathKind::Unreachable;
                look.error = error;
            }
        }
    } else {
        look.kind = kindOfMode(st.st_mode);
    }

    // A dangling link must keep an empty real path: realPlaceOf would fall back to the place of
    // the link itself, which could then pass as inside `within`.
    if (look.kind != TPathKind::Unreachable && look.link != TLinkKind::Dangling)
        look.realPath = realPlaceOf(path);
    if (!within.isEmpty()) {
        const QString folder = realPathOf(native(within));
        look.inside = liesInside(look.realPath, folder);
        if (look.link == TLinkKind::Inside && !look.inside)
            look.link = TLinkKind::Outside;
    }

    if (look.kind == TPathKind::Regular || look.kind == TPathKind::Pipe || look.kind == TPathKind::Device ||
        look.kind == TPathKind::Socket) {
        // The check follows links, so these rights are the target's.
        look.readable = allowed(name, R_OK);
        look.writable = allowed(name, W_OK);
    } else if (look.kind == TPathKind::Folder) {
        // A folder needs search permission as well: with read alone its names can be listed but
        // its entries not reached.
        look.readable = allowed(name, R_OK | X_OK);
        look.writable = allowed(name, W_OK | X_OK);
    }
    return look;
}

QString PathLookText(const TPathLook& look)
{
    if (const QString broken = brokenLinkText(look); !broken.isEmpty())
        return broken;
    if (look.kind == TPathKind::Unreachable)
        return FileErrorText(look.error);
    // Unlike in NotAReadableFile, a folder is acceptable here.
    if (look.kind == TPathKind::Regular || look.kind == TPathKind::Folder)
        return look.readable ? QString() : FileErrorText(EACCES);
    return kindText(look.kind);
}

QString NotAReadableFile(const TPathLook& look, bool followLinks)
{
    // Broken links are tested before `followLinks`, so a dangling link is reported as such even
    // where links are not followed; errnoOfLook in open_file.cpp keeps the same order.
    if (const QString broken = brokenLinkText(look); !broken.isEmpty())
        return broken;
    if (look.IsLink() && !followLinks)
        return linkText(look, QStringLiteral("non suivi"));
    if (look.kind == TPathKind::Regular)
        return look.readable ? QString() : FileErrorText(EACCES);
    if (look.kind == TPathKind::Unreachable)
        return FileErrorText(look.error);
    return kindText(look.kind);
}

QString StandingFileRefusal(const QString& path)
{
    const TPathLook look = LookAtPath(path);
    // Nothing standing there is no refusal here, whereas NotAReadableFile would report it as
    // missing. A dangling link does stand there and goes on to be refused.
    if (look.kind == TPathKind::Missing && !look.IsLink())
        return QString();
    // Out of reach through a folder on its way that loops: that folder is named.
    if (look.kind == TPathKind::Unreachable && look.error == ELOOP && !look.IsLink())
        if (const QString onTheWay = FolderOnTheWayRefusal(QFileInfo(path).absolutePath()); !onTheWay.isEmpty())
            return QStringLiteral("dossier %1").arg(onTheWay);
    return NotAReadableFile(look);
}

QString NotAReadableFolder(const TPathLook& look, bool followLinks)
{
    if (const QString broken = brokenLinkText(look); !broken.isEmpty())
        return broken;
    if (look.IsLink() && !followLinks)
        return linkText(look, QStringLiteral("non suivi"));
    switch (look.kind) {
    case TPathKind::Folder:
        return look.readable ? QString() : FileErrorText(EACCES);
    case TPathKind::Regular:
        return QStringLiteral("c'est un fichier, pas un dossier");
    case TPathKind::Unreachable:
        return FileErrorText(look.error);
    default:
        return kindText(look.kind);
    }
}

QString NotReplaceable(const TPathLook& look, bool followLinks)
{
    // A link that leads nowhere is not written through either: the new file
    // would stand wherever the link names.
    if (const QString broken = brokenLinkText(look); !broken.isEmpty())
        return broken;
    // A link to a folder or special file names both the link and its target's kind, whatever
    // `followLinks` says.
    if (look.IsLink() && look.kind != TPathKind::Regular && look.kind != TPathKind::Missing &&
        look.kind != TPathKind::Unreachable)
        return linkText(look, kindText(look.kind));
    if (look.IsLink() && !followLinks)
        return linkText(look, QStringLiteral("non suivi"));
    switch (look.kind) {
    case TPathKind::Missing:
        return QString();
    case TPathKind::Regular:
        return look.writable ? QString() : FileErrorText(EACCES);
    case TPathKind::Unreachable:
        return FileErrorText(look.error);
    default:
        return kindText(look.kind);
    }
}

QString NotReplaceableByRename(const TPathLook& look, bool followLinks)
{
    // A rename replaces the name and does not write into the old file, so a read-only regular file
    // passes here though NotReplaceable refuses it. The folder's own permissions are not examined.
    if (look.kind == TPathKind::Regular && (!look.IsLink() || followLinks))
        return QString();
    return NotReplaceable(look, followLinks);
}

QString OutsideText(const TPathLook& look, const QString& within)
{
    // Only meaningful for a look taken with the same `within`, since LookAtPath computes `inside`
    // only when given one.
    if (look.inside)
        return QString();
    const QString folder = quoted(within);
    if (look.IsLink())
        return QStringLiteral("lien symbolique vers %1, hors du dossier %2").arg(quoted(look.linkText), folder);
    if (look.realPath.isEmpty())
        return QStringLiteral("hors du dossier %1").arg(folder);
    return QStringLiteral("hors du dossier %1 (%2)").arg(folder, quoted(look.realPath));
}

QString PathKindText(TPathKind kind) { return kindText(kind); }

TPathKind PathKindOfMode(unsigned mode) { return kindOfMode(mode_t(mode)); }

// Has no fallback to the parent folder, so a missing file gives an empty path, unlike the look's
// `realPath`.
QString RealPathOf(const QString& path) { return realPathOf(native(path)); }

// Both paths must be resolved beforehand; a ".." or a link left in either is compared as mere
// text.
bool RealPathLiesInside(const QString& real, const QString& folder) { return liesInside(real, folder); }

} // namespace platform
