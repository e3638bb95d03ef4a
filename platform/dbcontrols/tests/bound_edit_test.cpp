/*
 * Drives stand-alone bound editors over a two-row in-memory dataset and checks both directions:
 * field to editor when the cursor, the row or the dataset changes, and editor to field through
 * validation. The fixture fills the dataset and hands it to the source before a test body runs;
 * all tests but the key filter one then bind an editor by source and field name. SetEditValue
 * stands for the user's entry, and ValidateEdit or a Post carries it to the field.
 */
#include "platform/dataset/memory_dataset.h"
#include "platform/dbcontrols/data_source.h"
#include "platform/dbcontrols/db_edit.h"
#include "platform/dbcontrols/inplace_editor.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/rtl/float_text.h"
#include "platform/testing/test_application.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace platform {
namespace {

// Members are built in declaration order, so a fixture that declares this first has the
// application before its other members.
struct AppFirst {
    AppFirst() { test_support::app(); }
};

class BoundEditTest : public ::testing::Test {
protected:
    AppFirst appFirst;
    void SetUp() override
    {
        // The tests reach fields by position, so this order matters: 0 is Name, 1 is Count, 2 is
        // Ratio.
        ds.FieldDefs = {{QStringLiteral("Name"), TFieldType::ftWideString, 10, {}},
                        {QStringLiteral("Count"), TFieldType::ftSmallint, 0, {}},
                        {QStringLiteral("Ratio"), TFieldType::ftFloat, 0, {}}};
        ds.Open();
        add(QStringLiteral("first"), 1, 0.5);
        add(QStringLiteral("second"), 2, 1.5);
        // Appending leaves the cursor on the last row; the tests expect to start on "first", 1,
        // 0.5.
        ds.First();
        source.SetDataSet(&ds);
    }
    void add(const QString& name, int count, double ratio)
    {
        ds.Append();
        ds.Field(0).SetAsString(name);
        ds.Field(1).SetAsInteger(count);
        ds.Field(2).SetAsFloat(ratio);
        ds.Post();
    }
    TMemoryData ds;
    TDataSource source;
};

TEST_F(BoundEditTest, ShowsTheCurrentRowAndFollowsTheCursor)
{
    TcxDBTextEdit edit;
    edit.DataBinding().SetDataSource(&source);
    // Lower case on purpose: the field is defined as "Name", and the lookup ignores case.
    edit.DataBinding().SetDataField(QStringLiteral("name"));
    EXPECT_EQ(edit.Text(), QStringLiteral("first"));
    ds.Next();
    EXPECT_EQ(edit.Text(), QStringLiteral("second"));
    // Text that comes from a row change does not count as the user's.
    EXPECT_FALSE(edit.EditModified);
}

TEST_F(BoundEditTest, ValidatedValueGoesIntoTheField)
{
    TcxDBSpinEdit edit;
    edit.DataBinding().SetDataSource(&source);
    edit.DataBinding().SetDataField(QStringLiteral("Count"));
    // The validation replaces the typed text by the value to keep.
    edit.Properties().OnValidate = [](QObject*, QVariant& v, QString&, bool&) {
        v = QString::number(v.toString().toInt() * 10);
    };
    // The entry alone puts the dataset in edit state; the field changes only with ValidateEdit,
    // where "4" becomes "40" and is stored as 40.
    edit.SetEditValue(QStringLiteral("4"));
    EXPECT_EQ(ds.State(), TDataSetState::dsEdit);
    EXPECT_TRUE(edit.ValidateEdit());
    EXPECT_EQ(ds.Field(1).AsInteger(), 40);
    EXPECT_EQ(edit.Text(), QStringLiteral("40"));
}

TEST_F(BoundEditTest, CurrencyEditShowsItsOwnPicture)
{
    TcxDBCurrencyEdit edit;
    edit.DataBinding().SetDataSource(&source);
    edit.DataBinding().SetDataField(QStringLiteral("Ratio"));
    EXPECT_EQ(edit.Text(), ds.Field(2).Text()) << "without a picture: the field's text";
    edit.Properties().DisplayFormat = QStringLiteral("0.00");
    // Setting a property does not refresh the editor by itself; this call makes it read the
    // picture again.
    edit.PropertiesChanged();
    EXPECT_EQ(edit.Text(), FormatFloat(QStringLiteral("0.00"), 0.5));
    // A picture of '#' shows nothing for 0.
    edit.Properties().DisplayFormat = QStringLiteral("#.###");
    // The stored change of the row refreshes the text this time, now with the new picture.
    ds.Edit();
    ds.Field(2).SetAsFloat(0);
    ds.Post();
    EXPECT_EQ(edit.Text(), QString());
}

TEST_F(BoundEditTest, RefusedValueLeavesTheField)
{
    TcxDBTextEdit edit;
    edit.DataBinding().SetDataSource(&source);
    edit.DataBinding().SetDataField(QStringLiteral("Name"));
    edit.Properties().OnValidate = [](QObject*, QVariant&, QString&, bool& error) { error = true; };
    edit.SetEditValue(QStringLiteral("other"));
    EXPECT_FALSE(edit.ValidateEdit());
    EXPECT_EQ(ds.Field(0).AsString(), QStringLiteral("first"));
    // After the refusal the editor shows the field's value again, not the entry.
    EXPECT_EQ(edit.Text(), QStringLiteral("first"));
}

TEST_F(BoundEditTest, FieldErrorIsShownAndTheValueKept)
{
    ScopedDialogAnswers answers;
    TcxDBTextEdit edit;
    edit.DataBinding().SetDataSource(&source);
    edit.DataBinding().SetDataField(QStringLiteral("Count"));
    // No OnValidate is set, so the refusal comes from the integer field, which cannot take "abc".
    edit.SetEditValue(QStringLiteral("abc"));
    EXPECT_FALSE(edit.ValidateEdit());
    // An assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_EQ(DialogTestHook::shown().size(), 1);
    EXPECT_TRUE(DialogTestHook::shown().front().instruction.contains(QStringLiteral("abc")));
    EXPECT_EQ(ds.Field(1).AsInteger(), 1);
}

TEST_F(BoundEditTest, StoringTheRowTakesTheValueBeingTyped)
{
    TcxDBTextEdit edit;
    edit.DataBinding().SetDataSource(&source);
    edit.DataBinding().SetDataField(QStringLiteral("Name"));
    edit.SetEditValue(QStringLiteral("typed"));
    // ValidateEdit is not called: Post has the links deliver their pending values before the row
    // is stored.
    ds.Post();
    EXPECT_EQ(ds.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(ds.Field(0).AsString(), QStringLiteral("typed"));
}

TEST_F(BoundEditTest, ReplacedDatasetAndDestroyedDataset)
{
    TMemoryData other;
    other.FieldDefs = {{QStringLiteral("Name"), TFieldType::ftWideString, 10, {}}};
    other.Open();
    other.Append();
    other.Field(0).SetAsString(QStringLiteral("elsewhere"));
    other.Post();
    TcxDBTextEdit edit;
    edit.DataBinding().SetDataSource(&source);
    edit.DataBinding().SetDataField(QStringLiteral("Name"));
    // The editor is bound by field name, so "Name" is looked up again in the new dataset.
    source.SetDataSet(&other);
    EXPECT_EQ(edit.Text(), QStringLiteral("elsewhere"));
    {
        // The dataset dies at the end of this block while the source still shows it, which
        // exercises the notice a dataset gives its links on destruction.
        auto temp = std::make_unique<TMemoryData>();
        temp->FieldDefs = other.FieldDefs;
        temp->Open();
        source.SetDataSet(temp.get());
    }
    // The source forgot the dataset that went away.
    EXPECT_EQ(source.DataSet(), nullptr);
    EXPECT_EQ(edit.BoundField(), nullptr);
}

TEST_F(BoundEditTest, KeyFilterReplacesAndSwallowsCharacters)
{
    TcxDBTextEdit edit;
    edit.Properties().OnKeyPress = [](QObject*, QChar& key) {
        if (key == QLatin1Char(','))
            key = QLatin1Char('.');
        else if (key == QLatin1Char('x'))
            key = QChar(0);
    };
    TcxInplaceEditor* inner = edit.InnerEditor();
    EXPECT_EQ(inner->FilterKey(QLatin1Char(',')), QLatin1Char('.'));
    EXPECT_TRUE(inner->FilterKey(QLatin1Char('x')).isNull());
    // The control may be a wrapper around the line edit or the line edit itself, so both are
    // tried.
    auto* line = inner->Control()->findChild<QLineEdit*>();
    if (!line)
        line = qobject_cast<QLineEdit*>(inner->Control());
    ASSERT_NE(line, nullptr);
    // Traced through the filter: '1' passes, ',' turns into '.', 'x' is swallowed and '5' passes,
    // which gives "1.5".
    for (QChar c : QStringLiteral("1,x5")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(line, &press);
    }
    EXPECT_EQ(edit.Text(), QStringLiteral("1.5"));
}

TEST_F(BoundEditTest, ImageComboShowsTheItemOfTheValue)
{
    TcxDBImageComboBox combo;
    combo.Properties().Items.Add(1, QStringLiteral("un"));
    combo.Properties().Items.Add(2, QStringLiteral("deux"));
    combo.DataBinding().SetDataSource(&source);
    combo.DataBinding().SetDataField(QStringLiteral("Count"));
    combo.PropertiesChanged();
    EXPECT_EQ(combo.Text(), QStringLiteral("un"));
    // The value is set, not the text; the item list turns 2 into "deux".
    combo.SetEditValue(2);
    combo.ValidateEdit();
    EXPECT_EQ(ds.Field(1).AsInteger(), 2);
    EXPECT_EQ(combo.Text(), QStringLiteral("deux"));
}

TEST_F(BoundEditTest, CheckBoxWritesItsValues)
{
    TcxDBCheckBox box;
    box.Properties().ValueChecked = 1;
    box.Properties().ValueUnchecked = 0;
    box.DataBinding().SetDataSource(&source);
    box.DataBinding().SetDataField(QStringLiteral("Count"));
    // Count is 1 in the first row, which equals ValueChecked, so the box starts ticked; unticking
    // it stores ValueUnchecked, 0.
    EXPECT_TRUE(box.EditValue().toBool());
    box.SetEditValue(false);
    box.ValidateEdit();
    EXPECT_EQ(ds.Field(1).AsInteger(), 0);
}

} // namespace
} // namespace platform
