/*
 * Builds the context menu of the catalogue list and carries each choice over to the form, which
 * holds the state. The constructor creates the actions once, CheckCurrent copies the form's view,
 * sort column and grouping into the check marks, and Popup sets which sort and group entries are
 * offered. A choice goes the other way: its handler has the form apply it, then select the current
 * item. The handlers hang on triggered, which setChecked does not emit, so CheckCurrent does not
 * set them off.
 */
#include "catalogues/catalogue_choice_menu.h"

#include "catalogues/catalogue_choice_dialog.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace fer {

namespace {

// Indexed by menu position, so it must stay in step with the captions in the constructor.
constexpr TViewStyle kViews[4] = {TViewStyle::vsIcon, TViewStyle::vsSmallIcon, TViewStyle::vsList,
                                  TViewStyle::vsReport};
// Menu order, which is not the enum's: position 1 is the country here but the manufacturer in
// TGroupType, so a position must go through this table and not be cast.
constexpr TGroupType kGroups[4] = {TGroupType::gtNone, TGroupType::gtPays, TGroupType::gtFabricant,
                                   TGroupType::gtAnnee};

} // namespace

TChoixConstMenu::TChoixConstMenu(TChoixConstFrm& form) : QObject(&form), FForm(form)
{
    Menu = new QMenu(&form);
    Menu->setObjectName(QStringLiteral("PopupMenuListe"));
    const auto radio = [this](QMenu* menu, QActionGroup* group, const QString& caption) {
        QAction* a = menu->addAction(caption);
        a->setCheckable(true);
        group->addAction(a);
        return a;
    };
    Affichage = Menu->addMenu(QStringLiteral("Affichage"));
    auto* views = new QActionGroup(this);
    const char* const viewCaptions[4] = {"Grandes icônes", "Petites icônes", "Liste", "Détail"};
    for (int i = 0; i < 4; ++i) {
        Views[size_t(i)] = radio(Affichage, views, QString::fromUtf8(viewCaptions[i]));
        connect(Views[size_t(i)], &QAction::triggered, this, [this, i] { ViewChosen(i); });
    }
    TrierPar = Menu->addMenu(QStringLiteral("Trier les fichiers par"));
    auto* sorts = new QActionGroup(this);
    // The position is also the column index, used for the title and for sorting. Columns 8 to 10
    // have no entry, so CheckCurrent finds no match when the form sorts by one of them.
    for (int c = 0; c < 8; ++c) {
        Sorts[size_t(c)] = radio(TrierPar, sorts, ChoixConstColumnTitle(c));
        connect(Sorts[size_t(c)], &QAction::triggered, this, [this, c] { SortChosen(c); });
    }
    GrouperPar = Menu->addMenu(QStringLiteral("Grouper les fichiers par"));
    auto* groups = new QActionGroup(this);
    const char* const groupCaptions[4] = {"Aucun groupement", "Pays", "Fabricant", "Année"};
    for (int i = 0; i < 4; ++i) {
        Groups[size_t(i)] = radio(GrouperPar, groups, QString::fromUtf8(groupCaptions[i]));
        connect(Groups[size_t(i)], &QAction::triggered, this, [this, i] { GroupChosen(i); });
    }
    GrouperPar->addSeparator();
    // A separate group within the same submenu, so that an order can stay checked beside a
    // grouping.
    auto* orders = new QActionGroup(this);
    Croissant = radio(GrouperPar, orders, QStringLiteral("Ordre croissant"));
    Decroissant = radio(GrouperPar, orders, QStringLiteral("Ordre décroissant"));
    connect(Croissant, &QAction::triggered, this, [this] { OrderChosen(false); });
    connect(Decroissant, &QAction::triggered, this, [this] { OrderChosen(true); });
}

void TChoixConstMenu::CheckCurrent()
{
    for (int i = 0; i < 4; ++i)
        Views[size_t(i)]->setChecked(kViews[i] == FForm.FViewStyle);
    for (int c = 0; c < 8; ++c)
        Sorts[size_t(c)]->setChecked(c == FForm.FColSort);
    for (int i = 0; i < 4; ++i)
        Groups[size_t(i)]->setChecked(kGroups[i] == FForm.FGroupType);
    const bool grouped = FForm.FGroupType != TGroupType::gtNone;
    Croissant->setEnabled(grouped);
    Decroissant->setEnabled(grouped);
    Croissant->setChecked(FForm.FGroupSort == TGroupSort::gsAscendant);
    Decroissant->setChecked(FForm.FGroupSort == TGroupSort::gsDescendant);
}

void TChoixConstMenu::Popup()
{
    const bool header = FForm.FAvecEntete;
    TrierPar->menuAction()->setEnabled(header);
    // Title, file and the two dates remain, the same columns that
    // ChoixConstColumnShownWithoutHeader accepts among the first eight.
    for (int c : {int(ccCatalogue), int(ccFabricant), int(ccAnnee), int(ccPays)})
        Sorts[size_t(c)]->setVisible(header);
    GrouperPar->menuAction()->setVisible(header);
}

void TChoixConstMenu::ViewChosen(int index)
{
    FForm.FViewStyle = kViews[index];
    FForm.ApplyViewStyle();
    FForm.SelectCurrentItem();
}

void TChoixConstMenu::SortChosen(int column)
{
    FForm.FColSort = column;
    // The form's current direction is kept; only the column changes.
    FForm.SortColumn(FForm.FColSort, FForm.FDirSort);
    FForm.SelectCurrentItem();
}

void TChoixConstMenu::GroupChosen(int index)
{
    const TGroupType type = kGroups[index];
    // The order is read from these two actions below, so one of them has to be checked before a
    // grouping is loaded; ascending is the fallback.
    if (type != TGroupType::gtNone && !Croissant->isChecked() && !Decroissant->isChecked())
        Croissant->setChecked(true);
    Croissant->setEnabled(type != TGroupType::gtNone);
    Decroissant->setEnabled(type != TGroupType::gtNone);
    // Removing the grouping passes the form's own group order back unchanged.
    const TGroupSort sort = type == TGroupType::gtNone ? FForm.FGroupSort
                            : Decroissant->isChecked() ? TGroupSort::gsDescendant
                                                       : TGroupSort::gsAscendant;
    FForm.LoadList(type, sort);
    FForm.SelectCurrentItem();
}

void TChoixConstMenu::OrderChosen(bool descending)
{
    // The order applies to groups only, so without grouping the list is not reloaded.
    if (FForm.FGroupType == TGroupType::gtNone)
        return;
    FForm.LoadList(FForm.FGroupType, descending ? TGroupSort::gsDescendant : TGroupSort::gsAscendant);
    FForm.SelectCurrentItem();
}

} // namespace fer
