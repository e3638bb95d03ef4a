// The upstream data of a board or busbar trunking copied for a new project:
// the side or sides the record holds, the values a main board takes from its
// supply, the maximum-current loops the blocks do not hold, the merge of the
// two sides, and the exchange file written with or without the merge.
#include "circuits/tests/circuit_fixture.h"

#include "calculation/c_amont.h"
#include "calcrules/upstream_copy.h"
#include "calculation/upstream_exchange_file.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "sources/source.h"

#include <QTemporaryDir>
#include <cstring>
#include <memory>
#include <gtest/gtest.h>

namespace fer::circuittest {
namespace {

class UpstreamCopy : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        TRecSource& n = window->FNormale->FData;
        n.NameNorme.setText("C1510002");
        n.ULMaxi = 2;
        n.R0PhPhG = 0.001f, n.R1PhPhG = 0.0015f, n.XPhG = 0.004f, n.XPhPhG = 0.009f;
        n.R0PhNG = 0.002f, n.R1PhNG = 0.003f, n.XPhNG = 0.01f, n.XPhNGMin = 0.008f;
        n.R0PhPeG = 0.0025f, n.R1PhPeG = 0.0035f, n.XPhPeG = 0.011f, n.XPhPeMinG = 0.0095f;
        TRecSource& s = window->FSecours->FData;
        s.Repere.setText("SEC");
        s.Schema = 3;
        s.R0PhPhG = 0.02f, s.R1PhPhG = 0.03f, s.XPhG = 0.05f, s.XPhPhG = 0.1f;
        // The supplies' loops as the upstream data hold them.
        if (!window->FAmont)
            window->FAmont = std::make_unique<TCAmont>();
        TCAmont& amont = *window->Amont();
        amont.FSrceN = TSrce{};
        amont.FSrceN.X0PhNe = 0.006f, amont.FSrceN.X0PhPe = 0.007f, amont.FSrceN.X1PhPe = 0.009f;
        amont.FSrceS = TSrce{};
        amont.FSrceS.X0PhNe = 0.06f, amont.FSrceS.X0PhPe = 0.07f, amont.FSrceS.X1PhPe = 0.08f;
        amont.FAsiTrouveN = amont.FAsiTrouveS = false;
    }
    static TRecTab Tableau(const QString& rep, const QString& n, const QString& s, uint8_t mode)
    {
        TRecTab t = Board(rep, n);
        t.DebR.tRec = 26;
        t.TabData.CircAmontS.setText(s);
        t.TabData.UsTab = 400;
        t.TabData.U0Tab = 420;
        t.TabData.TabNeutre = 3;
        t.HorsData.ModeTab = mode;
        t.HorsData.ContenuTab = TContenu::tc3PNT;
        t.HorsData.TabAvecT = true;
        t.TabEx.GUID.setText("{GUID-TD}");
        t.HorsData.TabModif = 46000.5;
        t.NSData.DUamontTabN = 1.5f;
        t.NSData.DUamontTabS = 2.5f;
        // The impedances seen by the board: normal side 1.., backup side 10..
        TTabInfoData& i = t.InfoData;
        i.R0PhPhAmN = 1, i.R1PhPhAmN = 2, i.XPhAmN = 3, i.XPhPhAmN = 4, i.R0PhNeAmN = 5, i.R1PhNeAmN = 6;
        i.XPhNAmN = 7, i.R0PhPeAmN = 8, i.R1PhPEAmN = 9, i.XPhPEAmN = 10;
        i.R0PhPhAmS = 11, i.R1PhPhAmS = 12, i.XPhAmS = 13, i.XPhPhAmS = 14, i.R0PhNeAmS = 15, i.R1PhNeAmS = 16;
        i.XPhNAmS = 17, i.R0PhPeAmS = 18, i.R1PhPEAmS = 19, i.XPhPEAmS = 20;
        return t;
    }
    static TTabInfoData Base()
    {
        TTabInfoData b{};
        b.XPhNAmN = 0.5f;
        b.XPhNAmS = 0.25f;
        return b;
    }
};

// A board fed both ways, not a main board: each side in its slots, the
// reactance Xd doubled, the PE sum, the maximum-current loops from the
// supplies' loops × the ratio plus the kept block; its options and voltage drops.
TEST_F(UpstreamCopy, ABoardFedBothWaysKeepsBothSides)
{
    const TRecTab t = Tableau("TD1", "C1", "C2", 2);
    TRecupDonTab r{};
    ASSERT_TRUE(RecupDonTableau(*window, Base(), t, 630, r, 2.0, 1.0));
    EXPECT_FLOAT_EQ(r.R0PhPh_N, 1);
    EXPECT_FLOAT_EQ(r.XPh_N, 6) << "Xd doubled";
    EXPECT_FLOAT_EQ(r.XPh_S, 26);
    EXPECT_FLOAT_EQ(r.R1PhPe_S, 19);
    EXPECT_FLOAT_EQ(r.RPECumuleN, 9 - 2 / 2.0f);
    EXPECT_FLOAT_EQ(r.RPECumuleS, 19 - 12 / 2.0f);
    EXPECT_FLOAT_EQ(r.XPhNeMin_N, 1.0f * 0.006f + 0.5f);
    EXPECT_FLOAT_EQ(r.XPhNeMin_S, 2.0f * 0.06f + 0.25f);
    EXPECT_FLOAT_EQ(r.X0PhPe_N, 10 + 1.0f * (0.007f - 0.009f));
    EXPECT_FLOAT_EQ(r.X0PhPe_S, 20 + 2.0f * (0.07f - 0.08f));
    EXPECT_EQ(r.ModeTab, 2);
    EXPECT_EQ(r.ContenuTab, TContenu::tc3PNT);
    EXPECT_EQ(r.UsTab, 400);
    EXPECT_EQ(r.U0Tab, 420);
    EXPECT_FLOAT_EQ(r.DeltaU_N, 1.5f);
    EXPECT_FLOAT_EQ(r.DeltaU_S, 2.5f);
    EXPECT_FLOAT_EQ(r.INTransfo, 630);
    EXPECT_EQ(r.NameNormeSrc.text(), QStringLiteral("C1510002"));
    EXPECT_EQ(r.GUIDTableauSrc.text(), QStringLiteral("{GUID-TD}"));
    EXPECT_DOUBLE_EQ(r.DateSaveTableauSrc, 46000.5);
    EXPECT_EQ(r.ULMaxi, 1) << "no upstream circuit to read";
    EXPECT_FALSE(r.ASI_Oui);
    EXPECT_TRUE(EchangeRXValide(r));
}

// Fed by one supply: its side goes into the normal slots; a main board
// takes its supply's own impedances (and the normal supply's UL).
TEST_F(UpstreamCopy, OneSupplyGoesIntoTheNormalSlots)
{
    {
        // The backup supply's main board: its data in _N, _S left at 0.
        const TRecTab t = Tableau("TGBS", "", "SEC", 3);
        ASSERT_GT(Add(t), 0);
        ASSERT_TRUE(window->TabIsTGBTS("TGBS"));
        TRecupDonTab r{};
        RecupDonTableau(*window, Base(), t, 0, r, 1.0, 1.0);
        EXPECT_FLOAT_EQ(r.R0PhPh_N, 0.02f);
        EXPECT_FLOAT_EQ(r.XPh_N, 0.1f) << "the supply's Xd doubled";
        EXPECT_FLOAT_EQ(r.XPhPh_N, 0.1f);
        EXPECT_FLOAT_EQ(r.CalculASI.R0Ph2_N, 0.02f);
        EXPECT_FLOAT_EQ(r.DeltaU_N, 2.5f) << "the backup side's drop";
        const float s[] = {r.R0PhPh_S, r.R1PhPh_S, r.XPh_S, r.XPhPh_S, r.R1PhPe_S, r.XPhNeMin_S, r.RPECumuleS,
                           r.DeltaU_S, r.CalculASI.R0Ph2_S};
        for (float v : s)
            EXPECT_EQ(v, 0.0f);
    }
    {
        const TRecTab t = Tableau("TGBT", "SRC", "", 1);
        ASSERT_GT(Add(t), 0);
        ASSERT_TRUE(window->TabIsTGBTN("TGBT"));
        TRecupDonTab r{};
        RecupDonTableau(*window, Base(), t, 0, r, 1.0, 1.0);
        EXPECT_FLOAT_EQ(r.R1PhPh_N, 0.0015f);
        EXPECT_FLOAT_EQ(r.XPh_N, 0.008f);
        EXPECT_FLOAT_EQ(r.XPhNeMin_N, 0.008f);
        EXPECT_FLOAT_EQ(r.X0PhPe_N, 0.0095f);
        EXPECT_FLOAT_EQ(r.RPECumuleN, 0.0035f - 0.0015f / 2);
        EXPECT_FLOAT_EQ(r.CalculASI.X1Ph3_N, 0.009f);
        EXPECT_EQ(r.ULMaxi, 2) << "the normal supply's";
        // Pasted into a supply, the loops come back as they were.
        TSource& back = *window->FSecours;
        r.ModeTab = 1;
        ASSERT_TRUE(back.CollerDonnees(&r));
        EXPECT_FLOAT_EQ(back.FData.XPhG, 0.004f);
        EXPECT_FLOAT_EQ(back.FData.XPhNGMin, 0.008f);
        EXPECT_FLOAT_EQ(back.FData.XPhPeMinG, 0.0095f);
    }
    {
        // A board on the PE-less TT neutral: its PE loop takes the phase loop.
        TRecTab t = Tableau("TD2", "C9", "", 1);
        t.TabData.TabNeutre = 1;
        TRecupDonTab r{};
        RecupDonTableau(*window, Base(), t, 0, r, 1.0, 1.0);
        EXPECT_FLOAT_EQ(r.R0PhPe_N, 1);
        EXPECT_FLOAT_EQ(r.X0PhPe_N, 6);
    }
}

// Behind an LV/LV transformer the PE loop of each side is split and
// weighted by the earthing arrangements, side by side; the PE sum is taken
// from the loop as the block holds it.
TEST_F(UpstreamCopy, APeLoopBehindAnLvLvTransformerIsCorrectedOnItsOwnSide)
{
    window->FRecCan.DefVar.CODE_NORME = 100;
    TCAmont& amont = *window->Amont();
    amont.FSrceS.R1PhPe = 0.004f, amont.FSrceS.X1PhPe = 0.008f;
    TCBTBTAmont& bt = amont.BTBTAmont;
    bt.FTrBTExistS = true;
    bt.FKuMonoPrimSecS = 0.5f; // the ratio of the single-phase PE loop
    bt.FRb1AmontBTBTS = 1, bt.FXbAmontBTBTS = 2, bt.FRbPhPEBTBTS = 3, bt.FXbPhPEBTBTS = 4;
    struct Case {
        uint8_t schemaAmont, neutre; // upstream arrangement, the board's
        float r1PhPeS, xPhPeS;
    };
    const double rs = 0.5 * 0.004, xs = 0.5 * 0.008;
    const Case cases[] = {
        // IT without neutral upstream and on the board: u = v = 2.
        {1, 1, float((rs + 1 + 2 * 3 + 2 * (19 - rs - 1 - 3)) / 2),
         float((xs + 2 + 2 * 4 + 2 * (20 - xs - 2 - 4)) / 2)},
        // IT with neutral upstream, TN board: u = v = 1, the loop halved.
        {4, 3, 19 / 2.0f, 20 / 2.0f},
        // TN upstream: unchanged.
        {3, 1, 19, 20},
    };
    for (const Case& c : cases) {
        amont.FSchemaA = c.schemaAmont;
        TRecTab t = Tableau("TD1", "C1", "C2", 2);
        t.TabData.TabNeutre = c.neutre;
        TRecupDonTab r{};
        RecupDonTableau(*window, Base(), t, 0, r, 1.0, 1.0);
        const int i = int(&c - cases);
        EXPECT_NEAR(r.R1PhPe_S, c.r1PhPeS, 1e-5) << i;
        EXPECT_NEAR(r.XPhPe_S, c.xPhPeS, 1e-5) << i;
        EXPECT_FLOAT_EQ(r.RPECumuleS, 19 - 12 / 2.0f) << i;
        EXPECT_FLOAT_EQ(r.R1PhPe_N, 9) << "no transformer on the normal side " << i;
        EXPECT_FLOAT_EQ(r.XPhPe_N, 10) << i;
    }
    // A transformer in IT with neutral under a standard of the first family
    // only halves its own loops.
    window->FRecCan.DefVar.CODE_NORME = 1;
    amont.FSchemaA = 3;
    Add(Feeder("CT", "TGBT", "TR1", 9));
    TRecTab tr = Tableau("TR1", "CT", "", 1);
    tr.DebR.tRec = 28;
    tr.TabData.TabNeutre = 4;
    ASSERT_GT(Add(tr), 0);
    ASSERT_TRUE(window->Tableaux().IsTransfo("TR1"));
    TRecupDonTab r{};
    RecupDonTableau(*window, Base(), tr, 0, r, 1.0, 1.0);
    EXPECT_FLOAT_EQ(r.R1PhPe_N, 9 / 2.0f);
    EXPECT_FLOAT_EQ(r.XPhPe_N, 10 / 2.0f);
}

// The merge: the smaller backup loops of the maximum currents, the larger of
// the minimum currents, the larger drop; the backup side cleared.
TEST_F(UpstreamCopy, TheMergeKeepsTheWorstCaseOfEachLoop)
{
    struct Case {
        float r0n, xn, r0s, xs;    // maximum-current phase loop (R0PhPh, XPh)
        float r1n, x1n, r1s, x1s;  // minimum-current phase loop (R1PhPh, XPhPh)
        float r0, x, r1, x1;       // expected
    } cases[] = {
        {1, 1, 2, 2, 1, 1, 2, 2, 1, 1, 2, 2},         // backup weaker: max from N, min from S
        {3, 4, 1, 1, 3, 4, 1, 1, 1, 1, 3, 4},         // backup stronger: max from S, min from N
        {3, 4, 4, 3, 3, 4, 4, 3, 3, 4, 3, 4},         // equal moduli: N kept
    };
    for (const Case& c : cases) {
        TRecupDonTab r{};
        r.R0PhPh_N = c.r0n, r.XPh_N = c.xn, r.R0PhPh_S = c.r0s, r.XPh_S = c.xs;
        r.R1PhPh_N = c.r1n, r.XPhPh_N = c.x1n, r.R1PhPh_S = c.r1s, r.XPhPh_S = c.x1s;
        r.R0PhPe_N = 5, r.X0PhPe_N = 5, r.R0PhPe_S = 1, r.X0PhPe_S = 1;
        r.RPECumuleN = 7, r.RPECumuleS = 3;
        r.DeltaU_N = 1, r.DeltaU_S = 4;
        r.DataASIN.ASI_Puissance = 10, r.DataASIN.ASI_NbreMax = 2, r.DataASIN.nI3Max = 2, r.DataASIN.nI3Min = 1;
        r.DataASIS.ASI_Puissance = 15, r.DataASIS.ASI_NbreMax = 2, r.DataASIS.nI3Max = 3, r.DataASIS.nI3Min = 1.5f;
        r.DataASIS.ASI_Reference.setText("UPS-S");
        FusionneRecupNS(r);
        const int i = int(&c - cases);
        EXPECT_FLOAT_EQ(r.R0PhPh_N, c.r0) << i;
        EXPECT_FLOAT_EQ(r.XPh_N, c.x) << i;
        EXPECT_FLOAT_EQ(r.R1PhPh_N, c.r1) << i;
        EXPECT_FLOAT_EQ(r.XPhPh_N, c.x1) << i;
        EXPECT_FLOAT_EQ(r.R0PhPe_N, 1) << i;
        EXPECT_FLOAT_EQ(r.RPECumuleN, 3) << "the PE sum goes with the smaller PE loop";
        EXPECT_FLOAT_EQ(r.DeltaU_N, 4);
        EXPECT_EQ(r.R0PhPh_S, 0.0f);
        EXPECT_EQ(r.XPhPh_S, 0.0f);
        EXPECT_EQ(r.DeltaU_S, 0.0f);
        EXPECT_EQ(r.RPECumuleS, 0.0f);
        // The larger UPS (15 × 2 against 10 × 2): its reference, power × count and maximum data.
        EXPECT_EQ(r.DataASIN.ASI_Reference.text(), QStringLiteral("UPS-S"));
        EXPECT_FLOAT_EQ(r.DataASIN.ASI_Puissance, 30);
        EXPECT_FLOAT_EQ(r.DataASIN.nI3Max, 3);
        EXPECT_FLOAT_EQ(r.DataASIN.nI3Min, 1) << "the minimum data stay";
        EXPECT_EQ(r.DataASIN.ASI_NbreMax, 1);
        EXPECT_EQ(r.DataASIS.ASI_NbreMax, 1);
        EXPECT_TRUE(r.DataASIS.ASI_Reference.text().isEmpty());
    }
}

// The copy button's path: a board fed both ways asks whether to merge; the
// answer decides what the exchange file holds.
TEST_F(UpstreamCopy, TheCopyAsksForTheMergeOfABoardFedBothWays)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("CRCE_IKT");
    const TRecTab t = Tableau("TD1", "C1", "C2", 2);
    for (const bool yes : {false, true}) {
        QStringList asked;
        platform::DialogTestHook::setHandler([&](const platform::DialogSnapshot& s) {
            asked << s.instruction + s.content;
            return platform::DialogAnswer{yes ? mrYes : mrNo, std::nullopt, QString()};
        });
        ASSERT_TRUE(CopierDonneesRX(*window, Base(), t, 0, 1.0, 1.0, nullptr, file));
        platform::DialogTestHook::reset();
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(asked.front().contains(QStringLiteral("pour former un tableau NS")));
        TRecupDonTab r{};
        ASSERT_TRUE(LitEchangeRX(r, file));
        EXPECT_FLOAT_EQ(r.R0PhPh_N, 1);
        EXPECT_FLOAT_EQ(r.R1PhPh_N, yes ? 12 : 2) << "merged: the weaker minimum-current loop";
        EXPECT_FLOAT_EQ(r.R1PhPh_S, yes ? 0 : 12);
    }
    // A board fed one way is copied without a question.
    int questions = 0;
    platform::DialogTestHook::setHandler([&](const platform::DialogSnapshot&) {
        ++questions;
        return platform::DialogAnswer{mrYes, std::nullopt, QString()};
    });
    ASSERT_TRUE(CopierDonneesRX(*window, Base(), Tableau("TD3", "C1", "", 1), 0, 1.0, 1.0, nullptr, file));
    platform::DialogTestHook::reset();
    EXPECT_EQ(questions, 0);
    EXPECT_FALSE(CopierDonneesRX(*window, Base(), Tableau("TD3", "C1", "", 1), 0, 1.0, 1.0, nullptr,
                                 dir.filePath("absent/CRCE_IKT")))
        << "a file that cannot be written is told";
}

// A trunking fed by the normal supply: its normal values and the PE sum, a
// zero backup side; the maximum-current loops from the head block.
TEST_F(UpstreamCopy, ATrunkingOnTheNormalSupply)
{
    TRecKan k{};
    k.DebR.tRec = 27;
    k.KanData.RepKan.setText("KA1");
    k.KanData.UsKan = 400;
    k.KanData.U0Kan = 420;
    k.KanData.KanNeutre = 3;
    k.KanData.ContenuKan = TContenu::tc3PNT;
    k.HorsData.ModeKan = 1;
    k.ResultKan.DUavalK = 0.75f;
    k.KanEx.GUID.setText("{GUID-KA}");
    k.InfoData.R0PhPhAmNK = 1, k.InfoData.R1PhPhAmN = 2, k.InfoData.XPhAmKN = 3, k.InfoData.R1PhPEAmN = 9;
    k.InfoData.XPhNAmN = 7, k.InfoData.XPhPEAmN = 10;
    k.InfoData.R1PhPhAmS = 12;
    TRecupDonTab r{};
    ASSERT_TRUE(RecupDonKan(*window, k, 250, r));
    EXPECT_FLOAT_EQ(r.XPh_N, 6);
    EXPECT_FLOAT_EQ(r.RPECumuleN, 9 - 1);
    EXPECT_FLOAT_EQ(r.XPhNeMin_N, 7 - 1.0f * (0 - 0.006f));
    EXPECT_FLOAT_EQ(r.X0PhPe_N, 10 - 1.0f * (0.009f - 0.007f));
    EXPECT_EQ(r.R1PhPh_S, 0.0f) << "the backup side stays empty";
    EXPECT_EQ(r.RPECumuleS, 0.0f);
    EXPECT_FLOAT_EQ(r.DeltaU_N, 0.75f);
    EXPECT_FLOAT_EQ(r.DeltaU_S, 0.75f);
    EXPECT_EQ(r.ModeTab, 1);
    EXPECT_EQ(r.GUIDTableauSrc.text(), QStringLiteral("{GUID-KA}"));
    EXPECT_TRUE(EchangeRXValide(r));
}

} // namespace
} // namespace fer::circuittest
