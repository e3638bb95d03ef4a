// The remembered earth network offered to the next circuit or supply.
#include "calculation/earth_network.h"
#include "calculation/supply_contents.h"
#include "records/rec_cir.h"

#include <cmath>

#include "projectwindow/mdi_child.h"
#include "records/cir_parts.h"
#include "platform/testing/test_application.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

struct EarthNetworkDefaults : ::testing::Test {
    // The window needs the application first.
    EarthNetworkDefaults() : app((platform::test_support::app(), 0)) {}
    void SetUp() override
    {
        doc.FOptCalc.OptCalcCab.PresenceReseauTerre = true;
        // The default differs from the reactances in Entered(), so a checked value tells where it
        // came from.
        doc.FOptCalc.OptCalcCab.XTeParM = 0.15f;
    }
    static TResTerre Entered()
    {
        TResTerre r{};
        r.TypeResTerre = TTypeReseauTerre::rt_CuNuTe;
        r.Rte = 0.5f;
        r.Xte = 0.2f;
        // Elements are given as length, number, section and reactance. The lengths are not zero,
        // to show that they are not carried over, and CPP2 has no reactance, to bring in the
        // default.
        r.CPP1 = TElementResTerre{120, 2, 25.0f, 0.12f};
        r.CPP2 = TElementResTerre{80, 1, 35.0f, 0.0f};
        r.CP = TElementResTerre{30, 3, 16.0f, 0.09f};
        return r;
    }
    int app;
    TMDIChild doc;
};

TEST_F(EarthNetworkDefaults, AnEmptyNetworkTakesTheRememberedOneButNoLengths)
{
    MemoResTerre(doc, Entered());
    TResTerre next{};
    next.TypeResTerre = TTypeReseauTerre::rt_CuNuTe;
    InitResTerreDefaut(doc, next);
    EXPECT_FLOAT_EQ(next.Rte, 0.5f);
    EXPECT_FLOAT_EQ(next.Xte, 0.2f);
    // A length belongs to one circuit, and a zero length also marks the element as absent.
    EXPECT_EQ(next.CPP1.Long, 0);
    EXPECT_EQ(next.CPP1.Nbre, 2);
    EXPECT_FLOAT_EQ(next.CPP1.SectionCu, 25.0f);
    EXPECT_FLOAT_EQ(next.CPP1.XTeParM, 0.12f);
    EXPECT_EQ(next.CP.Nbre, 3);
    EXPECT_FLOAT_EQ(next.CP.SectionCu, 16.0f);
    // A remembered reactance that is not positive gives the project's default.
    EXPECT_FLOAT_EQ(next.CPP2.XTeParM, 0.15f);
}

TEST_F(EarthNetworkDefaults, APresentElementKeepsItsNumberAndSectionButTakesTheRememberedReactance)
{
    MemoResTerre(doc, Entered());
    TResTerre next{};
    next.TypeResTerre = TTypeReseauTerre::rt_CuNuTe;
    next.Rte = 0.8f;
    next.Xte = 0.3f;
    // The 50 m length makes this element present, so its 4 × 50 must survive; its own 0.2 still
    // gives way to the remembered 0.12.
    next.CPP1 = TElementResTerre{50, 4, 50.0f, 0.2f};
    InitResTerreDefaut(doc, next);
    EXPECT_FLOAT_EQ(next.Rte, 0.8f);
    EXPECT_FLOAT_EQ(next.Xte, 0.3f);
    EXPECT_EQ(next.CPP1.Nbre, 4);
    EXPECT_FLOAT_EQ(next.CPP1.SectionCu, 50.0f);
    EXPECT_FLOAT_EQ(next.CPP1.XTeParM, 0.12f);
}

TEST_F(EarthNetworkDefaults, WithoutDeclaredNetworksOnlyMissingReactancesTakeTheDefault)
{
    MemoResTerre(doc, Entered());
    // With the option off the remembered network is ignored, although one was stored just before.
    // The reactance of 0.3 stays, and the zero ones become 0.15.
    doc.FOptCalc.OptCalcCab.PresenceReseauTerre = false;
    TResTerre next{};
    next.TypeResTerre = TTypeReseauTerre::rt_CuNuTe;
    next.CPP1.XTeParM = 0.3f;
    InitResTerreDefaut(doc, next);
    EXPECT_FLOAT_EQ(next.Rte, 0.0f);
    EXPECT_EQ(next.CPP1.Nbre, 0);
    EXPECT_FLOAT_EQ(next.CPP1.XTeParM, 0.3f);
    EXPECT_FLOAT_EQ(next.CPP2.XTeParM, 0.15f);
    EXPECT_FLOAT_EQ(next.CP.XTeParM, 0.15f);
}

TEST_F(EarthNetworkDefaults, ANetworkOfNoKindIsNotRemembered)
{
    TResTerre none = Entered();
    none.TypeResTerre = TTypeReseauTerre::rt_SansResTe;
    MemoResTerre(doc, none);
    // Nothing was stored earlier in this test, so the memory must still hold its initial zeros.
    EXPECT_FLOAT_EQ(doc.FRecCan.LastResTerre.LastRte, 0.0f);
    EXPECT_EQ(doc.FRecCan.LastResTerre.LastNte[0], 0);
}

} // namespace

namespace {

struct BareCopper : ::testing::Test {
    BareCopper() : app((platform::test_support::app(), 0)) {}
    void SetUp() override
    {
        // The resistivity is in mΩ·mm²/m and the reactance in mΩ/m, while Rte and Xte come out in
        // Ω; hence the factors of 1000 in the checks.
        doc.FRecCan.DefVar.R0_20_CU = 18.51f;
        doc.FOptCalc.OptCalcCab.XTeParM = 0.1f;
        net.TypeResTerre = TTypeReseauTerre::rt_CuNuTe;
        net.CPP1 = TElementResTerre{50, 1, 25, 0};
        net.CPP2 = TElementResTerre{100, 2, 35, 0};
    }
    int app;
    TMDIChild doc;
    TResTerre net{};
};

double Sig3(double v)
{
    // The logarithm of 0 is not finite, so 0 is answered directly.
    if (v == 0)
        return 0;
    // Scales to three significant digits: for 63.46 the logarithm's floor is 1, p is 10, and 634.6
    // rounds to 635, giving 63.5.
    const double p = std::pow(10.0, 2 - std::floor(std::log10(std::fabs(v))));
    return std::round(v * p) / p;
}

TEST_F(BareCopper, TwoRunsInSeriesOfConductorsInParallel)
{
    struct Case {
        float rho;
        double rte, xte; // mΩ
    };
    // 50 × ρ / 1 / 25 + 100 × ρ / 2 / 35, and 0.1 mΩ/m over 50 m and 100 m / 2.
    for (const Case& c : {Case{18.5f, 63.4, 10.0}, Case{18.51f, 63.5, 10.0}, Case{22.5f, 77.1, 10.0}}) {
        doc.FRecCan.DefVar.R0_20_CU = c.rho;
        // The calculation writes its results and default reactances into its argument, so each
        // case works on a copy and `net` keeps its zero reactances.
        TResTerre r = net;
        CalculRXResTerre(doc, r, true);
        EXPECT_DOUBLE_EQ(Sig3(r.Rte * 1000.0), c.rte) << c.rho;
        EXPECT_DOUBLE_EQ(Sig3(r.Xte * 1000.0), c.xte) << c.rho;
        EXPECT_FLOAT_EQ(r.CPP1.XTeParM, 0.1f) << "a present run without reactance takes the default";
    }
    EXPECT_DOUBLE_EQ(SectionCuResTerre(doc, net), 25);
    EXPECT_DOUBLE_EQ(SectionMinResTerre(net), 25);
    // Runs are compared by number × section: 1 × 25 = 25 against 2 × 35 = 70, so run 1 is the
    // smallest. CP has no length and does not take part.
    EXPECT_EQ(SectionTerreSuffisante(net), 1);
}

TEST_F(BareCopper, TheProtectiveRunCountsOnlyWhenAsked)
{
    net.CP = TElementResTerre{10, 1, 16, 0};
    TResTerre without = net, with = net;
    CalculRXResTerre(doc, without, false);
    CalculRXResTerre(doc, with, true);
    // 10 m of 16 mm² add 18.51 × 10 / 16 = 11.6 mΩ.
    EXPECT_NEAR(with.Rte - without.Rte, 18.51 * 10 / 16 / 1000, 1e-7);
    EXPECT_FLOAT_EQ(without.CP.XTeParM, 0) << "nor its default reactance";
    double r = 0, x = 0;
    // `with` already carries the default reactance of 0.1 that CalculRXResTerre filled in, hence 1
    // mΩ over 10 m.
    CalculRXCPResTerre(doc, with, r, x);
    EXPECT_NEAR(r, 18.51 * 10 / 16 / 1000, 1e-9);
    EXPECT_NEAR(x, 0.1 / 1000 * 10, 1e-9);
    with.TypeResTerre = TTypeReseauTerre::rt_SansResTe;
    // `r` still holds the previous result, so a 0 here shows that the output is reset for a
    // network of no kind.
    CalculRXCPResTerre(doc, with, r, x);
    EXPECT_EQ(r, 0);
}

TEST_F(BareCopper, ARunWithoutLengthCountsForNothing)
{
    // Numbers and sections stay filled in: the length alone decides whether a run counts.
    net.CPP1.Long = 0;
    net.CPP2.Long = 0;
    CalculRXResTerre(doc, net, true);
    EXPECT_EQ(net.Rte, 0);
    EXPECT_EQ(net.Xte, 0);
    EXPECT_EQ(SectionCuResTerre(doc, net), 0);
    EXPECT_EQ(SectionTerreSuffisante(net), 0);
}

TEST_F(BareCopper, AMeasuredNetworkIsNotAResistanceOfRuns)
{
    TResTerre m{};
    m.TypeResTerre = TTypeReseauTerre::rt_MesureTe;
    m.ZteMesure = 2.5f;
    CalculRXResTerre(doc, m, true);
    EXPECT_EQ(m.Rte, 0) << "the fault loop takes ZteMesure itself";
}

TEST_F(BareCopper, TiesGoToTheLaterRunButTheSearchUsesTheFirst)
{
    // All three runs total 70 mm²: 2 × 35, 2 × 35 and 7 × 10. The last of them, CP, is therefore
    // the one reported.
    net.CPP1 = TElementResTerre{50, 2, 35, 0};
    net.CP = TElementResTerre{20, 7, 10, 0};
    net.SteTheo = 12;
    EXPECT_EQ(SectionTerreSuffisante(net), 3);
    // While the theoretical section is being searched, the trial value replaces the entered
    // sections: 12 × 2 = 24 instead of 70.
    doc.FRecCan.IsCalcSteTheoEnCours = true;
    EXPECT_DOUBLE_EQ(SectionCuResTerre(doc, net), 24) << "SteTheo × CPP1's number";
}

TEST(EarthContents, WithoutAndWithProtectiveConductor)
{
    using C = TContenu;
    struct Case {
        C in, sansPE, avecPE;
    };
    // 3PPEN is the case that does not swap simply: removing the protective conductor leaves 3PN,
    // but asking for one keeps the PEN.
    for (const Case& c : {Case{C::tc3PT, C::tc3P, C::tc3PT}, Case{C::tc3PNT, C::tc3PN, C::tc3PNT},
                          Case{C::tc3P, C::tc3P, C::tc3PT}, Case{C::tc3PN, C::tc3PN, C::tc3PNT},
                          Case{C::tcPNT, C::tcPN, C::tcPNT}, Case{C::tcPN, C::tcPN, C::tcPNT},
                          Case{C::tc3PPEN, C::tc3PN, C::tc3PPEN}, Case{C::tc2P, C::tc2P, C::tc2PT},
                          Case{C::tc2PT, C::tc2P, C::tc2PT}, Case{C::tc1P, C::tc1P, C::tc1PT},
                          Case{C::tc1PT, C::tc1P, C::tc1PT}}) {
        EXPECT_EQ(ContenuSansPE(c.in), c.sansPE) << int(c.in);
        EXPECT_EQ(ContenuAvecPE(c.in), c.avecPE) << int(c.in);
    }
    TRecCir rec{};
    rec.ReseauTerre.TypeResTerre = TTypeReseauTerre::rt_CuNuTe;
    // A declared earth network makes the displayed contents include a PE that the cable lacks;
    // without a network they are shown unchanged.
    EXPECT_EQ(ContenuAfficheAvecTerre(rec, C::tc3P), C::tc3PT);
    EXPECT_EQ(ContenuAfficheAvecTerre(rec, C::tcPN), C::tcPNT);
    EXPECT_EQ(ContenuAfficheAvecTerre(rec, C::tc3PN), C::tc3PNT);
    rec.ReseauTerre.TypeResTerre = TTypeReseauTerre::rt_SansResTe;
    EXPECT_EQ(ContenuAfficheAvecTerre(rec, C::tc3P), C::tc3P);
}

} // namespace
