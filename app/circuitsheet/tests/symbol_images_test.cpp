// The pictures of a circuit's symbols on the complementary page, read from
// its line with the shipped library.
#include "circuitsheet/symbol_images.h"
#include "records/rec_cir.h"
#include "symbols/symbols.h"
#include "symbols/tests/shipped_library.h"

#include <gtest/gtest.h>

namespace fer {
namespace {

using fer::test::Id;

// A line of vertical connections with the symbols given at their positions.
TRecCir Circuit(uint8_t kind, uint8_t base, std::initializer_list<std::pair<int, uint8_t>> symbols)
{
    TRecCir c{};
    c.DataSais.TypRecepteur = kind;
    c.DataSais.ProtBase = base;
    c.DataSais.ProtUC = 1;
    // Each place starts as a vertical connection, so a position that a case does not list counts
    // as empty.
    TSymbolLine line = TSymbolLine::Filled(test::ShippedLibrary().Idc_Vrt());
    for (const auto& [position, id] : symbols)
        line[position] = id;
    line.To(c.DataUnif.Symboles);
    return c;
}

TEST(SymbolImages, EachPictureIsTheSymbolAtItsPlaceInTheLineOrBlank)
{
    const TBaseDAO dao = test::ShippedBuilder();
    const uint8_t tee = Id(3, 6, 2, 38), curveC = Id(1, 3, 1, 16), lamp = Id(3, 3, 1, 16);
    const uint8_t contentPNT = Id(2, 5, 0, 16), motor = Id(3, 1, 1, 16);
    // A symbol sharing the identifier of the vertical connection could not be told from an empty
    // place, and the cases below would prove nothing.
    ASSERT_NE(curveC, test::ShippedLibrary().Idc_Vrt());
    ASSERT_NE(lamp, test::ShippedLibrary().Idc_Vrt());
    ASSERT_NE(motor, test::ShippedLibrary().Idc_Vrt());
    // protection and receiver are the identifiers expected back, 0 standing for a blank picture.
    // With base 15 the breaker drawn at position 2 is left out; with nothing set at position 10
    // the receiver is 0, not the identifier of the connection found there.
    struct Case {
        const char* what;
        TRecCir rec;
        uint8_t protection, receiver;
    } cases[] = {
        {"a lighting circuit's breaker and lamp",
         Circuit(3, 2, {{1, tee}, {2, curveC}, {9, contentPNT}, {10, lamp}}), curveC, lamp},
        {"no protection kind: no protection picture, though the line draws one",
         Circuit(3, 15, {{1, tee}, {2, curveC}, {10, lamp}}), 0, lamp},
        {"a line without receiver", Circuit(1, 1, {{1, tee}, {2, curveC}}), curveC, 0},
        {"a motor", Circuit(1, 1, {{1, tee}, {2, curveC}, {10, motor}}), curveC, motor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The result is indexed by the si constants, one identifier for each picture on the page.
        const std::array<uint8_t, 4> ids = SymbolesImages(dao, c.rec);
        EXPECT_EQ(ids[siProtection], c.protection);
        EXPECT_EQ(ids[siRecepteur], c.receiver);
        // Neither has a second or third device.
        EXPECT_EQ(ids[siAppareil2], 0);
        EXPECT_EQ(ids[siAppareil3], 0);
    }
}

} // namespace
} // namespace fer
