/*
 * Exports a project's symbol library by building the complete result in a temporary file and
 * renaming it over the target as the last step. ExportProjectLibrary reserves the temporary name,
 * copies the project library there and lets CopyBibliotSys replace one table from the program's
 * library. A failure before the rename returns through the shared fail lambda, while a scope guard
 * deletes the temporary file.
 */
#include "mainwindow/library_export.h"

#include "platform/files/durable_file.h"
#include "platform/files/open_file.h"
#include "platform/sql/sql_connection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>

namespace fer {

namespace {

// The system symbols of the program's library into the exported one; the
// reason it could not (empty: done, or no program library to take them from).
QString CopyBibliotSys(const QString& target, const QString& programLibrary)
{
    if (!QFileInfo(programLibrary).isFile())
        return {};
    try {
        platform::SqlConnection db(target);
        db.open();
        db.attach(programLibrary, QStringLiteral("programlib"), true);
        // Declared after db, so it is destroyed first: the detach happens while the connection
        // still exists, and after the transaction below has been committed or rolled back.
        struct TDetach {
            platform::SqlConnection& db;
            ~TDetach() { db.detach(QStringLiteral("programlib")); }
        } detach{db};
        // Drop and create share one transaction, so a source without the table brings back the
        // copy's own table on rollback. The error is then rethrown to become the returned text.
        db.execute(QStringLiteral("BEGIN"));
        try {
            db.execute(QStringLiteral("DROP TABLE IF EXISTS main.BIBLIOTSYS"));
            db.execute(QStringLiteral("CREATE TABLE main.BIBLIOTSYS AS SELECT * FROM programlib.BIBLIOTSYS"));
            db.execute(QStringLiteral("COMMIT"));
        } catch (const std::exception&) {
            db.execute(QStringLiteral("ROLLBACK"));
            throw;
        }
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace

bool ExportProjectLibrary(const QString& projectLibrary, const QString& programLibrary, const QString& target,
                          QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (!QFileInfo(projectLibrary).isFile())
        return fail(QStringLiteral("la bibliothèque de l'affaire %1 ne peut pas être lue")
                        .arg(QDir::toNativeSeparators(projectLibrary)));
    // Made whole under a name of its own beside the target, then put in its
    // place: a failed step leaves the target as it was.
    QTemporaryFile reserved(QFileInfo(target).absolutePath() + QStringLiteral("/.export-XXXXXX.bib"));
    // The file has to survive this object in order to be renamed; the cleanup guard below takes
    // over its deletion on failure.
    reserved.setAutoRemove(false);
    if (!platform::OpenNewTempFile(reserved))
        return fail(QStringLiteral("écriture impossible dans %1").arg(QDir::toNativeSeparators(target)));
    const QString work = reserved.fileName();
    // The name is now reserved on disk, and the handle is released before the copy writes to that
    // path.
    reserved.close();
    struct TRemove {
        QString file;
        ~TRemove()
        {
            if (!file.isEmpty())
                QFile::remove(file);
        }
    } cleanup{work};
    QString why;
    if (!platform::CopyFileAtomically(projectLibrary, work, &why))
        return fail(why);
    const QString system = CopyBibliotSys(work, programLibrary);
    if (!system.isEmpty())
        return fail(QStringLiteral("les symboles système de la bibliothèque du programme %1 n'ont pas pu être "
                                   "copiés (%2)")
                        .arg(QDir::toNativeSeparators(programLibrary), system));
    // Work file and target share a folder, so the rename does not have to cross file systems.
    if (std::rename(QFile::encodeName(work).constData(), QFile::encodeName(target).constData()) != 0)
        return fail(QStringLiteral("%1 : %2").arg(QDir::toNativeSeparators(target), platform::FileErrorText(errno)));
    // Disarms the guard, since the work name no longer belongs to this export.
    cleanup.file.clear();
    return true;
}

} // namespace fer
