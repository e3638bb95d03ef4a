// The structure check of a project: a circuit whose board is gone is reported,
// hung on the recovery board or deleted; duplicated GUIDs and free slots in
// use; the silent check inside its caller's undo step; busbar returns.
#include "boards/board_list.h"
#include "catalogues/catalogue_databases.h"
#include "circuits/list_circuits.h"
#include "document/list_libre.h"
#include "document/record_store.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/dialogs/task_dialog.h"
#include "platform/testing/test_application.h"
#include "projectwindow/log_dial.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_undo.h"
#include "projectwindow/tree_repair.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"
#include "circuit_records.h"
#include "sample_project_fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

// The fixture that all but the label test run in. No dialog waits for a user: each one is kept in
// shown and answered with answer, so a test sets answer before the call that may ask. The log is a
// member here, so it outlives the documents a test body creates, which hold a pointer to it.
struct TreeCheck : ::testing::Test {
    QTemporaryDir dir;
    QList<platform::DialogSnapshot> shown;
    int answer = mrOk;
    TLogDial log;
    void SetUp() override
    {
        platform::test_support::app();
        platform::DialogTestHook::reset();
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            shown << s;
            // answer is read when the dialog comes up, not when the handler is set, so one test
            // can cancel the question at opening and accept a later one.
            return platform::DialogAnswer{answer, std::nullopt, QString()};
        });
        SetUpConfigFolder(dir.filePath("cfg"));
    }
    // The handler captures this, so it has to go before the fixture is destroyed.
    void TearDown() override { platform::DialogTestHook::reset(); }
    void Open(TMDIChild& c, const QString& file)
    {
        // The log is attached before the file is named, because SetFileName reads the project and
        // checks it at once; attached afterwards, it would miss the lines of the opening check.
        c.SetLogDial(&log);
        log.CurDoc = &c;
        c.SetFileName(file);
    }
    // C3 of a copy of the sample names the missing board TGBX.
    QString DamagedCopy() { return CopyWithBoardOfC3(QStringLiteral("TGBX")); }
    // Saves the changed copy to disk and closes its document on return, so the test that follows
    // meets the damage as it would in any file it opens. This document gets no log, and the
    // project it reads is still sound.
    QString CopyWithBoardOfC3(const QString& board)
    {
        const QString file = CopySample(dir);
        TMDIChild c;
        c.SetFileName(file);
        TListCircuits& cirs = c.Circuits();
        const int i = cirs.NoItem("C3");
        TRecCir r;
        cirs.GetItems(i, r);
        r.DataSais.TabAmont.setText(board);
        // r is a local record; the new board name reaches the project only through this write, and
        // the file only through WriteFile below.
        EXPECT_TRUE(TRecordStore(c).WriteRecord(cirs, i, &r));
        QString same;
        EXPECT_TRUE(c.WriteFile(same));
        return file;
    }
    // Both pieces must stand in the same line, in either order. simplified() reduces runs of
    // blanks to one space, so the log's column padding does not matter.
    bool Logged(const QString& start, const QString& end) const
    {
        for (const QString& line : log.Lines())
            if (line.simplified().contains(start) && line.simplified().contains(end))
                return true;
        return false;
    }
    // The circuit must exist: the index found is passed on unchecked, and NoItem gives 0 for an
    // unknown mark.
    static QString Board(TMDIChild& c, const QString& cir)
    {
        TRecCir r;
        c.Circuits().GetItems(c.Circuits().NoItem(cir), r);
        return r.DataSais.TabAmont.text();
    }
};

} // namespace

TEST_F(TreeCheck, TheShippedSampleIsSound)
{
    TMDIChild c;
    Open(c, CopySample(dir));
    // VerifArbo returns true when it found something, so false is the good result here.
    EXPECT_FALSE(c.VerifArbo(0, true));
    EXPECT_FALSE(c.VerifArbo(1, false));
    // A repair would show in these counts: hanging a circuit on the recovery board adds a board
    // and the circuit that feeds it.
    EXPECT_EQ(c.Circuits().Count(), 7);
    EXPECT_EQ(c.Tableaux().Count(), 2);
}

TEST_F(TreeCheck, AMissingBoardIsReportedAndTheCircuitHungOnTheRecoveryBoard)
{
    const QString file = DamagedCopy();
    TMDIChild c;
    answer = mrCancel; // the question at opening: left as it is
    Open(c, file);
    EXPECT_TRUE(Logged("Circuit : C3", "Distribution Amont : TGBX Non Trouvée."));
    EXPECT_EQ(Board(c, "C3"), "TGBX");
    answer = mrOk;
    // The result tells that an error was met, even though the same call has repaired it; only the
    // next check returns false.
    EXPECT_TRUE(c.VerifArbo(1, false));
    EXPECT_TRUE(Logged("Circuit : C3", "Non Trouvée. Connecté sur [RECUP]"));
    EXPECT_EQ(Board(c, "C3"), "[RECUP]");
    // The recovery board, fed by the circuit "[RECUP]" on the main board.
    ASSERT_GT(c.Tableaux().NoItem("[RECUP]"), 0);
    TRecCir feeder;
    ASSERT_TRUE(c.LitCir(QStringLiteral("[RECUP]"), feeder));
    // The chain is now complete: C3 hangs on the board [RECUP], which the circuit [RECUP] feeds
    // from TGBT. A recovery board without this feeder would itself be cut off from the tree.
    EXPECT_EQ(feeder.DataSais.TabAmont.text(), "TGBT");
    EXPECT_EQ(feeder.DataSais.TypRecepteur, 6);
    EXPECT_EQ(feeder.CtrlX2.RepAval.text(), "[RECUP]");
    // The sentence is accepted in the heading or in the text of any dialog so far; shown still
    // holds the question asked at opening.
    const bool said = std::any_of(shown.begin(), shown.end(),
                                  [](const platform::DialogSnapshot& s) { return s.content.contains("a été réparée") || s.instruction.contains("a été réparée"); });
    EXPECT_TRUE(said);
    // Now sound: a second check finds nothing.
    EXPECT_FALSE(c.VerifArbo(0, false));
}

TEST_F(TreeCheck, TheOpeningCheckFindsTheBoardOfEachCircuitByItsNameInAnyLetterCase)
{
    struct Case {
        const char* board;
        bool reported;
    };
    // "tgbt" must find TGBT, while "TGB", only the beginning of that name, must not: letter case
    // is ignored but the whole name has to match.
    for (const Case& k : {Case{"tgbt", false}, Case{"TGBT", false}, Case{"TGBX", true}, Case{"TGB", true}}) {
        SCOPED_TRACE(k.board);
        // The copy left by the previous pass is removed first, so that each pass starts from the
        // shipped sample and not from an already altered C3.
        QFile::remove(dir.filePath("Exemple.afr"));
        const QString file = CopyWithBoardOfC3(QString::fromLatin1(k.board));
        // The log and the dialogs last across the passes. Without clearing them, the line logged
        // for TGBX would also satisfy the pass for TGB.
        log.Clear();
        shown.clear();
        TMDIChild c;
        answer = mrCancel;
        Open(c, file);
        EXPECT_EQ(Logged("Circuit : C3", "Non Trouvée."), k.reported);
        EXPECT_EQ(shown.isEmpty(), !k.reported);
        EXPECT_TRUE(SameRef(Board(c, "C3"), QString::fromLatin1(k.board)));
    }
}

TEST_F(TreeCheck, TheDeletionModeDeletesTheCircuitAndLogsIt)
{
    const QString file = DamagedCopy();
    TMDIChild c;
    answer = mrCancel;
    Open(c, file);
    answer = mrOk;
    // Mode 2 removes the circuit where mode 1 hangs it elsewhere: the sample's 7 circuits become 6
    // and no board is added.
    EXPECT_TRUE(c.VerifArbo(2, false));
    EXPECT_EQ(c.Circuits().NoItem("C3"), 0);
    EXPECT_EQ(c.Circuits().Count(), 6);
    EXPECT_TRUE(Logged("Circuit : C3", "Distribution Amont : TGBX Non Trouvée. Circuit : C3 Corrigé"));
}

TEST_F(TreeCheck, OpeningAskAndRepairRewritesTheProjectUnderItsRecoveryNameWhichOpensWithoutAQuestion)
{
    const QString file = DamagedCopy();
    answer = platform::kTaskDialogFirstCustomResult; // "Réparer les éléments endommagés"
    {
        // The block closes the repaired document before its file is opened a second time, so the
        // second reading relies on what was written to disk alone.
        TMDIChild c;
        Open(c, file);
        // The open document itself takes the recovery name; later saves go there and not to the
        // damaged file.
        EXPECT_EQ(QFileInfo(c.FileName()).fileName(), "Exemple[RECUP].afr");
        EXPECT_EQ(Board(c, "C3"), "[RECUP]");
    }
    shown.clear();
    TMDIChild again;
    again.SetFileName(dir.filePath("Exemple[RECUP].afr"));
    // The message after << is evaluated only when the expectation fails, that is when shown has a
    // first element.
    EXPECT_TRUE(shown.isEmpty()) << shown.front().instruction.toStdString();
    EXPECT_EQ(Board(again, "C3"), "[RECUP]");
}

// The repaired project read again from its new file: its calculation log is
// written with it, never to the report of the working copy the reading left.
TEST_F(TreeCheck, TheRepairedProjectsCalculationLogIsWrittenAfterItsReadingAgain)
{
    const QString file = DamagedCopy();
    answer = platform::kTaskDialogFirstCustomResult; // "Réparer les éléments endommagés"
    TMDIChild c;
    Open(c, file);
    ASSERT_EQ(QFileInfo(c.FileName()).fileName(), "Exemple[RECUP].afr");
    shown.clear();
    log.AddLogLine(QStringLiteral("Calcul achevé"), 0);
    // Without a pending line, the save below would have nothing to write and the test would prove
    // nothing.
    ASSERT_TRUE(log.Changed());
    log.SaveToFile();
    EXPECT_TRUE(shown.isEmpty()) << (shown.isEmpty() ? std::string() : shown.front().content.toStdString());
    QString same;
    ASSERT_TRUE(c.WriteFile(same));
    // Checked after both the log and the project are written: the added line must no longer be
    // pending, and neither write may have raised a dialog.
    EXPECT_FALSE(log.Changed());
    EXPECT_TRUE(shown.isEmpty()) << (shown.isEmpty() ? std::string() : shown.front().content.toStdString());
}

TEST_F(TreeCheck, TheSilentCheckDeletesInsideTheCallersUndoStepWhichTakesItBack)
{
    const QString file = DamagedCopy();
    TMDIChild c;
    answer = mrCancel;
    Open(c, file);
    shown.clear();
    // CheckArbo runs between the caller's BeginUndo and EndUndo, so its deletion of C3 belongs to
    // the "Import" step and is undone with it.
    c.BeginUndo(QStringLiteral("Import"));
    EXPECT_TRUE(c.CheckArbo(true));
    c.EndUndo();
    EXPECT_EQ(c.Circuits().NoItem("C3"), 0);
    // Only the question about errors is forbidden here; another dialog would not fail the test.
    EXPECT_TRUE(shown.isEmpty() || std::none_of(shown.begin(), shown.end(), [](const platform::DialogSnapshot& s) {
                    return s.instruction.contains("comporte des erreurs");
                }));
    ASSERT_NE(c.FProjectUndo, nullptr);
    c.FProjectUndo->HandleUndoMessage(0);
    EXPECT_GT(c.Circuits().NoItem("C3"), 0);
    // Undo restores the project as it was before the step, damage included: C3 is back on the
    // missing board TGBX.
    EXPECT_EQ(Board(c, "C3"), "TGBX");
}

TEST_F(TreeCheck, OfTwoBoardsSharingAGuidTheFirstMetIsRenewed)
{
    TMDIChild c;
    Open(c, CopySample(dir));
    TListTableaux& boards = c.Tableaux();
    ASSERT_GE(boards.Count(), 2);
    TRecTab first, second;
    boards.GetItems(1, first);
    boards.GetItems(2, second);
    second.TabEx.GUID.setText(first.TabEx.GUID.text());
    ASSERT_TRUE(TRecordStore(c).WriteRecord(boards, 2, &second));
    const QString shared = boards.GetIdx(2)->GUID.text();
    // GetIdx shows the list's index entry, GetItems the full record. The duplicate must be visible
    // in the index before the check starts.
    ASSERT_EQ(boards.GetIdx(1)->GUID.text(), shared);
    TTreeRepair repair(c, 0);
    EXPECT_TRUE(repair.CheckGUIDs());
    // Board 1 gets a new GUID and board 2 keeps the shared one, which is enough to make both
    // unique.
    EXPECT_NE(boards.GetIdx(1)->GUID.text(), shared);
    EXPECT_EQ(boards.GetIdx(2)->GUID.text(), shared);
    boards.GetItems(1, first);
    // The renewal has to reach the record as well as the index; if only one changed, the two would
    // disagree about the same board.
    EXPECT_EQ(first.TabEx.GUID.text(), boards.GetIdx(1)->GUID.text());
    EXPECT_FALSE(repair.CheckGUIDs());
}

TEST_F(TreeCheck, AFreeSlotThatARecordStillOccupiesLeavesTheFreeList)
{
    TMDIChild c;
    Open(c, CopySample(dir));
    TListLibre* libre = c.RecLibre();
    ASSERT_NE(libre, nullptr);
    TTreeRepair repair(c, 0);
    // The sample's own free list is sound, so the true expected further down can only come from
    // the slot added by hand.
    EXPECT_FALSE(repair.CheckListeLibre());
    // The slot of C2 is declared free while C2 lives in it.
    const TIdx* c2 = c.Circuits().GetIdx(c.Circuits().NoItem("C2"));
    // The free list takes a record head together with its position, so C2's real head is read from
    // where C2 lies and declared free there. The record itself is not touched.
    TDebRec head{};
    ASSERT_TRUE(c.ReadAff(&head, sizeof head, c2->IdxSeek));
    libre->MajIdx(head, c2->IdxSeek, tcl_Add);
    ASSERT_TRUE(libre->IsLibre(c2->IdxSeek));
    EXPECT_TRUE(repair.CheckListeLibre());
    EXPECT_FALSE(libre->IsLibre(c2->IdxSeek));
}

TEST_F(TreeCheck, ABusbarCircuitWithoutReturnGetsOneAndTheNextRunFindsIt)
{
    TMDIChild c;
    Open(c, CopySample(dir));
    test_support::AddBusbarCircuit(c);
    const int before = c.CircuitsAsso().Count();
    c.CtrlRemonteeJdb();
    ASSERT_EQ(c.CircuitsAsso().Count(), before + 1);
    const int r = c.RemonteeJdbOf("TGBT", "CJ1");
    ASSERT_GT(r, 0);
    EXPECT_EQ(c.CircuitsAsso().GetIdx(r)->Repere.text(), "JDB1");
    // The second run has to recognise the return it made itself; otherwise each check would add
    // another one.
    c.CtrlRemonteeJdb();
    EXPECT_EQ(c.CircuitsAsso().Count(), before + 1);
}

TEST(LabelFields, ACodeGivenThreeTimesIsKeptOnceAtItsFirstPlace)
{
    platform::test_support::app();
    TMDIChild c;
    // Byte 0 holds the number of codes, and the codes follow from byte 2 in steps of two. The
    // input 4, 7, 4, 9, 4 becomes 4, 7, 9: the count falls from 5 to 3, 9 moves up from byte 8 to
    // byte 6, and byte 8 is cleared.
    uint8_t* f = c.FOptGen.OptEtiqUnif.ChampsGen;
    const uint16_t codes[] = {4, 7, 4, 9, 4};
    f[0] = 5;
    for (int i = 0; i < 5; ++i)
        f[2 + 2 * i] = uint8_t(codes[i]);
    c.ControleEtiquetteUnifGen();
    EXPECT_EQ(f[0], 3);
    EXPECT_EQ(f[2], 4);
    EXPECT_EQ(f[4], 7);
    EXPECT_EQ(f[6], 9);
    EXPECT_EQ(f[8], 0);
}

TEST_F(TreeCheck, ASwitchTemperatureBeyondTheTableIsCorrectedInTheOptionsAndTheBoards)
{
    TMDIChild c;
    Open(c, CopySample(dir));
    // 255 in the options and 254 in a board are both beyond the table. Each is brought to index 3,
    // logged as 30° for the options, even with mode 0.
    c.FOptCalc.OptCalcProt.IdxTempInter = 255;
    TRecTab board;
    c.Tableaux().GetItems(2, board);
    board.IdxTempInter = 254;
    ASSERT_TRUE(TRecordStore(c).WriteRecord(c.Tableaux(), 2, &board));
    c.VerifArbo(0, false);
    EXPECT_EQ(c.FOptCalc.OptCalcProt.IdxTempInter, 3);
    c.Tableaux().GetItems(2, board);
    EXPECT_EQ(board.IdxTempInter, 3);
    EXPECT_EQ(board.HorsData.ErroneTab, 2);
    EXPECT_TRUE(Logged("Options de calcul", "Corrigée: 30°"));
}

TEST_F(TreeCheck, CircuitsSharingAConsumptionClassTakeTheFactorsOfTheirRank)
{
    // Declared before the document, so it is destroyed after it: the databases stay open as long
    // as the document lives, and are closed even when an ASSERT leaves the test early.
    struct TClasses {
        TClasses()
        {
            SetCatalogueDatabasesFolder(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config"));
            SetCurrentLangue(QStringLiteral("FRA"));
        }
        ~TClasses() { CloseCatalogueDatabases(); }
    } classes;
    TMDIChild c;
    Open(c, CopySample(dir));
    c.FOptCalc.OptBilanPuis.TypeCoefSimult = 1;
    // C1 and C2 of TGBT in class 1 of the shipped set (1.0, 0.8, 0.5), C2 the larger current.
    TListCircuits& cirs = c.Circuits();
    for (const auto& [mark, ib] : {std::pair{"C1", 10.0f}, std::pair{"C2", 32.0f}}) {
        const int i = cirs.NoItem(QString::fromLatin1(mark));
        ASSERT_GT(i, 0);
        TRecCir r;
        cirs.GetItems(i, r);
        r.DataSais.ClasseConso = 1;
        // 0.3 is none of the class's factors, so the values found later must have been set by the
        // check.
        r.DataSais.KSimult = 0.3f;
        r.DataResult.IBC = ib;
        ASSERT_TRUE(TRecordStore(c).WriteRecord(cirs, i, &r));
    }
    c.VerifArbo(0, false);
    TRecCir c1, c2;
    ASSERT_TRUE(c.LitCir(QStringLiteral("C1"), c1));
    ASSERT_TRUE(c.LitCir(QStringLiteral("C2"), c2));
    // Rank follows the current, not the mark: C2 with 32 comes first and takes 1.0, C1 with 10
    // comes second and takes 0.8.
    EXPECT_EQ(c2.DataSais.KSimult, 1.0f);
    EXPECT_EQ(c1.DataSais.KSimult, 0.8f);
    EXPECT_TRUE(Logged("Analyse des classes de consommation des circuits", ""));
    EXPECT_TRUE(Logged("Modification des coefficients de simultanéité pour les circuits de même classe que", ""));
    // Checked again, nothing changes and nothing more is said.
    const auto changes = [this] {
        const QStringList lines = log.Lines();
        return std::count_if(lines.begin(), lines.end(),
                             [](const QString& l) { return l.contains("Modification des coefficients"); });
    };
    // The first check has already logged its change, so the count is compared with itself and not
    // with zero.
    const auto before = changes();
    c.VerifArbo(0, false);
    EXPECT_EQ(changes(), before);
}
