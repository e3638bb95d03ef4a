#include "calcrules/tests/sizing_fixture.h"

#include "calcrules/voltage_drop.h"
#include "calcrules/voltage_drop_sizing.h"
#include "sizing/calc_errors.h"

namespace fer::calctest {
namespace {

// The 20 A circuit of 100 m on 6 mm² conductors whose voltage drop limits its length.
class ProtectedLength : public SizingFixture {
protected:
    void SetUp() override
    {
        SizingFixture::SetUp();
        rec.DataSais.ProtUC = 7;
        rec.DataForc.NBCPH = rec.DataForc.NBCN = rec.DataForc.NBCPE = 1;
        rec.DataForc.SPH = rec.DataForc.SN = rec.DataForc.SPE = 6;
    }
    // A limit of the drop between the lengths `l` and `l` + 1.
    void LimitAt(int l)
    {
        TRecCir a = rec, b = rec;
        a.DataSais.Longueur = int16_t(l);
        b.DataSais.Longueur = int16_t(l + 1);
        const double da = ChuteTensionCir(*window, 1, a, 6), db = ChuteTensionCir(*window, 1, b, 6);
        ASSERT_LT(da, db);
        rec.DataSais.DUmax = float((da + db) / 2);
    }
};

TEST_F(ProtectedLength, TheSearchEndsOnTheLastProtectedMetre)
{
    for (const int l : {137, 300, 101}) {
        LimitAt(l);
        CalculLMaxProtegee(*window, rec);
        EXPECT_EQ(rec.CtrlX2.LMaxProtegee.text(), QStringLiteral("%1 m (#4)").arg(l)) << l;
    }
}

TEST_F(ProtectedLength, TheDropValuesLeftInTheProjectAreThoseOfTheLengthThatEndsTheSearch)
{
    // 100 m in steps of 20 m: 140 m fails and the search comes back to it
    // twice; it also comes back to 138 m, seen failing already, and ends there.
    can().MaxCondParalManu = 3;
    can().AffListeSections = true;
    for (const int l : {137, 300}) {
        LimitAt(l);
        CalculLMaxProtegee(*window, rec);
        ASSERT_EQ(rec.CtrlX2.LMaxProtegee.text(), QStringLiteral("%1 m (#4)").arg(l));
        const TRecCan apres = can();

        TRecCir fin = rec;
        TCirResultForc& f = fin.DataForc;
        f.NBCPHForce = f.SPHForce = f.NBCNForce = f.SNForce = f.NBCPEForce = f.SPEForce = f.ProtecForce = true;
        fin.DataSais.Longueur = int16_t(l + 1);
        TErreursSignalees deja;
        CalculSectionDU(*window, fin, deja);
        for (int n = 1; n <= 3; ++n) {
            const TypFntrSec a = apres.DtaCons2.vChoixSec(lcsChuteTension, n);
            const TypFntrSec b = can().DtaCons2.vChoixSec(lcsChuteTension, n);
            EXPECT_EQ(a.Sec, b.Sec) << l << " " << n;
            EXPECT_EQ(a.nCb, b.nCb) << l << " " << n;
        }
        EXPECT_GT(can().DtaCons2.vChoixSec(lcsChuteTension, 1).Sec, 6.0) << "one conductor needs more than 6 mm²";
        EXPECT_EQ(apres.NBCDU, can().NBCDU);
        EXPECT_EQ(apres.SDU, can().SDU);
    }
}

TEST_F(ProtectedLength, NothingElseOfTheCircuitOrTheProjectChanges)
{
    LimitAt(180);
    window->FIgnorerAlerte = false;
    can().IErrDon = 7;
    can().LESnecessaire = true;
    const TRecCir before = rec;
    CalculLMaxProtegee(*window, rec);
    TRecCir expected = before;
    expected.CtrlX2.LMaxProtegee.setText("180 m (#4)");
    EXPECT_EQ(std::memcmp(&expected, &rec, sizeof rec), 0);
    EXPECT_FALSE(window->FIgnorerAlerte);
    EXPECT_EQ(can().IErrDon, 7);
    EXPECT_TRUE(can().LESnecessaire);
    EXPECT_FALSE(can().IsCalcLMaxProtegeeEnCours);
    EXPECT_TRUE(shown.isEmpty()) << "no message during the search";
}

TEST_F(ProtectedLength, ACircuitJustBelowItsLimitIsNotCreditedWithTheWholeFirstStep)
{
    // 50 m: steps of 40 m; protected up to 52 m only. Taking the first length
    // tested minus one would claim 89 m.
    rec.DataSais.Longueur = 50;
    LimitAt(52);
    CalculLMaxProtegee(*window, rec);
    EXPECT_EQ(rec.CtrlX2.LMaxProtegee.text(), "52 m (#4)");
    rec.DataSais.Longueur = 0; // a length of 0 starts with steps of 10 m
    LimitAt(3);
    CalculLMaxProtegee(*window, rec);
    EXPECT_EQ(rec.CtrlX2.LMaxProtegee.text(), "3 m (#4)");
}

TEST_F(ProtectedLength, ProtectedUpToTheLongestLengthGivesNoText)
{
    rec.DataSais.DUmax = 1000;
    rec.CtrlX2.LMaxProtegee.setText("stale");
    CalculLMaxProtegee(*window, rec);
    EXPECT_EQ(rec.CtrlX2.LMaxProtegee.text(), "");
}

} // namespace
} // namespace fer::calctest
