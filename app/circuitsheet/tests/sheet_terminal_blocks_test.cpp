// The terminal-block names the circuit sheet offers and the new block it proposes.
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/complementary_grid.h"
#include "circuitsheet/sheet_terminal_blocks.h"

namespace fer::circuittest {
namespace {

class SheetTerminalBlocksTest : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        saved = SheetTerminalBlocks();
    }
    void TearDown() override
    {
        SheetTerminalBlocks() = saved;
        CircuitFixture::TearDown();
    }
    TSheetTerminalBlocks saved;
};

TEST_F(SheetTerminalBlocksTest, TheProjectsBlocksAreOfferedThenTheCircuitsOwnThenANewBlock)
{
    SheetTerminalBlocks() = {};
    EXPECT_TRUE(ChoixBorniers(*window, QStringLiteral("X1")).isEmpty()) << "no project window, no list";
    EXPECT_TRUE(BornierChoisi(*window, NouveauBornierEntry()).isEmpty()) << "no register, no name taken";
    EXPECT_EQ(BornierChoisi(*window, QStringLiteral("X2")), "X2");

    int proposed = 0;
    SheetTerminalBlocks().Liste = [](TProjectDocument&) {
        return QStringList{QString(), QStringLiteral("X1"), QStringLiteral("X2"), QStringLiteral("x1")};
    };
    SheetTerminalBlocks().NomLibre = [&proposed](TProjectDocument&) {
        ++proposed;
        return QStringLiteral("X3");
    };
    const struct {
        const char* current;
        QStringList offered;
    } cases[] = {
        {"", {"X1", "X2", "Nouveau bornier ..."}},
        {"x2", {"X1", "X2", "Nouveau bornier ..."}},
        {"XB", {"X1", "X2", "XB", "Nouveau bornier ..."}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChoixBorniers(*window, QLatin1String(c.current)), c.offered) << c.current;
    EXPECT_EQ(BornierChoisi(*window, QStringLiteral("X2")), "X2");
    EXPECT_EQ(proposed, 0);
    EXPECT_EQ(BornierChoisi(*window, NouveauBornierEntry()), "X3");
    EXPECT_EQ(proposed, 1);
}

TEST_F(SheetTerminalBlocksTest, TheBlockRowOffersTheListOfACircuitWiredOnTerminals)
{
    SheetTerminalBlocks().Liste = [](TProjectDocument&) { return QStringList{QStringLiteral("X1")}; };
    TRecCir c = Circuit("C3", "TGBT", 1);
    c.Bornier.CablageBorne = true;
    c.Bornier.NumBornier.setText(QStringLiteral("X7"));
    TDonneesComplementaires g;
    g.Init(*window, c);
    const TCompRow* row = g.Row(QStringLiteral("dxInspNumBornier"));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->Enabled);
    EXPECT_EQ(row->Value, "X7");
    EXPECT_EQ(row->Choices, (QStringList{"X1", "X7", "Nouveau bornier ..."}));
}

} // namespace
} // namespace fer::circuittest
