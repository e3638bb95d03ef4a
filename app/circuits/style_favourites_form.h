#pragma once
// "Organiser les styles favoris": the styles on offer on the left, the
// favourite styles on the right in their order, with the commands that add,
// remove and move a favourite; OK writes the favourites table.
#include "circuits/style_favourites_model.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QPushButton;
class QTreeWidget;

namespace fer {

class TFormPlacement;
class TProjectDocument;

class TStylesFavorisFrm : public QDialog {
    Q_OBJECT
public:
    // `grouping`: the project window's grouping flag (none without one).
    TStylesFavorisFrm(QWidget* owner, TStyleDef& styles, bool* grouping = nullptr);
    ~TStylesFavorisFrm() override;

    TStylesFavorisModel& Model() { return m_model; }
    QTreeWidget* LVStyles = nullptr;
    QTreeWidget* LVFavoris = nullptr;
    QCheckBox* ckGroups = nullptr;
    QPushButton* ActStyleRight = nullptr;
    QPushButton* ActStyleLeft = nullptr;
    QPushButton* ActStyleUp = nullptr;
    QPushButton* ActStyleDown = nullptr;

    int SelectedAvailable() const;
    int SelectedFavourite() const;
    void SelectFavourite(int index);
    void SelectAvailable(int index);
    void Refresh();
    // OK: the table written (a failure said in a message); the dialog closes with OK.
    void done(int r) override;

private:
    void Fill(QTreeWidget* view, const std::vector<TFavouriteItem>& items, int selected);
    void UpdateActions();

    TStyleDef& m_styles;
    TStylesFavorisModel m_model;
    bool* m_grouping;
    std::unique_ptr<TFormPlacement> m_placement;
};

// Shows the organiser of `styles` and afterwards has the service read its
// favourites again; true on OK.
bool OrganiserStylesFavoris(QWidget* owner, TStyleDef& styles, bool* grouping = nullptr);
// Answers the organiser without showing it (tests): true for OK.
std::function<bool(TStylesFavorisFrm& form)>& StylesFavorisFormHook();

} // namespace fer
