// The typical-block dialogs as a user meets them: the block list drawing the
// picked block's symbol lines, and the naming dialog refusing another
// block's reference.
#include "document/typical_block_list.h"
#include "helpers/message_dialogs.h"
#include "helpers/rec_array.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"
#include "records/tt_rec.h"
#include "settings/typical_block_forms.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Record type 2 makes this a circuit for the drawing. The first symbol tells circuits apart, while
// the tenth slot holds the same 40 in each, which shows that a column is copied to its end; the
// slots between stay zero.
TTRec Circuit(std::uint8_t firstSymbol)
{
    TRecCir c{};
    c.DebR.tRec = 2;
    c.DataUnif.Symboles[0] = firstSymbol;
    c.DataUnif.Symboles[9] = 40;
    return TTRec::from(c);
}

// Count() + 1 appends the block: positions in the list start at 1, whereas the rows of the list
// widget start at 0.
void AddBlock(TListSchmType& list, const QString& ref, const QString& designation)
{
    TItemSType h{};
    h.Name.setText(ref);
    h.Designat.setText(designation);
    list.Add(list.Count() + 1, 18, h, true, 2);
}

// The list holds two blocks, MOTEURS at position 1 and ECLAIRAGE at position 2. Messages are
// answered with OK and their text kept in shown, so no test waits for a user and each can check
// what was said.
class BlockDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        platform::DialogTestHook::reset();
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            shown << s.instruction + s.content;
            return platform::DialogAnswer{mrOk, std::nullopt, QString()};
        });
        AddBlock(blocks, QStringLiteral("MOTEURS"), QStringLiteral("Départs moteurs"));
        AddBlock(blocks, QStringLiteral("ECLAIRAGE"), QStringLiteral("Éclairage bureaux"));
    }
    // The handler captures this fixture and the hook outlives it, so it has to be removed before
    // the fixture is destroyed.
    void TearDown() override { platform::DialogTestHook::reset(); }
    TListSchmType blocks;
    QStringList shown;
};

TEST(BlockDrawing, OneColumnPerCircuitRecordAndOneCellMoreThanColumns)
{
    TCirArray block;
    block.Add(Circuit(1));
    TRecTab board{};
    // Type 26 is a board record. Placed between circuits, it shows that columns are counted over
    // circuits only: the fourth record becomes Columns[2].
    board.DebR.tRec = 26;
    block.Add(TTRec::from(board));
    block.Add(Circuit(2));
    block.Add(Circuit(3));
    const TBlockDrawing d = TBlockDrawing::FromBlock(block);
    ASSERT_EQ(d.Columns.size(), 3u) << "the board is no column";
    EXPECT_EQ(d.Columns[2][0], 3);
    EXPECT_EQ(d.Columns[2][9], 40);
    // A cell is a tenth of the height, 200 / 10 = 20, and the panel is one cell wider than its
    // three columns: 4 × 20 = 80. The division is whole, so a height below 10 gives cells of size
    // 0.
    const int cell = TBlockDrawing::TailleSymboles(200);
    EXPECT_EQ(cell, 20);
    EXPECT_EQ(d.PanelWidth(cell), 80);
    EXPECT_EQ(TBlockDrawing::TailleSymboles(9), 0);
}

TEST_F(BlockDialogs, TheNameIsCheckedAgainstTheOtherBlocksOnly)
{
    struct Case {
        const char* name;
        QString firstInit;
        QString typed;
        bool ok;
        bool closes;
        bool c94;
    };
    // References are compared without regard to case, so "moteurs" meets MOTEURS. The reference
    // given to FirstInit() is the block's own and is not a conflict, but another block's is. A
    // blank name keeps the dialog open without a message, and cancelling closes it whatever was
    // typed.
    const Case cases[] = {
        {"NewName", QString(), QStringLiteral("pompes"), true, true, false},
        {"Empty", QString(), QStringLiteral("  "), true, false, false},
        {"OtherBlocks", QString(), QStringLiteral("moteurs"), true, false, true},
        {"OwnReference", QStringLiteral("MOTEURS"), QStringLiteral("Moteurs"), true, true, false},
        {"RenamedToAnother", QStringLiteral("MOTEURS"), QStringLiteral("ECLAIRAGE"), true, false, true},
        {"CancelAlways", QString(), QStringLiteral("moteurs"), false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The messages are cleared for each case, otherwise one refusal would make the later cases
        // look refused as well.
        shown.clear();
        TBlocNameModel m(blocks);
        m.FirstInit(c.firstInit, QString(), QString());
        m.SetName(c.typed);
        EXPECT_EQ(m.CanClose(c.ok), c.closes);
        EXPECT_EQ(!shown.isEmpty(), c.c94);
        if (c.c94) {
            EXPECT_TRUE(shown.first().contains(QStringLiteral("type existe déjà dans la liste (C94)")));
        }
    }
}

TEST_F(BlockDialogs, TheNamingDialogIsWalkedAsAUserWould)
{
    TBlocNameForm form(blocks);
    form.FirstInit(QString(), QString(), QString());
    // An empty reference matches no block of the list, hence -1.
    EXPECT_EQ(form.Model().BlockIndex(), -1);
    form.show();
    QTest::keyClicks(form.NameEdit(), QStringLiteral("moteurs"));
    EXPECT_EQ(form.NameEdit()->text(), "MOTEURS") << "the reference is typed in upper case";
    // Forty characters are typed and the field stops at 36.
    QTest::keyClicks(form.DesignationEdit(), QString(40, QLatin1Char('d')));
    EXPECT_EQ(form.DesignationEdit()->text().size(), 36);
    // accept() runs the name check first, so calling it does not guarantee that the dialog closes.
    // The refusal shows one message and leaves the fields open to correction.
    form.accept();
    EXPECT_TRUE(form.isVisible()) << "another block's reference keeps the dialog open";
    ASSERT_EQ(shown.size(), 1);
    form.NameEdit()->clear();
    QTest::keyClicks(form.NameEdit(), QStringLiteral("pompes"));
    QTest::keyClicks(form.InfosEdit(), QStringLiteral("Sous-sol"));
    // A plain text edit normally takes Enter as a new line. Here the key has to reach the dialog
    // instead, and the text checked below must hold no line break.
    QTest::keyClick(form.InfosEdit(), Qt::Key_Return);
    EXPECT_FALSE(form.isVisible()) << "Enter closes with OK, in the memo too";
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.Model().Name(), "POMPES");
    EXPECT_EQ(form.Model().Infos(), "Sous-sol");
}

TEST_F(BlockDialogs, TheBlockListShowsTheDesignationsAndDrawsThePickedBlock)
{
    std::vector<int> reads;
    // The number of circuits depends on the position, position + 2, so the column count tells
    // which block was drawn: three for the first block, four for the second.
    const TBlockReader reader = [&reads](int position, TCirArray& records) {
        reads.push_back(position);
        for (int i = 0; i < position + 2; ++i)
            records.Add(Circuit(std::uint8_t(i + 1)));
        return true;
    };
    TBlockForm form(blocks, reader, nullptr);
    ASSERT_EQ(form.BlocksName()->count(), 2);
    EXPECT_EQ(form.BlocksName()->item(1)->text(), "Éclairage bureaux");
    form.resize(500, 300);
    form.show();
    // Only the last read is checked, which leaves the form free to read a block more than once
    // while it is being shown.
    ASSERT_FALSE(reads.empty());
    EXPECT_EQ(reads.back(), 1) << "the first block is drawn at showing";
    EXPECT_EQ(form.Panel()->Drawing().Columns.size(), 3u);
    // The cell size comes from the panel's real height, so the widths are checked against it
    // rather than against fixed pixels: one cell more than the columns, 4 for the first block and
    // 5 for the second.
    const int cell = form.Panel()->TailleSymboles();
    EXPECT_EQ(cell, form.Panel()->height() / 10);
    EXPECT_EQ(form.Panel()->width(), 4 * cell);
    // Changing the current row is enough to read and draw the block again, without a click. Row 1
    // of the widget asks the reader for position 2.
    form.BlocksName()->setCurrentRow(1);
    EXPECT_EQ(reads.back(), 2);
    EXPECT_EQ(form.Panel()->Drawing().Columns.size(), 4u);
    EXPECT_EQ(form.Panel()->width(), 5 * cell);
    form.Panel()->grab(); // paints without a library
    const QPoint at = form.BlocksName()->visualItemRect(form.BlocksName()->item(1)).center();
    QTest::mouseClick(form.BlocksName()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(form.BlocksName()->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // The choice is returned as a position in the list, counted from 1, not as the row of the
    // widget.
    EXPECT_EQ(form.SelectedBlock(), 2);
}

TEST_F(BlockDialogs, EscapeClosesTheBlockListWithoutAChoice)
{
    // A reader that returns false leaves the drawing without columns, and the dialog still opens
    // and can be closed normally.
    TBlockForm form(blocks, [](int, TCirArray&) { return false; }, nullptr);
    form.show();
    EXPECT_TRUE(form.Panel()->Drawing().Columns.empty()) << "an unreadable block draws nothing";
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Rejected);
}

} // namespace
