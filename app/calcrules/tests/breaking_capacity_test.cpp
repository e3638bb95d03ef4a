/*
 * Checks how VerifPouvoirCoupure compares a device's breaking capacity, in kA, with the
 * short-circuit current at its place. The results are conformity flags in the circuit record,
 * IcuNotVerif in can() and, when the last argument is true, a message collected in shown. Each
 * test changes a few inputs of the same circuit and calls again, so values left by one call carry
 * into the next.
 */
#include "calc_fixture.h"

#include "calcrules/breaking_capacity.h"
#include "calculation/c_amont.h"

namespace fer::calctest {
namespace {

// Starts each test with a 3PNT circuit under earthing code 3; tests change only the fields they
// are about.
class BreakingCapacity : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        window->FAmont = std::make_unique<TCAmont>();
        window->FAmont->FSchemaA = 3;
        rec = Circuit("C1", "TD1", 5);
        rec.DataSais.CabContenu = TContenu::tc3PNT;
        rec.DataSais.ProtBase = 2;
        rec.CtrlX1.ProtNeutre = 4;
    }
    TRecCir rec{};
};

TEST_F(BreakingCapacity, BreakingCapacityAgainstTheMaximumCurrent)
{
    const struct {
        double pc;
        float ik;
        bool flag;
        const char* what;
    } rows[] = {
        {6.0, 20.1f, true, "C63 of 6 kA under 20.1 kA"},
        {36.0, 20.1f, false, "a 36 kA breaker"},
        {10.0, 10.004f, false, "10.004 against 10 kA counts equal"},
        {10.0, 10.006f, true, "10.006 rounds to 10.01"},
        {0.0, 20.1f, false, "no capacity given is never flagged"},
    };
    for (const auto& r : rows) {
        rec.CtrlX1.PCProtection = r.pc;
        rec.IkMaxChoixProt = r.ik;
        VerifPouvoirCoupure(*window, rec, false);
        EXPECT_EQ(bool(rec.CirConformite.PdC_Ik), r.flag) << r.what;
    }
    EXPECT_TRUE(shown.isEmpty()) << "nothing reported without the report flag";
}

TEST_F(BreakingCapacity, WithoutAssociationTheAssociatedCapacityIsTheDevicesOwn)
{
    rec.CtrlX1.PCProtection = 6;
    rec.CtrlX1.PCAssocie = 0;
    rec.IkMaxChoixProt = 20.1f;
    // Set beforehand, so that a call which leaves the flag alone can be told from one that clears
    // it.
    rec.CirConformite.PdCFilia_Ik = true;
    VerifPouvoirCoupure(*window, rec, false);
    EXPECT_DOUBLE_EQ(rec.CtrlX1.PCAssocie, 6);
    EXPECT_TRUE(rec.CirConformite.PdCFilia_Ik) << "the flag keeps its value";
    can().DefVar.CODE_NORME = 122;
    rec.CtrlX1.PCAssocie = 25;
    VerifPouvoirCoupure(*window, rec, false);
    EXPECT_FALSE(rec.CirConformite.PdCFilia_Ik) << "25 kA by association covers 20.1 kA";
}

TEST_F(BreakingCapacity, ReportsAnUnverifiedBreakerAndACapacityNotGiven)
{
    rec.CtrlX1.PCProtection = 6;
    rec.IkMaxChoixProt = 20.1f;
    VerifPouvoirCoupure(*window, rec, true);
    EXPECT_TRUE(can().IcuNotVerif);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], "Aucune vérification n'a été effectuée sur le pouvoir de coupure du disjoncteur.");

    shown.clear();
    // The device itself still has 6 kA under 20.1 kA; the 25 kA by association is enough to clear
    // the warning raised by the previous call.
    rec.CtrlX1.PCAssocie = 25;
    VerifPouvoirCoupure(*window, rec, true);
    EXPECT_FALSE(can().IcuNotVerif) << "the association covers the current";
    EXPECT_TRUE(shown.isEmpty());

    // A gG fuse whose file gives no breaking capacity at the voltage.
    const struct {
        int kind;
    } kinds[] = {{7}, {2}, {11}, {17}};
    for (const auto& k : kinds) {
        shown.clear();
        rec.DataSais.ProtBase = uint8_t(k.kind);
        rec.CtrlX1.PCProtection = 0;
        // Both capacities are zeroed for each kind, because the earlier 25 kA would otherwise
        // still cover the current. An unknown capacity is then reported but not flagged as
        // insufficient.
        rec.CtrlX1.PCAssocie = 0;
        rec.IkForIcw = 5;
        VerifPouvoirCoupure(*window, rec, true);
        EXPECT_FALSE(rec.CirConformite.PdC_Ik) << k.kind;
        EXPECT_TRUE(can().IcuNotVerif) << k.kind;
        ASSERT_EQ(shown.size(), 1) << k.kind;
        EXPECT_EQ(shown[0], "Aucune vérification n'a été effectuée sur le pouvoir de coupure du disjoncteur.");
    }

    shown.clear();
    rec.IsVerifIcu = true;
    VerifPouvoirCoupure(*window, rec, true);
    EXPECT_TRUE(shown.isEmpty()) << "the circuit's own check is off: no report";
}

TEST_F(BreakingCapacity, SinglePoleCapacityInTNAndIT)
{
    // This current is in amperes while Icn is in kA: 8000 A is compared as 8.
    window->FAmont->FData.IfMaxA = 8000;
    rec.CtrlX1.ProtNeutre = 1;
    rec.CtrlX1.Icn = 6;
    VerifPouvoirCoupure(*window, rec, false);
    EXPECT_TRUE(rec.CirConformite.PdCMono_Ik) << "6 kA single pole under 8 kA";
    rec.CtrlX1.Icn = 10;
    VerifPouvoirCoupure(*window, rec, false);
    EXPECT_FALSE(rec.CirConformite.PdCMono_Ik);

    // Icn stays at 10 kA, which passed just above, so the flag now comes from the IT pair: 4.5 kA
    // against 3 kA.
    window->FAmont->FSchemaA = 1;
    rec.CirConformite.PdCMonoDJ = 3;
    rec.CirConformite.IccMonoIT = 4.5f;
    VerifPouvoirCoupure(*window, rec, false);
    EXPECT_TRUE(rec.CirConformite.PdCMono_Ik) << "IT double fault above the single-pole capacity";
    rec.CirConformite.IccMonoIT = 0;
    VerifPouvoirCoupure(*window, rec, false);
    EXPECT_FALSE(rec.CirConformite.PdCMono_Ik) << "no double-fault current";
}

} // namespace
} // namespace fer::calctest
