/*
 * Sets up a private copy of the sample and its configuration under the caller's temporary folder.
 * The CFG folder is redirected before the project opens, and stays so afterwards; the caller must
 * keep the folder alive while the window uses it.
 */
#include "sample_window.h"

#include "projectwindow/project_window.h"
#include "services/folders.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace fer::bench {

bool OpenSampleCopy(const QTemporaryDir& dir, TProjectWindow& window)
{
    const QString cfg = dir.filePath("cfg");
    QDir().mkpath(cfg);
    for (const char* name : {"Pravelo.bib", "Pravelo.sty", "Pravelo.pui", "Normes.nrm"})
        QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/") + QLatin1String(name),
                    QDir(cfg).filePath(QLatin1String(name)));
    Folders().SetFolder(QStringLiteral("CFG"), cfg + QLatin1Char('/'));
    const QString project = dir.filePath("Exemple.afr");
    QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Samples/Exemple.afr"), project);
    // QFile::copy carries the permissions over, so a read-only sample would give a read-only copy.
    QFile::setPermissions(project, QFile::permissions(project) | QFileDevice::WriteOwner);
    if (!window.Open(project)) {
        std::printf("the sample did not open\n");
        return false;
    }
    return true;
}

} // namespace fer::bench
