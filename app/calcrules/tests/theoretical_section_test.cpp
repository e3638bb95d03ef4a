// The section a current needs on the shipped installation-method tables, and
// the neutral and symmetry rules built on it.
#include "calc_fixture.h"

#include "calcrules/install_tables.h"
#include "calcrules/theoretical_section.h"
#include "platform/dataset/real48.h"
#include "records/rec_cir.h"

#include <QFile>

#include <cmath>
#include <cstring>

namespace fer::calctest {
namespace {

class TheoreticalSection : public StandardTablesFixture {
protected:
    // Copper, method C, three loaded conductors, one conductor, no factor.
    static TSectionTheoInput C3(double i)
    {
        TSectionTheoInput in;
        in.pose = "C";
        in.contenu = TContenu::tc3PNT;
        in.i = i;
        return in;
    }
    float S(const TSectionTheoInput& in) { return CalculSectionTheoIz(*window, in); }
};

TEST_F(TheoreticalSection, SectionCarriesTheCurrentOnItsRangeLaw)
{
    // I2 = 1.45 × Iz: the section whose law gives Iz back, with the small or
    // the large section coefficients on each side of 16 mm².
    for (double iz : {20.0, 60.0, 95.0, 150.0, 300.0}) {
        const float s = S(C3(1.45 * iz));
        ASSERT_GT(s, 0) << iz;
        EXPECT_EQ(can().NumCoefPose > 0, true);
        EXPECT_NEAR(can().INAdm1 * std::pow(double(s), double(can().CoefExp)), iz, iz * 1e-4) << iz;
        ChercheCoefPose(*window, 1, s);
        EXPECT_NEAR(can().INAdm1 * std::pow(double(s), double(can().CoefExp)), iz, iz * 1e-4)
            << "the coefficients of the section's own range: " << iz;
    }
    // Against published capacities of method C, PR, three loaded copper
    // conductors (16 mm² 100 A, 25 mm² 127 A, 95 mm² 298 A, 120 mm² 346 A):
    // the law never overstates them, and the next listed section carries it.
    EXPECT_GE(S(C3(1.45 * 100)), 16.0f);
    EXPECT_LT(S(C3(1.45 * 100)), 25.0f);
    EXPECT_GE(S(C3(1.45 * 298)), 95.0f);
    EXPECT_LT(S(C3(1.45 * 298)), 120.0f);
}

// The coefficients are those of the row's bytes as they stand at each look-up,
// for both metals and both ranges, also after a row was written in place.
TEST_F(TheoreticalSection, TheCoefficientsAreTheRowsBytesAsTheyStandNow)
{
    TDtaCons2& t = can().DtaCons2;
    ASSERT_GT(t.nbTypCoef, 2);
    const auto value = [](const Real48& r) { return float(platform::real48ToDouble(r.bytes)); };
    const auto check = [&](const char* when) {
        for (int row = 0; row < t.nbTypCoef; ++row) {
            const TTypCoef& c = t.CoefPose[std::size_t(row)];
            can().NumCol = c.Col;
            for (const uint8_t metal : {uint8_t(1), uint8_t(2), uint8_t(3)})
                for (const bool large : {false, true}) {
                    ChercheCoefPose(*window, metal, large ? double(can().SCoeffIz) + 1 : 1.5);
                    const TTypCoef& found = t.CoefPose[std::size_t(can().NumCoefPose - 1)];
                    const bool cu = metal != 2;
                    EXPECT_EQ(can().INAdm1, value(cu ? (large ? found.A25Cu : found.A16Cu)
                                                     : (large ? found.A25Alu : found.A16Alu)))
                        << when << " row " << row;
                    EXPECT_EQ(can().CoefExp, value(cu ? (large ? found.n25Cu : found.n16Cu)
                                                      : (large ? found.n25Alu : found.n16Alu)))
                        << when << " row " << row;
                }
        }
    };
    check("as read");
    TTypCoef& first = t.CoefPose[0];
    can().NumCol = first.Col;
    ChercheCoefPose(*window, 1, 1.5);
    const float before = can().INAdm1;
    platform::doubleToReal48(double(before) * 2, first.A16Cu.bytes);
    platform::doubleToReal48(0.75, first.n16Cu.bytes);
    ChercheCoefPose(*window, 1, 1.5);
    EXPECT_EQ(can().INAdm1, before * 2) << "the row written in place";
    EXPECT_EQ(can().CoefExp, 0.75f);
    check("after a write");
}

// The method and the mark given to the section are the circuit's own as they
// stand, from one circuit to the next and after a change of the same record.
TEST_F(TheoreticalSection, TheInputHoldsTheCircuitsMethodAndMarkAsTheyStand)
{
    TRecCir a{}, b{};
    a.DataSais.Pose.setText("C");
    a.DataSais.RepCir.setText("C1");
    b.DataSais.Pose.setText("E");
    b.DataSais.RepCir.setText("C12");
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(SectionTheoInputCir(*window, a, 1, 1, 10).pose, "C");
        EXPECT_EQ(SectionTheoInputCir(*window, a, 1, 1, 10).repere, "C1");
        EXPECT_EQ(SectionTheoInputCir(*window, b, 1, 1, 10).pose, "E");
        EXPECT_EQ(SectionTheoInputCir(*window, b, 1, 1, 10).repere, "C12");
    }
    a.DataSais.Pose.setText("B1");
    a.DataSais.RepCir.setText("C1A");
    EXPECT_EQ(SectionTheoInputCir(*window, a, 1, 1, 10).pose, "B1");
    EXPECT_EQ(SectionTheoInputCir(*window, a, 1, 1, 10).repere, "C1A");
    a.DataSais.RepCir.setText("");
    EXPECT_EQ(SectionTheoInputCir(*window, a, 1, 1, 10).repere, "");
}

// A coefficient table where no row carries the method's column (every row is
// column 250): no coefficient, no section, never the last row's values.
TEST_F(TheoreticalSection, NoRowOfTheMethodsColumnGivesNoCoefficient)
{
    QFile f(QStringLiteral(FERLAN_TEST_DATA_DIR "/S3b_cof_no_matching_column.cof"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_EQ(bytes.size() % int(sizeof(TTypCoef)), 0);
    TDtaCons2& t = can().DtaCons2;
    t.nbTypCoef = int16_t(bytes.size() / int(sizeof(TTypCoef)));
    std::memcpy(static_cast<void*>(t.CoefPose.data()), bytes.constData(), size_t(bytes.size()));
    can().NumCol = 5;
    can().INAdm1 = can().CoefExp = 7;
    ChercheCoefPose(*window, 1, 50);
    EXPECT_EQ(can().NumCoefPose, 0);
    EXPECT_EQ(can().INAdm1, 0.0f);
    EXPECT_EQ(can().CoefExp, 0.0f);
    EXPECT_EQ(S(C3(100)), 0.0f);
    EXPECT_EQ(can().NumCoefPose, 0);
}

// Aluminium XLPE, method E, two loaded conductors, 222.3 A with a correction
// factor of 0.609: 365 A of table capacity, more than the 346 A of 150 mm²
// (B.52.13 E), within the 397 A of 185 mm².
TEST_F(TheoreticalSection, AluminiumXlpeMethodEAt222AmperesNeeds185SquareMillimetres)
{
    TSectionTheoInput in;
    in.pose = "E";
    in.contenu = TContenu::tcPNT;
    in.ameCable = 2;
    in.i = 1.45 * 222.3;
    in.k = 0.609;
    const float s = S(in);
    EXPECT_GT(s, 150.0f);
    EXPECT_LE(s, 185.0f);
}

TEST_F(TheoreticalSection, FactorsConductorsAndToleranceScaleTheCurrent)
{
    const float base = S(C3(1.45 * 100));
    struct Case {
        const char* what;
        TSectionTheoInput in;
    };
    TSectionTheoInput two = C3(1.45 * 200);
    two.nbCables = 2;
    TSectionTheoInput half = C3(1.45 * 50);
    half.k = 0.5;
    TSectionTheoInput tol = C3(1.45 * 110);
    tol.tolerance = 1.1;
    TSectionTheoInput kexp = C3(1.45 * 80);
    kexp.kexP = 0.8;
    TSectionTheoInput kexp0 = C3(1.45 * 100);
    kexp0.kexP = 0;
    TSectionTheoInput loaded = C3(1.45 * 86);
    loaded.isNeCharge = true; // the standard's 0.86 when it gives none
    can().DefVar.KNeutre = 0;
    const Case cases[] = {{"two in parallel share the current", two},
                          {"a factor of 0.5 asks for twice the capacity", half},
                          {"the tolerance adds to the capacity", tol},
                          {"KexP applies outside fire safety", kexp},
                          {"a KexP of 0 counts as 1", kexp0},
                          {"a loaded neutral derates the cable", loaded}};
    for (const Case& c : cases)
        EXPECT_NEAR(S(c.in), base, base * 1e-4) << c.what;

    TSectionTheoInput fire = C3(1.45 * 100);
    fire.kexP = 0.8;
    fire.fireSafety = true;
    const float atS = S(fire);
    EXPECT_NEAR(atS, base / 0.8, base * 1e-3) << "under fire safety the section is divided by KexP";
}

TEST_F(TheoreticalSection, NoSectionWithoutMethodCurrentOrConductor)
{
    TSectionTheoInput unknown = C3(100);
    unknown.pose = "13";
    TSectionTheoInput none = C3(0);
    TSectionTheoInput noCond = C3(100);
    noCond.nbCables = 0;
    TSectionTheoInput noContents = C3(100);
    noContents.contenu = TContenu::tcNeant;
    for (const TSectionTheoInput& in : {unknown, none, noCond, noContents})
        EXPECT_EQ(S(in), 0.0f);
    EXPECT_TRUE(shown.empty()) << "an unknown method is told by the sizing, not here";
}

TEST_F(TheoreticalSection, AluminiumNeedsALargerSection)
{
    TSectionTheoInput alu = C3(1.45 * 100);
    alu.ameCable = 2;
    const float cu = S(C3(1.45 * 100));
    EXPECT_GT(S(alu), cu * 1.2f);
    alu.ameCable = 3; // copper code
    EXPECT_NEAR(S(alu), cu, cu * 1e-5);
}

TEST_F(TheoreticalSection, NeutralOrPenThinnerThanItsCurrentNeeds)
{
    const double need = S(C3(1.45 * 100)); // about 16 mm² for I2 = 145 A
    struct Case {
        TContenu contents;
        float i2, sn, spe, factor;
        bool insufficient;
        const char* what;
    };
    const Case cases[] = {
        {TContenu::tc3PNT, 145, 10, 50, 1, true, "neutral of 10 mm² for about 16"},
        {TContenu::tc3PN, 145, 25, 1, 1, false, "neutral of 25 mm²"},
        {TContenu::tc3PN, 145, 25, 1, 0.5, true, "the factor halves the capacity"},
        {TContenu::tc3PPEN, 145, 50, 10, 1, true, "the PEN is the conductor for 3PPEN"},
        {TContenu::tc3PPEN, 145, 10, 25, 1, false, "a thin neutral field is not read for 3PPEN"},
        {TContenu::tc3P, 145, 1, 1, 1, false, "no neutral"},
        {TContenu::tcPN, 145, 1, 1, 1, false, "single phase"},
        {TContenu::tc3PN, 0, 1, 1, 1, false, "no protection current"},
    };
    ASSERT_GT(need, 10);
    ASSERT_LT(need, 25);
    for (const Case& c : cases)
        EXPECT_EQ(IsSectionNeutreInsuffisante(*window, NeutralCircuit(c.contents, c.i2, c.sn, c.spe), c.factor),
                  c.insufficient)
            << c.what;
}

TEST_F(TheoreticalSection, SymmetryFactorOfParallelConductors)
{
    struct Case {
        int n, avec;
        const char* critere;
        TypPol pol;
        int norme;
        double expected;
    };
    const Case cases[] = {
        {1, 1, "", MULTIPOL, 13, 0.8},   {3, 0, "#2", UNIPOL, 13, 0.8}, {2, 0, "#2", UNIPOL, 13, 1},
        {3, 0, "#1", UNIPOL, 13, 1},     {3, 0, "#2", MULTIPOL, 13, 1}, {3, 0, "#2", UNIPOL, 2, 1},
        {1, 0, "#2", UNIPOL, 13, 1},     {5, 0, "#4#2", UNIPOL, 123, 0.8},
    };
    for (const Case& c : cases) {
        can().CabPol = c.pol;
        can().DefVar.CODE_NORME = std::uint8_t(c.norme);
        EXPECT_EQ(GetCoefParalleles(*window, c.n, c.avec, c.critere), c.expected)
            << c.n << " " << c.critere << " " << c.norme;
    }
}

} // namespace
} // namespace fer::calctest
