#pragma once
// "Organiser les documents d'impression": the document models of two
// configuration databases side by side ("De" and "Vers"), copied from one to
// the other, deleted, renamed, their composition shown read-only. The rules
// are the sides' (TFbtFile); the window hands them the user's choices.
#include "print/documents/document_file_organiser.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace fer {

class TFormPlacement;

class TOrganizeDocsFrm : public QDialog {
    Q_OBJECT
public:
    explicit TOrganizeDocsFrm(const TOrganiserSettings& settings, QWidget* parent = nullptr);
    ~TOrganizeDocsFrm() override;

    // Side 0 "De", 1 "Vers".
    TFbtFile& Side(int side) { return side == 0 ? *FbtFileDe : *FbtFileVers; }
    QLabel* SideLabel(int side) const { return m_label[size_t(side)]; }
    QComboBox* FileList(int side) const { return m_files[size_t(side)]; }
    QPushButton* OpenButton(int side) const { return m_open[size_t(side)]; }
    QTreeWidget* Tree(int side) const { return m_tree[size_t(side)]; }
    QPushButton* CopyButton() const { return CopierBtn; }
    QPushButton* DeleteButton() const { return SupprimerBtn; }
    QPushButton* RenameButton() const { return RenommerBtn; }
    QPushButton* DetailsButton() const { return BtnSuite; }
    QLineEdit* TypeBox() const { return m_typeBox; }
    QLineEdit* OrientationBox() const { return m_orientationBox; }
    QLineEdit* FolioBox() const { return m_folioBox; }
    int ActivList() const { return m_activList; }

    // The handlers, as the controls run them.
    void FermerDeBtnClick(int side);
    void CBFileListeChange(int side, const QString& name);
    void FolderTreeListClick(int side, int row);
    void CopierBtnClick();
    void SupprimerBtnClick();
    void RenommerBtnClick();
    void BtnSuiteClick();
    void OKBtnClick();
    void done(int result) override;

    // What the window asks (tests replace them); none: the dialogs open.
    std::function<QString(const QString& folder)> ChooseFile;
    std::function<bool(QString& name)> AskName;
    std::function<bool(QString& folder)> ChooseFolioFolder;
    std::function<void(const TFbtFile& side, int kind, int idDocument)> ShowComposition;
    // Passed on to both sides: around the compaction of a changed file.
    std::function<void(const QString& file)> ReleaseConnections, RestoreConnections;

private:
    void setUpSide(int side);
    void fillTree(int side, int focus);
    void fillFileList(int side);
    void describe(int side);
    void updateDirection();
    int focusedRow(int side) const;
    void setSideClosed(int side);
    bool confirm(const QString& question);
    void showMessage(const QString& message);

    TOrganiserSettings m_settings;
    std::unique_ptr<TFormPlacement> m_placement;
    std::unique_ptr<TFbtFile> FbtFileDe, FbtFileVers;
    int m_activList = 0;
    bool m_filling = false;
    std::array<QString, 2> m_baseLabel{QStringLiteral("De"), QStringLiteral("Vers")};
    std::array<QLabel*, 2> m_label{};
    std::array<QComboBox*, 2> m_files{};
    std::array<QPushButton*, 2> m_open{};
    std::array<QTreeWidget*, 2> m_tree{};
    QPushButton *CopierBtn = nullptr, *SupprimerBtn = nullptr, *RenommerBtn = nullptr, *BtnSuite = nullptr;
    QLineEdit *m_typeBox = nullptr, *m_orientationBox = nullptr, *m_folioBox = nullptr;
};

// What runs around the packing of a changed file: the opener's own hooks,
// with the program's central configuration connection closed when it is open
// on that file and opened again afterwards.
struct TPackingHooks {
    std::function<void(const QString& file)> release, restore;
};
TPackingHooks CentralConnectionHooks(const std::function<void(const QString& file)>& release,
                                     const std::function<void(const QString& file)>& restore);

// Opens the organiser modally; true when a side was changed.
bool OrganizeDocuments(QWidget* parent, const TOrganiserSettings& settings,
                       const std::function<void(const QString& file)>& release,
                       const std::function<void(const QString& file)>& restore);

} // namespace fer
