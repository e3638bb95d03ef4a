#pragma once
// "Organiser les styles de circuits": two style files side by side (the
// program's library on the left, the project's styles on the right), with
// the copy of styles between them, their deletion and their renaming.
#include "circuits/style_organiser_model.h"

#include <QDialog>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace fer {

class TFormPlacement;
class TProjectDocument;

class TOrganizeForm : public QDialog {
    Q_OBJECT
public:
    // `leftFile`: the library; `rightFile`: the project's style file (empty without a project).
    TOrganizeForm(QWidget* owner, const QString& leftFile, const QString& rightFile, const QString& cfgFolder,
                  const QString& afrFolder);
    ~TOrganizeForm() override;

    TOrganizeModel& Model() { return m_model; }
    QListWidget* SrcList = nullptr;
    QListWidget* DstList = nullptr;
    QLabel* SrcLabel = nullptr;
    QLabel* DstLabel = nullptr;
    QComboBox* CBFileListeDe = nullptr;
    QComboBox* CBFileListeVers = nullptr;
    QPushButton* FermerDeBtn = nullptr;
    QPushButton* FermerVersBtn = nullptr;
    QPushButton* CopierBtn = nullptr;
    QPushButton* SupprimerBtn = nullptr;
    QPushButton* RenommerBtn = nullptr;
    QTextEdit* DescMemo = nullptr;

    // The list that holds the selection: 0 none, 1 left, 2 right.
    int ActivList() const { return m_activList; }
    // Opens a file on a side (the file dialog's choice); false when refused.
    bool OpenSide(int side, const QString& file);
    void CloseSide(int side);
    void ListClick(int list);
    void CopierBtnClick();
    void SupprimerBtnClick();
    void RenommerBtnClick();
    void Refresh();

private:
    std::vector<int> SelectedPositions(int list) const;
    void FermerBtnClick(int side);
    void FillFiles(int side);
    void UpdateButtons();
    void Describe();

    TOrganizeModel m_model;
    QString m_cfgFolder, m_afrFolder;
    int m_activList = 0;
    std::unique_ptr<TFormPlacement> m_placement;
};

// Opens the organiser for a project window or none; the style services'
// caches are emptied by the caller afterwards.
void OrganiseStyleFiles(QWidget* owner, TProjectDocument* curDoc);
// Answers the organiser without showing it (tests).
std::function<void(TOrganizeForm& form)>& OrganizeFormHook();

} // namespace fer
