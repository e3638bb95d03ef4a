// The rows of the page "Résultats complémentaires" and the peak current's caption.
#include "circuits/tests/circuit_fixture.h"
#include "projectwindow/tests/shipped_data_module.h"

#include "circuitsheet/complementary_results.h"
#include "protection/selectivity_text.h"
#include "calculation/c_amont.h"
#include "document/source_data.h"

#include <cmath>

namespace fer::circuittest {
namespace {

TEST(ComplementaryResults, ThePeakFactorFollowsTheProspectiveCurrent)
{
    struct Case {
        double ka, factor;
    };
    // Each step includes its upper bound: 5 still gives 1.5 and 5.01 gives 1.7, and likewise 10,
    // 20 and 50 belong to the lower step. Above 50 the factor stays at 2.2. Zero or a negative
    // current gives 0, that is, no peak.
    const Case cases[] = {{0, 0},    {-1, 0},    {3, 1.5},  {5, 1.5},   {5.01, 1.7}, {10, 1.7},
                          {12, 2.0}, {20, 2.0},  {20.5, 2.1}, {50, 2.1}, {51, 2.2},  {100, 2.2}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(FacteurCrete(c.ka), c.factor) << c.ka;
}

TEST(ComplementaryResults, ALimitedPeakIsToldAgainstTheProspectivePeak)
{
    struct Case {
        bool marine;
        float limite, nonLimAval, iccMax;
        const char* suffix;
    };
    // Outside marine the limited peak is held against the prospective one: for 12 kA that is 24,
    // and 20 × 1.01 = 20.2 is below it, so the peak is limited. In marine the given unlimited peak
    // is the reference: 10 against 10.2 is limited, 10 against 10 is not. The 12 kA play no part
    // there, since 24 would have made the last case limited as well.
    const Case cases[] = {
        {false, 24, 0, 12, " non limité"}, // 12 kA × 2.0 = 24 kA: 24 × 1.01 ≥ 24
        {false, 20, 0, 12, " limité"},
        {false, 0, 0, 0, " non limité"}, // nothing prospective
        {true, 0, 5, 12, " limité"},     // marine: no limited peak given
        {true, 10, 10.2f, 12, " limité"},
        {true, 10, 10, 12, " non limité"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SuffixeCrete(c.marine, c.limite, c.nonLimAval, c.iccMax), QString::fromUtf8(c.suffix))
            << c.marine << " " << c.limite << " " << c.iccMax;
}

// The tests change one or two fields of a common circuit, fill the page with Init and read the
// rows by name. Some also change the window's source or upstream data, which the rows depend on as
// well.
class ComplementaryResultsRows : public CircuitFixture {
protected:
    // Protection kind 2 keeps the selectivity section visible, and both checks are on so that the
    // breaking times are shown. The short-circuit currents are not set, which the test of an
    // uncalculated circuit relies on.
    TRecCir Cir()
    {
        TRecCir c = Circuit("C3", "TGBT", 1);
        c.DataSais.ProtBase = 2;
        c.DataSais.TypRecepteur = 1;
        c.DataSais.CabContenu = TContenu::tc3PNT;
        c.IsCalcCI = c.IsCalcCC = true;
        c.CtrlX1.tPH = 400;
        c.CtrlX1.LimSelect = 3.5f;
        return c;
    }
};

TEST_F(ComplementaryResultsRows, AHiddenDiagnosisTakesTheSelectivityRowsAwayAndGreysTheWorstCase)
{
    TRecCir c = Cir();
    c.ModeSelI = 2;
    TResultatsComplementaires r;
    r.Init(*window, c);
    for (const char* name : {"dxSelectivite", "dxSelTherm", "dxLimSelect", "dxzzLongSel"})
        EXPECT_TRUE(r.Row(QLatin1String(name))->Visible) << name;
    // Enabled because the circuit carries a limit of 3.5, while the length row next to it has no
    // figure and is disabled.
    EXPECT_TRUE(r.Row(QStringLiteral("dxLimSelect"))->Enabled);
    EXPECT_FALSE(r.Row(QStringLiteral("dxzzLongSel"))->Enabled) << "no length given";
    EXPECT_TRUE(r.Row(QStringLiteral("dxInspModeSelI"))->Enabled);
    // Hides the four result rows, but the worst-case row is merely disabled: it holds a choice,
    // not a result.
    c.IsDiagSelMasq = true;
    r.Init(*window, c);
    for (const char* name : {"dxSelectivite", "dxSelTherm", "dxLimSelect", "dxzzLongSel"})
        EXPECT_FALSE(r.Row(QLatin1String(name))->Visible) << name;
    EXPECT_FALSE(r.Row(QStringLiteral("dxInspModeSelI"))->Enabled);
}

// The selectivity limit is stored in amperes: it used to be shown as kA,
// "150,00 kA" beside "Sélectivité sur Ik : I<0.15kA".
TEST_F(ComplementaryResultsRows, TheSelectivityLimitIsShownInAmperesAsTheIkTextSaysIt)
{
    // limite is the stored figure in amperes, texte the result on Ik. The row is rounded to whole
    // amperes, so 2500.4 gives "2500 A", and a limit of 0 leaves it empty. For 315 it keeps the
    // exact figure where the text has rounded to 0.32 kA.
    const struct {
        float limite;
        const char* texte;
        const char* shown;
    } cases[] = {{150, "I<0.15kA", "150 A"}, {315, "I<0.32kA", "315 A"}, {2500.4f, "I<2.50kA", "2500 A"}, {0, "1", ""}};
    for (const auto& k : cases) {
        TRecCir c = Cir();
        c.CtrlX1.LimSelect = k.limite;
        c.DataResult.Selectivite.setText(QString::fromLatin1(k.texte));
        TResultatsComplementaires r;
        r.Init(*window, c);
        EXPECT_EQ(r.Row(QStringLiteral("dxLimSelect"))->Value, QString::fromLatin1(k.shown)) << k.limite;
        // Texts beginning with "I" are shown as they are. A bare code such as "1" is turned into a
        // word, which the next test checks.
        if (k.texte[0] == 'I') {
            EXPECT_EQ(r.Row(QStringLiteral("dxSelectivite"))->Value, QString::fromLatin1(k.texte));
        }
    }
}

// The coded selectivity results read in the words of their lists, as the
// compliance page and the results window give them, and the limit as the
// circuit's verdict (the one its curves state) takes it. A circuit under a
// feeder whose curves part at 64 A read "0", thermal 2 and 64 A: it used to
// show "0", "Oui" and 64 A beside curves that said none at all.
TEST_F(ComplementaryResultsRows, TheSelectivityResultsAreToldInWordsWithTheVerdictsLimit)
{
    test::TShippedDataModule data{QStringLiteral("FRA")};
    // The first four fields are stored in the circuit, the other five are expected: the words for
    // Ik, thermal and residual-current selectivity, the limit shown, and the verdict.
    const struct {
        const char* texte;
        uint8_t thermique, differentielle;
        float limite;
        const char *ik, *th, *diff, *shownLimit, *verdict;
    } cases[] = {
        {"0", 2, 2, 64, "Nulle", "Partielle", "Nulle", "64 A", "Sélectivité partielle (limite de sélectivité: 64 A)"},
        {"0", 2, 5, 0, "Nulle", "Partielle", "Non applicable", "",
         "Aucune sélectivité (les deux protections amont et aval déclenchent)"},
        {"1", 1, 4, 0, "Totale", "Totale", "Totale", "", "Sélectivité totale"},
        {"I<0.32kA", 1, 3, 315, "I<0.32kA", "Totale", "Partielle", "315 A",
         "Sélectivité partielle (limite de sélectivité: 315 A)"},
        {"I<0.32kA", 1, 0, 0, "I<0.32kA", "Totale", "", "320 A", "Sélectivité partielle (limite de sélectivité: 320 A)"},
        {"1", 6, 1, 0, "Totale", "Totale jusqu'à Ik max", "-", "", "Sélectivité totale"},
        {"3", 3, 0, 0, "Par courbes", "Non déterminée", "", "", ""},
    };
    // The limit comes from the stored figure when there is one: 315 is shown even though the text
    // says 0.32 kA. With 0 stored it is read from the text, 0.32 kA giving "320 A". A "0" on Ik
    // with a limit of 64 is still a partial verdict, and without a limit it is none at all.
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.texte << " " << int(k.thermique) << " " << k.limite);
        TRecCir c = Cir();
        c.DataResult.Selectivite.setText(QString::fromLatin1(k.texte));
        c.CtrlX1.SelTherm = k.thermique;
        c.CtrlX1.SelectDiff = k.differentielle;
        c.CtrlX1.LimSelect = k.limite;
        TResultatsComplementaires r;
        r.Init(*window, c);
        EXPECT_EQ(r.Row(QStringLiteral("dxSelectivite"))->Value, QString::fromUtf8(k.ik));
        EXPECT_EQ(r.Row(QStringLiteral("dxSelTherm"))->Value, QString::fromUtf8(k.th));
        EXPECT_EQ(r.Row(QStringLiteral("dxSelectDiff"))->Value, QString::fromUtf8(k.diff));
        EXPECT_EQ(r.Row(QStringLiteral("dxLimSelect"))->Value, QString::fromUtf8(k.shownLimit));
        // The row is enabled exactly when it has something to show; the test looks at the first
        // character of the expected text.
        EXPECT_EQ(r.Row(QStringLiteral("dxLimSelect"))->Enabled, *k.shownLimit != 0);
        // The limit shown is the verdict's, in the same words.
        const TVerdictSelectivite v = VerdictSelectivite(c.DataResult.Selectivite.text(), c.CtrlX1.LimSelect);
        EXPECT_EQ(v.Texte(), QString::fromUtf8(k.verdict));
        // The other verdicts quote no limit, so there is nothing to compare for them.
        if (v.Nature == TVerdictSelectivite::Partielle) {
            EXPECT_TRUE(v.Texte().contains(r.Row(QStringLiteral("dxLimSelect"))->Value));
        }
    }
}

TEST_F(ComplementaryResultsRows, TheBreakingTimesFollowTheChecksAndTheBatteryHidesTheResidualCurrentRows)
{
    TRecCir c = Cir();
    TResultatsComplementaires r;
    r.Init(*window, c);
    EXPECT_TRUE(r.Row(QStringLiteral("dxtPH"))->Enabled);
    EXPECT_EQ(r.Row(QStringLiteral("dxtPH"))->Value, "400 ms");
    EXPECT_TRUE(r.Row(QStringLiteral("dxtNE"))->Enabled) << "contents with a neutral";
    EXPECT_EQ(r.Row(QStringLiteral("dxtPE"))->Caption, "T max PE");
    // The stored time stays at 400. The row goes empty because the check it belongs to is off, not
    // because the figure is gone.
    c.IsCalcCC = false;
    r.Init(*window, c);
    EXPECT_FALSE(r.Row(QStringLiteral("dxtPH"))->Enabled);
    EXPECT_TRUE(r.Row(QStringLiteral("dxtPH"))->Value.isEmpty()) << "not shown with the check off";
    EXPECT_TRUE(r.Row(QStringLiteral("dxzzIrDiff"))->Visible);
    // Source kind 8 is the battery. The rows that go are those for the residual current, the
    // neutral, the peak and the single-phase current, and the remaining short-circuit row takes a
    // shorter caption.
    window->FNormale->FData.NatSource = 8;
    r.Init(*window, c);
    for (const char* name : {"dxzzIrDiff", "dxzzTempoDiff", "dxSelectDiff", "dxtNE", "dxDBInspIccCrete", "dxDBInspICC1"})
        EXPECT_FALSE(r.Row(QLatin1String(name))->Visible) << name;
    EXPECT_EQ(r.Row(QStringLiteral("dxDBInspICC3"))->Caption, "Ik Max");
    // No device: no selectivity section.
    c.DataSais.ProtBase = 15;
    // Protection kind 15 stands for no device. The source is still the battery, but the section
    // was not checked before this point.
    r.Init(*window, c);
    EXPECT_FALSE(r.Category(QStringLiteral("dxSectionSelectivite"))->Visible);
}

// The residual-current sensitivity is stored in milliamperes and read so:
// a 30 mA device used to show "30,000 A".
TEST_F(ComplementaryResultsRows, TheResidualCurrentSensitivityReadsInMilliamperes)
{
    // Zero and negative sensitivities both mean that there is none: the row stays on the page
    // under its caption, empty and disabled.
    const struct {
        double stored;
        const char* shown;
        bool enabled;
    } cases[] = {{30, "30 mA", true}, {300, "300 mA", true}, {10, "10 mA", true}, {500, "500 mA", true},
                 {0, "", false},      {-1, "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        TRecCir rec = Cir();
        rec.CtrlX1.zzIrDiff = c.stored;
        TResultatsComplementaires r;
        r.Init(*window, rec);
        const TCompRow* row = r.Row(QStringLiteral("dxzzIrDiff"));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->Caption, "Ir différentiel");
        EXPECT_EQ(row->Value, QString::fromUtf8(c.shown));
        EXPECT_EQ(row->Enabled, c.enabled);
    }
}

TEST_F(ComplementaryResultsRows, TheSettingStepsShowWithTheirOwnDecimals)
{
    TRecCir c = Cir();
    TResultatsComplementaires r;
    r.Init(*window, c);
    EXPECT_FALSE(r.Category(QStringLiteral("dxSectionCrans"))->Visible) << "no steps";
    // Four steps with different formats: 2.5 is shown with three decimals, 0.9 with two, 40 with
    // one and its unit, and 3.4 as the whole number 3. One step given is enough to bring the
    // section out.
    c.RegCrans.NoCranPasCRiPrim = 2.5;
    c.RegCrans.NoCranPasLRiFin = 0.9;
    c.RegCrans.CranPasLRiPrim = 40;
    c.RegCrans.NoCranPasInst = 3.4;
    r.Init(*window, c);
    EXPECT_TRUE(r.Category(QStringLiteral("dxSectionCrans"))->Visible);
    EXPECT_EQ(r.Row(QStringLiteral("dxNoCranPasCRiPrim"))->Value, "2.500");
    EXPECT_EQ(r.Row(QStringLiteral("dxNoCranPasLRiFin"))->Value, "0.90");
    EXPECT_EQ(r.Row(QStringLiteral("dxCranPasLRiPrim"))->Value, "40.0 A");
    EXPECT_EQ(r.Row(QStringLiteral("dxNoCranPasInst"))->Value, "3");
    // The section is visible thanks to the other steps, but this one was not given and is disabled
    // on its own.
    EXPECT_FALSE(r.Row(QStringLiteral("dxNoCranPasDDRt"))->Enabled);
}

TEST_F(ComplementaryResultsRows, AnUncalculatedCircuitShowsNoCurrentsAndTheStartingDropOnlyWhereItApplies)
{
    TResultatsComplementaires r;
    // Cir() sets none of these figures, so the rows must be there and empty instead of showing "0
    // A".
    r.Init(*window, Cir());
    for (const char* name : {"dxDBInspICC3", "dxDBInspICC1Max", "dxDBInspICC2Min", "dxDBInspICC1", "dxDBInspID",
                             "dxDBInspIfMax", "dxzzIrDiff"}) {
        ASSERT_TRUE(r.Row(QLatin1String(name))) << name;
        EXPECT_TRUE(r.Row(QLatin1String(name))->Value.isEmpty()) << name;
    }
    struct Case {
        uint8_t kind;
        float ratio;
        bool shown;
    };
    // The starting drop needs a receiver of kind 1 or 9 and a starting current above the rated
    // one. Kind 1 with a ratio of 1 shows nothing, and neither does kind 2 with a ratio of 6.
    for (const Case& c : {Case{1, 6, true}, Case{1, 1, false}, Case{9, 8, true}, Case{2, 6, false}}) {
        TRecCir rec = Cir();
        rec.DataSais.TypRecepteur = c.kind;
        rec.CtrlX2.IDsurIN = c.ratio;
        // The drop is given in each case, so an empty row comes from the rule and not from a
        // missing figure.
        rec.CtrlX2.DUD = 7.25f;
        r.Init(*window, rec);
        const TCompRow* dud = r.Row(QStringLiteral("dxDBInspDuD"));
        ASSERT_TRUE(dud);
        EXPECT_EQ(dud->Visible, c.shown) << int(c.kind) << " " << c.ratio;
        EXPECT_EQ(dud->Value.isEmpty(), !c.shown) << int(c.kind) << " " << c.ratio;
        EXPECT_EQ(r.Row(QStringLiteral("dxDeltaUDemFinLig"))->Visible, c.shown);
    }
}

TEST_F(ComplementaryResultsRows, TheBreakingCapacityRowOfASwitchOrFuse)
{
    // pdf is the device's own capacity and pc the one of the protection field. Kind 7 has 50 as
    // its own and shows it as Icm. Kind 11 holds 254, which counts as unlimited, so the caption
    // becomes Icw and the 6 of the other field is shown. Kind 2 takes 25 as Icu and ignores its
    // own 10.
    struct Case {
        uint8_t base;
        float pdf;
        double pc;
        const char* caption;
        const char* value;
    };
    // A fuse or a switch shows its own capacity while it is a figure; stored
    // as unlimited it is a short-time current, the device's field shown.
    for (const Case& c : {Case{7, 50, 0, "Icm", "50.0 kA"}, Case{11, 254, 6, "Icw", "6.0 kA"},
                          Case{2, 10, 25, "Icu", "25.0 kA"}}) {
        TRecCir rec = Cir();
        rec.DataSais.ProtBase = c.base;
        rec.CirEx.PdFDisj = c.pdf;
        rec.CtrlX1.PCProtection = c.pc;
        TResultatsComplementaires r;
        r.Init(*window, rec);
        const TCompRow* icu = r.Row(QStringLiteral("dxInspComplIcu"));
        ASSERT_TRUE(icu);
        EXPECT_EQ(icu->Caption, c.caption) << int(c.base);
        // The decimal sign may be a comma or a point depending on the locale, so it is brought to
        // a point before comparing.
        EXPECT_EQ(QString(icu->Value).replace(QLatin1Char(','), QLatin1Char('.')), c.value) << int(c.base);
    }
}

TEST_F(ComplementaryResultsRows, TheEarthLoopImpedanceAddsTheSourceTheUpstreamAndTheNetwork)
{
    // FAmont holds the two sources, FSrceN for the normal one and FSrceS for the backup. The
    // figures are chosen so that each part of the sum changes the result.
    window->FAmont = std::make_unique<TCAmont>();
    window->FAmont->FSrceN.R0PhTe = 0.01f;
    window->FAmont->FSrceN.X0PhTe = 0.02f;
    window->FAmont->FSrceS.R0PhTe = 0.3f;
    // These upstream values count with the normal source alone. There the resistance is 0.01 +
    // 0.02 + 0.27 = 0.30 and the reactance 0.02 + 0.02 + 0.36 = 0.40. With the backup source the
    // resistance is 0.3 + 0.27 = 0.57, and the reactance is just the network's 0.36.
    window->FRecFer.Amont.Tab.InfoData.R0PhTeAmN = 0.02f;
    window->FRecFer.Amont.Tab.InfoData.XPhTeAmN = 0.02f;
    TRecCir rec = Cir();
    rec.ReseauTerre.Rte = 0.27f;
    rec.ReseauTerre.Xte = 0.36f;
    // √(0.3² + 0.4²) from the normal source; 0.57 and 0.36 from the backup one.
    EXPECT_EQ(QString(ZPhaseTerre(*window, rec, false)).replace(QLatin1Char(','), QLatin1Char('.')), "0.5000 Ω");
    EXPECT_EQ(QString(ZPhaseTerre(*window, rec, true)).replace(QLatin1Char(','), QLatin1Char('.')),
              QString::number(std::hypot(0.57, 0.36), 'f', 4) + " Ω");
}

TEST_F(ComplementaryResultsRows, TheShortCircuitCurrentsAreShownInTheAmperesTheyAreStoredIn)
{
    TRecCir rec = Cir();
    // The fractions show that the value is rounded and not cut: 6471.37 becomes 6471 and 3510.78
    // becomes 3511. A conversion to kA would be visible at once.
    rec.CtrlX1.ICC3 = 6471.37f;
    rec.CtrlX1.ICC1max = 3510.78f;
    rec.CtrlX1.ICC2Min = 4090;
    rec.CtrlX1.ICC1 = 2513;
    TResultatsComplementaires r;
    r.Init(*window, rec);
    EXPECT_EQ(r.Row(QStringLiteral("dxDBInspICC3"))->Value, "6471 A");
    EXPECT_EQ(r.Row(QStringLiteral("dxDBInspICC1Max"))->Value, "3511 A");
    EXPECT_EQ(r.Row(QStringLiteral("dxDBInspICC2Min"))->Value, "4090 A");
    EXPECT_EQ(r.Row(QStringLiteral("dxDBInspICC1"))->Value, "2513 A");
}

TEST_F(ComplementaryResultsRows, TheWorstCasesAndTheUpsSelectivityAreNamedFromTheirLists)
{
    // The lists give the words for the codes set below, so they have to be loaded before Init.
    test::TShippedDataModule data{QStringLiteral("FRA")};
    TRecCir c = Cir();
    c.ModeSelI = 3;
    c.ModeSelDDR = 1;
    c.CtrlX1.SelectDiff = 1;
    c.DataSais.ProtUC = 2;
    // Set from the start, yet the section is hidden at first: a result alone is not enough while
    // no UPS is found upstream.
    c.DataASI.SelectiviteASI = 2;
    TResultatsComplementaires r;
    r.Init(*window, c);
    EXPECT_EQ(r.Row(QStringLiteral("dxInspModeSelI"))->Value, "Sur Ief");
    EXPECT_EQ(r.Row(QStringLiteral("dxInspModeSelDDR"))->Value, "Sur temps de déclenchement");
    EXPECT_FALSE(r.Category(QStringLiteral("dxSectionASI"))->Visible) << "no UPS upstream";
    // The upstream data is created here, after the first Init, so both situations are seen with
    // the same circuit.
    window->FAmont = std::make_unique<TCAmont>();
    window->FAmont->FAsiTrouveS = true;
    r.Init(*window, c);
    EXPECT_TRUE(r.Category(QStringLiteral("dxSectionASI"))->Visible);
    EXPECT_EQ(r.Row(QStringLiteral("dxSelectiviteASI"))->Value, "Sélectif");
    c.DataASI.SelectiviteASI = 1;
    r.Init(*window, c);
    EXPECT_EQ(r.Row(QStringLiteral("dxSelectiviteASI"))->Value, "Non sélectif");
    // Not calculated against the UPS: no section.
    c.DataASI.SelectiviteASI = 0;
    // The UPS is still found upstream. The code 0 hides the section by itself, where 1 and 2 gave
    // "Non sélectif" and "Sélectif".
    r.Init(*window, c);
    EXPECT_FALSE(r.Category(QStringLiteral("dxSectionASI"))->Visible);
}

} // namespace
} // namespace fer::circuittest
