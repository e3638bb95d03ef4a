#pragma once
// The dialog "Indices de révision": the project's revision indices in a
// grid (index, date, object, drawn, checked and approved by), the current
// general index marked, the past ones greyed and locked.
#include "circuits/revision_indices.h"

#include <QDialog>
#include <memory>

class QMenu;
class QTableWidget;

namespace fer {

class TFormPlacement;

class TFormIndice : public QDialog {
    Q_OBJECT
public:
    TFormIndice(TProjectDocument& doc, TListIndices& list, QWidget* owner = nullptr);
    ~TFormIndice() override;
    TIndicesGrid& Grid() { return FGrid; }
    QTableWidget* FSpreadIndice() const { return FSpread; }
    // Shows the model's rows (one empty row more for a new index).
    void Refresh();
    // The popup menu's commands on the active row.
    void UnlockActiveRow();
    void MakeActiveRowCurrent();
    void CutSelection();

protected:
    void done(int r) override;

private:
    void CellChanged(int row, int column);
    TIndicesGrid FGrid;
    QTableWidget* FSpread = nullptr;
    std::unique_ptr<TFormPlacement> FPlacement;
    bool FFilling = false;
};

// Opens the dialog on the project's indices; with `newIndice` a new row of
// that name comes first. True when closed with OK (the grid written back).
bool ShowRevisionIndices(TProjectDocument& doc, TListIndices& list, const QString& newIndice = QString(),
                         QWidget* owner = nullptr);

// Runs a dialog in place of its modal run (tests): the answer stands for OK.
void SetRevisionIndicesFormHook(std::function<bool(TFormIndice& form)> hook);

} // namespace fer
