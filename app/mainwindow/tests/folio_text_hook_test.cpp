// What the drawing of a diagram's text does: played as it is, drawn expanded or suppressed.
#include "mainwindow/folio_text_hook.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

struct FolioCase {
    const char* name;
    const char* text;
    bool withExpander;
    bool dealtWith;
    const char* drawn;
};

// A stand-in expansion: "@DIC12" becomes "Calibre", another table empties the text (dealt with).
QString expand(const QString& text, bool& handled)
{
    if (text.contains(QLatin1String("@CIR"))) {
        handled = true;
        return {};
    }
    QString out = text;
    out.replace(QStringLiteral("@DIC12"), QStringLiteral("Calibre"));
    return out;
}

class FolioText : public ::testing::TestWithParam<FolioCase> {};

TEST_P(FolioText, Decision)
{
    const FolioCase& c = GetParam();
    const TFolioTextDecision d =
        DecideFolioText(QString::fromUtf8(c.text), c.withExpander ? TImageTextExpander(expand) : TImageTextExpander());
    EXPECT_EQ(d.dealtWith, c.dealtWith);
    EXPECT_EQ(d.drawn, QString::fromUtf8(c.drawn));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FolioText,
    ::testing::Values(FolioCase{"EmptyIsPlayed", "", true, false, ""},
                      FolioCase{"PlainTextIsDrawnUnchanged", "Prise", true, true, "Prise"},
                      FolioCase{"ReferenceIsExpanded", "Prise @DIC12", true, true, "Prise Calibre"},
                      FolioCase{"OtherTableDrawsNothing", "@CIR5", true, true, ""},
                      FolioCase{"UnexpandedReferenceIsSuppressed", "@DIC", true, true, ""},
                      FolioCase{"WithoutExpansionReferencesAreSuppressed", "Prise @DIC12", false, true, ""}),
    [](const ::testing::TestParamInfo<FolioCase>& info) { return std::string(info.param.name); });

TEST(FolioTextHook, InstalledHookDecides)
{
    ResetFolioTextHook();
    EXPECT_FALSE(FolioTextHook());
    InstallFolioTextHook(expand);
    ASSERT_TRUE(FolioTextHook());
    EXPECT_EQ(FolioTextHook()(QStringLiteral("@DIC12")).drawn, QStringLiteral("Calibre"));
    ResetFolioTextHook();
}

} // namespace
