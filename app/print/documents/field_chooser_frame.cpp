/*
 * Shows a TFieldChooser in three lists and turns clicks, drags and keys into calls on it. The
 * chooser holds the real state: choosing a record kind makes it reload categories and chosen
 * fields, and after an addition or a removal the chosen list is rebuilt from it. A drag inside the
 * chosen list goes the other way, since the widget has already moved its row and the chooser is
 * told afterwards. Without a parent widget the frame acts as a drop-down, whose pick is read from
 * NodeSel() once PickDone is emitted.
 */
#include "print/documents/field_chooser_frame.h"

#include "helpers/message_dialogs.h"
#include "print/documents/field_list_interaction.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

// The number role holds a different value in each place: the kind's code in TL_Record, the
// category id on a category of TL_Cat, the field number on a field. The signature role is set on
// fields alone.
constexpr int kNumberRole = Qt::UserRole;
constexpr int kSignatureRole = Qt::UserRole + 1;

QVBoxLayout* column(QHBoxLayout* row, const QString& caption, QWidget* list, QWidget* parent)
{
    auto* l = new QVBoxLayout;
    l->addWidget(new QLabel(caption, parent));
    l->addWidget(list, 1);
    row->addLayout(l, 1);
    return l;
}

} // namespace

TFrame1::TFrame1(platform::SqlConnection& db, const QString& language, TOptEtiqUnif* options, bool embedded,
                 QWidget* parent)
    : QWidget(parent), m_db(db), m_language(language), m_chooser(options, !embedded)
{
    m_chooser.ShowError = [this](const QString& m) { ShowMessageEx(m, this); };
    auto* outer = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Sélection des champs"), this);
    outer->addWidget(group);
    auto* row = new QHBoxLayout(group);
    TL_Record = new QListWidget(group);
    column(row, QStringLiteral("Enregistrements"), TL_Record, group);
    TL_Cat = new QTreeWidget(group);
    TL_Cat->setHeaderHidden(true);
    TL_Cat->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TL_Cat->installEventFilter(this);
    column(row, QStringLiteral("Champs disponibles"), TL_Cat, group);
    auto* buttons = new QVBoxLayout;
    AddSelectedFields = new QPushButton(QStringLiteral(">"), group);
    AddSelectedCats = new QPushButton(QStringLiteral(">>"), group);
    DelSelectedFields = new QPushButton(QStringLiteral("<"), group);
    DelAllFields = new QPushButton(QStringLiteral("<<"), group);
    for (QPushButton* b : {AddSelectedFields, AddSelectedCats, DelSelectedFields, DelAllFields}) {
        b->setEnabled(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    row->addLayout(buttons);
    TL_Fields = new QListWidget(group);
    TL_Fields->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TL_Fields->setDragDropMode(QAbstractItemView::InternalMove);
    column(row, QStringLiteral("Champs sélectionnés"), TL_Fields, group);

    // Row -1 means that no kind is current, so there is nothing to load. The kind is set before
    // the two Init calls because they fill their lists for the chooser's current kind.
    connect(TL_Record, &QListWidget::currentRowChanged, this, [this](int r) {
        if (r < 0)
            return;
        m_chooser.SetCurrentTabAssoc(TL_Record->item(r)->data(kNumberRole).toString());
        InitListCatOfRecord();
        InitListFieldsForRec();
    });
    connect(AddSelectedFields, &QPushButton::clicked, this, [this] { add(false); });
    connect(AddSelectedCats, &QPushButton::clicked, this, [this] { add(true); });
    connect(DelSelectedFields, &QPushButton::clicked, this, [this] {
        QVector<int> rows;
        for (QListWidgetItem* item : TL_Fields->selectedItems())
            rows << TL_Fields->row(item);
        m_chooser.Remove(rows);
        fillFields();
    });
    connect(DelAllFields, &QPushButton::clicked, this, [this] {
        m_chooser.RemoveAll();
        fillFields();
    });
    connect(TL_Cat, &QTreeWidget::itemSelectionChanged, this, &TFrame1::updateActions);
    connect(TL_Fields, &QListWidget::itemSelectionChanged, this, &TFrame1::updateActions);
    // Cleared first, so moving to a category or to nothing leaves no earlier field behind as the
    // pick. A category is recognised by having no parent item.
    connect(TL_Cat, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        m_nodeSel.reset();
        if (item && item->parent())
            m_nodeSel = TChooserField{item->data(0, kSignatureRole).toString(), item->data(0, kNumberRole).toInt(),
                                      item->text(0)};
    });
    connect(TL_Cat, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (!parentWidget())
            emit PickDone();
    });
    // Qt runs the filter installed last first, so this one sees the tree's keys before the frame's
    // own eventFilter. It consumes printable characters, while Enter and Escape pass through and
    // can still end the pick.
    InstallFieldListInteraction(*TL_Cat, *TL_Fields, [this](int row) { DropSelectionAt(row); });
    connect(TL_Fields->model(), &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int start, int, const QModelIndex&, int row) {
                // Qt gives the destination as the row before which the item goes, counted before
                // it is taken out. Dragging row 1 to before row 4 therefore calls Move(1, 3),
                // while dragging row 4 to before row 1 calls Move(4, 1).
                m_chooser.Move(start, row > start ? row - 1 : row);
            });
}

void TFrame1::InitRecords()
{
    TL_Record->clear();
    if (m_chooser.LoadRecordList(m_db, m_language)) {
        for (const TChooserRecordKind& k : m_chooser.Records()) {
            auto* item = new QListWidgetItem(k.name, TL_Record);
            item->setData(kNumberRole, k.code);
        }
        // When this changes the current row, the currentRowChanged handler sets the chooser's kind
        // and fills both other lists.
        TL_Record->setCurrentRow(0);
    }
    InitListCatOfRecord();
}

void TFrame1::InitListCatOfRecord()
{
    TL_Cat->clear();
    m_chooser.InitListCatOfRecord(m_db, m_language);
    for (const TChooserCategory& cat : m_chooser.Categories()) {
        auto* root = new QTreeWidgetItem(TL_Cat, {cat.name});
        root->setData(0, kNumberRole, cat.id);
        QFont bold = root->font(0);
        bold.setBold(true);
        root->setFont(0, bold);
        for (const TChooserField& f : cat.fields) {
            auto* item = new QTreeWidgetItem(root, {f.label});
            item->setData(0, kNumberRole, f.number);
            item->setData(0, kSignatureRole, f.signature);
        }
    }
    updateActions();
}

void TFrame1::InitListFieldsForRec()
{
    m_chooser.InitListFieldsForRec(m_language);
    fillFields();
}

// Rebuilds the widget from the chooser, which loses its selection and scroll position. Clearing
// and appending emit no rowsMoved, so the refill does not come back as a Move.
void TFrame1::fillFields()
{
    TL_Fields->clear();
    for (const TChooserField& f : m_chooser.Chosen()) {
        auto* item = new QListWidgetItem(f.label, TL_Fields);
        item->setData(kNumberRole, f.number);
        item->setData(kSignatureRole, f.signature);
    }
    updateActions();
}

// The first selected item decides between whole categories and single fields. A row outside the
// list becomes -1, which appends: with 5 chosen fields, 0 to 4 insert before that row and 5 goes
// to the end.
void TFrame1::DropSelectionAt(int row)
{
    const QList<QTreeWidgetItem*> selected = TL_Cat->selectedItems();
    if (!selected.isEmpty())
        add(!selected.first()->parent(), row >= 0 && row < TL_Fields->count() ? row : -1);
}

// Takes one sort of item from a mixed selection. With `categories` set, two selected categories of
// 3 and 4 fields give 7 fields and a field selected on its own is ignored; without it, the
// selected categories are ignored. An empty result leaves the chooser and the selection untouched.
void TFrame1::add(bool categories, int before)
{
    QVector<TChooserField> fields;
    const QList<QTreeWidgetItem*> selected = TL_Cat->selectedItems();
    for (QTreeWidgetItem* item : selected) {
        if (categories && !item->parent()) {
            for (int i = 0; i < item->childCount(); ++i) {
                QTreeWidgetItem* c = item->child(i);
                fields.append({c->data(0, kSignatureRole).toString(), c->data(0, kNumberRole).toInt(), c->text(0)});
            }
        } else if (!categories && item->parent()) {
            fields.append({item->data(0, kSignatureRole).toString(), item->data(0, kNumberRole).toInt(), item->text(0)});
        }
    }
    if (fields.isEmpty())
        return;
    m_chooser.Add(fields, before);
    TL_Cat->clearSelection();
    fillFields();
    if (before < 0)
        TL_Fields->scrollToBottom();
}

// Needed after each refill as well as on selection changes, since the buttons depend on the row
// counts and on CanAdd() too. ">" and ">>" are never enabled together: the first selected item is
// either a field or a category, and a category without children enables neither.
void TFrame1::updateActions()
{
    const QList<QTreeWidgetItem*> selected = TL_Cat->selectedItems();
    const bool room = m_chooser.CanAdd();
    const bool categoryFirst = !selected.isEmpty() && !selected.first()->parent();
    AddSelectedFields->setEnabled(room && !selected.isEmpty() && !categoryFirst);
    AddSelectedCats->setEnabled(room && categoryFirst && selected.first()->childCount() > 0);
    DelAllFields->setEnabled(TL_Fields->count() > 0);
    DelSelectedFields->setEnabled(!TL_Fields->selectedItems().isEmpty());
}

// Active only as a drop-down; inside a parent the keys keep their usual effect. Escape clears the
// pick before PickDone is emitted, because a receiver may read NodeSel() in its slot. Returning
// true keeps the key from the tree.
bool TFrame1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TL_Cat && event->type() == QEvent::KeyPress && !parentWidget()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            if (key == Qt::Key_Escape)
                m_nodeSel.reset();
            emit PickDone();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace fer
