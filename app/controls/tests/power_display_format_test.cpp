// The power fields of boards, busbar trunkings and circuits show two decimals and the
// project's balance unit.
#include "controls/power_display_format.h"
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "platform/dataset/field.h"
#include "platform/rtl/format_settings.h"
#include "platform/testing/test_application.h"

#include <gtest/gtest.h>

namespace fer {
namespace {

// Turns the point of an expected text into the current separator, so the cases hold under a comma
// too: "35294.12 kW" becomes "35294,12 kW".
QString Local(const char* text)
{
    return QString::fromUtf8(text).replace(QLatin1Char('.'), platform::FormatSettings().DecimalSeparator);
}

TEST(PowerDisplayFormat, UnitNumbersGiveTheOptionLabels)
{
    struct Case {
        int unit;
        const char* label;
    };
    // 6 and -1 are the nearest numbers on either side of the known units 0 to 5.
    const Case cases[] = {{0, "Ampère"}, {1, "kW"}, {2, "W"}, {3, "kVA"}, {4, "VA"}, {5, "kvar"}, {6, ""}, {-1, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(PowerUnitLabel(c.unit), QString::fromUtf8(c.label)) << c.unit;
}

TEST(PowerDisplayFormat, PowerFieldsShowTwoDecimalsAndTheUnit)
{
    platform::test_support::app();
    struct Case {
        const char* dataset;
        const char* field;
        int unit;
        float value;
        const char* shown; // '.' stands for the decimal separator
    };
    // The values are floats, so rounding works on what a float can hold: 12.345f is stored
    // slightly above 12.345 and gives 12.35, while 35294.1171875 gives 35294.12. Zero and negative
    // values keep both decimals as well.
    const Case cases[] = {
        {"FerTabs", "PAutoriseN", 1, 35294.1171875f, "35294.12 kW"},
        {"FerTabs", "PDisponibleN", 1, 32562.5546875f, "32562.55 kW"},
        {"FerTabs", "PPh1N", 2, 1200.0f, "1200.00 W"},
        {"FerTabs", "PPh3S", 3, 0.0f, "0.00 kVA"},
        {"FerTabs", "PMoyInstalS", 4, 12.345f, "12.35 VA"},
        {"FerTabs", "SigmaPTabN", 5, -4.5f, "-4.50 kvar"},
        {"FerTabs", "PNonCompenseS", 0, 50.943f, "50.94 Ampère"},
        {"FerTabs", "PAutoriseS", 1, 7.0f, "7.00 kW"},
        {"FerKans", "PDisponibleS", 1, 630.26f, "630.26 kW"},
        {"FerKans", "PPh2N", 3, 100.0f, "100.00 kVA"},
        {"FerKans", "SigmaPTabS", 2, 169.744f, "169.74 W"},
        {"FerKans", "PMoyInstalN", 1, 9.0f, "9.00 kW"},
        {"FerCirs", "PuisCir", 1, 2.5f, "2.50 kW"},
    };
    for (const Case& c : cases) {
        auto ds = CreateRecordDataset(QLatin1String(c.dataset));
        ASSERT_TRUE(ds) << c.dataset;
        // The format is set while the dataset is still closed. The row appended below only gives
        // the field somewhere to hold its value, and Cancel drops it.
        SetPowerDisplayFormat(*ds, PowerDisplayFormat(PowerUnitLabel(c.unit)));
        ds->Open();
        ds->Append();
        platform::TField& field = ds->FieldByName(QLatin1String(c.field));
        field.SetAsFloat(c.value);
        EXPECT_EQ(field.DisplayText(), Local(c.shown)) << c.dataset << "." << c.field;
        ds->Cancel();
    }
}

// Currents and the other figures keep their own formats; no unit yet leaves the powers alone.
TEST(PowerDisplayFormat, OtherFieldsAndAnEmptyFormatAreLeftAlone)
{
    platform::test_support::app();
    auto ds = CreateRecordDataset(QStringLiteral("FerTabs"));
    SetPowerDisplayFormat(*ds, PowerDisplayFormat(QStringLiteral("kW")));
    auto bare = CreateRecordDataset(QStringLiteral("FerKans"));
    SetPowerDisplayFormat(*bare, QString());
    ds->Open();
    ds->Append();
    // With kW set, this current still shows one decimal and A: 50.943 gives 50.9.
    ds->FieldByName(QStringLiteral("IAutoriseTab")).SetAsFloat(50.943f);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("IAutoriseTab")).DisplayText(), Local("50.9 A"));
    // A power outside the formatted group: it keeps one decimal and its own kVA although the
    // dataset was given kW.
    ds->FieldByName(QStringLiteral("PTrBT")).SetAsFloat(100.0f);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("PTrBT")).DisplayText(), Local("100.0 kVA"));
    ds->Cancel();
    bare->Open();
    bare->Append();
    // DisplayFormat is read through the numeric field type. The cast goes through a pointer, so a
    // field of another kind stops the test at the assertion instead of throwing.
    auto* p = dynamic_cast<platform::TNumericField*>(&bare->FieldByName(QStringLiteral("PAutoriseN")));
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->DisplayFormat.isEmpty());
    bare->Cancel();
}

} // namespace
} // namespace fer
