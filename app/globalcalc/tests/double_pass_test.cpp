// A circuit fed by both supplies is sized once per supply: the conductors
// that need more copper win, and each result keeps its worst case.
#include "globalcalc/calc_circuit.h"
#include "records/rec_cir.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// Builds the outcome of one supply's pass. Neutral and PE get one conductor each at the phase
// section, so a test that needs them to differ overwrites those fields afterwards.
TRecCir Pass(int16_t nbPh, float sPh, const char* critere)
{
    TRecCir r{};
    r.DataForc.NBCPH = nbPh;
    r.DataForc.SPH = sPh;
    r.DataForc.NBCN = 1;
    r.DataForc.SN = sPh;
    r.DataForc.NBCPE = 1;
    r.DataForc.SPE = sPh;
    r.DataResult.Critere.setText(critere);
    return r;
}

} // namespace

TEST(DoublePass, TheConductorsThatNeedMoreCopperWin)
{
    // Plain fields hold the normal pass, those ending in S the backup pass, and those ending in
    // Kept what must remain after the merge.
    struct Case {
        int16_t nb;
        float s;
        int16_t nbS;
        float sS;
        const char* critere;
        const char* critereS;
        int16_t nbKept;
        float sKept;
        const char* critereKept;
    } cases[] = {
        {1, 16, 1, 25, "#2", "#4!", 1, 25, "#4!"},    // larger backup section, further criterion
        {1, 25, 1, 16, "#2", "#4!!", 1, 25, "#2"},    // the normal section is larger
        {1, 50, 2, 25, "#2", "#2", 2, 25, "#2"},      // equal copper, more conductors
        {2, 25, 1, 50, "#2", "#4!", 2, 25, "#2"},     // equal copper, fewer conductors
        {1, 16, 1, 25, "#4!!", "#2!", 1, 25, "#4!!"}, // taken, but its criterion is nearer
    };
    // Copper is count times section: 1 x 50 ties with 2 x 25, and the tie goes to the larger count
    // whichever pass holds it. The criterion moves only when the backup conductors are taken and
    // theirs is further.
    for (const Case& c : cases) {
        TRecCir rec = Pass(c.nb, c.s, c.critere);
        const TRecCir secours = Pass(c.nbS, c.sS, c.critereS);
        // The merge writes its choice into the first record, so both are rebuilt for each row.
        ChoixConducteursDouble(rec, secours);
        EXPECT_EQ(rec.DataForc.NBCPH, c.nbKept) << c.critere << " " << c.critereS;
        EXPECT_EQ(float(rec.DataForc.SPH), c.sKept) << c.critere << " " << c.critereS;
        EXPECT_EQ(rec.DataResult.Critere.text(), QString::fromUtf8(c.critereKept)) << c.critere << " " << c.critereS;
    }
    // Neutral and PE are chosen each on its own.
    TRecCir rec = Pass(1, 25, "#2");
    TRecCir secours = Pass(1, 16, "#2");
    // The backup wins the neutral (35 over 25) and the PE (2 x 16 = 32 over 25) but loses the
    // phases (16 under 25).
    secours.DataForc.SN = 35;
    secours.DataForc.NBCPE = 2;
    secours.DataForc.SPE = 16;
    ChoixConducteursDouble(rec, secours);
    EXPECT_EQ(float(rec.DataForc.SPH), 25.0f);
    EXPECT_EQ(float(rec.DataForc.SN), 35.0f);
    EXPECT_EQ(rec.DataForc.NBCPE, 2);
    EXPECT_EQ(float(rec.DataForc.SPE), 16.0f);
}

TEST(DoublePass, EachResultKeepsItsWorstCase)
{
    TRecCir rec{}, secours{};
    // The worse value alternates between the two records, so keeping either one whole would fail.
    rec.CtrlX1.ICC3 = 9000, secours.CtrlX1.ICC3 = 12000;
    rec.DataResult.ICCMaxAm = 12, secours.DataResult.ICCMaxAm = 9;
    rec.DataResult.DUTotal = 2.5f, secours.DataResult.DUTotal = 3.1f;
    rec.CtrlX1.ICC2Min = 4000, secours.CtrlX1.ICC2Min = 3000;
    rec.CtrlX1.ICC1 = 2500, secours.CtrlX1.ICC1 = 2600;
    // Despite its name, the smaller value is the one kept here: 700, not 900.
    rec.DataResult.IrMagMax = 900, secours.DataResult.IrMagMax = 700;
    rec.CirConformite.PdCMonoDJ = 6, secours.CirConformite.PdCMonoDJ = 10;
    // Zero means not computed, so a plain minimum would wrongly give 0.
    rec.CtrlX1.ID = 0, secours.CtrlX1.ID = 1800;
    FusionneResultatsDouble(rec, secours);
    EXPECT_EQ(float(rec.CtrlX1.ICC3), 12000.0f);
    EXPECT_EQ(float(rec.DataResult.ICCMaxAm), 12.0f);
    EXPECT_EQ(float(rec.DataResult.DUTotal), 3.1f);
    EXPECT_EQ(float(rec.CtrlX1.ICC2Min), 3000.0f);
    EXPECT_EQ(float(rec.CtrlX1.ICC1), 2500.0f);
    EXPECT_EQ(float(rec.DataResult.IrMagMax), 700.0f);
    EXPECT_EQ(double(rec.CirConformite.PdCMonoDJ), 10.0);
    EXPECT_EQ(float(rec.CtrlX1.ID), 1800.0f) << "the fault current computed in one pass only is kept";
    // The backup record still holds 1800.
    rec.CtrlX1.ID = 1500;
    FusionneResultatsDouble(rec, secours);
    EXPECT_EQ(float(rec.CtrlX1.ID), 1500.0f) << "both computed: the smaller";
}
