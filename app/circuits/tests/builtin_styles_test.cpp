// Circuits made from the built-in styles 1 to 12 (CreateCirEx), without a
// project, on a direct-current supply and under a marine standard.
#include "circuit_fixture.h"
#include "circuits/style_service.h"
#include "style_fixture.h"

using namespace fer;
using namespace fer::styletest;

namespace {

// One row for each built-in style. `name` becomes part of a test name, where gtest accepts only
// letters, digits and underscores, while `ident` is the text stored in the circuit and may hold
// accents and dots. Rows are filled by position, so a member added or moved here must be added or
// moved in the rows of kPlain too.
struct TBuiltIn {
    const char* name;
    int number;
    const char* ident;
    uint8_t contenu;
    uint8_t protBase;
    double minProt;
    float sectionMin;
    float cosPhi, kUtil, idSurIn, cosPhiD;
    bool interne;
};

// The values the built-in styles give a new circuit without a project.
const TBuiltIn kPlain[] = {
    {"Moteur", 1, "Moteur", 1, 5, 0, 2.5f, 0.86f, 0.9f, 7, 0.3f, false},
    {"PC", 2, "PC", 5, 2, 15, 2.5f, 0.8f, 1, 0, 0, false},
    {"Eclairage", 3, "Eclairage", 5, 2, 10, 1.5f, 0.92f, 1, 1, 0.52f, false},
    {"Chauffage", 4, "Chauffage", 5, 2, 15, 2.5f, 1, 1, 0, 0, false},
    {"Divers", 5, "Divers", 2, 2, 15, 2.5f, 0.8f, 1, 1, 0.3f, false},
    {"Tableau", 6, "Tableau", 2, 1, 15, 2.5f, 0.8f, 1, 0, 0, false},
    {"Canalisation", 7, "Cana.Préf.", 2, 1, 15, 2.5f, 0.8f, 1, 0, 0, false},
    {"Condensateur", 8, "Condensateur", 1, 1, 15, 2.5f, 0, 1, 0, 0, false},
    {"Transformateur", 9, "Transf.BT/BT", 1, 1, 16, 2.5f, 0.8f, 1, 14, 0, false},
    {"JeuBarres", 10, "Jeu Barres", 4, 2, 15, 1.5f, 0.8f, 1, 0, 0, true},
    {"Associe", 11, "Associé", 0, 0, 0, 0, 0, 0, 0, 0, false},
    {"AssocieJdb", 12, "Associé Jdb", 0, 0, 0, 0, 0, 0, 0, 0, true},
};

// Compares a new circuit with its row, then checks the values that do not depend on the row.
// Styles 1 to 10 and the associated styles 11 and 12 part at the end: the former are calculated in
// full and count one receiver, the latter are calculated partially and count none.
void ExpectCircuit(const TRecCir& c, const TBuiltIn& e)
{
    SCOPED_TRACE(e.name);
    EXPECT_EQ(c.DataSais.RepCir.text(), "R000");
    EXPECT_EQ(c.DebR.Signature, 0x24524424);
    EXPECT_EQ(c.DebR.tRec, e.number);
    EXPECT_EQ(c.DataSais.TypRecepteur, e.number);
    // The row's text is decoded as UTF-8 because identifiers such as Associé hold characters
    // outside ASCII.
    EXPECT_EQ(c.DataSais.Style.text(), QString::fromUtf8(e.ident));
    EXPECT_EQ(uint8_t(c.DataSais.CabContenu), e.contenu);
    EXPECT_EQ(c.DataSais.ProtBase, e.protBase);
    EXPECT_DOUBLE_EQ(c.DataHors.MinProt, e.minProt);
    EXPECT_FLOAT_EQ(c.DataHors.SectionMin, e.sectionMin);
    EXPECT_FLOAT_EQ(c.DataSais.CosPhi, e.cosPhi);
    EXPECT_FLOAT_EQ(c.DataSais.kUtil, e.kUtil);
    EXPECT_FLOAT_EQ(c.CtrlX2.IDsurIN, e.idSurIn);
    EXPECT_FLOAT_EQ(c.CtrlX2.CosPhiD, e.cosPhiD);
    EXPECT_EQ(bool(c.CirInterne), e.interne);
    EXPECT_FLOAT_EQ(c.DataSais.KFoison, 1.0f);
    EXPECT_FLOAT_EQ(c.DataHors.KDesequil, 1.0f);
    EXPECT_FLOAT_EQ(c.KNeuCharge, 1.0f);
    EXPECT_FLOAT_EQ(c.DataSais.KT, 1.0f);
    EXPECT_FLOAT_EQ(c.DataSais.KexP, 1.0f);
    if (e.number <= 10) {
        EXPECT_EQ(c.DataSais.ModeCir, 2) << "Alim 2 under mode 4 without a project";
        EXPECT_EQ(c.CtrlX2.ULMaxi, 1);
        EXPECT_EQ(uint8_t(c.DataSais.CabMode), 3) << "MIXTE";
        EXPECT_EQ(c.DataSais.AmeCable, 1);
        EXPECT_TRUE(c.IsCalcSI && c.IsCalcDU && c.IsCalcCI && c.IsCalcCC && c.IsVerifIcu);
        EXPECT_EQ(c.CirCalcule, TTypeCalcul::tc_Complet);
        EXPECT_EQ(c.DataSais.zDesiCir.text(), "") << "designation under mode 2 is left";
    } else {
        EXPECT_EQ(c.CirCalcule, TTypeCalcul::tc_Partiel);
    }
    EXPECT_EQ(c.DataSais.NbRecept, e.number <= 10 ? 1 : 0);
}

// Runs the test body once for each row of kPlain, so a wrong value is reported under the name of
// its style.
class BuiltInStyles : public StyleFixture, public ::testing::WithParamInterface<TBuiltIn> {};

TEST_P(BuiltInStyles, GiveTheirValuesToANewCircuitWithoutProject)
{
    // A null window stands for having no project.
    TStyleDef def(nullptr);
    auto st = std::make_unique<TStyle>();
    ASSERT_TRUE(def.GetStylePrim(GetParam().number, *st, true, false));
    TRecCir c;
    def.CreateCirEx(c, *st);
    ExpectCircuit(c, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, BuiltInStyles, ::testing::ValuesIn(kPlain),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StyleFixture, MarineStandardLowersMinimumRatingsAndTheBoardSection)
{
    TStyleDef def(nullptr);
    def.LRecFer.DefVar.IsTypeMarine = true;
    // The minima expected with the marine flag set. Compared with kPlain, style 2 goes from 15 to
    // 10, style 3 from 10 to 4, style 5 from 15 to 7, and style 6 from 15 to 4 with its section
    // going from 2.5 to 1.5. Styles 4 and 9 keep their values.
    struct {
        int number;
        double minProt;
        float sMin;
    } cases[] = {{2, 10, 2.5f}, {3, 4, 1.5f}, {4, 15, 2.5f}, {5, 7, 2.5f}, {6, 4, 1.5f}, {10, 4, 1.5f}, {9, 16, 2.5f}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.number);
        auto st = std::make_unique<TStyle>();
        ASSERT_TRUE(def.GetStylePrim(k.number, *st, true, false));
        TRecCir c;
        def.CreateCirEx(c, *st);
        EXPECT_DOUBLE_EQ(c.DataHors.MinProt, k.minProt);
        EXPECT_FLOAT_EQ(c.DataHors.SectionMin, k.sMin);
    }
}

TEST_F(StyleFixture, BuiltInStyleRecordsCarryTheirModesAndDiagrams)
{
    TStyleDef def(nullptr);
    auto st = std::make_unique<TStyle>();
    ASSERT_TRUE(def.GetStylePrim(1, *st, true, false));
    EXPECT_EQ(st->StyleName.text(), "Moteur");
    EXPECT_EQ(st->StyleBase.text(), "Moteur");
    EXPECT_EQ(st->Circuit.InitAlim, 4);
    EXPECT_EQ(st->Cable.InitDUMax, 4);
    EXPECT_EQ(st->Cable.InitTypCab, 3);
    EXPECT_EQ(st->Cable.InitCodeCPRForce, 0);
    EXPECT_FLOAT_EQ(st->Protection.KSurCal, 1.0f) << "a motor breaker: no over-rating";
    EXPECT_FLOAT_EQ(CoefProtRecepteur(*st, 2, 1.0f), 1.6f);
    // The flag is changed on the record already loaded, and CoefProtRecepteur follows it: with the
    // same arguments the coefficient falls from 1.6 to 1.0.
    st->Circuit.Variateur = true;
    EXPECT_FLOAT_EQ(CoefProtRecepteur(*st, 2, 1.0f), 1.0f);
    EXPECT_EQ(st->ExSchema.m_NbCir, 1);
    EXPECT_EQ(st->ExSchema.Data[0].nbCables, 1);
    EXPECT_TRUE(st->ExSchema.Data[0].CablageBorne);
    // The record is reused from one style to the next, so GetStylePrim must overwrite what the
    // previous style left: InitDUMax, 4 for the motor, has to read 0 after this call.
    ASSERT_TRUE(def.GetStylePrim(10, *st, true, false));
    EXPECT_EQ(st->ExSchema.m_NbCir, 2);
    // Data is indexed from 0, so this is the second item of the diagram. Its type 12 is the number
    // of the associated busbar style in kPlain.
    EXPECT_EQ(st->ExSchema.Data[1].TypRecepteur, 12);
    EXPECT_TRUE(st->ExSchema.Data[1].Interne);
    EXPECT_EQ(st->Cable.InitDUMax, 0);
    // Only the third argument differs from the previous call for style 10: the second item keeps
    // type 12 but is no longer internal.
    ASSERT_TRUE(def.GetStylePrim(10, *st, false, false));
    EXPECT_EQ(st->ExSchema.Data[1].TypRecepteur, 12);
    EXPECT_FALSE(st->ExSchema.Data[1].Interne);
    ASSERT_TRUE(def.GetStylePrim(6, *st, true, false));
    EXPECT_EQ(st->ReceptTab.InitTyp, 1);
    EXPECT_EQ(st->ReceptTab.TypProt, 15);
    EXPECT_EQ(st->ReceptTab.InitAvecASI, 1);
    EXPECT_TRUE(st->ReceptTab.BarreTerre);
    ASSERT_TRUE(def.GetStylePrim(13, *st, true, false));
    EXPECT_EQ(st->ReceptTab.InitAvecASI, 2) << "supplies keep mode 2 for the incoming side";
    EXPECT_EQ(st->ReceptTab.InitTyp, 0);
    ASSERT_TRUE(def.GetStylePrim(9, *st, true, false));
    EXPECT_EQ(st->ReceptTab.InitTabNeutre, 4);
    EXPECT_FLOAT_EQ(st->ReceptTab.UccTrBT, 5.0f);
    EXPECT_FLOAT_EQ(st->Protection.KSurCal, 1.2f);
}

TEST_F(StyleFixture, ArcFaultDetectionGoesToSingleSocketLightingAndHeating)
{
    TStyleDef def(nullptr);
    // The flag expresses a general requirement; the style number still decides, so styles other
    // than 2, 3 and 4 must come out without the detection.
    def.LRecFer.DefVar.AFDDRequis = true;
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        auto st = std::make_unique<TStyle>();
        ASSERT_TRUE(def.GetStylePrim(n, *st, true, false));
        const bool expected = n == 2 || n == 3 || n == 4;
        EXPECT_EQ(bool(st->Protection.AFDRequis), expected);
        // The mode goes with the flag: 1 where the detection is set, 0 where it is not.
        EXPECT_EQ(st->Protection.InitAFDRequis, expected ? 1 : 0);
    }
}

// Built on the circuit fixture because the nature of the supply is held by a project window, which
// the tests above do without.
class DCSupply : public circuittest::CircuitFixture {};

TEST_F(DCSupply, EveryCircuitKindGetsTwoPolesAndEarth)
{
    // Set before the definition is built on the window, so the value is in place whenever the
    // definition reads it.
    window->FNormale->FData.NatSource = 8;
    TStyleDef def(window.get());
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        auto st = std::make_unique<TStyle>();
        ASSERT_TRUE(def.GetStylePrim(n, *st, true, false));
        // The supply overrides the content of the style: the motor's 1 and the socket's 5 in
        // kPlain both become 9 here.
        EXPECT_EQ(st->Circuit.Contenu, 9) << "tc2PT";
        TRecCir c;
        def.CreateCirEx(c, *st);
        EXPECT_EQ(uint8_t(c.DataSais.CabContenu), 9);
        // Without a project the same ten styles have this check switched on; a direct-current
        // supply turns it off, yet the calculation still counts as complete.
        EXPECT_FALSE(c.IsVerifIcu);
        EXPECT_EQ(c.CirCalcule, TTypeCalcul::tc_Complet) << "all switches on a DC supply";
        if (n == 2) {
            EXPECT_EQ(st->Protection.ProtUC, 1);
        }
    }
}

} // namespace
