#pragma once
// The context menu of the catalogue choice dialog's list and of its header:
// "Affichage" (large icons, small icons, list, details), "Trier les fichiers
// par" one of the first eight columns, "Grouper les fichiers par" nothing,
// country, manufacturer or year, in ascending or descending order. The
// sort and group entries that need a catalogue header are offered only for
// a kind that has one.
#include <QObject>

#include <array>

class QAction;
class QActionGroup;
class QMenu;

namespace fer {

class TChoixConstFrm;

class TChoixConstMenu : public QObject {
public:
    explicit TChoixConstMenu(TChoixConstFrm& form);

    // What the menu offers as the dialog stands, its entries checked as its
    // view, sort and grouping are.
    void Popup();
    // The entries of the dialog's view, sort column and grouping checked.
    void CheckCurrent();

    QMenu* Menu = nullptr;
    QMenu* Affichage = nullptr;
    QMenu* TrierPar = nullptr;
    QMenu* GrouperPar = nullptr;
    std::array<QAction*, 4> Views{};  // large icons, small icons, list, details
    std::array<QAction*, 8> Sorts{};  // columns 0 to 7
    std::array<QAction*, 4> Groups{}; // none, country, manufacturer, year
    QAction* Croissant = nullptr;
    QAction* Decroissant = nullptr;

private:
    void ViewChosen(int index);
    void SortChosen(int column);
    void GroupChosen(int index);
    void OrderChosen(bool descending);
    TChoixConstFrm& FForm;
};

} // namespace fer
