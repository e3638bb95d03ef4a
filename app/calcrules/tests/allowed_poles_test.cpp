// The allowed pole arrangements: the packed option and its Booleans, and the
// filter of the protection choice.
#include "calcrules/allowed_poles.h"

#include <gtest/gtest.h>
#include <cstring>

using namespace fer;

namespace {

TPolesBytes Bytes(std::initializer_list<uint8_t> v)
{
    uint8_t a[8] = {};
    int i = 0;
    for (uint8_t b : v)
        a[i++] = b;
    TPolesBytes p{};
    std::memcpy(&p, a, sizeof p);
    return p;
}

TEST(AllowedPoles, PackingThenUnpackingGivesTheBooleansBackButTnCFourPoles)
{
    // Every system and arrangement in turn, then everything at once.
    for (int bit = 0; bit < 5; ++bit)
        for (int arrangement = 0; arrangement < kPoleArrangements; ++arrangement) {
            TPolesBooleans b;
            TPoleBoolean* columns[] = {&b.PolesITSANSN, &b.PolesTT, &b.PolesTNS, &b.PolesITAVECN, &b.PolesTNC};
            (*columns[bit])[arrangement] = true;
            const TPolesBooleans back = PolesAutorises2Booleans(Booleans2PolesAutorises(b));
            const bool tncFourPole = bit == 4 && arrangement >= 4;
            if (tncFourPole)
                EXPECT_EQ(back, TPolesBooleans{}) << arrangement;
            else
                EXPECT_EQ(back, b) << bit << " " << arrangement;
        }
    // One byte per arrangement, one bit per system; bits 5 to 7 stay clear.
    TPolesBooleans all;
    for (TPoleBoolean* c : {&all.PolesITSANSN, &all.PolesTT, &all.PolesTNS, &all.PolesITAVECN, &all.PolesTNC})
        c->fill(true);
    const TPolesBytes packed = Booleans2PolesAutorises(all);
    uint8_t raw[8];
    std::memcpy(raw, &packed, 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(raw[i], i < 4 ? 31 : 15) << i;
    // A file that sets the TN-C bit on every arrangement unpacks it on the
    // first four only (1P1D to 3P3D): no four-pole arrangement under TN-C.
    const TPolesBooleans read = PolesAutorises2Booleans(Bytes({31, 31, 31, 31, 31, 31, 31, 31}));
    EXPECT_EQ(read.PolesTNC, (TPoleBoolean{true, true, true, true, false, false, false, false}));
    EXPECT_EQ(read.PolesTNS, (TPoleBoolean{true, true, true, true, true, true, true, true}));
    // A stray high bit in the file is not a system.
    EXPECT_EQ(PolesAutorises2Booleans(Bytes({0xE0})), TPolesBooleans{});
}

TEST(AllowedPoles, TheFilterTestsTheSystemsBitOfTheArrangementsByte)
{
    // 2P2D (code 2) allowed in TT and TN-S; 4P4D (code 4) in IT with neutral.
    const TPolesBytes poles = Bytes({0, 0, psbTT | psbTNS, 0, 0, psbITAvecNeutre, 0, 0});
    struct Case {
        uint8_t regNe, pole;
        bool allowed;
    } cases[] = {
        {2, 2, true},   {3, 2, true},   {1, 2, false}, {4, 2, false}, {4, 4, true},  {2, 4, false},
        {0, 2, true},   {0, 3, true},   // no system: always
        {6, 2, true},   {7, 2, false},  // other values are masks: TT + TN-S; with IT
        {2, 7, false},  {0, 7, false},  // 7 is no arrangement's code
        {3, 11, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsPoleFiltreAutorise(poles, c.regNe, c.pole), c.allowed) << int(c.regNe) << " " << int(c.pole);
    EXPECT_EQ(PoleArrangementOfCode(12), 7);
    EXPECT_EQ(PoleArrangementOfCode(7), -1);
}

} // namespace
