#pragma once
// "Colonnes masquées": which columns of the quick-entry circuit grid and of
// the cable-route list are hidden, and the project command that applies the
// choice to both grids, their masks and widths (optionally as the default of
// new projects).
#include <QDialog>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class QCheckBox;
class QListWidget;
class QTabWidget;

namespace fer {

class TCustomFSpread8;
class TMDIChild;

// Column n of a grid is hidden when bit n of its mask is set.
bool ColumnMasked(int32_t mask, int n);
// The mask of the checked items, item i standing for column i + 1.
int32_t MaskOfChecked(const std::vector<bool>& checked);

class TColsMaskFrm : public QDialog {
    Q_OBJECT
public:
    explicit TColsMaskFrm(QWidget* parent = nullptr);
    // One item per column title, checked when the column's bit of the mask is set.
    void FillCircuitColumns(const QStringList& titles, int32_t mask);
    void FillRouteColumns(const QStringList& titles, int32_t mask);
    // Page 0 the circuits, 1 the routes.
    void SetActivePage(int page);
    std::vector<bool> CheckedCircuitColumns() const;
    std::vector<bool> CheckedRouteColumns() const;
    bool AsDefault() const;

    QListWidget* ListColsCir = nullptr;
    QListWidget* ListColsChem = nullptr;
    QCheckBox* Default = nullptr;
    QTabWidget* PageControl1 = nullptr;
};

// Answers the dialog in its place (a test); none: the dialog is shown modally.
extern std::function<bool(TColsMaskFrm& form)> ExecColsMask;

// The titles of a grid's columns 1 to its count less `keptOut` (the trailing
// columns the grid keeps for itself).
QStringList ColumnTitles(TCustomFSpread8& grid, int keptOut);

// The masked-columns command of a project window on page `page`: OK hides the
// checked columns of both grids, keeps their masks and widths in the
// project's preferences, and with "Options par défaut" writes the grid
// options into the settings file as the default of new projects.
void MasqueColonnes(TMDIChild& child, int page);

} // namespace fer
