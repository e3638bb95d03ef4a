/*
 * Builds the assignment grid and keeps it in step with its model. Clicks, picks and typed text go
 * to the model, which decides what changes, and Refresh then copies its state back into the cells.
 * The model numbers its rows from 1 and the grid from 0, hence the shifts by one throughout. One
 * flag, FClickProcessing, keeps click handling and column layout from re-entering each other.
 */
#include "settings/assign_form.h"

#include "controls/button_groups.h"
#include "controls/form_placement.h"
#include "helpers/message_dialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

// Rows 1 to 5, whose value is a tick box; the test relies on the enum keeping these rows together.
bool IsTickRow(int row) { return row >= arVerrouAffaire && row <= arForceProtTab; }

// The first column holds "0" or "1" for the callers and shows only its box.
class TBoxOnlyDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Dropping the text and the display feature leaves the check box to be drawn, while the item's
    // text can still be read.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text.clear();
        option->features &= ~QStyleOptionViewItem::HasDisplay;
    }
};

} // namespace

TAffecterFrm::TAffecterFrm(TAffecterModel::TInit init, std::function<bool(const QString&)> createIndice,
                           QWidget* owner)
    : QDialog(owner), FModel(std::move(init)), FCreateIndice(std::move(createIndice))
{
    setWindowTitle(QStringLiteral("Affecter"));
    auto* layout = new QVBoxLayout(this);
    FGrid = new QTableWidget(TAffecterModel::kRows, 3, this);
    FGrid->setObjectName(QStringLiteral("Affectation"));
    FGrid->setHorizontalHeaderLabels(QStringLiteral("Affecter\tAction/Champ\tValeur").split(QLatin1Char('\t')));
    FGrid->verticalHeader()->hide();
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setItemDelegateForColumn(0, new TBoxOnlyDelegate(FGrid));
    for (int row = 1; row <= TAffecterModel::kRows; ++row) {
        auto* mark = new QTableWidgetItem;
        // Without the user-checkable flag Qt does not toggle the box itself; the click reaches
        // CellClicked and the model decides, so a locked row stays as it is.
        mark->setFlags(Qt::ItemIsEnabled);
        FGrid->setItem(row - 1, 0, mark);
        auto* caption = new QTableWidgetItem(TAffecterModel::Caption(row));
        caption->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        FGrid->setItem(row - 1, 1, caption);
        if (IsTickRow(row)) {
            auto* tick = new QTableWidgetItem;
            tick->setFlags(Qt::ItemIsEnabled);
            FGrid->setItem(row - 1, 2, tick);
        }
    }
    // The last row has no value, so its caption also covers the value column.
    FGrid->setSpan(arSupprConso - 1, 1, 1, 2);

    FIndice = new QComboBox(FGrid);
    FIndice->setEditable(true);
    // The same four characters that the model's SetIndice keeps.
    FIndice->lineEdit()->setMaxLength(4);
    FIndice->setMaxVisibleItems(8);
    FIndice->addItems(FModel.Indices());
    FIndice->setCurrentText(FModel.Indice());
    FGrid->setCellWidget(arIndice - 1, 2, FIndice);
    connect(FIndice->lineEdit(), &QLineEdit::editingFinished, this, &TAffecterFrm::IndiceEdited);
    // A pick from the list does not wait for the field to lose focus. If editingFinished follows
    // with the same text, the model finds nothing changed.
    connect(FIndice, &QComboBox::activated, this, [this] { IndiceEdited(); });

    FMode = new QComboBox(FGrid);
    FMode->setMaxVisibleItems(3);
    FMode->addItems(FModel.Init().modesAlim);
    FGrid->setCellWidget(arModeAlim - 1, 2, FMode);
    // The model ignores an item equal to its own, so only a real change marks the row to be
    // applied.
    connect(FMode, &QComboBox::currentIndexChanged, this, [this](int i) {
        FModel.SetModeAlim(i);
        Refresh();
    });
    FTerre = new QComboBox(FGrid);
    FTerre->addItems(FModel.Init().reseauxTerre);
    FGrid->setCellWidget(arReseauTerre - 1, 2, FTerre);
    connect(FTerre, &QComboBox::currentIndexChanged, this, [this](int i) {
        FModel.SetReseauTerre(i);
        Refresh();
    });
    connect(FGrid, &QTableWidget::cellClicked, this, &TAffecterFrm::CellClicked);
    connect(FGrid->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { LayoutColumns(); });
    layout->addWidget(FGrid, 1);

    // The scope: the selection's entry is masked (greyed) when nothing is selected.
    FEtendue = new TRadioGroupEx(this);
    FEtendue->setObjectName(QStringLiteral("RdGrpEtendue"));
    FEtendue->SetCaption(QStringLiteral("Etendue"));
    // The order of the entries is the model's scope number: 0 selection, 1 distribution, 2
    // project.
    FEtendue->SetItems(
        QStringLiteral("Affecter à la sélection\rAffecter à la distribution\rAffecter à l'affaire").split('\r'));
    // Bit 0 of the mask stands for the first entry. The model then starts at scope 1, so the
    // masked entry is not the one selected.
    FEtendue->SetLstMask(FModel.SelectionEnabled() ? 0 : Int64ToLstMask(1));
    FEtendue->SetItemIndex(FModel.Etendue());
    FEtendue->OnClick = [this](TButtonGroupEx* group) { FModel.SetEtendue(group->ItemIndex()); };
    layout->addWidget(FEtendue);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    FGrid->resizeColumnToContents(0);
    FGrid->setColumnWidth(1, 320);
    FGrid->setColumnWidth(2, 120);
    resize(560, 420);
    // Comes after the default widths and size, which would otherwise overwrite a restored
    // placement.
    FPlacement = std::make_unique<TFormPlacement>(*this, QStringLiteral("AffecterForm\\"), true);
    FPlacement->Restore();
    FGrid->setCurrentCell(0, 1);
    FGrid->setFocus();
    Refresh();
}

// Defined here because the header only declares TFormPlacement, and the unique_ptr needs the full
// type to delete it.
TAffecterFrm::~TAffecterFrm() = default;

// Must follow every change of the model, since one click can alter several rows: applying row 1
// also locks row 2 and clears its mark.
void TAffecterFrm::Refresh()
{
    const QBrush face = palette().brush(QPalette::Button);
    const QBrush base = palette().brush(QPalette::Base);
    for (int row = 1; row <= TAffecterModel::kRows; ++row) {
        const bool locked = FModel.Locked(row);
        QTableWidgetItem* mark = FGrid->item(row - 1, 0);
        mark->setText(FModel.Apply(row) ? QStringLiteral("1") : QStringLiteral("0"));
        mark->setCheckState(FModel.Apply(row) ? Qt::Checked : Qt::Unchecked);
        // Rows whose value is a combo box have no item in the last column, hence the null test.
        for (int c = 0; c < 3; ++c)
            if (QTableWidgetItem* item = FGrid->item(row - 1, c))
                item->setBackground(locked ? face : base);
        if (IsTickRow(row))
            FGrid->item(row - 1, 2)->setCheckState(FModel.Ticked(row) ? Qt::Checked : Qt::Unchecked);
    }
    FMode->setEnabled(!FModel.Locked(arModeAlim));
    // Written only when different, as setting the text again would move the cursor in the field.
    if (FIndice->currentText() != FModel.Indice())
        FIndice->setCurrentText(FModel.Indice());
}

void TAffecterFrm::CellClicked(int r, int column)
{
    if (FClickProcessing)
        return;
    FClickProcessing = true;
    const int row = r + 1;
    // The last row reacts over its whole width; on the others a click on the caption changes
    // nothing.
    if (column == 0 || row == arSupprConso)
        FModel.PressApply(row);
    else if (column == 2 && IsTickRow(row))
        FModel.ClickTick(row);
    Refresh();
    FClickProcessing = false;
}

// Hands the typed index to the model, which may ask to create it. If that is refused, the model
// returns to the general index and Refresh puts it back in the field.
void TAffecterFrm::IndiceEdited()
{
    const QString typed = FIndice->currentText().trimmed();
    auto confirm = [](const QString& name) {
        return MessageDlgEx(QStringLiteral("L'indice de révision %1 n'existe pas\nCréer l'indice de révision ?").arg(name),
                            mtConfirmation, mbYes | mbNo, 0) == mrYes;
    };
    const int before = int(FModel.Indices().size());
    FModel.SetIndice(typed, confirm, FCreateIndice);
    // The model appends an index only once it is created, so a longer list means its last entry is
    // missing from the combo box.
    if (int(FModel.Indices().size()) > before)
        FIndice->addItem(FModel.Indices().last());
    Refresh();
}

void TAffecterFrm::LayoutColumns()
{
    if (FClickProcessing)
        return;
    // Setting a width below emits sectionResized, which calls this method again; the flag stops
    // that recursion.
    FClickProcessing = true;
    int w2 = FGrid->columnWidth(1), w3 = FGrid->columnWidth(2);
    const QScrollBar* bar = FGrid->verticalScrollBar();
    const int s = bar && bar->isVisible() ? bar->width() : 0;
    // The viewport already excludes the scroll bar, so its width is added here and taken off again
    // by ColumnWidths. A viewport of 500 with a bar of 16 is passed as 516 and 16, leaving 500 for
    // the three columns.
    TAffecterModel::ColumnWidths(FGrid->viewport()->width() + s, s, FGrid->columnWidth(0), w2, w3);
    FGrid->setColumnWidth(1, w2);
    FGrid->setColumnWidth(2, w3);
    FClickProcessing = false;
}

void TAffecterFrm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    LayoutColumns();
}

// Both OK and Cancel end here, so the placement is saved either way, but a pending index is taken
// over only on OK.
void TAffecterFrm::done(int r)
{
    // A typed index not yet left counts.
    if (r == QDialog::Accepted && FIndice->currentText().trimmed() != FModel.Indice())
        IndiceEdited();
    FPlacement->Save();
    QDialog::done(r);
}

} // namespace fer
