#pragma once
// The layout, BIM and SPAC import dialog over its model, the assignment
// dialog of distributions the project does not have, and the entries that
// run an import on a project window as one undo step.
#include "exchange/layout/implant_form_model.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace fer {

class TImplantForm : public QDialog {
    Q_OBJECT
public:
    TImplantForm(TImplantFormModel& model, QWidget* parent);
    ~TImplantForm() override;
    TImplantFormModel& Model() { return FModel; }
    // Takes the file (or folder) of the file box and loads it.
    void TakeFile(const QString& path);
    void accept() override;

protected:
    // Return in the file box takes the file; it does not confirm the import.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillTrees();
    void FillTree(QTreeWidget* w, std::vector<TLayoutTreeNode>& roots);
    void TreeItemChanged(QTreeWidget* w, std::vector<TLayoutTreeNode>& roots, QTreeWidgetItem* item);
    void Browse();
    void Preview();
    void UpdateOk();
    TImplantFormModel& FModel;
    QLineEdit* FFile = nullptr;
    QCheckBox *FDel = nullptr, *FCreate = nullptr, *FModify = nullptr, *FMotors = nullptr, *FPowers = nullptr;
    QLineEdit* FIndex = nullptr;
    QTreeWidget *FNormal = nullptr, *FBackup = nullptr, *FSupplies = nullptr;
    QLabel* FPreview = nullptr;
    QPushButton* FOk = nullptr;
    bool FFilling = false;
};

// The modal dialog, replaceable by tests: returns true for OK.
extern std::function<bool(TImplantFormModel&)> ImplantFormHook;

// "Implantation..." and "Ferlan BIM ...": the import in one undo step
// ("Importation Implantation", "Importation Ferlan BIM"). `filePath` names
// the BIM file given at start-up (the file box then read-only).
void Implantation(TProjectDocument& doc, const QString& filePath, bool bim, QWidget* owner);
// "SPAC...": the import of a SPAC folder in one undo step "Importation SPAC".
void SPAC(TProjectDocument& doc, QWidget* owner);

} // namespace fer
