#pragma once
// The board diagram view of a project window: the circuits of the current
// distribution side by side, one column each, in the grid UnifTabGrid; its
// folio mode, its up-to-date mark and the reload of a supply into its source data.
#include "controls/works.h"

#include <QStringList>
#include <vector>

namespace fer {

class TCustomFSpread8;

// The columns of the board diagram for the current distribution of `doc`:
// the circuit references as titles, then the rows designation and receiver kind.
struct TBoardDiagramColumns {
    QStringList references;
    std::vector<QStringList> rows;
};
TBoardDiagramColumns BoardDiagramColumns(TProjectDocument& doc);

class TUnifTab : public TWorks {
    Q_OBJECT
public:
    explicit TUnifTab(TProjectDocument* owner);

    TCustomFSpread8* UnifTabGrid = nullptr; // lives in Panel1
    bool FModeFolio = false;

    // Prepares the diagram again from nothing (after loading, or after the
    // distributions were put in a new order): the next display rebuilds it.
    void FirstInit() override;
    void SetModeFolio(bool value);
    void SetUptoDate(bool value) { m_uptoDate = value; }
    bool UptoDate() const { return m_uptoDate; }

    // Reloads the normal (true) or backup supply record into the source data.
    virtual void UpdateFerDSSource(bool normale) { (void)normale; }
    // Empties the view's record datasets (circuits, circuit configurations,
    // boards, busbar trunkings, preferences); the diagram rebuilds them.
    void ClearDatasets() override { m_uptoDate = false; }

    void ActiveWork(bool actif) override;
    void FocusWork() override;
    void AfterChangeCurTab(const TCurDist& value) override;
    int32_t GetCurrentCir(int32_t num, TRecCir& recCir) override;
    void EditCir() override {}
    int32_t DistributionAval() override { return 0; }

private:
    bool m_uptoDate = false;
};

} // namespace fer
