// The vital supply rules on the sample project under a standard that requires
// them: a distribution's vital kind, the network check of a circuit, the
// standards that show fire-safety data.
#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "document/afr_list_items.h"
#include "document/idx.h"
#include "document/source_data.h"
#include "projectwindow/vital_network.h"
#include "records/rec_cir.h"
#include "sample_project_fixture.h"

#include <functional>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

// Exercises the vital supply checks on the sample project: the walk from a circuit up to its
// supply, the question whether a circuit needs such a network, and the tables of standards. SetUp
// finds a circuit fed by the main board, and Reset puts circuit, board, supply, options and
// standard into a state that passes, so a case shows the effect of what it changes. The circuit is
// a private copy handed straight to the checks, while the board is a pointer into the open
// document, so a change to it is seen by the next call.
struct VitalNetwork : SampleProjectTest {
    TRecCir onMain{};
    TIdx* mainBoard = nullptr;
    void SetUp() override
    {
        SampleProjectTest::SetUp();
        const QString tgbt = doc->RepereTGBTN();
        for (int i = 1; i <= doc->Circuits().Count(); ++i) {
            TRecCir rec{};
            ASSERT_TRUE(doc->LitCir(i, rec));
            // Only the first circuit that hangs directly on the main board is kept, so the walk
            // has one board between circuit and supply.
            if (SameRef(rec.DataSais.TabAmont, tgbt) && rec.DataSais.ModeCir == 1) {
                onMain = rec;
                break;
            }
        }
        // An empty name means the loop found no such circuit. A fatal failure in SetUp keeps the
        // test body from running on a blank record.
        ASSERT_FALSE(onMain.DataSais.RepCir.isEmpty());
        mainBoard = doc->Tableaux().GetIdx(doc->Tableaux().NoItem(tgbt));
        ASSERT_NE(mainBoard, nullptr);
        // Must come last: Reset writes through mainBoard, which is null until the lookup above.
        Reset();
    }
    // Restores every field the walk's cases change, so a case can't leak into the next one.
    void Reset()
    {
        // A final circuit asking for a safety supply of 30 minutes.
        onMain.DataSais.TypRecepteur = 1;
        onMain.CirVital.VitalCir = TTypeVital::tvSecurite;
        onMain.CirVital.VitalRecepteur = TTypeRecepteurVital::trvSecurite;
        // The need is 30 minutes against 60 for the fire duration and 60 for the board, so both
        // times pass with room. Lowering either to 10 makes it fall short.
        onMain.CirVital.VitalDureeFonct = 30;
        onMain.CirVital.DureeIncendie = 60;
        onMain.CirVital.VitalAlimSecurite = TTypeAlimCircuitVital::tavNeant;
        mainBoard->Distrib.VitalDist = 2;
        mainBoard->Distrib.VitalTempsFonct = 60;
        doc->SourceNormale()->FData.VitalAlimSecours = TTypeAlimSecuriteVital::tasSecurite;
        doc->FOptCalc.OptCalc.VitalVerifTemps = TTypeVitalVerifTemps::tvtAlerte;
        doc->FRecCan.DefVar.CODE_NORME = 104;
    }
    // Returns 0 when the network meets the circuit's need, otherwise a code, with the name of the
    // failing board or circuit in faulty.
    uint8_t Check(QString& faulty) { return ReseauVitalOk(*doc, onMain, faulty); }
};

TEST_F(VitalNetwork, OutsideTheVitalStandardsNothingIsVital)
{
    doc->FRecCan.DefVar.CODE_NORME = 101;
    // Filled beforehand, as temps is below, so that the test proves the call clears it.
    QString faulty = QStringLiteral("x");
    EXPECT_EQ(Check(faulty), 0);
    EXPECT_TRUE(faulty.isEmpty());
    TRecTab tab{};
    ASSERT_TRUE(doc->LitTab(doc->Tableaux().NoItem(doc->RepereTGBTN()), tab));
    uint8_t temps = 7;
    EXPECT_EQ(DistributionVitaleTab(*doc, tab, temps), TTypeVital::tvNeant);
    EXPECT_EQ(temps, 0);
    // Under a vital standard the main board takes its supply's kind and time.
    doc->FRecCan.DefVar.CODE_NORME = 104;
    // 90 differs from the 60 Reset gave the board, so the result can only come from the supply.
    doc->SourceNormale()->FData.VitalDureeFonct = 90;
    EXPECT_EQ(DistributionVitaleTab(*doc, tab, temps), TTypeVital::tvSecurite);
    EXPECT_EQ(temps, 90);
}

TEST_F(VitalNetwork, TheWalkNamesWhatFailsFirst)
{
    const QString board = mainBoard->Repere.text(), cir = onMain.DataSais.RepCir.text();
    struct Case {
        const char* what;
        std::function<void(VitalNetwork&)> change;
        int code;
        bool onBoard;
    } cases[] = {
        {"all vital", [](VitalNetwork&) {}, 0, true},
        {"critical board, safety need", [](VitalNetwork& t) { t.mainBoard->Distrib.VitalDist = 1; }, vdCritique, true},
        {"board not vital", [](VitalNetwork& t) { t.mainBoard->Distrib.VitalDist = 0; }, vdDistribution, true},
        {"board time short", [](VitalNetwork& t) { t.mainBoard->Distrib.VitalTempsFonct = 10; }, vdTempsDist, true},
        {"circuit only critical", [](VitalNetwork& t) { t.onMain.CirVital.VitalCir = TTypeVital::tvCritique; },
         vdCircuit, false},
        {"fire duration short", [](VitalNetwork& t) { t.onMain.CirVital.DureeIncendie = 10; }, vdTempsCir, false},
        {"supply only replacement",
         [](VitalNetwork& t) {
             t.doc->SourceNormale()->FData.VitalAlimSecours = TTypeAlimSecuriteVital::tasRemplacement;
         },
         vdSource, true},
        {"local supply", [](VitalNetwork& t) {
             // The board is made non-vital as well: the expected 0 shows that a circuit with its
             // own local supply doesn't depend on the board.
             t.onMain.CirVital.VitalAlimSecurite = TTypeAlimCircuitVital::tavAlimLocale;
             t.mainBoard->Distrib.VitalDist = 0;
         },
         0, false},
        {"no duration required", [](VitalNetwork& t) { t.onMain.CirVital.VitalDureeFonct = 0; }, vdSansDuree, true},
    };
    for (const Case& c : cases) {
        Reset();
        c.change(*this);
        QString faulty;
        EXPECT_EQ(Check(faulty), c.code) << c.what;
        // The remainder is 0 for code 0 and for vdSansDuree itself, so those rows compare the code
        // but not the name.
        if (c.code % vdSansDuree != 0) {
            EXPECT_EQ(faulty, c.onBoard ? board : cir) << c.what;
        }
    }
}

TEST_F(VitalNetwork, AFinalReceiverWithoutItsOwnSupplyNeedsAVitalNetwork)
{
    // The second row shows that tavAlimLocaleRedondant still requires a vital network, while
    // tavAlimLocale or tavRedondant lifts the requirement.
    struct Case {
        uint8_t kind;
        TTypeRecepteurVital receiver;
        TTypeAlimCircuitVital supply;
        int norme;
        bool required;
    } cases[] = {
        {1, TTypeRecepteurVital::trvSecurite, TTypeAlimCircuitVital::tavNeant, 104, true},
        {8, TTypeRecepteurVital::trvCritique, TTypeAlimCircuitVital::tavAlimLocaleRedondant, 104, true},
        {6, TTypeRecepteurVital::trvSecurite, TTypeAlimCircuitVital::tavNeant, 104, false},
        {1, TTypeRecepteurVital::trvNeant, TTypeAlimCircuitVital::tavNeant, 104, false},
        {1, TTypeRecepteurVital::trvSecurite, TTypeAlimCircuitVital::tavAlimLocale, 104, false},
        {1, TTypeRecepteurVital::trvSecurite, TTypeAlimCircuitVital::tavRedondant, 104, false},
        {1, TTypeRecepteurVital::trvSecurite, TTypeAlimCircuitVital::tavNeant, 216, false},
    };
    // No Reset is needed here, since each row sets all four inputs it varies.
    for (const Case& c : cases) {
        onMain.DataSais.TypRecepteur = c.kind;
        onMain.CirVital.VitalRecepteur = c.receiver;
        onMain.CirVital.VitalAlimSecurite = c.supply;
        doc->FRecCan.DefVar.CODE_NORME = c.norme;
        // The cast makes the message print a number; a uint8_t would be streamed as a character.
        EXPECT_EQ(ReseauVitalRequis(*doc, onMain), c.required) << int(c.kind) << " " << c.norme;
    }
}

TEST_F(VitalNetwork, AFeederLoopEndsTheWalk)
{
    // A circuit of a sub-board that feeds that very board: the walk goes round.
    TRecCir sub{};
    TIdx* board = nullptr;
    for (int i = 1; i <= doc->Circuits().Count() && !board; ++i) {
        TRecCir rec{};
        ASSERT_TRUE(doc->LitCir(i, rec));
        const int no = doc->Tableaux().NoItem(rec.DataSais.TabAmont.text());
        // A number of 0 or less means the upstream name matches no board, so GetIdx is not asked
        // for it.
        if (no > 0 && !doc->TabIsTGBTN(rec.DataSais.TabAmont.text()) && rec.DataSais.ModeCir == 1) {
            sub = rec;
            board = doc->Tableaux().GetIdx(no);
        }
    }
    if (!board)
        GTEST_SKIP() << "the sample has no sub-board circuit";
    sub.DataSais.TypRecepteur = 1;
    sub.CirVital = onMain.CirVital;
    // Unlike onMain, this record is stored, because the board is about to name it as its feeder
    // and the document must hold the same vital data.
    ASSERT_TRUE(doc->EcritCir(sub.DataSais.RepCir.text(), sub, nullptr));
    board->Distrib.VitalDist = 2;
    board->Distrib.VitalTempsFonct = 60;
    // Closes the loop: the circuit hangs on the board and the board is fed by the circuit.
    board->Distrib.AmontN.setText(sub.DataSais.RepCir.text());
    QString faulty;
    // Each link meets the need of 30 minutes, so 0 is the right answer once the walk stops. A walk
    // without an end would hang here rather than fail.
    EXPECT_EQ(ReseauVitalOk(*doc, sub, faulty), 0) << "the walk ends";
}

TEST(VitalRules, FireSafetyStandardsAndReceiversThatNeedAVitalNetwork)
{
    for (int code : {7, 10, 101, 128})
        EXPECT_TRUE(IsFireSafetyVisible(code)) << code;
    for (int code : {0, 8, 104, 135, 136, 228})
        EXPECT_FALSE(IsFireSafetyVisible(code)) << code;
    // With the refusals below, this pins the edges: 121 is in and 122 out, 227 out and 228 in, 233
    // in and 234 out.
    for (int code : {104, 110, 121, 228, 233})
        EXPECT_TRUE(IsVitalStandard(code)) << code;
    for (int code : {101, 122, 227, 234})
        EXPECT_FALSE(IsVitalStandard(code)) << code;
    EXPECT_EQ(VitalAlimToVitalCir(1), 1);
    EXPECT_EQ(VitalAlimToVitalCir(2), 2);
    // 1 and 2 come back unchanged, but 3 gives 0 instead of passing through.
    EXPECT_EQ(VitalAlimToVitalCir(3), 0);
}

} // namespace
