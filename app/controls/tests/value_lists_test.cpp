/*
 * Checks how the pick lists, masks, order lists and float bounds of dataset fields become the
 * choices and limits of bound editors. The fixture opens a dataset with four fields and one
 * record, Bind() ties an editor to a field, and a fill function then copies the field's list into
 * the editor's items. Filling is a step of its own, so the tests change the field first and fill
 * afterwards. Some calls also write back, to the record or to the field's mask.
 */
#include "bound_fields_fixture.h"
#include "controls/value_lists.h"
#include "platform/dbcontrols/db_edit.h"
#include "platform/dbcontrols/vertical_grid.h"

#include <gtest/gtest.h>

namespace fer {
namespace {

using namespace platform;

// One list comparison checks codes, captions and order together: an item with value 1 and
// description A becomes "1 A".
QStringList ItemTexts(const TcxImageComboBoxItems& items)
{
    QStringList out;
    for (const TcxImageComboBoxItem& i : items.items())
        out << QStringLiteral("%1 %2").arg(i.Value.toString(), i.Description);
    return out;
}

class ValueListsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fields are added before f.Open(), whose callback fills the record with code 1, word
        // Non and ratio 2. Nombre is given no value.
        code = &f.Add<TSmallintFieldEx>(QStringLiteral("Code"));
        code->SetPickList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        word = &f.Add<TStringFieldEx>(QStringLiteral("Mot"));
        word->SetPickList({QStringLiteral("Oui"), QStringLiteral("Non"), QStringLiteral("Préc")});
        count = &f.Add<TIntegerFieldEx>(QStringLiteral("Nombre"));
        count->SetPickList({QStringLiteral("10"), QStringLiteral("16")});
        ratio = &f.Add<TFloatFieldEx>(QStringLiteral("Ratio"));
        ratio->MinValue = 0.5;
        ratio->MaxValue = 20;
        f.Open([](TDataSet& ds) {
            ds.FieldByName(QStringLiteral("Code")).SetAsInteger(1);
            ds.FieldByName(QStringLiteral("Mot")).SetAsString(QStringLiteral("Non"));
            ds.FieldByName(QStringLiteral("Ratio")).SetAsFloat(2);
        });
    }
    // The template needs nothing of the editor but DataBinding(), so it serves image combos, plain
    // combos and spin edits alike.
    template <class E>
    void Bind(E& edit, const char* field)
    {
        edit.DataBinding().SetDataSource(&f.source);
        edit.DataBinding().SetDataField(QString::fromLatin1(field));
    }
    testing::BoundFields f;
    // These point to fields made by f.Add() and do not own them; SetUp() sets them before a test
    // body runs.
    TSmallintFieldEx* code = nullptr;
    TStringFieldEx* word = nullptr;
    TIntegerFieldEx* count = nullptr;
    TFloatFieldEx* ratio = nullptr;
};

TEST_F(ValueListsTest, CodesCountFromOneOrZero)
{
    TcxDBImageComboBox combo;
    Bind(combo, "Code");
    FillImageComboFromField(combo);
    EXPECT_EQ(ItemTexts(combo.Properties().Items), (QStringList{"1 A", "2 B", "3 C"}));
    EXPECT_EQ(combo.Text(), QStringLiteral("A"));
    // With base zero the code is the position itself, so the record's unchanged 1 now stands for B
    // instead of A.
    code->SetBaseZero(true);
    FillImageComboFromField(combo);
    EXPECT_EQ(ItemTexts(combo.Properties().Items), (QStringList{"0 A", "1 B", "2 C"}));
    EXPECT_EQ(combo.Text(), QStringLiteral("B"));
}

TEST_F(ValueListsTest, HiddenCodeIsNotOfferedNorKept)
{
    code->SetBaseZero(true);
    // Bit n of the mask hides position n, counted from zero, so 1 << 1 hides B. The other codes
    // keep their numbers: C stays 2.
    code->SetLstMask(TLstMask(1) << 1);
    TcxDBImageComboBox combo;
    Bind(combo, "Code");
    FillImageComboFromField(combo);
    EXPECT_EQ(ItemTexts(combo.Properties().Items), (QStringList{"0 A", "2 C"}));
    // The record held the hidden 1: it now holds the first offered code.
    EXPECT_EQ(f.ds.FieldByName(QStringLiteral("Code")).AsInteger(), 0);
}

TEST_F(ValueListsTest, OrderListAndValuesAndKinds)
{
    // The order list holds codes and also selects: 2 is not in it, so B is not offered.
    code->SetOrdreList({QStringLiteral("3"), QStringLiteral("1")});
    TcxDBImageComboBox combo;
    Bind(combo, "Code");
    FillImageComboFromField(combo);
    EXPECT_EQ(ItemTexts(combo.Properties().Items), (QStringList{"3 C", "1 A"}));

    // A text field's items carry their own text; given values replace it.
    TcxDBImageComboBox words;
    Bind(words, "Mot");
    // Values pair with the texts by position: O with Oui, N with Non, P with Préc.
    const QStringList values{QStringLiteral("O"), QStringLiteral("N"), QStringLiteral("P")};
    FillImageComboFromField(words, &values);
    EXPECT_EQ(ItemTexts(words.Properties().Items), (QStringList{"O Oui", "N Non", "P Préc"}));

    // An integer field is not a kind the image combo box takes.
    TcxDBImageComboBox counts;
    Bind(counts, "Nombre");
    FillImageComboFromField(counts);
    EXPECT_EQ(counts.Properties().Items.Count(), 0);
}

TEST_F(ValueListsTest, ComboTextsAndListReplacement)
{
    word->SetLstMask(TLstMask(1) << 2);
    TcxDBComboBox combo;
    Bind(combo, "Mot");
    FillComboFromField(combo);
    EXPECT_EQ(combo.Properties().Items, (QStringList{"Oui", "Non"}));
    // The new list has to clear the mask as well, because bit 2 would otherwise go on hiding the
    // third entry, now Z.
    SetComboList(combo, QStringLiteral("X\r\nY\r\nZ"));
    EXPECT_EQ(word->LstMask(), 0);
    EXPECT_EQ(combo.Properties().Items, (QStringList{"X", "Y", "Z"}));
}

TEST_F(ValueListsTest, ItemsWithoutAField)
{
    TcxImageComboBoxItems items;
    // Without values, a text serves as its own value.
    FillImageComboItems(items, QStringLiteral("un\r\ndeux"), QString());
    EXPECT_EQ(ItemTexts(items), (QStringList{"un un", "deux deux"}));
    // The texts decide the number of items, so a value without a text gives none.
    FillImageComboItems(items, QString(), QStringLiteral("1"));
    EXPECT_EQ(items.Count(), 0);
    FillImageComboIndexed(items, QStringLiteral("a\r\nb"), false);
    EXPECT_EQ(ItemTexts(items), (QStringList{"1 a", "2 b"}));
    // Captions are replaced by position and the values stay. With one caption for two items, the
    // second keeps its text.
    SetImageComboCaptions(items, QStringLiteral("x"));
    EXPECT_EQ(ItemTexts(items), (QStringList{"1 x", "2 b"}));
}

TEST_F(ValueListsTest, FormWidePreparation)
{
    QWidget form;
    // The editors made with new are children of form, which deletes them.
    auto* spin = new TcxDBSpinEdit(&form);
    Bind(*spin, "Ratio");
    auto* combo = new TcxDBComboBox(&form);
    Bind(*combo, "Mot");
    auto* grid = new TcxDBVerticalGrid(&form);
    grid->DataController().SetDataSource(&f.source);
    auto& row = grid->AddEditorRow(QStringLiteral("Code"), QStringLiteral("Code"), TcxEditKind::ImageCombo);
    auto& multi = grid->AddMultiEditorRow();
    auto& item = multi.AddEditor(QStringLiteral("Mot"), QStringLiteral("Mot"), TcxEditKind::Combo);

    // Only the editors of the field named.
    InitFormDBEditors(&form, QStringLiteral("MOT"));
    // MOT finds the field Mot, so case does not matter, and the search goes into the grid as well,
    // down to an editor inside a multi-editor row.
    EXPECT_EQ(combo->Properties().Items.size(), 3);
    EXPECT_EQ(static_cast<TcxComboBoxProperties&>(item.EditProperties()).Items.size(), 3);
    // Editors of other fields are left as they were, with no items and a maximum of 0, until the
    // call without a field name below.
    EXPECT_EQ(static_cast<TcxImageComboBoxProperties&>(row.Properties().EditProperties()).Items.Count(), 0);
    EXPECT_EQ(spin->Properties().MaxValue, 0);

    InitFormDBEditors(&form);
    EXPECT_EQ(static_cast<TcxImageComboBoxProperties&>(row.Properties().EditProperties()).Items.Count(), 3);
    // A float field's spin bounds are its float bounds.
    EXPECT_DOUBLE_EQ(spin->Properties().MinValue, 0.5);
    EXPECT_DOUBLE_EQ(spin->Properties().MaxValue, 20);
}

TEST_F(ValueListsTest, EditorRowOrderOnlyThroughItsProperties)
{
    code->SetOrdreList({QStringLiteral("3"), QStringLiteral("1")});
    TcxDBVerticalGrid grid;
    grid.DataController().SetDataSource(&f.source);
    auto& row = grid.AddEditorRow(QStringLiteral("Code"), QStringLiteral("Code"), TcxEditKind::ImageCombo);
    // This refers to the row's own items, so it shows the result of each fill below without being
    // fetched again.
    auto& items = static_cast<TcxImageComboBoxProperties&>(row.Properties().EditProperties()).Items;
    FillEditorRowFromField(row);
    EXPECT_EQ(ItemTexts(items), (QStringList{"1 A", "2 B", "3 C"}));
    // The fill through the row left the order list aside; the fill through its properties applies
    // it, which also drops code 2.
    FillEditorRowPropsFromField(row.Properties());
    EXPECT_EQ(ItemTexts(items), (QStringList{"3 C", "1 A"}));
    // Captions follow the present order of the items, so trois goes to code 3 and un to code 1.
    SetEditorRowCaptions(row, QStringLiteral("trois\r\nun"));
    EXPECT_EQ(ItemTexts(items), (QStringList{"3 trois", "1 un"}));
}

} // namespace
} // namespace fer
