#pragma once
// The save dialog of the projects: its closing check (a project folder named
// with characters the project files cannot hold is refused, the dialog stays
// open) and its type change (the models go to the models folder).
#include <QFileDialog>
#include <QString>

namespace fer {

// The filters of the dialog: projects, then models.
QString ProjectSaveFilter();
inline constexpr int kSaveFilterModels = 1;

// Empty when the chosen name may close the dialog; else the name of the
// folder that cannot be used.
QString SaveDialogRefusedFolder(const QString& chosen);
// The folder of the models: the configuration folder followed by "../Template".
QString ModelsFolder();

class TProjectSaveDialog : public QFileDialog {
    Q_OBJECT
public:
    TProjectSaveDialog(QWidget* parent, const QString& proposed);
    // The check of the chosen name; the refusal is shown and the dialog stays.
    bool SaveDialogCanClose();
    // The second file type chosen: the dialog moves to the models folder.
    void SaveDialogTypeChange(int filterIndex);

protected:
    void accept() override;
};

} // namespace fer
