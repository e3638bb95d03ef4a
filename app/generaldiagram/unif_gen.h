#pragma once
// The general diagram view of a project window: every distribution of the
// project (boards and busbar trunkings) with its normal and backup feeders,
// in the grid UnifGenGrid.
#include "controls/works.h"

#include <QStringList>
#include <vector>

namespace fer {

class TCustomFSpread8;

QStringList GeneralDiagramTitles();
// One row per board, then per busbar trunking, in list order: reference,
// kind, normal feeder, backup feeder.
std::vector<QStringList> GeneralDiagramRows(TProjectDocument& doc);

class TUnifGen : public TWorks {
    Q_OBJECT
public:
    explicit TUnifGen(TProjectDocument* owner);

    TCustomFSpread8* UnifGenGrid = nullptr; // lives in Panel1
    // The diagram is being rebuilt (the window refuses to close meanwhile).
    bool Updating = false;
    bool UptoDate = false;

    void FirstInit() override;
    // Opens the system symbol library again (after the configuration database changed).
    void InitSystemBib() {}
    // Rebuilds the diagram from the project's distributions.
    void UpdateUnifGen();

    void ActiveWork(bool actif) override;
    void FocusWork() override;
    void AfterChangeCurTab(const TCurDist& value) override;
    int32_t GetCurrentCir(int32_t, TRecCir&) override { return 1; }
    void EditCir() override {}
    int32_t DistributionAval() override { return 0; }
};

} // namespace fer
