#pragma once
// The project window's carry-over of changed calculation options into its
// records: the supplies (check flags, earth network), the circuits (check
// flags, PE, fuse derating, consumption class, Joule-loss studies), the boards
// and the busbar trunkings (derating, temperatures, terminals, check flags,
// available power, power-balance mode). Each changed value is a line of the
// calculation log; what must be recalculated is marked; all in one log section
// and one undo step.
#include "settings/option_changes.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace fer {

class TMDIChild;
class TChangeLog;
struct TRecCir;
struct TRecTab;
struct TRecKan;
struct TTabOptions;

class TOptionChangesPasses : public IOptionChangesTarget {
public:
    explicit TOptionChangesPasses(TMDIChild& child)
        : FChild(child)
    {
    }
    // Applies the set to every existing record; true when a supply, a circuit
    // or a distribution was modified. `fromSource` 0 runs the supply pass too
    // (1, 2: the normal or backup supply was just edited).
    bool ApplyChanges(const TChangements& changes, uint8_t fromSource) override;
    // Applies the set only to what new circuits and distributions inherit: the
    // distributions take the new options, and circuits below a distribution
    // whose fuse derating changed keep their own.
    void ApplyChangesOptCalcDist(const TChangements& changes) override;

    int CircuitsModified() const { return FCircuits; }
    int DistributionsModified() const { return FDistributions; }

private:
    // The distribution feeding the circuits being walked: its four check
    // flags and its breaking-capacity flag.
    struct TDistFlags {
        bool known = false;
        bool si = true, du = true, ci = true, cc = true, icu = true;
    };

    void SourcePass(const TChangements& changes, uint8_t fromSource);
    void EarthNetworkStep(const TChangements& changes);
    bool SourceFlagsStep(const TChangements& changes, bool normale);
    void CircuitPass(const TChangements& changes);
    TDistFlags ReadDistributionFlags(const QString& reference);
    // Each step marks `modified` as soon as it changed the record, so that a
    // later failing step leaves the mark.
    void ApplyToCircuit(const TChangements& changes, const TDistFlags& dist, TRecCir& rec, bool& modified);
    bool TransferCheckFlags(const TChangements& changes, const TDistFlags& dist, TChangeLog& log, TRecCir& rec);
    bool ConsumptionClassStep(TChangeLog& log, TRecCir& rec);
    void JouleLossSteps(const TChangements& changes, const TRecCir& rec, bool& modified);
    void BoardPass(const TChangements& changes);
    void BoardSteps(const TChangements& changes, TChangeLog& log, TRecTab& tab, bool& recalc, bool& store);
    void MarkBoardSupplies(const TRecTab& tab);
    void TrunkingPass(const TChangements& changes);
    void TrunkingSteps(const TChangements& changes, TChangeLog& log, TRecKan& kan, bool& changed);
    // The derating, temperature and terminal steps a board and a trunking share.
    // `feeders` runs right after the fuse derating (a board's feeders).
    bool DeratingSteps(const TChangements& changes, TChangeLog& log, TTabOptions& options, uint8_t& idxTempInter,
                       bool& recalc, const std::function<void()>& feeders = {});
    void Summary();
    bool Battery() const;
    bool IsDistribVerrouille(const QString& reference);

    TMDIChild& FChild;
    int FCircuits = 0;
    int FDistributions = 0;
    bool FSourceModified[2] = {false, false};
    QString FSourceName[2];
    bool FJouleErreur = false;
};

} // namespace fer
