#pragma once
// "Liste câbles": the catalogue cables that suit a circuit, by conductor tab,
// poles and family, over TCableListModel; OK takes the current row.
#include "circuitsheet/cable_list.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QTabBar;
class QTableWidget;

namespace fer {

class TFormPlacement;

class TFenListeCables : public QDialog {
    Q_OBJECT
public:
    TFenListeCables(TCableListModel& model, QWidget* parent = nullptr);
    ~TFenListeCables() override;

    // The window filled after the model's first search.
    void FormShow();
    // The rows of the model's last search shown, its current row selected.
    void RemplitGrille();

    QTabBar* TCConduct = nullptr;
    QLabel* LblPoles = nullptr;
    QComboBox* cbPoles = nullptr;
    QComboBox* cbFamilles = nullptr;
    QTableWidget* Grille = nullptr;
    QPushButton* btUpdate = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnAnnuler = nullptr;

private:
    void TCConductChange(int index);
    void cbPolesChange(int index);
    void cbFamillesChange(int index);
    void UpdateOk();
    // "Update...": the project's cable table brought up to date, the rows
    // searched again.
    void btUpdateClick();

    TCableListModel& FModel;
    bool FShowing = false;
    // Where the user left the window, and its size.
    std::unique_ptr<TFormPlacement> FPlacement;
};

// Runs the list for circuit `rec` under window `parent`; true when a cable was
// taken, which is then in `rec`. Without a suitable cable nothing is shown.
bool ChoixCable(TProjectDocument& doc, TRecCir& rec, QWidget* parent);

} // namespace fer
