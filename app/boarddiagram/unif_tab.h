#pragma once
// The board diagram view of a project window, as the project document uses it:
// its folio mode and the reload of a supply into its source data.
namespace fer {

class TUnifTab {
public:
    virtual ~TUnifTab() = default;
    // Reloads the normal (true) or backup supply record into the source data.
    virtual void UpdateFerDSSource(bool normale) { (void)normale; }
    // Empties the view's five record datasets (circuits, circuit configurations,
    // boards, busbar trunkings, preferences). The diagram view gives them; here none.
    virtual void ClearDatasets() {}
    bool FModeFolio = false;
};

} // namespace fer
