// The thermal relay's symbol kept by the thermal position, on the shipped
// symbol library.
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/thermal_position.h"
#include "symbols/tests/shipped_library.h"

#include <algorithm>

namespace fer::circuittest {
namespace {

class ThermalPosition : public CircuitFixture {
protected:
    TRecCir Moteur(uint8_t base)
    {
        TRecCir c = Circuit("C3", "TGBT", 1);
        c.DataSais.ProtBase = base;
        TCirDataUnif u = c.DataUnif;
        std::fill(std::begin(u.Symboles), std::end(u.Symboles), bib().Idc_Vrt());
        u.Symboles[0] = protection();
        c.DataUnif = u;
        return c;
    }
    static const TSymboles& bib() { return fer::test::ShippedLibrary(); }
    static uint8_t protection() { return bib().SearchID16(1, 0, 0, 0); }
    static uint8_t relais() { return bib().SearchID16(5, 1, 0, 16); }
    static int Relais(const TRecCir& r)
    {
        int n = 0;
        for (uint8_t id : r.DataUnif.Symboles)
            n += id == relais() ? 1 : 0;
        return n;
    }
};

TEST_F(ThermalPosition, TheCircuitsOwnRelayHasOneSymbolAndAnotherPositionNone)
{
    ASSERT_NE(relais(), 0) << "the shipped library holds a thermal relay";
    ASSERT_NE(relais(), bib().Idc_Vrt());
    TCirFormModel m(*window);
    m.FirstInit(Moteur(6), 3, false);
    SetPosThermique(m, 1, bib());
    EXPECT_EQ(Relais(m.RecCir), 1);
    EXPECT_EQ(m.RecCir.DataUnif.Symboles[1], relais()) << "the first free place";
    SetPosThermique(m, 1, bib());
    EXPECT_EQ(Relais(m.RecCir), 1) << "never a second one";
    SetPosThermique(m, 3, bib());
    EXPECT_EQ(Relais(m.RecCir), 0);
    EXPECT_EQ(m.RecCir.DataUnif.Symboles[1], bib().Idc_Vrt());
    EXPECT_EQ(m.RecCir.PosThermique, 3);
}

TEST_F(ThermalPosition, AFullLineOrAnotherBaseTakesNoSymbol)
{
    TRecCir full = Moteur(6);
    TCirDataUnif u = full.DataUnif;
    std::fill(std::begin(u.Symboles), std::end(u.Symboles), protection());
    full.DataUnif = u;
    full.PosThermique = 1;
    EXPECT_FALSE(MajSymboleRelaisTh(full, bib()));
    EXPECT_EQ(Relais(full), 0);
    TRecCir breaker = Moteur(2);
    breaker.PosThermique = 1;
    EXPECT_FALSE(MajSymboleRelaisTh(breaker, bib()));
    EXPECT_EQ(Relais(breaker), 0);
}

} // namespace
} // namespace fer::circuittest
