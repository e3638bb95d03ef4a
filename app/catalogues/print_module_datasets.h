#pragma once
// The board and busbar-trunking record datasets of the print data module, as
// the project document feeds them with the distribution fed by a circuit.
namespace fer {

union TTRec;

class TPrintModuleDatasets {
public:
    virtual ~TPrintModuleDatasets() = default;
    // Closes both datasets.
    virtual void CloseDistribDatasets() {}
    // Opens the board dataset (boards) or the busbar-trunking dataset (kind 27)
    // and gives it the record.
    virtual void OpenDistribDataset(const TTRec& rec) { (void)rec; }
};

} // namespace fer
