/*
 * Checks the compliance page of a circuit: which rows show, what figures and captions they carry,
 * which mark stands beside them and which of them reach the defects page. Most tests take a
 * compliant circuit, change a few fields and let TConformiForm::FirstInit fill the form from the
 * circuit, the record it feeds and the window, then look rows up by name. The window is shared
 * state holding the upstream data, the standard, the options and the source, so it must be set
 * before the form is filled. Circuits feeding a trunking start from their own case, since their
 * extra rows are judged on the record fed. The last test leaves the form aside and checks the
 * short texts that describe a circuit's state.
 */
#include "circuits/tests/circuit_fixture.h"

#include "calculation/c_amont.h"
#include "circuitsheet/circuit_state_text.h"
#include "circuitsheet/compliance_sheet.h"
#include "document/source_data.h"
#include "platform/rtl/format_settings.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace fer::circuittest {
namespace {

class ComplianceSheet : public CircuitFixture {
protected:
    // A calculated, compliant three-phase circuit of 80 m under TGBT.
    static TRecCir Calcule()
    {
        // No calculation runs: the results are written by hand, so the form is checked against
        // known figures. The record is returned by value, and a test may spoil its copy freely.
        TRecCir c = Circuit("C3", "TGBT", 1);
        c.DataSais.Longueur = 80;
        c.DataSais.ProtBase = 2;
        c.DataSais.CabContenu = TContenu::tc3PNT;
        c.DataSais.DUmax = 5;
        c.DataResult.DUTotal = 1.157f;
        c.DataResult.EtatCir = 0;
        c.DataResult.Cable.setText("5G10");
        c.DataForc.SPE = 10;
        c.DataForc.SN = 10;
        c.CtrlX1.ICC2Min = 598.4f;
        c.CtrlX1.ICC1 = 650;
        c.CtrlX1.ID = 560;
        c.CtrlX1.PCProtection = 10;
        c.CirConformite.IFoncMag = 200;
        c.CirConformite.InSurchToler = 57;
        c.CirConformite.IrthForce = 16;
        c.CirConformite.I2Prot = 23.2f;
        c.CirConformite.KS2PE = 2.0e6f;
        c.CirConformite.I2LimPE = 3.0e4f;
        // These flags say which criteria were checked. With one of them false the state text would
        // no longer be the plain "Circuit conforme" but would list the criteria checked.
        c.IsCalcSI = c.IsCalcDU = c.IsCalcCI = c.IsCalcCC = true;
        return c;
    }
    // The window makes its upstream data at its first calculation: these tests set it by hand.
    TCAmont& Upstream()
    {
        // Made on the first call and kept after that, so successive calls within a test fill in
        // the same data instead of starting over.
        if (!window->FAmont)
            window->FAmont = std::make_unique<TCAmont>();
        return *window->FAmont;
    }
    TConformiForm Fill(const TRecCir& c)
    {
        TConformiForm f;
        // The empty record stands for a circuit that feeds no trunking.
        f.FirstInit(c, TTRec{}, *window);
        return f;
    }
    static QStringList Names(const std::vector<TConformiRow>& rows)
    {
        // Keeps the order of the rows, on which the comparisons of the defects list depend.
        QStringList out;
        for (const TConformiRow& r : rows)
            out << r.Name;
        return out;
    }
};

TEST_F(ComplianceSheet, ACircuitNotCalculatedShowsTheMessageAndNoRowsThenACalculatedOneShowsThemAgain)
{
    TRecCir c = Calcule();
    // One form is filled three times on purpose of the check: what the refused states leave
    // behind, such as captions and hidden grids, must be gone after the last filling.
    TConformiForm f;
    // The states whose texts are "Circuit à recalculer" and "Circuit erroné"; neither has results
    // worth showing.
    for (uint8_t etat : {uint8_t(2), uint8_t(16)}) {
        c.DataResult.EtatCir = etat;
        f.FirstInit(c, TTRec{}, *window);
        EXPECT_FALSE(f.GridsVisible()) << int(etat);
        EXPECT_FALSE(f.Initialized());
        EXPECT_EQ(f.Panel1Caption(), "Le circuit n'a pas été calculé");
        EXPECT_EQ(f.Panel3Caption(), "Le circuit n'a pas été calculé");
        EXPECT_TRUE(f.Defauts().empty());
        // Row finds a row even while the grids are hidden, so the pointer can be followed here and
        // the row's text is simply empty.
        EXPECT_TRUE(f.Row("dxAllDuMax")->RightText.isEmpty()) << "nothing formatted";
    }
    c.DataResult.EtatCir = 0;
    f.FirstInit(c, TTRec{}, *window);
    EXPECT_TRUE(f.GridsVisible());
    EXPECT_TRUE(f.Panel1Caption().isEmpty());
    EXPECT_EQ(f.Panel3Caption(), "Tous les résultats sont conformes");
    EXPECT_FALSE(f.DefautsVisible());
}

// A French interface reads every figure of the page with its decimal comma,
// the designations of the conductors too, as the printed page does.
TEST_F(ComplianceSheet, AFrenchInterfaceReadsTheFiguresAndTheSectionsWithTheDecimalComma)
{
    // The texts are formatted while the form is filled, so the locale must be in place before Fill
    // and stay until the end of the test.
    const platform::ThreadLocaleScope french(QLocale(QLocale::French, QLocale::France));
    TRecCir c = Calcule();
    c.DataResult.Cable.setText("3G1.5");
    c.DataResult.PE.setText("1G1.5");
    c.DataSais.Consommation.setText("7.5kW");
    const TConformiForm f = Fill(c);
    EXPECT_EQ(f.Row("dxCable")->Text, QStringLiteral("3G1,5"));
    EXPECT_EQ(f.Row("dxPE")->Text, QStringLiteral("1G1,5"));
    EXPECT_EQ(f.Row("dxConsommation")->Text, QStringLiteral("7,5kW"));
    EXPECT_EQ(f.Row("dxAllDuMax")->LeftText, QStringLiteral("5,00 %"));
    // The record keeps its own text.
    EXPECT_EQ(c.DataResult.Cable.text(), QStringLiteral("3G1.5"));
}

TEST_F(ComplianceSheet, VoltageDropAndMinimumCurrentShowTheCalculatedFigures)
{
    const TConformiForm f = Fill(Calcule());
    const TConformiRow* du = f.Row("dxAllDuMax");
    // DUmax 5 stands on the left and DUTotal 1.157, rounded to two decimals, on the right; 5.00 ≥
    // 1.16 earns the green mark.
    EXPECT_EQ(du->LeftText, "5.00 %");
    EXPECT_EQ(du->RightText, "1.16 %");
    EXPECT_EQ(du->Image, imConforme);
    const TConformiRow* ik = f.Row("dxAllIk2IfCR");
    EXPECT_EQ(ik->LeftCaption, "Ik Min");
    // The figure is ICC2Min, 598.4, although the circuit also holds a lower ID of 560 and a higher
    // ICC1 of 650.
    EXPECT_EQ(ik->LeftText, "598.40 A");
    EXPECT_TRUE(ik->Visible);
    EXPECT_EQ(f.Row("dxLongueur")->Text, "80 m");
    EXPECT_EQ(f.Row("dxCable")->Text, "5G10");
    EXPECT_EQ(f.Row("dxEtatCircuit")->Text, "Circuit conforme");
    EXPECT_TRUE(f.Category("dxTitreDuCab")->Visible);
    EXPECT_TRUE(f.Category("dxTitreIkPhCab")->Visible);
}

// Each defect flag makes its own row red and lists it once on the defects page.
TEST_F(ComplianceSheet, EachFailedCriterionIsListedOnceInTheOrderOfEvaluation)
{
    const struct {
        void (*set)(TRecCir&);
        // Expected in the order of the page, not of the flags: with ImiPH_Irm and Irth_Ib both
        // set, dxAllCalDecIB still comes before dxAllIk2IfCR. PdC_Ik alone lists nothing; it takes
        // the association fields as well for dxAllIcuIk to be listed.
        QStringList defects;
    } cases[] = {
        {[](TRecCir& c) { c.CirConformite.DU_Seuil = true; }, {"dxAllDuMax"}},
        {[](TRecCir& c) { c.CirConformite.DU_Seuil = c.CirConformite.DUDem_Seuil = true; }, {"dxAllDuMax", "dxAllDuD"}},
        {[](TRecCir& c) { c.CirConformite.Iz_In = true; }, {"dxAllInTolIrForc"}},
        {[](TRecCir& c) { c.CirConformite.ImiPH_Irm = true; c.CirConformite.Irth_Ib = true; },
         {"dxAllCalDecIB", "dxAllIk2IfCR"}},
        {[](TRecCir& c) { c.CirConformite.PdC_Ik = true; }, {}},
        {[](TRecCir& c) { c.CirConformite.PdC_Ik = true; c.DataResult.Filiation = 1; c.CtrlX1.PCAssocie = 25; },
         {"dxAllIcuIk"}},
    };
    for (const auto& k : cases) {
        TRecCir c = Calcule();
        k.set(c);
        const TConformiForm f = Fill(c);
        EXPECT_EQ(Names(f.Defauts()), k.defects);
        // The defects page shows exactly when the list has an entry.
        EXPECT_EQ(f.DefautsVisible(), !k.defects.isEmpty());
        for (const QString& n : k.defects)
            EXPECT_EQ(f.Row(n)->Image, imNonConforme) << n.toStdString();
    }
}

TEST_F(ComplianceSheet, AnAssociationRowShowsOnlyWhileTheBreakingCapacityFails)
{
    TRecCir c = Calcule();
    c.CirConformite.PdC_Ik = true;
    c.DataResult.Filiation = 1;
    c.CtrlX1.PCAssocie = 25;
    TConformiForm f = Fill(c);
    EXPECT_TRUE(f.Row("dxAllIcuAssoIk")->Visible);
    // The two rows are judged apart: the association is green while the device alone, dxAllIcuIk,
    // stays red.
    EXPECT_EQ(f.Row("dxAllIcuAssoIk")->Image, imConforme);
    EXPECT_EQ(f.Row("dxAllIcuIk")->Image, imNonConforme);
    c.CtrlX1.PCAssocie = 300;
    // Filling again builds a whole new form, so the association text of the first one cannot
    // linger in the row now hidden.
    f = Fill(c);
    EXPECT_FALSE(f.Row("dxAllIcuAssoIk")->Visible) << "outside (0, 254): no association";
    EXPECT_TRUE(f.Row("dxAllIcuAssoIk")->LeftText.isEmpty());
}

// The single-pole breaking capacity: against the double fault of an IT
// system, against the earth-fault current of a TN system, never judged in a
// TT system or for a device of kind 12.
TEST_F(ComplianceSheet, TheSinglePoleBreakingCapacityIsJudgedByTheEarthingSystemUpstream)
{
    window->FRecCan.DefVar.CODE_NORME = 100;
    // Held in amperes and shown in kiloamperes: 4500 becomes the "4.5 kA" of the TN cases.
    Upstream().FData.IfMaxA = 4500;
    struct Case {
        const char* what;
        uint8_t schema;
        uint8_t kind;
        bool defect;
        bool visible;
        // The three texts are, in this order, the caption on the right, the value on the left and
        // the value on the right. In IT the left value is PdCMonoDJ, 6, against IccMonoIT, 4.2; in
        // TN it is Icn, 3, against the upstream IfMaxA.
        const char* right;
        const char* left;
        const char* value;
    } cases[] = {
        {"IT", 1, 2, false, true, "Ik en IT", "6.0 kA", "4.2 kA"},
        {"IT failing", 1, 2, true, true, "Ik en IT", "6.0 kA", "4.2 kA"},
        {"TN", 3, 2, false, true, "Ik Max ou Ief Max", "3.0 kA", "4.5 kA"},
        {"TN failing", 3, 2, true, true, "Ik Max ou Ief Max", "3.0 kA", "4.5 kA"},
        {"TT", 2, 2, true, false, "Ik en IT", "", ""},
        {"kind 12", 1, 12, true, false, "Ik en IT", "", ""},
    };
    for (const Case& k : cases) {
        // The window outlives the loop's turns, so the earthing system is written again for each
        // case before the form is filled.
        Upstream().FSchemaA = k.schema;
        TRecCir c = Calcule();
        c.DataSais.ProtBase = k.kind;
        c.CtrlX1.ProtNeutre = 1;
        c.CtrlX1.Icn = 3;
        c.CirConformite.PdCMonoDJ = 6;
        c.CirConformite.IccMonoIT = 4.2f;
        // Set for the TT case and for kind 12 too, where it must bring up neither a row nor a
        // defect.
        c.CirConformite.PdCMono_Ik = k.defect;
        const TConformiForm f = Fill(c);
        const TConformiRow* row = f.Row("dxIcuUniSupIkIT");
        // A hidden row is still found by its name, so null would mean that the page has no such
        // row.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Visible, k.visible) << k.what;
        EXPECT_EQ(row->RightCaption, QString::fromUtf8(k.right)) << k.what;
        EXPECT_EQ(row->LeftText, QString::fromUtf8(k.left)) << k.what;
        EXPECT_EQ(row->RightText, QString::fromUtf8(k.value)) << k.what;
        if (k.visible) {
            EXPECT_EQ(row->Image, k.defect ? imNonConforme : imConforme) << k.what;
        }
        // Visibility and failure must both hold: a flag on a hidden row stays off the defects
        // page.
        EXPECT_EQ(Names(f.Defauts()).contains("dxIcuUniSupIkIT"), k.visible && k.defect) << k.what;
    }
}

// A single-pole capacity too small in a TN system shows the capacity the
// association gives, when the coordination is calculated.
TEST_F(ComplianceSheet, TheSinglePoleCapacityWithAssociationShowsWhileTheCapacityAloneFails)
{
    window->FRecCan.DefVar.CODE_NORME = 100;
    Upstream().FSchemaA = 3;
    Upstream().FData.IfMaxA = 4500;
    // The row needs this option as well as the failed flag; the end of the test takes away one and
    // then the other to show that either is enough to hide it.
    window->FOptCalc.OptCalcProt.AvecCoord = true;
    TRecCir c = Calcule();
    c.CtrlX1.ProtNeutre = 1;
    c.CtrlX1.Icn = 3;
    // The association's 10 kA covers the 4.5 kA that the device's own 3 kA does not, hence a green
    // row although PdCMono_Ik is set.
    c.CtrlX1.IcuAsso400V = 10;
    c.CirConformite.PdCMono_Ik = true;
    TConformiForm f = Fill(c);
    // Points into the rows of f, so it must not be used once f is assigned again; the later checks
    // look the row up anew.
    const TConformiRow* asso = f.Row("dxIcuUniSupIfMaxTN");
    ASSERT_NE(asso, nullptr);
    EXPECT_TRUE(asso->Visible);
    EXPECT_EQ(asso->LeftText, "10.0 kA");
    EXPECT_EQ(asso->RightText, "4.5 kA");
    EXPECT_EQ(asso->Image, imConforme);
    EXPECT_FALSE(Names(f.Defauts()).contains("dxIcuUniSupIfMaxTN")) << "judged, not listed";
    c.CirConformite.PdCMono_Ik = false;
    f = Fill(c);
    EXPECT_FALSE(f.Row("dxIcuUniSupIfMaxTN")->Visible) << "the capacity alone suffices";
    window->FOptCalc.OptCalcProt.AvecCoord = false;
    c.CirConformite.PdCMono_Ik = true;
    f = Fill(c);
    EXPECT_FALSE(f.Row("dxIcuUniSupIfMaxTN")->Visible) << "no coordination";
}

// A failing limited-I²t row of the protective conductor used to be hidden when
// the other I²t check had passed.
TEST_F(ComplianceSheet, AFailingLimitedLetThroughRowOfThePeIsNeverHidden)
{
    TRecCir c = Calcule();
    // The two flags of the protective conductor are set against each other: the failed one must
    // show its row whatever the other says.
    c.CirConformite.KS2PE_I2Lim = true;
    c.CirConformite.KS2PE_I2mxTpm = false;
    const TConformiForm f = Fill(c);
    const TConformiRow* row = f.Row("dxAllKSPeILim");
    EXPECT_TRUE(row->Visible);
    EXPECT_EQ(row->Image, imNonConforme);
    EXPECT_TRUE(Names(f.Defauts()).contains("dxAllKSPeILim"));
}

// The thermal-stress rows of a breaker used to show a green mark on a false
// inequality ("327184 A²s ≥ 860065 A²s"): the calculation had judged the
// conductor on the energy the breaker lets through.
TEST_F(ComplianceSheet, AThermalStressRowNeverShowsGreenOnAFalseInequality)
{
    TRecCir c = Calcule();
    // A reference into c, so the later changes to cf reach each new call of Fill.
    auto& cf = c.CirConformite;
    cf.KS2PH = cf.KS2NE = 327184;
    cf.I2mxTpmPH = cf.I2mxTpmNE = 860065;
    // False means that the calculation passed the conductor, so the figures and the flags disagree
    // here: 327184 is below 860065. The limited rows compare the same 327184 with 41500, which
    // holds, and they stay green.
    cf.KS2PH_I2mxTpm = cf.KS2NE_I2mxTpm = false;
    cf.I2LimPH = cf.I2LimNE = 41500;
    const TConformiForm f = Fill(c);
    for (const char* name : {"dxAllKSPhItMx", "dxAllKSNeItMx"}) {
        const TConformiRow* r = f.Row(QString::fromLatin1(name));
        ASSERT_TRUE(r->Visible) << name;
        EXPECT_EQ(r->LeftText, "327184 A²s") << name;
        EXPECT_EQ(r->RightText, "860065 A²s") << name;
        // Asks just that the mark is not green; which other mark the row carries is left open.
        EXPECT_NE(r->Image, imConforme) << name;
        EXPECT_EQ(r->RightCaption, "Ik² Max × Tf Disj. (I² t limité retenu)") << name;
    }
    for (const char* name : {"dxAllKSPhILim", "dxAllKSNeILim"})
        EXPECT_EQ(f.Row(QString::fromLatin1(name))->Image, imConforme) << name;
    EXPECT_FALSE(Names(f.Defauts()).contains("dxAllKSPhItMx")) << "the calculation passed the conductor";

    // The inequality true: green, the caption as it is.
    cf.I2mxTpmPH = 300000;
    // Only the phase value was lowered, so 327184 ≥ 300000 holds for the phase row while the
    // neutral keeps its 860065.
    const TConformiForm g = Fill(c);
    EXPECT_EQ(g.Row("dxAllKSPhItMx")->Image, imConforme);
    EXPECT_EQ(g.Row("dxAllKSPhItMx")->RightCaption, "Ik² Max × Tf Disj.");
    // False and failed by the calculation: red and listed.
    cf.I2mxTpmPH = 860065;
    cf.KS2PH_I2mxTpm = true;
    const TConformiForm h = Fill(c);
    // Figures and flag now agree on the failure, and it takes the flag for the row to turn red and
    // be listed.
    EXPECT_EQ(h.Row("dxAllKSPhItMx")->Image, imNonConforme);
    EXPECT_TRUE(Names(h.Defauts()).contains("dxAllKSPhItMx"));
}

// Every criterion row of the page, on a circuit where one check fails and the
// others pass: a green mark always stands beside a true "left ≥ right".
TEST_F(ComplianceSheet, EveryGreenRowOfThePageHoldsItsOwnInequality)
{
    TRecCir c = Calcule();
    auto& cf = c.CirConformite;
    c.DataResult.DUTotal = 6.2f; // above the 5 % allowed: the failing check
    cf.DU_Seuil = true;
    // Several pairs are false without a failed flag, such as 327184 against 860065, or against the
    // 400000 set below. Rows that show them must not be green.
    cf.KS2PH = cf.KS2NE = 327184;
    cf.I2mxTpmPH = cf.I2mxTpmNE = 860065;
    cf.I2LimPH = cf.I2LimNE = 41500;
    cf.I2miTfuPH = 400000;
    cf.I2mxTpmPE = 2.5e6f;
    const TConformiForm f = Fill(c);
    // The leading number of a value and the rest of its text (its unit).
    const auto number = [](const QString& text, QString& unit) {
        // Splits a text into its number, with a point or a comma and an optional exponent, and the
        // rest: "327184 A²s" gives 327184 and "A²s". Being static, the expression is compiled
        // once.
        static const QRegularExpression re(QStringLiteral("^\\s*(-?[0-9]+(?:[.,][0-9]+)?(?:[eE][-+]?[0-9]+)?)(.*)$"));
        const QRegularExpressionMatch m = re.match(text);
        // Marks a text that does not begin with a number; the loop then skips the row, and the
        // unit is left as it was.
        if (!m.hasMatch())
            return std::numeric_limits<double>::quiet_NaN();
        unit = m.captured(2).trimmed();
        return m.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    };
    int compared = 0;
    for (const TConformiCategory& cat : f.Categories())
        for (const TConformiRow& r : cat.Rows) {
            // Hidden rows and rows with one side empty have no inequality to hold.
            if (!r.Criterion || !r.Visible || r.LeftText.isEmpty() || r.RightText.isEmpty())
                continue;
            QString lu, ru;
            const double l = number(r.LeftText, lu), rv = number(r.RightText, ru);
            // Without the same unit on both sides the bare numbers cannot be compared: 3 kA is
            // more than 400 A.
            if (std::isnan(l) || std::isnan(rv) || lu != ru)
                continue;
            ++compared;
            // Checked one way: a green mark needs a true inequality, but a true inequality without
            // a green mark is let through.
            if (r.Image == imConforme) {
                EXPECT_GE(l, rv) << r.Name.toStdString() << ": " << r.LeftText.toStdString() << " ≥ "
                                 << r.RightText.toStdString();
            }
        }
    // The loop would pass without comparing anything if the rows were all skipped, so a minimum
    // number of comparisons is required.
    EXPECT_GE(compared, 6) << "the rows of the page were walked";
    EXPECT_EQ(f.Row("dxAllDuMax")->Image, imNonConforme);
    EXPECT_EQ(Names(f.Defauts()), QStringList{"dxAllDuMax"});
}

// Rows hidden for a direct-current source used to stay on the defects page.
TEST_F(ComplianceSheet, ARowTheDirectCurrentRuleHidesLeavesTheDefectsToo)
{
    window->FNormale->FData.NatSource = 8;
    TRecCir c = Calcule();
    // These flags and fields make the rows below fail, so an empty defects list can come only from
    // hiding them. PdC_Ik with Filiation 1 and PCAssocie 25, for instance, lists dxAllIcuIk under
    // another source.
    c.CirConformite.PdC_Ik = true;
    c.DataResult.Filiation = 1;
    c.CtrlX1.PCAssocie = 25;
    c.CirConformite.KS2PE_I2Lim = true;
    c.CirConformite.Selec_Diff = true;
    c.CirConformite.Tuc_TDR = true;
    c.CtrlX1.zzTempoDiff = 300;
    const TConformiForm f = Fill(c);
    EXPECT_FALSE(f.Row("dxAllIcuIk")->Visible);
    EXPECT_FALSE(f.Row("dxDBEtatSelDiff")->Visible);
    EXPECT_FALSE(f.Row("dxAllTUCTfDDR")->Visible);
    EXPECT_FALSE(f.Row("dxAllKSPeILim")->Visible);
    EXPECT_TRUE(f.Defauts().empty()) << Names(f.Defauts()).join(' ').toStdString();
    // The summary follows the list of defects and not the raw flags, several of which are still
    // set here.
    EXPECT_EQ(f.Panel3Caption(), "Tous les résultats sont conformes");
    EXPECT_EQ(f.Row("dxPE")->Caption, "PE");
    EXPECT_FALSE(f.Row("dxCosPhi")->Visible);
}

TEST_F(ComplianceSheet, AValueThatIsNotANumberIsNeverCompliant)
{
    // A comparison with NaN is false both ways, so a rule written as "fails when left < right"
    // would let it pass; the verdict has to demand that left ≥ right holds.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* row;
        void (*set)(TRecCir&, float);
    } cases[] = {
        {"dxAllDuMax", [](TRecCir& c, float v) { c.DataResult.DUTotal = v; }},
        {"dxAllIk2IfCR", [](TRecCir& c, float v) { c.CtrlX1.ICC2Min = v; }},
        {"dxAllInTolIrForc", [](TRecCir& c, float v) { c.CirConformite.InSurchToler = v; }},
        {"dxAllKSPeILim", [](TRecCir& c, float v) { c.CirConformite.KS2PE = v; }},
    };
    for (const auto& k : cases) {
        TRecCir c = Calcule();
        // No defect flag is set by these cases, so the red mark comes from the figure alone.
        k.set(c, nan);
        const TConformiForm f = Fill(c);
        EXPECT_EQ(f.Row(k.row)->Image, imNonConforme) << k.row;
        EXPECT_TRUE(Names(f.Defauts()).contains(k.row)) << k.row;
    }
}

// The making-capacity row used to stay hidden when trunc(14.5 × Iz) happened
// to equal trunc(10 × Ip limited), comparing amperes with kiloamperes.
TEST_F(ComplianceSheet, TheMakingCapacityIsCheckedWhateverTheOverloadCurrent)
{
    // The making capacity is checked under this option, so it is switched on before the form is
    // filled.
    window->FOptCalc.OptCalcProt.VerifPdFInter = true;
    TRecCir c = Calcule();
    c.DataSais.ProtBase = 11; // a switch
    c.CirEx.PdFDisj = 2.0f;
    // trunc(10 × 1.45 × 2.0) and trunc(10 × 2.9) are both 29.
    c.CirConformite.InSurchToler = 2.0f;
    // Both upstream currents are 2.9, so the "2.9 kA" shown does not tell which of them the row
    // reads. PdFDisj is 2.0, and 2.0 ≥ 2.9 fails.
    c.CirConformite.IpLimAmont = 2.9f;
    c.IpAmont = 2.9f;
    const TConformiForm f = Fill(c);
    const TConformiRow* icm = f.Row("dxInsAllRowIcm");
    EXPECT_TRUE(icm->Visible);
    EXPECT_EQ(icm->LeftText, "2.0 kA");
    EXPECT_EQ(icm->RightText, "2.9 kA");
    EXPECT_EQ(icm->Image, imNonConforme);
    EXPECT_TRUE(Names(f.Defauts()).contains("dxInsAllRowIcm"));
}

TEST_F(ComplianceSheet, ASingleDeviceLessCircuitHidesTheProtectionCategory)
{
    TRecCir c = Calcule();
    c.DataSais.ProtBase = 15;
    // The form is a temporary that lives to the end of this statement; the category pointer must
    // not be kept past it.
    EXPECT_FALSE(Fill(c).Category("dxTitreProt")->Visible);
    // With the same device-less kind, the type of load alone brings the category back;
    // dxAllCalDecIB stays hidden inside it.
    c.DataSais.TypRecepteur = 7;
    const TConformiForm f = Fill(c);
    EXPECT_TRUE(f.Category("dxTitreProt")->Visible) << "a trunking feeder keeps its single rows";
    EXPECT_FALSE(f.Row("dxAllCalDecIB")->Visible);
}

TEST_F(ComplianceSheet, ASingleCircuitUnderAThreePhaseBoardShowsTheSimpleVoltage)
{
    // The board's contents as a sample gives them, or not yet given (a new
    // board); under a single-phase board its own voltage.
    const struct {
        TContenu board, circuit;
        const char* shown;
    } cases[] = {
        {TContenu::tc3PNT, TContenu::tc3PNT, "400 V"}, {TContenu::tc3PNT, TContenu::tcPN, "231 V"},
        {TContenu::tcNeant, TContenu::tcPNT, "231 V"}, {TContenu::tcNeant, TContenu::tc3PT, "400 V"},
        {TContenu::tcPNT, TContenu::tcPNT, "400 V"},
    };
    for (const auto& c : cases) {
        TRecTab board = Board("TGBT", "");
        // Between phases; a single circuit under a three-phase board gets 400 / √3 = 230.9, shown
        // as "231 V". A board of unknown contents is treated as three-phase, while under a
        // single-phase board 400 is shown undivided.
        board.TabData.UsTab = 400;
        board.HorsData.ContenuTab = c.board;
        // The voltage is taken from the window's upstream board, so the board is stored there
        // before each filling.
        window->FRecFer.Amont = TTRec::from(board);
        TRecCir rec = Calcule();
        rec.DataSais.CabContenu = c.circuit;
        EXPECT_EQ(Fill(rec).Row("dxTension")->Text, c.shown) << int(c.board) << " " << int(c.circuit);
    }
}

// The standard is shown by its title and year while the loaded standard is
// the supply's, by the supply's standard name otherwise.
TEST_F(ComplianceSheet, TheStandardIsShownByItsTitle)
{
    // The supply's standard, with which the loaded one's NORME is compared: when they match, title
    // and year are joined by a blank, otherwise this name is shown instead.
    window->FNormale->FData.NameNorme.setText(QStringLiteral("C1510002"));
    // A reference into the window, so the name changed in the loop is what the next form reads.
    TDefVarSi& loaded = window->FRecCan.DefVar;
    loaded.NrmIntitule.setText(QStringLiteral("Installations BT France"));
    loaded.NrmAnnee.setText(QStringLiteral("2002"));
    for (const auto& [name, shown] : {std::pair{"C1510002", "Installations BT France 2002"},
                                      std::pair{"AUTRE", "C1510002"}}) {
        loaded.NORME.setText(QLatin1String(name));
        EXPECT_EQ(Fill(Calcule()).Row("dxNorme")->Text, QLatin1String(shown)) << name;
    }
}

// A circuit feeding busbar trunking KAN1 (400 A, loaded 250 A), and the
// trunking's record as the calculation left it, compliant throughout.
struct TTrunkingCase {
    TRecCir cir{};
    // The record fed, given to FirstInit as its second argument; value-initialised, so fields not
    // set below are zero.
    TTRec kan{};
};

TTrunkingCase Canalisation()
{
    TTrunkingCase t;
    TRecCir& c = t.cir;
    c.DataSais.RepCir.setText("C9");
    c.DataSais.TabAmont.setText("TGBT");
    // This type makes it a trunking circuit: the trunking categories are shown for it and hidden
    // when the type is 1.
    c.DataSais.TypRecepteur = 7;
    c.DataSais.Longueur = 20;
    c.DataSais.ProtBase = 2;
    c.DataSais.ProtUC = 1;
    c.DataSais.CabContenu = TContenu::tc3PNT;
    c.DataSais.DUmax = 5;
    c.DataResult.EtatCir = 0;
    c.DataResult.DUTotal = 1.0f;
    c.DataForc.INSUR = 400;
    c.CtrlX1.Tempo = 20;
    c.CtrlX1.ICCCrLimite = 30;
    c.IpAmont = 32;
    c.CirConformite.I2Prot = 580;
    c.CirConformite.IFoncMag = 4000;
    c.IsCalcSI = c.IsCalcDU = c.IsCalcCI = c.IsCalcCC = true;
    // Marks the record as a trunking; with 26 the form leaves the trunking rows empty and gives no
    // verdict.
    t.kan.DebR.tRec = 27;
    TRecKan& k = t.kan.Kan;
    k.KanData.RepKan.setText("KAN1");
    k.KanData.UsKan = 400;
    k.KanData.ContenuKan = TContenu::tc3PNT;
    k.KanData.LongKan = 60;
    k.HorsData.IBkan = 250;
    k.ResultKan.INKan = 400;
    k.ResultKan.DUavalK = 2.5f;
    // The figures below and above pass with some margin, so that a test can spoil one at a time:
    // 380 stays under the 400 A rating, and 600 covers the protection's 580.
    k.KanConformite.IzKanFictif = 380;
    k.KanConformite.Cep145Iz = 600;
    k.KanConformite.Io2toPH = 4.0e8f;
    k.KanConformite.Io2toNE = 4.0e8f;
    // In amperes, while ICCCrLimite and IpAmont are in kiloamperes: 40000 A covers both 30 and 32,
    // and the 25000 of a later case covers neither, which gives two defects at once.
    k.KanConformite.IpCEP = 40000;
    k.I2mxTpmPHK = 1.0e8f;
    // Compared with Io2toPH, 4.0e8; the case that raises it to 5.0e8 fails this row alone.
    k.I2LimPHK = 2.0e6f;
    k.I2LimNEK = 2.0e6f;
    return t;
}

TEST_F(ComplianceSheet, ATrunkingCircuitIsCheckedAgainstTheTrunkingItFeeds)
{
    const TTrunkingCase ok = Canalisation();
    TConformiForm f;
    f.FirstInit(ok.cir, ok.kan, *window);
    for (const char* cat : {"dxTitreCEP", "dxTitreSurchCEP", "dxTitreDuCEP", "dxTitreIkPhCEP", "dxTitreIpCEP"})
        EXPECT_TRUE(f.Category(QString::fromLatin1(cat))->Visible) << cat;
    EXPECT_EQ(f.Row("dxRepKan")->Text, "KAN1");
    EXPECT_EQ(f.Row("dxInsAllRowInKan")->LeftCaption, "In   KAN1");
    // The trunking row takes the same right caption as the cable's overload row, whatever that one
    // reads for the protection.
    EXPECT_EQ(f.Row("dxInsAllRowInKan")->RightCaption, f.Row("dxAllInTolIrForc")->RightCaption);
    for (const char* row : {"dxInsAllRowInKan", "dxAllIzFictCEP", "dxAll145IzI2CEP", "dxAllDuMaxCEP", "dxAllKSPhItMxCEP",
                            "dxAllKSPhILimCEP", "dxAllKSNeILimCEP", "dxAllIpIpCalCEP", "dxAllIpIpLimCEP"}) {
        EXPECT_TRUE(f.Row(QString::fromLatin1(row))->Visible) << row;
        EXPECT_EQ(f.Row(QString::fromLatin1(row))->Image, imConforme) << row;
    }
    EXPECT_FALSE(f.Row("dxAllIk2IfCRCEP")->Visible) << "no fuse I²t";
    // At most one of the two may show; the check does not say which.
    EXPECT_FALSE(f.Row("dxAllKSNeItMxCEP")->Visible && f.Row("dxInspectorAllRow259")->Visible);
    EXPECT_TRUE(f.Defauts().empty()) << Names(f.Defauts()).join(',').toStdString();

    // Each failed criterion reaches the defects, in the sheet's order, after the cable's.
    const struct {
        // Takes the whole case, as one change can touch the circuit, the trunking or both.
        void (*set)(TTrunkingCase&);
        QStringList defects;
    } cases[] = {
        {[](TTrunkingCase& t) { t.kan.Kan.HorsData.IBkan = 450; }, {"dxInsAllRowInKan"}},
        {[](TTrunkingCase& t) { t.kan.Kan.KanConformite.IzKanFictif = 420; }, {"dxAllIzFictCEP"}},
        {[](TTrunkingCase& t) { t.kan.Kan.KanConformite.Cep145Iz = 2.987654321E-38f; }, {"dxAll145IzI2CEP"}},
        {[](TTrunkingCase& t) { t.kan.Kan.ResultKan.DUavalK = 5.5f; }, {"dxAllDuMaxCEP"}},
        {[](TTrunkingCase& t) { t.kan.Kan.I2LimPHK = 5.0e8f; }, {"dxAllKSPhILimCEP"}},
        {[](TTrunkingCase& t) { t.kan.Kan.KanConformite.IpCEP = 25000; },
         {"dxAllIpIpCalCEP", "dxAllIpIpLimCEP"}},
        {[](TTrunkingCase& t) {
             // The cable's row turns red through its flag, the trunking's through its figure, 5.5
             // against DUmax 5; the cable's comes first in the list.
             t.cir.CirConformite.DU_Seuil = true;
             t.kan.Kan.ResultKan.DUavalK = 5.5f;
         },
         {"dxAllDuMax", "dxAllDuMaxCEP"}},
        {[](TTrunkingCase& t) { t.kan.Kan.KanConformite.Io2toPH = std::numeric_limits<float>::quiet_NaN(); },
         {"dxAllKSPhItMxCEP", "dxAllKSPhILimCEP"}},
    };
    for (const auto& k : cases) {
        // Built anew for each case, so one failure does not carry over into the next.
        TTrunkingCase t = Canalisation();
        k.set(t);
        TConformiForm g;
        g.FirstInit(t.cir, t.kan, *window);
        EXPECT_EQ(Names(g.Defauts()), k.defects) << Names(g.Defauts()).join(QLatin1Char(',')).toStdString() << " / " << k.defects.join(QLatin1Char(',')).toStdString();
    }
}

TEST_F(ComplianceSheet, TheTrunkingRowsJudgeNothingWithoutTheTrunkingAndHideForOtherCircuits)
{
    // A trunking circuit whose record fed is no trunking: empty and unjudged.
    TTrunkingCase t = Canalisation();
    t.kan.DebR.tRec = 26;
    TConformiForm f;
    f.FirstInit(t.cir, t.kan, *window);
    EXPECT_TRUE(f.Category("dxTitreCEP")->Visible);
    EXPECT_TRUE(f.Row("dxRepKan")->Text.isEmpty());
    EXPECT_TRUE(f.Row("dxInsAllRowInKan")->LeftText.isEmpty());
    // Distinct from both marks: a row without figures is neither passed nor failed.
    EXPECT_EQ(f.Row("dxInsAllRowInKan")->Image, kNoVerdict);
    EXPECT_TRUE(f.Defauts().empty());
    // Another circuit: the categories hidden, whatever the record fed.
    TTrunkingCase o = Canalisation();
    o.cir.DataSais.TypRecepteur = 1;
    // 450 A would exceed the 400 A rating and be listed if the rows were judged, so the empty list
    // below shows that hidden trunking rows raise no defect.
    o.kan.Kan.HorsData.IBkan = 450;
    TConformiForm g;
    g.FirstInit(o.cir, o.kan, *window);
    EXPECT_FALSE(g.Category("dxTitreCEP")->Visible);
    EXPECT_FALSE(g.Category("dxTitreIpCEP")->Visible);
    EXPECT_TRUE(g.Defauts().empty());
}

TEST(CircuitStateText, StatesAndTheCriteriaChecked)
{
    const struct {
        // Matched as a whole value, not bit by bit: 7 gives "?" and not the texts of 2 and 4.
        uint8_t etat;
        // With state 0, the criteria checked are named when some are missing: si gives "Courant
        // admissible", du "Chute de tension" and cc "Court-circuit". With none checked, the text
        // becomes "Circuit non vérifié".
        bool si, du, ci, cc;
        const char* text;
        bool alert;
    } cases[] = {
        {0, true, true, true, true, "Circuit conforme", false},
        {0, true, true, false, true, "Circuit conforme (Courant admissible Chute de tension Court-circuit)", false},
        {0, false, true, false, false, "Circuit conforme (Chute de tension)", false},
        {0, false, false, false, false, "Circuit non vérifié", false},
        {2, true, true, true, true, "Circuit à recalculer", true},
        {4, true, true, true, true, "Câble non conforme", true},
        {8, true, true, true, true, "Prot. non conforme", true},
        {16, true, true, true, true, "Circuit erroné", true},
        {32, true, true, true, true, "Circuit non vérifié", false},
        {7, true, true, true, true, "?", false},
    };
    // The application object comes first, before the document is made.
    platform::test_support::app();
    TMDIChild doc;
    for (const auto& k : cases) {
        TRecCir c{};
        c.DataSais.RepCir.setText("C1");
        c.DataResult.Cable.setText("3G2.5");
        c.DataResult.EtatCir = k.etat;
        c.IsCalcSI = k.si;
        c.IsCalcDU = k.du;
        c.IsCalcCI = k.ci;
        c.IsCalcCC = k.cc;
        // Begins as the opposite of what is expected, so a call that left it alone would fail.
        bool alert = !k.alert;
        EXPECT_EQ(GetCirStateText(doc, c, alert, false, true), k.text) << int(k.etat);
        EXPECT_EQ(alert, k.alert) << int(k.etat);
    }
    TRecCir c{};
    bool alert = true;
    // A circuit without a RepCir gives an empty text, and the call returns before writing the
    // alert.
    EXPECT_TRUE(GetCirStateText(doc, c, alert, false, true).isEmpty()) << "no mark";
    EXPECT_TRUE(alert) << "left as it was";
    c.DataSais.RepCir.setText("C1");
    c.IsCalcSI = true;
    // Just one criterion is checked here, yet the short form leaves out the list in brackets.
    EXPECT_EQ(GetCirStateText(doc, c, alert, true, true), "Circuit conforme") << "short form";
    c.DataSais.TypRecepteur = 7;
    EXPECT_EQ(GetNonConformeText(c), "Cana. Préf. non conforme");
    // For a load of this type the length picks the wording: 0 names the trunking itself, while 20
    // m of cable names the link.
    c.DataSais.Longueur = 20;
    EXPECT_EQ(GetNonConformeText(c), "Liaison non conforme");
}

} // namespace
} // namespace fer::circuittest
