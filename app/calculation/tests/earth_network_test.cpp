// The remembered earth network offered to the next circuit or supply.
#include "calculation/earth_network.h"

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
        doc.FOptCalc.OptCalcCab.XTeParM = 0.15f;
    }
    static TResTerre Entered()
    {
        TResTerre r{};
        r.TypeResTerre = TTypeReseauTerre::rt_CuNuTe;
        r.Rte = 0.5f;
        r.Xte = 0.2f;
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
    EXPECT_FLOAT_EQ(doc.FRecCan.LastResTerre.LastRte, 0.0f);
    EXPECT_EQ(doc.FRecCan.LastResTerre.LastNte[0], 0);
}

} // namespace
