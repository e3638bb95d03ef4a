/*
 * Builds the radio items from a table and turns a click into one SortChosen call carrying both a
 * mode and a direction. The half that was not clicked is asked of CurrentMode or CurrentSens at
 * that moment, with the diagram and ascending as fallbacks when they are unset. Each action holds
 * its enum value as data, which links items and sorts in both directions. Check only moves the
 * marks: the handlers listen to triggered, which setChecked does not emit.
 */
#include "projectwindow/tree_sort_menu.h"

#include <QAction>
#include <QActionGroup>

namespace fer {

namespace {

struct TModeItem {
    TTriNodes mode;
    const char* name;
    const char* caption;
};

// The row order is also the position that CheckedModePosition, ModeActionAt and ApplyChoice work
// with: 0 is registration order, 1 the diagram, 6 the available current. Moving a row changes the
// meaning of a kind passed in.
const TModeItem kModes[] = {
    {TTriNodes::tnCreation, "OrdreCreation1", "dans l'ordre d'&Enregistrement"},
    {TTriNodes::tnSchema, "SuivantSchema1", "suivant le &Schéma"},
    {TTriNodes::tnName, "ParRepere1", "par &Repère"},
    {TTriNodes::tnTypeDist, "ParType1", "par &Type de distribution"},
    {TTriNodes::tnPuissance, "ParPuissance1", "par &Puissance"},
    {TTriNodes::tnConso, "ParConsommation1", "par &Consommation"},
    {TTriNodes::tnDispo, "ParDisponibilite1", "par &Disponibilité"},
};

} // namespace

TTreeSortMenu::TTreeSortMenu(QWidget* parent) : QMenu(parent)
{
    m_sorts = addMenu(QStringLiteral("Affichage des distributions"));
    m_sorts->setObjectName(QStringLiteral("AfficherDistributions1"));
    m_modes = new QActionGroup(this);
    m_directions = new QActionGroup(this);
    for (const TModeItem& item : kModes) {
        QAction* a = m_sorts->addAction(QString::fromUtf8(item.caption));
        a->setObjectName(QString::fromLatin1(item.name));
        a->setCheckable(true);
        a->setData(int(item.mode));
        m_modes->addAction(a);
        const TTriNodes mode = item.mode;
        connect(a, &QAction::triggered, this, [this, mode] {
            const TTriSens sens = mode == TTriNodes::tnSchema || !CurrentSens ? TTriSens::tsAscending : CurrentSens();
            if (SortChosen)
                SortChosen(mode, sens);
        });
    }
    m_sorts->addSeparator();
    const std::pair<TTriSens, const char*> directions[] = {{TTriSens::tsAscending, "Tri &ascendant"},
                                                           {TTriSens::tsDescending, "Tri desce&ndant"}};
    for (const auto& [sens, caption] : directions) {
        QAction* a = m_sorts->addAction(QString::fromUtf8(caption));
        a->setObjectName(sens == TTriSens::tsAscending ? QStringLiteral("Ascendant1") : QStringLiteral("Descendant1"));
        a->setCheckable(true);
        a->setData(int(sens));
        m_directions->addAction(a);
        // A structured binding cannot be captured by a lambda before C++20, hence the plain copy.
        const TTriSens chosen = sens;
        connect(a, &QAction::triggered, this, [this, chosen] {
            if (SortChosen)
                SortChosen(CurrentMode ? CurrentMode() : TTriNodes::tnSchema, chosen);
        });
    }
    Check(TTriNodes::tnSchema, TTriSens::tsAscending);
}

QAction* TTreeSortMenu::ModeAction(TTriNodes mode) const
{
    for (QAction* a : m_modes->actions())
        if (a->data().toInt() == int(mode))
            return a;
    return nullptr;
}

QAction* TTreeSortMenu::SensAction(TTriSens sens) const
{
    for (QAction* a : m_directions->actions())
        if (a->data().toInt() == int(sens))
            return a;
    return nullptr;
}

void TTreeSortMenu::Check(TTriNodes mode, TTriSens sens)
{
    if (QAction* a = ModeAction(mode))
        a->setChecked(true);
    else if (QAction* checked = m_modes->checkedAction()) {
        // Exclusivity is lifted while the old mark is cleared so that the group can stand with no
        // mode checked, then restored for later clicks.
        m_modes->setExclusive(false);
        checked->setChecked(false);
        m_modes->setExclusive(true);
    }
    if (QAction* a = SensAction(sens))
        a->setChecked(true);
}

int TTreeSortMenu::CheckedModePosition() const
{
    const QList<QAction*> modes = m_modes->actions();
    for (int i = 0; i < modes.size(); ++i)
        if (modes[i]->isChecked())
            return i;
    return 0;
}

QAction* TTreeSortMenu::ModeActionAt(int position) const
{
    const QList<QAction*> modes = m_modes->actions();
    return position >= 0 && position < modes.size() ? modes[position] : nullptr;
}

bool TTreeSortMenu::ApplyChoice(int oldKind, int oldOrder, int kind, int order, TTriSens& sens)
{
    // A kind outside the table gives no item, so the call returns false and leaves sens untouched.
    QAction* item = ModeActionAt(kind);
    if ((kind == oldKind && order == oldOrder) || !item)
        return false;
    sens = order == 1 ? TTriSens::tsDescending : TTriSens::tsAscending;
    Check(TTriNodes(item->data().toInt()), sens);
    // Triggering runs the handler at once, so sens is written first for a CurrentSens that reads
    // the same variable. Going from kind 2, order 0 to kind 4, order 1 sets sens to descending and
    // runs the power item. When only the order changed, the item is already checked, yet an
    // exclusive group still emits triggered for it.
    item->trigger();
    return true;
}

} // namespace fer
