#pragma once
// "Liste des fichiers constructeurs": the modal dialog in which the user
// picks one catalogue file of one kind, its files grouped by manufacturer
// and sorted by a click on a column header. The caller fills it, places it
// at the field it was opened from, shows it and reads the focused entry.
#include "catalogues/catalogue_choice_entries.h"

#include <QDialog>
#include <QPoint>
#include <QStringList>
#include <functional>
#include <memory>

class QDrag;
class QTreeWidget;
class QTreeWidgetItem;

namespace fer {

class TChoixConstMenu;
class TFormPlacement;
class TStringListConst;

// The chosen entry: its title and the texts of columns 1 to 10. (The general
// diagram's selection bears the same name: see general_selection.h.)
inline namespace catalogues {
struct TSelection {
    QString FCaption;
    QStringList FSubItems;
};
} // namespace catalogues

class TChoixConstFrm : public QDialog {
public:
    explicit TChoixConstFrm(QWidget* owner = nullptr);
    ~TChoixConstFrm() override;

    // The current choice (a title, or a file name with FSelectByFilename),
    // the list of the kind, the screen point the dialog's top right corner
    // goes to (none when null) and a caption added in square brackets.
    void FirstInit(const QString& curSel, const TStringListConst* liste, QPoint position, const QString& caption);
    // The focused entry of a view; none when nothing is focused.
    static std::unique_ptr<TSelection> SelectionFromFocusedItem(QTreeWidget* view);

    void LoadList(TGroupType type, TGroupSort sort);
    void SortColumn(int column, int direction);
    void SelectCurrentItem();
    void InitColumns();
    // A click on a column header: sorts by it, the next click the other way.
    void HeaderClick(int column);
    // The list shown as FViewStyle says: details with their header and
    // columns, or the titles alone as a list or as small or large icons.
    void ApplyViewStyle();
    // The context menu of the list and of its header.
    TChoixConstMenu& Menu() { return *FMenu; }
    // An entry dragged out of the list: its title as text with the view's
    // own data, offered for a copy, a move or a link; the list keeps it
    // whatever the target does. Runs the drag with the effects offered
    // (QDrag::exec by default; a test answers in its place).
    std::function<Qt::DropAction(QDrag&, Qt::DropActions offered)> RunDrag;

    QTreeWidget* ListViewFichiers = nullptr;
    QTreeWidget* ListViewFichiersSimple = nullptr; // the same view
    QString FSelectedName;
    bool FSelectByFilename = false;
    bool FAvecEntete = false;
    int FColSort = 0;
    int FDirSort = 0;
    TGroupType FGroupType = TGroupType::gtFabricant;
    TGroupSort FGroupSort = TGroupSort::gsAscendant;
    QPoint Place;
    // The column widths (by column) and the columns by display position, as
    // remembered; empty: the defaults.
    std::vector<int> FTabWidth;
    std::vector<int> FTabHeaderPosition;
    TViewStyle FViewStyle = TViewStyle::vsReport;
    // The remembered values and the dialog's size and place, under
    // "ChoixConstructeursForm\" of the main window's form storage: restored
    // when the dialog is first shown, saved when it closes.
    TFormPlacement& Placement() { return *FPlacement; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillView();
    void ItemClicked(QTreeWidgetItem* item);
    std::vector<TConstructor> ListConstructors;
    std::vector<TConstructorGroup> ListConstructorGroups;
    bool FShown = false;
    QPoint SaveTopLeft;
    std::unique_ptr<TFormPlacement> FPlacement;
    TChoixConstMenu* FMenu = nullptr; // owned by the dialog
    void AddStoredValues();
    // The view's columns as the user left them.
    void KeepColumns();
};

// The dialog run on the files of `list`: its current choice `current`, its
// top right corner at `corner` (none when null), `caption` added; `prepare`
// sets it up further before it shows. The entry focused when OK closed it
// (of the detailed view, or of the simple one for a list without header);
// none when cancelled.
std::unique_ptr<TSelection> ChooseCatalogueEntry(QWidget* owner, const QString& current, const TStringListConst& list,
                                                 QPoint corner, const QString& caption,
                                                 const std::function<void(TChoixConstFrm&)>& prepare = {});

} // namespace fer
