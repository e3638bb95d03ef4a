/*
 * Turns a flat list of scope nodes into a tree with check boxes and hands back the names ticked in
 * it. AskExportScope builds the form from the project's nodes, runs it and reads Selection only
 * after OK. The tree and the radio buttons work together: a tick in the tree switches to
 * "Sélection", and while "Toutes" is chosen the ticks are ignored.
 */
#include "exchange/forms/export_scope_form.h"

#include "controls/form_placement.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace fer {

std::function<int(TEtendueExpFrm&)> ExportScopeFormHook;

namespace {

// Holds the node's Root flag on its row; root rows get no check box and are skipped when ticks are
// handled or collected.
constexpr int kRootRole = Qt::UserRole + 1;

// Sets the descendants, not `item` itself. The caller blocks the tree's signals, or each change
// would come back through itemChanged.
void checkSubtree(QTreeWidgetItem* item, Qt::CheckState state)
{
    for (int i = 0; i < item->childCount(); ++i) {
        item->child(i)->setCheckState(0, state);
        checkSubtree(item->child(i), state);
    }
}

} // namespace

TEtendueExpFrm::TEtendueExpFrm(const std::vector<TExchangeProject::TScopeNode>& nodes, QWidget* owner) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("Etendue"));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Transfert des distributions"), this);
    auto* radios = new QHBoxLayout(group);
    RbToutes = new QRadioButton(QStringLiteral("Toutes"), group);
    RbSelection = new QRadioButton(QStringLiteral("Sélection"), group);
    RbToutes->setChecked(true);
    radios->addWidget(RbToutes);
    radios->addWidget(RbSelection);
    layout->addWidget(group);
    ListDistrib = new QTreeWidget(this);
    ListDistrib->setHeaderHidden(true);
    ListDistrib->setIndentation(23);
    ListDistrib->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(ListDistrib, 1);
    std::vector<QTreeWidgetItem*> items;
    for (const TExchangeProject::TScopeNode& n : nodes) {
        // Parent is an index into `nodes`, so a parent must precede its children: with two items
        // built, Parent 1 is found, while -1 or 2 gives a top-level row.
        QTreeWidgetItem* parent = n.Parent >= 0 && n.Parent < int(items.size()) ? items[size_t(n.Parent)] : nullptr;
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(ListDistrib);
        item->setText(0, n.Name);
        item->setData(0, kRootRole, n.Root);
        if (!n.Root)
            item->setCheckState(0, Qt::Unchecked);
        items.push_back(item);
    }
    // The tree is filled before itemChanged is connected, so the initial unticked states don't run
    // the handler.
    ListDistrib->expandAll();
    // A click ticks the whole subtree; Shift ticks the node alone.
    connect(ListDistrib, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
        if (item->data(0, kRootRole).toBool())
            return;
        const QSignalBlocker block(ListDistrib);
        if (!(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier))
            checkSubtree(item, item->checkState(0));
        if (item->checkState(0) == Qt::Checked)
            RbSelection->setChecked(true);
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(360, 460);
    FPlacement = std::make_unique<TFormPlacement>(*this, QStringLiteral("EtendueExpFrm\\"), false);
    FPlacement->Restore();
}

// Defined here because the header only forward-declares TFormPlacement, which unique_ptr must see
// whole to delete.
TEtendueExpFrm::~TEtendueExpFrm() = default;

QStringList TEtendueExpFrm::Selection() const
{
    QStringList out;
    if (!RbSelection->isChecked())
        return out;
    for (QTreeWidgetItemIterator it(ListDistrib); *it; ++it)
        if (!(*it)->data(0, kRootRole).toBool() && (*it)->checkState(0) == Qt::Checked)
            out << (*it)->text(0);
    return out;
}

// OK, Cancel and closing the window all end here, so the placement is kept in each case.
void TEtendueExpFrm::done(int r)
{
    FPlacement->Save();
    QDialog::done(r);
}

// No value means cancelled, which callers must tell apart from an empty list.
std::optional<QStringList> AskExportScope(TExchangeProject& project, QWidget* owner)
{
    TEtendueExpFrm form(project.ScopeNodes(), owner);
    const int result = ExportScopeFormHook ? ExportScopeFormHook(form) : platform::ExecDialog(form);
    if (result != QDialog::Accepted)
        return std::nullopt;
    return form.Selection();
}

} // namespace fer
