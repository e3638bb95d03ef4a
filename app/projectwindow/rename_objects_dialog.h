#pragma once
// The dialog "Repères": which families of marks to name again by the
// automatic naming rules, where, and whether locked elements keep theirs;
// each "Renommer" is one run. And the project's "Repérer..." command.
#include "projectwindow/rename_objects.h"

#include <QDialog>
#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QPushButton;

namespace fer {

class TFormPlacement;
class TMDIChild;

class TRenameObjects : public QDialog {
    Q_OBJECT
public:
    TRenameObjects(TMDIChild& doc, QWidget* owner = nullptr);
    ~TRenameObjects() override;

    TRenameChoice Choice() const;
    // True once a run took place (read after the dialog closed).
    bool Modified = false;

    QCheckBox* CBCircuit = nullptr;
    QCheckBox* CBJdb = nullptr;
    QCheckBox* CBCirAssos = nullptr;
    QCheckBox* CBDistribs = nullptr;
    QCheckBox* CBRecepteurs = nullptr;
    QCheckBox* CBCables = nullptr;
    QCheckBox* CBProtections = nullptr;
    QCheckBox* CBBornes = nullptr;
    QButtonGroup* RGEtendue = nullptr;
    QCheckBox* CBTraiteCircuitsVerrouille = nullptr;
    QPushButton* BtnSelectAll = nullptr;
    QPushButton* BtnUnSelectAll = nullptr;
    QPushButton* BtnPrefixAuto = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;

    // The run behind "Renommer".
    void ActRenommerExecute();
    // The prefix options edited from the dialog (the preferences on their
    // prefixes page, through the hook the main window sets).
    void BtnPrefixAutoClick();

protected:
    void done(int r) override;

private:
    void ActRenommerUpdate();
    QList<QCheckBox*> Families() const;

    TMDIChild& FCurDoc;
    bool FPrefixesModifies = false;
    std::unique_ptr<TFormPlacement> FPlacement;
};

// Runs the dialog in place of its modal run (tests).
void SetRenameObjectsDialogHook(std::function<void(TRenameObjects& dialog)> hook);
// Edits the project's prefix options (the preferences on their prefixes
// page); true when they changed and were stored. None set: the button is greyed.
void SetRenamePrefixEditor(std::function<bool(TMDIChild& doc, QWidget* owner)> editor);

// The project's renaming: the dialog; true when a run took place. The board
// diagram and the prefixes are refreshed afterwards.
bool Renommer(TMDIChild& doc, QWidget* owner = nullptr);

// The command "Repérer...": the renaming as the undo step "Renommer", taken
// back with a message when the structure check then finds a fault.
void ActOutilRenommer(TMDIChild& doc, QWidget* owner = nullptr);

} // namespace fer
