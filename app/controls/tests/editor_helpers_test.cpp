/*
 * Runs the editor helpers against a real dataset and vertical grid, so that their effect is read
 * back from fields, row properties and the open in-place editor. The fixture opens a dataset whose
 * Code field starts at 3 and binds the grid to it; the tests then add the rows they need. Code's
 * list mask is the state the drop-down tests turn on: a set bit hides the code of that number, and
 * opening the list replaces a hidden current code. The remaining tests cover row styles, field
 * names, combo and page lookups and the decimal separator key.
 */
#include "bound_fields_fixture.h"
#include "controls/editor_helpers.h"
#include "controls/items_panel.h"
#include "platform/dbcontrols/db_edit.h"
#include "platform/dbcontrols/inplace_editor.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "platform/rtl/format_settings.h"
#include "services/disabled_style.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

namespace fer {
namespace {

using namespace platform;

class EditorHelpersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Kept as a pointer so that tests can change the field's mask after the dataset is open.
        code = &f.Add<TSmallintFieldEx>(QStringLiteral("Code"));
        code->SetPickList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
        code->SetBaseZero(true);
        f.Add<TFloatFieldEx>(QStringLiteral("Ratio"));
        f.Add<TStringFieldEx>(QStringLiteral("Nom"));
        f.Open([](TDataSet& ds) { ds.FieldByName(QStringLiteral("Code")).SetAsInteger(3); });
        grid.DataController().SetDataSource(&f.source);
    }
    // Declared before the grid, so the grid is destroyed while the data source it is bound to
    // still exists.
    testing::BoundFields f;
    TSmallintFieldEx* code = nullptr;
    TcxDBVerticalGrid grid;
};

TEST_F(EditorHelpersTest, DisabledCategoryGreysItsRowsButNotTheHiddenOnes)
{
    auto& cat = grid.AddCategory(QStringLiteral("Cat"));
    auto& shown = grid.AddEditorRow(QStringLiteral("Nom"), QStringLiteral("Nom"), TcxEditKind::Text, &cat);
    auto& hidden = grid.AddEditorRow(QStringLiteral("Ratio"), QStringLiteral("Ratio"), TcxEditKind::Spin, &cat);
    auto& multi = grid.AddMultiEditorRow(&cat);
    for (int i = 0; i < 3; ++i)
        multi.AddEditor(QStringLiteral("Nom"), QStringLiteral("e%1").arg(i));
    // Hidden before the styles are applied, and therefore skipped: its Tag stays 0 and it gets no
    // content style.
    hidden.SetVisible(false);
    TcxStyle normal;
    ApplyRowStyles(&cat, false, &normal, nullptr);
    EXPECT_EQ(cat.HeaderStyle(), &SharedDisabledStyle());
    // Tag records the state, 1 for disabled and 0 for enabled, on the category as well as on its
    // rows.
    EXPECT_EQ(cat.Tag, 1);
    EXPECT_EQ(shown.Tag, 1);
    EXPECT_TRUE(shown.Properties().EditProperties().ReadOnly);
    EXPECT_EQ(hidden.Tag, 0);
    EXPECT_EQ(hidden.ContentStyle(), nullptr);
    // A multi-editor row is disabled item by item: each editor becomes read-only and also loses
    // its Editing option.
    for (TcxDBEditorRowItemProperties* e : multi.Properties.Editors.Items) {
        EXPECT_TRUE(e->EditProperties().ReadOnly);
        EXPECT_FALSE(e->Options.Editing);
    }
    // Enabling undoes all of it: the given style becomes the content style, Tag returns to 0 and
    // the items can be edited again.
    ApplyRowStyles(&cat, true, &normal, nullptr);
    EXPECT_EQ(shown.ContentStyle(), &normal);
    EXPECT_EQ(shown.Tag, 0);
    EXPECT_TRUE(multi.Properties.Editors[2]->Options.Editing);
}

TEST_F(EditorHelpersTest, FieldNamesOfRowsAndControls)
{
    auto& row = grid.AddEditorRow(QStringLiteral("Nom"), QStringLiteral("Nom"));
    // A row with a caption but no field. Its field name is empty, so it counts as not in the list.
    auto& label = grid.AddEditorRow(QString(), QStringLiteral("Libellé"));
    TcxDBTextEdit edit;
    edit.DataBinding().SetDataField(QStringLiteral("Ratio"));
    EXPECT_EQ(GetRowFieldName(&row), QStringLiteral("Nom"));
    // The same function takes a grid row or a bound control, and null gives an empty name.
    EXPECT_EQ(GetRowFieldName(&edit), QStringLiteral("Ratio"));
    EXPECT_EQ(GetRowFieldName(nullptr), QString());
    EXPECT_TRUE(RowFieldNotInList(&label, {QStringLiteral("Nom")}));
    // Field names are compared without regard to case.
    EXPECT_FALSE(RowFieldNotInList(&row, {QStringLiteral("NOM")}));
    EXPECT_TRUE(SetControlReadOnly(&edit, true));
    EXPECT_TRUE(edit.Properties().ReadOnly);
    QWidget plain;
    // False reports a widget that has no read-only state the helper can set.
    EXPECT_FALSE(SetControlReadOnly(&plain, true));
}

TEST_F(EditorHelpersTest, ComboItemLookUpsAndCodedList)
{
    TcxImageComboBoxItems items;
    // Mask bits count entries, not codes: bit 1 drops the second entry, whose code is 22, and
    // leaves two items.
    AddComboItemsFromList(items, QStringLiteral("1=Un\r\n22=Deux\r\nABCDEF=Long"), std::uint64_t(1) << 1);
    ASSERT_EQ(items.Count(), 2);
    // The code fills a column four characters wide before the text: "1" gets three spaces,
    // "ABCDEF" is cut to "ABCD". The item's value keeps the whole code.
    EXPECT_EQ(items.Item(0).Description, QStringLiteral("1   Un"));
    EXPECT_EQ(items.Item(1).Description, QStringLiteral("ABCDLong"));
    EXPECT_EQ(items.Item(1).Value.toString(), QStringLiteral("ABCDEF"));
    EXPECT_EQ(IndexOfComboValue(items, QStringLiteral("ABCDEF")), 1);
    EXPECT_EQ(IndexOfComboValue(items, QVariant()), -1);
    EXPECT_EQ(IndexOfComboText(items, QStringLiteral("1   Un")), 0);
    // A number against texts that are no numbers cannot be compared: not found.
    TcxImageComboBoxItems named;
    named.Add(QStringLiteral("x"), QStringLiteral("X"));
    // This item does hold 2, but the text item comes first and cannot be compared with a number,
    // so the result is still -1.
    named.Add(2, QStringLiteral("Deux"));
    EXPECT_EQ(IndexOfComboValue(named, 2), -1);
}

TEST_F(EditorHelpersTest, DropDownReplacesAHiddenCurrentCode)
{
    TcxDBImageComboBox combo;
    combo.DataBinding().SetDataSource(&f.source);
    combo.DataBinding().SetDataField(QStringLiteral("Code"));
    for (int i = 0; i < 4; ++i)
        combo.Properties().Items.Add(i, QStringLiteral("c%1").arg(i));
    // The items were added straight to the properties; this call makes the combo take them up.
    combo.PropertiesChanged();
    // Bit 3 hides code 3, the current one, so dropping down puts 0 in the field, a code the mask
    // leaves shown.
    code->SetLstMask(TLstMask(1) << 3);
    ImageComboDropDown(&combo);
    EXPECT_EQ(f.ds.FieldByName(QStringLiteral("Code")).AsInteger(), 0);
    // A value beyond the mask's 64 positions is never hidden.
    f.ds.FieldByName(QStringLiteral("Code")).SetAsInteger(70);
    // Every bit is set, yet 70 is kept. The position has to be checked before any shift, because
    // shifting a 64-bit value by 70 is undefined in C++.
    code->SetLstMask(~TLstMask(0));
    ImageComboDropDown(&combo);
    EXPECT_EQ(f.ds.FieldByName(QStringLiteral("Code")).AsInteger(), 70);
}

// A grid row's coded list: the hooked drop-down replaces a hidden current
// code, after the row's own handler, in the field and in the open editor; a
// read-only row and a code the mask leaves shown are kept.
TEST_F(EditorHelpersTest, GridRowDropDownReplacesAHiddenCurrentCode)
{
    auto& row = grid.AddEditorRow(QStringLiteral("Code"), QStringLiteral("Code"), TcxEditKind::ImageCombo);
    auto& multi = grid.AddMultiEditorRow();
    auto& item = multi.AddEditor(QStringLiteral("Code"), QStringLiteral("Code"), TcxEditKind::ImageCombo);
    // The casts give both editors their common base type, which the braced list needs in order to
    // hold them together.
    for (TcxEditorRowProperties* editor :
         {static_cast<TcxEditorRowProperties*>(&row.Properties()), static_cast<TcxEditorRowProperties*>(&item)}) {
        auto& items = static_cast<TcxImageComboBoxProperties&>(editor->EditProperties()).Items;
        for (int i = 0; i < 4; ++i)
            items.Add(i, QStringLiteral("c%1").arg(i));
        editor->Changed();
    }
    int own = 0;
    // Set before the hooking, so that the hook finds a handler to keep and call.
    row.Properties().EditProperties().OnInitPopup = [&own](QObject*) { ++own; };
    HookImageComboDropDowns(&grid);
    HookImageComboDropDowns(&grid); // a second call hooks nothing twice
    QObject* const rowSender = &row;
    QObject* const itemSender = &item;
    struct Case {
        const char* what;
        QObject* sender;
        int current;
        TLstMask mask;
        bool readOnly;
        int expected;
    };
    const Case cases[] = {
        {"row, hidden code", rowSender, 3, TLstMask(1) << 3, false, 0},
        {"row, code shown", rowSender, 2, TLstMask(1) << 3, false, 2},
        {"row, read-only", rowSender, 3, TLstMask(1) << 3, true, 3},
        {"multi-editor item, hidden code", itemSender, 3, TLstMask(1) << 3, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.ds.Edit();
        f.ds.FieldByName(QStringLiteral("Code")).SetAsInteger(c.current);
        code->SetLstMask(c.mask);
        TcxCustomEditProperties& props =
            c.sender == rowSender ? row.Properties().EditProperties() : item.EditProperties();
        // The first three cases share the row's properties, so the flag is set for each case and
        // cleared again at its end.
        props.ReadOnly = c.readOnly;
        ASSERT_TRUE(props.OnInitPopup);
        props.OnInitPopup(c.sender);
        EXPECT_EQ(f.ds.FieldByName(QStringLiteral("Code")).AsInteger(), c.expected);
        props.ReadOnly = false;
    }
    // Three of the four cases go through the row, the read-only one included; the multi-editor
    // item has no handler of its own.
    EXPECT_EQ(own, 3) << "the row's own handler runs once per drop-down";
    // Opened over the row, the editor shows the code put in place.
    grid.show();
    f.ds.Edit();
    // The last case's mask is still in force, so code 3 is hidden again. The editor opens showing
    // 3, and only the drop-down replaces it.
    f.ds.FieldByName(QStringLiteral("Code")).SetAsInteger(3);
    grid.SetFocusedRow(&row);
    grid.ShowEdit();
    TcxInplaceEditor* editor = grid.InplaceEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->Value().toInt(), 3);
    editor->DropDown();
    EXPECT_EQ(f.ds.FieldByName(QStringLiteral("Code")).AsInteger(), 0);
    EXPECT_EQ(editor->Value().toInt(), 0);
    EXPECT_EQ(own, 4);
    grid.HideEdit();
}

TEST_F(EditorHelpersTest, SeparatorTypedInAFloatSpinEditor)
{
    TFormatSettings fs = FormatSettings();
    fs.DecimalSeparator = QLatin1Char('.');
    // Makes the point the decimal separator while this object lives, whatever the machine's
    // locale.
    FormatSettingsScope point(fs);
    auto& spin = grid.AddEditorRow(QStringLiteral("Ratio"), QStringLiteral("Ratio"), TcxEditKind::Spin);
    auto& text = grid.AddEditorRow(QStringLiteral("Nom"), QStringLiteral("Nom"), TcxEditKind::Text);
    grid.show();
    grid.SetFocusedRow(&spin);
    grid.ShowEdit();
    QChar key = QLatin1Char(',');
    // The key is passed by reference and rewritten: a comma becomes the point in the float spin
    // editor, while the text editor below keeps its comma.
    SetSpinEditSeparator(&grid, key);
    EXPECT_EQ(key, QLatin1Char('.'));
    grid.HideEdit();
    grid.SetFocusedRow(&text);
    grid.ShowEdit();
    key = QLatin1Char(',');
    SetSpinEditSeparator(&grid, key);
    EXPECT_EQ(key, QLatin1Char(','));
}

TEST_F(EditorHelpersTest, PanelItemsAndPageNodes)
{
    TKprItemsPanel panel;
    QObject pageA, pageB;
    pageA.setObjectName(QStringLiteral("PageA"));
    pageB.setObjectName(QStringLiteral("PageB"));
    panel.AddItem(QStringLiteral("A"), &pageA);
    panel.AddItem(QStringLiteral("B"), &pageB);
    // The match is on the page's object name, PageB, not on the item's caption "B", and ignores
    // case.
    EXPECT_EQ(IndexOfPanelItem(panel, QStringLiteral("pageb")), 1);
    EXPECT_EQ(IndexOfPanelItem(panel, QStringLiteral("none")), -1);

    // Two pages share the caption "Câble", one on each side of the circuit page, so the result
    // shows where the search begins.
    QWidget general, circuit, other, later;
    general.setWindowTitle(QStringLiteral("Câble"));
    circuit.setObjectName(QStringLiteral("TSCircuit"));
    circuit.setWindowTitle(QStringLiteral("Circuit"));
    other.setWindowTitle(QStringLiteral("Protection"));
    later.setWindowTitle(QStringLiteral("Câble"));
    QTreeWidget tree;
    for (QWidget* page : {&general, &circuit, &other, &later}) {
        auto* item = new QTreeWidgetItem(&tree);
        // Stored as QObject*, not QWidget*: a variant is read back by its exact stored type.
        item->setData(0, Qt::UserRole, QVariant::fromValue<QObject*>(page));
    }
    EXPECT_EQ(FindNodeByData(&tree, &other), tree.topLevelItem(2));
    // The pages before the circuit page are not searched.
    EXPECT_EQ(FindPageNodeByCaption(&tree, QStringLiteral("Câble")), tree.topLevelItem(3));
    // Unlike the panel lookup, captions are compared with their case, and no match gives null.
    EXPECT_EQ(FindPageNodeByCaption(&tree, QStringLiteral("câble")), nullptr);
}

} // namespace
} // namespace fer
