#pragma once
// The project window's carry-over of changed calculation options into its
// records, in its least form: the check flags of the supplies, circuits and
// boards (overload, voltage drop, indirect contacts, short circuit, breaking
// capacities) and the masked selectivity diagnosis, each change a line of the
// calculation log, marked to recalculate, in one undo step.
#include "settings/option_changes.h"

namespace fer {

class TMDIChild;

class TOptionChangesPasses : public IOptionChangesTarget {
public:
    explicit TOptionChangesPasses(TMDIChild& child)
        : FChild(child)
    {
    }
    bool ApplyChanges(const TChangements& changes, uint8_t fromSource) override;
    void ApplyChangesOptCalcDist(const TChangements& changes) override;

    int CircuitsModified() const { return FCircuits; }
    int DistributionsModified() const { return FDistributions; }

private:
    TMDIChild& FChild;
    int FCircuits = 0;
    int FDistributions = 0;
};

} // namespace fer
