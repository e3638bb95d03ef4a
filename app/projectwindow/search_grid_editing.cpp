/*
 * Opens a few cells of the found-circuit and found-distribution grids to typing and hands a row to
 * the project once the user moves off it. The two set-up functions unlock columns and install the
 * leave-row handler, which calls SaveFoundRow. That function tells the grids apart by comparing
 * addresses with the document's grid fields, reads the row by column ID and passes it to the
 * matching save function. A circuit row may come back with a changed index or as gone.
 */
#include "projectwindow/search_grid_editing.h"

#include "circuits/list_indices.h"
#include "circuits/revision_indices_form.h"
#include "controls/fspread8.h"
#include "helpers/message_dialogs.h"
#include "platform/spread/spread_types.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/search_row_save.h"

#include <QStringList>

namespace fer {

namespace {

using platform::spread::SS_ALLROWS;

// Every column locked but those named.
void LockAllBut(TCustomFSpread8& grid, const QStringList& editable)
{
    // Locking comes first because it covers the whole column range and would undo the unlocks
    // below. An ID the grid does not have is skipped.
    grid.SetLockRange(1, SS_ALLROWS, grid.MaxCols(), SS_ALLROWS, true);
    for (const QString& id : editable)
        if (const int col = grid.GetColFromID(id); col > 0)
            grid.SetLockRange(col, SS_ALLROWS, col, SS_ALLROWS, false);
    // The spread enforces cell locks only while it is protected.
    grid.SetProtect(true);
}

QString Cell(TCustomFSpread8& grid, const char* id, int row)
{
    const int col = grid.GetColFromID(QLatin1String(id));
    return col > 0 ? grid.GetData(col, row) : QString();
}

void SaveWhenLeft(TMDIChild& doc, TCustomFSpread8& grid)
{
    // The handler holds doc by reference, so doc must outlive it. Moves within the same row save
    // nothing.
    grid.OnLeaveRow = [&doc](TCustomFSpread8* sender, int32_t row, bool, bool rowChanged, bool, int32_t, bool,
                             bool&) {
        if (rowChanged && sender)
            SaveFoundRow(doc, *sender, row);
    };
}

// The question for an index the project lacks; Yes opens the index dialog
// with a new row of that name.
bool CreateIndexAsked(TMDIChild& doc, const QString& index)
{
    const QString question =
        QStringLiteral("L'indice de révision %1 n'existe pas\nCréer l'indice de révision ?").arg(index);
    if (MessageDlgEx(question, mtConfirmation, mbYes | mbNo, 0) != mrYes)
        return false;
    return ShowRevisionIndices(doc, doc.Indices(), index);
}

} // namespace

void SetUpFoundCircuitEditing(TMDIChild& doc, TCustomFSpread8& grid)
{
    LockAllBut(grid, {QStringLiteral("Indice"), QStringLiteral("zDesiCir"), QStringLiteral("Harmonique")});
    SaveWhenLeft(doc, grid);
}

void SetUpFoundDistributionEditing(TMDIChild& doc, TCustomFSpread8& grid)
{
    LockAllBut(grid, {QStringLiteral("DesiTab"), QStringLiteral("NumeroPlan")});
    SaveWhenLeft(doc, grid);
}

bool SaveFoundRow(TMDIChild& doc, TCustomFSpread8& grid, int row)
{
    if (row < 1 || row > grid.MaxRows())
        return false;
    if (&grid == doc.FSprFindDist)
        return SaveFoundDistributionRow(doc, Cell(grid, "Repere", row), Cell(grid, "DesiTab", row),
                                        Cell(grid, "NumeroPlan", row));
    if (&grid != doc.FSprFindCir)
        return false;
    TFoundCircuitRow edit;
    edit.Repere = Cell(grid, "Repere", row);
    edit.Indice = Cell(grid, "Indice", row);
    edit.Designation = Cell(grid, "zDesiCir", row);
    // The harmonic list shows code n as its entry n - 1; an empty cell is code 0.
    const int harmonicCol = grid.GetColFromID(QStringLiteral("Harmonique"));
    bool read = false;
    // A missing column gives -1, which ends as code 0 just as an empty cell does; entry 2 becomes
    // code 3.
    const int entry = harmonicCol > 0 ? grid.GetValue(harmonicCol, row).toInt(&read) : -1;
    edit.Harmonique = read && entry >= 0 ? entry + 1 : 0;
    const QString typed = edit.Indice;
    const TFoundRowSave saved =
        SaveFoundCircuitRow(doc, edit, [&doc](const QString& index) { return CreateIndexAsked(doc, index); });
    if (saved == TFoundRowSave::Removed) {
        // Deleting a row moves the later ones up but leaves the row count as it was, so the count
        // is lowered separately.
        grid.DelRow(row);
        grid.SetMaxRows(std::max(0, grid.MaxRows() - 1));
        return true;
    }
    // The save can change the index held in edit; the cell is then rewritten to show the value it
    // settled on.
    if (edit.Indice != typed)
        grid.SetData(grid.GetColFromID(QStringLiteral("Indice")), row, edit.Indice);
    return saved == TFoundRowSave::Saved;
}

} // namespace fer
