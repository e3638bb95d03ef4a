/*
 * Types text key by key into real widgets and checks what the decimal key filter makes of it. The
 * first test runs whole entries through boxes in a comma locale and a point locale, so that event
 * delivery, replacement and number parsing are tested together. The second covers what must stay
 * unchanged, partly by typing and partly by calling the filter's static helpers. Both install the
 * filter on the shared application, and neither removes it.
 */
#include "platform/input/decimal_key.h"
#include "platform/testing/test_application.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace platform {
namespace {

// The keys of `typed` sent one by one to `w`, as the keyboard types them.
void Type(QWidget* w, const QString& typed)
{
    for (const QChar c : typed) {
        // Digit key codes are consecutive, so '5' gives Key_0 + 5, which is Key_5. Other
        // characters, such as the G of "5G2.5", get code 0 and are entered by their text.
        const int code = c == u',' ? Qt::Key_Comma : c == u'.' ? Qt::Key_Period : c.isDigit() ? Qt::Key_0 + c.digitValue() : 0;
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(c));
        // Goes through sendEvent() because that is where filters installed on the application see
        // the event; calling the widget's handler directly would pass them by.
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

// A point or a comma types the box's separator; the value read is the number typed.
TEST(DecimalKey, APointOrACommaTypesTheBoxSeparator)
{
    test_support::app();
    TDecimalKeyFilter::Install(*qApp);
    TDecimalKeyFilter::Install(*qApp); // once only
    EXPECT_EQ(qApp->findChildren<QObject*>(QStringLiteral("platform.decimalKey"), Qt::FindDirectChildrenOnly).size(), 1);
    const QLocale french(QLocale::French, QLocale::France);
    // The text typed, the text the box shows afterwards and the number read from it. With two
    // decimals, "12.5" typed in French shows as "12,50".
    const struct {
        QLocale locale;
        const char* typed;
        const char* shown;
        double value;
    } cases[] = {
        {french, "0,85", "0,85", 0.85},
        {french, "0.85", "0,85", 0.85},
        {french, "12.5", "12,50", 12.5},
        {QLocale::c(), "0,85", "0.85", 0.85},
        {QLocale::c(), "0.85", "0.85", 0.85},
    };
    for (const auto& c : cases) {
        QDoubleSpinBox box;
        box.setLocale(c.locale);
        box.setRange(0, 100);
        box.setDecimals(2);
        box.show();
        box.setFocus();
        // Selects the text the box already shows, so that the first key replaces it.
        box.findChild<QLineEdit*>()->selectAll();
        Type(&box, QString::fromLatin1(c.typed));
        // Parses the entry and rewrites the display; before this the box could still show "12,5"
        // and not "12,50".
        box.interpretText();
        EXPECT_DOUBLE_EQ(box.value(), c.value) << c.typed << " in " << qPrintable(c.locale.name());
        EXPECT_EQ(box.text(), QString::fromLatin1(c.shown)) << c.typed << " in " << qPrintable(c.locale.name());
    }
}

// Only decimal number boxes: a point stays a point in a text box or an integer box.
TEST(DecimalKey, OtherEditorsKeepThePoint)
{
    test_support::app();
    TDecimalKeyFilter::Install(*qApp);
    QLineEdit edit;
    edit.setLocale(QLocale(QLocale::French, QLocale::France));
    edit.show();
    Type(&edit, QStringLiteral("5G2.5"));
    EXPECT_EQ(edit.text(), QStringLiteral("5G2.5"));
    QDoubleSpinBox whole;
    whole.setLocale(QLocale(QLocale::French, QLocale::France));
    // With no decimals there is no separator to type, so the point must come back as it is
    // although this locale writes a comma.
    whole.setDecimals(0);
    EXPECT_EQ(TDecimalKeyFilter::TypedText(whole, QStringLiteral(".")), QStringLiteral("."));
    EXPECT_EQ(TDecimalKeyFilter::DecimalBox(&edit), nullptr);
    QSpinBox integer;
    EXPECT_EQ(TDecimalKeyFilter::DecimalBox(&integer), nullptr);
    QDoubleSpinBox box;
    // The inner line edit must lead back to its box through its parent.
    EXPECT_EQ(TDecimalKeyFilter::DecimalBox(box.findChild<QLineEdit*>()), &box);
}

} // namespace
} // namespace platform
