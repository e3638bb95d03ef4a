/*
 * Checks how the earthing system, the upstream supply and the kind of source restrict what may be
 * chosen for a circuit. The calls under test fill a set of excluded codes, and some also replace
 * the circuit's contents or phase text in place, so the tests compare both the set and the record.
 * The fixture tests steer them through shared state: the settings in can(), the upstream data in
 * FAmont and the source data in FNormale. That state persists within a test, so the order of the
 * steps matters wherever a later call builds on an earlier one.
 */
#include "calc_fixture.h"

#include "calcrules/earthing_systems.h"
#include "calculation/c_amont.h"

namespace fer::calctest {
namespace {

using C = TContenu;

// Codes are probed in ascending order from 0 to 255, so expected strings must be sorted and have
// no spaces: a set holding 11, 7 and 10 reads "7,10,11", and an empty set gives "".
std::string Codes(const TValeursExclues& s)
{
    std::string out;
    for (int i = 0; i < 256; ++i)
        if (s.test(std::size_t(i)))
            out += (out.empty() ? "" : ",") + std::to_string(i);
    return out;
}

TEST(DecodeSchemaLiaison, GivesPhaseKindAndConductors)
{
    // A neutral or a PEN turns three-phase contents into TetraPh, while a PE alone leaves them
    // TriPh. A PEN sets neither the neutral nor the PE flag, and tcNeant decodes as TriPh without
    // any of the three.
    const struct {
        C c;
        TPhase phase;
        bool n, pe, pen;
    } rows[] = {{C::tcNeant, TPhase::TriPh, false, false, false},  {C::tc3PT, TPhase::TriPh, false, true, false},
                {C::tc3PNT, TPhase::TetraPh, true, true, false},   {C::tc3PN, TPhase::TetraPh, true, false, false},
                {C::tc3PPEN, TPhase::TetraPh, false, false, true}, {C::tcPNT, TPhase::MonoPh, true, true, false},
                {C::tcPN, TPhase::MonoPh, true, false, false},     {C::tc2P, TPhase::BiPh, false, false, false},
                {C::tc2PT, TPhase::BiPh, false, true, false},      {C::tc1P, TPhase::MonoDC, false, false, false},
                {C::tc1PT, TPhase::MonoDC, false, true, false}};
    for (const auto& r : rows) {
        const TSchemaLiaison s = DecodeSchemaLiaison(6, r.c, "L1L2L3");
        EXPECT_EQ(s.phase, r.phase) << int(r.c);
        EXPECT_EQ(s.neutre, r.n) << int(r.c);
        EXPECT_EQ(s.pe, r.pe) << int(r.c);
        EXPECT_EQ(s.pen, r.pen) << int(r.c);
        // Of the six characters passed in, the first three come back, whatever the contents.
        EXPECT_EQ(s.repPh, "L1L");
    }
}

using EarthingSystems = CalcFixture;

TEST_F(EarthingSystems, DistributionContentsBySystem)
{
    // Rows sharing tc3PN and schema 2 isolate one input at a time: clearing oneP1D, or setting
    // transfo to 2, extends the exclusions from "7" to "7,10,11".
    const struct {
        C present;
        uint8_t schema;
        bool oneP1D;
        uint8_t transfo;
        const char* excluded;
        C result;
    } rows[] = {
        // IT without neutral under single-phase contents: every neutral and three-phase content goes.
        {C::tcPN, 1, true, 0, "1,2,3,4,5,6,7", C::tc2PT},
        {C::tc3P, 1, true, 0, "2,4,5,6,7", C::tc3PT},
        {C::tc3PN, 2, true, 0, "7", C::tc3PNT},
        {C::tc3PN, 2, false, 0, "7,10,11", C::tc3PNT},
        {C::tc3PN, 4, true, 0, "1,3,7,8,9,10,11", C::tc3PNT},
        {C::tc2P, 3, true, 0, "1,2,3,4,7", C::tcPNT},
        {C::tc3PN, 3, true, 2, "10,11", C::tc3PNT},
        {C::tc3PN, 2, true, 2, "7,10,11", C::tc3PNT},
    };
    for (const auto& r : rows) {
        can().DefVar.Is1P1DAuto = r.oneP1D;
        C c = r.present;
        TValeursExclues s;
        // The contents go in as the present choice and come back as the replacement, hence a fresh
        // copy for each row.
        SchemasPossibles(*window, c, r.schema, s, r.transfo);
        EXPECT_EQ(Codes(s), r.excluded) << int(r.present) << " schema " << int(r.schema);
        EXPECT_EQ(c, r.result) << int(r.present) << " schema " << int(r.schema);
    }
    // Same input as the third row, which excluded just 7: under this standard 10 and 11 go as
    // well, even with Is1P1DAuto set.
    can().DefVar.CODE_NORME = 16;
    can().DefVar.Is1P1DAuto = true;
    C c = C::tc3PN;
    TValeursExclues s;
    SchemasPossibles(*window, c, 2, s, 0);
    EXPECT_EQ(Codes(s), "7,10,11");
}

TEST_F(EarthingSystems, CircuitUnderASinglePhaseUpstreamWithoutNeutralIsReported)
{
    window->FAmont = std::make_unique<TCAmont>();
    window->FAmont->FData.PhaseA = TPhase::MonoPh;
    window->FAmont->FData.AvecNA = false;
    window->FAmont->FData.AvecPENA = false;
    TRecCir rec = Circuit("C7", "TD1");
    rec.DataSais.CabContenu = C::tcPN;
    TValeursExclues s;
    VerifSchemaAmont(*window, rec, s);
    // Of the codes 1 to 11, 6 alone stays available.
    EXPECT_EQ(Codes(s), "1,2,3,4,5,7,8,9,10,11") << "single phase allowed again";
    // Fatal on purpose, since the next line indexes the first message.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("Incohérence avec le schéma de la distribution amont."));
    // The mismatch is reported but not corrected: the contents stay as entered.
    EXPECT_EQ(rec.DataSais.CabContenu, C::tcPN);
}

TEST_F(EarthingSystems, CircuitContentsCorrectedFromTheUpstream)
{
    window->FAmont = std::make_unique<TCAmont>();
    window->FAmont->FData.PhaseA = TPhase::TetraPh;
    window->FAmont->FData.AvecNA = true;
    int calls = 0;
    // The replacement contents come from this service, so the stub picks them and counts its
    // calls. It holds references to locals of the test.
    window->EditServices.AffectPolNwCir = [&](TRecCir& r, TPhase, uint8_t, bool transfo, bool) {
        ++calls;
        EXPECT_FALSE(transfo);
        r.DataSais.CabContenu = C::tc3PNT;
    };
    TRecCir rec = Circuit("C1", "TD1");
    rec.DataSais.CabContenu = C::tc3PPEN;
    TValeursExclues s;
    VerifSchemaAmont(*window, rec, s);
    EXPECT_EQ(Codes(s), "7,10,11") << "no PEN upstream";
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(rec.DataSais.CabContenu, C::tc3PNT);
    EXPECT_TRUE(shown.isEmpty());

    // A bare-copper earth network takes the PE out of the contents and excludes those with PE.
    rec.ReseauTerre.TypeResTerre = TTypeReseauTerre::rt_CuNuTe;
    // Starts from the tc3PNT left by the first call. The count staying at 1 shows that dropping
    // the PE does not go through the edit service.
    VerifSchemaAmont(*window, rec, s);
    EXPECT_EQ(rec.DataSais.CabContenu, C::tc3PN);
    EXPECT_EQ(Codes(s), "1,2,5,7,9,10,11");
    EXPECT_EQ(calls, 1);
}

TEST_F(EarthingSystems, BatteryNetworkCircuitBecomesTwoPole)
{
    window->FNormale->FData.NatSource = 8;
    TRecCir rec = Circuit("C1", "TD1");
    rec.DataSais.CabContenu = C::tc3PNT;
    TValeursExclues s;
    VerifSchemaAmont(*window, rec, s);
    EXPECT_EQ(Codes(s), "1,2,3,4,5,6,7");
    // Three phases plus neutral reduce to two poles, and the PE is kept; tc3P below has none and
    // becomes tc2P.
    EXPECT_EQ(rec.DataSais.CabContenu, C::tc2PT);
    rec.DataSais.CabContenu = C::tc3P;
    // The standard and the midpoint flag change together, so the added 8, 10 and 11 are the result
    // of the pair.
    can().DefVar.CODE_NORME = 87;
    window->FNormale->FData.WithPtMilieuDC = true;
    VerifSchemaAmont(*window, rec, s);
    EXPECT_EQ(Codes(s), "1,2,3,4,5,6,7,8,10,11");
    EXPECT_EQ(rec.DataSais.CabContenu, C::tc2P);
}

TEST_F(EarthingSystems, HarmonicAndResidualCurrentChoices)
{
    TRecCir rec = Circuit("C1", "TD1");
    TValeursExclues s;
    ContenusPossiblesHarmo(*window, rec, s);
    EXPECT_EQ(Codes(s), "4,5");
    can().DefVar.CODE_NORME = 234;
    // The set is reused without clearing: 4 and 5 disappear, so the call rebuilds it rather than
    // adding to it.
    ContenusPossiblesHarmo(*window, rec, s);
    EXPECT_EQ(Codes(s), "3");

    ContenusPossiblesDC(*window, 1, 5, s, 0, true, C::tc3PNT);
    EXPECT_EQ(Codes(s), "");
    // Only the contents differ from the call before: with a PEN, 2 to 5 are excluded. The next
    // call gets the same exclusions for tc3PNT by passing 15 instead of 1.
    ContenusPossiblesDC(*window, 1, 5, s, 0, true, C::tc3PPEN);
    EXPECT_EQ(Codes(s), "2,3,4,5");
    ContenusPossiblesDC(*window, 15, 5, s, 0, true, C::tc3PNT);
    EXPECT_EQ(Codes(s), "2,3,4,5");
    // The battery source used earlier also excludes 6, until standard 230 below makes it available
    // again.
    window->FNormale->FData.NatSource = 8;
    ContenusPossiblesDC(*window, 1, 5, s, 0, true, C::tc2PT);
    EXPECT_EQ(Codes(s), "2,3,4,5,6");
    can().DefVar.CODE_NORME = 230;
    ContenusPossiblesDC(*window, 1, 5, s, 0, true, C::tc2PT);
    EXPECT_EQ(Codes(s), "2,3,4,5");
}

TEST_F(EarthingSystems, BackupFeederOfABoardWithTwoFeeders)
{
    TRecTab td = Board("TD2", "CN");
    td.TabData.CircAmontS.setText("CS");
    td.HorsData.ModeTab = 2;
    Add(td);
    Add(Feeder("CN", "TGBT", "TD2"));
    TRecCir cs = Feeder("CS", "TGBT", "TD2");
    cs.DataSais.ModeCir = 3;
    Add(cs);
    ASSERT_GT(window->Tableaux().Count(), 0);
    // The index entry has its own feeder names and mode, filled here to match the board record
    // added above.
    TIdx* idx = window->Tableaux().GetIdx(window->Tableaux().IndexOf("TD2"));
    ASSERT_NE(idx, nullptr);
    idx->Distrib.AmontN.setText("CN");
    idx->Distrib.AmontS.setText("CS");
    idx->Distrib.ModeSecTab = 2;
    const int csIndex = window->Circuits().NoItem("CS");
    ASSERT_GT(csIndex, 0);
    TValeursExclues s;
    // With a last argument of 2, the two feeders get opposite answers: CS keeps 3, its own
    // ModeCir, and CN keeps 1.
    AffecteModeAlimCir(*window, 6, csIndex, s, 2);
    EXPECT_EQ(Codes(s), "1,2");
    AffecteModeAlimCir(*window, 6, window->Circuits().NoItem("CN"), s, 2);
    EXPECT_EQ(Codes(s), "2,3");
    // The last argument can override the feeder's role: 1 gives CS the exclusions CN had, and 3
    // gives back its own.
    AffecteModeAlimCir(*window, 6, csIndex, s, 1);
    EXPECT_EQ(Codes(s), "2,3");
    AffecteModeAlimCir(*window, 6, csIndex, s, 3);
    EXPECT_EQ(Codes(s), "1,2");
}

TEST_F(EarthingSystems, PhaseRepartitionInheritedByPartialContents)
{
    window->FAmont = std::make_unique<TCAmont>();
    window->FAmont->FData.ContenuA = C::tcPN;
    window->FAmont->FData.RepPhA = "L2";
    TRecCir rec = Circuit("C1", "TD1");
    rec.DataSais.CabContenu = C::tcPNT;
    HeriteRepPhAmont(*window, rec);
    EXPECT_EQ(rec.DataHors.RepPh.text(), "L2");
    rec.DataSais.CabContenu = C::tc3PNT;
    // Differs from the upstream "L2", so an unwanted inheritance by the three-phase contents would
    // show.
    rec.DataHors.RepPh.setText("L1");
    HeriteRepPhAmont(*window, rec);
    EXPECT_EQ(rec.DataHors.RepPh.text(), "L1");
    // With a battery source the phase text is cleared, even for contents that kept their own just
    // before.
    window->FNormale->FData.NatSource = 8;
    HeriteRepPhAmont(*window, rec);
    EXPECT_TRUE(rec.DataHors.RepPh.isEmpty());
}

} // namespace
} // namespace fer::calctest
