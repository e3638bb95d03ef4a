// Hints wrap at a fifth of the screen's width, between words.
#include "mainwindow/hint_wrap.h"

#include "platform/testing/test_application.h"

#include <QFont>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Holds single blanks and no line break of its own; the tests below rely on this when they turn
// breaks back into blanks and compare with the original.
const QString kLongHint = QStringLiteral(
    "Calcule les sections, les chutes de tension et les courants de court-circuit de tous les circuits de la "
    "distribution courante puis met à jour les résultats affichés dans le tableur");

TEST(WrapHint, NoLineOfALongHintIsWiderThanTheLimit)
{
    // Font metrics and widgets need a running application object, so this comes first.
    platform::test_support::app();
    const QFontMetrics fm(QFont(QStringLiteral("DejaVu Sans"), 9));
    const int limit = HintMaxWidth(1920);
    // A fifth of 1920 is 384.
    ASSERT_EQ(limit, 384);
    // Guards the test itself: with a font so narrow that the hint fitted on one line, the checks
    // below would prove nothing.
    ASSERT_GT(fm.horizontalAdvance(kLongHint), limit);
    const QString wrapped = WrapHint(kLongHint, fm, limit);
    const QStringList lines = wrapped.split(QLatin1Char('\n'));
    EXPECT_GT(lines.size(), 1);
    for (const QString& line : lines)
        EXPECT_LE(fm.horizontalAdvance(line), limit) << line.toStdString();
    // Only the blanks between words became line breaks.
    EXPECT_EQ(QString(wrapped).replace(QLatin1Char('\n'), QLatin1Char(' ')), kLongHint);
}

TEST(WrapHint, ShortHintsOwnBreaksAndLongWordsStay)
{
    platform::test_support::app();
    const QFontMetrics fm(QFont(QStringLiteral("DejaVu Sans"), 9));
    EXPECT_EQ(WrapHint(QStringLiteral("Ouvrir"), fm, 384), QStringLiteral("Ouvrir"));
    EXPECT_EQ(WrapHint(QStringLiteral("Ligne 1\nLigne 2"), fm, 384), QStringLiteral("Ligne 1\nLigne 2"));
    // Eighty W are far wider than the limit of 100, yet the word is neither cut nor dropped. It
    // gets a line to itself, and "a" and "b" end up on the lines around it.
    const QString word(80, QLatin1Char('W'));
    EXPECT_EQ(WrapHint(QStringLiteral("a ") + word + QStringLiteral(" b"), fm, 100),
              QStringLiteral("a\n") + word + QStringLiteral("\nb"));
    EXPECT_EQ(WrapHint(QString(), fm, 384), QString());
}

TEST(WrapHint, AWidgetsHintShowsWrapped)
{
    platform::test_support::app();
    QObject owner;
    InstallHintWrapping(&owner);
    QWidget widget;
    widget.setToolTip(kLongHint);
    widget.resize(100, 40);
    widget.show();
    // The event is built and sent directly, which delivers it at once instead of waiting for the
    // mouse to rest on the widget.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), widget.mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(&widget, &help);
    const QString shown = QToolTip::text();
    EXPECT_TRUE(shown.contains(QLatin1Char('\n'))) << shown.toStdString();
    EXPECT_EQ(QString(shown).replace(QLatin1Char('\n'), QLatin1Char(' ')), kLongHint);
    // The tooltip is shared by the whole application, so it is hidden before the next test.
    QToolTip::hideText();
}

} // namespace
