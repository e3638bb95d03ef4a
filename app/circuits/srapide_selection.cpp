// The quick-entry sheet's selection: a selected block shows its shared values
// in the circuit band (the values its rows differ on flagged as mixed) and
// turns the new-circuit button into "Remplacer circuit"; a second click on
// the active cell within a second opens the cell editor.
#include "circuits/srapide.h"

#include "controls/fspread8.h"
#include "document/project_document.h"
#include "platform/spread/spread_view.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace fer {

int TSRapide::BandFlags(int32_t row, int32_t row2)
{
    TCustomFSpread8& g = *SpreadCircuits;
    const int count = FRows->Count();
    const int32_t first = std::max(1, row);
    const int32_t last = row2 < 0 ? count : std::min<int32_t>(row2, count);
    int flags = 0;
    const QString style = g.GetData(qcStyle, first), conso = g.GetData(qcConsommation, first);
    const QString length = g.GetData(qcLongueur, first);
    for (int32_t r = first + 1; r <= last; ++r) {
        if (g.GetData(qcStyle, r).compare(style, Qt::CaseInsensitive) != 0)
            flags |= 2;
        if (g.GetData(qcConsommation, r) != conso)
            flags |= 4;
        // A busbar feeder has no length of its own.
        if (g.GetData(qcLongueur, r) != length && g.GetData(qcTypeRecepteur, r).trimmed() != QLatin1String("10"))
            flags |= 8;
    }
    return flags;
}

void TSRapide::BlockSelected(int32_t row, int32_t row2)
{
    if (FFilling || !FCurAffaire)
        return;
    const TEditServices& services = FCurAffaire->EditServices;
    const int32_t first = std::max(1, row);
    // A block of one row (its header clicked, a row found) selects its
    // circuit everywhere, as moving to the row does.
    if (row == row2 && row >= 1 && !FRows->Pasting && services.AffectSelectorCir)
        services.AffectSelectorCir(row, 0);
    if (services.InitializeBandeau && FRows->IsCircuitRow(first)) {
        TCustomFSpread8& g = *SpreadCircuits;
        services.InitializeBandeau(g.GetData(qcStyle, first), g.GetData(qcConsommation, first),
                                   g.GetData(qcLongueur, first), BandFlags(row, row2));
    }
    if (services.BtnNewCaption)
        services.BtnNewCaption(false);
}

void TSRapide::BlockDeselected()
{
    if (FCurAffaire && FCurAffaire->EditServices.BtnNewCaption)
        FCurAffaire->EditServices.BtnNewCaption(true);
}

void TSRapide::DeselectBlock()
{
    // The grid deselecting a block itself says nothing: the band and the button are told here.
    SpreadCircuits->DeSelectBlock();
    BlockDeselected();
}

void TSRapide::EndSecondClick()
{
    FEntrerModeEdition = false;
    if (FSecondClick)
        FSecondClick->stop();
}

bool TSRapide::ClickOnCell(const platform::spread::TSS_CellCoord& cell)
{
    TCustomFSpread8& g = *SpreadCircuits;
    if (cell.Col < 1 || cell.Row < 1)
        return false;
    const bool onActive = cell == g.ActiveCell() && !g.IsBlockSelected();
    if (onActive && FEntrerModeEdition) {
        EndSecondClick();
        OpenCellEditor();
        return true;
    }
    FEntrerModeEdition = true;
    if (!FSecondClick) {
        FSecondClick = new QTimer(this);
        FSecondClick->setSingleShot(true);
        FSecondClick->setInterval(1000);
        connect(FSecondClick, &QTimer::timeout, this, [this] { EndSecondClick(); });
    }
    FSecondClick->start();
    return false;
}

void TSRapide::OpenCellEditor()
{
    TCustomFSpread8& g = *SpreadCircuits;
    platform::spread::SpreadView* view = g.View();
    if (!view || !FCurAffaire || FCurAffaire->GetModifInterdite())
        return;
    const platform::spread::TSS_CellCoord a = g.ActiveCell();
    const QModelIndex index = view->model()->index(a.Row - 1, a.Col - 1);
    if (!index.isValid())
        return;
    view->edit(index);
    // The caret at the end of the text.
    QWidget* editor = view->openEditor();
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (auto* box = qobject_cast<QComboBox*>(editor))
        line = box->lineEdit();
    if (line) {
        line->deselect();
        line->end(false);
    }
}

bool TSRapide::KeyDown(QKeyEvent* e)
{
    TCustomFSpread8& g = *SpreadCircuits;
    const bool shift = e->modifiers() & Qt::ShiftModifier, ctrl = e->modifiers() & Qt::ControlModifier;
    if (e->key() == Qt::Key_F6 && !g.IsEditing()) {
        OpenCellEditor();
        return true;
    }
    if (e->key() != Qt::Key_End || (!shift && !ctrl) || g.IsEditing())
        return false;
    const platform::spread::TSS_CellCoord a = g.ActiveCell();
    const int32_t last = std::max(1, FRows->Count());
    if (shift) {
        // To the last shown column of the last circuit (Ctrl) or of the active row.
        g.SetSelectBlock(a, {int32_t(kQuickEntryShownColumns), ctrl ? last : a.Row});
    } else {
        g.SetActiveCell({int32_t(kQuickEntryShownColumns) - 2, last});
    }
    if (!(g.IsBlockSelected() && g.SelBlock().UL.Row != g.SelBlock().LR.Row))
        SelectActiveCircuit();
    return true;
}

} // namespace fer
