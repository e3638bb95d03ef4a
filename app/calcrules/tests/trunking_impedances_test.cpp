#include "calc_fixture.h"

#include "calcrules/trunking_impedances.h"

namespace fer::calctest {
namespace {

class TrunkingImpedances : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        rec = Circuit("C1", "TD1", 7);
        rec.DataSais.ProtBase = 1;
        TRecCan& c = can();
        // Distinct values, so that each kind shows which one it took.
        c.R0PhPhKan = 1, c.R0PhNKan = 2, c.R1PhPhKan = 3, c.R1PhNkan = 4, c.R2PhPhKan = 5, c.R2PhNKan = 6;
        c.R1PhPEkan = 7, c.R2PhPeKan = 8;
    }
    void Trunking(uint8_t distr, int16_t length = 0)
    {
        TRecKan k{};
        k.DebR.tRec = 27;
        k.KanData.TypDistrKan = distr;
        k.KanData.LongKan = length;
        fer().Aval = TTRec::from(k);
    }
    TRecCir rec{};
};

TEST_F(TrunkingImpedances, FaultLoopTakesTheTemperatureCaseOfItsProtection)
{
    const struct {
        uint8_t base;  // 7 a fuse (state 1), 1 a breaker (state 2, 3 with a delay)
        int16_t tempo; // short-time delay, ms
        uint8_t distr; // distribution kind of the trunking: 1, 2, 5 distribute (class 2)
        bool cenelec, tfSup;
        int kind;
        float r;
    } rows[] = {
        {1, 0, 3, true, false, 11, 3},  // breaker, CENELEC: second case
        {7, 0, 3, true, false, 11, 5},  // fuse: third case
        {1, 0, 3, false, false, 11, 5}, // outside CENELEC: third case
        {1, 0, 3, true, false, 12, 4},  {7, 0, 3, true, false, 12, 6}, {1, 0, 3, true, false, 13, 2},
        {1, 0, 3, true, false, 1, 1},   {1, 0, 3, true, false, 3, 7}, // class 1, breaker
        {7, 0, 3, true, false, 3, 7},                                 // class 1, fuse, time not exceeded
        {7, 0, 3, true, true, 3, 8},                                  // class 1, fuse, time exceeded
        {1, 0, 2, true, false, 3, 7},                                 // class 2, state 2
        {1, 50, 2, true, false, 3, 8},                                // class 2, delayed breaker (state 3)
        {7, 0, 5, true, false, 3, 8},                                 // class 2, fuse
        {7, 0, 5, false, false, 3, 7},                                // outside CENELEC: the second case
    };
    for (const auto& r : rows) {
        rec.DataSais.ProtBase = r.base;
        rec.CtrlX1.Tempo = r.tempo;
        can().DefVar.BCENELEC = r.cenelec;
        can().TfSupTAdmUC = r.tfSup;
        Trunking(r.distr);
        EXPECT_EQ(CalculZBoucleKana(*window, rec, r.kind), r.r)
            << "base " << int(r.base) << " tempo " << r.tempo << " distr " << int(r.distr) << " kind " << r.kind;
    }
    rec.DataSais.TypRecepteur = 6;
    EXPECT_EQ(CalculZBoucleKana(*window, rec, 11), 0) << "no trunking fed";
}

TEST_F(TrunkingImpedances, CatalogueValuesPerKmForTheTrunkingsLength)
{
    TImpedKan perKm;
    perKm.R0PhPh = 0.5f, perKm.R1PhN = 0.8f, perKm.R2PhPe = 1.5f, perKm.XPh = 0.1f, perKm.XPhPE = 0.2f;
    Trunking(1, 200);
    window->FNormale->FData.Frequence = 2; // 60 Hz
    CalculRXKana(*window, 3, perKm);
    EXPECT_FLOAT_EQ(can().R0PhPhKan, 0.1f);
    EXPECT_FLOAT_EQ(can().R1PhNkan, 0.16f);
    EXPECT_FLOAT_EQ(can().R2PhPeKan, 0.3f);
    EXPECT_FLOAT_EQ(can().XPhKan, 0.024f);
    EXPECT_FLOAT_EQ(can().XPhPEKan, 0.048f);
    EXPECT_EQ(can().R0PhNKan, 0);
    window->FNormale->FData.Frequence = 3; // direct current: no reactance
    CalculRXKana(*window, 3, perKm);
    EXPECT_EQ(can().XPhKan, 0);
    EXPECT_FLOAT_EQ(can().R0PhPhKan, 0.1f);
    CalculRXKana(*window, 0, perKm);
    EXPECT_EQ(can().R0PhPhKan, 0) << "no type: cleared";
    EXPECT_EQ(can().R2PhPhKan, 0);
}

} // namespace
} // namespace fer::calctest
