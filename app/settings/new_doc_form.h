#pragma once
// The dialog "Nouvelle affaire à partir d'un modèle": the model folders
// installed beside the configuration folder as a tree, the models of the
// chosen folder as a list, and a preview of the chosen one (its summary read
// from the file and the picture kept beside it).
#include "settings/model_summary.h"

#include <QDialog>
#include <QString>

#include <memory>

class QLabel;
class QStackedWidget;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QToolButton;

namespace fer {

class TFormPlacement;

class TNewDocFrm : public QDialog {
    Q_OBJECT
public:
    // `repCfg`: the configuration folder; the models are under "../Template" of it.
    TNewDocFrm(const QString& repCfg, TSupplyPickList lists, QWidget* owner = nullptr);
    ~TNewDocFrm() override;

    static TNewDocFrm* CreateDlg(QWidget* owner, const QString& repCfg, TSupplyPickList lists);

    QString FRepCfg;
    QString FRootDirectory;
    QString AucunApercuInitialCaption;
    int JvTreeView1ItemIndex = 0;
    // After OK: the chosen model's folder (with its trailing separator) and caption.
    QString PathMdl;
    QString ActiveMdlCaption() const;

    QTreeWidget* Folders() const { return FTree; }
    // The model list: columns "Modèle", "Taille", "Modifié le ".
    QTreeWidget* Models() const { return FList; }
    // The list's view: 0 icons, 1 list, 2 details.
    void SetViewStyle(int style);
    QTreeWidget* Summary() const { return FSummary; }
    QTabWidget* PreviewPages() const { return FPages; }
    QLabel* PreviewText() const { return FPreviewText; }
    QLabel* Picture() const { return FPicture; }
    // The folder tree's node of a folder index (0 the root).
    void SelectFolder(int index);
    void SelectModel(int row);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int r) override;

private:
    void FillFolders();
    void FolderChanged();
    void ModelChanged();
    void ShowSummary(const TModelSummary& summary);
    QString FolderOf(QTreeWidgetItem* node) const;

    TSupplyPickList FLists;
    QTreeWidget* FTree = nullptr;
    QTreeWidget* FList = nullptr;
    QStackedWidget* FPreview = nullptr;
    QTabWidget* FPages = nullptr;
    QTreeWidget* FSummary = nullptr;
    QLabel* FPicture = nullptr;
    QLabel* FPictureText = nullptr;
    QLabel* FPreviewText = nullptr;
    QTreeWidgetItem* ActiveMdl = nullptr;
    std::unique_ptr<TFormPlacement> FPlacement;
    bool Distroyed = false;
    bool FFilled = false;
};

// Runs the dialog; on OK `folder` and `model` name the chosen model.
bool ChooseNewDocTemplate(QWidget* owner, const QString& repCfg, const TSupplyPickList& lists, QString& folder,
                          QString& model);

} // namespace fer
