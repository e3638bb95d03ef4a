// The automatic breaker choice under an IT upstream: a breaker whose one-pole
// breaking capacity in IT is below the double-fault current is refused, the
// next one of the same rating that breaks it is chosen.
#include "association_fixture.h"
#include "calcrules/tests/calc_fixture.h"
#include "device_file_fixture.h"
#include "protection/pole_arrangements.h"
#include "protection/protection_choice.h"
#include "services/folders.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// A four-pole modular breaker of 32 A breaking 10 kA, `it` kA on one pole in IT.
TTypDIS Breaker(const char* ref, double it)
{
    TTypDIS d = fer::testing::ModularBreaker(ref, "DZI", 32, 6, 10); // 4P4D
    for (int c = 1; c <= 8; ++c)
        d.PdcIT.set(c, it);
    return d;
}

class ItDoubleFault : public calctest::CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        saved = Folders().RepBase();
        Folders().SetRepBase(folder.Path());
        ASSERT_TRUE(folder.Write<TTypDIS>("Dizi.dmi", {Breaker("DZI32A", 1.5), Breaker("DZI32B", 6)}));
        fer::testing::UpstreamBreakerOfTheSameMaker(*window, "Dizi.dmi", 0);
        window->FOptCalc.OptCalcProt.AvecCoord = false;
        window->FAmont->FSchemaA = 4; // IT with neutral
    }
    void TearDown() override
    {
        window->FAmont.reset();
        Folders().SetRepBase(saved);
        CalcFixture::TearDown();
    }
    QString Choose(double doubleFaultkA, TRecCir& rec)
    {
        rec = Circuit("C1", "TD1", 5);
        rec.DataSais.CabContenu = TContenu::tc3PNT;
        rec.DataSais.ProtBase = 2;
        rec.CtrlX1.FicConst.setText(QStringLiteral("Dizi.dmi"));
        rec.CtrlX1.ProtNeutre = pc4P4D;
        rec.CirConformite.ColPdCNominal = rec.CirConformite.ColPdCIT = 4;
        rec.DataResult.IBC = 30;
        rec.DataHors.KSurC = 1;
        rec.IsVerifIcu = true;
        TChoixProtArgs a;
        a.PolesPossibles.set(1, pc4P4D);
        a.ProtBase = 2;
        a.IkMax = 5000;               // A: within both breakers' 10 kA
        a.IccMonoIT = doubleFaultkA;  // kA
        TRecTab noBoard{};
        double tol = 0;
        return ChoixProtection(*window, a, rec, noBoard, tol);
    }
    fer::testing::DeviceFolder folder;
    QString saved;
};

TEST_F(ItDoubleFault, TheBreakerThatCannotBreakTheDoubleFaultIsRefused)
{
    struct Case {
        double doubleFaultkA;
        const char* chosen;
    } cases[] = {
        {3.0, "DZI32B"}, // 1.5 kA < 3 kA: the first is refused
        {1.2, "DZI32A"}, // both break 1.2 kA: the first of the file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doubleFaultkA);
        can().IErrDon = 0;
        TRecCir rec{};
        EXPECT_EQ(Choose(c.doubleFaultkA, rec), QLatin1String(c.chosen));
        EXPECT_EQ(can().IErrDon, 0);
        EXPECT_EQ(rec.DataForc.RefInterne.text(), QLatin1String(c.chosen));
    }
    // Beyond both: none.
    TRecCir rec{};
    EXPECT_TRUE(Choose(8.0, rec).isEmpty());
}

} // namespace
