/*
 * Gathers the files a project refers to and names the archive they are to go into. Names read from
 * the database are completed against the project file's folder, while the logos, site plan and
 * stamp picture are passed on as the records hold them. The queries share one helper that turns a
 * failure into an empty list, so an unreadable database does not stop the rest from being filled.
 */
#include "mainwindow/transfer_sources.h"

#include "projectwindow/mdi_child.h"
#include "services/folders.h"

#include <QDir>
#include <QFileInfo>

namespace fer {

namespace {

// The first column of every row of a query on the project's database; none
// when it cannot be read.
QStringList Column(TMDIChild& child, const QString& sql, int columns = 1)
{
    QStringList values;
    platform::SqlConnection* db = child.CfgConnection();
    if (!db)
        return values;
    try {
        platform::SqlRecordset rows = db->select(sql);
        for (rows.first(); !rows.eof(); rows.next()) {
            QString value = rows.asString(0);
            // Columns are joined with nothing between them: "docs/" and "plan.pdf" give
            // "docs/plan.pdf", so the separator has to come from the first column.
            for (int c = 1; c < columns; ++c)
                value += rows.asString(c);
            // Trimming serves the test alone; the value is kept with its blanks.
            if (!value.trimmed().isEmpty())
                values << value;
        }
    } catch (const std::exception&) {
        // A failure halfway drops the rows already read: the list is complete or empty.
        values.clear();
    }
    return values;
}

} // namespace

TTransferSources TransferSourcesOf(TMDIChild& child)
{
    TTransferSources s;
    s.projectFile = child.FileName();
    const QString projectFolder = QFileInfo(s.projectFile).absolutePath() + QLatin1Char('/');
    for (const QString& name : Column(child, QStringLiteral("SELECT FileName FROM ImagesDoc ORDER BY FileName")))
        s.boardImages << Folders().AbsolutePath(name, projectFolder);
    s.schemasFolder = Folders().RepSchFer();
    s.formsFolder = Folders().RepForms();
    s.stampsFolder = Folders().RepTampons();
    const TOptPrintAfr& print = child.FParamImp;
    s.logos = {print.LogoAffaire.text(), print.LogoAffaire2.text(), print.LogoAffaire3.text()};
    s.sitePlan = print.LogoAffaire4.text();
    // The field holds a text or a path; only mode 2 makes it a picture to send.
    if (child.FOptGen.OptTampon.TamponTexte == 2)
        s.stampPicture = child.FOptGen.OptTampon.TexteOuPath.text();
    for (const QString& doc : Column(child,
                                     QStringLiteral("SELECT DISTINCT CheminFic, NomFic FROM ParamFichier WHERE NomFic "
                                                    "IS NOT NULL ORDER BY CheminFic,NomFic"),
                                     2))
        s.annexDocuments << Folders().AbsolutePath(doc, projectFolder);
    for (const QString& file : Column(child, QStringLiteral("SELECT DISTINCT FichierAttache FROM Folios WHERE "
                                                            "FichierAttache IS NOT NULL ORDER BY FichierAttache")))
        s.folioFiles << Folders().AbsolutePath(file, projectFolder);
    return s;
}

QString TransferArchiveName(TMDIChild& child)
{
    const QString folder = child.FWork.IsSet() ? child.FWork.folder : QDir::tempPath() + QLatin1Char('/');
    // completeBaseName() removes the last suffix only, so a working copy "plan.v2.tmp" gives
    // "plan.v2.zip". The folder is joined as it stands and must end with a separator.
    const QString base = child.FWork.tmpFileName.isEmpty() ? QFileInfo(child.FileName()).completeBaseName()
                                                           : QFileInfo(child.FWork.tmpFileName).completeBaseName();
    return folder + base + QStringLiteral(".zip");
}

} // namespace fer
