#pragma once
// The layout, BIM and SPAC import dialog over its model, the assignment
// dialog of distributions the project does not have, and the entries that
// run an import on a project window as one undo step.
#include "exchange/layout/implant_form_model.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QToolButton;
class QEvent;
class QResizeEvent;
class QShowEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

namespace fer {

class TFormPlacement;

class TImplantForm : public QDialog {
    Q_OBJECT
public:
    TImplantForm(TImplantFormModel& model, QWidget* parent);
    ~TImplantForm() override;
    TImplantFormModel& Model() { return FModel; }
    // Takes the file (or folder) of the file box and loads it.
    void TakeFile(const QString& path);
    void accept() override;
    void done(int r) override;
    // The model's target project changed (a new one made from the supplies).
    void ProjectChanged();

protected:
    // Return in the file box takes the file; it does not confirm the import.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FillTrees();
    void FillSupplyList(QTreeWidget* w, bool normal);
    // The supply lists and trees shown or hidden after a fill.
    void LayoutPanels();
    // The file box shows the path shortened to its width while it has not
    // the focus; the full path while it is edited.
    void ShowShortPath();
    // The path the file box stands for: its text, or the file taken when it
    // shows the shortened form.
    QString BoxPath() const;
    // The other supply list takes the height of the one just resized.
    void EqualSupplyHeights(QSplitter* moved);
    void AddStoredValues();
    void FillTree(QTreeWidget* w, std::vector<TLayoutTreeNode>& roots);
    void TreeItemChanged(QTreeWidget* w, std::vector<TLayoutTreeNode>& roots, QTreeWidgetItem* item);
    void Browse();
    void Preview();
    void UpdateOk();
    void AddRecent(const QString& file);
    void RemoveRecent(const QString& file);
    void RefreshRecent();
    void FillIndices();
    void ValidateIndex();
    // The files taken in this session, by mode.
    static QStringList& SessionFiles(TImplantMode mode);
    TImplantFormModel& FModel;
    std::unique_ptr<TFormPlacement> FPlacement;
    QToolButton* FRecent = nullptr;
    bool FValidating = false;
    QLineEdit* FFile = nullptr;
    QCheckBox *FDel = nullptr, *FCreate = nullptr, *FModify = nullptr, *FMotors = nullptr, *FPowers = nullptr;
    QComboBox* FIndex = nullptr;
    QTreeWidget *FNormal = nullptr, *FBackup = nullptr, *FSuppliesN = nullptr, *FSuppliesS = nullptr;
    // Normal | backup panels; in each, its supply list over its tree.
    QSplitter *FSplitNS = nullptr, *FSplitSourcesN = nullptr, *FSplitSourcesS = nullptr;
    QWidget* FSynchro = nullptr;
    QRadioButton *FSynchroGuid = nullptr, *FSynchroRef = nullptr;
    bool FSynchroVisible = false;
    QString FShownPath;
    // Stored splitter positions waiting for the first show.
    std::vector<std::pair<QSplitter*, int>> FStoredSplits;
    int FGlyphWidth = 0;
    QPushButton* FBrowse = nullptr;
    QLabel* FPreview = nullptr;
    QPushButton* FOk = nullptr;
    bool FFilling = false;
};

// "Importation d'un projet Ferlan-BIM": 100 update `project` (offered when
// not empty), 101 create a new project (offered when `canCreate`), anything
// else cancels.
int AskSupplyImportMode(const QString& project, bool canCreate, QWidget* parent);

// The modal dialog, replaceable by tests: returns true for OK.
extern std::function<bool(TImplantFormModel&)> ImplantFormHook;

// "Implantation..." and "Ferlan BIM ...": the import in one undo step
// ("Importation Implantation", "Importation Ferlan BIM") of `doc`, or
// without a project (BIM mode, the import then makes one from the export's
// supplies). `filePath` names the file to take; `readOnlyFile` leaves the
// file box read-only (a BIM file given at start-up). Returns the project the
// import was confirmed on, none when cancelled or refused whole (nothing of
// it to keep, nor to save).
TProjectDocument* Implantation(TProjectDocument* doc, const QString& filePath, bool bim, bool readOnlyFile,
                               QWidget* owner);
// "SPAC...": the import of a SPAC folder in one undo step "Importation SPAC".
void SPAC(TProjectDocument& doc, QWidget* owner);

// An import the model refused whole, once the undo step opened on `stepDoc`
// is closed: that step undone when the import recorded it (`stepsBefore`:
// the project's undo steps before it opened), and the box that ends the
// import naming the records. False when it could not be undone (said too:
// the project is then to be closed without saving).
bool TakeBackRefusedImport(const TImplantFormModel& model, TProjectDocument* stepDoc, const QStringList& stepsBefore,
                           QWidget* owner);

} // namespace fer
