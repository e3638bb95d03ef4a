// A style applied to circuits: value numbers, init modes, a busbar restyled,
// supply modes under a board, internal circuits, diagrams of several circuits.
#include "circuit_fixture.h"
#include "circuits/style_service.h"
#include "helpers/rec_array.h"
#include "style_fixture.h"

#include <cstring>

using namespace fer;
using namespace fer::styletest;

namespace {

// Offers a style and a circuit whose compared values differ on purpose (length 42 against 10,
// protection 7 against 2), so that each field shows whether the style or the circuit won.
class StyleApply : public StyleFixture {
protected:
    // A style with every cable, protection and receiver value under `mode`.
    static std::unique_ptr<TStyle> Styled(uint8_t kind, TInitial mode)
    {
        auto s = UserStyle(kind, "Essai");
        TCabStyle& c = s->Cable;
        c.InitLong = c.InitDUMax = c.InitTypCab = c.InitCodeCPR = c.InitAmeCab = c.InitPole = c.InitPose = mode;
        c.InitKt = c.InitKN = c.InitKprim = mode;
        c.Long = 42;
        c.DUmax = 3.5f;
        c.TypCab.setText("U1000R2V");
        c.CodeCPR = 4;
        c.AmeCab = 2;
        c.Pole = 4;
        c.Pose.setText("13");
        c.KT = 0.9f;
        c.KN = 0.86f;
        c.Kprim = 0.8f;
        s->Circuit.InitCont = mode;
        s->Circuit.Contenu = 2;
        s->Protection.InitTyp = mode;
        s->Protection.TypProt = 7;
        s->Protection.InitProtUC = mode;
        s->Protection.ProtUC = 2;
        s->Recepteur.InitNbRecep = mode;
        s->Recepteur.NbRecep = 3;
        s->Recepteur.InitConsom = mode;
        s->Recepteur.Consom.setText("2 kW");
        return s;
    }
    // A circuit that already has its own values, for tests of what a style may overwrite. The
    // bytes are zeroed first, so fields not set here start at zero.
    static TRecCir Existing(uint8_t kind)
    {
        TRecCir c;
        std::memset(&c, 0, sizeof c);
        c.DataSais.TypRecepteur = kind;
        c.DataSais.Longueur = 10;
        c.DataSais.DUmax = 1;
        c.DataSais.TypCable.setText("H07RNF");
        c.DataSais.AmeCable = 1;
        c.DataSais.CabMode = TModePol::MULTI;
        c.DataSais.Pose.setText("31");
        c.DataSais.ProtBase = 2;
        c.DataSais.ProtUC = 1;
        c.DataSais.NbRecept = 1;
        c.DataSais.Consommation.setText("1 kW");
        c.DataSais.CabContenu = TContenu::tcPNT;
        c.DataSais.ModeCir = 3;
        c.DataSais.KT = 0.7f;
        c.DataSais.KN = 0.7f;
        c.DataSais.KexP = 0.7f;
        return c;
    }
};

TEST_F(StyleApply, AnEmptyValueSetLeavesTheNumberedValues)
{
    TStyleDef def(nullptr);
    auto st = Styled(5, 1);
    st->Circuit.Variateur = true;
    st->Circuit.Attr2 = 7;
    st->Circuit.InitUL = 1;
    st->Circuit.UL = 3;
    TRecCir c = Existing(5);
    // The set chooses among the numbered values and overrides the style's modes: all of them are
    // at 1 here, yet with an empty set the circuit keeps its own. Values without a number do not
    // pass through the set.
    def.InitCirWithStylePrim(*st, TStyleValueSet(), c, false, false, false);
    EXPECT_EQ(c.DataSais.Longueur, 10);
    EXPECT_FLOAT_EQ(c.DataSais.DUmax, 1);
    EXPECT_EQ(c.DataSais.TypCable.text(), "H07RNF");
    EXPECT_EQ(c.DataSais.AmeCable, 1);
    EXPECT_EQ(c.DataSais.CabMode, TModePol::MULTI);
    EXPECT_EQ(c.DataSais.Pose.text(), "31");
    EXPECT_EQ(c.DataSais.ProtBase, 2);
    EXPECT_EQ(c.DataSais.ProtUC, 1);
    EXPECT_EQ(c.DataSais.NbRecept, 1);
    EXPECT_EQ(c.DataSais.Consommation.text(), "1 kW");
    EXPECT_EQ(c.DataSais.CabContenu, TContenu::tcPNT);
    EXPECT_EQ(c.DataSais.ModeCir, 3);
    EXPECT_FLOAT_EQ(c.DataSais.KT, 0.7f);
    // the unnumbered values are applied
    EXPECT_TRUE(c.CirVariateur);
    EXPECT_EQ(c.CirAttr2, 7);
    EXPECT_EQ(c.CtrlX2.ULMaxi, 3);
    EXPECT_EQ(c.DataSais.Style.text(), "Essai");
}

TEST_F(StyleApply, AFullSetUnderMode1TakesTheStylesValues)
{
    TStyleDef def(nullptr);
    auto st = Styled(5, 1);
    TRecCir c = Existing(5);
    def.InitCirWithStylePrim(*st, AllStyleValues(), c, false, true, false);
    EXPECT_EQ(c.DataSais.Longueur, 42);
    // The style's length goes to two fields, so both Longueur and Dist1erRecep must read 42.
    EXPECT_EQ(c.DataSais.Dist1erRecep, 42);
    EXPECT_FLOAT_EQ(c.DataSais.DUmax, 3.5f);
    EXPECT_EQ(c.DataSais.TypCable.text(), "U1000R2V");
    EXPECT_EQ(c.CodeCPRCable, 4);
    EXPECT_EQ(c.DataSais.AmeCable, 2);
    // The style's pole number 4 is turned into a pole mode and replaces the circuit's MULTI.
    EXPECT_EQ(c.DataSais.CabMode, TModePol::UNI_Trefle);
    EXPECT_EQ(c.DataSais.Pose.text(), "13");
    EXPECT_EQ(c.DataSais.ProtBase, 7);
    EXPECT_EQ(c.DataSais.ProtUC, 2);
    EXPECT_EQ(c.DataSais.NbRecept, 3);
    EXPECT_EQ(c.DataSais.Consommation.text(), "2 kW");
    EXPECT_FLOAT_EQ(c.DataSais.KN, 0.86f);
}

TEST_F(StyleApply, ARestyledBusbarTakesTheMode3CableValuesEvenWithAPreviousCircuit)
{
    TStyleDef def(nullptr);
    auto st = Styled(5, 3);
    TRecCir c = Existing(10);
    // The circuit was a busbar, kind 10, and the style is of kind 5. That change alone brings the
    // cable values in, although the set is empty and the second flag announces a previous circuit.
    def.InitCirWithStylePrim(*st, TStyleValueSet(), c, false, true, false);
    EXPECT_EQ(c.DataSais.Longueur, 42);
    EXPECT_FLOAT_EQ(c.DataSais.DUmax, 3.5f);
    EXPECT_EQ(c.DataSais.TypCable.text(), "U1000R2V");
    EXPECT_EQ(c.DataSais.AmeCable, 2);
    EXPECT_EQ(c.DataSais.CabMode, TModePol::UNI_Trefle);
    EXPECT_EQ(c.DataSais.Pose.text(), "13");
    EXPECT_FLOAT_EQ(c.DataSais.KT, 0.9f);
    // The style's Kprim is stored as KexP in the circuit.
    EXPECT_FLOAT_EQ(c.DataSais.KexP, 0.8f);
    // not a busbar before: mode 3 with a previous circuit keeps the circuit's values
    TRecCir d = Existing(5);
    // Even the full set does not help here: under mode 3 with a previous circuit, length 10,
    // H07RNF and protection 2 all stay.
    def.InitCirWithStylePrim(*st, AllStyleValues(), d, false, true, false);
    EXPECT_EQ(d.DataSais.Longueur, 10);
    EXPECT_EQ(d.DataSais.TypCable.text(), "H07RNF");
    EXPECT_EQ(d.DataSais.ProtBase, 2);
}

TEST_F(StyleApply, APoleModeOfTenOrMoreGivesNone)
{
    TStyleDef def(nullptr);
    auto st = Styled(5, 1);
    // Ten and above are not converted to a pole mode. The result is Rien2, so the MULTI the
    // circuit had is not kept either.
    st->Cable.Pole = 12;
    TRecCir c = Existing(5);
    def.InitCirWithStylePrim(*st, AllStyleValues(), c, true, false, false);
    EXPECT_EQ(c.DataSais.CabMode, TModePol::Rien2);
}

TEST_F(StyleApply, AnInternalCircuitNeverGetsTerminals)
{
    TStyleDef def(nullptr);
    auto st = Styled(5, 1);
    // The style asks for an internal circuit and for terminals with 4 extra ones, each under mode
    // 1. Being internal wins: the terminal flag ends false and the number 0.
    st->Circuit.Interne = true;
    st->Cable.InitCablageBorne = 1;
    st->Cable.CablageBorne = true;
    st->Cable.InitNbBornesSup = 1;
    st->Cable.NbBornesSup = 4;
    TRecCir c = Existing(5);
    def.InitCirWithStylePrim(*st, AllStyleValues(), c, true, false, false);
    EXPECT_TRUE(c.CirInterne);
    EXPECT_FALSE(c.Bornier.CablageBorne);
    EXPECT_EQ(c.Bornier.NbBornesSup, 0);
}

TEST_F(StyleApply, TheMainCircuitTakesItsPlaceAmongItsAssociatedCircuits)
{
    TStyleDef def(nullptr);
    auto st = UserStyle(5, "Trio");
    st->ExSchema.m_NbCir = 3;
    // Counts from 1: place 2 of 3 puts the main circuit between Data[0] and Data[2]. Data[1] is
    // its own place and is left unfilled.
    st->ExSchema.m_CirPrinc = 2;
    st->ExSchema.Data[0].RepCir.setText("AV");
    st->ExSchema.Data[0].TypRecepteur = 11;
    st->ExSchema.Data[2].RepCir.setText("AP");
    st->ExSchema.Symboles[2][0] = 9;
    TCirArray array;
    TRecCir main = Existing(5);
    main.DataSais.RepCir.setText("C1");
    main.DataSais.TabAmont.setText("TD1");
    main.DataSais.ModeCir = 1;
    // The array holds the main circuit alone. Inserting AV before it moves it from index 0 to 1,
    // and `pos`, passed by reference, must follow, or the caller would go on with the wrong
    // circuit.
    array.SetValue(0, &main, sizeof main);
    int pos = 0;
    def.InitCirWithStyle(AllStyleValues(), *st, array, pos, true, false);
    ASSERT_EQ(pos, 1);
    ASSERT_EQ(array.Count(), 3);
    EXPECT_EQ(array.Items(0).Cir.DataSais.RepCir.text(), "AV");
    EXPECT_EQ(array.Items(1).Cir.DataSais.RepCir.text(), "C1");
    EXPECT_EQ(array.Items(1).Cir.DataSais.Style.text(), "Trio");
    const TRecCir after = array.Items(2).Cir;
    EXPECT_EQ(after.DataSais.RepCir.text(), "AP");
    EXPECT_EQ(after.DataSais.TypRecepteur, 11);
    // The place relative to the main circuit: 1 for AP just after it, -1 for AV just before it.
    EXPECT_EQ(after.DataUnif.PosCirAss, 1);
    // Board and supply mode are copied from the main circuit, and RepAval names it; mark, receiver
    // kind and symbols come from the style's diagram.
    EXPECT_EQ(after.DataSais.TabAmont.text(), "TD1");
    EXPECT_EQ(after.CtrlX2.RepAval.text(), "C1");
    EXPECT_EQ(after.DataSais.ModeCir, 1);
    EXPECT_EQ(after.DataUnif.Symboles[0], 9);
    EXPECT_EQ(array.Items(0).Cir.DataUnif.PosCirAss, -1);
}

TEST_F(StyleApply, ASupplyStyleCreatesNothing)
{
    TStyleDef def(nullptr);
    auto st = UserStyle(13, "Src");
    TCirArray array;
    TRecCir main = Existing(5);
    array.SetValue(0, &main, sizeof main);
    int pos = 0;
    // For a supply style the call returns with the array as it was: no circuit added, and not even
    // the style's name written into the main one.
    def.InitCirWithStyle(AllStyleValues(), *st, array, pos, true, false);
    EXPECT_EQ(array.Items(0).Cir.DataSais.Style.text(), "");
    EXPECT_EQ(array.Count(), 1);
}

// These rules read the boards, busbars and current distribution of a project, so the service is
// given the fixture's window where the tests above pass null.
class StyleApplyInProject : public circuittest::CircuitFixture {};

TEST_F(StyleApplyInProject, TheUpstreamBoardsSupplyModeRules)
{
    TRecTab backup = Board("TDS", "");
    backup.HorsData.ModeTab = 3;
    Add(backup);
    TRecTab both = Board("TDB", "");
    both.HorsData.ModeTab = 2;
    Add(both);
    TStyleDef def(window.get());
    auto st = UserStyle(5, "Essai");
    st->Circuit.InitAlim = 2;
    st->Circuit.Alim = 0;
    TRecCir c = Circuit("C1", "TDS", 5);
    def.InitCirWithStylePrim(*st, AllStyleValues(), c, true, false, true);
    // The board's mode 3 passes to the circuit, although the style's own supply value is 0.
    EXPECT_EQ(c.DataSais.ModeCir, 3);
    TRecCir d = Circuit("C2", "TDB", 5);
    def.InitCirWithStylePrim(*st, AllStyleValues(), d, true, false, true);
    // Mode 2 of a board is not copied as it stands: the circuit gets 1.
    EXPECT_EQ(d.DataSais.ModeCir, 1);
    // a board that does not exist counts as none found: normal supply
    st->Circuit.InitAlim = 1;
    // The style now imposes 3 itself, and the unknown board still brings the result down to 1.
    st->Circuit.Alim = 3;
    TRecCir e = Circuit("C3", "XX", 5);
    def.InitCirWithStylePrim(*st, AllStyleValues(), e, true, false, true);
    EXPECT_EQ(e.DataSais.ModeCir, 1);
}

TEST_F(StyleApplyInProject, AMotorTakesItsVitalKindOnlyUnderTheStandardsThatHaveIt)
{
    TStyleDef def(window.get());
    auto st = UserStyle(1, "Pompe");
    st->Recepteur.InitVitalRecepteur = 1;
    st->Recepteur.VitalRecepteur = 2;
    // The same style is applied under three standard codes: its vital kind 2 is kept under 110 and
    // 230 and comes out as 0 under 105.
    for (auto [code, expected] : {std::pair<uint8_t, uint8_t>{110, 2}, {105, 0}, {230, 2}}) {
        SCOPED_TRACE(code);
        def.LRecFer.DefVar.CODE_NORME = code;
        TRecCir c = Circuit("M1", "", 1);
        def.InitCirWithStylePrim(*st, AllStyleValues(), c, true, false, true);
        EXPECT_EQ(uint8_t(c.CirVital.VitalRecepteur), expected);
    }
}

TEST_F(StyleApplyInProject, TheConductorsFollowTheUpstreamDistribution)
{
    // TNC and TNS share the four-wire arrangement and differ by the PEN, MONO is single-phase, and
    // IT differs from TNS by its earthing code. Each row of the table can thus be traced to one
    // property of its board.
    TRecTab tnc = Board("TNC", "");
    tnc.HorsData.TabPhase = TPhase::TetraPh;
    tnc.HorsData.TabAvecPEN = true;
    tnc.TabData.TabNeutre = 3;
    Add(tnc);
    TRecTab tns = Board("TNS", "");
    tns.HorsData.TabPhase = TPhase::TetraPh;
    tns.TabData.TabNeutre = 3;
    Add(tns);
    TRecTab mono = Board("MONO", "");
    mono.HorsData.TabPhase = TPhase::MonoPh;
    Add(mono);
    TRecTab it = Board("IT", "");
    it.HorsData.TabPhase = TPhase::TetraPh;
    it.TabData.TabNeutre = 1;
    Add(it);
    // A busbar of the TN-C board fed by a single-phase circuit, a circuit on it.
    TRecCir feeder = Busbar("J1", "TNC", "JDB1");
    feeder.DataSais.CabContenu = TContenu::tcPNT;
    Add(feeder);
    // C9 is stored so that its busbar can be found from the list. The row XX names the same busbar
    // without being stored, and therefore falls back on the board's four-wire arrangement.
    Add(Circuit("C9", "TNC", 5, "JDB1"));

    TStyleDef def(window.get());
    const struct {
        const char* rep;
        const char* tab;
        const char* jdb;
        uint8_t styled; // the style's conductors, 0 gives none under mode 2
        TContenu expected;
    } rows[] = {
        {"C1", "TNC", "", 0, TContenu::tc3PNT},       // none: neutral and earth
        {"C2", "TNC", "", 2, TContenu::tc3PNT},       // a neutral split from the PEN
        {"C3", "TNS", "", 0, TContenu::tc3PNT},       // no PEN: neutral and earth
        {"C4", "TNS", "", 7, TContenu::tc3PNT},       // a PEN the upstream lacks
        {"C5", "TNS", "", 6, TContenu::tcPN},         // single-phase under three-phase stays
        {"C6", "MONO", "", 2, TContenu::tcPNT},       // three-phase under single-phase
        {"C7", "MONO", "", 9, TContenu::tcPNT},       // two phases under single-phase
        {"C8", "IT", "", 2, TContenu::tc3PNT},        // the earthing code changes nothing
        {"C9", "TNC", "JDB1", 2, TContenu::tcPNT},    // the busbar's single phase
        {"XX", "TNC", "JDB1", 0, TContenu::tc3PNT},   // not in the list: the board's
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.rep);
        auto st = UserStyle(5, "Essai");
        // Rows with conductors impose them under mode 1. Rows with 0 use mode 2, and what the
        // circuit gets then comes from upstream.
        st->Circuit.InitCont = r.styled ? 1 : 2;
        st->Circuit.Contenu = r.styled;
        TRecCir c = Circuit(r.rep, r.tab, 5, r.jdb);
        def.InitCirWithStylePrim(*st, AllStyleValues(), c, true, false, true);
        EXPECT_EQ(c.DataSais.CabContenu, r.expected);
    }
}

TEST_F(StyleApplyInProject, ANewBusbarTakesTheCurrentDistributionsDiversity)
{
    window->DonDist.Tab.DebR.tRec = 26;
    // The busbar's KSimult comes from this value of the current distribution, but 0.05 is not
    // taken as it stands: the result is 0.1.
    window->DonDist.Tab.TabData.kFoistT = 0.05f;
    TStyleDef def(window.get());
    auto st = UserStyle(10, "JdB");
    // Arrives as kind 5 and becomes a busbar through the style's kind 10, which is why it ends
    // with length 0 and a single receiver.
    TRecCir c = Circuit("J1", "", 5);
    def.InitCirWithStylePrim(*st, AllStyleValues(), c, true, false, true);
    EXPECT_FLOAT_EQ(c.DataSais.KSimult, 0.1f);
    EXPECT_EQ(c.DataSais.Longueur, 0);
    EXPECT_EQ(c.DataSais.NbRecept, 1);
}

} // namespace
