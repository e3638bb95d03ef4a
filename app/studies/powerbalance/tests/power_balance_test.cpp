// The power balance of the shipped sample: the main board's authorised
// current from its 630 kVA supply, TD1's from its feeding circuit C5, and the
// single-phase loads counting a third on the three-phase board.
#include "sample_project_fixture.h"
#include "document/balance_state.h"
#include "circuits/list_circuits.h"
#include "studies/powerbalance/forms/power_balance.h"
#include "studies/powerbalance/power_balance_calc.h"
#include "studies/powerbalance/power_balance_commands.h"
#include "studies/powerbalance/forms/power_balance_dialog.h"

#include "document/source_data.h"
#include "records/rec_source.h"
#include "records/tt_rec.h"

#include "platform/dialogs/modal_dialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace fer::test {
namespace {

class PowerBalance : public SampleProjectTest {
protected:
    void SetUp() override
    {
        SampleProjectTest::SetUp();
        if (HasFatalFailure())
            return;
        TRecCir c5 = Cir("C5");
        c5.CtrlX2.RepAval.setText(QStringLiteral("TD1"));
        Write(c5);
    }
    TRecCir Cir(const QString& ref)
    {
        TRecCir rec{};
        EXPECT_TRUE(doc->LitCir(doc->Circuits().IndexOf(ref), rec)) << qPrintable(ref);
        return rec;
    }
    void Write(const TRecCir& rec)
    {
        const int n = doc->Circuits().IndexOf(rec.DataSais.RepCir.text());
        ASSERT_GT(n, 0);
        ASSERT_TRUE(doc->EcritCir(n, rec, false, nullptr));
    }
    static const TBilan* Line(const TCalBilanP& calc, const QString& ref)
    {
        for (const TBilan& b : calc.Lignes)
            if (b.Repere.text() == ref)
                return &b;
        return nullptr;
    }
};

TEST_F(PowerBalance, TheSampleBoardsDrawWhatTheirSupplyAndFeederAllow)
{
    TCalBilanP calc(*doc, false);
    const TBilan* tgbt = Line(calc, QStringLiteral("TGBT"));
    const TBilan* td1 = Line(calc, QStringLiteral("TD1"));
    ASSERT_NE(tgbt, nullptr);
    ASSERT_NE(td1, nullptr);
    // 630 000 / (400 × 1.732050807) = 909.3 A.
    EXPECT_NEAR(tgbt->IAutorise, 909.33f, 0.05f);
    // C5's design current is TD1's authorised current.
    const TRecCir c5 = Cir("C5");
    EXPECT_NEAR(td1->IAutorise, c5.DataResult.IBC, 0.01f);
    // 30 kW at cos φ 0.85: 30 000 / (400 × √3 × 0.85) = 50.94 A.
    EXPECT_NEAR(td1->IAutorise, 50.94f, 0.01f);
    // A single-phase load counts a third of its current on a three-phase
    // board: 1.1 kW and 1.2 kW at 400 / √3 V and cos φ 0.85 draw 5.604 A and
    // 6.113 A, a third of their sum is 3.906 A.
    EXPECT_NEAR(td1->SommeIB, 3.906f, 0.005f);
    EXPECT_NEAR(td1->IDispo, td1->IAutorise - td1->KSommeIB, 1e-3f);
}

TEST_F(PowerBalance, AnInvalidPowerFactorZeroesItsBoardsLine)
{
    TRecCir c6 = Cir("C6");
    c6.DataSais.CosPhi = 2.5f;
    Write(c6);
    TCalBilanP calc(*doc, false);
    const TBilan* td1 = Line(calc, QStringLiteral("TD1"));
    ASSERT_NE(td1, nullptr);
    EXPECT_EQ(td1->SommeIB, 0.0f);
    EXPECT_EQ(td1->KSommeIB, 0.0f);
    EXPECT_EQ(td1->CosPhi, 0.0f);
}

TEST_F(PowerBalance, ASupplyWithoutVoltageOrCountAuthorisesNothing)
{
    for (auto change : {+[](TRecSource& s) { s.UTransfo = 0; }, +[](TRecSource& s) { s.NbSourceMax = 0; }}) {
        TRecSource saved = doc->SourceNormale()->FData;
        change(doc->SourceNormale()->FData);
        TCalBilanP calc(*doc, false);
        const TBilan* tgbt = Line(calc, QStringLiteral("TGBT"));
        ASSERT_NE(tgbt, nullptr);
        EXPECT_EQ(tgbt->IAutorise, 0.0f);
        EXPECT_EQ(tgbt->PuisAutorise, 0.0f);
        EXPECT_EQ(tgbt->Dispo, 0.0f);
        doc->SourceNormale()->FData = saved;
    }
}

TEST(PowerBalanceSupply, APowerFromTheConsumedCurrent)
{
    // 1443 × 1.732050807 × 400 / 1000 = 999.74 kVA.
    EXPECT_EQ(PSourceDepuisI(TContenu::tc3PNT, 1, 400, 1443), 1000);
    EXPECT_EQ(PSourceDepuisI(TContenu::tcPN, 1, 230, 100), 23);
    EXPECT_EQ(PSourceDepuisI(TContenu::tc3PNT, 0, 400, 1443), 0);
}

TEST_F(PowerBalance, TheWindowClosedWithAnnulerLeavesTheCurrentDistribution)
{
    const TCurDist before = doc->CurTabIdx();
    int rows = 0;
    float td1 = -1;
    const auto saved = BilanShowHook();
    BilanShowHook() = [&](TFBilan& w) {
        rows = w.LignesCount();
        for (int r = 1; r <= rows; ++r)
            if (w.LitLigne(r).Repere.text() == QLatin1String("TD1"))
                td1 = w.LitLigne(r).IAutorise;
        return false;
    };
    EXPECT_FALSE(BilanPuissances(*doc, false));
    BilanShowHook() = saved;
    EXPECT_GE(rows, 2);
    // The window's recomputation keeps TD1's feeder current as its limit.
    EXPECT_NEAR(td1, Cir("C5").DataResult.IBC, 0.01f);
    EXPECT_EQ(FenetreBilan(), nullptr);
    EXPECT_EQ(doc->CurTabIdx().IdxDist, before.IdxDist);
    EXPECT_TRUE(BalanceState(*doc).TabOptAdjust.empty());
}

TEST_F(PowerBalance, TheValueForAWantedAvailability)
{
    TCalBilanP calc(*doc, false);
    const int k = calc.IndexDistrib(QStringLiteral("TD1"));
    ASSERT_GE(k, 0);
    calc.FDonDisBilan[size_t(k)].SigmaIFois = 80;
    calc.FDonDisBilan[size_t(k)].SigmaPuiFois = 50;
    struct Case {
        float dispo;
        bool courant;
        float expected;
    };
    for (const Case& c : {Case{20, true, 100}, Case{99, true, 8000}, Case{0, true, 80}, Case{20, false, 62.5f},
                          Case{100, true, 80000}}) // 100 % is taken as 99.9 %
        EXPECT_NEAR(ValeurPourDispo(calc, QStringLiteral("TD1"), c.dispo, c.courant), c.expected, 0.05f)
            << c.dispo;
    EXPECT_EQ(ValeurPourDispo(calc, QStringLiteral("NULLE"), 20, true), 100000.0f);
}

TEST_F(PowerBalance, TheSupplyPowerForACurrent)
{
    TRecSource rec = doc->SourceNormale()->FData;
    rec.UTransfo = 400;
    rec.NbSourceMax = 1;
    struct Case {
        uint8_t nature;
        float i, ratio;
        int expected;
    };
    // 1000 × 400 × 1.732 / 1000 = 693 kVA; 5000 kVA at most; a ratio of 50 %
    // doubles the power needed.
    for (const Case& c : {Case{3, 1000, 100, 693}, Case{3, 100000, 100, 5000}, Case{4, 1000, 50, 1386},
                          Case{3, 1000, 0, 0}}) {
        rec.NatSource = c.nature;
        EXPECT_EQ(PuissanceSourcePour(*doc, rec, c.i, c.ratio), c.expected) << c.i << " A at " << c.ratio << " %";
    }
    // A transformer takes the smallest standard power not below the need.
    rec.NatSource = 1;
    rec.CaractSource = 0;
    EXPECT_EQ(PuissanceSourcePour(*doc, rec, 1000, 100), 800);
    rec.NbSourceMax = 0;
    EXPECT_EQ(PuissanceSourcePour(*doc, rec, 1000, 100), 0);
}

// What the window offers to edit follows the normal supply's nature: no
// power and no adjustment for the source of nature 6, no ratio of nature 3 or 4.
TEST_F(PowerBalance, TheSupplysNatureDecidesWhatTheWindowOffersToEdit)
{
    struct Case {
        uint8_t nature;
        bool power, forSource, ratio;
    };
    const Case cases[] = {{1, true, true, true}, {3, true, true, false}, {4, true, true, false},
                          {6, false, false, true}};
    const TRecSource saved = doc->SourceNormale()->FData;
    const auto savedShow = BilanShowHook();
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.nature));
        doc->SourceNormale()->FData.NatSource = c.nature;
        bool shown = false;
        BilanShowHook() = [&](TFBilan& w) {
            shown = true;
            EXPECT_EQ(w.edPKvaN->isEnabled(), c.power);
            EXPECT_EQ(w.rbSource->isEnabled(), c.forSource);
            EXPECT_EQ(w.EdRatioInN->isVisibleTo(&w), c.ratio);
            EXPECT_EQ(w.lbRatioIn->isVisibleTo(&w), c.ratio);
            EXPECT_FALSE(w.EdRatioInS->isVisibleTo(&w));
            return false;
        };
        BilanPuissances(*doc, false);
        EXPECT_TRUE(shown);
    }
    BilanShowHook() = savedShow;
    doc->SourceNormale()->FData = saved;
}

TEST_F(PowerBalance, TheEqualsIbColumnExplainsItselfInTheStatusBar)
{
    const auto savedShow = BilanShowHook();
    QStringList texts;
    BilanShowHook() = [&](TFBilan& w) {
        const int td1 = w.IndexOfSpread(QStringLiteral("TD1"));
        EXPECT_GT(td1, 0);
        texts << w.TexteStatut(3, 0) << w.TexteStatut(3, td1) << w.TexteStatut(2, td1)
              << w.TexteStatut(3, w.LignesCount() + 1);
        return false;
    };
    BilanPuissances(*doc, false);
    BilanShowHook() = savedShow;
    ASSERT_EQ(texts.size(), 4);
    EXPECT_EQ(texts[0], QStringLiteral("Cocher pour ignorer Ib cumulé en aval des distributions. Ib sera celui du "
                                       "circuit d'alimentation de la distribution"));
    EXPECT_EQ(texts[1], QStringLiteral("Cocher pour que Ib de TD1 soit égal à Ib du circuit qui l'alimente"));
    EXPECT_TRUE(texts[2].isEmpty());
    EXPECT_TRUE(texts[3].isEmpty());
}

TEST_F(PowerBalance, TheWindowOpensWhereAndAsLargeAsItWasClosed)
{
    const auto savedShow = BilanShowHook();
    QSize size;
    BilanShowHook() = [&](TFBilan& w) {
        size = w.size();
        if (size != QSize(1111, 555)) {
            w.resize(1111, 555);
            w.reject();
        }
        return false;
    };
    BilanPuissances(*doc, false);
    BilanPuissances(*doc, false);
    BilanShowHook() = savedShow;
    EXPECT_EQ(size, QSize(1111, 555));
}

// TD1 with a single-phase load of 30 A at cos φ 0.8 (24 A active, 18 A
// reactive on its phase) and a three-phase capacitor bank of 4 A: the bank
// takes 3 × 4 = 12 A off the reactive part, 18 − 12 = 6 A. The board draws
// √(24² + 6²) / 3 = 8.25 A at cos φ 24 / √(24² + 6²) = 0.970.
TEST_F(PowerBalance, ACapacitorBankCompensatesTheReactiveCurrentOfItsBoard)
{
    TTRec td1{};
    ASSERT_TRUE(doc->LitTabKan(QStringLiteral("TD1"), td1));
    td1.Tab.TabData.kFoistT = 1;
    doc->EcritTabKan(QStringLiteral("TD1"), td1);
    // The sample's consumptions stay: without the standard powers the
    // calculated current stands for them.
    const auto set = [this](const char* ref, TContenu contents, std::uint8_t kind, float cos, float ib) {
        TRecCir c = Cir(QString::fromLatin1(ref));
        ASSERT_FALSE(c.DataSais.Consommation.isEmpty());
        c.DataSais.CabContenu = contents;
        c.DataSais.TypRecepteur = kind;
        c.DataSais.CosPhi = cos;
        c.DataSais.kUtil = c.DataSais.KSimult = 1;
        c.DataResult.IBC = ib;
        Write(c);
    };
    set("C6", TContenu::tcPNT, 5, 0.8f, 30);
    set("C7", TContenu::tc3P, 8, 0, 4);
    TCalBilanP calc(*doc, false);
    const TBilan* line = Line(calc, QStringLiteral("TD1"));
    ASSERT_NE(line, nullptr);
    EXPECT_NEAR(line->SommeIB, 8.246f, 0.005f);
    EXPECT_NEAR(line->KSommeIB, 8.246f, 0.005f);
    EXPECT_NEAR(line->CosPhi, 0.9701f, 0.0005f);
}

} // namespace
} // namespace fer::test
