#pragma once
// The switch choice list ("Fichier Interrupteurs"): the candidates the
// switch choice listed, one row each, the proposed one selected; the user
// confirms one or cancels. The list neither searches the catalogue nor sizes
// the circuit again with a candidate.
#include "protection/switch_choice.h"

#include <QDialog>

class QLabel;
class QTabWidget;
class QTableWidget;

namespace fer {

class TFInter : public QDialog {
public:
    TFInter(const TSwitchListRequest& request, QWidget* parent = nullptr);

    // The row selected (1-based), 0 when none.
    int SelectedRow() const;
    QTableWidget* Grid() const { return FGrid; }

    // The header of the grid and the columns shown.
    static QStringList ColumnTitles();
    // Whether a column (1-based) is shown: the selectivity columns 13 to 15 never are (the
    // candidates are not simulated here), the group-head column for files that have them.
    bool ColumnShown(int column) const;
    QTabWidget* Pages() const { return FPages; }
    // The "Fiche" page of a row (1-based): the texts it shows.
    QString FicheText(int row) const;
    void ShowFiche(int row);

private:
    TSwitchListRequest FRequest;
    QTableWidget* FGrid = nullptr;
    QTabWidget* FPages = nullptr;
    QLabel* FFiche = nullptr;
};

// Shows the list modally: the row taken (1-based), 0 when cancelled or when
// nothing was chosen. Not shown in the batch comparison mode (0).
int ShowChoixInterrupteur(TProjectDocument& doc, const TSwitchListRequest& request);

} // namespace fer
