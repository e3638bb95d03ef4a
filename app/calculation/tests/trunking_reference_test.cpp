// The costing reference of a chosen busbar trunking: one writer for the
// calculation's choice and the form's, in the program's number format.
#include "calculation/trunking_reference.h"

#include "platform/rtl/format_settings.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(TrunkingReference, RatedCurrentOnFiveDigitsInTheProgramsNumberFormat)
{
    struct TCase {
        double calibre;
        const char* point;
        const char* comma;
    };
    const TCase cases[] = {
        {800, "?KanPGO 800A", "?KanPGO 800A"},
        {1250, "?KanPGO 1250A", "?KanPGO 1250A"},
        {63.5, "?KanPGO 63.5A", "?KanPGO 63,5A"},
        {16.25, "?KanPGO 16.25A", "?KanPGO 16,25A"},
    };
    for (const TCase& c : cases) {
        {
            platform::FormatSettingsScope scope(platform::TFormatSettings::invariant());
            EXPECT_EQ(KanReferencePGO(c.calibre), QString::fromUtf8(c.point)) << c.calibre;
        }
        platform::FormatSettingsScope scope(platform::TFormatSettings::fromLocale(QLocale(QLocale::French, QLocale::France)));
        EXPECT_EQ(KanReferencePGO(c.calibre), QString::fromUtf8(c.comma)) << c.calibre;
    }
    // Never more than the field holds.
    EXPECT_LE(KanReferencePGO(1e300).size(), 20);
}

} // namespace
