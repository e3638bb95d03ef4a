// The terminal-block actions posted by the distribution forms, carried out by
// the project window: which name an action carries, a rename reaching the
// current distribution's circuits only, a new name joining the block list.
#include "circuits/list_circuits.h"
#include "document/record_store.h"
#include "document/record_types.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/posted_terminal_actions.h"
#include "projectwindow/terminal_block_list.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"
#include "sample_project_fixture.h"

#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

// A circuit has a single block and a board two, so the number passed with the action decides which
// name is read: 1 for the normal supply's block, 2 for the backup's.
TEST(PostedBornierName, TheRecordKindAndTheActionsPlaceChooseTheBlock)
{
    struct Case {
        uint8_t kind;
        int number;
        const char* name;
    };
    // Circuit kinds give their one name whatever the number (0 and 2 here). The other kinds have
    // to match the number to a block: 0 on a board or 2 on a KAN record gives an empty name rather
    // than the nearest block.
    for (const Case& c : {Case{1, 0, "CIR"}, Case{11, 2, "CIR"}, Case{kRecTab, 0, ""}, Case{kRecTab, 1, "NORMAL"},
                          Case{kRecTab, 2, "BACKUP"}, Case{kRecKan, 1, "KAN"}, Case{kRecKan, 2, ""},
                          Case{kRecTransfo, 1, "NORMAL"}, Case{kRecTransfo, 2, ""}, Case{kRecChem, 1, ""}}) {
        TPostedAction action;
        action.Action = TPAction::paRenameBornier;
        action.Rec.DebR.tRec = c.kind;
        if (c.kind == kRecKan) {
            action.Rec.Kan.Bornier.NumBornier.setText(QStringLiteral("KAN"));
        } else if (c.kind == kRecTab || c.kind == kRecTransfo) {
            action.Rec.Tab.BornierN.NumBornier.setText(QStringLiteral("NORMAL"));
            // The transformer gets a second name as well, so the empty result expected for its
            // number 2 shows that this block is ignored for the kind, not merely left unfilled.
            action.Rec.Tab.BornierS.NumBornier.setText(QStringLiteral("BACKUP"));
        } else if (c.kind <= kRecCirAssJdb) {
            action.Rec.Cir.Bornier.NumBornier.setText(QStringLiteral("CIR"));
        }
        EXPECT_EQ(PostedBornierName(action, c.number), QString::fromLatin1(c.name))
            << int(c.kind) << " #" << c.number;
    }
}

namespace {

struct PostedTerminalActions : SampleProjectTest {
    // Puts circuit `mark` on terminal block `block`.
    void PutOnBlock(const char* mark, const char* block)
    {
        TListCircuits& cirs = doc->Circuits();
        const int i = cirs.NoItem(QString::fromLatin1(mark));
        // Positions in the list start at 1 and 0 means not found. A failed assertion leaves this
        // helper only; the calling test goes on.
        ASSERT_GT(i, 0) << mark;
        TRecCir r;
        cirs.GetItems(i, r);
        r.Bornier.NumBornier.setText(QString::fromLatin1(block));
        // Gives the circuit terminals to lose: whether this text survives a rename is what tells a
        // new block from a known one.
        r.Bornier.BorneNum.setText(QStringLiteral("1-3"));
        ASSERT_TRUE(TRecordStore(*doc).WriteRecord(cirs, i, &r));
    }
    // Reads the record afresh through LitCir, so the result reflects what was written and not a
    // copy held by the test. The check is not fatal because gtest's fatal assertions need a
    // function returning void.
    QString BlockOf(const char* mark, QString* terminals = nullptr)
    {
        TRecCir r{};
        EXPECT_TRUE(doc->LitCir(QString::fromLatin1(mark), r)) << mark;
        if (terminals)
            *terminals = r.Bornier.BorneNum.text();
        return r.Bornier.NumBornier.text();
    }
    // A circuit's form posts the rename of block `from` to `to`.
    void PostRename(const char* from, const char* to)
    {
        // This only queues the action; no circuit changes until PostEditAction runs. Record kind 1
        // makes the new name come from the circuit's own block, while the old name travels
        // separately.
        TPostedAction action;
        action.Action = TPAction::paRenameBornier;
        action.OldBornierName = QString::fromLatin1(from);
        action.Rec.DebR.tRec = 1;
        action.Rec.Cir.Bornier.NumBornier.setText(QString::fromLatin1(to));
        PostedActions(*doc).push_back(action);
    }
};

} // namespace

TEST_F(PostedTerminalActions, ARenameReachesTheCurrentDistributionOnlyAndTheNewNameIsListed)
{
    ASSERT_GT(doc->Circuits().NoItem("C6"), 0);
    TRecCir c6{};
    ASSERT_TRUE(doc->LitCir(QStringLiteral("C6"), c6));
    const QString board = doc->FCurDistrib.FName;
    ASSERT_FALSE(board.isEmpty());
    // C6 is the control: it gets the same block X1 as C1 and C2, so only its board can keep it out
    // of the rename.
    ASSERT_NE(c6.DataSais.TabAmont.text().toUpper(), board.toUpper()) << "C6 hangs on another board";
    PutOnBlock("C1", "X1");
    PutOnBlock("C2", "X1");
    PutOnBlock("C6", "X1");
    doc->CompterBornier();
    // X9 must be unknown here, otherwise the first rename would take the path that clears the
    // terminals.
    ASSERT_LT(doc->GestionBorniers().IndexOf("X9"), 0);

    PostRename("X1", "X9");
    PostEditAction(*doc);
    // The run has to empty the queue, or the next PostEditAction would carry out this rename
    // again.
    EXPECT_TRUE(PostedActions(*doc).empty());
    QString terminals;
    EXPECT_EQ(BlockOf("C1", &terminals), "X9");
    EXPECT_EQ(terminals, "1-3") << "a new block keeps the terminals numbered";
    EXPECT_EQ(BlockOf("C2"), "X9");
    EXPECT_EQ(BlockOf("C6"), "X1") << "another distribution's block keeps its name";
    EXPECT_GE(doc->GestionBorniers().IndexOf("X9"), 0);

    // Renamed onto a block already known: the terminals are numbered again.
    PutOnBlock("C1", "X2");
    // The target is X9 again, but the first rename has listed it. PutOnBlock has just reset C1's
    // terminals to 1-3, so finding them empty afterwards is the work of this rename.
    PostRename("X2", "X9");
    PostEditAction(*doc);
    EXPECT_EQ(BlockOf("C1", &terminals), "X9");
    EXPECT_TRUE(terminals.isEmpty());

    // Dropped actions do nothing.
    PostRename("X9", "X5");
    // Discards the queue without running it. The PostEditAction that follows finds nothing to do,
    // and C2 stays on the X9 it got from the first rename.
    FreePostEditAction(*doc);
    PostEditAction(*doc);
    EXPECT_EQ(BlockOf("C2"), "X9");
}
