#pragma once
// The options that changed between a project's calculation options and the
// ones chosen in the options dialog, as the set of members the project window
// re-applies to its circuits and distributions, and the rules of the options
// command around it: which change is significant, how the answer to the
// carry-over question is promoted, the supply's DC adjustment of the power unit.
#include "records/opt_calcul.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <initializer_list>

namespace fer {

enum TChangement : uint8_t {
    Chgt_None = 0,
    Chgt_NonAssSurchCC = 1,
    Chgt_PECondT = 2,
    Chgt_NbCabPE = 3,
    Chgt_KDeclasstTh = 4,
    Chgt_KDeclasstFus = 5,
    Chgt_TetaProtDis = 6,
    Chgt_TetaProtPdj = 7,
    Chgt_BornesSectionMax = 8,
    Chgt_IdxTempInter = 9,
    Chgt_IsCalcSI = 10,
    Chgt_IsCalcDU = 11,
    Chgt_IsCalcCI = 12,
    Chgt_IsCalcCC = 13,
    Chgt_IsVerifIcu = 14,
    Chgt_IsDiagSelMasq = 15,
    Chgt_TypePEMin = 16,
    Chgt_ReservePuissanceDistribution = 17,
    Chgt_TypeCalculBP = 18,
    Chgt_TypeCoefSimult = 19,
    Chgt_ReseauTerre = 20,
    Chgt_TransfertTypCalcCir = 21,
    Chgt_PertesJouleActiver = 22,
    Chgt_PertesJouleNbSauts = 23,
    Chgt_PertesJouleFactPerte = 24,
    Chgt_PertesJoulePrixElec = 25,
    Chgt_PertesJouleTauxPrixElec = 26,
    Chgt_PertesJouleNbAnnees = 27,
    Chgt_PertesJouleCirDist = 28,
    Chgt_PertesJouleCirEcl = 29,
    Chgt_PertesJouleCirChauf = 30,
    Chgt_PertesJouleCirMot = 31,
    Chgt_PertesJouleCirPC = 32,
    Chgt_PertesJouleCirDiv = 33,
    Chgt_PertesJouleCirCond = 34,
};
constexpr int kChangementCount = 35;

// A set of members; stored as 5 bytes, member n being bit n mod 8 of byte n div 8.
class TChangements {
public:
    TChangements() = default;
    TChangements(std::initializer_list<TChangement> members);
    // Every member from 0 to 34.
    static TChangements All();

    bool Contains(TChangement m) const { return FBits.test(m); }
    void Include(TChangement m) { FBits.set(m); }
    void Exclude(TChangement m) { FBits.reset(m); }
    bool IsEmpty() const { return FBits.none(); }
    int Count() const { return static_cast<int>(FBits.count()); }
    bool operator==(const TChangements& o) const { return FBits == o.FBits; }

    std::array<uint8_t, 5> ToBytes() const;
    static TChangements FromBytes(const std::array<uint8_t, 5>& bytes);

private:
    std::bitset<kChangementCount> FBits;
};

// The members whose field differs between the old and the new options. The
// forced members (16, 20 switched off, 21 switched on) are always compared;
// the others only when the dialog reported a change of parameters. Reals
// differ when not equal (a NaN on either side is a change).
TChangements ComputeChangements(const TOptCalcul& oldOptions, const TOptCalcul& newOptions, bool paramChanged);

// True when a change makes the project's results out of date.
bool IsSignificantOptionChange(const TOptCalcul& oldOptions, const TOptCalcul& newOptions, bool paramChanged);

// Results of the carry-over question.
constexpr int kAffecterNouveaux = 100; // only new circuits and distributions
constexpr int kAffecterTous = 101;     // the changes to every one
constexpr int kAffecterTout = 102;     // every parameter again to every one

// The answer after the forced members: a change of the minimum PE section or
// an earth network switched off reaches the existing circuits whatever the
// user chose for the rest. Then, for 102, the set becomes every member but 16.
int PromoteAffecterResult(int answer, TChangements& changes);

// The power unit of a project fed by a DC battery: 4 and 6 become 2, 5 becomes
// 3; any other value, or another supply, stays.
uint8_t DCAdjustUConsom(uint8_t uconsom, bool batterySupply);

// The seven byte fields the options dialog shows counted from 0 while the
// record counts them from 1.
void OptionsToDialogCounting(TOptCalcul& options);
void OptionsFromDialogCounting(TOptCalcul& options);

} // namespace fer

class QWidget;

namespace fer {

// Asks how changed options reach the existing circuits and distributions:
// with `changement`, three choices (100 only new ones, the default; 101 the
// changes to all; 102 every parameter again to all); without, whether every
// parameter is applied again (102 for Yes, 100 otherwise). A dialog closed
// without a choice gives 0.
int AffecterQuestion(bool changement, QWidget* parent = nullptr);

// The carry-over of changed options into a project's records, offered by the
// project window; the options command finds it on its target.
class IOptionChangesTarget {
public:
    virtual ~IOptionChangesTarget() = default;
    // The set applied to sources (when `fromSource` is 0), circuits, boards
    // and busbar trunkings; true when something was modified.
    virtual bool ApplyChanges(const TChangements& changes, uint8_t fromSource) = 0;
    // The reduced pass: the distributions only.
    virtual void ApplyChangesOptCalcDist(const TChangements& changes) = 0;
};

} // namespace fer
