// The thermal relay's symbol kept by the thermal position, on the shipped
// symbol library.
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/thermal_position.h"
#include "symbols/tests/shipped_library.h"

#include <algorithm>
#include <vector>

namespace fer::circuittest {
namespace {

// Checks that the relay's symbol in a circuit's line follows the thermal position, and which
// positions are offered for a given protection, style and drive. Moteur() builds a circuit whose
// line has a protection symbol first and vertical connections, which count as free places, after
// it. Relais() counts the relay symbols in that line. Changes go through SetPosThermique on a form
// model, while MajSymboleRelaisTh is also called directly on a record to see when it adds nothing.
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
    // Were the relay to share the identifier of a vertical connection, Relais() would count each
    // free place as a relay.
    ASSERT_NE(relais(), bib().Idc_Vrt());
    TCirFormModel m(*window);
    m.FirstInit(Moteur(6), 3, false);
    SetPosThermique(m, 1, bib());
    EXPECT_EQ(Relais(m.RecCir), 1);
    EXPECT_EQ(m.RecCir.DataUnif.Symboles[1], relais()) << "the first free place";
    SetPosThermique(m, 1, bib());
    EXPECT_EQ(Relais(m.RecCir), 1) << "never a second one";
    // Leaving position 1 removes the symbol and puts the vertical connection back, so the place is
    // free again for a later relay.
    SetPosThermique(m, 3, bib());
    EXPECT_EQ(Relais(m.RecCir), 0);
    EXPECT_EQ(m.RecCir.DataUnif.Symboles[1], bib().Idc_Vrt());
    EXPECT_EQ(m.RecCir.PosThermique, 3);
}

TEST_F(ThermalPosition, AFullLineOrAnotherBaseTakesNoSymbol)
{
    TRecCir full = Moteur(6);
    TCirDataUnif u = full.DataUnif;
    // No vertical connection is left to replace. Base 6 with position 1 would otherwise receive
    // the relay, so only the lack of room explains the refusal.
    std::fill(std::begin(u.Symboles), std::end(u.Symboles), protection());
    full.DataUnif = u;
    full.PosThermique = 1;
    EXPECT_FALSE(MajSymboleRelaisTh(full, bib()));
    EXPECT_EQ(Relais(full), 0);
    // This line has free places and the position is 1, so it is base 2 alone that keeps the symbol
    // out.
    TRecCir breaker = Moteur(2);
    breaker.PosThermique = 1;
    EXPECT_FALSE(MajSymboleRelaisTh(breaker, bib()));
    EXPECT_EQ(Relais(breaker), 0);
}

// The positions offered by protection, style and drive, and the position a
// circuit holding a forbidden one is given.
TEST_F(ThermalPosition, ThePositionsOfferedFollowTheProtectionTheStyleAndTheDrive)
{
    // avant is the position held on entry, offertes the codes offered and apres the position held
    // afterwards. A position on offer is kept, as 3 is with base 6. One that is not gets replaced:
    // by 1 for a circuit with its own device, by 4 for the switch of base 10, and by 5 where a
    // drive is involved.
    struct Case {
        const char* what;
        uint8_t base;
        uint8_t style;
        bool variateur;
        uint8_t avant;
        std::vector<uint8_t> offertes;
        uint8_t apres;
    };
    const Case cases[] = {
        {"a breaker: its own device or downstream", 1, 0, false, 1, {1, 3}, 1},
        {"a position of 0 becomes the own device", 1, 0, false, 0, {1, 3}, 1},
        {"upstream is not for a circuit with a device", 1, 0, false, 2, {1, 3}, 1},
        {"a breaker with a thermal relay", 6, 0, false, 3, {1, 3}, 3},
        {"no device: upstream, downstream or dispensed", 0, 0, false, 3, {2, 3, 4}, 3},
        {"a switch without device and fuse: dispensed", 10, 0, false, 1, {2, 3, 4}, 4},
        {"a drive of its own protects", 0, 0, true, 5, {2, 4, 5}, 5},
        {"downstream is not for a drive of its own", 0, 0, true, 3, {2, 4, 5}, 5},
        {"fed by a drive: the drive, downstream or dispensed", 0, 2, false, 5, {3, 4, 5}, 5},
        {"fed by a drive, upstream becomes the drive", 0, 2, false, 2, {3, 4, 5}, 5},
    };
    // Listed in the order of the codes, which start at 1, so the text of code 3 is at index 2.
    const QStringList libelles = {QStringLiteral("Sur le circuit"), QStringLiteral("En amont"),
                                  QStringLiteral("En aval"), QStringLiteral("Dispensé"),
                                  QStringLiteral("Par le variateur")};
    for (const Case& k : cases) {
        TRecCir c = Moteur(k.base);
        c.StyleSpec = k.style;
        c.CirVariateur = k.variateur;
        c.PosThermique = k.avant;
        TCirFormModel m(*window);
        m.FirstInit(c, 3, false);
        // Set again after loading, so that the case starts from avant whatever FirstInit made of
        // it.
        m.RecCir.PosThermique = k.avant;
        std::vector<uint8_t> codes;
        for (const TPositionThermique& p : PositionsThermiquesOffertes(m, libelles)) {
            codes.push_back(p.Code);
            EXPECT_EQ(p.Texte, libelles[p.Code - 1]) << k.what;
        }
        EXPECT_EQ(codes, k.offertes) << k.what;
        EXPECT_EQ(m.RecCir.PosThermique, k.apres) << k.what;
        EXPECT_FALSE(m.FModified) << k.what << ": entering the field changes nothing the user did";
    }
}

TEST_F(ThermalPosition, WithoutThePickListThePositionShowsItsCode)
{
    TCirFormModel m(*window);
    m.FirstInit(Moteur(1), 3, false);
    // One label for two codes, 1 and 3. Code 3 has no text in the list and shows its number, so a
    // short list must not be read past its end.
    const QList<TPositionThermique> offertes = PositionsThermiquesOffertes(m, {QStringLiteral("Sur le circuit")});
    ASSERT_EQ(offertes.size(), 2);
    EXPECT_EQ(offertes[0].Texte, QStringLiteral("Sur le circuit"));
    EXPECT_EQ(offertes[1].Texte, QStringLiteral("3"));
}

TEST_F(ThermalPosition, ALockedCircuitOrAReadOnlyProjectKeepsThePosition)
{
    TCirFormModel m(*window);
    m.FirstInit(Moteur(1), 3, false);
    EXPECT_FALSE(PosThermiqueLectureSeule(m));
    // The lock is set on the model already loaded, which shows that it is read at each call and
    // not remembered from FirstInit.
    m.RecCir.DataSais.Verrou = true;
    EXPECT_TRUE(PosThermiqueLectureSeule(m));
}

TEST_F(ThermalPosition, TheDrivesPositionDropsTheOverloadSettingOfACircuitFedByADrive)
{
    struct Case {
        uint8_t style;
        uint8_t position;
        bool garde;
    };
    // The setting is lost only when both conditions meet, style 2 and position 5. Style 2 with
    // position 3 and style 0 with position 2 both keep the 40.
    for (const Case k : {Case{2, 5, false}, Case{2, 3, true}, Case{0, 2, true}}) {
        TRecCir c = Moteur(0);
        c.StyleSpec = k.style;
        // Position 4 differs from the three positions chosen below, so each call is a real change
        // and FModified must become true.
        c.PosThermique = 4;
        TCirResultForc f = c.DataForc;
        f.INSUR = 40.0f;
        c.DataForc = f;
        TCirFormModel m(*window);
        m.FirstInit(c, 3, false);
        // Written again after loading, so the value is known to be 40 just before the position
        // changes.
        m.RecCir.DataForc.INSUR = 40.0f;
        SetPosThermique(m, k.position, bib());
        EXPECT_EQ(m.RecCir.PosThermique, k.position);
        EXPECT_EQ(m.RecCir.DataForc.INSUR, k.garde ? 40.0f : 0.0f) << int(k.style) << " " << int(k.position);
        EXPECT_TRUE(m.FModified);
    }
}

} // namespace
} // namespace fer::circuittest
