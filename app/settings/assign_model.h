#pragma once
// The assignment dialog's state without its widgets: nine rows, each with
// its "apply" mark, its value and whether it may be edited, and the scope
// (the selection, the current distribution, the whole project).
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace fer {

enum TAffecterRow : int {
    arVerrouAffaire = 1,
    arVerrouCircuits,
    arForceProtCir,
    arForceCables,
    arForceProtTab,
    arIndice,
    arModeAlim,
    arReseauTerre,
    arSupprConso,
};

class TAffecterModel {
public:
    static constexpr int kRows = 9;
    struct TInit {
        QStringList indices;   // the project's revision indices
        QString indiceCourant; // the project's general index
        QStringList modesAlim; // the supply-mode pick list
        QStringList reseauxTerre;
        bool secoursExiste = false;
        bool selectionPossible = true; // something is selected or under the cursor
    };
    explicit TAffecterModel(TInit init);

    static QString Caption(int row);
    bool Apply(int row) const { return FApply.at(size_t(row - 1)); }
    bool Locked(int row) const { return FLocked.at(size_t(row - 1)); }
    // The picture button of column 1 (toggles the mark of an unlocked row).
    void PressApply(int row);
    // The tick boxes of rows 1 to 5 (column 3): a click marks the row to apply.
    bool Ticked(int row) const { return FTicked.at(size_t(row - 1)); }
    void ClickTick(int row);
    // Row 6: the index typed or picked. A new index is offered for creation
    // (`confirm` asked, `create` opens the revision dialog with that row); when
    // it is not made the cell shows the general index again.
    const QString& Indice() const { return FIndice; }
    const QStringList& Indices() const { return FInit.indices; }
    void SetIndice(const QString& typed, const std::function<bool(const QString&)>& confirm,
                   const std::function<bool(const QString&)>& create);
    // Rows 7 and 8: the item index of the pick lists (0-based).
    int ModeAlim() const { return FModeAlim; }
    int ReseauTerre() const { return FReseauTerre; }
    void SetModeAlim(int item);
    void SetReseauTerre(int item);
    const TInit& Init() const { return FInit; }

    // 0 selection, 1 distribution, 2 project.
    int Etendue() const { return FEtendue; }
    void SetEtendue(int value);
    bool SelectionEnabled() const { return FInit.selectionPossible; }

    // The columns only grow to fill the grid: widths of columns 2 and 3 for a
    // grid `gridWidth` wide with a vertical scroll bar of `scrollBar` (0 when
    // every row shows).
    static void ColumnWidths(int gridWidth, int scrollBar, int w1, int& w2, int& w3);

private:
    void Mark(int row) { FApply[size_t(row - 1)] = true; }
    // Locking the whole project excludes locking its circuits.
    void Row1Changed();
    TInit FInit;
    std::array<bool, kRows> FApply{};
    std::array<bool, kRows> FLocked{};
    std::array<bool, kRows> FTicked{};
    QString FIndice;
    int FModeAlim = 0;
    int FReseauTerre = 0;
    int FEtendue = 0;
};

} // namespace fer
