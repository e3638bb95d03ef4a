#include "calc_fixture.h"

#include "calcrules/board_feeders.h"
#include "calcrules/downstream_walk.h"
#include "calculation/c_amont.h"

namespace fer::calctest {
namespace {

using C = TContenu;

class BoardFeeders : public CalcFixture {
protected:
    TRecTab MakeBoard(const QString& rep, const QString& feeder, int16_t us, C contenu)
    {
        TRecTab t = Board(rep, feeder);
        t.DebR.tRec = 26;
        t.TabData.UsTab = us;
        t.TabData.TabNeutre = 3;
        t.HorsData.ContenuTab = contenu;
        t.HorsData.TabPhase = contenu == C::tcPN || contenu == C::tcPNT ? TPhase::MonoPh : TPhase::TetraPh;
        return t;
    }
    TRecTab ReadBoard(const QString& rep)
    {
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
    Add(Feeder("F3", "TD2", "TD1")); // a loop back to TD1
    CalculAvalSource(*window);
    EXPECT_EQ(ReadBoard("TD1").TabData.UsTab, 400);
    EXPECT_EQ(ReadBoard("TD1").TabData.U0Tab, 420);
    EXPECT_EQ(ReadBoard("TD2").TabData.UsTab, 231) << "single phase under a four-wire board";
    EXPECT_EQ(ReadBoard("TD2").TabData.U0Tab, 243);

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
    t.NSData.PolProtN = 4;
    VerifProtTabPEN(t);
    EXPECT_EQ(t.HorsData.ContenuTab, C::tc3PNT);
}

TEST_F(BoardFeeders, TwoFeedersOfABoard)
{
    window->FAmont = std::make_unique<TCAmont>();
    window->FAmont->FSchemaReseauA = 3;
    window->FNormale->FData.Repere.setText("SRC");
    window->FNormale->FData.Schema = 3;
    window->FNormale->FData.UTransfo = 400;
    Add(MakeBoard("TGBT", "", 400, C::tc3PNT));
    Add(Feeder("FS", "TGBT", "TD1"));
    can().Aval = TTRec::from(MakeBoard("TD1", "SRC", 400, C::tc3PNT));
    const TRecCir fs = Feeder("FS", "TGBT", "TD1");
    EXPECT_EQ(VerifTensionsAlimTab(*window, "FS", fs, "fs"), 0) << "the same circuit twice";
    EXPECT_EQ(VerifTensionsAlimTab(*window, "SRC", fs, "FS"), 0);
    window->FNormale->FData.UTransfo = 401;
    EXPECT_EQ(VerifTensionsAlimTab(*window, "SRC", fs, "FS"), 0) << "within 0.3 %";
    window->FNormale->FData.UTransfo = 420;
    EXPECT_EQ(VerifTensionsAlimTab(*window, "SRC", fs, "FS"), 2);
    EXPECT_EQ(can().Aval.Tab.HorsData.ErroneTab, 16);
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
    EXPECT_EQ(ContenuTabAlimNS(*window, "TD1", true, 4, 4, false, 2, C::tc3PN), C::tc3PN) << "not enabled";
}

TEST_F(BoardFeeders, AvailableCurrentsOfTheFedBoard)
{
    TRecTab t = MakeBoard("TD1", "F1", 400, C::tc3PNT);
    t.BilanData.SigmaITab = 40.4f;
    t.BilanSecours.SigmaITabS = 10;
    can().Aval = TTRec::from(t);
    TRecCir f = Feeder("F1", "TGBT", "TD1");
    f.DataSais.ModeCir = 2;
    MajIDispoTabAval(*window, f, 100);
    EXPECT_EQ(can().Aval.Tab.BilanData.IAutoriseTab, 100);
    EXPECT_EQ(can().Aval.Tab.BilanData.IDispoTab, 60);
    EXPECT_EQ(can().Aval.Tab.BilanSecours.IDispoTabS, 90);
}

} // namespace
} // namespace fer::calctest
