#include "sizing_fixture.h"

#include "calcrules/guide_c15500.h"

namespace fer::calctest {
namespace {

using GuideEdition = SizingFixture;

// The standard names an edition of the guide when its short-circuit method,
// spaces and hyphens left out, holds the guide's name in either letter case.
TEST_F(GuideEdition, NamedWhateverTheSpacesHyphensAndLetterCase)
{
    const struct {
        const char* method;
        bool guide;
    } rows[] = {
        {"UTE C15500", true},
        {"UTE C 15-500", true},
        {"c15500", true},
        {"Guide UTE c 1 5 - 5 0 0 (2003)", true},
        {"C15-500:2021", true},
        {"C1550", false},         // too short
        {"C 15 50", false},
        {"15500", false},         // no letter before the digits
        {"CC15500", true},
        {"C15501", false},
        {"C_15500", false},       // only spaces and hyphens are left out
        {"C\xA0" "15500", false}, // nor a no-break space
        {"IEC 60909", false},
        {"", false},
        {"XXXXXXXXXXXXXXXXXXC15500", true}, // at the very end of the field
    };
    for (const auto& r : rows) {
        can().DefVar.RefCalculIk.setText(QString::fromLatin1(r.method));
        EXPECT_EQ(IsGuideC15500(*window), r.guide) << r.method;
    }
}

// A stored length beyond the field reads as the whole field.
TEST_F(GuideEdition, StoredLengthBeyondTheFieldReadsTheWholeField)
{
    auto& field = can().DefVar.RefCalculIk;
    field.setText(QStringLiteral("XXXXXXXXXXXXXXXXXXXC15500"));
    ASSERT_EQ(field.length(), 25u);
    field.len = 200;
    EXPECT_TRUE(IsGuideC15500(*window));
    field.bytes[24] = '1';
    EXPECT_FALSE(IsGuideC15500(*window));
}

} // namespace
} // namespace fer::calctest
