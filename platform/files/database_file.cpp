/*
 * Looks at what stands at a database path, builds the URI for it and opens it through SQLite. The
 * opening runs the refusal check first and reaches SQLite only when that gives an empty text. The
 * access asked for is then stated twice, as the URI's mode and as open flags, so the two must
 * agree.
 */
#include "platform/files/database_file.h"

#include "platform/files/durable_file.h"
#include "platform/files/path_kind.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>
#include <sqlite3.h>

namespace platform {

namespace {

const char* uriMode(TDatabaseAccess access)
{
    switch (access) {
    case TDatabaseAccess::Read: return "ro";
    case TDatabaseAccess::ReadWrite: return "rw";
    case TDatabaseAccess::Create: return "rwc";
    }
    return "ro";
}

} // namespace

QString DatabaseFileRefusal(const QString& path, TDatabaseAccess access, bool followLinks)
{
    if (path.isEmpty())
        return FileErrorText(ENOENT);
    const TPathLook look = LookAtPath(path);
    // Only a bare absent name may be made: a Missing path that is a link goes on to the next
    // check, even for Create.
    if (look.kind == TPathKind::Missing && !look.IsLink())
        return access == TDatabaseAccess::Create ? QString() : FileErrorText(ENOENT);
    // A database this user may read but not write opens read-only (SQLite's
    // own rule): its writes fail then, with their own error.
    if (const QString why = NotAReadableFile(look, followLinks); !why.isEmpty())
        return why;
    // SQLite opens the journals beside the database too (a journal left by a
    // run that stopped is read back): one that is no regular file is named.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const QString side = path + QLatin1String(suffix);
        const TPathLook at = LookAtPath(side);
        // An absent journal passes; a link is refused even when it leads to a regular file,
        // whatever followLinks says.
        if ((at.Exists() || at.IsLink() || at.kind == TPathKind::Unreachable) && !(at.IsRegular() && !at.IsLink()))
            return QStringLiteral("« %1 » : %2").arg(QDir::toNativeSeparators(side), NotReplaceable(at, false));
    }
    return QString();
}

QString DatabaseFileUri(const QString& path, TDatabaseAccess access)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Encoding all but the slashes keeps a ? or # in a name from ending the path: with Read,
    // /x/a?b gives file:/x/a%3Fb?mode=ro.
    return QStringLiteral("file:") + QString::fromLatin1(QUrl::toPercentEncoding(absolute, "/")) +
           QStringLiteral("?mode=") + QLatin1String(uriMode(access));
}

sqlite3* OpenDatabaseFile(const QString& path, TDatabaseAccess access, QString* why, int* code, bool followLinks)
{
    if (const QString refusal = DatabaseFileRefusal(path, access, followLinks); !refusal.isEmpty()) {
        if (why)
            *why = refusal;
        if (code)
            *code = SQLITE_CANTOPEN;
        return nullptr;
    }
    int flags = SQLITE_OPEN_URI | (access == TDatabaseAccess::Read ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    if (access == TDatabaseAccess::Create)
        flags |= SQLITE_OPEN_CREATE;
    if (!followLinks)
        flags |= SQLITE_OPEN_NOFOLLOW;
    sqlite3* db = nullptr;
    const QByteArray uri = DatabaseFileUri(path, access).toUtf8();
    const int rc = sqlite3_open_v2(uri.constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite hands back a handle even when the opening fails, or null when memory ran out. Its
        // message belongs to that handle, so it is copied before the close, which accepts null.
        if (why)
            *why = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("unable to open database file");
        if (code)
            *code = rc;
        sqlite3_close_v2(db);
        return nullptr;
    }
    return db;
}

} // namespace platform
