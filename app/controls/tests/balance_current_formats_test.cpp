// The balance currents of boards, transformers and busbar trunkings show one
// decimal and their unit, as the circuit sheet shows a service current.
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "platform/dataset/field.h"
#include "platform/rtl/format_settings.h"
#include "platform/testing/test_application.h"

#include <gtest/gtest.h>

namespace fer {
namespace {

// Writes a value into a new row and compares the field's display text. Each case makes its own
// dataset, so no value carries over to the next.
TEST(BalanceCurrentFormats, CurrentsShowOneDecimalAndAmperes)
{
    platform::test_support::app();
    struct Case {
        const char* dataset;
        const char* field;
        float value;
        const char* shown; // '.' stands for the decimal separator
    };
    // The values cover rounding up to a whole number (3.96 to 4.0), zero, a negative current and a
    // four-digit value without a thousands separator. None lies halfway between two tenths, so the
    // outcome does not depend on how ties are rounded.
    const Case cases[] = {
        {"FerTabs", "IAutoriseTab", 251.02185f, "251.0 A"},
        {"FerTabs", "IDispoTab", 47.0f, "47.0 A"},
        {"FerTabs", "SigmaITab", 3.96f, "4.0 A"},
        {"FerTabs", "IPh2N", 0.0f, "0.0 A"},
        {"FerTabs", "IMoyInstalN", 12.34f, "12.3 A"},
        {"FerTabs", "IAutoriseTabS", 50.943f, "50.9 A"},
        {"FerTabs", "IDispoTabS", -4.0f, "-4.0 A"},
        {"FerTabs", "IPh3S", 1234.56f, "1234.6 A"},
        {"FerKans", "IAutoriseKan", 800.0f, "800.0 A"},
        {"FerKans", "IDispoKan", 630.26f, "630.3 A"},
        {"FerKans", "SigmaIKanS", 169.74f, "169.7 A"},
        {"FerKans", "IPh1N", 57.71f, "57.7 A"},
        {"FerKans", "IMoyInstalS", 9.04f, "9.0 A"},
    };
    // The separator comes from the settings in force, so where it is a comma the test expects
    // 251,0 A.
    const QChar sep = platform::FormatSettings().DecimalSeparator;
    for (const Case& c : cases) {
        auto ds = CreateRecordDataset(QLatin1String(c.dataset));
        // ASSERT, not EXPECT: the pointer is used right below, so a null one has to end the test.
        ASSERT_TRUE(ds) << c.dataset;
        ds->Open();
        ds->Append();
        platform::TField& field = ds->FieldByName(QLatin1String(c.field));
        field.SetAsFloat(c.value);
        EXPECT_EQ(field.DisplayText(), QString::fromLatin1(c.shown).replace(QLatin1Char('.'), sep))
            << c.dataset << "." << c.field;
        // Drops the appended row; the display text was read while the row was still being edited,
        // so no Post is needed.
        ds->Cancel();
    }
}

// The power and the ratios keep their own formats.
TEST(BalanceCurrentFormats, OtherBalanceFiguresKeepTheirFormats)
{
    platform::test_support::app();
    auto ds = CreateRecordDataset(QStringLiteral("FerTabs"));
    ds->Open();
    ds->Append();
    const QChar sep = platform::FormatSettings().DecimalSeparator;
    ds->FieldByName(QStringLiteral("PTrBT")).SetAsFloat(100.0);
    // The power has one decimal and its unit; the ratio below has two decimals and no unit, so 0.8
    // shows as 0.80.
    EXPECT_EQ(ds->FieldByName(QStringLiteral("PTrBT")).DisplayText(), QStringLiteral("100") + sep + QStringLiteral("0 kVA"));
    ds->FieldByName(QStringLiteral("CosPhiTab")).SetAsFloat(0.8);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("CosPhiTab")).DisplayText(), QStringLiteral("0") + sep + QStringLiteral("80"));
    ds->Cancel();
}

} // namespace
} // namespace fer
