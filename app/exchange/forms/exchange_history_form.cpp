/*
 * Shows the rows of a TExchangeHistoryModel in a tree and passes the user's edits and deletions
 * back to it. Refresh rebuilds the whole tree from the model and stores in each entry's item its
 * index in Rows(); the edit handler and DeleteSelection find the entry again through that index.
 * The grid must therefore be refilled after each deletion. ShowExchangeHistory owns both model and
 * window, and settles the changes with Accept or Reject once the window has closed.
 */
#include "exchange/forms/exchange_history_form.h"

#include "controls/form_placement.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/rtl/date_time.h"
#include "platform/settings/settings_store.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <set>

namespace fer {

std::function<int(TExchangeHistoryFrm&)> ExchangeHistoryFormHook;

namespace {

using C = TExchangeHistoryColumn;
// Holds the entry's index in FModel.Rows(), in column 0. Group rows and the placeholder carry
// none, which is how edits and deletions tell them from entries.
constexpr int kRowRole = Qt::UserRole + 1;

bool editable(int column)
{
    return column == int(C::Destinataire) || column == int(C::Objet) || column == int(C::Commentaire);
}

} // namespace

TExchangeHistoryFrm::TExchangeHistoryFrm(TExchangeHistoryModel& model, QWidget* owner) : QDialog(owner), FModel(model)
{
    const TExchangeHistoryView& view = FModel.Layout();
    setWindowTitle(QStringLiteral("Historique des échanges") + view.TitleSuffix);
    auto* layout = new QVBoxLayout(this);
    FGrid = new QTreeWidget(this);
    QStringList captions = ExchangeHistoryCaptions();
    captions[int(C::Fichier)] = view.FileCaption;
    FGrid->setColumnCount(int(C::Count));
    FGrid->setHeaderLabels(captions);
    for (C c : view.Hidden)
        FGrid->setColumnHidden(int(c), true);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::SelectedClicked);
    FGrid->header()->setStretchLastSection(true);
    connect(FGrid, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        // Refresh also triggers this signal when it fills an item, so FFilling keeps it from
        // writing the model's own texts back. Edits in columns other than the three editable ones
        // do not reach the model.
        if (FFilling || !editable(column) || !item->data(0, kRowRole).isValid())
            return;
        FModel.SetText(item->data(0, kRowRole).toInt(), C(column), item->text(column));
    });
    layout->addWidget(FGrid, 1);

    ActGrouper = new QAction(QStringLiteral("Grouper les lignes par type d'échange"), this);
    ActGrouper->setCheckable(true);
    ActGrouper->setChecked(true);
    ActDevelopper = new QAction(QStringLiteral("Tout développer"), this);
    ActReduire = new QAction(QStringLiteral("Tout réduire"), this);
    connect(ActGrouper, &QAction::toggled, this, [this] { Refresh(); });
    connect(ActDevelopper, &QAction::triggered, FGrid, &QTreeWidget::expandAll);
    connect(ActReduire, &QAction::triggered, FGrid, &QTreeWidget::collapseAll);
    if (view.PopupMenu) {
        PopupMenu = new QMenu(this);
        PopupMenu->addAction(ActGrouper);
        PopupMenu->addAction(ActDevelopper);
        PopupMenu->addAction(ActReduire);
        FGrid->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(FGrid, &QWidget::customContextMenuRequested, this,
                [this](const QPoint& p) { PopupMenu->popup(FGrid->viewport()->mapToGlobal(p)); });
    }

    auto* tools = new QHBoxLayout;
    BtnClear = new QPushButton(QStringLiteral("Effacer l'historique des échanges"), this);
    BtnDelete = new QPushButton(QStringLiteral("Supprimer les enregistrements sélectionnés"), this);
    tools->addWidget(BtnClear);
    tools->addWidget(BtnDelete);
    tools->addStretch(1);
    layout->addLayout(tools);
    connect(BtnClear, &QPushButton::clicked, this, &TExchangeHistoryFrm::ClearHistory);
    connect(BtnDelete, &QPushButton::clicked, this, &TExchangeHistoryFrm::DeleteSelection);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(980, 420);

    FPlacement = std::make_unique<TFormPlacement>(*this, QStringLiteral("ExchangeHistoryForm\\"), true);
    // The first function applies the stored value to the action, the second gives the value to
    // store. A view that does not store its grouping hands back the value noted at opening,
    // whatever the user toggled since.
    FPlacement->Store().AddBool(
        QStringLiteral("Grouper"), true, [this](bool& v) { ActGrouper->setChecked(v); },
        [this] { return FModel.Layout().StoresGrouping ? ActGrouper->isChecked() : FGroupingNoted; });
    FPlacement->Restore();
    // Noted after the restore and before the view's own ungrouped start. With a stored true, a
    // view that starts ungrouped and does not store its grouping opens ungrouped and still saves
    // true.
    FGroupingNoted = ActGrouper->isChecked();
    if (view.StartsUngrouped) {
        // Blocked because the toggle would fill the grid once more just before the Refresh below.
        const QSignalBlocker block(ActGrouper);
        ActGrouper->setChecked(false);
    }
    // Needed even after the restore: a value equal to the action's present state emits no toggled
    // signal, and the grid would stay empty. The row count is only right after this fill.
    Refresh();
    FModel.SetShownRowCount(ShownRowCount());
}

// Defined here because the header only declares TFormPlacement, and unique_ptr needs the complete
// type to delete it.
TExchangeHistoryFrm::~TExchangeHistoryFrm() = default;

int TExchangeHistoryFrm::ShownRowCount() const
{
    int n = 0;
    if (FModel.Rows().empty())
        return 0;
    // Collapsed rows count too: groups of 3 and 2 entries give 7, the same entries ungrouped give
    // 5.
    for (int i = 0; i < FGrid->topLevelItemCount(); ++i)
        n += 1 + FGrid->topLevelItem(i)->childCount();
    return n;
}

void TExchangeHistoryFrm::Refresh()
{
    FFilling = true;
    FGrid->clear();
    const auto& rows = FModel.Rows();
    if (rows.empty()) {
        // A placeholder, no row of the journal: not counted, not deleted.
        auto* empty = new QTreeWidgetItem(FGrid);
        empty->setText(int(C::Modele), QStringLiteral("<Aucune donnée à afficher>"));
        empty->setFlags(Qt::ItemIsEnabled);
    }
    const bool grouped = ActGrouper->isChecked();
    QTreeWidgetItem* group = nullptr;
    int groupType = -1;
    for (int r = 0; r < int(rows.size()); ++r) {
        const TExchangeHistory& e = rows[size_t(r)];
        // A group starts whenever the type differs from the previous row's, so the rows have to
        // arrive ordered by type; types 1, 2, 1 would give three groups.
        if (grouped && int(e.IOType) != groupType) {
            groupType = int(e.IOType);
            group = new QTreeWidgetItem(FGrid);
            group->setText(int(C::Modele), QStringLiteral("Type : %1").arg(IOTypeGroupLabel(e.IOType)));
            group->setFlags(Qt::ItemIsEnabled);
        }
        auto* item = grouped ? new QTreeWidgetItem(group) : new QTreeWidgetItem(FGrid);
        item->setData(0, kRowRole, r);
        item->setText(int(C::Num), QString::number(e.IONum));
        item->setText(int(C::GUID), e.IOGUID.text());
        item->setText(int(C::Type), IOTypeLabel(e.IOType));
        item->setText(int(C::Modele), e.IOModele.text());
        item->setText(int(C::Fichier), e.IONomFichier.text());
        item->setText(int(C::Date), e.IODate > 0 ? platform::DateTimeToStr(e.IODate) : QString());
        item->setText(int(C::Indice), e.IOIndiceG.text());
        item->setText(int(C::Etat), IOStatusLabel(e.IOStatus));
        item->setText(int(C::Auteur), e.IOAuteur.text());
        item->setText(int(C::Destinataire), e.IODestinataire.text());
        item->setText(int(C::Objet), e.IOObjet.text());
        item->setText(int(C::Commentaire), e.IOCommentaire.text());
        item->setCheckState(int(C::Partiel), bool(e.IOPartiel) ? Qt::Checked : Qt::Unchecked);
        item->setCheckState(int(C::Annule), bool(e.IOCanceled) ? Qt::Checked : Qt::Unchecked);
        // Without Qt::ItemIsUserCheckable the two check boxes only display their state.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    }
    if (grouped && FModel.Layout().ExpandAll)
        FGrid->expandAll();
    FFilling = false;
}

void TExchangeHistoryFrm::DeleteSelection()
{
    // The set hands the model distinct indexes in ascending order.
    std::set<int> rows;
    for (QTreeWidgetItem* item : FGrid->selectedItems())
        if (item->data(0, kRowRole).isValid())
            rows.insert(item->data(0, kRowRole).toInt());
    if (rows.empty())
        return;
    FModel.DeleteRows(std::vector<int>(rows.begin(), rows.end()));
    Refresh();
}

void TExchangeHistoryFrm::ClearHistory()
{
    FGrid->setUpdatesEnabled(false);
    FModel.ClearHistory();
    Refresh();
    FGrid->setUpdatesEnabled(true);
}

void TExchangeHistoryFrm::done(int r)
{
    // Runs for OK, "Annuler" and Escape alike, so the placement is kept even when the changes are
    // dropped.
    FPlacement->Save();
    QDialog::done(r);
}

void ShowExchangeHistory(QWidget* owner, TGestionExchangeHistory& journal, TIOType view)
{
    // Declared before the form, which keeps a reference to it and must be destroyed first.
    TExchangeHistoryModel model(journal, view);
    TExchangeHistoryFrm form(model, owner);
    const int result = ExchangeHistoryFormHook ? ExchangeHistoryFormHook(form) : platform::ExecDialog(form);
    // Any result other than Accepted drops the changes.
    if (result == QDialog::Accepted)
        model.Accept(form.ShownRowCount());
    else
        model.Reject();
}

} // namespace fer
