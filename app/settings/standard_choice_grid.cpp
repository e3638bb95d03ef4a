#include "settings/standard_choice_grid.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace fer {

namespace {
// The row of the model held by a record item; group rows hold none.
constexpr int kRowRole = Qt::UserRole + 1;
} // namespace

TChoixNorme::TChoixNorme(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ChoixNorme"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FGrid = new QTreeView(this);
    FGrid->setObjectName(QStringLiteral("cxGrid2"));
    FItems = new QStandardItemModel(0, 2, this);
    FItems->setHorizontalHeaderLabels({QStringLiteral("Description"), QStringLiteral("Value")});
    FGrid->setModel(FItems);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setAllColumnsShowFocus(true);
    FGrid->header()->setStretchLastSection(true);
    FGrid->viewport()->installEventFilter(this);
    FGrid->installEventFilter(this);
    layout->addWidget(FGrid);

    FMenu = new QMenu(this);
    FMenu->addAction(QStringLiteral("Tout développer"), this, [this] { Toutdevelopper1Click(); });
    FMenu->addAction(QStringLiteral("Tout réduire"), this, [this] { Toutreduire1Click(); });
    FGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { FMenu->popup(FGrid->viewport()->mapToGlobal(pos)); });
}

void TChoixNorme::TakeParentWidth()
{
    if (parentWidget())
        resize(parentWidget()->width(), height());
}

void TChoixNorme::UpdateNorme(const TGestionNormes& normes, uint8_t natSource, const QString& nameNorme)
{
    TakeParentWidth();
    if (FModel.UpdateNorme(normes, natSource, nameNorme))
        ShowModel();
}

void TChoixNorme::UpdateNorme(const QStringList& descriptions, const QStringList& names,
                              const QStringList& families, const QString& nameNorme)
{
    TakeParentWidth();
    if (FModel.Fill(descriptions, names, families, nameNorme))
        ShowModel();
}

void TChoixNorme::ShowModel()
{
    QFont groupFont = font();
    groupFont.setBold(true);
    QModelIndex focused;
    for (const TChoixNormeGroup& g : FModel.Groups()) {
        auto* group = new QStandardItem(QStringLiteral("Famille : %1").arg(g.Famille));
        group->setFont(groupFont);
        group->setSelectable(false);
        auto* groupFill = new QStandardItem();
        groupFill->setSelectable(false);
        FItems->appendRow({group, groupFill});
        for (int r : g.Rows) {
            const TChoixNormeRow& row = FModel.Rows()[r];
            auto* description = new QStandardItem(row.Description);
            auto* value = new QStandardItem(row.Value);
            description->setData(r, kRowRole);
            value->setData(r, kRowRole);
            group->appendRow({description, value});
            if (r == FModel.FocusedRow())
                focused = description->index();
        }
    }
    FGrid->expandAll();
    FGrid->resizeColumnToContents(0);
    if (focused.isValid()) {
        FGrid->setCurrentIndex(focused);
        FGrid->scrollTo(focused);
    } else {
        FGrid->selectionModel()->clear();
        FGrid->setCurrentIndex(QModelIndex());
    }
}

QString TChoixNorme::FocusedValue() const
{
    const QVariant row = FGrid->currentIndex().data(kRowRole);
    return row.isValid() ? FModel.ValueOf(row.toInt()) : QString();
}

void TChoixNorme::Toutdevelopper1Click()
{
    FGrid->expandAll();
}

void TChoixNorme::Toutreduire1Click()
{
    FGrid->collapseAll();
}

void TChoixNorme::ClosePopup()
{
    if (OnClosePopup)
        OnClosePopup();
}

void TChoixNorme::Choose(const QModelIndex& index)
{
    const QVariant row = index.data(kRowRole);
    if (!row.isValid())
        return; // a group row chooses nothing
    if (OnChoose)
        OnChoose(FModel.ValueOf(row.toInt()));
}

bool TChoixNorme::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FGrid->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = FGrid->indexAt(mouse->position().toPoint());
        if (index.isValid() && index.data(kRowRole).isValid()) {
            ClosePopup();
            if (mouse->button() == Qt::LeftButton) {
                FGrid->setCurrentIndex(index);
                Choose(index);
                return true;
            }
        }
    } else if (watched == FGrid && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            const QModelIndex index = FGrid->currentIndex();
            if (index.data(kRowRole).isValid()) {
                ClosePopup();
                Choose(index);
                return true;
            }
        } else if (key->key() == Qt::Key_Escape) {
            ClosePopup();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace fer
