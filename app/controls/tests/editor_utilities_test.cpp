/*
 * Checks the helpers that move values between editors and dataset fields: fonts kept in a blob,
 * positions of tree list rows, and a radio group's field, along with the activation of tab sheets.
 * The font tests write through one helper and read through another, or put raw bytes in the blob
 * to try other lengths. The position tests move the focused node and then read every row back as
 * one number for its ID and position. Each fixture builds its own dataset, so no test depends on
 * another.
 */
#include "bound_fields_fixture.h"
#include "controls/db_radio_group.h"
#include "controls/editor_utilities.h"
#include "helpers/fer_exceptions.h"
#include "platform/dbcontrols/db_edit.h"
#include "platform/dbcontrols/tree_list.h"

#include <QTabWidget>
#include <cstring>
#include <gtest/gtest.h>

namespace fer {
namespace {

using namespace platform;

class FontFieldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.Add<TBlobFieldEx>(QStringLiteral("Police"));
        f.Add<TIntegerFieldEx>(QStringLiteral("Couleur"));
        // Nothing is filled in, so the font blob starts out null.
        f.Open([](TDataSet&) {});
    }
    TField& font() { return f.ds.FieldByName(QStringLiteral("Police")); }
    testing::BoundFields f;
};

TEST_F(FontFieldTest, NullGivesTheDefaultFont)
{
    tagLOGFONTW lf;
    // False means that no font was stored, yet lf is still filled and can be used.
    EXPECT_FALSE(ReadFontField(font(), lf));
    EXPECT_EQ(lf.lfHeight, -11);
    EXPECT_EQ(lf.lfWeight, 400);
    EXPECT_EQ(lf.lfFaceName.text(), QStringLiteral("Arial"));
}

TEST_F(FontFieldTest, WideAndOlderDescriptionsAndShortBlobs)
{
    platform::ScopedDialogAnswers answers;
    tagLOGFONTW wide{};
    wide.lfHeight = -15;
    wide.lfWeight = 700;
    wide.lfFaceName.setText(QStringLiteral("Liberation Sans"));
    ASSERT_TRUE(WriteFontField(font(), wide));
    // WriteFontField posts the record itself; the caller needs neither Edit nor Post.
    EXPECT_EQ(f.ds.State(), TDataSetState::dsBrowse);

    tagLOGFONTW back;
    ASSERT_TRUE(ReadFontField(font(), back));
    // Comparing all bytes works because wide was zeroed when created, so the unused end of its
    // face name is defined.
    EXPECT_EQ(std::memcmp(&back, &wide, sizeof wide), 0);

    // The older layout is 60 bytes with an 8-bit name: height at 0, weight at 16, italic at 20 and
    // the name in the last 32 bytes, from 28.
    QByteArray older(60, '\0');
    const std::int32_t h = -12, w = 400;
    std::memcpy(older.data(), &h, 4);
    std::memcpy(older.data() + 16, &w, 4);
    older[20] = 1; // italic
    // The hex escape ends at "r" because that is no hex digit; a letter from a to f there would be
    // read as part of it.
    const QByteArray name("V\xE9rdana"); // cp1252
    std::memcpy(older.data() + 28, name.constData(), size_t(name.size()));
    f.ds.Edit();
    font().SetAsBytes(older);
    f.ds.Post();
    ASSERT_TRUE(ReadFontField(font(), back));
    EXPECT_EQ(back.lfHeight, -12);
    EXPECT_EQ(back.lfItalic, 1);
    EXPECT_EQ(back.lfFaceName.text(), QStringLiteral("Vérdana"));

    EXPECT_TRUE(DialogTestHook::shown().isEmpty());
    f.ds.Edit();
    // 40 bytes fit neither layout: the read fails and shows one message that gives the size.
    font().SetAsBytes(QByteArray(40, '\1'));
    f.ds.Post();
    EXPECT_FALSE(ReadFontField(font(), back));
    ASSERT_EQ(DialogTestHook::shown().size(), 1);
    EXPECT_TRUE(testing::ShownText(DialogTestHook::shown().front()).contains(QStringLiteral("40 octets")));
}

TEST_F(FontFieldTest, HeightStoredAt96AndShownAtTheScreen)
{
    TFontDialogChoice dlg;
    // Heights are stored for 96 pixels per inch: -16 x 96 / 120 = -12.8, stored as -13. On the way
    // back -13 x 120 / 96 = -16.25 gives -16 again.
    dlg.PixelsPerInch = 120;
    dlg.Font.lfHeight = -16;
    dlg.Font.lfWeight = 400;
    dlg.Font.lfFaceName.setText(QStringLiteral("Arial"));
    dlg.Color = QColor(0x12, 0x34, 0x56);
    FontDialogToFields(dlg, font(), &f.ds.FieldByName(QStringLiteral("Couleur")));
    tagLOGFONTW stored;
    ASSERT_TRUE(ReadFontField(font(), stored));
    EXPECT_EQ(stored.lfHeight, -13);
    TFontDialogChoice shown;
    shown.PixelsPerInch = 120;
    TcxDBButtonEdit edit;
    FieldsToFontEdit(shown, edit, font(), &f.ds.FieldByName(QStringLiteral("Couleur")));
    EXPECT_EQ(shown.Font.lfHeight, -16);
    EXPECT_EQ(shown.Color, dlg.Color);
    EXPECT_EQ(edit.Text(), QStringLiteral("Arial"));

    // Everything but the height is zero, so the face name is empty, and showing such a font
    // throws.
    tagLOGFONTW nameless{};
    nameless.lfHeight = -10;
    WriteFontField(font(), nameless);
    EXPECT_THROW(FieldsToFontEdit(shown, edit, font(), nullptr), EFerBadFile);
}

class PositionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.Add<TIntegerFieldEx>(QStringLiteral("Position"));
        f.Add<TIntegerFieldEx>(QStringLiteral("ID"));
        f.ds.Open();
        for (int i = 1; i <= 5; ++i) {
            f.ds.Append();
            f.ds.Field(0).SetAsInteger(i);
            f.ds.Field(1).SetAsInteger(100 + i);
            f.ds.Post();
        }
        list.DataController().SetDataSource(&f.source);
        pos = &list.CreateColumn(QStringLiteral("Position"), QStringLiteral("Position"));
        list.CreateColumn(QStringLiteral("ID"), QStringLiteral("ID"));
        list.resize(200, 300);
    }
    // Gives ID x 10 + position for each row, so 1043 is ID 104 at position 3. The walk leaves the
    // dataset on its last row, which is why each move below first sets the focused node.
    QList<int> Positions()
    {
        QList<int> out;
        for (f.ds.First(); !f.ds.Eof(); f.ds.Next())
            out << f.ds.Field(1).AsInteger() * 10 + f.ds.Field(0).AsInteger();
        return out;
    }
    testing::BoundFields f;
    TcxDBTreeList list;
    TcxDBTreeListColumn* pos = nullptr;
};

TEST_F(PositionsTest, MovesKeepPositionsWithinTheRows)
{
    list.SetFocusedNode(3);
    int step = 1;
    MoveTreeListNodeUp(list, *pos, step, QStringLiteral("ID"));
    // Rows come back ordered by position: 104 is now 3, 103 is 4.
    EXPECT_EQ(Positions(), (QList<int>{1011, 1022, 1043, 1034, 1055}));
    EXPECT_EQ(f.ds.Field(1).AsInteger(), 105);
    EXPECT_EQ(step, 1);

    // ID 102 at position 2 can rise by only one place, so a step of 9 just swaps it with 101. From
    // position 1 the next move changes nothing.
    list.SetFocusedNode(1);
    step = 9;
    MoveTreeListNodeUp(list, *pos, step);
    EXPECT_EQ(Positions(), (QList<int>{1021, 1012, 1043, 1034, 1055}));
    list.SetFocusedNode(0);
    ASSERT_EQ(f.ds.Field(0).AsInteger(), 1);
    step = 1;
    MoveTreeListNodeUp(list, *pos, step);
    EXPECT_EQ(Positions(), (QList<int>{1021, 1012, 1043, 1034, 1055}));

    // Node 2 is ID 104 at position 3. A step of 7 is held to the last row: 104 takes position 5,
    // 103 and 105 each move up by one, and the focus follows to index 4.
    list.SetFocusedNode(2);
    step = 7;
    MoveTreeListNodeDown(list, *pos, step, QStringLiteral("ID"));
    EXPECT_EQ(Positions(), (QList<int>{1021, 1012, 1033, 1054, 1045}));
    EXPECT_EQ(list.FocusedNodeIndex(), 4);
}

TEST_F(PositionsTest, RenumberAndFocusAfterRemoval)
{
    // A gap after 2, as left by removed rows; renumbering closes it, turning 5, 6, 7 into 3, 4, 5
    // in the same order.
    const int numbers[] = {1, 2, 5, 6, 7};
    int r = 0;
    for (f.ds.First(); !f.ds.Eof(); f.ds.Next()) {
        f.ds.Edit();
        f.ds.Field(0).SetAsInteger(numbers[r++]);
        f.ds.Post();
    }
    RenumberPositions(f.ds, QStringLiteral("Position"));
    EXPECT_EQ(Positions(), (QList<int>{1011, 1022, 1033, 1044, 1055}));
    list.SetFocusedNode(4);
    // The last of five nodes gives 3, the last index left once a row is gone; a node further up
    // gives its own index.
    EXPECT_EQ(GetFocusedNodeIndex(list), 3);
    list.SetFocusedNode(2);
    EXPECT_EQ(GetFocusedNodeIndex(list), 2);
}

TEST(EditorUtilitiesTest, RadioGroupAndTabSheet)
{
    testing::BoundFields f;
    auto& kind = f.Add<TByteFieldEx>(QStringLiteral("Kind"));
    kind.SetPickList({QStringLiteral("a"), QStringLiteral("b")});
    f.Open([](TDataSet&) {});
    TDBRadioGroupEx group;
    group.SetDataSource(&f.source);
    group.SetDataField(QStringLiteral("Kind"));
    f.ds.Edit();
    f.ds.Field(0).Clear();
    f.ds.Post();
    // The field is null and 5 lies beyond the two picks; the field ends up as 0, already posted.
    RadioGroupToField(group, 5);
    EXPECT_EQ(f.ds.Field(0).AsInteger(), 0);
    EXPECT_EQ(f.ds.State(), TDataSetState::dsBrowse);

    QTabWidget tabs;
    // Not deleted here: addTab makes the tab widget their parent, and it destroys them.
    auto* first = new QWidget;
    auto* second = new QWidget;
    tabs.addTab(first, QStringLiteral("1"));
    tabs.addTab(second, QStringLiteral("2"));
    tabs.setTabVisible(1, false);
    // A hidden tab is not activated, so the first one stays current until the second is made
    // visible.
    ActivateTabSheet(second);
    EXPECT_EQ(tabs.currentIndex(), 0);
    tabs.setTabVisible(1, true);
    ActivateTabSheet(second);
    EXPECT_EQ(tabs.currentIndex(), 1);
}

} // namespace
} // namespace fer
