// The change set of the options command: which member each field change sets,
// the forced members, the promotion of the carry-over answer, the significant
// changes and the DC adjustment of the power unit.
#include "settings/option_changes.h"

#include <cctype>
#include <cmath>
#include <ostream>
#include <string>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

using namespace fer;

namespace {

// Each case starts from this record and edits a copy of it, so the edit is the whole difference
// between the two sides compared. The members set below are those whose cases need a start other
// than zero.
TOptCalcul BaseOptions()
{
    TOptCalcul o;
    // Zeroing the bytes gives each member not set below a known value in a record declared without
    // an initialiser. It holds as long as TOptCalcul is plain data; a member with its own
    // constructor, such as a string, would be overwritten by this.
    std::memset(&o, 0, sizeof o);
    // These flags start on because a case for them can then switch one off; IsVerifIcu stays at
    // zero and is switched on instead.
    o.OptCalc.IsCalcSI = true;
    o.OptCalc.IsCalcDU = true;
    o.OptCalc.IsCalcCI = true;
    o.OptCalc.IsCalcCC = true;
    // The earth network has to be present at the start, since its removal is the direction that
    // counts as a change.
    o.OptCalcCab.PresenceReseauTerre = true;
    o.OptCalcProt.kDeclasstTh = 1.0f;
    o.BornesSectionMax = 240.0f;
    return o;
}

// One edit with two expected sets, for the last argument of ComputeChanges being true and false.
// An ordinary field is expected in the first set alone, a forced member in both, and a field
// without a member in neither.
struct FieldCase {
    const char* what;
    std::function<void(TOptCalcul&)> edit;
    TChangements withParamChanged;
    TChangements withoutParamChanged;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FieldCase. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.what; }

class ChangeSetOfAField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(ChangeSetOfAField, SetsItsMemberAndOnlyIt)
{
    const TOptCalcul before = BaseOptions();
    TOptCalcul after = before;
    GetParam().edit(after);
    // Whole sets are compared, so an extra member fails the case just as a missing one does.
    EXPECT_EQ(ComputeChangements(before, after, true), GetParam().withParamChanged) << GetParam().what;
    EXPECT_EQ(ComputeChangements(before, after, false), GetParam().withoutParamChanged) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ChangeSetOfAField,
    ::testing::Values(
        FieldCase{"IsCalcDU off", [](TOptCalcul& o) { o.OptCalc.IsCalcDU = false; }, {Chgt_IsCalcDU}, {}},
        FieldCase{"IsCalcSI off", [](TOptCalcul& o) { o.OptCalc.IsCalcSI = false; }, {Chgt_IsCalcSI}, {}},
        FieldCase{"IsVerifIcu on", [](TOptCalcul& o) { o.OptCalc.IsVerifIcu = true; }, {Chgt_IsVerifIcu}, {}},
        FieldCase{"kDeclasstTh", [](TOptCalcul& o) { o.OptCalcProt.kDeclasstTh = 0.9f; }, {Chgt_KDeclasstTh}, {}},
        FieldCase{"kDeclasstTh NaN",
                  [](TOptCalcul& o) { o.OptCalcProt.kDeclasstTh = std::numeric_limits<float>::quiet_NaN(); },
                  {Chgt_KDeclasstTh},
                  {}},
        FieldCase{"BornesSectionMax", [](TOptCalcul& o) { o.BornesSectionMax = 120.0f; }, {Chgt_BornesSectionMax}, {}},
        FieldCase{"IdxTempInter", [](TOptCalcul& o) { o.OptCalcProt.IdxTempInter = 2; }, {Chgt_IdxTempInter}, {}},
        FieldCase{"DispoBP", [](TOptCalcul& o) { o.OptBilanPuis.DispoBP = 20; },
                  {Chgt_ReservePuissanceDistribution}, {}},
        FieldCase{"AnneeMax", [](TOptCalcul& o) { o.OptPertesJoule.AnneeMax = 10; }, {Chgt_PertesJouleNbAnnees}, {}},
        FieldCase{"IsCalculerCirCond", [](TOptCalcul& o) { o.OptPertesJoule.IsCalculerCirCond = true; },
                  {Chgt_PertesJouleCirCond}, {}},
        // The forced members are compared whatever the dialog says.
        FieldCase{"TypePEMin", [](TOptCalcul& o) { o.OptCalcCab.TypePEMin = 1; }, {Chgt_TypePEMin},
                  {Chgt_TypePEMin}},
        FieldCase{"earth network off", [](TOptCalcul& o) { o.OptCalcCab.PresenceReseauTerre = false; },
                  {Chgt_ReseauTerre}, {Chgt_ReseauTerre}},
        FieldCase{"transfer on", [](TOptCalcul& o) { o.OptCalc.TransfertTypCalcCir = true; },
                  {Chgt_TransfertTypCalcCir}, {Chgt_TransfertTypCalcCir}},
        // Fields without a member.
        FieldCase{"ReglageTh", [](TOptCalcul& o) { o.OptCalc.ReglageTh = 3; }, {}, {}},
        FieldCase{"IsCalculerCirTerm", [](TOptCalcul& o) { o.OptPertesJoule.IsCalculerCirTerm = true; }, {}, {}}),
    [](const ::testing::TestParamInfo<FieldCase>& info) {
        // GoogleTest refuses test names with spaces or repeated names, so the text is cut down to
        // its letters and digits: "IsCalcDU off" becomes "IsCalcDUoff". Two cases whose texts
        // differ just in spaces or punctuation would collide.
        std::string name;
        // The cast to unsigned char is needed because std::isalnum is undefined for negative
        // values, which a plain char can hold.
        for (const char* c = info.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        return name;
    });

TEST(ChangeSet, TheForcedMembersCountOnlyOneWay)
{
    // The start is the reverse of the base for both forced fields, so that the edits below go in
    // the directions that must not count.
    TOptCalcul before = BaseOptions();
    before.OptCalcCab.PresenceReseauTerre = false;
    before.OptCalc.TransfertTypCalcCir = true;
    TOptCalcul after = before;
    after.OptCalcCab.PresenceReseauTerre = true; // switched on: no member
    after.OptCalc.TransfertTypCalcCir = false;   // switched off: no member
    EXPECT_TRUE(ComputeChangements(before, after, true).IsEmpty());
}

// The expected bytes read back as member numbers: 0x08 in byte 1 is 8 + 3 = 11, 0x01 in byte 2 is
// 16 + 0 = 16, and 0x04 in byte 4 is 32 + 2 = 34. A renumbered member would therefore change the
// stored form.
TEST(ChangeSet, StoredAsFiveBytesBitNOfByteNDivEight)
{
    const TChangements set{Chgt_IsCalcDU, Chgt_TypePEMin, Chgt_PertesJouleCirCond};
    const std::array<uint8_t, 5> bytes = set.ToBytes();
    EXPECT_EQ(bytes, (std::array<uint8_t, 5>{0x00, 0x08, 0x01, 0x00, 0x04}));
    EXPECT_EQ(TChangements::FromBytes(bytes), set);
}

// Answer 100 becomes 101 when the set holds TypePEMin or ReseauTerre, and stays 100 for IsCalcDU.
// Answer 102 replaces the set, even an empty one, by all members but TypePEMin. Answer 0 leaves
// both as they are.
TEST(CarryOverAnswer, ForcedMembersPromoteOnlyNewCircuitsAndAllParametersLeaveSixteen)
{
    struct Case {
        int answer;
        TChangements set;
        int promoted;
        TChangements applied;
    };
    TChangements allButPE = TChangements::All();
    allButPE.Exclude(Chgt_TypePEMin);
    for (const Case& c : {Case{100, {Chgt_IsCalcDU}, 100, {Chgt_IsCalcDU}},
                          Case{100, {Chgt_TypePEMin}, 101, {Chgt_TypePEMin}},
                          Case{100, {Chgt_ReseauTerre}, 101, {Chgt_ReseauTerre}},
                          Case{101, {Chgt_IsCalcDU}, 101, {Chgt_IsCalcDU}},
                          Case{102, {Chgt_TypePEMin}, 102, allButPE},
                          Case{102, {}, 102, allButPE},
                          Case{0, {Chgt_TypePEMin}, 0, {Chgt_TypePEMin}}}) {
        // PromoteAffecterResult may rewrite the set it receives, so it works on a copy and the
        // result is compared after the call.
        TChangements set = c.set;
        EXPECT_EQ(PromoteAffecterResult(c.answer, set), c.promoted) << c.answer;
        EXPECT_EQ(set, c.applied) << c.answer;
    }
    EXPECT_EQ(allButPE.Count(), 34);
}

TEST(SignificantChange, FieldsThatMakeTheResultsOld)
{
    struct Case {
        const char* what;
        std::function<void(TOptCalcul&)> edit;
        bool paramChanged;
        bool significant;
    };
    // Significance is not the change set: ReglageTh has no member there but counts here when
    // paramChanged is true, while IsCalcDU has a member and does not count. TetaProtDis and the
    // earth network count even with paramChanged false.
    const Case cases[] = {
        {"nothing", [](TOptCalcul&) {}, true, false},
        {"ReglageTh", [](TOptCalcul& o) { o.OptCalc.ReglageTh = 2; }, true, true},
        {"ReglageTh unreported", [](TOptCalcul& o) { o.OptCalc.ReglageTh = 2; }, false, false},
        {"TetaProtDis", [](TOptCalcul& o) { o.OptCalcProt.TetaProtDis = 1; }, false, true},
        {"TolInSurch without kSurch", [](TOptCalcul& o) { o.OptCalcCab.TolInSurch = 3; }, true, false},
        {"TolInSurch with kSurch",
         [](TOptCalcul& o) {
             o.OptCalcCab.TolInSurch = 3;
             o.OptCalcCab.kSurchSrcTGBT = true;
         },
         true, true},
        {"earth network off", [](TOptCalcul& o) { o.OptCalcCab.PresenceReseauTerre = false; }, false, true},
        {"IsCalcDU", [](TOptCalcul& o) { o.OptCalc.IsCalcDU = false; }, true, false},
    };
    for (const Case& c : cases) {
        const TOptCalcul before = BaseOptions();
        TOptCalcul after = before;
        c.edit(after);
        EXPECT_EQ(IsSignificantOptionChange(before, after, c.paramChanged), c.significant) << c.what;
    }
}

TEST(DCAdjustment, BatterySuppliesMapTheUnit)
{
    struct Case {
        uint8_t stored;
        bool battery;
        uint8_t adjusted;
    };
    // With a battery 4 and 6 become 2 and 5 becomes 3, while 1 and 2 stay; without one the stored
    // unit comes back unchanged. The message casts the unit to int because a uint8_t would be
    // streamed as a character.
    for (const Case& c : {Case{4, true, 2}, Case{6, true, 2}, Case{5, true, 3}, Case{2, true, 2}, Case{1, true, 1},
                          Case{4, false, 4}, Case{5, false, 5}})
        EXPECT_EQ(DCAdjustUConsom(c.stored, c.battery), c.adjusted) << int(c.stored) << c.battery;
}

} // namespace
