#pragma once
// The distribution tree's pop-up menu: its sub-menu "Affichage des
// distributions" offers the sort modes and the two directions as radio items;
// choosing one asks for the tree in that sort.
#include "records/preferences_afr.h"

#include <QMenu>
#include <functional>

class QAction;

namespace fer {

class TTreeSortMenu : public QMenu {
    Q_OBJECT
public:
    explicit TTreeSortMenu(QWidget* parent = nullptr);

    // The item of a mode or a direction; none for a mode the menu does not offer.
    QAction* ModeAction(TTriNodes mode) const;
    QAction* SensAction(TTriSens sens) const;
    // Checks the items of a sort (an unoffered mode leaves no mode checked).
    void Check(TTriNodes mode, TTriSens sens);
    // The position of the checked mode among the mode items (0 when none), and
    // the mode at a position (none outside them).
    int CheckedModePosition() const;
    QAction* ModeActionAt(int position) const;
    // The sort dialog's choice (kind = a mode position, order 0 ascending, 1
    // descending) against the one it was preset with: when either changed,
    // `sens` takes the order, the items are checked and the mode's item is
    // run, which asks for the tree in that sort. False when nothing changed.
    bool ApplyChoice(int oldKind, int oldOrder, int kind, int order, TTriSens& sens);

    // A mode item gives that mode with the current direction (by diagram:
    // always ascending); a direction item the current mode with that direction.
    std::function<TTriNodes()> CurrentMode;
    std::function<TTriSens()> CurrentSens;
    std::function<void(TTriNodes mode, TTriSens sens)> SortChosen;

private:
    QMenu* m_sorts = nullptr;
    QActionGroup* m_modes = nullptr;
    QActionGroup* m_directions = nullptr;
};

} // namespace fer
