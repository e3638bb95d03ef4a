/*
 * Checks that upstream impedances kept by a TUpstreamImpedanceScope leave the same calculation
 * record as computing them again. The tests ask through Reuse() and compare the record, as raw
 * bytes against CalculZAmontCir or field by field against the inputs. While a scope is open a
 * repeated question may be answered from what was kept, but another upstream record, tap or earth
 * option must lead to a new computation. Closing the scope drops what it kept.
 */
#include "calcrules/tests/calc_fixture.h"

#include "calcrules/fault_loops.h"
#include "calculation/c_amont.h"
#include "sizing/upstream_impedance_reuse.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace fer::calctest {
namespace {

using C = TContenu;

// TD1 with distinct upstream values on both sides, a UPS block, and a busbar
// trunking with its own impedances.
class UpstreamImpedanceReuse : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        window->FAmont = std::make_unique<TCAmont>();
        board = TnBoard("TD1", "C5");
        // Each of the 26 floats gets its own value, from 0.001 to 0.026, so a field taken from the
        // wrong place or the wrong side shows in the results.
        float v[26];
        for (int i = 0; i < 26; ++i)
            v[i] = 0.001f * float(i + 1);
        std::memcpy(&board.InfoData, v, sizeof v);
        board.RPECumuleN = 0.031f, board.RPECumuleS = 0.032f;
        board.NSData.DUamontTabN = 1.25f, board.NSData.DUamontTabS = 1.5f;
        board.CalculASI.R0Ph2_N = 0.041f, board.CalculASI.X1Ph3_S = 0.042f;
        trunking.DebR.tRec = 27;
        std::memcpy(&trunking.InfoData, v, sizeof v);
        trunking.InfoData.R0PhPh = 0.01f, trunking.InfoData.R1PhPe = 0.03f, trunking.InfoData.XPhPe = 0.004f;
        trunking.RPECumuleN = 0.05f;
        trunking.KanData.UsKan = 400, trunking.HorsData.CosPhiK = 0.8f, trunking.HorsData.IBkan = 100;
        fer().Amont = TTRec::from(board);
    }
    // Circuit C1 with `contenu` asks through the scope.
    void Reuse(bool terre, C contenu)
    {
        TRecCir c = Circuit("C1", "TD1", 5);
        c.DataSais.CabContenu = contenu;
        ZAmontCirReutilisable(*window, c, terre);
    }
    // The calculation record's bytes, the object kept in place.
    std::vector<unsigned char> Octets()
    {
        const auto* p = reinterpret_cast<const unsigned char*>(&can());
        return {p, p + sizeof(TRecCan)};
    }
    // The record as CalculZAmontCir leaves it from `before`.
    std::vector<unsigned char> Direct(const TRecCan& before, bool terre, C contenu)
    {
        // Starts from `before` and puts it back afterwards, so the reference computation leaves no
        // trace and the call under test begins from the same record.
        can() = before;
        CalculZAmontCir(*window, "C1", terre, contenu);
        std::vector<unsigned char> o = Octets();
        can() = before;
        return o;
    }
    TRecTab board{};
    TRecKan trunking{};
};

TEST_F(UpstreamImpedanceReuse, AKeptAnswerLeavesTheRecordAsTheComputationDoes)
{
    const TRecCan before = can();
    for (const bool viaTrunking : {false, true}) {
        fer().Amont = viaTrunking ? TTRec::from(trunking) : TTRec::from(board);
        can().KLongCana = 0.5f;
        const TRecCan start = can();
        for (const bool terre : {false, true})
            for (const C contenu : {C::tc3PNT, C::tc3PN}) {
                const std::vector<unsigned char> expected = Direct(start, terre, contenu);
                // Each combination has its own scope: the first Reuse() has nothing to draw on and
                // must compute, the second can use the kept answer.
                const TUpstreamImpedanceScope scope;
                Reuse(terre, contenu);
                EXPECT_TRUE(Octets() == expected) << viaTrunking << terre << int(contenu);
                // Every reference overwritten by the trials in between comes back.
                can() = start;
                Reuse(terre, contenu);
                EXPECT_TRUE(Octets() == expected) << viaTrunking << terre << int(contenu) << " kept";
            }
        can() = before;
    }
}

TEST_F(UpstreamImpedanceReuse, AnotherUpstreamRecordTapOrEarthOptionIsWorkedOutAfresh)
{
    const TRecCan start = can();
    const TUpstreamImpedanceScope scope;
    Reuse(false, C::tc3PNT);
    const float pe = can().R0PhPeRefAMN;

    // The board's values filled in by SetUp are at most 0.026, so 0.5 can only come from the new
    // record. Editing `board` is not enough: it must be assigned to Amont again.
    board.InfoData.R0PhPeAmN = 0.5f;
    fer().Amont = TTRec::from(board);
    can() = start;
    Reuse(false, C::tc3PNT);
    EXPECT_FLOAT_EQ(can().R0PhPeRefAMN, 0.5f) << "a changed upstream record";
    EXPECT_NE(can().R0PhPeRefAMN, pe);

    fer().Amont = TTRec::from(trunking);
    can() = start;
    // Two taps on the same trunking record: its R0PhPh is 0.01, so moving KLongCana from 0 to 1
    // must add 0.01 to the phase reference.
    can().KLongCana = 0;
    Reuse(false, C::tc3PNT);
    const float atOrigin = can().R0PhPhRefAMN;
    can().KLongCana = 1;
    Reuse(false, C::tc3PNT);
    EXPECT_NEAR(can().R0PhPhRefAMN - atOrigin, 0.01, 1e-6) << "another tap on the trunking";

    fer().Amont = TTRec::from(board);
    window->FNormale->FData.ReseauTerre.TypeResTerre = TTypeReseauTerre::rt_MesureTe;
    window->FOptCalc.OptCalcCab.PresenceReseauTerre = false;
    Reuse(false, C::tc3PNT);
    EXPECT_EQ(can().R0PhTeRefAmN, 0);
    window->FOptCalc.OptCalcCab.PresenceReseauTerre = true;
    Reuse(false, C::tc3PNT);
    EXPECT_GT(can().R0PhTeRefAmN, 0) << "the earth network option changed";
}

TEST_F(UpstreamImpedanceReuse, AClosedScopeForgetsWhatItKept)
{
    const TRecCan start = can();
    {
        // With no UPS found the value comes from the board's InfoData; once FAsiTrouveN is set it
        // comes from CalculASI.R0Ph2_N, 0.041. The flag is therefore changed between scopes, not
        // inside one.
        const TUpstreamImpedanceScope scope;
        Reuse(false, C::tc3PNT);
        EXPECT_FLOAT_EQ(can().Ru0PhPh2AmN, board.InfoData.R0PhPhAmN);
    }
    // What the scope does not watch (a UPS found upstream) is seen by the next one.
    window->FAmont->FAsiTrouveN = true;
    can() = start;
    const TUpstreamImpedanceScope scope;
    Reuse(false, C::tc3PNT);
    EXPECT_FLOAT_EQ(can().Ru0PhPh2AmN, 0.041f);
}

TEST_F(UpstreamImpedanceReuse, WithoutAScopeEveryCallComputes)
{
    // The same flag change as in the previous test, but with no scope open the very next call must
    // see it.
    Reuse(false, C::tc3PNT);
    window->FAmont->FAsiTrouveN = true;
    Reuse(false, C::tc3PNT);
    EXPECT_FLOAT_EQ(can().Ru0PhPh2AmN, 0.041f);
}

} // namespace
} // namespace fer::calctest
