// The current a circuit's conductors are sized for, by where its overload
// protection sits and its kind, and the installation method's column.
#include "calc_fixture.h"

#include "calcrules/install_method.h"
#include "calcrules/required_current.h"
#include "calculation/c_amont.h"
#include "catalogues/dta_cons.h"
#include "records/rec_cir.h"

#include <cstring>

namespace fer::calctest {
namespace {

// The shared circuit has a design current of 100 A and its protection at position 1, its own
// device. A result of 100 in these tests therefore means the calculation fell back on the design
// current.
class RequiredCurrent : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        rec = Circuit("C1", "TD1", 5);
        rec.DataResult.IBC = 100;
        rec.PosThermique = 1;
    }
    // A fuse table of kind `kind` holding one fuse (position 2) of conventional current `i2`, of year `year`.
    void FuseTable(int kind, double i2, const char* year)
    {
        auto cons = std::make_shared<TDtaCons>();
        // Kind 7 fills the Fus table, 19 the gR one and anything else the gS one, matching the
        // ProtBase code that the test then gives the circuit.
        TConsSlot<TTypgG>& slot = kind == 7 ? cons->Fus : kind == 19 ? cons->FusGR : cons->FusGS;
        // Table positions count from 1, so index 1 is position 2, the number the test puts in
        // NumPRSur. The other two entries keep their defaults.
        std::vector<TTypgG> fuses(3);
        fuses[1].I2 = i2;
        slot.Assign(std::move(fuses));
        slot.Entete.Annee = QByteArray(year);
        can().DtaCons = cons;
    }
    TRecCir rec{};
};

TEST_F(RequiredCurrent, FusesOfTheCircuitByRatingTableAndYear)
{
    struct Case {
        int kind;
        float incc;
        int numPRSur;
        double i2;
        const char* year;
        bool parCalibre;
        double expected;
    };
    // A numPRSur of 0 stands for a fuse outside the table, where the factor depends on the rating:
    // 10 × 1.3 = 13 but 20 × 1.1 = 22. Inside the table, 29 / 1.45 = 20. The year decides for gR
    // and gS: the gR value 31 passes unchanged in 2020, and a gS fuse of 10 A gets the 1.3 factor
    // in 2022.
    const Case cases[] = {
        {7, 10, 0, 0, "2015", false, 13},         // out of the table: × 1.3 below 16 A
        {7, 20, 0, 0, "2015", false, 22},         // × 1.1 from 16 A
        {7, 20, 2, 29, "2015", false, 20},        // in the table: I2 / 1.45
        {7, 20, 2, 29, "2015", true, 20},         // the rating itself
        {19, 20, 2, 31, "2020", false, 31},       // gR table before 2021: the stored value
        {19, 20, 2, 29, "2021", false, 20},       // ... from 2021: I2 / 1.45
        {20, 20, 0, 0, "2019", false, 20},        // gS out of range before 2021: the rating
        {20, 10, 0, 0, "2022", false, 13},
    };
    for (const Case& c : cases) {
        // The table is replaced for each case, so nothing of the previous kind or year remains.
        FuseTable(c.kind, c.i2, c.year);
        rec.DataSais.ProtBase = uint8_t(c.kind);
        rec.DataForc.INCC = c.incc;
        can().NumPRSur = int16_t(c.numPRSur);
        EXPECT_NEAR(CalculIzRequis(*window, rec, c.parCalibre), c.expected, 1e-4)
            << c.kind << " " << c.incc << " " << c.year;
    }
}

TEST_F(RequiredCurrent, ByThePositionOfTheOverloadProtection)
{
    rec.DataSais.ProtBase = 1;
    rec.DataForc.INSUR = 63;
    EXPECT_DOUBLE_EQ(CalculIzRequis(*window, rec, false), 63) << "a breaker: its setting";
    // At position 4 the design current is multiplied by KSurC: 100 × 1.2 = 120. The comparison has
    // a tolerance because 1.2f is not exact once widened to double.
    rec.PosThermique = 4;
    rec.DataHors.KSurC = 1.2f;
    EXPECT_NEAR(CalculIzRequis(*window, rec, false), 120, 1e-4);
    rec.PosThermique = 2;
    EXPECT_DOUBLE_EQ(CalculIzRequis(*window, rec, false), 100) << "no upstream data: the design current";
    // A position with no rule of its own ends at the design current instead of failing.
    rec.PosThermique = 9;
    EXPECT_DOUBLE_EQ(CalculIzRequis(*window, rec, false), 100);
    rec.PosThermique = 1;
    rec.DataSais.ProtBase = 15;
    EXPECT_DOUBLE_EQ(CalculIzRequis(*window, rec, false), 100) << "no device: the design current";
}

TEST_F(RequiredCurrent, IncomingDeviceOfTheFedBoard)
{
    // Position 3 with this receiver type and circuit mode sends the calculation to the board fed
    // by the circuit, whose incoming device is a 32 A fuse of kind 7: 32 × 1.1 = 35.2, or 32 by
    // rating. The board's I2NeN of 40 is also carried into the circuit's I2ProtNe.
    rec.PosThermique = 3;
    rec.DataSais.TypRecepteur = 6;
    rec.DataSais.ModeCir = 1;
    TRecTab tab = Board("TD2", "TD1");
    tab.NSData.ProtecForceN = true;
    tab.TabData.ProtTabN = 7;
    tab.NSData.INCCProtN = 32;
    tab.I2NeN = 40;
    window->FRecFer.Aval = TTRec::from(tab);
    EXPECT_NEAR(CalculIzRequis(*window, rec, false), 35.2, 1e-4);
    EXPECT_FLOAT_EQ(rec.ConfHarmoV5.I2ProtNe, 40);
    EXPECT_NEAR(CalculIzRequis(*window, rec, true), 32, 1e-4);
    tab.NSData.ProtecForceN = false;
    // Aval is rebuilt from the changed board. The downstream function then answers 0, meaning no
    // usable device, and CalculIzRequis turns that into the design current of 100.
    window->FRecFer.Aval = TTRec::from(tab);
    EXPECT_DOUBLE_EQ(CalculIzRequisAval(*window, rec, false), 0) << "neither forced nor chosen";
    EXPECT_DOUBLE_EQ(CalculIzRequis(*window, rec, false), 100);
}

TEST_F(RequiredCurrent, HarmonicCurrentOfABreakerCircuitIsKeptOnlyWhenItsWholeAmpsAreLarger)
{
    rec.DataSais.ProtBase = 1;
    can().ProtFictiveCir = 1;
    rec.DataHors.KSurC = 1;
    rec.CirConformite.I2Prot = 100.9f;
    // Chosen so that 1.45 × IBC × KSurC comes to 100.4, just under the 100.9 of I2Prot: both are
    // 100 in whole amps, so I2 is kept.
    rec.DataResult.IBC = float(100.4 / 1.45);
    can().KHarmo = 1;
    EXPECT_NEAR(CalculISurchNeutre(*window, rec, 3, false, "Ph"), 100.9, 1e-4) << "100.4 against 100.9 keeps I2";
    // The harmonic factor lifts 100.4 to 120.48, now larger in whole amps than 100.9, so it
    // replaces I2. The next call, with the strict argument true, returns to 100.9 despite the same
    // factor.
    can().KHarmo = 1.2f;
    EXPECT_NEAR(CalculISurchNeutre(*window, rec, 3, false, "Ph"), 100.4 * 1.2, 1e-3);
    EXPECT_NEAR(CalculISurchNeutre(*window, rec, 3, true, "Ph"), 100.9, 1e-4) << "strict, neutral not protected";
    // With ProtNeutre 6 the neutral gets half of I2, 50.45, when asked for "Ne"; the phase in the
    // same state keeps the full 100.9.
    rec.CtrlX1.ProtNeutre = 6;
    EXPECT_NEAR(CalculISurchNeutre(*window, rec, 1, false, "Ne"), 100.9 / 2, 1e-4);
    EXPECT_NEAR(CalculISurchNeutre(*window, rec, 1, false, "Ph"), 100.9, 1e-4);
}

TEST_F(RequiredCurrent, NeutralSizedByItself)
{
    for (int prot : {3, 5, 9, 12, 13})
        EXPECT_TRUE(IsNeutreDimensionnant(*window, 3, UNIPOL, prot)) << prot;
    // Each refusal differs by one argument from the accepted call (3, UNIPOL, 3), so the three
    // conditions are shown to be needed separately.
    EXPECT_FALSE(IsNeutreDimensionnant(*window, 2, UNIPOL, 3));
    EXPECT_FALSE(IsNeutreDimensionnant(*window, 3, MULTIPOL, 3));
    EXPECT_FALSE(IsNeutreDimensionnant(*window, 3, UNIPOL, 6));
}

class MethodColumn : public StandardTablesFixture {};

TEST_F(MethodColumn, FoundWhateverTheLetterCaseAndEndedByAnEmptyCode)
{
    std::bitset<256> reported;
    const int c = ChercheModePose(*window, "e", reported, "C1", TContenu::tc3PNT);
    EXPECT_GT(c, 0);
    EXPECT_EQ(ChercheModePose(*window, "E", reported, "C1", TContenu::tc3PNT), c);
    // The rows end with a row whose code is empty: a code not in the table stops there and takes its column.
    TDtaCons2& t = can().DtaCons2;
    // Appends a closing row with an empty code at index `last`, which must be free in PoseCol. The
    // count grows by one, otherwise the search would not reach it.
    const int last = t.nbTypPose;
    t.PoseCol[std::size_t(last)] = TTypPos{};
    t.PoseCol[std::size_t(last)].MPR3 = 77;
    t.nbTypPose = int16_t(last + 1);
    can().IErrDon = 0;
    EXPECT_EQ(ChercheModePose(*window, "ZZ", reported, "C1", TContenu::tc3PNT), 77);
    // NumPoseCol counts from 1, so the row at index `last` is reported as last + 1.
    EXPECT_EQ(can().NumPoseCol, last + 1);
    EXPECT_EQ(can().IErrDon, 0);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(MethodColumn, UnknownMethodIsAnErrorOncePerCalculation)
{
    // The caller owns this set and passes it to both calls. It is how the second call knows that
    // the message was already given, so a fresh set would bring the message back.
    std::bitset<256> reported;
    EXPECT_EQ(ChercheModePose(*window, "ZZ", reported, "C1", TContenu::tc3PNT), 0);
    EXPECT_EQ(can().IErrDon, 1);
    EXPECT_EQ(can().NumPoseCol, 0);
    ChercheModePose(*window, "ZZ", reported, "C1", TContenu::tc3PNT);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("Mode de pose incorrect (C80)"));
}

TEST_F(MethodColumn, ColumnByArrangementLoadedConductorsAndInsulation)
{
    std::bitset<256> reported;
    // The assertion also protects the next line: an unknown method leaves NumPoseCol at 0, and
    // subtracting 1 would index outside the table.
    ASSERT_GT(ChercheModePose(*window, "E", reported, "C1", TContenu::tc3PNT), 0);
    const TTypPos& p = can().DtaCons2.PoseCol[std::size_t(can().NumPoseCol - 1)];
    // UNIPOL reads the U columns and TSEPAREE the M column, and the contents choose the digit:
    // tcPN and tc1PT load two conductors, tc3PPEN three.
    can().CabPol = UNIPOL;
    EXPECT_EQ(ColonneTableIz(*window, TContenu::tcPN), p.UPR2);
    EXPECT_EQ(ColonneTableIz(*window, TContenu::tc3PPEN), p.UPR3);
    can().CabPol = TSEPAREE;
    EXPECT_EQ(ColonneTableIz(*window, TContenu::tc1PT), p.MPR2);
    EXPECT_EQ(ColonneTableIz(*window, TContenu::tcNeant), 0);
    // An arrangement value for which no column is chosen gives 0, as do empty contents.
    can().CabPol = TypPol(3);
    EXPECT_EQ(ColonneTableIz(*window, TContenu::tc3PNT), 0);
}

} // namespace
} // namespace fer::calctest
