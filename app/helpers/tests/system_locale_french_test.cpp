/*
 * Checks which environment variables have to change so that the system's own messages and dates
 * come out in French, and the small translator that completes Qt's catalogue. The environment is a
 * table passed through a lookup function, so the variables of the test process are neither read
 * nor altered. The expected lists are compared in order: messages, dates, then language list.
 */
#include "helpers/system_locale_french.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace fer;

namespace {

QList<TEnvironmentChange> ChangesFor(const QHash<QByteArray, QByteArray>& environment, bool installed = true)
{
    // A variable missing from the table reads as a default-constructed QByteArray. The lambda
    // refers to the caller's table, which lives until the call returns.
    return FrenchSystemLocaleChanges([&](const char* name) { return environment.value(name); }, installed);
}

const TEnvironmentChange kMessages{"LC_MESSAGES", kFrenchSystemLocale};
const TEnvironmentChange kTime{"LC_TIME", kFrenchSystemLocale};
const TEnvironmentChange kLanguage{"LANGUAGE", "fr_FR:fr"};

TEST(FrenchSystemLocale, MessagesAndDatesBecomeFrenchAndTheRestStaysTheAccounts)
{
    // One category that is not French is enough to get the full set of three changes: English
    // dates alone, or a LANGUAGE list starting with English, do it even under a French LANG.
    const struct {
        const char* what;
        QHash<QByteArray, QByteArray> environment;
        QList<TEnvironmentChange> expected;
    } cases[] = {
        {"an English account", {{"LANG", "en_US.UTF-8"}}, {kMessages, kTime, kLanguage}},
        {"no locale at all", {}, {kMessages, kTime, kLanguage}},
        {"French already", {{"LANG", "fr_FR.UTF-8"}}, {}},
        {"French messages but English dates", {{"LANG", "fr_FR.UTF-8"}, {"LC_TIME", "en_GB.UTF-8"}},
         {kMessages, kTime, kLanguage}},
        {"an English list of message languages", {{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "en_US:en"}},
         {kMessages, kTime, kLanguage}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChangesFor(c.environment), c.expected) << c.what;
}

TEST(FrenchSystemLocale, AnAccountWideLcAllKeepsTheOtherCategories)
{
    const QList<TEnvironmentChange> changes = ChangesFor({{"LC_ALL", "C.UTF-8"}, {"LANG", "en_US.UTF-8"}});
    // LC_ALL would hide the two French categories: it goes, its value stays on the others.
    EXPECT_TRUE(changes.contains(TEnvironmentChange{"LC_ALL", std::nullopt}));
    // These categories take the value of LC_ALL, not the en_US of LANG, since LC_ALL was the one
    // in force.
    for (const char* category : {"LC_CTYPE", "LC_NUMERIC", "LC_COLLATE", "LC_MONETARY"})
        EXPECT_TRUE(changes.contains(TEnvironmentChange{category, "C.UTF-8"})) << category;
    EXPECT_TRUE(changes.contains(kMessages));
    EXPECT_TRUE(changes.contains(kTime));
}

// The same English account gets three changes when the locale is installed; here the flag alone
// makes the list empty.
TEST(FrenchSystemLocale, WithoutAFrenchLocaleOnTheSystemNothingChanges)
{
    // A locale the system does not have would put the whole process in "C".
    EXPECT_TRUE(ChangesFor({{"LANG", "en_US.UTF-8"}}, false).isEmpty());
}

TEST(FrenchSystemLocale, TheSupplementTranslatesWhatQtsCatalogueLacksOnly)
{
    const TQtFrenchSupplement supplement;
    EXPECT_EQ(supplement.translate("QAbstractFileIconProvider", "Folder", "All other platforms"), "Dossier");
    // The %1 stays in the translation for the caller to fill in.
    EXPECT_EQ(supplement.translate("QAbstractFileIconProvider", "%1 File"), "Fichier %1");
    EXPECT_TRUE(supplement.translate("QFileDialog", "Folder").isEmpty()) << "another context is Qt's";
    EXPECT_TRUE(supplement.translate("QAbstractFileIconProvider", "Unknown").isEmpty());
    // A null context must be accepted and gives no translation.
    EXPECT_TRUE(supplement.translate(nullptr, "Folder").isEmpty());
}

} // namespace
