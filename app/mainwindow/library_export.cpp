#include "mainwindow/library_export.h"

#include "platform/files/durable_file.h"
#include "platform/sql/sql_connection.h"

#include <QFileInfo>

namespace fer {

namespace {

// The system symbols of the program's library into the exported one; any
// failure leaves the exported library as it was copied.
void CopyBibliotSys(const QString& target, const QString& programLibrary)
{
    if (!QFileInfo(programLibrary).isFile())
        return;
    try {
        platform::SqlConnection db(target);
        db.open();
        db.execute(QStringLiteral("ATTACH DATABASE ? AS programlib"), {programLibrary});
        struct TDetach {
            platform::SqlConnection& db;
            ~TDetach()
            {
                try {
                    db.execute(QStringLiteral("DETACH DATABASE programlib"));
                } catch (const std::exception&) {
                }
            }
        } detach{db};
        db.execute(QStringLiteral("BEGIN"));
        try {
            db.execute(QStringLiteral("DROP TABLE IF EXISTS main.BIBLIOTSYS"));
            db.execute(QStringLiteral("CREATE TABLE main.BIBLIOTSYS AS SELECT * FROM programlib.BIBLIOTSYS"));
            db.execute(QStringLiteral("COMMIT"));
        } catch (const std::exception&) {
            db.execute(QStringLiteral("ROLLBACK"));
        }
    } catch (const std::exception&) {
        // the copy stays as copied
    }
}

} // namespace

bool ExportProjectLibrary(const QString& projectLibrary, const QString& programLibrary, const QString& target,
                          QString* error)
{
    if (!platform::CopyFileAtomically(projectLibrary, target, error))
        return false;
    CopyBibliotSys(target, programLibrary);
    return true;
}

} // namespace fer
