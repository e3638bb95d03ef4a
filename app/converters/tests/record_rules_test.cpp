// What each version step settles in the records it converts.
#include "converters/old_project_file.h"
#include "converters/v513/conv513to514.h"
#include "converters/v513/layout513.h"
#include "converters/v514/conv514to515.h"
#include "converters/v514/layout514.h"
#include "converters/v515/conv515to516.h"
#include "old_file_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace fer;
using namespace fer::testing;

namespace {

// One row of the table: the three sections put into the record, the three expected back, and
// whether Rte and Xte survive. A single flag covers both impedances because they stand or fall
// together.
struct EarthCase {
    float cp, cpp1, cpp2;
    float cpOut, cpp1Out, cpp2Out;
    bool impedanceKept;
};

class EarthCheck : public ::testing::TestWithParam<EarthCase> {};

} // namespace

TEST_P(EarthCheck, ClearsTooSmallSectionsAndThenTheImpedance)
{
    const EarthCase e = GetParam();
    TResTerre t{};
    t.CP.SectionCu = e.cp;
    t.CPP1.SectionCu = e.cpp1;
    t.CPP2.SectionCu = e.cpp2;
    // 0.25 and 0.125 are exact in binary, so the comparisons below can use EXPECT_EQ without a
    // tolerance.
    t.Rte = 0.25f;
    t.Xte = 0.125f;
    CheckResTerre(t);
    EXPECT_EQ(t.CP.SectionCu, e.cpOut);
    EXPECT_EQ(t.CPP1.SectionCu, e.cpp1Out);
    EXPECT_EQ(t.CPP2.SectionCu, e.cpp2Out);
    EXPECT_EQ(t.Rte, e.impedanceKept ? 0.25f : 0.0f);
    EXPECT_EQ(t.Xte, e.impedanceKept ? 0.125f : 0.0f);
}

// The rows fix the threshold from both sides: 0.05 becomes 0, while 0.1 stays. One cleared section
// is enough to zero Rte and Xte, even with 16 in the other two. The NaN row must come out as 0
// too; a bare "smaller than" test would let it through, since any ordered comparison with NaN is
// false.
INSTANTIATE_TEST_SUITE_P(Table, EarthCheck,
                         ::testing::Values(EarthCase{16, 16, 0.05f, 16, 16, 0, false},
                                           EarthCase{16, 16, 16, 16, 16, 16, true},
                                           EarthCase{0.1f, 25, 35, 0.1f, 25, 35, true},
                                           EarthCase{std::numeric_limits<float>::quiet_NaN(), 16, 16, 0, 16, 16,
                                                     false}));

TEST(SourceCabMode, TheDefaultArrangementOfTheLink)
{
    struct Row {
        TLiaison link;
        const char* pe;
        TModePol mode;
    };
    // The PE text decides only for the multi-core link here: three blanks count as no PE and give
    // MULTI, whereas "  1x16" gives MULTI_et_T despite its leading blanks. With tlNeant the text
    // "PE" changes nothing.
    for (const Row& r : {Row{TLiaison::tlCable, "", TModePol::UNI_Trefle}, Row{TLiaison::tlNeant, "PE", TModePol::UNI_Trefle},
                         Row{TLiaison::tlCableMulti, "   ", TModePol::MULTI},
                         Row{TLiaison::tlCableMulti, "  1x16", TModePol::MULTI_et_T},
                         Row{TLiaison::tlCEP, "", TModePol::mCEP}})
        EXPECT_EQ(DefaultSourceCabMode(r.link, QString::fromLatin1(r.pe)), r.mode) << r.pe;
    // Through the 5.14 conversion of a supply saved with another arrangement.
    TRecSource s{};
    // The saved UNI_Separe and Disposition 2 must both give way to the defaults of a tlCable link.
    // NbCouchesComplementaires starts at 0 in the zeroed record, so the 1 checked below is written
    // by the step.
    s.LiaisonTrTGBT = TLiaison::tlCable;
    s.CabMode = TModePol::UNI_Separe;
    s.CoefProx.Disposition = 2;
    TRules514To515(TConverterContext{}).Source(s);
    EXPECT_EQ(s.CabMode, TModePol::UNI_Trefle);
    EXPECT_EQ(s.CoefProx.Disposition, 0);
    EXPECT_EQ(s.CoefProx.NbCouchesComplementaires, 1);
}

TEST(FuseCascading, TheThreeDetailedFlagsFollowTheGeneralOne)
{
    for (bool fus : {true, false}) {
        TOptCalcul o{};
        // The detailed flags start as the opposite of the general one, so a step that left them
        // alone would fail in both passes of the loop.
        o.OptCalcProt.FiliationFus = fus;
        o.OptCalcProt.FiliationFusDisjSup100 = !fus;
        o.OptCalcProt.FiliationFusDisjInf100 = !fus;
        o.OptCalcProt.FiliationFusInter = !fus;
        // The copy is taken before the first conversion because OptCalc changes its record in
        // place; each step therefore sees the same untouched options.
        TOptCalcul p = o;
        TRules514To515(TConverterContext{}).OptCalc(o);
        TRules513To514(TConverterContext{}).OptCalc(p);
        for (const TOptCalcul* r : {&o, &p}) {
            EXPECT_EQ(bool(r->OptCalcProt.FiliationFus), fus);
            EXPECT_EQ(bool(r->OptCalcProt.FiliationFusDisjSup100), fus);
            EXPECT_EQ(bool(r->OptCalcProt.FiliationFusDisjInf100), fus);
            EXPECT_EQ(bool(r->OptCalcProt.FiliationFusInter), fus);
        }
    }
}

TEST(DeterminationIZ, ByTheCodeOfTheDefaultStandard)
{
    // The codes 122, 123 and 234 give 1, and 100 and 13 give 0. The field starts at 7, a value
    // neither group yields, so a step that skips it is noticed in both cases.
    for (auto [code, value] : {std::pair{123, 1}, {122, 1}, {234, 1}, {100, 0}, {13, 0}}) {
        TConverterContext ctx;
        ctx.defaultNormeCode = code;
        TOptCalcul o{};
        o.OptCalc.DeterminationIZ = 7;
        TRules514To515(ctx).OptCalc(o);
        EXPECT_EQ(o.OptCalc.DeterminationIZ, value) << code;
    }
}

TEST(CircuitSteps, TheForcedBreakingCapacityInAssociation)
{
    TRecCir old{};
    // The old record holds 36 as the value and 50 as the forced one. The newer record must show 36
    // in PCAssocieF with the forced mark off: the number comes from PCAssocie, and the 50 is
    // dropped.
    old.CtrlX1.PCAssocie = 36.0;
    old.CtrlX1.IsForcPCAssocie = true;
    old.CtrlX1.PCAssocieF = 50.0;
    TRecCir c515{};
    Cir515To516(old, c515);
    EXPECT_FALSE(c515.CtrlX1.IsForcPCAssocie);
    EXPECT_EQ(c515.CtrlX1.PCAssocieF, 36.0);
    // 5.14 has neither field: they come out empty.
    TRecCir c514 = old;
    // Here the rules work on the record itself, unlike Cir515To516, which reads one record and
    // fills another. That is why a copy of old is converted.
    TRules514To515(TConverterContext{}).Cir(c514);
    EXPECT_FALSE(c514.CtrlX1.IsForcPCAssocie);
    EXPECT_EQ(c514.CtrlX1.PCAssocieF, 0.0);
}

TEST(CircuitSteps, ComplementaryTextsAndLogicSelectivityAreNotCarried)
{
    TRecCir c{};
    c.TextesComp.TexteComp1.setText(QStringLiteral("texte"));
    c.IsSelLogic = true;
    // The proximity block is reset in part: Disposition goes from 2 to 0 and NbTablettes from 3 to
    // 0, the 4 parallel circuits stay, and NbCouchesComplementaires goes from 0 to 1.
    c.CoefProx.Disposition = 2;
    c.CoefProx.NbTablettes = 3;
    c.CoefProx.NbCirParal = 4;
    TRules514To515(TConverterContext{}).Cir(c);
    EXPECT_TRUE(c.TextesComp.TexteComp1.text().isEmpty());
    EXPECT_FALSE(c.IsSelLogic);
    EXPECT_EQ(c.CoefProx.Disposition, 0);
    EXPECT_EQ(c.CoefProx.NbTablettes, 0);
    EXPECT_EQ(c.CoefProx.NbCirParal, 4);
    EXPECT_EQ(c.CoefProx.NbCouchesComplementaires, 1);
}

TEST(TrunkingSteps, VerifIcwIsSetAndTheProximityBlockCleared)
{
    TRecKan old{};
    // VerifIcw starts false in both records, so the true expected afterwards has to come from the
    // step. The block's 3 and 2, in contrast, must not reach k; a circuit in the 5.14 step keeps
    // its NbCirParal.
    old.VerifIcw = false;
    old.CoefProx.NbCirParal = 3;
    old.CoefProx.NbCouchesComplementaires = 2;
    old.InfoData.R0PhTeAmN = 1.5f;
    TRecKan k{};
    Kan515To516(old, k);
    EXPECT_TRUE(k.VerifIcw);
    EXPECT_EQ(k.CoefProx.NbCirParal, 0);
    EXPECT_EQ(k.CoefProx.NbCouchesComplementaires, 0);
    EXPECT_EQ(k.InfoData.R0PhTeAmN, 0.0f);
}

TEST(BoardSteps, TripSettingsKeptAndTheTnColumnsCleared)
{
    TRecTab t{};
    // One value that must survive and one that must not, in the same record: 4.0 stays in
    // RegCransN while the 2.0 in the TN column becomes 0.
    t.RegCransN.NoCranPasLRtFin = 4.0;
    t.HorsData.UColPdC1TN_N = 2.0f;
    TRules513To514(TConverterContext{}).Tab(t);
    EXPECT_EQ(t.RegCransN.NoCranPasLRtFin, 4.0);
    EXPECT_EQ(t.HorsData.UColPdC1TN_N, 0.0f);
}

TEST(CableMode, LockedCircuitsOfTheEuropeanStandardAreNormalised)
{
    // A circuit before and after MarkCircuit: its cable mode, contents, conductor counts, phase
    // section and kind of standard, then the mode expected.
    struct Row {
        TModePol in;
        TContenu contenu;
        std::int16_t nbcph, nbcpe;
        float sph;
        std::uint8_t typeNorme;
        TModePol out;
    };
    TOptCalcul options{};
    options.OptCalcCab.SMaxMulti = 35.0f;
    // SMaxMulti is 35. MULTI with tc3PT turns into MULTI_et_T when NBCPE exceeds NBCPH (2 against
    // 1) or when the section reaches the limit, 35 itself included. MIXTE becomes UNI_Trefle at 50
    // and MULTI at 25. The last row repeats the UNI_Separe case with typeNorme 1 and must keep its
    // mode.
    for (const Row& r : {Row{TModePol::MULTI, TContenu::tc3PT, 1, 2, 10, 0, TModePol::MULTI_et_T},
                         Row{TModePol::MULTI, TContenu::tc3PT, 1, 1, 10, 0, TModePol::MULTI},
                         Row{TModePol::MULTI, TContenu::tc3PT, 1, 1, 35, 0, TModePol::MULTI_et_T},
                         Row{TModePol::UNI_Separe, TContenu::tc3P, 1, 1, 10, 0, TModePol::UNI_Trefle},
                         Row{TModePol::MIXTE, TContenu::tc3P, 1, 1, 50, 0, TModePol::UNI_Trefle},
                         Row{TModePol::MIXTE, TContenu::tc3P, 1, 1, 25, 0, TModePol::MULTI},
                         Row{TModePol::UNI_Separe, TContenu::tc3P, 1, 1, 10, 1, TModePol::UNI_Separe}}) {
        TRecCir c{};
        c.DataSais.Verrou = true;
        c.DataResult.EtatCir = 4;
        c.DataSais.CabMode = r.in;
        c.DataSais.CabContenu = r.contenu;
        c.DataForc.NBCPH = r.nbcph;
        c.DataForc.NBCPE = r.nbcpe;
        c.DataForc.SPH = r.sph;
        MarkCircuit(c, true, true, r.typeNorme, options);
        EXPECT_EQ(c.DataSais.CabMode, r.out) << int(r.in) << " " << r.sph;
    }
}

TEST(Layouts, OlderRecordsExpandIntoTheCurrentOneAndBack)
{
    // A 5.14 circuit: the fields 5.15 added come out zero, the others in place.
    TRecCir c{};
    c.DataSais.RepCir.setText(QStringLiteral("C7"));
    c.CtrlX1.PCAssocie = 12.5;
    c.CtrlX1.Icn = 6.0;
    c.CoefProx.EspacemtCond = 9;
    c.CoefProx.IsDistInterTab = true;
    c.Icu1TN = 3.0f;
    // Pack writes the current record in the 5.14 form and Expand reads it back into a zeroed one,
    // so whatever is found in back has passed through the packed bytes.
    const QByteArray packed = v514::Layout().cir.Pack(&c);
    ASSERT_EQ(packed.size(), 6419);
    TRecCir back{};
    v514::Layout().cir.Expand(packed, &back);
    EXPECT_EQ(back.DataSais.RepCir.text(), "C7");
    EXPECT_EQ(back.CtrlX1.PCAssocie, 12.5);
    EXPECT_EQ(back.CtrlX1.Icn, 6.0);
    EXPECT_EQ(back.CoefProx.EspacemtCond, 9);
    EXPECT_TRUE(back.CoefProx.IsDistInterTab);
    EXPECT_EQ(back.Icu1TN, 3.0f);
    // 5.13 has no IsDistInterTab: it is lost, the rest is kept.
    const QByteArray p513 = v513::Layout().cir.Pack(&c);
    ASSERT_EQ(p513.size(), 6402);
    TRecCir b513{};
    v513::Layout().cir.Expand(p513, &b513);
    EXPECT_EQ(b513.CoefProx.EspacemtCond, 9);
    EXPECT_FALSE(b513.CoefProx.IsDistInterTab);
    EXPECT_EQ(b513.Icu1TN, 3.0f);
    // These sizes also fix positions in a file. For 5.14, a head of 41 bytes, 12064 of infos, 4705
    // of preferences and 1921 of options add up to 18731, where the pre-read of an old project
    // looks for its first source.
    for (auto [layout, infos, opt, src, kan] :
         {std::tuple{&v514::Layout(), 12064, 1921, 7826, 2660}, std::tuple{&v513::Layout(), 11982, 1918, 7822, 2656}}) {
        EXPECT_EQ(layout->infos.size(), infos);
        EXPECT_EQ(layout->optCalc.size(), opt);
        EXPECT_EQ(layout->source.size(), src);
        EXPECT_EQ(layout->kan.size(), kan);
    }
}
