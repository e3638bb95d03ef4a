// Language conversions and the standards that use the NF C 15-100 tables.
#include "mainwindow/languages.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// The two French entries share the primary language 0x0C (1036 is 0x40C, 2060 is 0x80C). Español
// has no country in its name, and its number 3082 is not the default one of its language.
const TLanguageList kSystem = {{QStringLiteral("French (France)"), 1036, QStringLiteral("FRA")},
                               {QStringLiteral("French (Belgium)"), 2060, QStringLiteral("FRB")},
                               {QStringLiteral("German (Germany)"), 1031, QStringLiteral("DEU")},
                               {QStringLiteral("Español"), 3082, QStringLiteral("ESN")}};
// 1036 is in both lists under different names, while 1043 is only here, so a result for 1043 shows
// that the second list was searched.
const TLanguageList kProgram = {{QStringLiteral("Français"), 1036, QStringLiteral("FRA")},
                                {QStringLiteral("Nederlands"), 1043, QStringLiteral("NLD")}};

TEST(Languages, CodesAndNumbers)
{
    // Three-letter codes match whatever their case.
    EXPECT_EQ(LanguageIDFromExt(QStringLiteral("fra"), kSystem), 1036);
    EXPECT_EQ(LanguageIDFromExt(QStringLiteral("deu"), kSystem), 1031);
    // An unknown code gives 1036 as well, so the number alone does not tell a found FRA from a
    // missing entry.
    EXPECT_EQ(LanguageIDFromExt(QStringLiteral("XYZ"), kSystem), 1036);
    EXPECT_EQ(LanguageExtFromID(2060, kSystem, kProgram), QStringLiteral("FRB"));
    EXPECT_EQ(LanguageExtFromID(1043, kSystem, kProgram), QStringLiteral("NLD"));
    // Neither list has it: the fixed table, "FRA" for a number it lacks.
    EXPECT_EQ(LanguageExtFromID(2060, {}, {}), QStringLiteral("FRB"));
    EXPECT_EQ(LanguageExtFromID(3084, {}, {}), QStringLiteral("FRA"));
    EXPECT_EQ(LanguageExtFromID(2070, {}, {}), QStringLiteral("PTG"));
    EXPECT_EQ(LanguageNameFromID(1031, kSystem, kProgram), QStringLiteral("German (Germany)"));
    EXPECT_EQ(LanguageNameFromID(1043, kSystem, kProgram), QStringLiteral("Nederlands"));
    // With both lists empty the name falls back to the three-letter code, not to a readable name.
    EXPECT_EQ(LanguageNameFromID(2057, {}, {}), QStringLiteral("ENG"));
}

TEST(Languages, NamesGiveTheirNumber)
{
    EXPECT_EQ(LangueIDFromName(QStringLiteral("german (germany)"), kSystem, kProgram), 1031);
    // A bare name: the entry's primary language with the default sub-language.
    EXPECT_EQ(LangueIDFromName(QStringLiteral("French"), kSystem, kProgram), (1036 & 0x3FF) | 0x400);
    // A full match keeps its number as listed: 3082 is 0xC0A, which the bare-name rule would turn
    // into 0x40A, 1034.
    EXPECT_EQ(LangueIDFromName(QStringLiteral("Español"), kSystem, kProgram), 3082);
    // 1031 is 0x407: the mask leaves 0x007 and the default sub-language brings it back to 0x407.
    EXPECT_EQ(LangueIDFromName(QStringLiteral("German"), kSystem, kProgram), (1031 & 0x3FF) | 0x400);
    // The program list serves only when the system list is empty, without the sub-language change.
    EXPECT_EQ(LangueIDFromName(QStringLiteral("Nederlands"), kSystem, kProgram), 0);
    EXPECT_EQ(LangueIDFromName(QStringLiteral("Nederlands"), {}, kProgram), 1043);
    // 0 is the answer when no entry matches.
    EXPECT_EQ(LangueIDFromName(QStringLiteral("Klingon"), kSystem, kProgram), 0);
}

TEST(Languages, SystemListComesFromTheLocales)
{
    const TLanguageList& system = SystemLanguages();
    ASSERT_FALSE(system.isEmpty());
    EXPECT_EQ(LanguageIDFromExt(QStringLiteral("FRA")), 1036);
    EXPECT_EQ(LanguageExtFromID(1031), QStringLiteral("DEU"));
    // These names are in the language itself with the country in brackets, unlike the English ones
    // of kSystem.
    EXPECT_EQ(LanguageNameFromID(1036), QStringLiteral("Français (France)"));
    EXPECT_EQ(LanguageNameFromID(1031), QStringLiteral("Deutsch (Deutschland)"));
}

// The page setup names the print language from the system list and the
// graphic export from the program's: one name, which gives its number back.
TEST(Languages, TheProgramsLanguageHasOneNameEverywhere)
{
    const TLanguageList& program = ProgramLanguages();
    const auto it = std::find_if(program.cbegin(), program.cend(),
                                 [](const TLanguageItem& item) { return item.lcid == 1036; });
    // The iterator is dereferenced next, so a missing entry has to end the test here.
    ASSERT_NE(it, program.cend());
    const TLanguageItem& french = *it;
    EXPECT_EQ(french.name, QStringLiteral("Français (France)"));
    EXPECT_EQ(french.name, LanguageNameFromID(1036));
    EXPECT_EQ(LangueIDFromName(french.name), 1036);
}

struct NormeCase {
    int code;
    bool special;
};

class SpecialTables : public ::testing::TestWithParam<NormeCase> {};

TEST_P(SpecialTables, FollowTheCodeList)
{
    EXPECT_EQ(IsNormeUseTabSPEC15100(GetParam().code), GetParam().special) << GetParam().code;
}

// The true codes do not form one range: the answer changes between 0 and 1 and again between 17
// and 18, and 33 is true between the false 25 and 48.
INSTANTIATE_TEST_SUITE_P(Codes, SpecialTables,
                         ::testing::Values(NormeCase{0, false}, NormeCase{1, true}, NormeCase{17, true},
                                           NormeCase{18, false}, NormeCase{25, false}, NormeCase{33, true},
                                           NormeCase{48, false}, NormeCase{81, true}, NormeCase{112, false},
                                           NormeCase{128, true}, NormeCase{135, false}, NormeCase{136, false}),
                         [](const ::testing::TestParamInfo<NormeCase>& i) {
                             // GoogleTest wants unique names made of letters, digits and
                             // underscores, so a code can be listed only once.
                             return "code_" + std::to_string(i.param.code);
                         });

} // namespace
