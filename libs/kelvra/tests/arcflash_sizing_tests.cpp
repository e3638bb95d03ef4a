// The sizing object's own operations that the flat interface does not reach.
#include <gtest/gtest.h>

#include <cmath>

#include "kelvra/qve_arcflash_sizing.h"
#include "kelvra/qve_standard_elec_sfty.h"

using namespace qv::elec;

namespace {

// Builds a sizing object from an arc-flash standard and a safety standard, chosen by their ids and
// created without a host client. A failed creation reaches the sizing factory as a null pointer,
// since dynamic_cast keeps null.
struct Objects {
    QVDestroySelf<QVStandard> arcFlash, safety;
    QVArcFlashSizing* sizing = nullptr;
    Objects(uint32_t af, uint32_t sf)
        : arcFlash(QVStandard::Unique(af, nullptr)), safety(QVStandard::Unique(sf, nullptr))
    {
        sizing = CreateNewArcFlashSizingObject(dynamic_cast<QVStandardAFlsh*>(arcFlash.get()),
                                               dynamic_cast<QVStandardElecSfty*>(safety.get()), nullptr);
    }
    // The destructor body runs before the members are destroyed, so the sizing object goes while
    // both standards still exist.
    ~Objects() { delete sizing; }
    // Fills in a complete 480 V, 20 kA case. It also replaces the default clearingTimeSource of 1
    // with 0 and supplies the duration directly.
    void Lv()
    {
        ArcFlashSizingData& d = *sizing->GetSizingData();
        d.equipmentClass = 2;
        d.voltage = 480.0;
        d.boltedFaultCurrent = 20000.0;
        d.grounding = 2;
        d.electrodeConfig = 51;
        d.gapSource = 1;
        d.gap = 32.0;
        d.workingDistance = 610.0;
        d.boundaryEnergy = 5.0;
        d.clearingTimeSource = 0;
        d.arcDuration = 0.1;
    }
};

} // namespace

TEST(ArcFlashSizingObject, DefaultsAndReset)
{
    Objects o(3002, 4002);
    ASSERT_NE(o.sizing, nullptr);
    EXPECT_EQ(o.sizing->GetSizingData()->clearingTimeSource, 1);
    EXPECT_EQ(o.sizing->GetSizingData()->currentFactor, 1.0);
    EXPECT_EQ(o.sizing->DoArcFlashSizing(), Code(0x800A01FEu)); // zero voltage
    ArcFlashStudyCaseResult r{};
    // Case 3 is a known case, so the query succeeds with zero results and echoes the code. Case 4
    // is refused, and so is index 2.
    EXPECT_EQ(o.sizing->GetArcFlashStudyCaseResult(3, &r), 2); // before any calculation
    EXPECT_EQ(r.caseCode, 3);
    EXPECT_EQ(r.incidentEnergy, 0.0);
    EXPECT_EQ(o.sizing->GetArcFlashStudyCaseResult(4, &r), Code(0x800A0212u));
    EXPECT_EQ(o.sizing->GetArcFlashStudyCaseResultFromIndex(2, &r), Code(0x800A0212u));
    o.Lv();
    // Lv() first makes the voltage non-zero, otherwise the check after the reset would prove
    // nothing.
    EXPECT_EQ(o.sizing->ResetSizingData(), 0);
    EXPECT_EQ(o.sizing->GetSizingData()->voltage, 0.0);
}

TEST(ArcFlashSizingObject, PerCaseArcingCurrentAndEnergy)
{
    Objects o2002(3001, 4001);
    o2002.Lv();
    double ia = 0, e = 0;
    ASSERT_EQ(o2002.sizing->GetStudyCaseArcingCurrent(0, 0, &ia), 2);
    EXPECT_NEAR(ia, 11217.217186, 1e-5);
    ASSERT_EQ(o2002.sizing->GetStudyCaseIncidentEnergy(2, 0, &e), 2);
    EXPECT_NEAR(e, 9.9719194875, 1e-8);
    double reduced = 0;
    ASSERT_EQ(o2002.sizing->GetStudyCaseArcingCurrent(3, 0, &reduced), 2);
    // Case 3 is the reduced-current case: 0.85 of 11217.2 is about 9534.6.
    EXPECT_NEAR(reduced, 0.85 * ia, 1e-6);
    EXPECT_EQ(o2002.sizing->GetStudyCaseArcingCurrent(7, 0, &ia), Code(0x800A0005u));

    Objects o2018(3002, 4002);
    o2018.Lv();
    double full = 0, low = 0;
    ASSERT_EQ(o2018.sizing->GetStudyCaseArcingCurrent(2, 0, &full), 2);
    ASSERT_EQ(o2018.sizing->GetStudyCaseArcingCurrent(3, 0, &low), 2);
    EXPECT_GT(full, low);
    // An unknown case gives a different error here than under standard 3001, which answers
    // 0x800A0005.
    EXPECT_EQ(o2018.sizing->GetStudyCaseArcingCurrent(9, 0, &full), Code(0x800A0212u));
    // Seeded with 5 so that the zero below shows the failing call clears its output.
    e = 5;
    EXPECT_EQ(o2018.sizing->GetStudyCaseIncidentEnergy(2, 0, &e), Code(0x800A0212u));
    EXPECT_EQ(e, 0.0);
}

TEST(ArcFlashSizingObject, HostCallbackWithoutCallback)
{
    Objects o(3002, 4002);
    double t = 5;
    EXPECT_EQ(o.sizing->GetProtectionClearingTime(1000.0, 0, &t), Code(0x800A0204u));
    // With this device kind the missing callback is no error: the call succeeds and the time is 0.
    o.sizing->GetSizingData()->deviceKind = 2;
    EXPECT_EQ(o.sizing->GetProtectionClearingTime(1000.0, 0, &t), 2);
    EXPECT_EQ(t, 0.0);
}

TEST(SafetyStandards, ClassificationAndBoundaryRecords)
{
    QVDestroySelf<QVStandard> s2012 = QVStandard::Unique(4001, nullptr);
    QVDestroySelf<QVStandard> s2015 = QVStandard::Unique(4002, nullptr);
    auto* a = dynamic_cast<QVStandardElecSfty*>(s2012.get());
    auto* b = dynamic_cast<QVStandardElecSfty*>(s2015.get());
    uint16_t cat = 99;
    struct {
        double cal;
        uint16_t code;
    } cases[] = {{0, 10}, {1.2, 10}, {1.2000001, 11}, {40, 14}, {40.5, 19}};
    // Upper limits belong to the lower category: exactly 1.2 is still 10 and the next step up is
    // 11. Above 40 the code jumps from 14 to 19.
    for (const auto& c : cases) {
        EXPECT_EQ(a->ClassifyIncidentEnergy(c.cal, &cat), 2);
        EXPECT_EQ(cat, c.code) << c.cal;
    }
    EXPECT_EQ(b->ClassifyIncidentEnergy(-0.1, &cat), Code(0x800A0005u));
    // The loop left 19 here, so the rejected negative energy must have cleared it.
    EXPECT_EQ(cat, 0);
    EXPECT_EQ(b->ClassifyIncidentEnergy(std::nan(""), &cat), Code(0x800A0005u));

    ApproachBoundary rec{};
    rec.kind = 0x10003; // only the low 16 bits are read: prohibited
    rec.voltage = 480;
    rec.unit = 12;
    EXPECT_EQ(a->ComputeApproachBoundary(&rec), 2);
    EXPECT_NEAR(rec.distance, 1.0 / 12.0, 1e-12);                   // 0 ft 1 in in feet
    EXPECT_EQ(b->ComputeApproachBoundary(&rec), Code(0x800A0005u)); // no prohibited boundary in 2015
    rec.kind = 12;
    rec.unit = 2;
    rec.voltage = 100000;
    EXPECT_EQ(b->ComputeApproachBoundary(&rec), 2);
    EXPECT_DOUBLE_EQ(rec.distance, 2.5);
    rec.unit = 5;
    EXPECT_EQ(a->ComputeApproachBoundary(&rec), Code(0x800A0005u));
    // Back to a unit that is accepted below, so that only the kind can cause the next error.
    rec.unit = 1;
    rec.kind = 4;
    EXPECT_EQ(a->ComputeApproachBoundary(&rec), Code(0x800A0005u));
    rec.kind = 11;
    // A voltage above the range has its own error code, while a negative one counts as an invalid
    // parameter.
    rec.voltage = 800001;
    EXPECT_EQ(a->ComputeApproachBoundary(&rec), Code(0x800A000Bu));
    rec.voltage = -1;
    EXPECT_EQ(a->ComputeApproachBoundary(&rec), Code(0x800A0005u));
    // Left uninitialised on purpose of the check: the zeros expected in entries 4 and 5 have to
    // come from the call, which clears the places it has no record for.
    ApproachBoundary six[6];
    EXPECT_EQ(a->GetShockProtectionApproachBoundaries(480, 1, six, 6), 2);
    EXPECT_EQ(six[3].kind, 3u);
    EXPECT_EQ(six[4].kind, 0u);
    EXPECT_EQ(six[5].distance, 0.0);
    EXPECT_EQ(a->GetShockProtectionApproachBoundaries(480, 1, six, 0), Code(0x800A0005u));
}
