/*
 * Shows the revision indices in a table that holds no data of its own: an edit or a menu command
 * goes to the grid model, and Refresh then rebuilds the table from that model. Model rows count
 * from 1 and table rows from 0, so the handlers add one. ShowRevisionIndices runs the dialog and,
 * once it has closed, either writes the model back or releases the names it had reserved.
 */
#include "circuits/revision_indices_form.h"

#include "circuits/list_indices.h"
#include "controls/form_placement.h"
#include "document/project_document.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/rtl/date_time.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>

namespace fer {

namespace {

// A function-local static is built at the first call, so the hook exists whether the setter or the
// dialog asks for it first.
std::function<bool(TFormIndice&)>& FormHook()
{
    static std::function<bool(TFormIndice&)> hook;
    return hook;
}

// The order must match the header labels set in the constructor and the texts array in Refresh;
// cCount is the number of columns.
enum Column { cIndice, cDate, cObjet, cDessin, cVerif, cApprouv, cCount };

// A date of 1 or less counts as not set and leaves the cell empty.
QString DateText(double date) { return date > 1 ? platform::DateToStr(date) : QString(); }

} // namespace

void SetRevisionIndicesFormHook(std::function<bool(TFormIndice& form)> hook) { FormHook() = std::move(hook); }

TFormIndice::TFormIndice(TProjectDocument& doc, TListIndices& list, QWidget* owner)
    : QDialog(owner), FGrid(doc, list)
{
    setWindowTitle(QStringLiteral("Indices de révision"));
    auto* layout = new QVBoxLayout(this);
    FSpread = new QTableWidget(0, cCount, this);
    FSpread->setObjectName(QStringLiteral("FSpreadIndice"));
    FSpread->setHorizontalHeaderLabels(
        QStringLiteral("Indice\tDate\tObjet\tDessiné\tVérifié\tApprouvé").split(QLatin1Char('\t')));
    FSpread->horizontalHeader()->setSectionResizeMode(cObjet, QHeaderView::Stretch);
    FSpread->setEnabled(!doc.GetModifInterdite());
    FSpread->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* unlock = new QAction(QStringLiteral("Déverrouiller l'indice"), FSpread);
    auto* current = new QAction(QStringLiteral("Indice courant"), FSpread);
    auto* cut = new QAction(QStringLiteral("&Couper"), FSpread);
    FSpread->addActions({cut, unlock, current});
    connect(unlock, &QAction::triggered, this, &TFormIndice::UnlockActiveRow);
    connect(current, &QAction::triggered, this, &TFormIndice::MakeActiveRowCurrent);
    connect(cut, &QAction::triggered, this, &TFormIndice::CutSelection);
    connect(FSpread, &QTableWidget::cellChanged, this, &TFormIndice::CellChanged);
    layout->addWidget(FSpread, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(640, 300);
    FPlacement = std::make_unique<TFormPlacement>(*this, QStringLiteral("IndiceForm\\"), true);
    FPlacement->Restore();
    // The rows come after the signals are connected; FFilling keeps this first fill from being
    // taken for typing.
    FGrid.PopulateSpread();
    Refresh();
}

// Defined here because unique_ptr needs the complete TFormPlacement, which the header only
// declares.
TFormIndice::~TFormIndice() = default;

void TFormIndice::Refresh()
{
    // setItem emits cellChanged: without the flag each cell filled here would go back to the model
    // as an edit and start another Refresh.
    FFilling = true;
    FSpread->setRowCount(FGrid.RowCount() + 1);
    const QBrush face = palette().brush(QPalette::Button);
    for (int r = 1; r <= FGrid.RowCount() + 1; ++r) {
        const TIndData row = r <= FGrid.RowCount() ? FGrid.Row(r) : TIndData{};
        const QString texts[cCount] = {row.Indice.text(), DateText(row.Date), row.Objet.text(),
                                       row.Dessin.text(), row.Verif.text(),    row.Approuv.text()};
        for (int c = 0; c < cCount; ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            const bool locked = r <= FGrid.RowCount() && FGrid.Locked(r);
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            // The date cannot be typed; the model sets it when a row is added or left.
            if (!locked && c != cDate)
                flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            if (r <= FGrid.RowCount() && FGrid.Greyed(r))
                item->setBackground(face);
            if (r == FGrid.RowIndiceCourant())
                item->setForeground(Qt::red);
            FSpread->setItem(r - 1, c, item);
        }
    }
    FFilling = false;
}

void TFormIndice::CellChanged(int r, int column)
{
    if (FFilling)
        return;
    const int row = r + 1;
    const QString text = FSpread->item(r, column)->text();
    if (column == cIndice) {
        FGrid.SetIndice(row, text);
    } else {
        // The record is copied whole and one field replaced, so the other cells of the row
        // survive. The extra row at the end starts from an empty record.
        TIndData data = row <= FGrid.RowCount() ? FGrid.Row(row) : TIndData{};
        switch (column) {
        case cObjet: data.Objet.setText(text); break;
        case cDessin: data.Dessin.setText(text); break;
        case cVerif: data.Verif.setText(text); break;
        case cApprouv: data.Approuv.setText(text); break;
        default: break;
        }
        FGrid.SetRow(row, data);
    }
    // The row is treated as left after each edit, and the table is rebuilt because the model may
    // have kept another name than the one typed.
    FGrid.LeaveRow(row);
    Refresh();
}

void TFormIndice::UnlockActiveRow()
{
    FGrid.UnlockRow(FSpread->currentRow() + 1);
    Refresh();
}

void TFormIndice::MakeActiveRowCurrent()
{
    FGrid.SetCurrentRow(FSpread->currentRow() + 1);
    Refresh();
}

void TFormIndice::CutSelection()
{
    // The selected ranges merge into one span: table rows 1 to 2 and row 4 give first 2 and last
    // 5. A last of 0 means that nothing was selected, and the active row is taken.
    int first = FSpread->rowCount(), last = 0;
    for (const QTableWidgetSelectionRange& range : FSpread->selectedRanges()) {
        first = std::min(first, range.topRow() + 1);
        last = std::max(last, range.bottomRow() + 1);
    }
    if (last == 0)
        first = last = FSpread->currentRow() + 1;
    FGrid.CutRows(first, last);
    Refresh();
}

// Both OK and Cancel pass through here, so the placement is saved either way.
void TFormIndice::done(int r)
{
    FPlacement->Save();
    QDialog::done(r);
}

bool ShowRevisionIndices(TProjectDocument& doc, TListIndices& list, const QString& newIndice, QWidget* owner)
{
    TFormIndice form(doc, list, owner);
    // The constructor has already filled the table, so the added row needs a second Refresh to
    // appear.
    if (!newIndice.isEmpty()) {
        form.Grid().AppendRow(newIndice);
        form.Refresh();
    }
    const bool ok = FormHook() ? FormHook()(form) : platform::ExecDialog(form) == QDialog::Accepted;
    if (ok)
        form.Grid().CollecteSpread();
    else
        form.Grid().ReleaseUniquesNames();
    return ok;
}

} // namespace fer
