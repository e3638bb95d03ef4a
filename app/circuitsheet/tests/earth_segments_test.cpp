// The earth network segments of a circuit: the coherence warning by flag,
// the section labels, the default reactance.
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/earth_segments.h"

namespace fer::circuittest {
namespace {

// Each triple is length, number and section, given in the order CPP1, CPP2, CP. Segments left out
// stay zero, and no more than three triples fit, since the pointer array has three entries.
TResTerre Reseau(std::initializer_list<std::array<double, 3>> segments)
{
    TResTerre r{};
    TElementResTerre* e[3] = {&r.CPP1, &r.CPP2, &r.CP};
    int i = 0;
    for (const auto& s : segments) {
        e[i]->Long = int16_t(s[0]);
        e[i]->Nbre = int16_t(s[1]);
        e[i]->SectionCu = float(s[2]);
        ++i;
    }
    return r;
}

TEST(EarthSegments, TheCompositionIsCheckedSegmentBySegment)
{
    struct Case {
        const char* what;
        TResTerre res;
        int segment;
        // Each segment has its own comparison bits: 1 and 2 for CPP1, 3 and 4 for CPP2, 5 and 6
        // for CP. Bit 0 tells of a null length and 0x80 of a null number.
        uint8_t flags;
    };
    // An absent segment is not compared: with CPP1 at zero, the 16 of CPP2 raises just bit 4
    // against the 35 of CP. In the last but one case 35 exceeds both 16 and 25, hence bits 5 and
    // 6.
    const Case cases[] = {
        {"coherent", Reseau({{10, 1, 50}, {20, 1, 35}, {5, 1, 16}}), 2, 0},
        {"CPP2 with CPP1 absent and a larger CP", Reseau({{0, 0, 0}, {20, 1, 16}, {5, 1, 35}}), 2, 1 << 4},
        {"a length null with a section", Reseau({{0, 1, 16}, {0, 0, 0}, {0, 0, 0}}), 1, 1},
        {"a count null: never with the length line", Reseau({{10, 0, 16}, {20, 1, 35}, {5, 1, 50}}), 1,
         0x80 | (1 << 1) | (1 << 2)},
        {"CPP1 smaller below CPP2", Reseau({{10, 1, 16}, {20, 1, 35}, {0, 0, 0}}), 2, 1 << 3},
        {"CP larger than both", Reseau({{10, 1, 16}, {20, 1, 25}, {5, 2, 35}}), 3, (1 << 5) | (1 << 6)},
        {"another number", Reseau({{0, 1, 16}}), 4, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(int(FlagsCompositionResTerre(c.res, c.segment)), int(c.flags)) << c.what;
    // A section that is not a number is never coherent.
    TResTerre nan = Reseau({{10, 1, 16}, {20, 1, 0}});
    // Every ordering comparison with a NaN is false, so a plain "smaller than" test would miss
    // this section. The check has to raise the flag when the sections are not in the right order,
    // including when they can't be compared.
    nan.CPP2.SectionCu = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(FlagsCompositionResTerre(nan, 1), 1 << 1);
}

TEST(EarthSegments, TheWarningHasOneLineByFlagInItsOrder)
{
    EXPECT_TRUE(TexteCompositionResTerre(0, 1).isEmpty());
    // The line for the null number comes before the section lines although 0x80 is the highest
    // bit, so the order of the text is not the order of the bits. Lines end in a carriage return
    // alone.
    EXPECT_EQ(TexteCompositionResTerre(0x80 | (1 << 1) | (1 << 2), 1),
              "Incohérences dans la composition du réseau de terre:\r"
              "  - Nombre CPP1 nul\r"
              "  - Section CPP1 < Section CPP2\r"
              "  - Section CPP1 < Section CP\r"
              "\r"
              "Vérifiez les longueurs et sections des tronçons du réseau de terre");
    EXPECT_EQ(TexteCompositionResTerre(1 | (1 << 6), 3),
              "Incohérences dans la composition du réseau de terre:\r"
              "  - Longueur CP nulle\r"
              "  - Section CP > Section CPP2\r"
              "\r"
              "Vérifiez les longueurs et sections des tronçons du réseau de terre");
}

class EarthSegmentFields : public CircuitFixture {};

TEST_F(EarthSegmentFields, AnAwgTextIsLookedUpByItsLabelAndAReactanceNotAbove0IsTheDefault)
{
    TRecCir c = Circuit("C3", "TGBT", 1);
    c.ReseauTerre = Reseau({{10, 1, 16}});
    c.DataResult.EtatCir = 0;
    // The project's default reactance, which the call with 0 below must pick up.
    window->FOptCalc.OptCalcCab.XTeParM = 0.08f;
    TCirFormModel m(*window);
    m.FirstInit(c, 3, false);
    QString asked;
    // Stands in for the section table: it records the label asked for and answers 0 for one it
    // doesn't know.
    const auto sections = [&asked](const QString& label) {
        asked = label;
        return label == QLatin1String("4 AWG") ? 21.15 : 0.0;
    };
    // The text comes back as typed, while the section stored is the table's 21.15, not a number
    // parsed from the brackets.
    EXPECT_EQ(SetSectionTroncon(m, 1, QStringLiteral("4 AWG (21.15 mm²)"), sections, true), "4 AWG (21.15 mm²)");
    EXPECT_EQ(asked, "4 AWG") << "the label before \" (\"";
    EXPECT_FLOAT_EQ(m.RecCir.ReseauTerre.CPP1.SectionCu, 21.15f);
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2);
    SetSectionTroncon(m, 2, QStringLiteral("nope"), sections, false);
    EXPECT_FLOAT_EQ(m.RecCir.ReseauTerre.CPP2.SectionCu, 0) << "an unknown label";
    SetXTeParMTroncon(m, 3, 0);
    EXPECT_FLOAT_EQ(m.RecCir.ReseauTerre.CP.XTeParM, 0.08f);
    SetXTeParMTroncon(m, 3, 0.12f);
    EXPECT_FLOAT_EQ(m.RecCir.ReseauTerre.CP.XTeParM, 0.12f);
}

TEST_F(EarthSegmentFields, ALengthOrCountTypedIsAWholeNumberNeverNegative)
{
    TRecCir c = Circuit("C3", "TGBT", 1);
    c.ReseauTerre = Reseau({{10, 1, 16}, {20, 1, 16}, {5, 1, 16}});
    c.DataResult.EtatCir = 0;
    TCirFormModel m(*window);
    m.FirstInit(c, 3, false);
    struct Case {
        const char* text;
        bool error;
        int stored;
    };
    // Reading stops at the first character that can't belong to a whole number, so "7,9" gives 7.
    // A negative becomes 0, and 40000 is held at 32767, the top of the 16-bit field. The two
    // refused texts expect 32767 because that is what the case before them left, so the order of
    // the rows matters.
    const Case cases[] = {
        {"-5", false, 0},        {"12 (remarque)", false, 12}, {"30 m", false, 30}, {"7,9", false, 7},
        {"40000", false, 32767}, {"abc", true, 32767},         {"", true, 32767},
    };
    for (const Case& k : cases) {
        const TSaisieTroncon s = SetLongTroncon(m, 2, QString::fromUtf8(k.text));
        EXPECT_EQ(s.Error, k.error) << k.text;
        // An error and its text go together: neither comes without the other.
        EXPECT_EQ(s.Error, !s.ErrorText.isEmpty()) << k.text;
        EXPECT_EQ(m.RecCir.ReseauTerre.CPP2.Long, k.stored) << k.text << ": a refused text keeps the value";
    }
    EXPECT_EQ(m.RecCir.ReseauTerre.CPP1.Long, 10) << "only its segment";
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2);
    EXPECT_TRUE(m.FModified);
    // The number follows the same reading rule as the length, and setting it must leave the length
    // of CP at 5.
    EXPECT_EQ(SetNbreTroncon(m, 3, QStringLiteral("2 (en parallèle)")).Value, 2);
    EXPECT_EQ(m.RecCir.ReseauTerre.CP.Nbre, 2);
    EXPECT_EQ(m.RecCir.ReseauTerre.CP.Long, 5);
    SetZteMesure(m, 1.25f);
    EXPECT_FLOAT_EQ(m.RecCir.ReseauTerre.ZteMesure, 1.25f);
    // Nothing is written on a locked circuit.
    TRecCir locked = c;
    locked.DataSais.Verrou = true;
    TCirFormModel l(*window);
    l.FirstInit(locked, 3, false);
    // The setter is called without a look at its result: what counts is that the 10 loaded is
    // still there.
    SetLongTroncon(l, 1, QStringLiteral("99"));
    EXPECT_EQ(l.RecCir.ReseauTerre.CPP1.Long, 10);
}

TEST_F(EarthSegmentFields, ACircuitThatCanNoLongerCarryAnEarthNetworkLosesItsType)
{
    // The starting point is a circuit that may have an earth network: the project option is on and
    // the normal supply has a network of its own.
    window->FOptCalc.OptCalcCab.PresenceReseauTerre = true;
    window->FNormale->FData.ReseauTerre.TypeResTerre = TTypeReseauTerre::rt_MesureTe;
    TRecCir c = Circuit("C3", "TGBT", 1);
    c.DataSais.ModeCir = 1;
    c.ReseauTerre.TypeResTerre = TTypeReseauTerre::rt_MesureTe;
    TCirFormModel m(*window);
    m.FirstInit(c, 3, false);
    EXPECT_FALSE(UpdateReseauTerre(m)) << "still possible";
    EXPECT_EQ(m.RecCir.ReseauTerre.TypeResTerre, TTypeReseauTerre::rt_MesureTe);
    // Made internal: no earth network any more.
    m.RecCir.CirInterne = true;
    // True tells the caller that the type was taken away; the call before returned false because
    // nothing had to change.
    EXPECT_TRUE(UpdateReseauTerre(m));
    EXPECT_EQ(m.RecCir.ReseauTerre.TypeResTerre, TTypeReseauTerre::rt_SansResTe);
    EXPECT_TRUE(m.FModified);
}

} // namespace
} // namespace fer::circuittest
