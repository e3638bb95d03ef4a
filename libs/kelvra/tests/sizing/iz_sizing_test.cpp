// Admissible-current sizing: per standard, a design current just below and
// just above a table value chooses the two neighbouring sections; parallel
// conductors, imposed sizes and counts, bounds and failures.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "kelvra/qve_elec_basic_tools.h"
#include "kelvra/qve_iz_sizing.h"

namespace qv::elec {
namespace {

namespace BT = QVElecBasicTools;

class Sizer {
public:
    explicit Sizer(uint16_t id) : m_standard(QVStandard::Create(id, nullptr))
    {
        m_design = dynamic_cast<QVStandardForInstallDesign*>(m_standard);
        m_object.reset(CreateNewIzSizingObject(m_standard, nullptr));
    }
    ~Sizer()
    {
        m_object.reset();
        if (m_standard != nullptr)
            m_standard->Release();
    }
    QVIzSizing* operator->() const { return m_object.get(); }
    QVStandardForInstallDesign* standard() const { return m_design; }
    QVIzSizingData& in() { return *m_object->GetSizingData(); }
    const QVIzSizingResults& out() { return *m_object->GetResults(); }
    uint16_t Method(const char* name) const { return m_design->GetInstallationMethodIDFromShortName(name); }

private:
    QVStandard* m_standard;
    QVStandardForInstallDesign* m_design = nullptr;
    std::unique_ptr<QVIzSizing> m_object;
};

struct Circuit {
    const char* method;
    uint16_t wiring, material, insulation;
    double maxTemperature;
    uint16_t supply;
    double voltage = 400.0;
    uint16_t range = 0;
};

void Load(Sizer& s, const Circuit& c, double ib, double k = 1.0)
{
    QVIzSizingData& d = s.in();
    d = QVIzSizingData{};
    d.voltage = c.voltage;
    d.designCurrent = ib;
    d.correctionFactor = k;
    d.supplyType = c.supply;
    d.wiringSystemType = c.wiring;
    d.material = c.material;
    d.insulation = c.insulation;
    d.maxTemperature = c.maxTemperature;
    d.cableVoltageRange = c.range;
    d.methodId = s.Method(c.method);
    d.layout = 1;
}

QVIzConductorData Conductor(uint16_t wiring, double voltage, uint16_t material, uint16_t insulation,
                            double maxTemperature, eConductorSize size, uint16_t range)
{
    QVIzConductorData c{};
    c.wiringSystemType = wiring;
    c.voltage = voltage;
    c.material = material;
    c.insulation = insulation;
    c.maxTemperature = maxTemperature;
    c.size = size;
    c.cableVoltageRange = range;
    return c;
}

struct NeighbourCase {
    uint16_t standard;
    Circuit circuit;
    double below, above; // design currents either side of a table value
    eConductorSize sizeBelow, sizeAbove;
    double izBelow, izAbove;
};

TEST(IzSizing, NeighbouringSectionsAroundTableValues)
{
    const NeighbourCase cases[] = {
        // IEC 60364-5-52, B1 (item 4), PVC, 3 loaded conductors: column 5 (10 mm² 50 A, 16 mm² 68 A).
        {1001, {"4", 2, 1, 16, 0.0, 3}, 49.99, 50.01, MetricSize(10), MetricSize(16), 50, 68},
        // E (item 22), XLPE, 3 loaded: column 10 (10 mm² 75 A, 16 mm² 100 A).
        {1001, {"22", 2, 1, 17, 0.0, 4}, 74.9, 75.1, MetricSize(10), MetricSize(16), 75, 100},
        // Aluminium, C (item 20), 90 °C, 2 loaded: column 11 (25 mm² 101 A, 35 mm² 126 A).
        {1001, {"20", 2, 2, 0, 90.0, 1}, 100.99, 101.01, MetricSize(25), MetricSize(35), 101, 126},
        // A1 (item 1), 75 °C: the PVC class, 2 loaded: column 4 (2.5 mm² 19.5 A, 4 mm² 26 A).
        {1001, {"1", 2, 1, 17, 75.0, 2}, 19.5, 19.51, MetricSize(2.5), MetricSize(4), 19.5, 26},
        // NF C 15-100 (5 % tolerance), F single-core PR 2 loaded: column 9 (25 mm² 161 A, 35 mm² 200 A).
        {1022,
         {"13", 1, 1, 17, 0.0, 1},
         161 * 1.05 - 0.01,
         161 * 1.05 + 0.01,
         MetricSize(25),
         MetricSize(35),
         161,
         200},
        // Method B (1, f0 0.77), PVC 3 loaded: part 1 column 1 × 0.77 (16 mm² 52.36 A, 25 mm² 68.53 A).
        {1022,
         {"1", 2, 1, 16, 0.0, 3},
         52.36 * 1.05 - 0.01,
         52.36 * 1.05 + 0.01,
         MetricSize(16),
         MetricSize(25),
         52.36,
         68.53},
        // NEC, tray, single conductors, copper 75 °C: 310.15(B)(16) (12 AWG 25 A, 10 AWG 35 A).
        {1051, {"TRY", 1, 1, 0, 75.0, 3}, 25.0, 25.01, AwgSize(12), AwgSize(10), 25, 35},
        // NEC buried, aluminium 90 °C: 310.15(B)(16) (4/0 205 A, 250 kcmil 230 A).
        {1051, {"UGB", 1, 2, 0, 90.0, 3}, 205.0, 205.5, AwgZerosSize(4), KcmilSize(250), 205, 230},
    };
    for (const NeighbourCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.standard << " " << c.circuit.method << " " << c.below);
        Sizer s(c.standard);
        Load(s, c.circuit, c.below);
        ASSERT_EQ(s->DoIzSizing(), QVE_S_OK);
        EXPECT_EQ(s.out().size, c.sizeBelow);
        EXPECT_NEAR(s.out().iz, c.izBelow, 1e-9);
        EXPECT_EQ(s.out().parallelCount, 1);
        EXPECT_EQ(s.out().section, BT::SectionFromSize(c.sizeBelow));
        EXPECT_EQ(s.out().tolerance, s.standard()->GetDefaultIzTolerance());
        Load(s, c.circuit, c.above);
        ASSERT_EQ(s->DoIzSizing(), QVE_S_OK);
        EXPECT_EQ(s.out().size, c.sizeAbove);
        EXPECT_NEAR(s.out().iz, c.izAbove, 1e-9);
    }
}

TEST(IzSizing, NfC13200NeighbouringSectionsAndVoltageRange)
{
    Sizer s(1012);
    const QVCableIzData* t = s.standard()->GetIzTable(1, 1, 0); // multi-core up to 36 kV, copper in air
    ASSERT_NE(t, nullptr);
    const Circuit c{"11", 2, 1, 17, 0.0, 3, 20000.0, 1};
    Load(s, c, t[0].iz * 1.05 - 0.01);
    ASSERT_EQ(s->DoIzSizing(), QVE_S_OK);
    EXPECT_EQ(s.out().size, MetricSize(16));
    // The table holds 16 and 300 mm² only: a current above the 16 mm² row has
    // no answer, since a size between them might carry it.
    Load(s, c, t[0].iz * 1.05 + 0.01);
    EXPECT_EQ(s->DoIzSizing(), QVE_E_NO_ROW_COVERS_CURRENT);
    EXPECT_EQ(s.out().size, 0u);
    EXPECT_EQ(s.out().iz, 0.0);
    Load(s, c, t[1].iz);
    EXPECT_EQ(s->DoIzSizing(), QVE_E_NO_ROW_COVERS_CURRENT);
    // Bounded from below at 300 mm², the held row answers.
    Load(s, c, t[1].iz);
    s.in().minSection = 300.0;
    ASSERT_EQ(s->DoIzSizing(), QVE_S_OK);
    EXPECT_EQ(s.out().size, MetricSize(300));
    EXPECT_EQ(s.out().iz, 718);
    // An absent size has no Iz.
    double iz = -1.0;
    EXPECT_EQ(s->GetConductorIz(Conductor(2, 20000.0, 1, 17, 0.0, MetricSize(25), 1),
                                IzInstallConditions{20000.0, 3, s.Method("11"), 1, 0}, iz),
              QVE_E_SIZE_NOT_IN_TABLE);
    EXPECT_EQ(iz, 0.0);
    // The range up to 7.2 kV has no table at 20 kV; up to 36 kV only the 90 °C class.
    Load(s, Circuit{"11", 2, 1, 17, 0.0, 3, 20000.0, 2}, 100.0);
    EXPECT_EQ(s->DoIzSizing(), QVE_E_IZ_TABLE_EMPTY);
    Load(s, Circuit{"11", 2, 1, 16, 0.0, 3, 20000.0, 1}, 100.0);
    EXPECT_EQ(s->DoIzSizing(), QVE_E_IZ_TABLE_EMPTY);
    // 70 °C class up to 7.2 kV, aluminium in air: part 3 column 3 (10 mm² 48 A).
    Load(s, Circuit{"11", 2, 2, 16, 0.0, 3, 5000.0, 0}, 40.0);
    ASSERT_EQ(s->DoIzSizing(), QVE_S_OK);
    EXPECT_EQ(s.out().iz, 48);
    // Single-core flat in the ground, aluminium: part 4 column 8.
    Load(s, Circuit{"62", 1, 2, 17, 0.0, 3, 20000.0, 1}, 10.0);
    s.in().layout = 2;
    ASSERT_EQ(s->DoIzSizing(), QVE_S_OK);
    EXPECT_EQ(s.out().iz, 101);
    EXPECT_EQ(s->DoIzSizingByFormula(), QVE_E_FORMULA_SIZING);
}

// Tables that hold only part of the standard's rows: the sizing answers "no
// row covers the current" rather than a larger size after a missing one, or
// parallel conductors of the largest held size while larger sizes exist.
TEST(IzSizing, SizesWithoutFigureAreNeverPassedOver)
{
    {
        // IEC E (item 22), XLPE, 3 loaded: column 10 holds every size from 1.5 to
        // 240 mm², so the size after 16 mm² is 25 mm² (derived, 127 A).
        Sizer s(1001);
        const Circuit c{"22", 2, 1, 17, 0.0, 4};
        Load(s, c, 100.0);
        ASSERT_EQ(s->DoIzSizing(), QVE_S_OK);
        EXPECT_EQ(s.out().size, MetricSize(16));
        Load(s, c, 101.0);
        ASSERT_EQ(s->DoIzSizing(), QVE_S_OK);
        EXPECT_EQ(s.out().size, MetricSize(25));
        EXPECT_EQ(s.out().iz, 127);
        // An imposed count searches the same way.
        Load(s, c, 202.0);
        s.in().flags = QV_IZS_IMPOSED_COUNT;
        s.in().imposedCount = 2;
        ASSERT_EQ(s->DoIzSizing(), QVE_S_OK);
        EXPECT_EQ(s.out().parallelCount, 2);
        EXPECT_DOUBLE_EQ(s.out().requiredIz, 202.0 / 1.6); // 126.25 A: 25 mm²
        EXPECT_EQ(s.out().size, MetricSize(25));
        // Bounded from below, the bound's row answers.
        Load(s, c, 101.0);
        s.in().minSection = 240.0;
        ASSERT_EQ(s->DoIzSizing(), QVE_S_OK);
        EXPECT_EQ(s.out().size, MetricSize(240));
        EXPECT_EQ(s.out().iz, 538);
    }
    {
        // NEC free air, copper 60 °C: 310.15(B)(17) holds 14 AWG only.
        Sizer s(1051);
        const Circuit c{"AIR", 1, 1, 0, 60.0, 3};
        Load(s, c, 25.0);
        ASSERT_EQ(s->DoIzSizing(), QVE_S_OK);
        EXPECT_EQ(s.out().size, AwgSize(14));
        Load(s, c, 26.0);
        EXPECT_EQ(s->DoIzSizing(), QVE_E_NO_ROW_COVERS_CURRENT); // not two conductors of 14 AWG
        EXPECT_EQ(s.out().parallelCount, 0);
        Load(s, c, 26.0);
        s.in().flags = QV_IZS_IMPOSED_COUNT;
        s.in().imposedCount = 1;
        EXPECT_EQ(s->DoIzSizing(), QVE_E_NO_ROW_COVERS_CURRENT);
        s.in().imposedCount = 2; // the caller's own count is sized over the held rows
        ASSERT_EQ(s->DoIzSizing(), QVE_S_OK);
        EXPECT_EQ(s.out().parallelCount, 2);
        EXPECT_EQ(s.out().size, AwgSize(14));
    }
    {
        // NF C 15-100 method 1 (B, f0 0.77), PR, 2 loaded: column 6 holds 1.5 to
        // 16 mm² (100 A × 0.77); the method-factor copy keeps the table's marks.
        Sizer s(1022);
        const Circuit c{"1", 2, 1, 17, 0.0, 1};
        Load(s, c, 77.0);
        ASSERT_EQ(s->DoIzSizing(), QVE_S_OK);
        EXPECT_EQ(s.out().size, MetricSize(16));
        Load(s, c, 100.0);
        EXPECT_EQ(s->DoIzSizing(), QVE_E_NO_ROW_COVERS_CURRENT);
        // A largest section within the held rows limits the sizing to them.
        Load(s, c, 100.0);
        s.in().maxSection = 16.0;
        ASSERT_EQ(s->DoIzSizing(), QVE_S_OK);
        EXPECT_EQ(s.out().parallelCount, 2); // 0.8 × 2 × 77 A
        EXPECT_EQ(s.out().size, MetricSize(16));
    }
}

TEST(IzSizing, TableSelectionFailures)
{
    struct Case {
        uint16_t standard;
        Circuit circuit;
        QVResult expected;
    };
    const Case cases[] = {
        {1001, {"80", 2, 1, 16, 0.0, 3}, QVE_E_IZ_TABLE_EMPTY}, // unknown method
        {1001, {"4", 2, 1, 16, 60.0, 3}, QVE_E_IZ_TABLE_EMPTY}, // 60 °C: no insulation class
        {1001, {"4", 2, 3, 16, 0.0, 3}, QVE_E_IZ_TABLE_EMPTY},  // unknown material
        {1001, {"4", 2, 1, 18, 0.0, 3}, QVE_E_IZ_TABLE_EMPTY},  // unknown insulation
        {1001, {"4", 2, 1, 16, 0.0, 6}, QVE_E_IZ_TABLE_EMPTY},  // unknown supply type
        {1001, {"70", 2, 1, 16, 0.0, 3}, QVE_E_IZ_TABLE_EMPTY}, // D1: no table in air
        {1001, {"31", 4, 1, 16, 0.0, 3}, QVE_E_IZ_TABLE_EMPTY}, // F/E method with wiring type 4
        {1022, {"81", 2, 1, 16, 0.0, 3}, QVE_E_TABLE_SIZING},   // immersed: no reference method
        {1022, {"13", 4, 1, 16, 0.0, 3}, QVE_E_TABLE_SIZING},
        {1022, {"4", 2, 1, 16, 60.0, 3}, QVE_E_TABLE_SIZING},
        {1051, {"UGB", 1, 1, 0, 150.0, 3}, QVE_E_IZ_TABLE_EMPTY}, // buried: no 150 °C table
        {1051, {"MC", 2, 1, 0, 55.0, 3}, QVE_E_IZ_TABLE_EMPTY},   // below 60 °C
        {1051, {"MC", 8, 1, 0, 75.0, 3}, QVE_E_IZ_TABLE_EMPTY},
        {1051, {"MC", 1, 2, 0, 200.0, 3}, QVE_E_IZ_TABLE_EMPTY}, // aluminium above 150 °C
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.standard << " " << c.circuit.method);
        Sizer s(c.standard);
        Load(s, c.circuit, 10.0);
        EXPECT_EQ(s->DoIzSizing(), c.expected);
        EXPECT_EQ(s.out().size, 0u);
        EXPECT_EQ(s.out().parallelCount, 0);
    }
}

TEST(IzSizing, NecTableGroups)
{
    Sizer s(1051);
    auto sized = [&](const Circuit& c, double ib) {
        Load(s, c, ib);
        const QVResult r = s->DoIzSizing();
        return Succeeded(r) ? s.out().iz : -1.0;
    };
    EXPECT_EQ(sized({"UGB", 1, 1, 0, 90.0, 3}, 10.0), 14.0);  // part 1, 18 AWG at 90 °C
    EXPECT_EQ(sized({"UGD", 1, 1, 0, 150.0, 3}, 10.0), 34.0); // part 3, copper 150 °C
    EXPECT_EQ(sized({"NMC", 2, 1, 0, 75.0, 3}, 10.0), 20.0);  // multi-core: part 1
    EXPECT_EQ(sized({"AIR", 1, 1, 0, 60.0, 3}, 10.0), 25.0);  // part 2 copper 60 °C
    // Columns whose figures are not held are selected but hold no row: the Iz
    // query answers "size not in the table", not "no table".
    auto izOf = [&](const Circuit& c, uint16_t method, eConductorSize size) {
        double iz = -1.0;
        const QVResult r =
            s->GetConductorIz(Conductor(c.wiring, 0.0, c.material, c.insulation, c.maxTemperature, size, 0),
                              IzInstallConditions{400.0, c.supply, method, 1, 0}, iz);
        EXPECT_EQ(iz, 0.0);
        return r;
    };
    EXPECT_EQ(izOf({"UGD", 1, 1, 0, 250.0, 3}, 2, AwgSize(14)), QVE_E_SIZE_NOT_IN_TABLE); // part 3 copper 250 °C
    EXPECT_EQ(izOf({"AIR", 1, 1, 0, 200.0, 3}, 6, AwgSize(14)), QVE_E_SIZE_NOT_IN_TABLE); // part 4 copper 200 °C
    EXPECT_EQ(izOf({"UGB", 1, 1, 0, 60.0, 3}, 7, AwgSize(8)), QVE_E_IZ_TABLE_EMPTY);      // messenger: no 60 °C
    EXPECT_EQ(izOf({"UGB", 1, 2, 0, 75.0, 3}, 7, AwgSize(8)), QVE_E_SIZE_NOT_IN_TABLE);   // part 5 aluminium 75 °C
    Load(s, {"UGB", 1, 1, 0, 75.0, 3}, 10.0);
    s.in().methodId = 7;
    ASSERT_EQ(s->DoIzSizing(), QVE_S_OK); // part 5 copper 75 °C
    EXPECT_EQ(s.out().iz, 57.0);
    EXPECT_EQ(s.out().size, AwgSize(8));
}

TEST(IzSizing, ParallelConductorsGrowUntilTheCurrentIsCovered)
{
    Sizer s(1001);
    // A2 (item 2), PVC, 3 loaded: column 2, largest 25 mm² 68 A; grouping row 1.
    const Circuit c{"2", 2, 1, 16, 0.0, 3};
    Load(s, c, 250.0);
    ASSERT_EQ(s->DoIzSizing(), QVE_S_OK);
    // n = 4 (0.65: 176.8 A), 5 (0.60: 204 A), 6 (0.57: 232.56 A), 7 (0.54: 257.04 A).
    EXPECT_EQ(s.out().parallelCount, 7);
    EXPECT_DOUBLE_EQ(s.out().parallelFactor, 0.54);
    EXPECT_DOUBLE_EQ(s.out().requiredIz, 250.0 / (0.54 * 7));
    EXPECT_EQ(s.out().size, MetricSize(25));
    EXPECT_DOUBLE_EQ(s.out().correctedIz, 68 * 0.54);
    // Eight conductors (0.52: 282.88 A) do not carry 300 A and eight is the most.
    Load(s, c, 300.0);
    EXPECT_EQ(s->DoIzSizing(), QVE_E_NO_SIZE_SATISFIES);
    EXPECT_EQ(s.out().parallelCount, 0);
}

TEST(IzSizing, FirstCountAboveTheStandardsMaximumIsRefused)
{
    // NEC: no grouping factor, at most 20 conductors; 2000 kcmil copper 75 °C carries 665 A.
    Sizer s(1051);
    const Circuit c{"TRY", 1, 1, 0, 75.0, 3};
    Load(s, c, 20 * 665.0);
    ASSERT_EQ(s->DoIzSizing(), QVE_S_OK);
    EXPECT_EQ(s.out().parallelCount, 20);
    EXPECT_EQ(s.out().size, KcmilSize(2000));
    Load(s, c, 20 * 665.0 + 1.0);
    EXPECT_EQ(s->DoIzSizing(), QVE_E_NO_SIZE_SATISFIES);
    EXPECT_EQ(s.out().parallelCount, 0);
}

TEST(IzSizing, CountLimitsSectionBoundsAndImposedValues)
{
    Sizer s(1001);
    const Circuit b1{"4", 2, 1, 16, 0.0, 3}; // column 5, up to 120 mm² 239 A
    // Smallest count 4 over a found count of 2: the four conductors take the factor of
    // four (0.65), 300 / 2.6 = 115.4 A each, 50 mm² (134 A: 4 × 0.65 × 134 = 348.4 A). The
    // factor of two (0.8) would give 93.75 A and 35 mm², which four grouped carry only
    // 4 × 0.65 × 110 = 286 A.
    Load(s, b1, 300.0);
    s.in().minParallelCount = 4;
    ASSERT_EQ(s->DoIzSizing(), QVE_S_OK);
    EXPECT_EQ(s.out().parallelCount, 4);
    EXPECT_DOUBLE_EQ(s.out().requiredIz, 300.0 / (0.65 * 4));
    EXPECT_DOUBLE_EQ(s.out().parallelFactor, 0.65);
    EXPECT_EQ(s.out().size, MetricSize(50));
    EXPECT_DOUBLE_EQ(s.out().correctedIz, 134 * 0.65);
    EXPECT_GE(4 * s.out().correctedIz, 300.0);
    // Largest count 1 below the count needed.
    Load(s, b1, 300.0);
    s.in().maxParallelCount = 1;
    EXPECT_EQ(s->DoIzSizing(), QVE_E_NO_SIZE_SATISFIES);
    // Largest count equal to the count needed.
    Load(s, b1, 300.0);
    s.in().maxParallelCount = 2;
    ASSERT_EQ(s->DoIzSizing(), QVE_S_OK);
    EXPECT_EQ(s.out().parallelCount, 2);
    EXPECT_GE(2 * s.out().correctedIz, 300.0);
    // Largest section 70 mm² (171 A): 180 A takes two conductors of 50 mm² (112.5 A each).
    Load(s, b1, 180.0);
    s.in().maxSection = 70.0;
    ASSERT_EQ(s->DoIzSizing(), QVE_S_OK);
    EXPECT_EQ(s.out().parallelCount, 2);
    EXPECT_EQ(s.out().size, MetricSize(50));
    // Smallest section 16 mm².
    Load(s, b1, 10.0);
    s.in().minSection = 16.0;
    ASSERT_EQ(s->DoIzSizing(), QVE_S_OK);
    EXPECT_EQ(s.out().size, MetricSize(16));
    // A bound that is no size of the system fails.
    Load(s, b1, 10.0);
    s.in().minSection = 20.0;
    EXPECT_EQ(s->DoIzSizing(), QVE_E_NOT_FOUND);

    // Imposed size 16 mm² (68 A) for 100 A: two conductors at 0.8.
    Load(s, b1, 100.0);
    s.in().flags = QV_IZS_IMPOSED_SIZE;
    s.in().imposedSize = MetricSize(16);
    ASSERT_EQ(s->DoIzSizing(), QVE_S_OK);
    EXPECT_EQ(s.out().parallelCount, 2);
    EXPECT_DOUBLE_EQ(s.out().requiredIz, 62.5);
    EXPECT_DOUBLE_EQ(s.out().correctedIz, 68 * 0.8);
    EXPECT_EQ(s.out().tolerance, 0.0);
    // Raised to a smallest count of 3, the three conductors take the factor of three (0.70).
    s.in().minParallelCount = 3;
    ASSERT_EQ(s->DoIzSizing(), QVE_S_OK);
    EXPECT_EQ(s.out().parallelCount, 3);
    EXPECT_DOUBLE_EQ(s.out().requiredIz, 100.0 / (0.7 * 3));
    EXPECT_DOUBLE_EQ(s.out().correctedIz, 68 * 0.7);
    EXPECT_DOUBLE_EQ(s.out().parallelFactor, 0.7);
    // An imposed size outside the table.
    s.in().imposedSize = MetricSize(150);
    EXPECT_EQ(s->DoIzSizing(), QVE_E_NO_SIZE_SATISFIES);
    EXPECT_EQ(s.out().iz, 0.0);

    // Imposed count 3 (0.70) for 300 A: 142.857 A per conductor, 70 mm².
    Load(s, b1, 300.0);
    s.in().flags = QV_IZS_IMPOSED_COUNT;
    s.in().imposedCount = 3;
    ASSERT_EQ(s->DoIzSizing(), QVE_S_OK);
    EXPECT_EQ(s.out().parallelCount, 3);
    EXPECT_DOUBLE_EQ(s.out().requiredIz, 300.0 / 2.1);
    EXPECT_EQ(s.out().size, MetricSize(70));
    s.in().imposedCount = 1;
    EXPECT_EQ(s->DoIzSizing(), QVE_E_NO_SIZE_SATISFIES);

    // Both imposed flags; a tolerance outside 0-100; a zero correction factor.
    Load(s, b1, 100.0);
    s.in().flags = QV_IZS_IMPOSED_SIZE | QV_IZS_IMPOSED_COUNT;
    EXPECT_EQ(s->DoIzSizing(), QVE_E_INVALID_PARAM);
    EXPECT_EQ(s.out().size, 0u);
    s.in().flags = QV_IZS_TOLERANCE_GIVEN;
    s.in().tolerance = 100.5;
    EXPECT_EQ(s->DoIzSizing(), QVE_E_INVALID_PARAM);
    s.in().tolerance = 10.0;
    s.in().designCurrent = 54.9; // threshold 49.9: 10 mm² (50 A) with 10 %
    ASSERT_EQ(s->DoIzSizing(), QVE_S_OK);
    EXPECT_EQ(s.out().size, MetricSize(10));
    EXPECT_EQ(s.out().tolerance, 10.0);
    Load(s, b1, 100.0, 0.0);
    EXPECT_EQ(s->DoIzSizing(), QVE_E_NO_SIZE_SATISFIES);
    // The correction factor scales the required Iz: 40 A at k = 0.8 needs 50 A.
    Load(s, b1, 40.0, 0.8);
    ASSERT_EQ(s->DoIzSizing(), QVE_S_OK);
    EXPECT_EQ(s.out().size, MetricSize(10));
    EXPECT_DOUBLE_EQ(s.out().correctedIz, 40.0);
}

TEST(IzSizing, NfC15100FormulaSizing)
{
    Sizer s(1022);
    // F single-core PR, 3 loaded: Cu 1.5-16 mm² 18.77 S^0.628, 25-630 mm² 17 S^0.65; 5 % tolerance.
    const Circuit c{"13", 1, 1, 17, 0.0, 3};
    Load(s, c, 100.0);
    ASSERT_EQ(s->DoIzSizingByFormula(), QVE_S_OK);
    const double ireq = 100.0 / 1.05;
    EXPECT_DOUBLE_EQ(s.out().requiredIz, ireq);
    EXPECT_DOUBLE_EQ(s.out().theoreticalSection, std::pow(ireq / 18.77, 1.0 / 0.628));
    EXPECT_EQ(s.out().size, MetricSize(16));
    EXPECT_DOUBLE_EQ(s.out().iz, 18.77 * std::pow(16.0, 0.628));
    EXPECT_EQ(s.out().parallelCount, 1);
    // A current whose section falls between the two ranges takes the first size of the second.
    Load(s, c, 18.77 * std::pow(20.0, 0.628) * 1.05);
    ASSERT_EQ(s->DoIzSizingByFormula(), QVE_S_OK);
    EXPECT_EQ(s.out().size, MetricSize(25));
    EXPECT_DOUBLE_EQ(s.out().iz, 17 * std::pow(25.0, 0.65));
    // 400 A in the second range.
    Load(s, c, 400.0);
    ASSERT_EQ(s->DoIzSizingByFormula(), QVE_S_OK);
    const double s400 = std::pow(400.0 / 1.05 / 17.0, 1.0 / 0.65);
    EXPECT_DOUBLE_EQ(s.out().theoreticalSection, s400);
    EXPECT_EQ(s.out().size, MetricSize(120)); // 119.6 mm²
    // The method factor multiplies A (method 22A: 0.865, B, PVC 3 loaded: 11.84 S^0.628).
    Load(s, Circuit{"22A", 2, 1, 16, 0.0, 3}, 30.0);
    ASSERT_EQ(s->DoIzSizingByFormula(), QVE_S_OK);
    EXPECT_DOUBLE_EQ(s.out().theoreticalSection, std::pow(30.0 / 1.05 / (11.84 * 0.865), 1.0 / 0.628));
    // No formula list: immersed method.
    Load(s, Circuit{"81", 2, 1, 16, 0.0, 3}, 30.0);
    EXPECT_EQ(s->DoIzSizingByFormula(), QVE_E_FORMULA_SIZING);
}

TEST(IzSizing, ConductorIzQueries)
{
    {
        Sizer s(1001);
        QVIzConductorData c{};
        c.wiringSystemType = 2;
        c.material = 1;
        c.insulation = 17;
        c.size = MetricSize(16);
        IzInstallConditions cond{400.0, 3, s.Method("4"), 1, 0};
        double iz = -1;
        EXPECT_EQ(s->GetConductorIz(c, cond, iz), QVE_S_OK);
        EXPECT_EQ(iz, 85.0); // B1 XLPE 3 loaded: column 8
        cond.supplyType = 5;
        EXPECT_EQ(s->GetConductorIz(c, cond, iz), QVE_E_TABLE_SIZING);
        EXPECT_EQ(iz, 0.0);
        cond.supplyType = 3;
        c.size = MetricSize(400);
        EXPECT_EQ(s->GetConductorIz(c, cond, iz), QVE_E_SIZE_NOT_IN_TABLE);
        EXPECT_EQ(s->GetConductorIzByFormula(c, cond, iz), QVE_E_FORMULA_SIZING);
        EXPECT_EQ(s->DoIzSizingByFormula(), QVE_E_NOT_IMPL);
    }
    {
        Sizer s(1022);
        QVIzConductorData c{};
        c.wiringSystemType = 2;
        c.material = 1;
        c.insulation = 16;
        c.size = MetricSize(2.5);
        IzInstallConditions cond{400.0, 3, s.Method("22A"), 1, 0};
        double iz = -1;
        EXPECT_EQ(s->GetConductorIz(c, cond, iz), QVE_S_OK);
        EXPECT_DOUBLE_EQ(iz, 21 * 0.865);
        EXPECT_EQ(s->GetConductorIzByFormula(c, cond, iz), QVE_S_OK);
        EXPECT_DOUBLE_EQ(iz, 11.84 * std::pow(2.5, 0.628) * 0.865);
        QVIzFormulaData f;
        EXPECT_EQ(s->GetIzFormula(c, cond, f), QVE_S_OK);
        EXPECT_DOUBLE_EQ(f.a, 11.84 * 0.865);
        c.size = 0;
        EXPECT_EQ(s->GetConductorIzByFormula(c, cond, iz), QVE_E_NO_FORMULA_DATA);
        EXPECT_EQ(s->GetIzFormula(c, cond, f), QVE_S_OK);
        EXPECT_EQ(f.maxSize, MetricSize(120));
        c.size = MetricSize(240);
        EXPECT_EQ(s->GetConductorIzByFormula(c, cond, iz), QVE_E_FORMULA_SIZING);
    }
}

TEST(IzSizing, FactoryAndBaseObject)
{
    QVStandard* arcFlash = QVStandard::Create(3001, nullptr);
    ASSERT_NE(arcFlash, nullptr);
    EXPECT_EQ(CreateNewIzSizingObject(arcFlash, nullptr), nullptr);
    arcFlash->Release();

    std::unique_ptr<QVIzSizing> base(CreateNewIzSizingObject(nullptr, nullptr));
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->GetStandard(), nullptr);
    EXPECT_EQ(base->DoIzSizing(), QVE_E_TABLE_SIZING);
    EXPECT_EQ(base->DoIzSizingByFormula(), QVE_E_FORMULA_SIZING);
    double iz = 5.0;
    EXPECT_EQ(base->GetConductorIz(QVIzConductorData{}, IzInstallConditions{}, iz), QVE_E_TABLE_SIZING);
    EXPECT_EQ(iz, 0.0);
    EXPECT_EQ(base->SizeFromCatalogue(*base->GetSizingData(), *base->GetResults()), QVE_E_MISSING_OBJECT);

    Sizer s(1001);
    EXPECT_EQ(s->SizeFromCatalogue(s.in(), *s->GetResults()), QVE_E_CATALOG_NOT_AVAILABLE);
    s.in().flags = QV_IZS_TOLERANCE_GIVEN;
    s.in().tolerance = -1.0;
    EXPECT_EQ(s->SizeFromCatalogue(s.in(), *s->GetResults()), QVE_E_INVALID_PARAM);
}

} // namespace
} // namespace qv::elec

namespace qv::elec {
namespace {

// A host that records the issues of the data check and answers `answer`.
class IssueHost final : public ICalcEngineClient {
public:
    explicit IssueHost(intptr_t answer) : m_answer(answer) {}
    ~IssueHost() override = default;
    intptr_t Request(ClientRequest* request) override
    {
        if (request->code == CLIENT_REQ_IZ_DATA_CHECK) {
            const auto* issue = static_cast<const int32_t*>(request->payload);
            codes.push_back(issue[0]);
            severities.push_back(static_cast<uint32_t>(issue[1]));
            return m_answer;
        }
        return 0;
    }
    std::vector<int32_t> codes;
    std::vector<uint32_t> severities;

private:
    intptr_t m_answer;
};

TEST(IzSizing, DataCheckReportsMissingDataToTheHost)
{
    QVStandard* iec = QVStandard::Create(1001, nullptr);
    {
        IssueHost host(1);
        std::unique_ptr<QVIzSizing> s(CreateNewIzSizingObject(iec, &host));
        s->CheckSizingData(QVIzSizingData{});
        EXPECT_EQ(host.codes,
                  (std::vector<int32_t>{QVE_E_VOLTAGE_MISSING, QVE_E_CURRENT_MISSING, QVE_E_INSTALL_METHOD_MISSING,
                                        QVE_E_UNKNOWN_MATERIAL, QVE_E_INSULATION_TEMP_MISSING, QVE_E_UNKNOWN_LAYOUT,
                                        QVE_E_DATA_INCOMPLETE}));
        EXPECT_EQ(host.severities.front(), 3u);
    }
    {
        IssueHost host(0); // the host stops the check at the first issue
        std::unique_ptr<QVIzSizing> s(CreateNewIzSizingObject(iec, &host));
        QVIzSizingData d{};
        d.voltage = 400.0;
        s->CheckSizingData(d);
        EXPECT_EQ(host.codes, (std::vector<int32_t>{QVE_E_CURRENT_MISSING}));
    }
    {
        std::unique_ptr<QVIzSizing> s(CreateNewIzSizingObject(iec, nullptr));
        s->CheckSizingData(QVIzSizingData{}); // without host nothing is sent
    }
    iec->Release();
}

} // namespace
} // namespace qv::elec
