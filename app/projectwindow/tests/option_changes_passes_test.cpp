// Changed calculation options carried into the records of the sample project:
// what each pass changes, logs, marks to recalculate and leaves alone; the
// reduced pass for new circuits; a distribution's flags given to its circuits.
#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "circuits/list_circuits.h"
#include "document/afr_list_items.h"
#include "document/source_data.h"
#include "editing/edit_rules.h"
#include "projectwindow/distribution_flags_transfer.h"
#include "projectwindow/edit_install.h"
#include "projectwindow/log_dial.h"
#include "projectwindow/option_changes_passes.h"
#include "projectwindow/project_undo.h"
#include "records/tt_rec.h"
#include "sample_project_fixture.h"

#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

// Base fixture for the tests of the passes: the document writes to a local log, dialogs are
// answered by a hook, and the helpers read or rewrite records by an index that starts at 1. Tests
// set the options in the document first, then name the changed ones in the set given to Apply.
struct OptionPasses : SampleProjectTest {
    TLogDial log;
    QList<platform::DialogSnapshot> dialogs;
    int reply = mrYes;
    void SetUp() override
    {
        SampleProjectTest::SetUp();
        log.CurDoc = doc.get();
        doc->SetLogDial(&log);
        // The hook records each dialog and answers with the reply held at that moment, so a test
        // can decline one run and accept the next without installing a new handler.
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            dialogs << s;
            return platform::DialogAnswer{reply, std::nullopt, QString()};
        });
        ASSERT_GT(doc->Circuits().Count(), 2);
        ASSERT_GT(doc->Tableaux().Count(), 0);
    }
    void TearDown() override
    {
        // The log is a member of this fixture and is destroyed before the members of the base, so
        // the document must let go of it first.
        doc->SetLogDial(nullptr);
        SampleProjectTest::TearDown();
    }
    QStringList Lines() const
    {
        QStringList lines;
        for (const TLogLine& l : log.Entries())
            lines << l.text;
        return lines;
    }
    TRecCir Cir(int i)
    {
        TRecCir rec{};
        EXPECT_TRUE(doc->LitCir(i, rec));
        return rec;
    }
    // ASSERT_TRUE leaves only this helper when it fails; the test that called it continues.
    void Store(int i, const TRecCir& rec) { ASSERT_TRUE(doc->EcritCir(i, rec, false, nullptr)); }
    TRecTab Tab(int j)
    {
        TRecTab rec{};
        EXPECT_TRUE(doc->LitTab(j, rec));
        return rec;
    }
    // Every circuit back to calculated with the given flags.
    void ResetCircuits(bool flag)
    {
        for (int i = 1; i <= doc->Circuits().Count(); ++i) {
            TRecCir rec = Cir(i);
            rec.IsCalcSI = rec.IsCalcDU = rec.IsCalcCI = rec.IsCalcCC = flag;
            // 0 is the starting state; tests look for 2 to see that a pass marked the circuit to
            // recalculate.
            rec.DataResult.EtatCir = 0;
            rec.DataSais.Verrou = false;
            Store(i, rec);
        }
    }
    // A board is locked by its feeder: the supply of a main board, else its circuit.
    void LockBoard(const TRecTab& tab)
    {
        const QString ref = tab.TabData.RepTab.text();
        if (doc->TabIsTGBTN(ref)) {
            // The supply is changed in place through its pointer, while the feeder below is a copy
            // that takes effect only once it is written back.
            doc->SourceNormale()->FData.Verrou = true;
            return;
        }
        TRecCir feeder{};
        ASSERT_TRUE(doc->LitCir(tab.TabData.CircAmontN.text(), feeder));
        feeder.DataSais.Verrou = true;
        ASSERT_TRUE(doc->EcritCir(tab.TabData.CircAmontN.text(), feeder, nullptr));
    }
    int UndoCount() const { return doc->FProjectUndo ? doc->FProjectUndo->Journal().Count() : 0; }
    bool Apply(const TChangements& set)
    {
        // The passes object lives for one run, so its counters are copied into the fixture before
        // it goes.
        TOptionChangesPasses passes(*doc);
        const bool result = passes.ApplyChanges(set, 0);
        circuits = passes.CircuitsModified();
        distributions = passes.DistributionsModified();
        return result;
    }
    int circuits = 0, distributions = 0;
};

TEST_F(OptionPasses, AnEmptySetDoesNothing)
{
    const int undo = UndoCount();
    EXPECT_FALSE(Apply(TChangements{}));
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(UndoCount(), undo);
    TOptionChangesPasses passes(*doc);
    passes.ApplyChangesOptCalcDist(TChangements{});
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(OptionPasses, OnlyTheMaskedSelectivityUpdatesCircuitsWithoutMarkingThem)
{
    ResetCircuits(true);
    // The option is the reverse of what circuit 1 holds, so there is at least one circuit to
    // change whatever the sample contains.
    doc->FOptCalc.OptCalc.IsDiagSelMasq = !Cir(1).IsDiagSelMasq;
    const int undo = UndoCount();
    EXPECT_TRUE(Apply({Chgt_IsDiagSelMasq}));
    EXPECT_GT(circuits, 0);
    for (int i = 1; i <= doc->Circuits().Count(); ++i) {
        const TRecCir rec = Cir(i);
        if (rec.DataSais.Verrou)
            continue;
        EXPECT_EQ(bool(rec.IsDiagSelMasq), bool(doc->FOptCalc.OptCalc.IsDiagSelMasq)) << i;
        EXPECT_EQ(rec.DataResult.EtatCir, 0) << i;
    }
    // The whole run makes one undo step, however many circuits it changes.
    EXPECT_EQ(UndoCount(), undo + 1);
    EXPECT_TRUE(Lines().contains(QStringLiteral("%1 circuits modifiés").arg(circuits)));
}

TEST_F(OptionPasses, TheEarthNetworkAloneWithoutANetworkLeavesEverythingAndTheOtherPassesSeeNothing)
{
    doc->FOptCalc.OptCalcCab.PresenceReseauTerre = false;
    // With the option off and no earth network in the supply there is nothing to give up, so no
    // question is asked.
    ASSERT_EQ(doc->SourceNormale()->FData.ReseauTerre.TypeResTerre, TTypeReseauTerre::rt_SansResTe);
    EXPECT_FALSE(Apply({Chgt_ReseauTerre}));
    const QStringList lines = Lines();
    EXPECT_TRUE(dialogs.isEmpty());
    EXPECT_TRUE(lines.contains(QStringLiteral("   Non modifiées")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Tableaux")));
    EXPECT_TRUE(lines.contains(QStringLiteral("   Non modifiés")));
    // The boards get a heading even when unchanged, the circuits do not; the closing lines still
    // report both as unmodified.
    EXPECT_FALSE(lines.contains(QStringLiteral("Circuits")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Aucun circuit modifié")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Aucune distribution modifiée")));
}

TEST_F(OptionPasses, AnEarthNetworkGivenUpIsAskedAboutAndDeclinedKeepsTheOption)
{
    TSourceData& s = *doc->SourceNormale();
    s.FData.ReseauTerre.TypeResTerre = TTypeReseauTerre::rt_MesureTe;
    doc->FOptCalc.OptCalcCab.PresenceReseauTerre = false;
    reply = mrNo;
    EXPECT_FALSE(Apply({Chgt_ReseauTerre}));
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].instruction, "Suppression du réseau de terre");
    EXPECT_TRUE(doc->FOptCalc.OptCalcCab.PresenceReseauTerre);
    EXPECT_EQ(s.FData.ReseauTerre.TypeResTerre, TTypeReseauTerre::rt_MesureTe);

    reply = mrYes;
    // The declined run put the option back to true, so it has to be switched off again for the
    // question to come up once more.
    doc->FOptCalc.OptCalcCab.PresenceReseauTerre = false;
    EXPECT_TRUE(Apply({Chgt_ReseauTerre}));
    EXPECT_EQ(s.FData.ReseauTerre.TypeResTerre, TTypeReseauTerre::rt_SansResTe);
    EXPECT_TRUE(Lines().contains(QStringLiteral("La source %1 a été modifiée").arg(s.FData.Repere.text())));
    // Without a backup supply the line is written once.
    EXPECT_EQ(Lines().filter(QStringLiteral("a été modifiée")).size(), 1);
}

TEST_F(OptionPasses, TransferredFlagsComeFromTheOptionWhenItChangedElseFromTheDistribution)
{
    ResetCircuits(false);
    doc->FOptCalc.OptCalc.IsCalcSI = false;
    doc->FOptCalc.OptCalc.TransfertTypCalcCir = true;
    struct Case {
        TChangements set;
        bool expected;
    };
    // With IsCalcSI in the set, the option's false wins over the boards' true; without it, the
    // circuits take true from their boards.
    for (const Case& c : {Case{{Chgt_TransfertTypCalcCir, Chgt_IsCalcSI}, false},
                          Case{{Chgt_TransfertTypCalcCir}, true}}) {
        // The circuits' distributions check overload (the board pass of the
        // option's own member turns them off again); the option does not.
        for (int j = 1; j <= doc->Tableaux().Count(); ++j) {
            TRecTab tab = Tab(j);
            tab.IsCalcSI = true;
            doc->EcritTab(j, tab);
        }
        // The flags go back to false, so a true found afterwards was set by this run.
        ResetCircuits(false);
        Apply(c.set);
        int onBoards = 0;
        for (int i = 1; i <= doc->Circuits().Count(); ++i) {
            const TRecCir rec = Cir(i);
            // Circuits not fed by a board, and those with tc_AutreReferentiel, are not compared.
            if (!doc->DistribIsTab(rec.DataSais.TabAmont.text()) || rec.CirCalcule == TTypeCalcul::tc_AutreReferentiel)
                continue;
            ++onBoards;
            EXPECT_EQ(bool(rec.IsCalcSI), c.expected) << i;
        }
        // Guards against a loop that skipped every circuit and so checked nothing.
        EXPECT_GT(onBoards, 0);
    }
}

TEST_F(OptionPasses, FuseDeratingSparesForcedAndLockedCircuitsAndSwitchesGetNone)
{
    doc->FOptCalc.OptCalcProt.kDeclasstFus = 0.85f;
    struct Case {
        int index;
        uint8_t prot;
        bool forced, locked;
        float expected;
    } cases[] = {{1, 7, false, false, 0.85f}, {2, 19, false, false, 0.0f}, {3, 7, true, false, 1.0f}};
    // These circuits start at 1.00, so the outcomes can be told apart: circuit 1 takes 0.85,
    // circuit 2 drops to 0 because of its protection, and circuit 3 stays at 1.00 because its
    // value is forced. Circuit 4 is locked separately.
    for (const Case& c : cases) {
        TRecCir rec = Cir(c.index);
        rec.DataSais.ProtBase = c.prot;
        rec.KDeclFusForc = c.forced;
        rec.DataSais.Verrou = c.locked;
        rec.KDeclFus = 1.0f;
        Store(c.index, rec);
    }
    TRecCir locked = Cir(4);
    locked.DataSais.Verrou = true;
    locked.KDeclFus = 1.0f;
    Store(4, locked);
    Apply({Chgt_KDeclasstFus});
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Cir(c.index).KDeclFus, c.expected) << c.index;
    EXPECT_FLOAT_EQ(Cir(4).KDeclFus, 1.0f);
    EXPECT_EQ(Cir(4).DataResult.EtatCir, locked.DataResult.EtatCir);
    EXPECT_EQ(Cir(1).DataResult.EtatCir, 2);
    const QString line = Cir(1).DataSais.RepCir.text() +
                         "\tDéclassement en fonction de la température (Fusibles)  (1.00 -> 0.85)";
    EXPECT_TRUE(Lines().contains(line)) << Lines().join('\n').toStdString();
}

TEST_F(OptionPasses, JouleLossesSwitchedOffLeaveTheOtherChangesOfTheRunStoredAndCounted)
{
    ResetCircuits(true);
    doc->FOptCalc.OptPertesJoule.IsPJActiver = false;
    doc->FOptCalc.OptCalc.IsDiagSelMasq = !Cir(1).IsDiagSelMasq;
    Apply({Chgt_PertesJouleActiver, Chgt_IsDiagSelMasq});
    int unlocked = 0;
    for (int i = 1; i <= doc->Circuits().Count(); ++i) {
        const TRecCir rec = Cir(i);
        unlocked += !rec.DataSais.Verrou;
        if (!rec.DataSais.Verrou) {
            EXPECT_EQ(bool(rec.IsDiagSelMasq), bool(doc->FOptCalc.OptCalc.IsDiagSelMasq)) << i;
        }
    }
    // Two options are in the set, yet each unlocked circuit counts once. Switching the losses off
    // must neither drop nor double the change made for the other option.
    EXPECT_EQ(circuits, unlocked);
    // Studies the project cannot keep are said once, not once per circuit.
    EXPECT_LE(Lines().filter(QStringLiteral("Pertes Joule non mises à jour")).size(), 1);
}

TEST_F(OptionPasses, BoardsAreMarkedToRecalculateOnlyForWhatTheirCalculationReads)
{
    const int j = 1;
    TRecTab tab = Tab(j);
    tab.HorsData.ErroneTab = 0;
    tab.BornesSectionMax = 10.0f;
    tab.TabOptions.LocTetaProtDis = 1;
    doc->EcritTab(j, tab);
    doc->FOptCalc.BornesSectionMax = 35.0f;
    doc->FOptCalc.OptCalcProt.TetaProtDis = 2;
    const QString ref = tab.TabData.RepTab.text();
    ASSERT_FALSE(doc->Tableaux().IsTableauVerrouille(ref));

    // The two options run one at a time, so the recalculation mark can be traced to one of them:
    // BornesSectionMax goes from 10 to 35 and leaves the state at 0, then the temperature setting
    // goes from 1 to 2 and the state becomes 2.
    Apply({Chgt_BornesSectionMax});
    EXPECT_FLOAT_EQ(Tab(j).BornesSectionMax, 35.0f);
    EXPECT_EQ(Tab(j).HorsData.ErroneTab, 0);
    EXPECT_GE(distributions, 1);

    Apply({Chgt_TetaProtDis});
    EXPECT_EQ(Tab(j).TabOptions.LocTetaProtDis, 2);
    EXPECT_EQ(Tab(j).HorsData.ErroneTab, 2);
    EXPECT_EQ(doc->Tableaux().GetIdx(j)->Etat, 2);
}

TEST_F(OptionPasses, ABatterySupplyNeverKeepsABreakingCapacityCheck)
{
    doc->SourceNormale()->FData.NatSource = 8;
    doc->FOptCalc.OptCalc.IsVerifIcu = true; // the option did not turn it off
    TRecTab tab = Tab(1);
    tab.IsVerifIcu = true;
    doc->EcritTab(1, tab);
    Apply({Chgt_IsVerifIcu});
    // The option is still true, so the check is cleared because of the supply and not because of
    // the option's value.
    EXPECT_FALSE(Tab(1).IsVerifIcu);
    EXPECT_TRUE(Lines().contains(tab.TabData.RepTab.text() + "\tIcu, Icm, Icw  (Vérifié -> Non vérifié)"));
}

TEST_F(OptionPasses, ForNewCircuitsOnlyTheCircuitsBelowAChangedFuseDeratingKeepTheirOwn)
{
    // Only the first board's fuse derating differs from the new option.
    doc->FOptCalc.OptCalcProt.kDeclasstFus = 0.9f;
    for (int j = 1; j <= doc->Tableaux().Count(); ++j) {
        TRecTab other = Tab(j);
        // Board 1 will go from 1.0 to 0.9. The others already hold 0.9, as do the trunkings set
        // below, so no circuit under them should be counted.
        other.TabOptions.LocDeclasstFus = j == 1 ? 1.0f : 0.9f;
        doc->EcritTab(j, other);
    }
    for (int k = 1; k <= doc->KanaPrefs().Count(); ++k) {
        TRecKan kan{};
        ASSERT_TRUE(doc->LitKan(k, kan));
        kan.TabOptions.LocDeclasstFus = 0.9f;
        doc->EcritKan(k, kan);
    }
    const QString board = Tab(1).TabData.RepTab.text();
    int below = 0, forcedBefore = 0;
    for (int i = 1; i <= doc->Circuits().Count(); ++i) {
        TRecCir rec = Cir(i);
        if (!SameRef(rec.DataSais.TabAmont, board))
            continue;
        // Every other circuit below is already forced.
        rec.KDeclFusForc = below % 2 == 1;
        forcedBefore += rec.KDeclFusForc;
        ++below;
        Store(i, rec);
    }
    ASSERT_GT(below, 1);
    TOptionChangesPasses passes(*doc);
    passes.ApplyChangesOptCalcDist({Chgt_KDeclasstFus});
    EXPECT_FLOAT_EQ(Tab(1).TabOptions.LocDeclasstFus, 0.9f);
    EXPECT_EQ(passes.CircuitsModified(), below - forcedBefore);
    for (int i = 1; i <= doc->Circuits().Count(); ++i) {
        const TRecCir rec = Cir(i);
        if (SameRef(rec.DataSais.TabAmont, board)) {
            // After the run the circuits below are all forced: that is how they keep their own
            // derating when the board's moves to 0.9.
            EXPECT_TRUE(rec.KDeclFusForc) << i;
        }
    }
    EXPECT_TRUE(Lines().contains(QStringLiteral("%1 circuits modifiés").arg(below - forcedBefore)));
}

TEST_F(OptionPasses, ALockedBoardStillTakesTheFlagsForNewCircuitsButNotItsTemperatures)
{
    TRecTab tab = Tab(1);
    tab.IsCalcDU = true;
    tab.TabOptions.LocTetaProtDis = 1;
    tab.HorsData.ErroneTab = 0;
    doc->EcritTab(1, tab);
    LockBoard(tab);
    // Confirms that a lock set on the feeder is seen as a lock of the board before the pass is
    // run.
    ASSERT_TRUE(doc->Tableaux().IsTableauVerrouille(tab.TabData.RepTab.text()));
    doc->FOptCalc.OptCalc.IsCalcDU = false;
    doc->FOptCalc.OptCalcProt.TetaProtDis = 3;
    TOptionChangesPasses passes(*doc);
    passes.ApplyChangesOptCalcDist({Chgt_IsCalcDU, Chgt_TetaProtDis});
    // This flag follows the option to false in spite of the lock, while the temperature setting
    // stays at 1 instead of 3 and the board is not marked.
    EXPECT_FALSE(Tab(1).IsCalcDU);
    EXPECT_EQ(Tab(1).TabOptions.LocTetaProtDis, 1);
    EXPECT_EQ(Tab(1).HorsData.ErroneTab, 0);
}

// Adds the board whose flags are handed down. The base set-up must run first, since it prepares
// the document read here. The board is a copy, so tests can change its flags without storing them.
struct FlagsTransfer : OptionPasses {
    TTRec board{};
    QString reference;
    void SetUp() override
    {
        OptionPasses::SetUp();
        InstallEditing(*doc);
        ASSERT_TRUE(doc->LitTab(1, board.Tab));
        reference = board.Tab.TabData.RepTab.text();
        ASSERT_GT(doc->Circuits().GetNbCirInTab(reference), 0);
    }
};

TEST_F(FlagsTransfer, TheFlagsAreListedOnePerLineMarkedWhenOn)
{
    // 1 + 4 + 16 turns on the first, third and fifth lines. The lines for bits 2 and 8 stay in the
    // list, with three spaces in place of the bullet.
    EXPECT_EQ(DistributionFlagsText(1 | 4 | 16),
              QString::fromUtf8("• Surcharges\r\n   Chute de tension\r\n• Contacts Indirects\r\n   Court-circuit\r\n"
                                "• Vérification Icu, Icm, Icw des protections"));
    TTRec kan{};
    kan.DebR.tRec = 27;
    kan.Kan.IsCalcSI = true;
    QString ref;
    // The 1 comes from IsCalcSI; the 16 is added although the test sets nothing for it.
    EXPECT_EQ(DistributionFlagWord(kan, ref), 1 | 16); // a trunking always checks its devices
}

TEST_F(FlagsTransfer, NoQuestionWithoutTheTransferOption)
{
    doc->FOptCalc.OptCalc.TransfertTypCalcCir = false;
    EXPECT_FALSE(ApplyOptCalcCir(*doc, board, true));
    EXPECT_TRUE(dialogs.isEmpty());
}

TEST_F(FlagsTransfer, AcceptedTheCircuitsTakeTheBoardsFlagsAndAreToRecalculate)
{
    doc->FOptCalc.OptCalc.TransfertTypCalcCir = true;
    ResetCircuits(true);
    // This is the one flag off on the board, while the circuits start with all four on, so it
    // tells the circuits below from the rest.
    board.Tab.IsCalcDU = false;
    board.Tab.IsCalcSI = board.Tab.IsCalcCI = board.Tab.IsCalcCC = true;
    // The function is reached through the editing rules here, so the entry must be set before it
    // can be called.
    ASSERT_TRUE(EditRules().ApplyOptCalcCir);
    EXPECT_TRUE(EditRules().ApplyOptCalcCir(*doc, board, true));
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].instruction, "Appliquer les modifications à tous les circuits de la distribution ?");
    EXPECT_TRUE(dialogs[0].content.contains(QStringLiteral("   Chute de tension"))) << dialogs[0].content.toStdString();
    for (int i = 1; i <= doc->Circuits().Count(); ++i) {
        const TRecCir rec = Cir(i);
        const bool below = SameRef(rec.DataSais.TabAmont, reference);
        if (rec.CirCalcule == TTypeCalcul::tc_AutreReferentiel)
            continue;
        EXPECT_EQ(bool(rec.IsCalcDU), !below) << i;
        // Circuits of this distribution are marked with 2; the others keep the 0 from
        // ResetCircuits.
        EXPECT_EQ(rec.DataResult.EtatCir, below ? 2 : 0) << i;
        if (below) {
            // One of the four calculations is off, so the circuit can no longer count as complete.
            EXPECT_NE(rec.CirCalcule, TTypeCalcul::tc_Complet) << i;
        }
    }

    // Declined: nothing changes.
    reply = mrNo;
    // The accepted run changed the circuits, so they are reset before declining. The last
    // argument, false in the next call, goes with the other wording of the question.
    ResetCircuits(true);
    EXPECT_FALSE(ApplyOptCalcCir(*doc, board, false));
    EXPECT_EQ(dialogs.last().instruction, "Réappliquer tous les paramètres à tous les circuits de la distribution ?");
    EXPECT_TRUE(Cir(1).IsCalcDU);
}

} // namespace
