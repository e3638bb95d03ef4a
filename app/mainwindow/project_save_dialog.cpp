/*
 * Offers a save dialog that checks the chosen folder before it may close and jumps to the models
 * folder when that file type is picked. Both ways of confirming a name meet in accept(), which
 * passes to QFileDialog only when the check agrees.
 */
#include "mainwindow/project_save_dialog.h"

#include "mainwindow/document_opening.h"
#include "platform/dialogs/task_dialog.h"
#include "services/folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace fer {

QString ProjectSaveFilter() { return QStringLiteral("Fichiers Pravelo (*.afr);;Modèles Pravelo (*.mdl)"); }

QString SaveDialogRefusedFolder(const QString& chosen)
{
    // Only the folder is tested, not the file name: for "/work/a.afr" the text checked is "/work".
    const QString folder = QFileInfo(chosen).absolutePath();
    return IsAnsiText(folder) ? QString() : folder;
}

QString ModelsFolder() { return QDir::cleanPath(Folders().GetRepCFG() + QStringLiteral("../Template")); }

TProjectSaveDialog::TProjectSaveDialog(QWidget* parent, const QString& proposed)
    : QFileDialog(parent, QString(), proposed, ProjectSaveFilter())
{
    setAcceptMode(QFileDialog::AcceptSave);
    setDefaultSuffix(QStringLiteral("afr"));
    // The index comes from splitting the same filter string at ";;", so the models entry gives 1,
    // which is kSaveFilterModels. The order in ProjectSaveFilter and that constant must change
    // together; an unknown filter gives -1 and does nothing.
    connect(this, &QFileDialog::filterSelected, this,
            [this](const QString& filter) { SaveDialogTypeChange(ProjectSaveFilter().split(QStringLiteral(";;")).indexOf(filter)); });
}

bool TProjectSaveDialog::SaveDialogCanClose()
{
    const QStringList files = selectedFiles();
    const QString chosen = files.isEmpty() ? QString() : files.constFirst();
    if (SaveDialogRefusedFolder(chosen).isEmpty())
        return true;
    platform::TTaskDialog d;
    d.Icon = platform::TTaskDialogIcon::tiWarning;
    d.Instruction = QStringLiteral("Le nom de dossier n'est pas valide\n%1").arg(chosen);
    d.Content = QStringLiteral("Le nom de dossier de l'affaire comporte des caractères interdits\rCorrigez le nom ou "
                               "changer de dossier");
    d.CommonButtons = platform::cbOK;
    d.Execute();
    return false;
}

void TProjectSaveDialog::SaveDialogTypeChange(int filterIndex)
{
    if (filterIndex == kSaveFilterModels)
        setDirectory(ModelsFolder());
}

void TProjectSaveDialog::accept()
{
    // Without the base call the dialog simply stays open for another choice.
    if (SaveDialogCanClose())
        QFileDialog::accept();
}

} // namespace fer
