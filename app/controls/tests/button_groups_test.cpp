/*
 * Tests button groups by reading back the position, visibility and state of their buttons, and a
 * data-bound radio group by following values between it and a one-row dataset. The fixture wires
 * field, data source and group together; its tests then drive either end, by simulated clicks or
 * by dataset edits. The application object is created before the first widget.
 */
#include "bound_fields_fixture.h"
#include "controls/button_groups.h"
#include "controls/db_radio_group.h"

#include <QMouseEvent>
#include <gtest/gtest.h>

namespace fer {
namespace {

using namespace platform;

struct AppFirst {
    AppFirst() { test_support::app(); }
};

// The position in this list is the bit number in a mask: the empty first item is bit 0, PC bit 2
// and Transformateur bit 9.
QStringList ReceiverKinds()
{
    return {QString(), QStringLiteral("Moteur"), QStringLiteral("PC"), QStringLiteral("Eclairage"),
            QStringLiteral("Chauffage"), QStringLiteral("Divers"), QStringLiteral("Tableau"),
            QStringLiteral("Canalisation préfabriquée"), QStringLiteral("Condensateur"),
            QStringLiteral("Transformateur"), QStringLiteral("Jeu de barres")};
}

TEST(ButtonGroupsTest, MaskedItemsHiddenCloseUpInOneColumn)
{
    AppFirst app;
    TCheckGroupEx group;
    group.resize(200, 300);
    group.SetShowMaskedItems(false);
    group.SetItems(ReceiverKinds());
    // 1729 is 1024 + 512 + 128 + 64 + 1, which masks items 0, 6, 7, 9 and 10. Six of the eleven
    // stay visible: 1 to 5 and 8.
    group.SetLstMask(1729);
    QList<int> tops;
    for (int i = 0; i < group.ButtonCount(); ++i) {
        QAbstractButton* b = group.Button(i);
        if (!b->isHidden()) {
            EXPECT_EQ(b->x(), 8);
            tops << b->y();
        }
    }
    ASSERT_EQ(tops.size(), 6);
    // The first step is the measure for the others: item 8 must follow item 5 at the same
    // distance, with no hole for 6 and 7.
    const int h = tops.at(1) - tops.at(0);
    for (int k = 1; k < tops.size(); ++k)
        EXPECT_EQ(tops.at(k) - tops.at(k - 1), h);
    group.SetShowMaskedItems(true);
    group.UpdateButtons();
    int greyed = 0;
    for (int i = 0; i < group.ButtonCount(); ++i) {
        EXPECT_FALSE(group.Button(i)->isHidden());
        greyed += group.Button(i)->isEnabled() ? 0 : 1;
    }
    EXPECT_EQ(greyed, 5);
    // Disabled with the masked items hidden: nothing to lay out, no failure.
    group.SetShowMaskedItems(false);
    group.setEnabled(false);
}

TEST(ButtonGroupsTest, ColumnsIndexAndCheckedText)
{
    AppFirst app;
    TRadioGroupEx radio;
    radio.resize(200, 100);
    radio.SetItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    radio.SetColumns(2);
    radio.SetShowMaskedItems(false);
    radio.SetLstMask(1 << 1);
    // With b masked, the others fill two columns from top to bottom: a and c in the first, d at
    // the top of the second.
    const QPoint a = radio.Button(0)->pos(), c = radio.Button(2)->pos(), d = radio.Button(3)->pos();
    EXPECT_EQ(a.x(), c.x());
    EXPECT_GT(c.y(), a.y());
    EXPECT_GT(d.x(), a.x());
    EXPECT_EQ(d.y(), a.y());
    // Column counts are held within 1 to 16. Further down, an index past the end goes to the last
    // item (10 becomes 2) and a negative one becomes -1.
    radio.SetColumns(0);
    EXPECT_EQ(radio.Columns(), 1);
    radio.SetColumns(40);
    EXPECT_EQ(radio.Columns(), 16);
    TRadioGroupEx three;
    three.SetItems({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
    three.SetItemIndex(10);
    EXPECT_EQ(three.ItemIndex(), 2);
    three.SetItemIndex(-5);
    EXPECT_EQ(three.ItemIndex(), -1);

    TCheckGroupEx checks;
    checks.SetItems(ReceiverKinds());
    // Matching ignores case and the blank after the semicolon; the text comes back in the items'
    // own spelling. Items 2 and 5 give 4 + 32 = 36.
    checks.SetCheckedText(QStringLiteral("pc; divers"));
    EXPECT_EQ(checks.CheckedText(), QStringLiteral("PC;Divers"));
    EXPECT_EQ(checks.Value(), (1u << 2) | (1u << 5));
}

class DBRadioGroupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kind = &f.Add<TByteFieldEx>(QStringLiteral("Kind"));
        kind->SetPickList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        f.Add<TStringFieldEx>(QStringLiteral("Word"));
        f.Open([](TDataSet& ds) {
            ds.FieldByName(QStringLiteral("Kind")).SetAsInteger(2);
            ds.FieldByName(QStringLiteral("Word")).SetAsString(QStringLiteral("zz"));
        });
        group.resize(150, 120);
        group.SetDataSource(&f.source);
        group.SetDataField(QStringLiteral("Kind"));
    }
    // Declared before the group so that it is destroyed after it: the group was given a pointer to
    // the data source in here.
    testing::BoundFields f;
    TByteFieldEx* kind = nullptr;
    TDBRadioGroupEx group;
};

TEST_F(DBRadioGroupTest, ChoicesComeFromTheFieldAndClicksWriteTheIndex)
{
    EXPECT_EQ(group.Items(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(group.ItemIndex(), 2);
    // A click first asks the group whether it may change: that starts the row's edit.
    group.show();
    QAbstractButton* a = group.Button(0);
    const QPointF at(6, a->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, a->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(a, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, a->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(a, &release);
    EXPECT_EQ(group.ItemIndex(), 0);
    EXPECT_EQ(f.ds.State(), TDataSetState::dsEdit);
    f.ds.Post();
    EXPECT_EQ(f.ds.FieldByName(QStringLiteral("Kind")).AsInteger(), 0);
}

TEST_F(DBRadioGroupTest, NullAndNewPickListAndDisabled)
{
    f.ds.Edit();
    f.ds.FieldByName(QStringLiteral("Kind")).Clear();
    // A null field shows as no choice, and UpdateData must then keep the null instead of writing
    // an index.
    EXPECT_EQ(group.ItemIndex(), -1);
    group.UpdateData();
    EXPECT_TRUE(f.ds.FieldByName(QStringLiteral("Kind")).IsNull());
    f.ds.Cancel();
    kind->SetPickList({QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")});
    f.ds.First();
    EXPECT_EQ(group.Items(), (QStringList{"X", "Y", "Z"}));
    group.setEnabled(false);
    f.ds.Edit();
    f.ds.FieldByName(QStringLiteral("Kind")).SetAsInteger(1);
    // The disabled group still shows 2 although the field already holds 1; it has to show 1 once
    // it is enabled and the row is posted.
    EXPECT_EQ(group.ItemIndex(), 2);
    group.setEnabled(true);
    f.ds.Post();
    EXPECT_EQ(group.ItemIndex(), 1);
}

TEST_F(DBRadioGroupTest, TextFieldWithAValueNoItemCarries)
{
    group.SetDataField(QStringLiteral("Word"));
    group.SetGroupItems({QStringLiteral("aa"), QStringLiteral("bb")});
    // No item matches zz, so the index is -1, yet Value() still returns the field's text.
    EXPECT_EQ(group.ItemIndex(), -1);
    EXPECT_EQ(group.Value(), QStringLiteral("zz"));
}

} // namespace
} // namespace fer
