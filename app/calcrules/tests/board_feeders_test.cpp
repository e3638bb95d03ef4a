/*
 * Exercises what a board receives from its feeders: voltages walked down the network,
 * compatibility of a normal and a backup feeder, resulting contents, available currents, the UPS
 * correction and upstream short-circuit currents. Tests add boards and circuits to the project, or
 * place records directly in the calculation record fer(), call one rule, then read the stored
 * board or fer() and can() back. Boards are linked by name alone, so a feeder's upstream and
 * downstream names have to match the boards added.
 */
#include "calc_fixture.h"

#include "calcrules/board_feeders.h"
#include "calcrules/board_upstream_currents.h"
#include "calcrules/downstream_walk.h"
#include "calculation/c_amont.h"

#include <cmath>
#include <cstring>

namespace fer::calctest {
namespace {

using C = TContenu;

// MakeBoard only builds a record, which a test then adds or puts in fer(). ReadBoard fetches a
// fresh copy from the project, so a copy taken before a walk does not show what the walk wrote.
class BoardFeeders : public CalcFixture {
protected:
    TRecTab MakeBoard(const QString& rep, const QString& feeder, int16_t us, C contenu)
    {
        TRecTab t = Board(rep, feeder);
        t.DebR.tRec = 26;
        t.TabData.UsTab = us;
        t.TabData.TabNeutre = 3;
        t.HorsData.ContenuTab = contenu;
        // The phase has to agree with the contents, since the voltage rule divides by √3 only
        // under a TetraPh upstream. Contents other than PN and PNT count as TetraPh here,
        // two-phase ones included.
        t.HorsData.TabPhase = contenu == C::tcPN || contenu == C::tcPNT ? TPhase::MonoPh : TPhase::TetraPh;
        return t;
    }
    TRecTab ReadBoard(const QString& rep)
    {
        // Zeroed first, so a failed read records a failure and the test goes on with an empty
        // board.
        TTRec r{};
        EXPECT_TRUE(window->LitTabKan(rep, r)) << rep.toStdString();
        return r.Tab;
    }
};

TEST_F(BoardFeeders, VoltagesGoDownEveryBoardOnceEvenThroughALoop)
{
    Add(MakeBoard("TGBT", "", 400, C::tc3PNT));
    Add(MakeBoard("TD1", "F1", 0, C::tc3PNT));
    Add(MakeBoard("TD2", "F2", 0, C::tcPN));
    Add(Feeder("F1", "TGBT", "TD1"));
    Add(Feeder("F2", "TD1", "TD2"));
    // TD2 ends up at 231 V, so passing round the loop again would overwrite TD1's 400 V.
    Add(Feeder("F3", "TD2", "TD1")); // a loop back to TD1
    CalculAvalSource(*window);
    EXPECT_EQ(ReadBoard("TD1").TabData.UsTab, 400);
    EXPECT_EQ(ReadBoard("TD1").TabData.U0Tab, 420);
    EXPECT_EQ(ReadBoard("TD2").TabData.UsTab, 231) << "single phase under a four-wire board";
    EXPECT_EQ(ReadBoard("TD2").TabData.U0Tab, 243);

    // The changed copy must be written back before the update, which looks at the stored boards.
    // MajTensionsAval goes down one level only, so TD2 keeps 231 V until ParcourtAval divides
    // TD1's new 230 V by √3: 132.79, so 133.
    TRecTab tgbt = ReadBoard("TGBT");
    tgbt.TabData.UsTab = 230;
    window->EcritTabKan("TGBT", TTRec::from(tgbt));
    MajTensionsAval(*window, TTRec::from(ReadBoard("TGBT")));
    EXPECT_EQ(ReadBoard("TD1").TabData.UsTab, 230);
    EXPECT_EQ(ReadBoard("TD2").TabData.UsTab, 231) << "only the boards fed from TGBT itself";
    ParcourtAval(*window, "TGBT");
    EXPECT_EQ(ReadBoard("TD2").TabData.UsTab, 133) << "the walk goes on below TD1";
}

TEST_F(BoardFeeders, NetworksOfTwoFeedersAreCompatible)
{
    // The pole codes can decide between rows of equal contents: PEN with 3PNT passes at 4/10 and
    // fails at 3/3.
    const struct {
        C n, s;
        uint8_t poleN, poleS;
        bool ok;
    } rows[] = {{C::tc3PT, C::tc3P, 3, 3, true},       {C::tc3PT, C::tc3PNT, 3, 3, false},
                {C::tc3PNT, C::tc3PN, 3, 3, true},     {C::tc3PN, C::tc3P, 3, 4, true},
                {C::tcPN, C::tcPNT, 1, 1, true},       {C::tc3PPEN, C::tc3PPEN, 0, 20, true},
                {C::tc3PPEN, C::tc3PPEN, 4, 3, false}, {C::tc3PPEN, C::tc3PNT, 4, 10, true},
                {C::tc3PPEN, C::tc3PNT, 3, 3, false},  {C::tc2P, C::tc2PT, 1, 1, true},
                {C::tc1P, C::tc1P, 7, 7, false}};
    for (const auto& r : rows)
        EXPECT_EQ(TypesReseauCompatibles(r.n, r.s, r.poleN, r.poleS), r.ok)
            << int(r.n) << "/" << int(r.s) << " " << int(r.poleN) << "/" << int(r.poleS);
}

TEST_F(BoardFeeders, PenBoardWithAFourPoleFeederCarriesANeutral)
{
    TRecTab t = MakeBoard("TD1", "F1", 400, C::tc3PPEN);
    t.TabData.ProtTabN = 1;
    t.NSData.PolProtN = 3;
    VerifProtTabPEN(t);
    EXPECT_EQ(t.HorsData.ContenuTab, C::tc3PPEN);
    // The first call left the contents at PEN, so the pole code is the only input that changes
    // between the two calls.
    t.NSData.PolProtN = 4;
    VerifProtTabPEN(t);
    EXPECT_EQ(t.HorsData.ContenuTab, C::tc3PNT);
}

TEST_F(BoardFeeders, TwoFeedersOfABoard)
{
    window->FAmont = std::make_unique<TCAmont>();
    window->FAmont->FSchemaReseauA = 3;
    // The name SRC makes the normal supply itself stand as a feeder of TD1, next to the circuit
    // FS. Its voltage and earthing system then come from FNormale, not from a circuit record.
    window->FNormale->FData.Repere.setText("SRC");
    window->FNormale->FData.Schema = 3;
    window->FNormale->FData.UTransfo = 400;
    Add(MakeBoard("TGBT", "", 400, C::tc3PNT));
    Add(Feeder("FS", "TGBT", "TD1"));
    fer().Aval = TTRec::from(MakeBoard("TD1", "SRC", 400, C::tc3PNT));
    const TRecCir fs = Feeder("FS", "TGBT", "TD1");
    EXPECT_EQ(VerifTensionsAlimTab(*window, "FS", fs, "fs"), 0) << "the same circuit twice";
    EXPECT_EQ(VerifTensionsAlimTab(*window, "SRC", fs, "FS"), 0);
    window->FNormale->FData.UTransfo = 401;
    EXPECT_EQ(VerifTensionsAlimTab(*window, "SRC", fs, "FS"), 0) << "within 0.3 %";
    // 401 V is 0.25 % from 400 V and passes; 420 V is 5 % away, returns 2 and marks the downstream
    // board with 16.
    window->FNormale->FData.UTransfo = 420;
    EXPECT_EQ(VerifTensionsAlimTab(*window, "SRC", fs, "FS"), 2);
    EXPECT_EQ(fer().Aval.Tab.HorsData.ErroneTab, 16);
    // The voltage is still 420 V, so both faults are present and the earthing mismatch, result 1,
    // takes precedence.
    window->FNormale->FData.Schema = 2;
    EXPECT_EQ(VerifTensionsAlimTab(*window, "SRC", fs, "FS"), 1);
}

TEST_F(BoardFeeders, PenAndFourWireFeedersInTnGiveTheFourWireContents)
{
    window->FNormale->FData.Schema = 3;
    TRecTab up = MakeBoard("TGBT", "", 400, C::tc3PNT);
    Add(up);
    TRecTab td = MakeBoard("TD1", "FN", 400, C::tc3PPEN);
    td.TabData.CircAmontS.setText("FS");
    td.HorsData.ModeTab = 2;
    Add(td);
    TRecCir fn = Feeder("FN", "TGBT", "TD1");
    fn.DataSais.CabContenu = C::tc3PPEN;
    Add(fn);
    TRecCir fs = Feeder("FS", "TGBT", "TD1");
    fs.DataSais.CabContenu = C::tc3PNT;
    fs.DataSais.ModeCir = 3;
    Add(fs);
    // The index entry names both feeders of TD1. It is set by hand here, and the pointer is
    // checked before it is written through.
    TIdx* idx = window->Tableaux().GetIdx(window->Tableaux().IndexOf("TD1"));
    ASSERT_NE(idx, nullptr);
    idx->Distrib.AmontN.setText("FN");
    idx->Distrib.AmontS.setText("FS");
    // Sizing the backup feeder: the normal side comes from the normal feeder.
    EXPECT_EQ(ContenuTabAlimNS(*window, "TD1", true, 4, 4, true, 3, C::tc3PNT), C::tc3PNT);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(ContenuTabAlimNS(*window, "TD1", true, 4, 4, true, 2, C::tc3PNT), C::tcNeant)
        << "different earthing systems";
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("Les alimentations du tableau TD1"));
    // The earthing systems still differ, yet with the check off the contents passed in come back
    // unchanged.
    EXPECT_EQ(ContenuTabAlimNS(*window, "TD1", true, 4, 4, false, 2, C::tc3PN), C::tc3PN) << "not enabled";
}

TEST_F(BoardFeeders, AvailableCurrentsOfTheFedBoard)
{
    TRecTab t = MakeBoard("TD1", "F1", 400, C::tc3PNT);
    // 100 − 40.4 = 59.6 is stored as 60, which shows the rounding; the backup side gives 100 − 10
    // = 90.
    t.BilanData.SigmaITab = 40.4f;
    t.BilanSecours.SigmaITabS = 10;
    fer().Aval = TTRec::from(t);
    TRecCir f = Feeder("F1", "TGBT", "TD1");
    f.DataSais.ModeCir = 2;
    MajIDispoTabAval(*window, f, 100);
    EXPECT_EQ(fer().Aval.Tab.BilanData.IAutoriseTab, 100);
    EXPECT_EQ(fer().Aval.Tab.BilanData.IDispoTab, 60);
    EXPECT_EQ(fer().Aval.Tab.BilanSecours.IDispoTabS, 90);
}

// Gives each side its own UPS data without a real supply calculation: supply 3 reads the backup,
// other values the normal side.
class UpsSides : public TCAmont {
public:
    TDataAsi normal{}, backup{};
    TDataAsi GetDonASI(int supply) const override { return supply == 3 ? backup : normal; }
};

TEST_F(BoardFeeders, TwoPhaseBoardBehindAUpsTakesTheTwoPhaseCurrent)
{
    auto ups = std::make_unique<UpsSides>();
    // The window takes ownership on the next line, so this reference is valid only until FAmont is
    // reset at the end of the test.
    UpsSides& a = *ups;
    window->FAmont = std::move(ups);
    a.FAsiTrouveN = true;
    a.normal.nI2Max = 1000;
    a.backup.nI2Max = 5000;
    // The factor is about 1.1547, so 2000 A becomes 2309.4 A. It applies above the UPS value of
    // the side in question: 1000 A on the normal side, 5000 A on the backup side.
    const double k = 2 / std::sqrt(3.0);
    const struct {
        C fed, upstream;
        int side;
        bool backupUps;
        double in, out;
    } rows[] = {
        {C::tc2P, C::tc3PNT, 1, false, 2000, 2000 * k}, {C::tc2PT, C::tc3PPEN, 1, false, 2000, 2000 * k},
        {C::tc2P, C::tc3PNT, 1, false, 1000, 1000},   // not above the UPS value
        {C::tc3PNT, C::tc3PNT, 1, false, 2000, 2000}, // not a two-phase board
        {C::tc2P, C::tcPNT, 1, false, 2000, 2000},    // single-phase upstream
        {C::tc2P, C::tc3PNT, 3, false, 2000, 2000},   // no UPS on the backup side
        {C::tc2P, C::tc3PNT, 3, true, 2000, 2000},    // the backup UPS value is larger
        {C::tc2P, C::tc3PNT, 3, true, 6000, 6000 * k},
    };
    for (const auto& r : rows) {
        a.FAsiTrouveS = r.backupUps;
        fer().Aval = TTRec::from(MakeBoard("TD1", "F1", 400, r.fed));
        fer().Amont = TTRec::from(MakeBoard("TGBT", "", 400, r.upstream));
        EXPECT_NEAR(CorrigeCourantBiSurASI(*window, r.side, r.in), r.out, 1e-9)
            << int(r.fed) << " under " << int(r.upstream) << " side " << r.side;
    }
    window->FAmont.reset();
    EXPECT_EQ(CorrigeCourantBiSurASI(*window, 1, 2000), 2000) << "no upstream data";
}

TEST_F(BoardFeeders, VoltagesGoDownLevelByLevelFromTheMainBoard)
{
    TRecTab tgbt = MakeBoard("TGBT", "SRC", 400, C::tc3PNT);
    Add(tgbt);
    // Worked through in list order, TD2 would take its voltage from TD1 while that is still 0.
    Add(MakeBoard("TD2", "F2", 0, C::tcPN)); // listed before the board that feeds it
    Add(MakeBoard("TD1", "F1", 0, C::tc3PNT));
    Add(Feeder("F2", "TD1", "TD2"));
    Add(Feeder("F1", "TGBT", "TD1"));
    CalculAvalSource(*window);
    EXPECT_EQ(ReadBoard("TD1").TabData.UsTab, 400);
    EXPECT_EQ(ReadBoard("TD2").TabData.UsTab, 231) << "TD1 had its voltage before it passed it on";
}

TEST_F(BoardFeeders, UpstreamCurrentsOfABoardInKiloamperes)
{
    const TRecCir f = Feeder("F1", "TGBT", "TD1");
    window->FAmontS = std::make_unique<TCAmont>();
    // The currents go in as ampere pairs, backup side first: 100 and 200 give 0.1 kA for the
    // backup and 0.2 kA for the normal supply.
    SetIccAmontTab(*window, f, 100, 200, 3000, 4000, 5000, 6000);
    const TIkIcuIcm& n = can().GIkIcuIcmN;
    const TIkIcuIcm& s = can().GIkIcuIcmS;
    EXPECT_FLOAT_EQ(n.IfMax, 0.2f);
    EXPECT_FLOAT_EQ(n.IpMax, 4);
    EXPECT_FLOAT_EQ(n.IkMax, 6);
    EXPECT_FLOAT_EQ(n.IkLim, 6) << "nothing limits it yet";
    EXPECT_FLOAT_EQ(n.IpLim, 4);
    EXPECT_FLOAT_EQ(s.IfMax, 0.1f);
    EXPECT_FLOAT_EQ(s.IpMax, 3);
    EXPECT_FLOAT_EQ(s.IkMax, 5);
    // Dropping the backup data makes both sides share the normal values, compared byte for byte.
    window->FAmontS.reset();
    SetIccAmontTab(*window, f, 100, 200, 0, 4000, 0, NAN);
    EXPECT_EQ(can().GIkIcuIcmN.IkMax, 0) << "nothing non-finite is stored";
    EXPECT_EQ(std::memcmp(&can().GIkIcuIcmS, &can().GIkIcuIcmN, sizeof(TIkIcuIcm)), 0)
        << "without backup data the backup side copies the normal one";
}

} // namespace
} // namespace fer::calctest
