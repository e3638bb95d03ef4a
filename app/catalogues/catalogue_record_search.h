#pragma once
// The "Rechercher" dialog of the record grid: the text (with the texts
// searched before), the direction (by rows or by columns), "Respecter la
// casse" and "Cellule entière"; "Suivant" moves the grid's active cell to the
// next match and the dialog stays open until "Fermer". The grid keeps the
// options chosen for its next "Poursuivre la recherche".
#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace fer {

class TCatalogueRecordGrid;

class TRecordSearchDialog : public QDialog {
public:
    TRecordSearchDialog(TCatalogueRecordGrid& grid, QWidget* parent = nullptr);
    // "Suivant": one search with the options shown; they become the grid's.
    bool Suivant();

    QComboBox* MRUFind;
    QComboBox* dxPkEdSens;
    QCheckBox* dxChkCasse;
    QCheckBox* dxChkCellule;
    QPushButton* BtnSuivant;
    QPushButton* BtnClose;

private:
    TCatalogueRecordGrid& m_grid;
};

} // namespace fer
