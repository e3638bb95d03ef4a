#pragma once
// The dialog "Effacer les repères": which marks to erase, where, and whether
// locked elements keep theirs.
#include "editing/erase_marks.h"

#include <QDialog>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QPushButton;

namespace fer {

class TFormPlacement;

class TSupprimerRepere : public QDialog {
    Q_OBJECT
public:
    explicit TSupprimerRepere(QWidget* owner = nullptr);
    ~TSupprimerRepere() override;
    TEraseMarks Choice() const;
    QCheckBox* CBRecepteurs = nullptr;
    QCheckBox* CBCables = nullptr;
    QCheckBox* CBProtections = nullptr;
    QCheckBox* CBBorniers = nullptr;
    QCheckBox* CBBornes = nullptr;
    QCheckBox* CBTraiteCircuitsVerrouille = nullptr;
    QButtonGroup* RGEtendue = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int r) override;

private:
    void UpdateButtons();
    std::unique_ptr<TFormPlacement> FPlacement;
};

// Runs the dialog in place of its modal run (tests): true stands for OK.
void SetEraseMarksDialogHook(std::function<bool(TSupprimerRepere& dialog)> hook);

// The command: the dialog, then on OK the erase as the undo step
// "Suppression des repères" and the active view refreshed.
class TMDIChild;
void ActOutilSupprimeReperes(TMDIChild& child, QWidget* owner = nullptr);

} // namespace fer
