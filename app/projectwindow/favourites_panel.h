#pragma once
// The favourite distributions above the distribution tree of the study
// group: a header "Distributions favorites" with the button that unfolds or
// folds the list, and the list itself (TVDistribFavorites). Distributions are
// added by dragging them from the distribution tree; a favourite dragged out
// of the list, or removed from its menu, goes. Choosing one makes its
// distribution current.
#include "projectwindow/distribution_favorites.h"

#include <QWidget>
#include <functional>

class QAction;
class QLabel;
class QToolButton;
class QTreeWidget;

namespace fer {

class TFavouritesTree;

class TFavouritesPanel : public QWidget {
    Q_OBJECT
public:
    // `source`: the distribution tree that distributions are dragged from.
    TFavouritesPanel(QTreeWidget& source, QWidget* parent = nullptr);

    TDistribFavorites& Favorites() { return FFavorites; }
    QTreeWidget* Tree() const;
    QToolButton* FavButton1() const { return m_button; }
    QAction* MonterListeFavoris() const { return m_up; }
    QAction* DescendreListeFavoris() const { return m_down; }
    QAction* SupprimerFavori() const { return m_remove; }

    // The list shown again from the favourites (the selection kept by reference).
    void Refill();
    // A distribution dropped from the tree: inserted before the selected
    // favourite (at the end without one), the list unfolded. False when it
    // was refused (no reference, or already a favourite).
    bool DropDistribution(const QString& name);
    // The selected favourite removed; the list folds once empty.
    bool RemoveSelected();
    void MonterListeFavorisExecute();
    void DescendreListeFavorisExecute();
    // Enables the menu's actions from the selection.
    void UpdateActions();

    // Unfolded (FFavorisDown); an empty list is always folded.
    bool FavorisDown() const { return FFavorisDown; }
    void SetFavorisDown(bool down);
    void FavButton1Click() { SetFavorisDown(!FFavorisDown); }
    // The height of the unfolded list (FTVDistribFavoritesHeight), kept
    // between sessions; at least two rows when restored.
    int FavoritesHeight() const { return FTVDistribFavoritesHeight; }
    void RestoreFavoritesHeight(int stored);
    // While the project is being read the stored height is taken as it is.
    bool Initializing = false;

    // A favourite chosen: its distribution becomes current.
    std::function<void(const QString& name)> DistributionChosen;
    // The favourites changed (the project is modified).
    std::function<void()> Changed;

private:
    void ApplyHeight();
    void Select(int index);
    int SelectedIndex() const;
    QTreeWidget& m_source;
    TDistribFavorites FFavorites;
    TFavouritesTree* m_tree = nullptr;
    QToolButton* m_button = nullptr;
    QLabel* m_caption = nullptr;
    QAction* m_up = nullptr;
    QAction* m_down = nullptr;
    QAction* m_remove = nullptr;
    bool FFavorisDown = false;
    int FTVDistribFavoritesHeight = 100;
    friend class TFavouritesTree;
};

// The stored height of the favourites list of the project windows.
int LoadFavoriteDistHeight();
void SaveFavoriteDistHeight(int height);

} // namespace fer
