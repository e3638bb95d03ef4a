// Project-level commands of the project window: the zipped copy of a project,
// the phase balancing, the help-bubbles option.
#include "projectwindow/mdi_child.h"
#include "projectwindow/help_bubbles_option.h"

#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "document/working_folder.h"
#include "helpers/message_dialogs.h"
#include "services/main_window_services.h"
#include "platform/files/disk_lookups.h"
#include "platform/zip/zip_archive.h"

#include <QDir>
#include <QFileInfo>

namespace fer {

QString TMDIChild::ZipAFR(const QString& aFile)
{
    // The copy goes to a private folder of the working root, never beside another user's files.
    TWorkingFolder folder;
    if (!CreateWorkingFolder(FFileName, folder))
        return QString();
    const QString base = QFileInfo(FFileName).completeBaseName();
    const QString copy = folder.folder + QFileInfo(FFileName).fileName();
    const bool modified = FAffModified;
    QString archive;
    if (WriteProjectCopy(copy)) {
        archive = aFile.isEmpty()
                      ? QDir::cleanPath(folder.folder + QStringLiteral("../_") + base + QStringLiteral(".zip"))
                      : QFileInfo(aFile).absoluteFilePath();
        QStringList files;
        for (const QFileInfo& fi : QDir(folder.folder).entryInfoList(QDir::Files))
            if (fi.completeBaseName() == base)
                files << fi.absoluteFilePath();
        QString error;
        if (!platform::ZipFiles(archive, folder.folder, files, &error)) {
            ShowMessageEx(error);
            archive.clear();
        }
    }
    RemoveWorkingFolder(folder);
    FAffModified = modified;
    return archive;
}

void TMDIChild::EquilAffaire()
{
    TMainWindowServices* main = MainWindowServices();
    if (main)
        main->SetBusy(true);
    const bool modified = FAffModified;
    struct TEnd {
        TMDIChild& w;
        TMainWindowServices* main;
        bool modified;
        ~TEnd()
        {
            w.FAffModified = modified;
            if (main)
                main->SetBusy(false);
        }
    } end{*this, main, modified};
    // One work: the files it reads are asked for once, and the boards'
    // sheets found by one reading of their table (see MajInfArmoire).
    const platform::DiskLookupScope lookups;
    if (EquilibrerPhases)
        FaEquilibrer = EquilibrerPhases(*this);
}

void AfficherBullesAide1Click(TMDIChild& doc, bool checked)
{
    (void)doc;
    if (TMainWindowServices* main = MainWindowServices())
        main->SetBullesAide(checked);
}

} // namespace fer
