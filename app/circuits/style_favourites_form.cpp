/*
 * Shows the available styles beside the favourites and lets the user add, remove and reorder
 * favourites. The buttons change a working model, after which the favourites tree is refilled from
 * it and the buttons are enabled again by what the model allows. Nothing reaches the database
 * until the dialog is accepted, when done() saves the model. The entry function runs the dialog
 * and then has the style service reload its favourites.
 */
#include "circuits/style_favourites_form.h"

#include "circuits/style_chooser_items.h"
#include "circuits/style_service.h"
#include "controls/form_placement.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/settings/settings_store.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

// Holds a row's index in the vector given to Fill. Group headers never get it, which is how the
// selection getters tell them from styles.
constexpr int kIndexRole = Qt::UserRole + 1;

QTreeWidget* NewList(QWidget* parent, const char* name)
{
    auto* view = new QTreeWidget(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setColumnCount(2);
    view->setHeaderHidden(true);
    view->setRootIsDecorated(false);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    return view;
}

// The groups in their order of showing.
const int kGroupOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 8, 11};

} // namespace

// Empty by default. An assigned function takes the place of the modal run and decides by its
// result whether the form is accepted.
std::function<bool(TStylesFavorisFrm& form)>& StylesFavorisFormHook()
{
    static std::function<bool(TStylesFavorisFrm&)> hook;
    return hook;
}

// `grouping` may be null. Otherwise the pointer is kept and written on each toggle, so the flag
// must outlive the dialog, as must `styles`.
TStylesFavorisFrm::TStylesFavorisFrm(QWidget* owner, TStyleDef& styles, bool* grouping)
    : QDialog(owner), m_styles(styles), m_model(styles), m_grouping(grouping)
{
    setObjectName(QStringLiteral("StylesFavorisFrm"));
    setWindowTitle(QStringLiteral("Organiser les styles favoris"));
    auto* layout = new QVBoxLayout(this);
    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(QStringLiteral("Styles disponibles:"), this), 0, 0);
    lists->addWidget(new QLabel(QStringLiteral("Styles favoris:"), this), 0, 2);
    LVStyles = NewList(this, "LVStyles");
    LVFavoris = NewList(this, "LVFavoris");
    lists->addWidget(LVStyles, 1, 0);
    lists->addWidget(LVFavoris, 1, 2);
    auto* middle = new QVBoxLayout;
    ActStyleRight = new QPushButton(QStringLiteral(">"), this);
    ActStyleLeft = new QPushButton(QStringLiteral("<"), this);
    middle->addStretch();
    middle->addWidget(ActStyleRight);
    middle->addWidget(ActStyleLeft);
    middle->addStretch();
    lists->addLayout(middle, 1, 1);
    auto* moves = new QVBoxLayout;
    ActStyleUp = new QPushButton(QStringLiteral("▲"), this);
    ActStyleDown = new QPushButton(QStringLiteral("▼"), this);
    ActStyleUp->setFlat(true);
    ActStyleDown->setFlat(true);
    moves->addStretch();
    moves->addWidget(ActStyleUp);
    moves->addWidget(ActStyleDown);
    moves->addStretch();
    lists->addLayout(moves, 1, 3);
    layout->addLayout(lists, 1);
    ckGroups = new QCheckBox(QStringLiteral("Grouper les styles par type de récepteur"), this);
    ckGroups->setObjectName(QStringLiteral("ckGroups"));
    layout->addWidget(ckGroups);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Annuler"), this);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // Both buttons end in done(), which holds the saving.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The model returns the index to select afterwards, and SelectFavourite refills the right-hand
    // list with it.
    connect(ActStyleRight, &QPushButton::clicked, this,
            [this] { SelectFavourite(m_model.Add(SelectedAvailable(), SelectedFavourite())); });
    connect(ActStyleLeft, &QPushButton::clicked, this,
            [this] { SelectFavourite(m_model.Remove(SelectedFavourite())); });
    connect(ActStyleUp, &QPushButton::clicked, this, [this] { SelectFavourite(m_model.Move(SelectedFavourite(), -1)); });
    connect(ActStyleDown, &QPushButton::clicked, this,
            [this] { SelectFavourite(m_model.Move(SelectedFavourite(), 1)); });
    // Grouping changes the shape of both trees, so both are refilled.
    connect(ckGroups, &QCheckBox::toggled, this, [this](bool on) {
        m_model.Grouped = on;
        if (m_grouping)
            *m_grouping = on;
        Refresh();
    });
    connect(LVStyles, &QTreeWidget::itemSelectionChanged, this, &TStylesFavorisFrm::UpdateActions);
    connect(LVFavoris, &QTreeWidget::itemSelectionChanged, this, &TStylesFavorisFrm::UpdateActions);

    // The caller's flag is the starting value, which a stored setting may replace. The setter
    // captures this local by reference, so Restore() has to run inside the constructor; the getter
    // reads the model instead and stays usable for the later Save().
    bool grouped = grouping ? *grouping : false;
    m_placement = std::make_unique<TFormPlacement>(*this, QStringLiteral("StylesFavorisFrm\\"), false);
    m_placement->Store().AddBool(QStringLiteral("GetStyleGrouping"), grouped, [&grouped](bool& v) { grouped = v; },
                                 [this] { return m_model.Grouped; });
    m_placement->Restore();
    m_model.Grouped = grouped;
    ckGroups->setChecked(grouped);
    resize(560, 420);
    // Needed even after setChecked: toggled fires only on a change, so with grouping off the
    // handler has not run and the lists would still be empty.
    Refresh();
}

TStylesFavorisFrm::~TStylesFavorisFrm() = default;

void TStylesFavorisFrm::Fill(QTreeWidget* view, const std::vector<TFavouriteItem>& items, int selected)
{
    // Keeps clear() and setCurrentItem() from triggering UpdateActions on a half-filled tree.
    // Callers therefore call UpdateActions themselves after Fill.
    const QSignalBlocker quiet(view);
    view->clear();
    std::map<int, QTreeWidgetItem*> groups;
    if (m_model.Grouped)
        for (int g : kGroupOrder) {
            auto* node = new QTreeWidgetItem(view, {StyleChooserGroupHeader(g)});
            // Enabled but not selectable, so a header can be folded yet not chosen as a style.
            node->setFlags(Qt::ItemIsEnabled);
            groups[g] = node;
        }
    view->setRootIsDecorated(m_model.Grouped);
    for (size_t i = 0; i < items.size(); ++i) {
        const TFavouriteItem& it = items[i];
        QTreeWidgetItem* parent = m_model.Grouped ? groups[it.group] : nullptr;
        auto* item = parent ? new QTreeWidgetItem(parent, {it.caption, it.name})
                            : new QTreeWidgetItem(view, {it.caption, it.name});
        item->setData(0, kIndexRole, int(i));
        if (it.group == 0) {
            QFont f = item->font(0);
            f.setBold(true);
            item->setFont(0, f);
            item->setFont(1, f);
        }
        // With -1 no row matches and the list is left without a selection.
        if (int(i) == selected)
            view->setCurrentItem(item);
    }
    // Runs after the filling because childCount() decides which headers show. Without grouping the
    // map is empty and nothing happens.
    for (auto& [g, node] : groups) {
        node->setHidden(node->childCount() == 0);
        node->setExpanded(true);
    }
}

void TStylesFavorisFrm::Refresh()
{
    // Both selections are read before the first Fill, which clears the tree they come from.
    const int available = SelectedAvailable(), favourite = SelectedFavourite();
    Fill(LVStyles, m_model.Available(), available);
    Fill(LVFavoris, m_model.Favourites(), favourite);
    UpdateActions();
}

int TStylesFavorisFrm::SelectedAvailable() const
{
    QTreeWidgetItem* item = LVStyles ? LVStyles->currentItem() : nullptr;
    // The validity test matters: toInt() on a header's missing data would give 0, the index of the
    // first style. -1 stands for no style.
    return item && item->data(0, kIndexRole).isValid() ? item->data(0, kIndexRole).toInt() : -1;
}

int TStylesFavorisFrm::SelectedFavourite() const
{
    QTreeWidgetItem* item = LVFavoris ? LVFavoris->currentItem() : nullptr;
    return item && item->data(0, kIndexRole).isValid() ? item->data(0, kIndexRole).toInt() : -1;
}

void TStylesFavorisFrm::SelectFavourite(int index)
{
    Fill(LVFavoris, m_model.Favourites(), index);
    UpdateActions();
}

void TStylesFavorisFrm::SelectAvailable(int index)
{
    Fill(LVStyles, m_model.Available(), index);
    UpdateActions();
}

void TStylesFavorisFrm::UpdateActions()
{
    // Either index may be -1, which is passed on for the model to judge.
    const int a = SelectedAvailable(), f = SelectedFavourite();
    ActStyleRight->setEnabled(m_model.CanAdd(a));
    ActStyleLeft->setEnabled(m_model.CanRemove(f));
    ActStyleUp->setEnabled(m_model.CanMoveUp(f));
    ActStyleDown->setEnabled(m_model.CanMoveDown(f));
}

// Reached on OK as well as on Cancel. A failed save is reported, but the dialog still closes.
void TStylesFavorisFrm::done(int r)
{
    if (r == QDialog::Accepted) {
        platform::SqlConnection* c = FavouritesConnection(m_styles);
        const QString error = c ? m_model.Save(*c) : QStringLiteral("StylesFavoris");
        if (!error.isEmpty())
            ShowMessageEx(error, this);
    }
    // Done after Cancel too, so the grouping choice is kept even when the changes to the
    // favourites are dropped.
    m_placement->Save();
    QDialog::done(r);
}

// The result tells whether the dialog was accepted, not whether the save succeeded: after a save
// error it is still true.
bool OrganiserStylesFavoris(QWidget* owner, TStyleDef& styles, bool* grouping)
{
    bool ok = false;
    {
        TStylesFavorisFrm form(owner, styles, grouping);
        if (StylesFavorisFormHook()) {
            ok = StylesFavorisFormHook()(form);
            // No dialog loop runs here, so done() is called directly to go through the same
            // saving.
            form.done(ok ? QDialog::Accepted : QDialog::Rejected);
        } else {
            ok = platform::ExecDialog(form) == QDialog::Accepted;
        }
    }
    // Reloads after Cancel as well, once the form is destroyed.
    styles.SetStylesFavoris();
    return ok;
}

} // namespace fer
