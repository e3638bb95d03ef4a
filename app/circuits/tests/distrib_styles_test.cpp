// Boards, transformers and busbar trunkings from the distribution part of a
// style; associated circuits to and from the diagram entries.
#include "circuit_fixture.h"
#include "circuits/style_service.h"
#include "style_fixture.h"

#include <cstring>

using namespace fer;
using namespace fer::styletest;

namespace {

class DistribStyles : public circuittest::CircuitFixture {
protected:
    // Starts from all zero bytes, so a value found after the call was put there by it.
    static TRecTab Zeroed()
    {
        TRecTab t;
        std::memset(&t, 0, sizeof t);
        return t;
    }
};

// InitTyp 1 asks for the style's protection, but TypProt 0 gives none, so the board gets 15. The
// two flags before the record are false, true for a new item and true, false for an existing one.
TEST_F(DistribStyles, ANewBoardGetsProtectionKind15WhenTheStyleGivesNone)
{
    TStyleDef def(window.get());
    auto st = UserStyle(6, "TD");
    st->ReceptTab.InitTyp = 1;
    st->ReceptTab.TypProt = 0;
    TRecTab t = Zeroed();
    def.InitTabWithStylePrim(*st, AllStyleValues(), 1, false, true, t);
    EXPECT_EQ(t.DebR.tRec, 26);
    EXPECT_EQ(t.DebR.Signature, 0x24524424);
    EXPECT_EQ(t.TabData.ProtTabN, 15);
    EXPECT_TRUE(t.RecalculerMeA);
}

TEST_F(DistribStyles, TheBackupSideTakesTheStylesProtectionAndLeavesTheNormalSide)
{
    TStyleDef def(window.get());
    auto st = UserStyle(6, "TD");
    st->ReceptTab.InitTyp = 1;
    st->ReceptTab.TypProt = 7;
    st->ReceptTab.InitProtUC = 1;
    st->ReceptTab.ProtUC = 4;
    TRecTab t = Zeroed();
    t.TabData.ProtTabN = 2;
    t.TabData.ProtUCN = 3;
    // The argument 3 selects the backup side, where 1 selects the normal one: 7 and 4 go to the
    // fields ending in S, and the 2 and 3 in those ending in N must survive.
    def.InitTabWithStylePrim(*st, AllStyleValues(), 3, false, true, t);
    EXPECT_EQ(t.TabData.ProtTabS, 7);
    EXPECT_EQ(t.TabData.ProtUCS, 4);
    EXPECT_EQ(t.TabData.ProtTabN, 2);
    EXPECT_EQ(t.TabData.ProtUCN, 3);
}

TEST_F(DistribStyles, AnExistingItemKeepsEveryMode3Value)
{
    TStyleDef def(window.get());
    auto st = UserStyle(6, "TD");
    TDistribStyle& d = st->ReceptTab;
    // Mode 3 fills a value in new items only. The existing board keeps 0.7 where the style has
    // 0.5, and its flags stay false though the style has true; the new board n takes 0.5 and true.
    d.InitkFoison = d.InitTypDeclasstTh = d.InitBarreTerre = d.InitBornierPuis = 3;
    d.KFoison = 0.5f;
    d.kDeclasstTh = 0.8f;
    d.BarreTerre = true;
    d.BornierPuissance = true;
    TRecTab t = Zeroed();
    t.TabData.kFoistT = 0.7f;
    t.TabOptions.LocDeclasstTh = 0.9f;
    def.InitTabWithStylePrim(*st, AllStyleValues(), 1, true, false, t);
    EXPECT_FLOAT_EQ(t.TabData.kFoistT, 0.7f);
    EXPECT_FLOAT_EQ(t.TabOptions.LocDeclasstTh, 0.9f);
    EXPECT_FALSE(t.Schematique.BarreTerre);
    EXPECT_FALSE(t.Schematique.BornierPuissance);
    TRecTab n = Zeroed();
    def.InitTabWithStylePrim(*st, AllStyleValues(), 1, false, true, n);
    EXPECT_FLOAT_EQ(n.TabData.kFoistT, 0.5f);
    EXPECT_TRUE(n.Schematique.BarreTerre);
}

TEST_F(DistribStyles, ATransformerUnderMode4TakesTheCurrentDistributionsNeutral)
{
    // The neutral comes from the distribution current in the window, so it must be set before the
    // style is applied.
    window->DonDist.Tab.TabData.TabNeutre = 3;
    TStyleDef def(window.get());
    auto st = std::make_unique<TStyle>();
    ASSERT_TRUE(def.GetStylePrim(9, *st, false, false));
    TRecTab t = Zeroed();
    def.InitTabWithStylePrim(*st, AllStyleValues(), 1, false, true, t);
    EXPECT_EQ(t.DebR.tRec, 28);
    EXPECT_EQ(t.TabData.TabNeutre, 3);
    EXPECT_FLOAT_EQ(t.BilanData.UccTrBT, 5.0f);
    EXPECT_EQ(t.CaractSource, 2);
}

TEST_F(DistribStyles, ATrunkingFromItsStyleAndFromAnotherStyle)
{
    TStyleDef def(window.get());
    auto st = std::make_unique<TStyle>();
    ASSERT_TRUE(def.GetStylePrim(27, *st, false, true));
    st->ReceptTab.LongKan = 35;
    TRecKan k;
    std::memset(&k, 0, sizeof k);
    def.InitKanWithStylePrim(*st, AllStyleValues(), false, true, k);
    EXPECT_EQ(k.DebR.tRec, 27);
    EXPECT_EQ(k.KanData.LongKan, 35);
    EXPECT_EQ(k.KanData.TypDistrKan, 1);
    EXPECT_FLOAT_EQ(k.KNeuCharge, 1.0f);
    auto other = UserStyle(5, "X");
    TRecKan o;
    std::memset(&o, 0, sizeof o);
    // A style of kind 5 leaves the record type at 0, yet KTKan still becomes 1 and a recalculation
    // is requested.
    def.InitKanWithStylePrim(*other, AllStyleValues(), false, true, o);
    EXPECT_EQ(o.DebR.tRec, 0);
    EXPECT_FLOAT_EQ(o.KanData.KTKan, 1.0f);
    EXPECT_TRUE(o.RecalculerMeA);
}

// These conversions need no project, so TStyleDef is built on a null window.
class AssociatedEntries : public StyleFixture {};

TEST_F(AssociatedEntries, AnEntryWithoutKindBecomesAnAssociatedCircuit)
{
    TStyleDef def(nullptr);
    auto st = UserStyle(5, "X");
    st->ExSchema.m_CirPrinc = 1;
    TRecCir c;
    // With m_CirPrinc at 1, entry 2 gets rank 1. Without a kind the type defaults to 11; BaseStd
    // 12 below turns it into 12.
    def.Style2CirAss(*st, 2, c, true);
    EXPECT_EQ(c.DataSais.TypRecepteur, 11);
    EXPECT_EQ(c.DebR.tRec, 11);
    EXPECT_EQ(c.DataSais.Style.text(), "Associé");
    EXPECT_EQ(c.DataUnif.PosCirAss, 1);
    st->BaseStd = 12;
    def.Style2CirAss(*st, 2, c, false);
    EXPECT_EQ(c.DataSais.TypRecepteur, 12);
    EXPECT_EQ(c.DataUnif.PosCirAss, 1);
}

TEST_F(AssociatedEntries, AnEntryGoesToACircuitAndBackUnchanged)
{
    TStyleDef def(nullptr);
    auto st = UserStyle(5, "X");
    // Data counts from 0 but the conversions count from 1, so Data[2] is entry 3 in the calls
    // below.
    TDataExt& e = st->ExSchema.Data[2];
    e.RepCir.setText("A7");
    e.Designation.setText("Voyant");
    e.NbRecept = 2;
    e.Consommation.setText("10 W");
    e.TypeCable.setText("H05VV");
    e.AmeCable = 1;
    e.LongueurCir = 12;
    e.ModePose.setText("B");
    e.nbCables = 1;
    e.Protection.setText("DX3");
    e.Contacteur.setText("CT");
    e.RelaisTh.setText("RT");
    e.Cable.setText("3G1.5");
    e.NEUTRE.setText("N");
    e.PE.setText("PE");
    e.Textes.Texte36.setText("Texte");
    e.Img.FileName.setText("img.png");
    e.Img.ProportionX = 0.5f;
    e.Img.ProportionY = 0.25f;
    st->ExSchema.Symboles[2][3] = 17;
    const TDataExt before = e;
    TRecCir c;
    def.Style2CirAss(*st, 3, c, true);
    // 10 is 8 + 2, and both bits have to be set.
    EXPECT_EQ(c.DataUnif.WfStPage & 10, 10);
    auto back = UserStyle(5, "X");
    // The target starts as a copy of the entry, so the comparison reveals whatever the way back
    // alters. Just the two type fields may differ: the entry had no kind and returns as 11.
    std::memcpy(&back->ExSchema.Data[2], &before, sizeof before);
    def.CirAss2Style(*back, 3, c);
    TDataExt expected = before;
    expected.TypRecepteur = expected.TypeColRecept = 11;
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&back->ExSchema.Data[2]), sizeof(TDataExt)),
              QByteArray(reinterpret_cast<const char*>(&expected), sizeof(TDataExt)));
    // The symbol lies outside the copied entry, so it must have travelled through c.
    EXPECT_EQ(back->ExSchema.Symboles[2][3], 17);
}

TEST_F(AssociatedEntries, TheResetOfAnAssociatedCircuitClearsItsValues)
{
    TRecCir c;
    // A filler other than zero exposes fields the reset leaves out. The mark keeps it: two bytes
    // of 0x11 make the character 0x1111.
    std::memset(&c, 0x11, sizeof c);
    TStyleDef::InitCirAssocPrim(c);
    EXPECT_EQ(c.DataSais.TypRecepteur, 11);
    EXPECT_EQ(c.DataSais.ModeCir, 0);
    EXPECT_FLOAT_EQ(c.DataSais.KT, 0);
    EXPECT_EQ(c.DataResult.EtatCir, 0);
    EXPECT_FLOAT_EQ(c.CtrlX1.ICC1max, 0);
    EXPECT_EQ(c.CtrlX2.ULMaxi, 0);
    EXPECT_FLOAT_EQ(c.DataHors.SectionMin, 0);
    EXPECT_EQ(c.DataSais.RepCir.chars[0], char16_t(0x1111)) << "the mark is not part of the reset";
}

} // namespace
