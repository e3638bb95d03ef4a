/*
 * Checks how typed text becomes a number in fields and editors: units are dropped, the decimal
 * separator is adapted, and values out of range are brought back within the field's bounds. The
 * fixture opens one dataset whose fields cover the kinds of bounds, and the tests reach the
 * validation through a field, an editor, a grid row or an editor's own event. Message boxes are
 * answered and recorded by ScopedDialogAnswers, so each test that can raise one needs it in place
 * before validating.
 */
#include "bound_fields_fixture.h"
#include "controls/numeric_input.h"
#include "platform/dbcontrols/db_edit.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/rtl/format_settings.h"

#include <gtest/gtest.h>

namespace fer {
namespace {

using platform::DialogTestHook;
using platform::TcxDBTextEdit;

class NumericInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Libre is left without bounds on purpose, as the counterpart of Pct.
        auto& floatNoBounds = f.Add<TFloatFieldEx>(QStringLiteral("Libre"));
        (void)floatNoBounds;
        auto& pct = f.Add<TFloatFieldEx>(QStringLiteral("Pct"));
        pct.MinValue = 0;
        pct.MaxValue = 100;
        f.Add<TIntegerFieldEx>(QStringLiteral("Entier"));
        auto& bounded = f.Add<TIntegerFieldEx>(QStringLiteral("Borne"));
        bounded.MinValue = 1;
        bounded.MaxValue = 10;
        f.Add<TByteFieldEx>(QStringLiteral("Octet"));
        f.Add<TStringFieldEx>(QStringLiteral("Texte"));
        // These starting values matter later: they are what a field keeps when the typed text is
        // no number.
        f.Open([](platform::TDataSet& ds) {
            ds.FieldByName(QStringLiteral("Libre")).SetAsFloat(3);
            ds.FieldByName(QStringLiteral("Pct")).SetAsFloat(50);
            ds.FieldByName(QStringLiteral("Entier")).SetAsInteger(4);
            ds.FieldByName(QStringLiteral("Borne")).SetAsInteger(5);
            ds.FieldByName(QStringLiteral("Octet")).SetAsInteger(8);
        });
    }
    testing::BoundFields f;
    // The separator is fixed to a point so that the results do not depend on the machine's locale.
    // As a member it is set before SetUp runs and holds for the whole test.
    platform::FormatSettingsScope point{[] {
        platform::TFormatSettings fs = platform::FormatSettings();
        fs.DecimalSeparator = QLatin1Char('.');
        return fs;
    }()};
};

struct Case {
    const char* field;
    const char* typed;
    QVariant kept;
    const char* message; // empty: none
};

TEST_F(NumericInputTest, TypedEntriesInBoundFields)
{
    // Integer fields cut toward zero: 7.9 gives 7 and -7.9 gives -7. An integer out of range lands
    // on the bound itself, 300 giving 255, while a float lands a millionth inside it: 99999 gives
    // 99.999999 and -3 gives 0.000001. Exactly 100 is allowed and stays. An empty entry counts as
    // 0, so it is silent in Libre but raised to 1 in Borne.
    const Case cases[] = {
        {"Libre", "12,5 mm", 12.5, ""},
        {"Libre", "7 A", 7.0, ""},
        {"Entier", "7.9", 7, ""},
        {"Entier", "-7.9", -7, ""},
        {"Octet", "300", 255, "Entrée non valide. La valeur doit être comprise entre 0 et 255."},
        {"Pct", "99999", 99.999999, "Entrée non valide. La valeur doit être comprise entre 0 et 100."},
        {"Pct", "-3", 0.000001, "Entrée non valide. La valeur doit être comprise entre 0 et 100."},
        {"Pct", "100", 100.0, ""},
        // A float field without bounds takes anything, an empty entry becomes 0 silently.
        {"Libre", "", 0.0, ""},
        {"Borne", "", 1, "Entrée non valide. La valeur doit être comprise entre 1 et 10."},
        {"Borne", "0", 1, "Entrée non valide. La valeur doit être comprise entre 1 et 10."},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so that the count of shown messages below belongs to that case
        // alone.
        platform::ScopedDialogAnswers answers;
        QVariant value = QString::fromUtf8(c.typed);
        QString errorText;
        // Starts as true, so the validation has to clear it: a corrected value is accepted, not
        // refused.
        bool error = true;
        ValidateFieldNumericInput(&f.ds.FieldByName(QString::fromLatin1(c.field)), value, errorText, error);
        const QString where = QStringLiteral("%1 <- '%2'").arg(QString::fromLatin1(c.field), QString::fromUtf8(c.typed));
        EXPECT_FALSE(error) << where.toStdString();
        // The tolerance is well below a millionth, so 99.999999 is told apart from 100.
        EXPECT_NEAR(value.toDouble(), c.kept.toDouble(), 1e-9) << where.toStdString();
        const QString message = QString::fromUtf8(c.message);
        EXPECT_EQ(errorText, message) << where.toStdString();
        if (message.isEmpty()) {
            EXPECT_TRUE(DialogTestHook::shown().isEmpty()) << where.toStdString();
        } else {
            // ASSERT, because front() on an empty list is undefined.
            ASSERT_EQ(DialogTestHook::shown().size(), 1) << where.toStdString();
            EXPECT_EQ(testing::ShownText(DialogTestHook::shown().front()), message);
        }
    }
}

TEST_F(NumericInputTest, CommaLocaleAndUnboundEditor)
{
    platform::TFormatSettings fs = platform::FormatSettings();
    fs.DecimalSeparator = QLatin1Char(',');
    // This scope replaces the point set by the fixture for the rest of the test.
    platform::FormatSettingsScope comma(fs);
    TcxDBTextEdit plain;
    QVariant value = QStringLiteral("12.5 mm");
    QString errorText;
    bool error = false;
    ValidateNumericInput(&plain, value, errorText, error);
    // Without a bound field the value stays text: the unit goes and the point becomes a comma, but
    // nothing is converted or checked, as "1,2.3" shows below.
    EXPECT_EQ(value.toString(), QStringLiteral("12,5"));
    // Only the first point becomes the separator.
    value = QStringLiteral("1.2.3");
    ValidateNumericInput(&plain, value, errorText, error);
    EXPECT_EQ(value.toString(), QStringLiteral("1,2.3"));
}

// A text that is no number is told once, quoting what was typed, whatever
// the field shows its value with, and the field keeps its value.
TEST_F(NumericInputTest, NotANumberKeepsTheFieldValue)
{
    auto& amperes = static_cast<platform::TFloatField&>(f.ds.FieldByName(QStringLiteral("Libre")));
    // The unit comes from the field's display format, so it may be part of the text the user sends
    // back.
    amperes.DisplayFormat = QStringLiteral("0 A");
    const struct {
        const char* field;
        const char* typed;
        double kept;
    } cases[] = {{"Pct", "1.2.3", 50}, {"Libre", "abc", 3}, {"Libre", "1.2.3 A", 3}, {"Borne", "abc", 5},
                 {"Pct", " - ", 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        platform::ScopedDialogAnswers answers;
        QVariant value = QString::fromUtf8(c.typed);
        QString errorText;
        bool error = true;
        ValidateFieldNumericInput(&f.ds.FieldByName(QString::fromLatin1(c.field)), value, errorText, error);
        EXPECT_FALSE(error);
        // The value is replaced by the one the field holds, which the fixture set: 50 for Pct, 3
        // for Libre, 5 for Borne.
        EXPECT_DOUBLE_EQ(value.toDouble(), c.kept);
        // Unlike a value out of range, which also fills errorText, this case only shows the
        // message box.
        EXPECT_TRUE(errorText.isEmpty());
        ASSERT_EQ(DialogTestHook::shown().size(), 1);
        // The message quotes the text without outer spaces and unit: "1.2.3 A" is quoted as 1.2.3
        // and " - " as a bare minus sign.
        const QString quoted = QString::fromUtf8(c.typed).trimmed().remove(QStringLiteral(" A"));
        EXPECT_EQ(testing::ShownText(DialogTestHook::shown().front()),
                  QStringLiteral("'%1' n'est pas une valeur en virgule flottante correcte").arg(quoted));
    }
}

TEST_F(NumericInputTest, EditorsRowsAndEmptyCombo)
{
    platform::ScopedDialogAnswers answers;
    // A vertical-grid row reports its field; a bound combo box left empty is refused.
    platform::TcxDBVerticalGrid grid;
    grid.DataController().SetDataSource(&f.source);
    auto& row = grid.AddEditorRow(QStringLiteral("Octet"), QStringLiteral("Octet"));
    QVariant value = QStringLiteral("999");
    QString errorText;
    bool error = false;
    // The sender may be a grid row as well as an editor; the bounds come from the row's field, so
    // 999 becomes 255.
    ValidateNumericInput(&row, value, errorText, error);
    EXPECT_EQ(value.toInt(), 255);

    platform::TcxDBComboBox combo;
    combo.DataBinding().SetDataSource(&f.source);
    combo.DataBinding().SetDataField(QStringLiteral("Entier"));
    combo.SetEditValue(QString());
    value = QString();
    ValidateNumericInput(&combo, value, errorText, error);
    // This is the one case here that sets error: the empty entry is refused, not turned into 0.
    EXPECT_TRUE(error);

    // An edit whose value was forced is marked as edited.
    platform::TcxDBSpinEdit spin;
    spin.DataBinding().SetDataSource(&f.source);
    spin.DataBinding().SetDataField(QStringLiteral("Borne"));
    value = QStringLiteral("40");
    ValidateNumericInput(&spin, value, errorText, error);
    EXPECT_EQ(value.toInt(), 10);
    // The value was changed by code, from 40 to 10, so the editor has to be marked for the new
    // value to count as an edit.
    EXPECT_TRUE(spin.EditModified);
}

TEST_F(NumericInputTest, ValidationThroughABoundEditor)
{
    platform::ScopedDialogAnswers answers;
    platform::TcxDBSpinEdit spin;
    spin.DataBinding().SetDataSource(&f.source);
    spin.DataBinding().SetDataField(QStringLiteral("Octet"));
    // The validation is hooked up as the editor's event, so this test goes the way a user's entry
    // goes: ValidateEdit() calls it, then the corrected 255 reaches the dataset field.
    spin.Properties().OnValidate = ValidateNumericInput;
    spin.Properties().OnKeyPress = DecimalKeyPress;
    spin.SetEditValue(QStringLiteral("300"));
    EXPECT_TRUE(spin.ValidateEdit());
    EXPECT_EQ(f.ds.FieldByName(QStringLiteral("Octet")).AsInteger(), 255);
}

TEST_F(NumericInputTest, DecimalKeyPressInFloatEditors)
{
    TcxDBTextEdit edit;
    edit.DataBinding().SetDataSource(&f.source);
    edit.DataBinding().SetDataField(QStringLiteral("Libre"));
    edit.SetEditValue(QStringLiteral("3.5"));
    QChar key = QLatin1Char(',');
    // The selection is given as start and length, so this is a caret after "3.5". A second
    // separator is refused by clearing the key.
    edit.SetSelection(3, 0);
    DecimalKeyPress(&edit, key);
    EXPECT_TRUE(key.isNull());
    key = QLatin1Char(',');
    // All three characters are selected and would be replaced, the old separator with them, so the
    // comma is let through as a point.
    edit.SetSelection(0, 3);
    DecimalKeyPress(&edit, key);
    EXPECT_EQ(key, QLatin1Char('.'));
    // The selection ends before the separator: the separator stays where it is.
    key = QLatin1Char(',');
    // Only the "3" is selected.
    edit.SetSelection(0, 1);
    DecimalKeyPress(&edit, key);
    EXPECT_TRUE(key.isNull());
    // With no separator in the text, the key is accepted wherever the caret is.
    edit.SetEditValue(QStringLiteral("35"));
    key = QLatin1Char(',');
    DecimalKeyPress(&edit, key);
    EXPECT_EQ(key, QLatin1Char('.'));
    // Not a float field: the key stays.
    edit.DataBinding().SetDataField(QStringLiteral("Entier"));
    key = QLatin1Char(',');
    DecimalKeyPress(&edit, key);
    EXPECT_EQ(key, QLatin1Char(','));
}

TEST_F(NumericInputTest, SpinEditFieldText)
{
    platform::TcxDBSpinEdit spin;
    // Filled beforehand to show that an editor without a field clears the text and does not leave
    // it alone.
    QString text = QStringLiteral("x");
    GetSpinEditFieldText(&spin, text);
    EXPECT_TRUE(text.isEmpty());
    spin.DataBinding().SetDataSource(&f.source);
    spin.DataBinding().SetDataField(QStringLiteral("Octet"));
    GetSpinEditFieldText(&spin, text);
    EXPECT_EQ(text, QStringLiteral("8"));
    // The text still holds "8" from the step before, so the empty result shows that a field that
    // is not numeric clears it as well.
    spin.DataBinding().SetDataField(QStringLiteral("Texte"));
    GetSpinEditFieldText(&spin, text);
    EXPECT_TRUE(text.isEmpty());
}

} // namespace
} // namespace fer
