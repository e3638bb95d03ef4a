// Building circuits' symbol lines with the shipped library and protection
// tables: the protection block from the tables, the busbar levels and their
// compaction, the receiver, the content, and what a built line keeps.
#include "fake_host.h"
#include "shipped_library.h"

#include <gtest/gtest.h>

using namespace fer;
using fer::test::Id;

namespace {

constexpr int kVrt[] = {0, 1, 1, 16};

// The record starts zeroed, so its symbol line is all empty cells and its rebuild flag is clear; a
// first build fills such a line without the flag. The defaults, base 2 with ProtUC 1, select the
// curve-C breaker.
TRecCir Lighting(uint8_t base = 2, uint8_t uc = 1)
{
    TRecCir c{};
    c.DataSais.TypRecepteur = 3;
    c.DataSais.ProtBase = base;
    c.DataSais.ProtUC = uc;
    c.DataSais.CabContenu = TContenu::tcPNT;
    return c;
}

TSymbolLine Line(const TRecCir& c) { return TSymbolLine::From(c.DataUnif.Symboles); }

// Googletest makes a new fixture for each test, so dao and host start fresh, while the symbol
// library is opened once and shared. The builder has no project until a test sets dao.Parent to
// host.
struct LineBuilder : ::testing::Test {
    TBaseDAO dao = test::ShippedBuilder();
    test::TFakeHost host;
    uint8_t vrt = test::ShippedLibrary().Idc_Vrt();
    uint8_t nul = test::ShippedLibrary().Idc_Nul();
    // Continuity 38 is 2 + 4 + 32: left to right, left to bottom and bottom to right, so the tee
    // joins the busbar to the line below. The crossing has just 2, left to right.
    uint8_t tee = Id(3, 6, 2, 38), crossing = Id(3, 6, 2, 2);
    // A complement of 0 matches any, so contentPNT is the first symbol of kind 5 in list order.
    uint8_t curveC = Id(1, 3, 1, 16), contentPNT = Id(2, 5, 0, 16), lamp = Id(3, 3, 1, 16);
    bool Build(TRecCir& c, bool bIsTab = true)
    {
        QString retires;
        return dao.BuildCir(c, bIsTab, retires, false);
    }
};

} // namespace

TEST_F(LineBuilder, ShippedLibraryHasItsSpecialSymbols)
{
    ASSERT_NE(vrt, 0);
    EXPECT_NE(nul, 0);
    EXPECT_NE(nul, vrt);
    EXPECT_EQ(test::ShippedLibrary().Idc_Hrt(), Id(0, 0, 0, 2));
    // A search without a match falls back to the vertical line, so an id equal to vrt would mean
    // the symbol was not found and later comparisons would prove nothing.
    EXPECT_NE(tee, vrt);
    EXPECT_NE(curveC, vrt);
}

TEST_F(LineBuilder, ALightingLineOfZerosGetsTeeBlockContentAndReceiver)
{
    TRecCir c = Lighting();
    EXPECT_TRUE(Build(c));
    const TSymbolLine l = Line(c);
    EXPECT_EQ(l[1], tee);
    EXPECT_EQ(l[2], curveC); // the '.ptc' block of a curve-C breaker, from position 2
    EXPECT_EQ(l[9], contentPNT);
    EXPECT_EQ(l[10], lamp);
    // Cells between the block and the content are filled with the vertical line, which keeps the
    // circuit continuous from position 2 down to 9.
    for (int p : {3, 4, 5, 6, 7, 8})
        EXPECT_EQ(l[p], vrt) << p;
    // Bit 8 of WfStPage is the rebuild flag: the tests set it to have an existing line built
    // again, and it must be clear after a build.
    EXPECT_EQ(c.DataUnif.WfStPage & 8, 0);
}

TEST_F(LineBuilder, TheBaseChoosesTheBreakerOfTheBlock)
{
    struct Case {
        uint8_t base, uc;
        int kind; // protection kind at position 2
    } cases[] = {{1, 1, 1}, {1, 2, 2}, {2, 2, 4}, {3, 1, 5}, {4, 1, 7}, {5, 1, 9}, {7, 1, 12}, {11, 1, 16}, {13, 1, 19}};
    // Each case takes a new zeroed record, so no cell of the previous block can leak into the
    // next. ProtUC matters as well as the base: base 1 gives kind 1 with ProtUC 1 and kind 2 with
    // ProtUC 2.
    for (const Case& k : cases) {
        TRecCir c = Lighting(k.base, k.uc);
        Build(c);
        EXPECT_EQ(Line(c)[2], Id(1, k.kind, 1, 16)) << int(k.base) << "/" << int(k.uc);
    }
    // Base 6: breaker and overload relay.
    TRecCir c = Lighting(6, 1);
    Build(c);
    EXPECT_EQ(Line(c)[2], Id(1, 1, 1, 16));
    EXPECT_EQ(Line(c)[3], Id(5, 1, 0, 16));
}

TEST_F(LineBuilder, UnderABusbarOfLevelThreeTheLineIsCompacted)
{
    dao.Parent = &host;
    host.levels["JDB2"] = 3;
    TRecCir c = Lighting();
    // Without a busbar name the host answers 0 levels and the tee sits at position 1. This line is
    // the reference for the compacted one.
    Build(c);
    const TSymbolLine level1 = Line(c);
    c.DataSais.JdbAmont.setText("JDB2");
    c.DataUnif.WfStPage |= 8;
    EXPECT_TRUE(Build(c));
    const TSymbolLine l = Line(c);
    // Three levels take three cells: two crossings, then the tee on the third. The nine cells
    // below the first tee must fit into seven, so the six vertical fillers of positions 3 to 8
    // shrink to four, at 5 to 8.
    EXPECT_EQ(l[1], crossing);
    EXPECT_EQ(l[2], crossing);
    EXPECT_EQ(l[3], tee);
    // The seven cells below: the block and the filler compacted down, content and receiver last.
    EXPECT_EQ(l[4], curveC);
    EXPECT_EQ(l[9], level1[9]);
    EXPECT_EQ(l[10], level1[10]);
    for (int p = 5; p <= 8; ++p)
        EXPECT_EQ(l[p], vrt) << p;
}

TEST_F(LineBuilder, ALineAlreadyBuiltIsLeftAloneUntilFlagged)
{
    TRecCir c = Lighting();
    Build(c);
    const TSymbolLine built = Line(c);
    c.DataSais.ProtBase = 4; // the data change, the flag is clear
    // False means the line was not rebuilt: it still shows the old breaker although base 4 now
    // calls for kind 7.
    EXPECT_FALSE(Build(c));
    EXPECT_EQ(Line(c), built);
    c.DataUnif.WfStPage |= 8;
    EXPECT_TRUE(Build(c));
    EXPECT_EQ(Line(c)[2], Id(1, 7, 1, 16));
}

TEST_F(LineBuilder, ABusbarBeyondTenLevelsLeavesTheLine)
{
    dao.Parent = &host;
    // Eleven levels cannot fit into the ten positions of a line, so even a flagged build returns
    // false and keeps the old cells.
    host.levels["DEEP"] = 11;
    TRecCir c = Lighting();
    Build(c);
    const TSymbolLine built = Line(c);
    c.DataSais.JdbAmont.setText("DEEP");
    c.DataUnif.WfStPage |= 8;
    EXPECT_FALSE(Build(c));
    EXPECT_EQ(Line(c), built);
}

TEST_F(LineBuilder, ATrunkingLineKeepsTheUsersTrunkingTee)
{
    TRecCir c = Lighting();
    // With bIsTab false the tee is of kind 7 instead of 6, with the same continuity. The second,
    // flagged build checks that this tee survives a rebuild.
    Build(c, false);
    EXPECT_EQ(Line(c)[1], Id(3, 7, 2, 38));
    c.DataUnif.WfStPage |= 8;
    Build(c, false);
    EXPECT_EQ(Line(c)[1], Id(3, 7, 2, 38));
}

TEST_F(LineBuilder, ATransformerFeedingAnEarthingChangeTakesTheAutotransformerUnderSchemaOne)
{
    dao.Parent = &host;
    host.transfos["TR1"] = 2;
    host.schemaAmont = 1;
    TRecCir c = Lighting(1, 1);
    c.DataSais.TypRecepteur = 9;
    // RepAval names the board whose TypeTransfo the host returns. The receiver then depends on
    // SchemaAmont as well: complement 3 under schema 1, complement 5 under schema 3.
    c.CtrlX2.RepAval.setText("TR1");
    Build(c);
    EXPECT_EQ(Line(c)[10], Id(3, 9, 3, 16));
    host.schemaAmont = 3;
    c.DataUnif.WfStPage |= 8;
    Build(c);
    EXPECT_EQ(Line(c)[10], Id(3, 9, 5, 16));
}

TEST_F(LineBuilder, ASecondDeviceFollowsTheTableBlockThatReplacesTwoDevices)
{
    // A lighting circuit whose line holds a breaker, a fuse and an off-peak
    // contactor below them; the base becomes a plain breaker (one device).
    TRecCir c = Lighting(1, 1);
    Build(c);
    TSymbolLine l = Line(c);
    l[2] = Id(1, 1, 1, 16);
    l[3] = Id(1, 11, 1, 16);
    l[4] = Id(1, 22, 1, 16);
    // Line() returned a copy, so the edited cells must be written back into the record before the
    // rebuild.
    l.To(c.DataUnif.Symboles);
    c.Appareil2Data.Appareil2Present = true;
    c.Appareil2Data.TypeAppareil2 = 22;
    c.DataUnif.WfStPage |= 8;
    Build(c);
    const TSymbolLine after = Line(c);
    EXPECT_EQ(after[2], Id(1, 1, 1, 16));
    // The fuse's cell becomes a plain vertical line: the new block covers positions 2 and 3 though
    // it holds one device, which leaves position 4 for the contactor.
    EXPECT_EQ(after[3], vrt);
    EXPECT_EQ(after[4], Id(1, 22, 1, 16)); // the contactor, back at its place
    EXPECT_TRUE(c.Appareil2Data.Appareil2Present);
}

TEST_F(LineBuilder, AnOffPeakContactorIsCodedFortyAndDrawnAgain)
{
    TSymbolLine l;
    l[1] = Id(1, 1, 1, 16);
    l[2] = Id(1, 22, 1, 16);
    TProt3 codes;
    // The result counts the devices coded, here two, and an unused place holds code 1. Breaker
    // kind 1 gives code 2, its kind plus one, but the contactor of kind 22 gives 40 rather than
    // 23.
    EXPECT_EQ(dao.GetProt3Line(codes, l), 2);
    EXPECT_EQ(codes[0], 2);
    EXPECT_EQ(codes[1], 40);
    EXPECT_EQ(codes[2], 1);
    EXPECT_EQ(dao.CodeToSymbol(40), Id(1, 22, 1, 16));
    // The breaker curves of a general-purpose breaker, coded with a base.
    l[1] = Id(1, 1, 1, 16);
    // Given a base and ProtUC, the generic breaker takes the code of the breaker they select: 2
    // and 2 select kind 4, hence 5, and 4 and 1 select kind 7, hence 8.
    dao.GetProt3Line(codes, l, 2, 2);
    EXPECT_EQ(codes[0], 5);
    dao.GetProt3Line(codes, l, 4, 1);
    EXPECT_EQ(codes[0], 8);
    // The same codes variable is reused, so an empty line must reset what the previous call left
    // there.
    dao.GetProt3Line(codes, TSymbolLine{});
    EXPECT_EQ(codes, TProt3{});
}

TEST_F(LineBuilder, TheAgreementTestRefusesTwoProtectiveDevices)
{
    // These are codes, not symbol ids: 4 is the curve-C breaker of kind 3, 12 stands for kind 11
    // and 1 is an empty place.
    TProt3 breaker{{4, 1, 1}}, withRelay{{4, 23, 1}}, two{{4, 12, 1}}, none{{1, 1, 1}};
    EXPECT_TRUE(dao.AgreementTest(2, 1, breaker));
    EXPECT_TRUE(dao.AgreementTest(2, 1, withRelay));
    EXPECT_FALSE(dao.AgreementTest(2, 1, two));
    EXPECT_FALSE(dao.AgreementTest(13, 1, breaker)); // a contactor base starts with the contactor
    EXPECT_TRUE(dao.AgreementTest(15, 1, none));
    EXPECT_FALSE(dao.AgreementTest(15, 1, breaker)); // no protection: a breaker is refused
    // ProtectionChoice works in place: ids goes in holding codes and comes back holding symbol
    // ids, so it gets a copy. On disagreement the block for base 2 replaces both devices, leaving
    // the breaker and a vertical line.
    TProt3 ids = two;
    const TProtBlockChoice ch = dao.ProtectionChoice(2, 1, ids, true);
    EXPECT_FALSE(ch.agreed);
    EXPECT_EQ(ch.K, 1);
    EXPECT_EQ(ids[0], Id(1, 3, 1, 16));
    EXPECT_EQ(ids[1], vrt);
}

TEST_F(LineBuilder, AMotorOnADriveGetsTheDriveAndLosesItWhenSwitchedOff)
{
    TRecCir c = Lighting(4, 1);
    c.DataSais.TypRecepteur = 1;
    c.DataSais.CabContenu = TContenu::tc3PT;
    c.CirVariateur = true;
    Build(c);
    // FindIdxObjet gives 0 when the line holds no such symbol, which is possible because positions
    // start at 1.
    EXPECT_NE(dao.FindIdxObjet(4, 2, 6, -1, Line(c)), 0);
    EXPECT_EQ(Line(c)[10], Id(3, 1, 1, 16));
    c.CirVariateur = false;
    c.DataUnif.WfStPage |= 8;
    Build(c);
    EXPECT_EQ(dao.FindIdxObjet(4, 2, 6, -1, Line(c)), 0);
}

TEST_F(LineBuilder, AChargingPointTakesTheChargingReceiver)
{
    TRecCir c = Lighting(2, 2);
    c.DataSais.TypRecepteur = 5;
    // CirAttr1 changes the complement and not the kind: 10 gives complement 12, and 0 returns to
    // the ordinary complement 1 on the next flagged build.
    c.CirAttr1 = 10;
    Build(c);
    EXPECT_EQ(Line(c)[10], Id(3, 5, 12, 16));
    c.CirAttr1 = 0;
    c.DataUnif.WfStPage |= 8;
    Build(c);
    EXPECT_EQ(Line(c)[10], Id(3, 5, 1, 16));
}

// A motor is drawn single-phase (1~) on a cable of one or two phases and
// three-phase (3~) on three phases, and its symbol follows its cable when the line
// is rebuilt.
TEST_F(LineBuilder, AMotorIsDrawnWithTheNumberOfPhasesOfItsCable)
{
    const uint8_t three = Id(3, 1, 1, 16), single = Id(3, 1, 3, 16);
    // A missing single-phase symbol would come back as vrt, so the test stops here rather than
    // compare against a fallback.
    ASSERT_NE(single, vrt) << "the library's single-phase motor";
    ASSERT_NE(single, three);
    const struct {
        TContenu contenu;
        bool single;
    } cases[] = {
        {TContenu::tc3PT, false}, {TContenu::tc3PNT, false}, {TContenu::tc3PPEN, false}, {TContenu::tc3P, false},
        {TContenu::tcPNT, true},  {TContenu::tcPN, true},    {TContenu::tc2PT, true},    {TContenu::tc1PT, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(int(k.contenu));
        TRecCir c = Lighting(4, 1);
        c.DataSais.TypRecepteur = 1;
        c.DataSais.CabContenu = k.contenu;
        Build(c);
        EXPECT_EQ(Line(c)[10], k.single ? single : three);
    }
    TRecCir c = Lighting(4, 1);
    c.DataSais.TypRecepteur = 1;
    c.DataSais.CabContenu = TContenu::tc3PT;
    Build(c);
    // The same record is now rebuilt over a motor already drawn, in both directions, to show that
    // the old symbol at position 10 is replaced rather than kept.
    c.DataSais.CabContenu = TContenu::tcPNT;
    c.DataUnif.WfStPage |= 8;
    Build(c);
    EXPECT_EQ(Line(c)[10], single);
    c.DataSais.CabContenu = TContenu::tc3PNT;
    c.DataUnif.WfStPage |= 8;
    Build(c);
    EXPECT_EQ(Line(c)[10], three);
}
