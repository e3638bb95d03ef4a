// Record updates of a project on opening: the value check of the circuits, the
// 5.2 updates, criterion codes, calculation references and breaking checks.
#include "boarddiagram/unif_tab.h"
#include "boards/list_distributions.h"
#include "calculation/small_routines.h"
#include "circuits/list_circuits.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_updates.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/dialogs/task_dialog.h"
#include "platform/testing/test_application.h"
#include "projectwindow/log_dial.h"
#include "sample_project_fixture.h"

#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

using namespace fer;
using namespace fer::test;

namespace {

// The tests here change records of the opened sample project, run an update function over the
// whole document and read the records back to see what was stored. Records travel as copies: a
// test takes one, edits it and puts it back before the update can see the change, while the supply
// is edited in place through the document. The fixture attaches a log to the document, so the
// messages of the value check can be compared line by line. Updates that need outside decisions
// receive callbacks, which the tests also use to record what was asked. The conversion tests at
// the end queue a dialog answer first, then call the step that precedes a save.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct ProjectUpdates : SampleProjectTest {
    TLogDial log;
    void SetUp() override
    {
        SampleProjectTest::SetUp();
        // A fatal failure in the base set-up returns from that function alone, so without this
        // test the lines below would go on with a document that may not be open.
        if (HasFatalFailure())
            return;
        // The tests address circuits by fixed numbers from 1, so the size of the sample is pinned
        // here.
        ASSERT_EQ(doc->Circuits().Count(), 7);
        doc->SetLogDial(&log);
    }
    // Gives a copy, zeroed before it is filled. Changing it leaves the document alone until SetCir
    // puts it back.
    TRecCir Cir(int i) const
    {
        TRecCir rec{};
        doc->Circuits().GetItems(i, rec);
        return rec;
    }
    void SetCir(int i, const TRecCir& rec) { doc->Circuits().SetItems(i, rec); }
    // Gives the messages logged for one circuit, without their prefix: "C1", a tab and "IfMax =
    // NaN" give "IfMax = NaN". The tab belongs to the prefix compared, so that C1 does not also
    // collect the lines of C10.
    QStringList LogOf(const QString& ref) const
    {
        QStringList out;
        for (const QString& l : log.Lines())
            if (l.startsWith(ref + '\t'))
                out << l.mid(ref.size() + 1);
        return out;
    }
};

struct ValueCase {
    const char* name;
    float ikLimMinExt;
    float expected;
    const char* report; // empty: none
};

class CircuitValueCheck : public ProjectUpdates, public ::testing::WithParamInterface<ValueCase> {};

// The 6.0 expected in the table is ICC1 / 1000 = 6000 / 1000. The ICC2Min of 0 is not taken as the
// lowest current, and the larger 8000 of ID is passed over.
TEST_P(CircuitValueCheck, RepairsValuesThatCannotBeComputedWith)
{
    const ValueCase& c = GetParam();
    TRecCir rec = Cir(1);
    rec.CtrlX1.ID = 8000;
    rec.CtrlX1.ICC2Min = 0;
    rec.CtrlX1.ICC1 = 6000;
    rec.IkLimMinExt = c.ikLimMinExt;
    // The other three checked fields hold usable values, so a report can come from IkLimMinExt
    // alone and the exact comparison of the log holds.
    rec.IkLimMaxExt = 3;
    rec.IkLimMax = 4;
    rec.DataHors.IfMax = 5;
    SetCir(1, rec);
    const bool reported = VerifValeursCircuits(*doc);
    const TRecCir after = Cir(1);
    EXPECT_FLOAT_EQ(after.IkLimMinExt, c.expected);
    EXPECT_FLOAT_EQ(after.IkLimMaxExt, 3);
    EXPECT_FLOAT_EQ(after.DataHors.IfMax, 5);
    const QString rep = rec.DataSais.RepCir.text();
    if (*c.report) {
        EXPECT_TRUE(reported);
        EXPECT_EQ(LogOf(rep), QStringList{c.report});
        // A report is framed by two general lines, the heading first and the call for a full
        // calculation last. Neither starts with the circuit's reference, so LogOf leaves them out.
        EXPECT_TRUE(log.Lines().first().endsWith("Mise à jour"));
        EXPECT_TRUE(log.Lines().last().endsWith(
            "Des erreurs ont été détectées, le calcul complet de l'affaire est nécessaire."));
    } else {
        // A zero is replaced as well, yet it counts as no error: the result is false and nothing
        // is logged for the circuit.
        EXPECT_FALSE(reported);
        EXPECT_TRUE(LogOf(rep).isEmpty());
    }
}

// The last argument names each case after its row, as in "Table/CircuitValueCheck.../ZeroQuietly".
// GoogleTest takes letters, digits and underscores in such names, so a new row needs a name
// without spaces.
INSTANTIATE_TEST_SUITE_P(Table, CircuitValueCheck,
                         ::testing::Values(ValueCase{"ZeroQuietly", 0, 6.0f, ""},
                                           ValueCase{"InfiniteReported", kInf, 6.0f, "IkLimMinExt = INF"},
                                           ValueCase{"NotANumberReported", kNaN, 6.0f, "IkLimMinExt = NaN"},
                                           ValueCase{"ValidKept", 2.5f, 2.5f, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProjectUpdates, EveryUnusableFieldTakesItsSourceAndIsReported)
{
    TRecCir rec = Cir(2);
    rec.CtrlX1.ID = 9000;
    rec.DataResult.ICCMaxAv = 11;
    rec.DataResult.ICCMaxAm = 12;
    rec.IkLimMinExt = 1;
    rec.IkLimMaxExt = kNaN;
    // The sign is lost in the report: minus infinity is logged as "INF" too.
    rec.IkLimMax = -kInf;
    rec.DataHors.IfMax = kNaN;
    SetCir(2, rec);
    VerifValeursCircuits(*doc);
    const TRecCir after = Cir(2);
    EXPECT_FLOAT_EQ(after.IkLimMaxExt, 11);
    EXPECT_FLOAT_EQ(after.IkLimMax, 12);
    // IfMax takes ID as it stands, 9000, whereas IkLimMinExt takes its source divided by 1000.
    EXPECT_FLOAT_EQ(after.DataHors.IfMax, 9000);
    // The whole list is compared, so the order of the messages counts, and the valid IkLimMinExt
    // of 1 must not appear.
    EXPECT_EQ(LogOf(rec.DataSais.RepCir.text()), (QStringList{"IkLimMaxExt = NaN", "IkLimMax = INF", "IfMax = NaN"}));
    // One heading for the whole walk.
    EXPECT_EQ(log.Lines().filter("Mise à jour").size(), 1);
}

// A value of 0 takes its source quietly, whichever of the four it is; the
// other sources are 0, so that only the field's own source can fill it.
TEST_F(ProjectUpdates, EachZeroValueTakesItsOwnSourceQuietly)
{
    const struct {
        const char* name;
        std::function<void(TRecCir&)> zeroWithSource;
        std::function<float(const TRecCir&)> field;
        float expected;
    } cases[] = {
        {"IkLimMinExt",
         [](TRecCir& r) {
             r.IkLimMinExt = 0;
             // Both currents are set and ICC2Min stays 0, so the lowest usable one is 7000 and the
             // field becomes 7000 / 1000 = 7.
             r.CtrlX1.ID = r.CtrlX1.ICC1 = 7000;
         },
         [](const TRecCir& r) { return r.IkLimMinExt; }, 7.0f},
        {"IkLimMaxExt",
         [](TRecCir& r) {
             r.IkLimMaxExt = 0;
             r.DataResult.ICCMaxAv = 13;
         },
         [](const TRecCir& r) { return r.IkLimMaxExt; }, 13.0f},
        {"IkLimMax",
         [](TRecCir& r) {
             r.IkLimMax = 0;
             r.DataResult.ICCMaxAm = 14;
         },
         [](const TRecCir& r) { return r.IkLimMax; }, 14.0f},
        {"IfMax",
         [](TRecCir& r) {
             r.DataHors.IfMax = 0;
             r.CtrlX1.ID = 15;
         },
         [](const TRecCir& r) { return r.DataHors.IfMax; }, 15.0f},
    };
    for (const auto& c : cases) {
        TRecCir rec = Cir(3);
        // Each round starts from the circuit the round before left behind. Setting all four fields
        // and their sources again keeps an earlier repair from showing through.
        rec.IkLimMinExt = 1;
        rec.IkLimMaxExt = 2;
        rec.IkLimMax = 3;
        rec.DataHors.IfMax = 4;
        rec.CtrlX1.ID = rec.CtrlX1.ICC2Min = rec.CtrlX1.ICC1 = 0;
        rec.DataResult.ICCMaxAv = rec.DataResult.ICCMaxAm = 0;
        c.zeroWithSource(rec);
        SetCir(3, rec);
        EXPECT_FALSE(VerifValeursCircuits(*doc)) << c.name;
        EXPECT_FLOAT_EQ(c.field(Cir(3)), c.expected) << c.name;
    }
}

TEST_F(ProjectUpdates, AFileFrom52HalvesTheImpedancesOfTwoParallelTransformersOnce)
{
    // A reference to the document's own supply, not a copy: the update changes what s shows, and
    // no write back is needed before it.
    TRecSource& s = doc->FNormale->FData;
    s.NbSourceMax = 2;
    s.NbSourceMin = 2;
    s.R0PhPhG = 10;
    s.XPhG = 8;
    s.R1PhPhG = 6;
    s.XPhNG = 4;
    s.R1PhPeG = 3;
    // The zeros below are filled from a neighbour: R0PhPeG from R1PhPeG (3), XPhPeMinG from XPhPeG
    // (7) and IfMaxG from IDG (20). The values arrive whole, not halved.
    s.R0PhPeG = 0;
    s.XPhPeG = 7;
    s.XPhPeMinG = 0;
    s.IDG = 20;
    s.IfMaxG = 0;
    s.LiaisonTrTGBT = TLiaison::tlNeant;
    s.NatSource = 1;
    // The three STG fields are carried over under other names: STGForce to SpoForce, STG to Spo
    // and NBTG to Npo.
    s.STGForce = true;
    s.STG = 95;
    s.NBTG = 3;
    TRecCir rec = Cir(1);
    rec.DataSais.ProtBase = 12;
    rec.PosThermique = 0;
    // 0x81 has bits 7 and 0 set and must become 0x09, bits 3 and 0: bit 7 is gone, bit 3 is set
    // and bit 0 is kept.
    rec.DataUnif.WfStPage = 0x81;
    SetCir(1, rec);
    MajFichier52(*doc);
    EXPECT_FLOAT_EQ(s.R0PhPhG, 5);
    EXPECT_FLOAT_EQ(s.XPhG, 4);
    EXPECT_FLOAT_EQ(s.R1PhPhG, 3);
    EXPECT_FLOAT_EQ(s.XPhNG, 2);
    EXPECT_FLOAT_EQ(s.R0PhPeG, 3); // a zero takes its positive-sequence value, after the division
    EXPECT_FLOAT_EQ(s.XPhPeMinG, 7);
    EXPECT_FLOAT_EQ(s.IfMaxG, 20);
    EXPECT_EQ(s.LiaisonTrTGBT, TLiaison::tlCEP);
    EXPECT_TRUE(s.SpoForce);
    EXPECT_FLOAT_EQ(s.Spo, 95);
    EXPECT_EQ(s.Npo, 3);
    EXPECT_TRUE(s.IsHTEnParallele);
    const TRecCir after = Cir(1);
    EXPECT_EQ(after.PosThermique, 3);
    EXPECT_EQ(after.DataUnif.WfStPage, 0x09);
    // The supply as written reads back the same.
    ASSERT_TRUE(doc->LitSource(true));
    // Still 5, neither 10 nor 2.5: the halved value was stored, and reading it does not halve it
    // again.
    EXPECT_FLOAT_EQ(doc->FNormale->FData.R0PhPhG, 5);
}

TEST_F(ProjectUpdates, CriterionCodesStopAtTheFirstCircuitAlreadyCoded)
{
    // A code is the place of the name in this list, counted from 1: "Iz" becomes "#2" and "DU"
    // becomes "#4". Changing the order of the names would change the codes expected below.
    SizingCriteriaNames() = [] { return QStringList{"CC", "Iz", "CI", "DU", "Smin", "Forc"}; };
    TRecCir first = Cir(1);
    first.DataResult.Critere.setText("#2");
    first.DataResult.EtatCir = 0;
    SetCir(1, first);
    TRecCir second = Cir(2);
    second.DataResult.Critere.setText("Iz");
    SetCir(2, second);
    // The first circuit already holds a code and is in state 0, so the walk ends there and the
    // second keeps its plain name.
    EXPECT_FALSE(MajCriteresCodes(*doc));
    EXPECT_EQ(Cir(2).DataResult.Critere.text(), "Iz");
    // A first circuit in state 2 lets the walk go on.
    first.DataResult.EtatCir = 2;
    SetCir(1, first);
    second.CtrlX2.LMaxProtegee.setText("(DU)");
    SetCir(2, second);
    EXPECT_TRUE(MajCriteresCodes(*doc));
    EXPECT_EQ(Cir(2).DataResult.Critere.text(), "#2");
    // Only the name inside the parentheses is replaced; the parentheses stay.
    EXPECT_EQ(Cir(2).CtrlX2.LMaxProtegee.text(), "(#4)");
    // The hook is shared beyond this test, so it is cleared for the tests that run after it in the
    // same process.
    SizingCriteriaNames() = nullptr;
}

TEST_F(ProjectUpdates, CalculationReferencesLeaveOtherReferencesAlone)
{
    TRecCir other = Cir(3);
    other.CirCalcule = TTypeCalcul::tc_AutreReferentiel;
    other.RefCalculIz.setText("UTE");
    SetCir(3, other);
    UpdateRefCalcul(*doc, TStandardRefs{"NF C 15-100", "IEC 60909", false});
    EXPECT_EQ(Cir(3).RefCalculIz.text(), "UTE");
    EXPECT_EQ(Cir(1).RefCalculIz.text(), "NF C 15-100");
    EXPECT_EQ(Cir(1).RefCalculIk.text(), "IEC 60909");
}

TEST_F(ProjectUpdates, BreakingChecksTurnOnForOlderFilesExceptADirectCurrentSupply)
{
    for (const uint8_t nature : {uint8_t(8), uint8_t(0)}) {
        TRecCir rec = Cir(1);
        // The flag is cleared in each round, so the nature of the supply alone decides the result:
        // it stays off for 8 and turns on for 0.
        rec.IsVerifIcu = false;
        SetCir(1, rec);
        doc->FNormale->FData.NatSource = nature;
        doc->FOrigineVersion.Version = 4;
        MajFichierConverti(*doc, TStandardRefs{});
        EXPECT_EQ(bool(Cir(1).IsVerifIcu), nature != 8) << int(nature);
    }
    // The board is read after both rounds, so this shows their joint result, not which nature
    // turned the check on.
    TRecTab tab{};
    doc->Tableaux().GetItems(1, tab);
    EXPECT_TRUE(tab.IsVerifIcu);
}

TEST_F(ProjectUpdates, NetworkTypesOfAnOrdinarySupplyAllBecomeTheStandard)
{
    doc->FNormale->FData.NatSource = 0;
    TRecCir rec = Cir(4);
    rec.TypeReseau = TTypeReseau::tr_AutreReferentiel;
    SetCir(4, rec);
    MajTypeReseau(*doc, true, TStandardRefs{"A", "B", false});
    EXPECT_EQ(Cir(4).TypeReseau, TTypeReseau::tr_Norme);
    // The index entry holds the network type a second time, as a byte. The update has to change
    // both, or the lists and the records would disagree.
    EXPECT_EQ(doc->Circuits().GetIdx(4)->TypeReseau, uint8_t(TTypeReseau::tr_Norme));
    for (int i = 1; i <= doc->Tableaux().Count(); ++i)
        EXPECT_EQ(doc->Tableaux().GetIdx(i)->TypeReseau, uint8_t(TTypeReseau::tr_Norme));
    EXPECT_TRUE(doc->AffModified());
}

TEST_F(ProjectUpdates, NetworkTypesOfAnEnergyDistributorsSupplyFollowTheTariffOptions)
{
    doc->FNormale->FData.NatSource = 6;
    const int c1 = doc->Circuits().NoItem("C1"), c2 = doc->Circuits().NoItem("C2"), c5 = doc->Circuits().NoItem("C5");
    TRecCir rec = Cir(c1);
    rec.CirCalcule = TTypeCalcul::tc_AutreReferentiel;
    rec.DataSais.ProtBase = 3;
    rec.TypeReseau = TTypeReseau::tr_AutreReferentiel;
    rec.RefCalculIz.setText("OLD");
    SetCir(c1, rec);
    rec = Cir(c2);
    rec.CirCalcule = TTypeCalcul::tc_Complet;
    rec.MotifNonCalcul.setText("motif");
    SetCir(c2, rec);
    // TD1 as the files of the earlier versions carry it: its network not determined.
    const int td1 = doc->Tableaux().NoItem("TD1");
    TRecTab board{};
    doc->Tableaux().GetItems(td1, board);
    board.TypeReseau = TTypeReseau::tr_Inconnu;
    doc->Tableaux().SetItems(td1, board);
    // The index has its own copy of the type, so it is cleared along with the record.
    doc->Tableaux().GetIdx(td1)->TypeReseau = 0;
    TProjectUpdateServices services;
    QStringList tariff, boardOptions, boardsTyped;
    // The returned value tells whether the circuit was changed. True for C1 alone is what limits
    // the board options to C1 below.
    services.MajOptCalculTarifJaune = [&](TRecCir& r) {
        tariff << r.DataSais.RepCir.text();
        return r.DataSais.RepCir.text() == "C1";
    };
    services.MajOptCalculTableau = [&](TRecCir& r) { boardOptions << r.DataSais.RepCir.text(); };
    doc->EditServices.TabMajTypeReseau = [&](TRecTab& t, const TRecTab&) {
        boardsTyped << t.TabData.RepTab.text();
        t.TypeReseau = TTypeReseau::tr_Norme;
    };
    MajTypeReseau(*doc, true, TStandardRefs{"IZ", "IK", false}, services);
    EXPECT_EQ(tariff.size(), doc->Circuits().Count()) << "every circuit is asked";
    EXPECT_EQ(boardOptions, QStringList{"C1"}) << "only the changed circuit's board options";
    const TRecCir r1 = Cir(c1);
    // 3 is not one of the kinds kept, so it is replaced by 7.
    EXPECT_EQ(r1.DataSais.ProtBase, 7) << "another reference keeps protection kinds 1, 7 and 15 only";
    EXPECT_EQ(r1.MotifNonCalcul.text(), "Liaison distributeur d'énergie");
    EXPECT_TRUE(r1.RefCalculIz.isEmpty());
    EXPECT_EQ(r1.RefCalculIk.text(), "IK");
    const TRecCir r2 = Cir(c2);
    EXPECT_TRUE(r2.MotifNonCalcul.isEmpty());
    EXPECT_EQ(r2.RefCalculIz.text(), "IZ");
    EXPECT_EQ(r2.RefCalculIk.text(), "IK");
    // C5 feeds TD1: the board takes its network type from it.
    ASSERT_EQ(Cir(c5).DataSais.TypRecepteur, 6);
    EXPECT_EQ(boardsTyped.count("TD1"), 2)
        << "once as an untyped board, once from its feeder: " << boardsTyped.join(",").toStdString();
    EXPECT_EQ(doc->Tableaux().GetIdx(doc->Tableaux().NoItem("TD1"))->TypeReseau, uint8_t(TTypeReseau::tr_Norme));
    EXPECT_TRUE(doc->AffModified());
}

TEST_F(ProjectUpdates, TheNetworkCheckMarksTheDocumentAsBeingVerifiedAndPreparesTheBoardDiagramAgain)
{
    struct CountingDiagram : TUnifTab {
        using TUnifTab::TUnifTab;
        int firstInits = 0;
        // Counts the call without running the base version, so no real diagram is prepared.
        void FirstInit() override { ++firstInits; }
    };
    CountingDiagram diagram(doc.get());
    doc->UnifTab = &diagram;
    // Written in lower case on purpose of the lookup: the board found at the end of the round is
    // "TD1".
    doc->FOptGen.OptLastUse.LastTabName.setText("td1");
    struct Case {
        uint8_t nature;
        bool enMemoire;
        int firstInits;
    } cases[] = {{6, true, 1}, {6, false, 0}, {0, true, 0}};
    for (const Case& k : cases) {
        diagram.firstInits = 0;
        doc->FNormale->FData.NatSource = k.nature;
        TProjectUpdateServices services;
        QList<bool> verifying;
        services.MajOptCalculTarifJaune = [&](TRecCir&) {
            verifying << doc->FVerificationEnCours;
            return false;
        };
        doc->EditServices.TabMajTypeReseau = [&](TRecTab&, const TRecTab&) { verifying << doc->FVerificationEnCours; };
        // Cleared in each round, so that the flag checked after the call can only come from that
        // call.
        doc->SetAffModified(false);
        MajTypeReseau(*doc, k.enMemoire, TStandardRefs{"IZ", "IK", false}, services);
        EXPECT_FALSE(doc->FVerificationEnCours) << int(k.nature);
        EXPECT_FALSE(verifying.contains(false)) << int(k.nature);
        // An empty list also passes the check above. This one makes sure the callbacks really ran
        // for nature 6 and did not for the other.
        EXPECT_EQ(!verifying.isEmpty(), k.nature == 6);
        EXPECT_EQ(diagram.firstInits, k.firstInits) << int(k.nature) << k.enMemoire;
        EXPECT_TRUE(doc->AffModified());
        if (k.nature == 6 && k.enMemoire) {
            EXPECT_EQ(doc->FCurDistrib.FName, "TD1") << "the board last used is current again";
        }
    }
    // A failing update still ends the verification.
    doc->FNormale->FData.NatSource = 6;
    TProjectUpdateServices failing;
    // The return type is spelled out because a body that only throws would be deduced as void,
    // which does not fit a callback returning bool.
    failing.MajOptCalculTarifJaune = [](TRecCir&) -> bool { throw std::runtime_error("update"); };
    EXPECT_THROW(MajTypeReseau(*doc, true, TStandardRefs{"IZ", "IK", false}, failing), std::runtime_error);
    EXPECT_FALSE(doc->FVerificationEnCours);
    // The diagram is a local of this test and the document outlives it, so the pointer must go
    // before the test ends.
    doc->UnifTab = nullptr;
}

TEST_F(ProjectUpdates, ContentsOfTheMainBoardFollowTheSupplyUnderItsPoles)
{
    doc->FNormale->FData.Schema = 3;
    doc->FNormale->FData.NatureAlim = TContenu::tc3PPEN;
    const int tgbt = doc->Tableaux().NoItem("TGBT");
    TRecTab tab{};
    doc->Tableaux().GetItems(tgbt, tab);
    tab.TabData.ProtTabN = 1;
    tab.NSData.PolProtN = 4;
    tab.HorsData.ContenuTab = TContenu::tc3PN;
    tab.HorsData.ErroneTab = 0;
    doc->Tableaux().SetItems(tgbt, tab);
    MajContenuTableaux(*doc);
    doc->Tableaux().GetItems(tgbt, tab);
    EXPECT_EQ(tab.HorsData.ContenuTab, TContenu::tc3PNT);
    // The contents changed from tc3PN to tc3PNT, and the board is marked with 2 where it held 0.
    EXPECT_EQ(tab.HorsData.ErroneTab, 2);
    // Without a neutral pole mode the value stays.
    TRecTab plain{};
    plain.TabData.ProtTabN = 1;
    plain.NSData.PolProtN = 1;
    // The S side has the pole value 4 that counted on the N side above, but it does not alter the
    // contents here.
    plain.TabData.ProtTabS = 15;
    plain.NSData.PolProtS = 4;
    EXPECT_EQ(ContenuSelonPolarite(3, TContenu::tc3PPEN, plain), TContenu::tc3PPEN);
    // The same board that gave tc3PNT under schema 3 keeps the supply's contents under schema 2.
    EXPECT_EQ(ContenuSelonPolarite(2, TContenu::tc3PPEN, tab), TContenu::tc3PPEN);
}

TEST(VersionCodes, AreVersionRevisionAndIndexInOneNumber)
{
    TCertify h{};
    h.Version = 5;
    h.Revision = 8;
    h.Indice = 1;
    // 5 x 100 + 8 x 10 + 1 = 581. The later part weighs least, so codes can be compared as plain
    // numbers.
    EXPECT_EQ(VersionCode(h), 581);
    h.Indice = 0;
    EXPECT_LT(VersionCode(h), 581);
}

} // namespace

namespace {

struct ConversionSave : ProjectUpdates {
    // The answer has to be queued before the call, since the dialog opens inside it. The reset
    // first drops answers and dialogs left from earlier, so the first dialog shown is this run's.
    // The result is zero when the save must not go on.
    int Run(int answer)
    {
        platform::DialogTestHook::reset();
        platform::DialogTestHook::push(answer);
        return doc->UpdateAfrBeforeSave();
    }
};

} // namespace

TEST_F(ConversionSave, StudiedMarksEveryCircuitToRecalculate)
{
    ASSERT_TRUE(Run(platform::kTaskDialogFirstCustomResult));
    for (int i = 1; i <= doc->Circuits().Count(); ++i)
        EXPECT_EQ(Cir(i).DataResult.EtatCir, 2) << i;
    EXPECT_TRUE(doc->FNormale->FData.ARecalculer);
    EXPECT_FALSE(doc->FAffaireInstallee);
    EXPECT_EQ(platform::DialogTestHook::shown().first().instruction, "Conversion de l'affaire");
}

TEST_F(ConversionSave, InstalledLocksEverythingAndCalculates)
{
    int calculated = 0;
    // Stands in for the full calculation and counts its calls; exactly one is expected after
    // everything is locked.
    doc->CalculGlobalAffaire = [&](TProjectDocument&, bool, bool) { ++calculated; };
    ASSERT_TRUE(Run(platform::kTaskDialogFirstCustomResult + 1));
    for (int i = 1; i <= doc->Circuits().Count(); ++i)
        EXPECT_TRUE(Cir(i).DataSais.Verrou) << i;
    EXPECT_TRUE(doc->FNormale->FData.Verrou);
    EXPECT_TRUE(doc->FAffaireInstallee);
    EXPECT_EQ(calculated, 1);
}

TEST_F(ConversionSave, CancelChangesNothing)
{
    const TRecCir before = Cir(1);
    // Remembered rather than assumed, so the test holds whichever value the sample carries.
    const bool recalculer = doc->FNormale->FData.ARecalculer;
    EXPECT_FALSE(Run(mrCancel));
    const TRecCir after = Cir(1);
    // Compares the record byte for byte, so a change in any field shows, including those no other
    // test names.
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    EXPECT_FALSE(doc->FNormale->FData.Verrou);
    EXPECT_EQ(bool(doc->FNormale->FData.ARecalculer), recalculer);
}
