// The rules of the calculation options dialog: section limits and labels,
// what a battery supply or the standard hides or forces, the earth-network
// defaults, the curve selectivity that needs a limitation, and the change flags.
#include "catalogues/standard_sections.h"
#include "settings/calc_options_model.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Gives every section the same real and reduced value, and a label made from the number, so 4
// reads "4 mm²" and 1.5 reads "1.5 mm²".
TStandardSections Sections(std::initializer_list<double> values)
{
    std::vector<TStandardSectionRow> rows;
    for (double s : values) {
        TStandardSectionRow r;
        r.sectionTxt = QString::number(s) + QStringLiteral(" mm²");
        r.sectionReelle = s;
        r.sectionReduite = s;
        r.sectionReduiteUni = s;
        r.typeCable = QStringLiteral("METRIC");
        rows.push_back(r);
    }
    TStandardSections t;
    t.Load(QStringLiteral("MM2"), rows);
    return t;
}

const TStandardSections& Table()
{
    static const TStandardSections t = Sections({1.5, 2.5, 4, 6, 10, 16, 25, 35, 50, 70, 95, 120, 150, 185, 240});
    return t;
}

// All zero: no section limit, no label, every option off. A test sets only the fields it is about,
// and a zero field stands for a missing value.
TOptCalcul Blank()
{
    TOptCalcul o;
    std::memset(&o, 0, sizeof o);
    return o;
}

// The earth values are unlike the built-in defaults of 1.28 and 1.6, so a test can tell which
// source was used. The reactance 0.00008 shows up in the options as 0.08, a thousand times larger.
TOptCalcContext Project(int code = 13)
{
    TOptCalcContext c;
    c.hasProject = true;
    c.codeNorme = code;
    c.r1Pr = 1.25f;
    c.r2Pr = 1.5f;
    c.reactSepa = 0.00008f;
    return c;
}

TEST(CalcOptionsModel, MissingSectionLimitsOpenOnNinetyFiveAndOneHundredTwenty)
{
    TOptCalcFormModel m(Project());
    m.SetRecOptions(Blank(), Table());
    // The blank record holds neither a value nor a label; opening fills in both, and they must
    // agree.
    EXPECT_EQ(m.Rec().OptCalcCab.SMaxMulti, 95.0f);
    EXPECT_EQ(m.Rec().SMaxMultiNorme.text(), "95 mm²");
    EXPECT_EQ(m.Rec().OptCalcCab.SMinAlu, 120.0f);
    EXPECT_EQ(m.Rec().SMinAluNorme.text(), "120 mm²");
    EXPECT_EQ(m.SectionsBornes().first(), "Toutes sections");
}

TEST(CalcOptionsModel, ALabelOutOfTheListFollowsTheRealValueOrTheNextSectionAbove)
{
    struct Case {
        const char* label;
        float real;
        const char* newLabel;
        float newReal;
    };
    // The label is looked at first. "95 mm²" is in the list and stays, even though its real value
    // of 50 disagrees. For an unlisted label the real value decides: 70 has its own section, while
    // 100 has none and moves up to 120.
    for (const Case& c : {Case{"95 mm²", 50, "95 mm²", 50},  // listed: kept as it is
                          Case{"99 mm²", 70, "70 mm²", 70},  // the real value's section
                          Case{"", 100, "120 mm²", 120},     // none matches: the next above, and the value follows
                          Case{"AWG 2", 185, "185 mm²", 185}}) {
        TOptCalcul o = Blank();
        o.SMaxMultiNorme.setText(QString::fromUtf8(c.label));
        o.OptCalcCab.SMaxMulti = c.real;
        // The other limit gets a listed value, so that only the label under test needs correcting.
        o.OptCalcCab.SMinAlu = 120;
        TOptCalcFormModel m(Project());
        m.SetRecOptions(o, Table());
        EXPECT_EQ(m.Rec().SMaxMultiNorme.text(), QString::fromUtf8(c.newLabel)) << c.label;
        EXPECT_EQ(m.Rec().OptCalcCab.SMaxMulti, c.newReal) << c.label;
    }
}

TEST(CalcOptionsModel, ABatterySupplyHidesTheProtectionOptionsAndTheReactance)
{
    TOptCalcContext c = Project();
    c.batterySupply = true;
    TOptCalcul o = Blank();
    o.OptCalc.IsVerifIcu = true;
    // Not zero, so that the reset to 0 can be seen.
    o.OptCalcCab.XTeParM = 0.08f;
    TOptCalcFormModel m(c);
    m.SetRecOptions(o, Table());
    EXPECT_FALSE(m.View().protectionSectionVisible);
    EXPECT_FALSE(m.View().neutralReductionVisible);
    EXPECT_FALSE(m.View().verifIcuEnabled);
    EXPECT_FALSE(m.Rec().OptCalc.IsVerifIcu);
    EXPECT_FALSE(m.View().lambdaVisible);
    EXPECT_EQ(m.Rec().OptCalcCab.XTeParM, 0.0f);
}

TEST(CalcOptionsModel, StandardCodesForceOrShowTheirOptions)
{
    struct Case {
        int code;
        bool forcedC15500;
        bool vital;
        bool peTable;
    };
    // Codes 85, 102 and 103 force the C15-500 option and lock its box. Codes 104 and 230 show the
    // vital check. Codes 230 and 18 have no PE table.
    for (const Case& c : {Case{13, false, false, true}, Case{85, true, false, true}, Case{102, true, false, true},
                          Case{103, true, false, true}, Case{104, false, true, true}, Case{230, false, true, false},
                          Case{18, false, false, false}}) {
        TOptCalcul o = Blank();
        // Stored as the table entry in every case: it survives where the standard has the table
        // and falls back to 0 where it does not.
        o.OptCalcCab.TypePEMin = 1;
        TOptCalcFormModel m(Project(c.code));
        m.SetRecOptions(o, Table());
        EXPECT_EQ(bool(m.Rec().OptCalc.CalculsSuivantC15500), c.forcedC15500) << c.code;
        EXPECT_EQ(m.View().c15500Enabled, !c.forcedC15500) << c.code;
        EXPECT_EQ(m.View().vitalVerifVisible, c.vital) << c.code;
        EXPECT_EQ(m.Rec().OptCalcCab.TypePEMin, c.peTable ? 1 : 0) << c.code;
        EXPECT_EQ(m.View().typePEMinEntry1Visible, c.peTable) << c.code;
    }
}

TEST(CalcOptionsModel, EarthNetworkValues)
{
    // The first four numbers are what the record holds; those starting with `e` are what opening
    // the dialog must make of them.
    struct Case {
        const char* what;
        bool hasProject;
        bool user;
        float rho1, lambda, k, rho2;
        float eRho1, eLambda, eK, eRho2;
    };
    // The user's own values are replaced only when unusable: 0.05 becomes 1.28, a λ of -1 becomes
    // 0, 5 becomes 153 and 0 becomes 1.6. Without the user flag the project's values win, or the
    // defaults when there is no project. A value close enough to its default is left alone, as
    // 153.005 is beside 153.
    for (const Case& c : {
             Case{"user values repaired", true, true, 0.05f, -1, 5, 0, 1.28f, 0, 153, 1.6f},
             Case{"user values kept", true, true, 2, 0.2f, 100, 2, 2, 0.2f, 100, 2},
             Case{"the project standard's", true, false, 2, 0.2f, 100, 2, 1.25f, 0.08f, 153, 1.5f},
             Case{"defaults without a project", false, false, 2, 0.2f, 100, 2, 1.28f, 0.13f, 153, 1.6f},
             Case{"within the tolerance", false, false, 1.2805f, 0.13f, 153.005f, 1.6f, 1.2805f, 0.13f, 153.005f,
                  1.6f},
         }) {
        TOptCalcContext ctx = c.hasProject ? Project() : TOptCalcContext{};
        TOptCalcul o = Blank();
        o.OptCalcCab.ValDefResTerre = c.user;
        o.OptCalcCab.KRho1Te = c.rho1;
        o.OptCalcCab.XTeParM = c.lambda;
        o.OptCalcCab.KI2tTe = c.k;
        o.OptCalcCab.KRho2Te = c.rho2;
        TOptCalcFormModel m(ctx);
        m.SetRecOptions(o, Table());
        EXPECT_FLOAT_EQ(m.Rec().OptCalcCab.KRho1Te, c.eRho1) << c.what;
        EXPECT_FLOAT_EQ(m.Rec().OptCalcCab.XTeParM, c.eLambda) << c.what;
        EXPECT_FLOAT_EQ(m.Rec().OptCalcCab.KI2tTe, c.eK) << c.what;
        EXPECT_FLOAT_EQ(m.Rec().OptCalcCab.KRho2Te, c.eRho2) << c.what;
    }
}

TEST(CalcOptionsModel, TypingAnEarthValueMakesItTheUsers)
{
    TOptCalcFormModel m(Project());
    m.SetRecOptions(Blank(), Table());
    m.Show();
    // Ensures that the flag seen below comes from the typing and was not there from the start.
    ASSERT_FALSE(m.Rec().OptCalcCab.ValDefResTerre);
    // Index 0 is KRho1Te and index 1 is XTeParM.
    m.SetEarthValue(0, 2.5f);
    EXPECT_TRUE(m.Rec().OptCalcCab.ValDefResTerre);
    EXPECT_FLOAT_EQ(m.Rec().OptCalcCab.KRho1Te, 2.5f);
    m.SetEarthValue(1, 0); // a λ of 0 or below is 0.13
    EXPECT_FLOAT_EQ(m.Rec().OptCalcCab.XTeParM, 0.13f);
    EXPECT_TRUE(m.ParamChanged());
}

TEST(CalcOptionsModel, CurveSelectivityNeedsALimitation)
{
    TOptCalcul o = Blank();
    // Two limitations are on at first. Removing one leaves the selectivity usable; removing the
    // second clears the option and disables it.
    o.OptCalcProt.AvecLim = true;
    o.OptCalcProt.LimitationFus = true;
    o.OptCalcProt.IsPseudoChrono = true;
    TOptCalcFormModel m(Project());
    m.SetRecOptions(o, Table());
    m.Show();
    m.SetAvecLim(false);
    EXPECT_TRUE(m.View().pseudoChronoEnabled);
    EXPECT_TRUE(m.Rec().OptCalcProt.IsPseudoChrono);
    m.SetLimitationFus(false);
    EXPECT_FALSE(m.View().pseudoChronoEnabled);
    EXPECT_FALSE(m.Rec().OptCalcProt.IsPseudoChrono);
    m.SetPseudoChrono(true); // refused while disabled
    EXPECT_FALSE(m.Rec().OptCalcProt.IsPseudoChrono);
}

TEST(CalcOptionsModel, NothingIsReportedChangedBeforeTheDialogShows)
{
    TOptCalcFormModel m(Project());
    m.SetRecOptions(Blank(), Table());
    // Edits made before Show are kept in the record but raise neither flag, since filling the
    // controls goes through the same calls.
    m.Edit([](TOptCalcul& o) { o.OptCalc.IsCalcDU = true; });
    m.SetDiamMax(20);
    EXPECT_FALSE(m.ParamChanged());
    EXPECT_FALSE(m.ParamChemChanged());
    m.Show();
    // The two flags are separate: a general edit raises only the first, and the number of layers
    // raises the one for the routes.
    m.Edit([](TOptCalcul& o) { o.OptCalc.IsCalcDU = false; });
    EXPECT_TRUE(m.ParamChanged());
    EXPECT_FALSE(m.ParamChemChanged());
    m.SetNbCouches(3);
    EXPECT_TRUE(m.ParamChemChanged());
}

TEST(CalcOptionsModel, SectionChoicesCarryTheirRealSection)
{
    TOptCalcFormModel m(Project());
    m.SetRecOptions(Blank(), Table());
    m.Show();
    // Index 2 is the BornesSectionMax limit and index 0 is SMaxMulti. Choosing a label also sets
    // the real value, here 150.
    m.SetSectionLabel(2, "150 mm²");
    EXPECT_EQ(m.Rec().BornesSectionMaxNorme.text(), "150 mm²");
    EXPECT_EQ(m.Rec().BornesSectionMax, 150.0f);
    m.SetSectionLabel(2, "Toutes sections");
    EXPECT_EQ(m.Rec().BornesSectionMaxNorme.text(), "Toutes sec"); // the field's 10 characters
    EXPECT_EQ(m.Rec().BornesSectionMax, 0.0f);
    // Opened again, "all sections" stays so instead of becoming the smallest section.
    TOptCalcFormModel again(Project());
    again.SetRecOptions(m.Rec(), Table());
    // The record holds only the cut text, which matches no entry of the list. The real value of 0
    // must be read as "no limit", and the full label shown again.
    EXPECT_EQ(again.ShownSectionLabel(2), "Toutes sections");
    EXPECT_EQ(again.Rec().BornesSectionMax, 0.0f);
    // An empty label is not a choice, so the earlier "95 mm²" stays.
    m.SetSectionLabel(0, QString()); // refused
    EXPECT_EQ(m.Rec().SMaxMultiNorme.text(), "95 mm²");
}

TEST(CalcOptionsModel, AReadOnlyProjectGetsNoOk)
{
    TOptCalcContext c = Project();
    c.readOnly = true;
    TOptCalcFormModel m(c);
    m.SetRecOptions(Blank(), Table());
    m.Show();
    EXPECT_FALSE(m.View().okEnabled);
    EXPECT_FALSE(m.View().defaultOptsVisible);
    // A context without a project stands for editing the defaults, where OK is allowed.
    TOptCalcFormModel defaults{TOptCalcContext{}};
    defaults.SetRecOptions(Blank(), Table());
    defaults.Show();
    EXPECT_TRUE(defaults.View().okEnabled);
    EXPECT_FALSE(defaults.View().defaultOptsVisible); // no project: the defaults are what it edits
}

TEST(ArcFlashLimit, ConversionsRoundToOneDecimal)
{
    // `unit` is the one converted to: 1 multiplies by 4.184 and 0 divides by it, both rounded to
    // one decimal. 1.25 × 4.184 is 5.23 and gives 5.2. Unit 2 returns the value unrounded, so
    // 1.234 stays 1.234.
    struct Case {
        int unit;
        double value, converted;
    };
    // 1.2 × 4.184 = 5.02; 5.0 / 4.184 = 1.195; 3.0 / 4.184 = 0.717.
    for (const Case& c : {Case{1, 1.2, 5.0}, Case{0, 5.0, 1.2}, Case{0, 3.0, 0.7}, Case{1, 1.25, 5.2},
                          Case{2, 1.234, 1.234}})
        EXPECT_DOUBLE_EQ(ConvertEnergyToUnit(c.unit, c.value), c.converted) << c.unit << " " << c.value;
    // The default of 1.2 converted and rounded, as in the first case above.
    EXPECT_DOUBLE_EQ(DefaultEnergyLimit(1), 5.0);
    EXPECT_FALSE(IsEnergyLimitForced(0, 1.2));
    EXPECT_FALSE(IsEnergyLimitForced(0, 1.204)); // the same with two decimals
    EXPECT_TRUE(IsEnergyLimitForced(0, 1.25));
    EXPECT_FALSE(IsEnergyLimitForced(1, 5.0));
    // The default in this unit is the rounded 5.0, so 5.02, the unrounded conversion of 1.2,
    // already counts as forced.
    EXPECT_TRUE(IsEnergyLimitForced(1, 5.02));
}

TEST(ArcFlashLimit, AUnitChangeConvertsTheLimitAndUncheckingTheForceRestoresTheDefault)
{
    TOptCalcul o = Blank();
    o.OptArcFlash.EnergyUnit = 0;
    // Two decimals on purpose: the change of unit rounds to 5.1, and 5.1 / 4.184 is 1.219, so the
    // way back gives 1.2 and not 1.23.
    o.OptArcFlash.EnergyLimit = 1.23;
    TOptCalcFormModel m(Project());
    m.SetRecOptions(o, Table());
    m.Show();
    m.ChangeEnergyUnit(1);
    EXPECT_DOUBLE_EQ(m.Rec().OptArcFlash.EnergyLimit, 5.1); // 1.23 × 4.184 = 5.146
    m.ChangeEnergyUnit(0);
    EXPECT_DOUBLE_EQ(m.Rec().OptArcFlash.EnergyLimit, 1.2); // back rounded
    m.SetEnergyLimit(1.25);
    EXPECT_TRUE(m.EnergyLimitForced());
    // Clearing the force puts the default of the current unit back, and the forced state goes with
    // it.
    m.UncheckEnergyLimitForced();
    EXPECT_DOUBLE_EQ(m.Rec().OptArcFlash.EnergyLimit, 1.2);
    EXPECT_FALSE(m.EnergyLimitForced());
    // Typing the default by hand is the same as not forcing it.
    m.SetEnergyLimit(1.2);
    EXPECT_FALSE(m.EnergyLimitForced());
}

TEST(JouleLosses, TheTerminalBoxAndTheSixKindsFollowEachOther)
{
    TOptCalcFormModel m(Project());
    m.SetRecOptions(Blank(), Table());
    m.Show();
    EXPECT_FALSE(m.PJControlsEnabled());
    m.SetPJActiver(true);
    EXPECT_TRUE(m.PJControlsEnabled());
    // The terminal box sets all six kinds at once.
    m.SetCalculerCirTerm(true);
    for (int kind = 0; kind < 6; ++kind)
        EXPECT_TRUE(m.CalculerCirKind(kind)) << kind;
    // Five of the six are turned off. The terminal box stays on while one kind remains, and goes
    // off with the last.
    for (int kind = 0; kind < 5; ++kind)
        m.SetCalculerCirKind(kind, false);
    EXPECT_TRUE(m.Rec().OptPertesJoule.IsCalculerCirTerm); // capacitors still on
    m.SetCalculerCirKind(5, false);
    EXPECT_FALSE(m.Rec().OptPertesJoule.IsCalculerCirTerm);
    // One kind alone is enough to turn the terminal box on again.
    m.SetCalculerCirKind(2, true);
    EXPECT_TRUE(m.Rec().OptPertesJoule.IsCalculerCirTerm);
    // A price below zero is stored as 0.
    m.SetPrixElectricite(-3);
    EXPECT_EQ(m.Rec().OptPertesJoule.PrixElectricite, 0.0f);
    EXPECT_TRUE(m.ParamChanged());
}

} // namespace
