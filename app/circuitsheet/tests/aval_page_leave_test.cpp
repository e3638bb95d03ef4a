// What the circuit takes from the distribution it feeds when the page "Aval"
// of its sheet is left.
#include "circuitsheet/aval_page_leave.h"

#include <gtest/gtest.h>

namespace fer {
namespace {

// Runs the functions that carry data from a downstream transformer, trunking or board back into
// the circuit feeding it. The records start zero-initialised, so an expected value comes either
// from the fields set just before the call or from the call itself. The first three tests go
// through the function of one kind of distribution, and the last one through the closing step,
// which takes only a mark.
TEST(AvalPageLeave, ATransformerOfKindTwoKeepsTheConsumptionTheOthersWriteTheirPower)
{
    struct Case {
        uint8_t type;
        bool asi;
        uint8_t attrBefore, attrAfter;
        const char* consumption;
    };
    // The attribute follows the kind (0 gives 0, 1 gives 3, 2 gives 4) unless the UPS flag is set,
    // which gives 1. Row two and row four share kind 1 and differ by that flag: 3 against 1.
    const Case cases[] = {
        {0, false, 0, 0, "250.00kVA"},
        {1, false, 0, 3, "250.00kVA"},
        {2, false, 0, 4, "12 kW"},
        {1, true, 3, 1, "250.00kVA"}, // a UPS wins over the kind
        {2, false, 1, 4, "12 kW"},    // no more UPS: the kind's attribute
        {0, false, 4, 0, "250.00kVA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        TRecCir cir{};
        // The starting text shows who wrote last: it survives for kind 2, while the other kinds
        // replace it with PTrBT, 250 becoming "250.00kVA".
        cir.DataSais.Consommation.setText(QStringLiteral("12 kW"));
        cir.CirAttr1 = c.attrBefore;
        TRecTab t{};
        t.TypeTransfo = c.type;
        t.HorsData.ASI_Oui = c.asi;
        t.BilanData.PTrBT = 250;
        t.TabData.RepTab.setText(QStringLiteral("TR1"));
        QuitteTrAval(cir, t);
        EXPECT_EQ(cir.DataSais.Consommation.text(), QLatin1String(c.consumption));
        EXPECT_EQ(cir.CirAttr1, c.attrAfter);
        EXPECT_EQ(cir.CtrlX2.RepAval.text(), "TR1");
        EXPECT_EQ(cir.CtrlX2.RepRecept.text(), "TR1");
    }
}

TEST(AvalPageLeave, OnlyATrunkingOfKindFourKeepsSeveralReceivers)
{
    for (uint8_t kind : {1, 2, 3, 4, 5}) {
        TRecCir cir{};
        cir.DataSais.NbRecept = 6;
        TRecKan kan{};
        kan.KanData.TypDistrKan = kind;
        kan.KanData.RepKan.setText(QStringLiteral("KA1"));
        QuitteKanAval(cir, kan);
        EXPECT_EQ(cir.DataSais.NbRecept, kind == 4 ? 6 : 1) << int(kind);
        EXPECT_EQ(cir.CtrlX2.RepRecept.text(), "KA1");
    }
}

TEST(AvalPageLeave, TheBoardsUpsIsTheFirstAttribute)
{
    struct Case {
        bool asi;
        uint8_t before, after;
    };
    // The attribute changes only where it contradicts the flag: with a UPS, 0 becomes 1 but 2
    // stays; without one, 2 falls to 0 but 3 stays.
    for (const Case& c : {Case{true, 0, 1}, Case{true, 2, 2}, Case{false, 2, 0}, Case{false, 3, 3}}) {
        TRecCir cir{};
        cir.CirAttr1 = c.before;
        TRecTab board{};
        board.HorsData.ASI_Oui = c.asi;
        board.TabData.RepTab.setText(QStringLiteral("TD1"));
        QuitteTabAval(cir, board);
        EXPECT_EQ(cir.CirAttr1, c.after) << c.asi << " " << int(c.before);
        EXPECT_EQ(cir.CtrlX2.RepAval.text(), "TD1");
    }
}

TEST(AvalPageLeave, TheEndCutsTheMarkAndKeepsAConductorOfEachKind)
{
    TRecCir cir{};
    // Thirty characters go in and 25 are kept in both marks. The three conductor counts start at
    // zero and must come out as 1.
    FinQuitteAval(cir, QString(30, QLatin1Char('T')));
    EXPECT_EQ(cir.CtrlX2.RepAval.text(), QString(25, QLatin1Char('T')));
    EXPECT_EQ(cir.CtrlX2.RepRecept.text(), QString(25, QLatin1Char('T')));
    EXPECT_EQ(cir.DataForc.NBCPH, 1);
    EXPECT_EQ(cir.DataForc.NBCN, 1);
    EXPECT_EQ(cir.DataForc.NBCPE, 1);
}

} // namespace
} // namespace fer
