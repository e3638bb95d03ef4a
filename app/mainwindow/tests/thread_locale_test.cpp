// The locale of displayed numbers: the user's regional options when asked
// for or when the program's language is the user's, else the program's
// language; and what that locale changes and leaves alone.
#include "helpers/number_helpers.h"
#include "mainwindow/thread_locale.h"
#include "platform/rtl/float_text.h"
#include "platform/rtl/format_settings.h"
#include "platform/testing/test_application.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

using namespace fer;

namespace {

struct ChoiceCase {
    bool respectRegional;
    int currentLCID;
    const char* user;
    const char* expected;
};

TEST(ThreadLocale, ChoiceFollowsTheSettingAndTheLanguage)
{
    const ChoiceCase cases[] = {
        {true, 1036, "de_DE", "de_DE"},  // the regional options win
        {false, 1036, "de_DE", "fr_FR"}, // the program's language
        {false, 1031, "de_DE", "de_DE"}, // the program speaks the user's language
        {false, 1033, "en_GB", "en_US"},
        {false, 4108, "C", "fr_CH"},
        {false, 9999, "de_DE", "de_DE"}, // an unknown language leaves the user's locale
        {true, 9999, "en_GB", "en_GB"},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(ChooseThreadLocale(c.respectRegional, c.currentLCID, QLocale(QString::fromLatin1(c.user))).name(),
                  QLocale(QString::fromLatin1(c.expected)).name());
    }
}

// The account's number conventions decide whether the program's language is
// the user's: the process's French messages give the system locale a French
// name over the account's point, which is not a French user.
TEST(ThreadLocale, TheUsersLanguageIsTheOneItWritesNumbersIn)
{
    struct Case {
        const char* lcAll;
        const char* lcNumeric;
        const char* lang;
        const char* numbers;
        const char* chosen; // with the program in French, the system locale named fr_FR
        const char* separator;
    } cases[] = {
        {"", "", "C.UTF-8", "C", "fr_FR", ","},          // the account's point: the program's French
        {"", "", "", "C", "fr_FR", ","},                 // nothing set
        {"", "", "POSIX", "C", "fr_FR", ","},
        {"", "", "en_US.UTF-8", "en_US", "fr_FR", ","},
        {"", "fr_FR.UTF-8", "C.UTF-8", "fr_FR", "fr_FR", ","}, // French numbers: the user's own
        {"fr_FR.UTF-8", "en_US.UTF-8", "C", "fr_FR", "fr_FR", ","},
        {"", "de_DE@euro", "fr_FR.UTF-8", "de_DE", "fr_FR", ","},
    };
    const QLocale frenchNamed(QStringLiteral("fr_FR"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lcAll) + "|" + c.lcNumeric + "|" + c.lang);
        const QLocale numbers = UserNumbersLocale([&c](const char* name) {
            const std::string n(name);
            return QByteArray(n == "LC_ALL" ? c.lcAll : n == "LC_NUMERIC" ? c.lcNumeric : n == "LANG" ? c.lang : "");
        });
        EXPECT_EQ(numbers.name(), QLocale(QString::fromLatin1(c.numbers)).name());
        const QLocale chosen = ChooseThreadLocale(false, 1036, frenchNamed, numbers);
        EXPECT_EQ(chosen.name(), QString::fromLatin1(c.chosen));
        EXPECT_EQ(chosen.decimalPoint(), QString::fromLatin1(c.separator));
    }
    // The user's own conventions are kept when they are the program's language's
    // or when the regional options are asked for.
    const QLocale german(QStringLiteral("de_DE"));
    EXPECT_EQ(ChooseThreadLocale(false, 1031, german, german).name(), QStringLiteral("de_DE"));
    EXPECT_EQ(ChooseThreadLocale(false, 1036, german, QLocale(QStringLiteral("fr_FR"))).name(), QStringLiteral("de_DE"));
    EXPECT_EQ(ChooseThreadLocale(true, 1036, QLocale::c(), QLocale::c()), QLocale::c());
    EXPECT_EQ(ChooseThreadLocale(false, 1036, QLocale::c(), QLocale::c()).name(), QStringLiteral("fr_FR"));
}

// Run again as the program runs: the account's point (LANG=C.UTF-8) under the
// French messages and dates the program gives itself, which name the system
// locale French. The program's French then writes the comma.
constexpr const char* kChildMark = "FERLAN_THREAD_LOCALE_CHILD";

TEST(ThreadLocale, UnderItsOwnFrenchMessagesTheProgramWritesTheComma)
{
    platform::test_support::app();
    if (qEnvironmentVariableIsSet(kChildMark)) {
        // The situation the program is in.
        ASSERT_EQ(QLocale::system().name(), QStringLiteral("fr_FR"));
        ASSERT_EQ(QLocale::system().decimalPoint(), QStringLiteral("."));
        const QLocale chosen = ProgramThreadLocale(false, 1036);
        EXPECT_EQ(chosen.name(), QStringLiteral("fr_FR"));
        EXPECT_EQ(chosen.decimalPoint(), QStringLiteral(","));
        // The regional options asked for: the account's own point.
        EXPECT_EQ(ProgramThreadLocale(true, 1036).decimalPoint(), QStringLiteral("."));
        return;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_NUMERIC"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("LC_MESSAGES"), QStringLiteral("fr_FR.UTF-8"));
    env.insert(QStringLiteral("LC_TIME"), QStringLiteral("fr_FR.UTF-8"));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("fr_FR:fr"));
    env.insert(QString::fromLatin1(kChildMark), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(QDir::tempPath());
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ThreadLocale.UnderItsOwnFrenchMessagesTheProgramWritesTheComma")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << qPrintable(out);
    EXPECT_EQ(child.exitCode(), 0) << qPrintable(out);
    EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << qPrintable(out);
}

TEST(ThreadLocale, LanguageNumbersAndLocales)
{
    EXPECT_EQ(LanguageIDOfLocale(QLocale(QStringLiteral("fr_FR"))), 1036);
    EXPECT_EQ(LanguageIDOfLocale(QLocale(QStringLiteral("de_AT"))), 3079);
    EXPECT_EQ(LanguageIDOfLocale(QLocale::c()), 0);
    EXPECT_EQ(LocaleOfLanguageID(2057, QLocale::c()).name(), QStringLiteral("en_GB"));
    EXPECT_EQ(LocaleOfLanguageID(0, QLocale::c()), QLocale::c());
}

TEST(ThreadLocale, DisplayFollowsTheLocaleAndFileTextsDoNot)
{
    const QString before = QLocale().name();
    const QChar separator = platform::FormatSettings().DecimalSeparator;
    {
        platform::ThreadLocaleScope scope(QLocale(QStringLiteral("fr_FR")));
        EXPECT_EQ(platform::FormatSettings().DecimalSeparator, QLatin1Char(','));
        EXPECT_EQ(platform::FloatToStr(1.5), QStringLiteral("1,5"));
        EXPECT_EQ(QLocale().toString(1.5), QStringLiteral("1,5"));
        // The texts of files and calculations keep the point.
        EXPECT_EQ(FloatToStrDec(1.5, 2), QStringLiteral("1.5"));
        EXPECT_EQ(StrToRealVal(QStringLiteral("2.25")), 2.25);
        EXPECT_EQ(QString::number(0.1), QStringLiteral("0.1"));
        EXPECT_EQ(QStringLiteral("0.75").toDouble(), 0.75);
    }
    // Leaving the scope gives the conventions back.
    EXPECT_EQ(QLocale().name(), before);
    EXPECT_EQ(platform::FormatSettings().DecimalSeparator, separator);
}

} // namespace
