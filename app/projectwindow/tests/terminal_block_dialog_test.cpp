// The dialog "Borniers" on the sample's current board: a rename, a merge into
// a listed block, a deletion, the buttons following the selection, and the
// changes logged by the project window after the dialog.
#include "circuits/list_circuits.h"
#include "document/record_store.h"
#include "projectwindow/log_dial.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_undo.h"
#include "projectwindow/terminal_block_dialog.h"
#include "projectwindow/terminal_block_list.h"
#include "records/rec_cir.h"
#include "sample_project_fixture.h"

#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

// Puts three circuits of the sample on terminal blocks, works the dialog's list and its two
// commands, and reads the circuits back from the document. C1 and C2 belong to the current board
// and C6 to another one, which shows that a change stays within the board. PutOnBlock writes the
// records, CompterBornier then counts the blocks, and only after that is the dialog opened. Most
// tests build the dialog and call FormShow themselves; the last one goes through GereBorniers,
// where a hook acts for the user.
struct TerminalBlockDialog : SampleProjectTest {
    void SetUp() override
    {
        SampleProjectTest::SetUp();
        PutOnBlock("C1", "X1", "1-3");
        PutOnBlock("C2", "X2", "4-6");
        PutOnBlock("C6", "X1", "1-3"); // another board's circuit
        // Comes after the three writes, so that the count takes in the blocks just assigned.
        doc->CompterBornier();
    }
    void TearDown() override
    {
        // The hook is set through a free function and not kept in the fixture, so one left in
        // place would act on the dialogs of later tests.
        SetTerminalBlockDialogHook({});
        SampleProjectTest::TearDown();
    }
    void PutOnBlock(const char* mark, const char* block, const char* terminals)
    {
        TListCircuits& cirs = doc->Circuits();
        // Positions start at 1, so a result of 0 or less means that the mark was not found. The
        // assertion leaves this helper only; the calling test goes on.
        const int i = cirs.NoItem(QString::fromLatin1(mark));
        ASSERT_GT(i, 0) << mark;
        // The whole record is read, changed and written back, so the circuit's other fields keep
        // their values.
        TRecCir r;
        cirs.GetItems(i, r);
        // Only a wired block is listed.
        r.Bornier.CablageBorne = true;
        r.Bornier.NumBornier.setText(QString::fromLatin1(block));
        r.Bornier.BorneNum.setText(QString::fromLatin1(terminals));
        ASSERT_TRUE(TRecordStore(*doc).WriteRecord(cirs, i, &r));
    }
    QString BlockOf(const char* mark, QString* terminals = nullptr)
    {
        TRecCir r{};
        EXPECT_TRUE(doc->LitCir(QString::fromLatin1(mark), r)) << mark;
        if (terminals)
            *terminals = r.Bornier.BorneNum.text();
        return r.Bornier.NumBornier.text();
    }
    static void Select(TGestionBornierFrm& d, const QString& name)
    {
        // Exactly one line must match: with none, first() below would be called on an empty list.
        const auto found = d.LBBorniers->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        d.LBBorniers->setCurrentItem(found.first());
    }
};

} // namespace

TEST_F(TerminalBlockDialog, RenamesMergesAndDeletesOnTheCurrentBoardOnly)
{
    struct Case {
        const char* from;
        const char* to;     // nullptr: deleted
        bool done;
        const char* c1Block; // C1 afterwards
        const char* c1Terminals;
        const char* names; // the list box afterwards
    };
    // A plain rename leaves C1 on 1-3. In the merge those numbers belonged to X1 and could clash
    // on X2, so C1 arrives there without terminals while C2 keeps 4-6. A deletion empties both the
    // block and the terminals.
    const Case cases[] = {
        {"X1", "x1", false, "X1", "1-3", "X1,X2"},   // same name in another case
        {"X1", "", false, "X1", "1-3", "X1,X2"},     // no name
        {"X1", "X3", true, "X3", "1-3", "X3,X2"},    // a plain rename keeps the terminals
        {"X1", "X2", true, "X2", "", "X2"},          // merged: numbered again
        {"X1", nullptr, true, "", "", "X2"},         // deleted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + (c.to ? c.to : "deleted"));
        // The case before has changed these records: after X1 became X3, for instance, there would
        // be no X1 to select. All three circuits and the count are set up again.
        PutOnBlock("C1", "X1", "1-3");
        PutOnBlock("C2", "X2", "4-6");
        PutOnBlock("C6", "X1", "1-3");
        doc->CompterBornier();
        // A new dialog for each case, so Modified and ListeModifs start afresh.
        TGestionBornierFrm d(*doc);
        d.FormShow();
        ASSERT_EQ(d.Names().join(','), "X1,X2") << "the empty name of no block is not shown";
        Select(d, QString::fromLatin1(c.from));
        // A null pointer selects the deletion. An empty text is still a rename, and Renommer must
        // refuse it with false.
        if (c.to)
            EXPECT_EQ(d.Renommer(QString::fromLatin1(c.to)), c.done);
        else
            d.Supprimer();
        QString terminals;
        EXPECT_EQ(BlockOf("C1", &terminals), QString::fromLatin1(c.c1Block));
        EXPECT_EQ(terminals, QString::fromLatin1(c.c1Terminals));
        EXPECT_EQ(BlockOf("C2", &terminals), "X2");
        EXPECT_EQ(terminals, "4-6");
        EXPECT_EQ(BlockOf("C6"), "X1") << "another board's circuit keeps its block";
        // A renamed block keeps its line: X1,X2 becomes X3,X2 and is not sorted again.
        EXPECT_EQ(d.Names().join(','), QString::fromLatin1(c.names));
        EXPECT_EQ(d.Modified(), c.done);
        // A refused rename leaves no entry, a successful command exactly one, whatever it did to
        // the circuits.
        EXPECT_EQ(d.ListeModifs().size(), c.done ? 1 : 0);
    }
}

TEST_F(TerminalBlockDialog, EachChangeIsOneUndoStep)
{
    TGestionBornierFrm d(*doc);
    d.FormShow();
    Select(d, "X1");
    ASSERT_TRUE(d.Renommer("X3"));
    ASSERT_EQ(BlockOf("C1"), "X3");
    ASSERT_NE(doc->FProjectUndo, nullptr);
    // One call has to restore the block and the terminals together; a second undo step would leave
    // C1 half restored.
    doc->FProjectUndo->HandleUndoMessage(0);
    QString terminals;
    EXPECT_EQ(BlockOf("C1", &terminals), "X1");
    EXPECT_EQ(terminals, "1-3");
}

TEST_F(TerminalBlockDialog, BothCommandsNeedASelectedBlock)
{
    TGestionBornierFrm d(*doc);
    d.FormShow();
    // FormShow selects no line, so both commands start disabled.
    EXPECT_FALSE(d.BtnRename->isEnabled());
    EXPECT_FALSE(d.BtnDel->isEnabled());
    Select(d, "X2");
    EXPECT_TRUE(d.BtnRename->isEnabled());
    EXPECT_TRUE(d.BtnDel->isEnabled());
    d.Supprimer();
    EXPECT_FALSE(d.BtnRename->isEnabled()) << "the deleted line took the selection with it";
}

TEST_F(TerminalBlockDialog, TheChangesAreLoggedWithTheAdviceAndTheBoardComesBack)
{
    TLogDial log;
    doc->SetLogDial(&log);
    log.CurDoc = doc.get();
    const QString board = doc->FCurDistrib.FName;
    // The hook runs while GereBorniers has the dialog open and does what the user would do. X1
    // keeps row 0 when it becomes X7, so row 1 is still X2 when it is deleted.
    SetTerminalBlockDialogHook([](TGestionBornierFrm& d) {
        d.LBBorniers->setCurrentRow(0);
        d.Renommer("X7");
        d.LBBorniers->setCurrentRow(1);
        d.Supprimer();
    });
    doc->GereBorniers();
    const QString text = log.Lines().join('\n');
    const qsizetype section = text.indexOf("Gestion des borniers le : ");
    const qsizetype renamed = text.indexOf("Affecter tous les circuits du bornier X1 à :");
    const qsizetype deleted = text.indexOf("Supprimer le bornier X2");
    const qsizetype advice = text.indexOf("il est probablement nécessaire d'effectuer un nouveau calcul de bornes");
    // indexOf gives -1 for a text not found. With the section at 0 or more and each later position
    // greater than the one before, the chain proves that all four texts are there and in this
    // order.
    EXPECT_GE(section, 0);
    EXPECT_LT(section, renamed);
    EXPECT_LT(renamed, deleted);
    EXPECT_LT(deleted, advice);
    // The board current before the dialog is current again afterwards. Upper case on both sides
    // keeps a difference of case from counting.
    EXPECT_EQ(doc->FCurDistrib.FName.toUpper(), board.toUpper());
    EXPECT_EQ(BlockOf("C1"), "X7");
    EXPECT_EQ(BlockOf("C2"), "");

    // Closed without a change: nothing is logged.
    log.Clear();
    // The first hook would rename and delete again, so it is replaced by one that does nothing.
    SetTerminalBlockDialogHook([](TGestionBornierFrm&) {});
    doc->GereBorniers();
    EXPECT_FALSE(log.Lines().join('\n').contains("Gestion des borniers"));
    // The log is a local of this test and the document belongs to the fixture, so the document
    // must let go of it before it is destroyed.
    doc->SetLogDial(nullptr);
}
