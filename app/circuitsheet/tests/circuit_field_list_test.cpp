// The circuit inspector's display texts.
#include "circuitsheet/circuit_field_list.h"

#include <gtest/gtest.h>

using namespace fer;

TEST(CircuitInspectorTexts, AnUnsetSettingOrStateShowsNothing)
{
    EXPECT_EQ(InspectorIrDiffText(0), "");
    EXPECT_EQ(InspectorIrDiffText(-1), "");
    EXPECT_EQ(InspectorIrDiffText(30), "30 mA");
    const QStringList items{"a", "b", "c", "d", "e"};
    // The state is not an index into the list: 0, 2, 4, 8 and 16 pick items 0 to 4, so 8 gives
    // "d". 1 and 32 give an empty text.
    struct Case {
        uint8_t state;
        const char* text;
    };
    for (const Case& c : {Case{0, "a"}, Case{2, "b"}, Case{4, "c"}, Case{8, "d"}, Case{16, "e"}, Case{1, ""},
                          Case{32, ""}})
        EXPECT_EQ(InspectorStateText(c.state, items), c.text) << int(c.state);
}

TEST(CircuitInspectorTexts, ThePriceComesWithTheCurrencyOnlyWhenPricesAreShown)
{
    // Two decimals, rounded: 12.34567 becomes 12.35. Both flags must be true, and with either one
    // false the currency goes too.
    EXPECT_EQ(InspectorPriceText(true, true, 12.34567, "EUR"), "12.35 EUR");
    EXPECT_EQ(InspectorPriceText(false, true, 12.34567, "EUR"), "");
    EXPECT_EQ(InspectorPriceText(true, false, 12.34567, "EUR"), "");
    EXPECT_EQ(InspectorCatalogueField(7), "FicInter");
    EXPECT_EQ(InspectorCatalogueField(2), "FicDTH");
}
