// The upstream mark being typed on the circuit sheet.
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/upstream_mark_edit.h"

namespace fer::circuittest {
namespace {

class UpstreamMarkEdit : public CircuitFixture {};

TEST_F(UpstreamMarkEdit, AnotherMarkEmptiesTheBusbarAndHoldsTheCalculationTheLoadedOneGivesItBack)
{
    TRecCir c = Circuit("C3", "TGBT", 1);
    c.DataSais.JdbAmont.setText(QStringLiteral("JDB1"));
    c.DataResult.EtatCir = 2;
    TCirFormModel m(*window);
    m.FirstInit(c, 3, false);
    ASSERT_TRUE(m.CalculerEnabled());
    EXPECT_TRUE(TabAmontChange(m, QStringLiteral("TD1")));
    EXPECT_TRUE(m.RecCir.DataSais.JdbAmont.isEmpty()) << "at once, before the editor is left";
    EXPECT_FALSE(m.CalculerEnabled());
    EXPECT_FALSE(m.BtnCalculClick());
    // The loaded mark typed back in another case.
    EXPECT_FALSE(TabAmontChange(m, QStringLiteral("tgbt")));
    EXPECT_EQ(m.RecCir.DataSais.JdbAmont.text(), "JDB1");
    EXPECT_TRUE(m.CalculerEnabled());
}

} // namespace
} // namespace fer::circuittest
