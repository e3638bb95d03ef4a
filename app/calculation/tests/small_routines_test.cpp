// The smallest positive of three values and the sizing-criterion codes.
#include "calculation/calc_coefficients.h"
#include "calculation/small_routines.h"

#include <gtest/gtest.h>
#include <limits>

using namespace fer;

namespace {

// The name becomes the suffix of the generated test's name, so it must be unique in the table and
// hold letters and digits without spaces.
struct MinCase {
    const char* name;
    float a, b, c, expected;
};

class MinPositif3Cases : public ::testing::TestWithParam<MinCase> {};

TEST_P(MinPositif3Cases, GivesTheRoutinesValue)
{
    const MinCase& c = GetParam();
    EXPECT_FLOAT_EQ(MinPositif3(c.a, c.b, c.c), c.expected);
}

// The rows fix more than a plain minimum: 5 in third place alone still gives 0, zeros among the
// first two are passed over, and -5 beside 3 comes back as -5.
INSTANTIATE_TEST_SUITE_P(Table, MinPositif3Cases,
                         ::testing::Values(MinCase{"NoneButTheThird", 0, 0, 5, 0}, MinCase{"ThirdSmaller", 0, 4, 2, 2},
                                           MinCase{"FirstAlone", 6, 0, 0, 6}, MinCase{"SmallerOfTwo", 3, 7, 0, 3},
                                           MinCase{"ThirdEqual", 3, 7, 3, 3}, MinCase{"ThirdLarger", 3, 7, 9, 3},
                                           MinCase{"NegativeKept", -5, 3, 0, -5}),
                         [](const auto& info) { return std::string(info.param.name); });

// A name's code is its position counted from 1, so "CC" is #1 and "Forc" is #6. Reordering the
// list changes the codes expected below.
const QStringList kNames{"CC", "Iz", "CI", "DU", "Smin", "Forc"};

TEST(SizingCriteria, NamesAtTheStartOrAfterAParenthesisOrDashBecomeCodes)
{
    struct Case {
        QString text, expected;
    };
    const Case cases[] = {
        {"", ""},           {"Iz", "#2"},         {"(Iz)-CI", "(#2)-#3"},
        {"DU", "#4"},       {"Smin-Iz", "#5-#2"}, {"xIz", "xIz"}, // inside a word: not a name
        {"#2-#3", "#2-#3"},                                       // already coded
    };
    for (const Case& c : cases)
        EXPECT_EQ(CritereTexteToCode(c.text, kNames), c.expected) << c.text.toStdString();
}

TEST(SizingCriteria, CodesOnlyForKnownCriteria)
{
    EXPECT_EQ(CodeCritere(1, kNames), "#1");
    EXPECT_EQ(CodeCritere(6, kNames), "#6");
    EXPECT_EQ(CodeCritere(0, kNames), "");
    EXPECT_EQ(CodeCritere(7, kNames), "");
    EXPECT_EQ(CritereTexteToCode("Iz", {}), "Iz");
}

TEST(SizingCriteria, ProgramNamesAndTheCriterionTest)
{
    // The provider is shared by the whole process. It stays set until a test puts nullptr back,
    // and the built-in names serve again from then on.
    SizingCriteriaNames() = [] { return kNames; };
    EXPECT_EQ(NomCritere(2), "Iz");
    EXPECT_EQ(NomCritere(7), "");
    EXPECT_EQ(CritereTexteToCode("(Iz)-CI"), "(#2)-#3");
    EXPECT_TRUE(IsCritere(2, "#1!#2"));
    EXPECT_FALSE(IsCritere(3, "#1!#2"));
    EXPECT_FALSE(IsCritere(7, "#7")) << "no code beyond the list";
    SizingCriteriaNames() = nullptr;
    EXPECT_EQ(CodeCritere(6), "#6") << "the built-in names serve without a pick list";
    EXPECT_EQ(NomCritere(1), "Court-circuit");
}

TEST(SizingCriteria, CodesFollowTheCountOfTheProgramsNames)
{
    // These first checks need the null provider that the previous test left behind.
    EXPECT_EQ(CodeCritere(7), "") << "six built-in names";
    EXPECT_EQ(CodeCritere(-1), "");
    SizingCriteriaNames() = [] { return QStringList{"A", "B", "C"}; };
    EXPECT_EQ(CodeCritere(3), "#3");
    EXPECT_EQ(CodeCritere(4), "") << "a shorter pick list has fewer codes";
    EXPECT_FALSE(IsCritere(4, "#4"));
    SizingCriteriaNames() = [] {
        QStringList names;
        // Twelve names take the codes past one digit, so #10 to #12 show that a code is written as
        // a full number.
        for (int i = 1; i <= 12; ++i)
            names << QString("N%1").arg(i);
        return names;
    };
    EXPECT_EQ(CodeCritere(9), "#9");
    EXPECT_EQ(CodeCritere(10), "#10");
    EXPECT_EQ(CodeCritere(12), "#12");
    EXPECT_EQ(CodeCritere(13), "");
    // The code is found anywhere in the text, here after an "x".
    EXPECT_TRUE(IsCritere(11, "x#11"));
    SizingCriteriaNames() = nullptr;
    QString code = CodeCritere(2);
    code[1] = QLatin1Char('5');
    EXPECT_EQ(CodeCritere(2), "#2") << "a caller's edit stays in its own copy";
    EXPECT_EQ(CodeCritere(2, {"x", "y"}), "#2");
}

TEST(SizingCriteria, CodesBackToTheLabelLanguagesNamesOnce)
{
    SizingCriteriaNames() = [] { return kNames; };
    EXPECT_EQ(CritereCodeToTexte("#1!"), "CC!");
    EXPECT_EQ(CritereCodeToTexte("#3-#2"), "CI-Iz");
    EXPECT_EQ(CritereCodeToTexte("#2#2"), "Iz#2") << "first occurrence only";
    // The label provider wins over the names provider, which is still set here: #4 gives "VD" and
    // not "DU".
    SizingCriteriaLabelNames() = [] { return QStringList{"SC", "Cur", "IC", "VD", "Min", "Forced"}; };
    EXPECT_EQ(CritereCodeToTexte("#4-#1"), "VD-SC");
    // Both providers are cleared so that no later test inherits these lists.
    SizingCriteriaLabelNames() = nullptr;
    SizingCriteriaNames() = nullptr;
}

} // namespace

namespace {

TEST(ModuleZ, OnlyAPositivePartGivesAModulus)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // One positive part is enough: (-3, 4) gives 5, while (-3, -4) gives 0 although its squares
    // also add up to 25. Parts as small as 1e-6 count as zero, and a NaN or infinite part gives 0
    // instead of spreading through a calculation.
    struct Case {
        float r, x, z;
    } cases[] = {
        {3, 4, 5}, {-3, -4, 0}, {0, 0, 0}, {1e-6f, 1e-6f, 0}, {-3, 4, 5}, {nan, 1, 0}, {inf, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ModuleZ(c.r, c.x), c.z) << c.r << " " << c.x;
}

} // namespace
