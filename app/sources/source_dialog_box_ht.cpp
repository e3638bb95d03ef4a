// The supply dialog's button of the HV box program: the program started on
// the exchange file and its results read back when it ends.
#include "sources/source_dialog.h"

#include "sources/source_hv_tools.h"
#include "sources/hv_box_exchange.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>

namespace fer {

QProcess* TGenForm::ProcessusBoxHT() const { return FProcessusBoxHT.data(); }

void TGenForm::A_UtilitaireBoxHTClick()
{
    const TSourceHVTools outils = SourceHVTools();
    if (outils.programmeBoxHT.isEmpty())
        return;
    // The editor being edited hands its value over before the file is written.
    if (FBtnOK && FBtnOK->isEnabled())
        FBtnOK->setFocus();
    const QString fichier = FModel.CreateBoxHTIniFile();
    if (fichier.isEmpty())
        return;
    const QDateTime avant = QFileInfo(fichier).lastModified();
    // The process belongs to the program, not to the dialog: closing the
    // dialog neither waits for it nor stops it.
    auto* processus = new QProcess(QCoreApplication::instance());
    FProcessusBoxHT = processus;
    const QPointer<TGenForm> dialogue(this);
    connect(processus, &QProcess::finished, processus, [processus, dialogue, fichier, avant] {
        processus->deleteLater();
        const QFileInfo apres(fichier);
        if (!dialogue || !apres.isFile() || !apres.lastModified().isValid() || apres.lastModified() == avant)
            return;
        if (dialogue->FModel.SaveDonBoxHT(fichier))
            dialogue->Affiche();
    });
    connect(processus, &QProcess::errorOccurred, processus, [processus](QProcess::ProcessError e) {
        // Not started: nothing is read.
        if (e == QProcess::FailedToStart)
            processus->deleteLater();
    });
    processus->start(outils.programmeBoxHT, ArgumentsBoxHT(outils.langue, QDir::toNativeSeparators(fichier)));
}

} // namespace fer
