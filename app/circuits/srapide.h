#pragma once
// The quick-entry sheet of a project window: the circuits of the current
// distribution, one row each, in the sheet grid SpreadCircuits.
#include "controls/works.h"

#include <QStringList>
#include <vector>

class QFont;

namespace fer {

class TCustomFSpread8;

// The column titles of the sheet.
QStringList QuickEntryTitles();
// The rows of the sheet for the current distribution of `doc`, in its circuit
// order: reference, upstream distribution, receiver kind, designation, length.
std::vector<QStringList> QuickEntryRows(TProjectDocument& doc);

class TSRapide : public TWorks {
    Q_OBJECT
public:
    explicit TSRapide(TProjectDocument* owner);

    TCustomFSpread8* SpreadCircuits = nullptr; // lives in Panel1

    void FirstInit() override;
    void ActiveWork(bool actif) override;
    void FocusWork() override;
    void AfterChangeCurTab(const TCurDist& value) override;
    int32_t GetCurrentCir(int32_t num, TRecCir& recCir) override;
    void EditCir() override {}
    int32_t DistributionAval() override { return 0; }
    // Message 1392: low word true when a circuit precedes the active row, high
    // word true when one follows it.
    intptr_t Message(uint32_t msg, intptr_t wParam, intptr_t lParam) override;

    // The active row holds a circuit.
    bool IsCircuitSelected();
    void FontCirChange(const QFont& font);
    void FontHeaderChange(const QFont& font);
    void SpreadGridChange(bool lines);
    void SpreadShowRowsHeaderChange(bool shown);
};

} // namespace fer
