// The switch choice of a circuit on the shipped switch file: the smallest
// switch whose derated rating carries the current, its short-time withstand,
// the residual-current device asked for, and what a failed choice reports.
#include "calcrules/tests/calc_fixture.h"
#include "calculation/c_amont.h"
#include "protection/pole_arrangements.h"
#include "protection/switch_choice.h"
#include "services/folders.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// An upstream protection that clears every current in a given time.
class TFixedTimeAmont : public TCAmont {
public:
    explicit TFixedTimeAmont(double t) : FT(t) {}
    double GetTFonctProtAmont(int, double) override { return FT; }
    double FT;
};

class SwitchChoice : public calctest::CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        saved = Folders().RepBase();
        Folders().SetRepBase(QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Base/"));
        window->FOptCalc.OptCalcProt.AutomatProt = true;
    }
    void TearDown() override
    {
        window->FAmont.reset();
        Folders().SetRepBase(saved);
        CalcFixture::TearDown();
    }
    TRecCir Feeder(float ib, std::uint8_t protUC = 1, double irDiff = 0)
    {
        TRecCir rec = Circuit("C1", "TD1", 5);
        rec.DataSais.CabContenu = TContenu::tc3PNT;
        rec.DataSais.ProtBase = 11;
        rec.DataSais.ProtUC = protUC;
        rec.CtrlX1.zzIrDiff = irDiff;
        rec.CtrlX1.FicConst.setText("DiziInter.itr");
        rec.CtrlX1.ProtNeutre = pc4P4D;
        rec.CirConformite.ColPdCNominal = 4;
        rec.DataResult.IBC = ib;
        rec.DataResult.ICCMaxAm = 10;
        rec.DataHors.KSurC = 1;
        return rec;
    }
    bool Choose(TRecCir& rec, QString& ref)
    {
        TSwitchChoiceArgs a;
        a.U = 400;
        a.Poles.set(1, pc4P4D);
        TRecTab noBoard{};
        return ChoixInterrupteur(*window, rec, noBoard, a, ref);
    }
    QString saved;
};

} // namespace

TEST_F(SwitchChoice, TheSmallestSwitchThatCarriesTheCurrent)
{
    const struct {
        float ib;
        std::uint8_t protUC;
        double irDiff;
        const char* ref; // "" none
        double icwKA;
    } cases[] = {
        {50, 1, 0, "DZI63", 0.756},   // Icw 12 Ie for 1 s
        {40, 1, 0, "DZI40", 0.480},
        {50, 3, 30, "DZR3063", 0.756}, // 30 mA asked for: the residual-current breaker, Icw taken as 12 In
        {700, 1, 0, "", 0},            // above the file's largest rating
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ib);
        shown.clear();
        can().IErrDon = 0;
        TRecCir rec = Feeder(c.ib, c.protUC, c.irDiff);
        QString ref;
        EXPECT_EQ(Choose(rec, ref), *c.ref != 0) << shown.join("\n").toStdString();
        EXPECT_EQ(ref, QString::fromLatin1(c.ref));
        if (*c.ref) {
            EXPECT_EQ(rec.DataForc.RefInterne.text(), QString::fromLatin1(c.ref));
            EXPECT_NEAR(rec.CtrlX1.PCProtection, c.icwKA, 1e-4);
            EXPECT_EQ(can().IErrDon, 0);
        } else {
            EXPECT_EQ(can().IErrDon, 11);
            ASSERT_FALSE(shown.isEmpty());
            EXPECT_TRUE(shown.join("\n").contains("Ib (700A) trop important")) << shown.join("\n").toStdString();
        }
    }
}

TEST_F(SwitchChoice, ShortTimeWithstandAgainstTheUpstreamClearingTime)
{
    window->FOptCalc.OptCalcProt.VerIcw = true;
    const struct {
        double upstreamTime; // s, negative: no curve upstream
        bool chosen;
        const char* message;
    } cases[] = {
        {0.5, true, ""},
        {2.0, false, "Tenue Ik courte durée Icw insuffisant."},
        {-1, true, "Aucune vérification n'a été effectuée sur Icw"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.upstreamTime);
        shown.clear();
        window->FAmont = std::make_unique<TFixedTimeAmont>(c.upstreamTime);
        TRecCir rec = Feeder(50);
        QString ref;
        EXPECT_EQ(Choose(rec, ref), c.chosen);
        const QString joined = shown.join("\n");
        EXPECT_EQ(joined.isEmpty(), !*c.message) << joined.toStdString();
        EXPECT_TRUE(joined.contains(QString::fromUtf8(c.message))) << joined.toStdString();
    }
}

TEST_F(SwitchChoice, AForcedSwitchMissingFromTheFile)
{
    TRecCir rec = Feeder(50);
    rec.DataForc.ProtecForce = true;
    rec.DataForc.RefInterne.setText("DZX1");
    QString ref;
    EXPECT_FALSE(Choose(rec, ref));
    EXPECT_EQ(can().IErrDon, 11);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.front().contains("La protection forcée du circuit est incorrecte."));
}

TEST(SwitchTables, NamesByVoltage)
{
    EXPECT_EQ(NomTableInterCDI("DiziInter.itr", 400), "diziinter380.CDI");
    EXPECT_EQ(NomTableInterCDI("DiziInter.itr", 230), "diziinter220.CDI");
    EXPECT_EQ(NomTableInterCDI("DiziInter.itr", 690), "diziinter660.CDI");
    EXPECT_EQ(NomTableInterCDI("DiziInter.itr", 1000), "diziinter");
}
