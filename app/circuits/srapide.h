#pragma once
// The quick-entry sheet of a project window: the circuits of the current
// distribution, one row each, 29 columns of their entered data in the grid
// SpreadCircuits (virtual mode: rows read when they come into sight, a changed
// row saved when it is left); the row below the last circuit enters a new one.
#include "circuits/quick_entry_rows.h"
#include "controls/works.h"
#include "platform/spread/spread_messages.h"

#include <QStringList>
#include <memory>
#include <vector>

class QFont;

namespace fer {

class TCirArray;
class TCustomFSpread8;

// The rows of the sheet for the current distribution of `doc`, in its circuit
// order, as the sheet's columns show them (mark, style, ...).
std::vector<QStringList> QuickEntryRows(TProjectDocument& doc);

class TSRapide : public TWorks {
    Q_OBJECT
public:
    explicit TSRapide(TProjectDocument* owner);
    ~TSRapide() override;

    TCustomFSpread8* SpreadCircuits = nullptr; // lives in Panel1

    void FirstInit() override;
    void ActiveWork(bool actif) override;
    void FocusWork() override;
    void AfterChangeCurTab(const TCurDist& value) override;
    int32_t GetCurrentCir(int32_t num, TRecCir& recCir) override;
    void EditCir() override {}
    int32_t DistributionAval() override { return 0; }
    // Message 1392: low word true when a circuit precedes the active row, high
    // word true when one follows it. Message 1343: the circuits changed, the
    // rows are read again.
    intptr_t Message(uint32_t msg, intptr_t wParam, intptr_t lParam) override;

    // The active row holds a circuit.
    bool IsCircuitSelected();
    void FontCirChange(const QFont& font);
    void FontHeaderChange(const QFont& font);
    void SpreadGridChange(bool lines);
    void SpreadShowRowsHeaderChange(bool shown);
    // Reads every row of the current distribution again.
    void RefreshRows();
    TQuickEntryRows& Rows() { return *FRows; }

    // The circuits of rows row..row2 (-1: the last) with the distributions they feed.
    void SelectBlock2CirArray(int32_t row, int32_t row2, TCirArray& records);
    bool CopyRows(int32_t col, int32_t row, int32_t col2, int32_t row2, bool& handled);
    bool PasteRows(int32_t row, int32_t row2, bool& handled);
    void DeleteRows(int32_t row, int32_t row2);

private:
    bool VReadData(platform::spread::TSS_VQueryData* query);
    void LockRowCells(int row, const TRecCir& rec);
    std::unique_ptr<TQuickEntryRows> FRows;
    QString FOldValue; // the text of the cell when it was entered
    bool FRefreshing = false;
};

} // namespace fer
