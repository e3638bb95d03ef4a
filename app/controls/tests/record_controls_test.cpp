/*
 * Checks how edits, check boxes, dates, combos and lists carry values between the screen and the
 * bytes of a record. Key and range rules run on the edit model alone, without a widget. Transfer
 * tests load a field with SetFieldValue and read it back with GetFieldValue, while
 * TRecordControlWalk loads a row of controls laid end to end. The fixtures fix the format
 * settings, since number and date texts, and even a date's size, depend on them.
 */
#include "controls/range_edit.h"
#include "controls/range_edit_model.h"
#include "controls/record_combo.h"
#include "controls/record_controls.h"
#include "helpers/fer_exceptions.h"
#include "platform/rtl/format_settings.h"
#include "platform/testing/test_application.h"

#include <QFocusEvent>
#include <cstring>
#include <gtest/gtest.h>

namespace fer {
namespace {

// Fixes the decimal point and a four-digit year for the length of a test, so expected texts can be
// written literally. The application is created here, before a test body builds widgets.
struct PointSeparator : ::testing::Test {
    PointSeparator()
        : point([] {
              platform::TFormatSettings fs = platform::FormatSettings();
              fs.DecimalSeparator = QLatin1Char('.');
              fs.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
              return fs;
          }())
    {
        platform::test_support::app();
    }
    platform::FormatSettingsScope point;
};

TRangeEditModel SingleTwoDecimals(const QString& text, int caret)
{
    TRangeEditModel m;
    m.SetCharType(TCharType::tSingle);
    m.SetDecimals(2);
    m.Text = text;
    m.SelStart = caret;
    m.MaxLength = 0; // no length limit
    return m;
}

// One key at a caret position: the text and caret after it.
struct KeyCase {
    const char* text;
    int caret;
    char16_t key; // '\b' Backspace, 0x7F Delete
    const char* after;
    int caretAfter;
};

using RangeEditKeys = PointSeparator;

TEST_F(RangeEditKeys, TypingDeletingAndSignKeepTheFormat)
{
    // The caret counts characters from the start, a minus sign included, so toggling the sign
    // moves it from 2 to 3 or back. When the last integer digit is deleted a 0 takes its place;
    // the caret ends behind it in 5.00 but in front of it in -5.00.
    const KeyCase cases[] = {
        {"12.50", 0, u'3', "32.50", 1},     // a digit overwrites
        {"12.50", 0, u'.', "12.50", 3},     // the separator goes to the first decimal
        {"12.50", 4, u'\b', "12.00", 3},    // a decimal digit deleted: a 0 comes at the end
        {"5.00", 1, u'\b', "0.00", 1},      // the integer part never becomes empty
        {"-5.00", 2, u'\b', "-0.00", 1},
        {"12.50", 3, u'\b', "12.50", 2},    // Backspace over the separator only moves
        {"12.50", 2, 0x7F, "12.50", 3},     // Delete over the separator only moves
        {"12.50", 2, u'4', "124.50", 3},    // before the separator the integer part grows
        {"0.00", 0, u'7', "7.00", 1},       // a leading 0 is replaced
        {"-0.00", 1, u'7', "-7.00", 2},
        {"12.50", 2, u'-', "-12.50", 3},    // minus toggles the sign
        {"-12.50", 3, u'-', "12.50", 2},
        {"12.50", 5, u'9', "12.50", 5},     // at the end nothing more is typed
        {"12.50", 1, u'a', "12.50", 1},     // not a digit
    };
    for (const KeyCase& c : cases) {
        TRangeEditModel m = SingleTwoDecimals(QString::fromUtf8(c.text), c.caret);
        if (c.key == 0x7F)
            m.DeleteKey();
        else
            m.KeyPress(c.key == u'\b' ? QChar(8) : QChar(c.key));
        const std::string where = std::string(c.text) + " @" + std::to_string(c.caret);
        EXPECT_EQ(m.Text, QString::fromUtf8(c.after)) << where;
        EXPECT_EQ(m.SelStart, c.caretAfter) << where;
    }
}

TEST_F(RangeEditKeys, LeavingForcesTheRangeAndBoundsKeepTheKind)
{
    TRangeEditModel m;
    m.SetCharType(TCharType::tSingle);
    m.SetDecimals(1);
    m.SetMaxValue(20);
    m.SetMinValue(0.1L);
    m.Text = QStringLiteral("25.0");
    // False means the text was out of range and has been rewritten to the nearest bound in the
    // model's format: 25.0 becomes 20.0, and 0.0 below becomes 0.1.
    EXPECT_FALSE(m.CheckOnExit(QString()));
    EXPECT_EQ(m.Text, QStringLiteral("20.0"));
    m.Text = QStringLiteral("0.0");
    EXPECT_FALSE(m.CheckOnExit(QString()));
    EXPECT_EQ(m.Text, QStringLiteral("0.1"));
    m.Text = QStringLiteral("7.5");
    EXPECT_TRUE(m.CheckOnExit(QString()));

    TRangeEditModel free;
    free.SetCharType(TCharType::tDouble);
    free.Text = QStringLiteral("123456");
    EXPECT_TRUE(free.CheckOnExit(QString()));

    TRangeEditModel swapped;
    swapped.SetCharType(TCharType::tInteger);
    swapped.SetMaxValue(20);
    swapped.SetMinValue(10);
    // A maximum below the minimum swaps the two: 10 and 5 end as minimum 5 and maximum 10.
    swapped.SetMaxValue(5);
    EXPECT_EQ(swapped.MinValue(), 5);
    EXPECT_EQ(swapped.MaxValue(), 10);

    TRangeEditModel byte;
    byte.SetCharType(TCharType::tByte);
    // Bounds are held to what the type can store, 0 to 255 for a byte, and the byte type takes no
    // decimals.
    byte.SetMinValue(-5);
    byte.SetMaxValue(300);
    EXPECT_EQ(byte.MinValue(), 0);
    EXPECT_EQ(byte.MaxValue(), 255);
    byte.SetDecimals(2);
    EXPECT_EQ(byte.Decimals(), 0);
}

TEST_F(RangeEditKeys, FieldsInAndOut)
{
    TEditRange edit;
    edit.SetCharType(TCharType::tSmallInt);
    std::int16_t small = -32767;
    edit.SetFieldValue(&small);
    // -32767 is loaded as a blank and shown as no text, not as a number.
    EXPECT_TRUE(edit.text().isEmpty());
    // An empty numeric edit leaves its field alone.
    small = 12;
    EXPECT_FALSE(edit.GetFieldValue(&small));
    EXPECT_EQ(small, 12);
    edit.setText(QStringLiteral("41"));
    EXPECT_TRUE(edit.GetFieldValue(&small));
    EXPECT_EQ(small, 41);

    TEditRange single;
    single.SetCharType(TCharType::tSingle);
    single.SetDecimals(2);
    float f = 12.5f;
    single.SetFieldValue(&f);
    EXPECT_EQ(single.text(), QStringLiteral("12.50"));
    EXPECT_EQ(single.Size(), 4);

    // A text field keeps its inline form: length byte, cp1252.
    TEditRange name;
    // The field is the length byte plus ten characters, hence 11. The text below takes 7 bytes in
    // cp1252, with É as the single byte 0xC9; UTF-8 would need 9.
    name.setMaxLength(10);
    name.SetCharType(TCharType::tString);
    EXPECT_EQ(name.Size(), 11);
    char raw[11] = {};
    name.setText(QStringLiteral("Élément"));
    EXPECT_TRUE(name.GetFieldValue(raw));
    EXPECT_EQ(raw[0], 7);
    EXPECT_EQ(std::uint8_t(raw[1]), 0xC9);
    char blank[11] = {1, char(0xFF)};
    name.SetFieldValue(blank);
    EXPECT_TRUE(name.text().isEmpty());

    // A field carried through untouched keeps its bytes, at its own size.
    TEditRange carried;
    carried.aTransferFlag = TTansfertFlags::tfFieldOffset;
    carried.setMaxLength(3000);
    carried.SetCharType(TCharType::tPAnsiChar);
    std::vector<char> big(3001, 'x');
    std::vector<char> out(3001, 0);
    carried.SetFieldValue(big.data());
    // False here does not mean that nothing was written: the 3001 bytes kept from SetFieldValue
    // are copied out.
    EXPECT_FALSE(carried.GetFieldValue(out.data()));
    EXPECT_EQ(out, big);
}

TEST_F(RangeEditKeys, RecordWalkSizesAndRefusals)
{
    TEditRange a, skipped, b;
    a.SetCharType(TCharType::tByte);
    skipped.aTransferFlag = TTansfertFlags::tfNoTransfer;
    skipped.SetCharType(TCharType::tInteger);
    b.SetCharType(TCharType::tSmallInt);
    TRecordControlWalk walk({&a, &skipped, &b});
    // The fields lie without padding: the byte is at 0, the skipped control takes no room, and the
    // SmallInt starts at 1. Low byte first, 0x10 and 0x01 give 272.
    const unsigned char record[3] = {7, 0x10, 0x01};
    walk.RecordToControls(record, sizeof record);
    EXPECT_EQ(a.text(), QStringLiteral("7"));
    EXPECT_EQ(b.text(), QStringLiteral("272"));
    EXPECT_TRUE(skipped.text() == QStringLiteral("0"));
    EXPECT_EQ(walk.Extent(), 3u);

    // A text without an inline length cannot be walked.
    TEditRange reference;
    reference.SetCharType(TCharType::tString);
    EXPECT_THROW(TRecordControlWalk({&reference}), EFerError);
    TMemoOrvo memo;
    memo.SetMaxLength(10);
    memo.SetMemoType(TMemoType::tmPChar);
    // Ten characters and a terminator at two bytes each.
    EXPECT_EQ(memo.Size(), 22);
}

TEST_F(RangeEditKeys, CheckBoxesAndDates)
{
    TCheckBoxOrvo box;
    box.TransferType = TBoolType::tbLongBool;
    // The set bit lies above the low word, so a read of one or two bytes would see false.
    // Unchecking clears all four bytes.
    std::uint32_t v = 0x00010000;
    box.SetFieldValue(&v);
    EXPECT_TRUE(box.isChecked());
    box.setChecked(false);
    box.GetFieldValue(&v);
    EXPECT_EQ(v, 0u);

    TDateTimeOrvo date;
    date.DateTimeType = TDateTransfer::dtStr;
    // The size is the length byte plus the date in the current short format: 1 + 10 here, 1 + 8
    // with a two-digit year. The inner scope ends before the date is written out with four digits.
    EXPECT_EQ(date.Size(), 11);
    {
        platform::TFormatSettings fs = platform::FormatSettings();
        fs.ShortDateFormat = QStringLiteral("dd/mm/yy");
        platform::FormatSettingsScope twoDigits(fs);
        EXPECT_EQ(date.Size(), 9);
    }
    char text[11] = {};
    date.setDate(QDate(2026, 3, 14));
    date.GetFieldValue(text);
    EXPECT_EQ(QByteArray(text + 1, text[0]), QByteArray("14/03/2026"));
    date.setDate(QDate(2000, 1, 1));
    date.SetFieldValue(text);
    EXPECT_EQ(date.date(), QDate(2026, 3, 14));
}

struct RecordingForm : QWidget, IRecordForm {
    QList<int> messages;
    void WMModified(int wParam) override { messages << wParam; }
};

// The state at focus-in is compared with the state at focus-out: two toggles cancel out, while one
// sends a single WMModified(1) to the form.
TEST_F(RangeEditKeys, ToggledTwiceIsNoChange)
{
    RecordingForm form;
    auto* box = new TCheckBoxOrvo(&form);
    QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
    QApplication::sendEvent(box, &in);
    box->toggle();
    box->toggle();
    QApplication::sendEvent(box, &out);
    EXPECT_TRUE(form.messages.isEmpty());
    EXPECT_FALSE(box->GetModifLocale());
    QApplication::sendEvent(box, &in);
    box->toggle();
    QApplication::sendEvent(box, &out);
    EXPECT_EQ(form.messages, QList<int>{1});
    EXPECT_TRUE(box->GetModifLocale());
}

// The combo is a member of the derived fixture, so it is built after the base constructor has
// created the application that widgets need.
class RankCombo : public PointSeparator {
protected:
    void SetUp() override
    {
        combo.addItems({QStringLiteral("Oui"), QStringLiteral("Non"), QStringLiteral("Préc")});
        combo.Loaded();
        combo.Special().SetSubType(TCharType::tByte);
    }
    TComboBoxOrvo combo;
};

TEST_F(RankCombo, RankUnderAMask)
{
    std::uint8_t field = 2;
    // Ranks count from 1 in the full list, so 2 is Non and Préc is 3.
    combo.SetFieldValue(&field);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Non"));
    combo.setCurrentIndex(combo.findText(QStringLiteral("Préc")));
    combo.GetFieldValue(&field);
    EXPECT_EQ(field, 3);
    TLstMasque mask;
    // The mask bit hides rank 2, Non. Préc moves up to row 1 but still writes 3, because the rank
    // belongs to the full list.
    mask.set(2);
    combo.SetLstMasque(mask);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(1), QStringLiteral("Préc"));
    combo.setCurrentIndex(1);
    combo.GetFieldValue(&field);
    EXPECT_EQ(field, 3);
    field = 2;
    // The hidden rank 2 cannot be shown, and the combo falls to its first item.
    combo.SetFieldValue(&field);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Oui"));
}

TEST_F(RankCombo, ListsMasksAndValueTransfer)
{
    combo.ChangeListe(QStringLiteral("A\tB\tC"));
    EXPECT_EQ(combo.count(), 3);
    combo.ChangeListe(QString());
    EXPECT_EQ(combo.count(), 3);
    TLstMasque first;
    first.set(1);
    combo.SetLstMasque(first);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("B"));

    TListBoxOrvo list;
    list.ChangeListe(QStringLiteral("A\nB\nC"));
    TLstMasque zero;
    // A list box counts mask bits from 0, the combo above from 1: here bit 0 hides A, there bit 1
    // did.
    zero.set(0);
    list.SetLstMasque(zero);
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("B"));
    EXPECT_EQ(list.Size(), 2);

    TComboBoxOrvo values;
    values.addItems({QStringLiteral("10"), QStringLiteral("16"), QStringLiteral("20")});
    values.Loaded();
    values.SetSDownListTransfer(TComboDownListTransfer::tfCRang);
    values.Special().SetSubType(TCharType::tInteger);
    // Although rank transfer was asked for, the combo ends up transferring values: 16 selects the
    // text 16, and the third item writes 20.
    EXPECT_EQ(values.SDownListTransfer(), TComboDownListTransfer::tfCValue);
    std::int32_t n = 16;
    values.SetFieldValue(&n);
    EXPECT_EQ(values.currentText(), QStringLiteral("16"));
    values.setCurrentIndex(2);
    values.GetFieldValue(&n);
    EXPECT_EQ(n, 20);
}

} // namespace
} // namespace fer
