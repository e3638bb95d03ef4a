#pragma once
// The dialog "Borniers": the terminal blocks of the project window's current
// distribution, each renamed (or merged into another) or deleted at once.
#include "projectwindow/terminal_block_edits.h"

#include <QDialog>
#include <functional>
#include <memory>

class QAction;
class QListWidget;
class QPushButton;

namespace fer {

class TFormPlacement;
class TMDIChild;

class TGestionBornierFrm : public QDialog {
    Q_OBJECT
public:
    explicit TGestionBornierFrm(TMDIChild& owner, QWidget* parent = nullptr);
    ~TGestionBornierFrm() override;

    bool Modified() const { return FChanges.Modified; }
    const QStringList& ListeModifs() const { return FChanges.ListeModifs; }

    // The lines of the list box.
    QStringList Names() const;
    // Fills the list box from the distribution's terminal-block list.
    void FormShow();
    // The selected block takes name `to`; the list box follows.
    bool Renommer(const QString& to);
    // The selected block is deleted; the list box follows.
    void Supprimer();

    QListWidget* LBBorniers = nullptr;
    QPushButton* BtnRename = nullptr;
    QPushButton* BtnDel = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnAide = nullptr;
    QAction* ActRenommer = nullptr;
    QAction* ActSupprimer = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int r) override;

private:
    void ActRenommerExecute();
    void ActSupprimerExecute();
    void UpdateActions();
    void SetNames(const QStringList& names);

    TMDIChild& FOwner;
    TBornierChanges FChanges;
    std::unique_ptr<TFormPlacement> FormPlacement1;
};

// Runs the dialog in place of its modal run (tests).
void SetTerminalBlockDialogHook(std::function<void(TGestionBornierFrm& dialog)> hook);
// Shows the dialog modally (or through the hook) and hands back its changes.
TBornierChanges RunTerminalBlockDialog(TMDIChild& owner, QWidget* parent);

} // namespace fer
