// Admissible-current sizing over every column of the IEC 60364-5-52 simplified
// table: for each combination a column serves, both metals and every size of
// the column's range, a design current just below the size's figure chooses
// that size. The expected figures come from the published capacities (the
// smallest figure among the column's combinations) and the few figures the
// engine's interface fixes, never from the engine's own table.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <sstream>

#include "kelvra/qve_iz_sizing.h"
#include "published_capacities.h"

namespace qv::elec {
namespace {

using namespace testing_support;

// Rows the engine's interface fixes (simplified table, part 1): column,
// material, section, Iz.
struct FixedRow {
    uint16_t column, material;
    double section, iz;
};
constexpr FixedRow kFixedRows[] = {
    {2, 1, 1.5, 13},   {2, 1, 2.5, 17.5}, {6, 1, 1.5, 17},   {6, 1, 240, 380}, {10, 1, 1.5, 23},
    {10, 1, 240, 538}, {13, 1, 25, 161},  {13, 1, 240, 679}, {13, 2, 25, 121}, {13, 2, 240, 530},
};

const double kSizes[] = {1.5, 2.5, 4, 6, 10, 16, 25, 35, 50, 70, 95, 120, 150, 185, 240};

std::vector<double> RangeOf(uint16_t column, uint16_t material)
{
    const double first = column == 13 ? 25 : material == 1 ? 1.5 : 2.5;
    const double last = column <= 4 ? 25 : column == 5 ? 120 : 240;
    std::vector<double> out;
    for (double s : kSizes)
        if (s >= first && s <= last)
            out.push_back(s);
    return out;
}

// The circuit of a combination "method insulation loaded".
struct Combination {
    const char* item; // installation method of Table A.52.3
    uint16_t wiring;  // 1 single-core, 2 multi-core
    uint16_t insulation;
    uint16_t supply;
};
Combination CircuitOf(const std::string& combination)
{
    std::stringstream ss(combination);
    std::string method, insulation, loaded;
    ss >> method >> insulation >> loaded;
    Combination c{};
    c.wiring = 2;
    if (method == "A1")
        c.item = "1";
    else if (method == "A2")
        c.item = "2";
    else if (method == "B1")
        c.item = "4";
    else if (method == "B2")
        c.item = "5";
    else if (method == "C")
        c.item = "20";
    else if (method == "E")
        c.item = "22";
    else {
        c.item = "31"; // F: single-core cables on a perforated tray, trefoil
        c.wiring = 1;
    }
    c.insulation = insulation == "PVC" ? 16 : 17;
    c.supply = loaded == "2" ? 1 : 3;
    return c;
}

class Sizer {
public:
    Sizer() : m_standard(QVStandard::Create(1001, nullptr))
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
    Sizer(const Sizer&) = delete;
    Sizer& operator=(const Sizer&) = delete;

    QVResult Size(const Combination& c, uint16_t material, double ib, double k = 1.0)
    {
        QVIzSizingData& d = *m_object->GetSizingData();
        d = QVIzSizingData{};
        d.voltage = 400.0;
        d.designCurrent = ib;
        d.correctionFactor = k;
        d.supplyType = c.supply;
        d.wiringSystemType = c.wiring;
        d.material = material;
        d.insulation = c.insulation;
        d.methodId = m_design->GetInstallationMethodIDFromShortName(c.item);
        d.layout = 1;
        return m_object->DoIzSizing();
    }
    const QVIzSizingResults& out() const { return *m_object->GetResults(); }

private:
    QVStandard* m_standard;
    QVStandardForInstallDesign* m_design = nullptr;
    std::unique_ptr<QVIzSizing> m_object;
};

// The expected figure of a cell: a fixed row, else the smallest published
// figure among the column's combinations; none when no combination has one.
std::optional<double> ExpectedFigure(const std::map<CapacityKey, CapacityColumn>& capacities, uint16_t column,
                                     uint16_t material, double section)
{
    for (const FixedRow& r : kFixedRows)
        if (r.column == column && r.material == material && r.section == section)
            return r.iz;
    std::optional<double> smallest;
    for (const std::string& c : IecSimplifiedColumns().at(column)) {
        const auto it = capacities.find(KeyOf(c, material == 1 ? "Cu" : "Al"));
        if (it == capacities.end())
            continue;
        const auto f = it->second.find(MetricSize(section));
        if (f != it->second.end())
            smallest = smallest ? std::min(*smallest, f->second) : f->second;
    }
    return smallest;
}

TEST(Iec60364ColumnSizing, CurrentJustBelowEachFigureChoosesThatSize)
{
    const auto capacities = ReadCapacities();
    Sizer sizer;
    int sized = 0;
    for (const auto& [column, combinations] : IecSimplifiedColumns()) {
        for (uint16_t material : {1, 2}) {
            for (const std::string& combination : combinations) {
                const Combination circuit = CircuitOf(combination);
                for (double section : RangeOf(column, material)) {
                    SCOPED_TRACE(testing::Message() << "column " << column << " " << combination << " "
                                                    << (material == 1 ? "Cu " : "Al ") << section << " mm²");
                    const std::optional<double> figure = ExpectedFigure(capacities, column, material, section);
                    ASSERT_TRUE(figure.has_value()) << "no published figure for the cell";
                    const double ib = *figure - 0.05;
                    ASSERT_EQ(sizer.Size(circuit, material, ib), QVE_S_OK) << "IB " << ib;
                    EXPECT_EQ(sizer.out().size, MetricSize(section)) << "IB " << ib;
                    EXPECT_EQ(sizer.out().parallelCount, 1);
                    EXPECT_GE(sizer.out().iz, ib);
                    ++sized;
                }
            }
        }
    }
    EXPECT_GT(sized, 0);
}

// The designer's case: a 45 A copper XLPE circuit of method A1 (two loaded
// conductors: column 7) takes 10 mm² (B.52.3 A1: 45 A at 6 mm², derived 43 A
// from B.52.10 E with three loaded conductors).
TEST(Iec60364ColumnSizing, CopperXlpeMethodA1At45AmperesTakesTenSquareMillimetres)
{
    Sizer sizer;
    ASSERT_EQ(sizer.Size(CircuitOf("A1 XLPE 2"), 1, 45.0), QVE_S_OK);
    EXPECT_EQ(sizer.out().size, MetricSize(10));
    EXPECT_EQ(sizer.out().iz, 60);
    // Aluminium, method E, PVC, two loaded (column 9): 39 A takes 6 mm² (B.52.11 E: 39 A), 40 A 10 mm².
    ASSERT_EQ(sizer.Size(CircuitOf("E PVC 2"), 2, 39.0), QVE_S_OK);
    EXPECT_EQ(sizer.out().size, MetricSize(6));
    ASSERT_EQ(sizer.Size(CircuitOf("E PVC 2"), 2, 40.0), QVE_S_OK);
    EXPECT_EQ(sizer.out().size, MetricSize(10));
}

// Aluminium XLPE, method E, two loaded conductors (column 12, B.52.13 E): a
// 222.3 A circuit with a correction factor of 0.609 needs 365 A of table
// capacity: 150 mm² carries 346 A, 185 mm² 397 A.
TEST(Iec60364ColumnSizing, AluminiumXlpeMethodEAt222AmperesTakes185SquareMillimetres)
{
    Sizer sizer;
    ASSERT_EQ(sizer.Size(CircuitOf("E XLPE 2"), 2, 222.3, 0.609), QVE_S_OK);
    EXPECT_EQ(sizer.out().size, MetricSize(185));
    EXPECT_EQ(sizer.out().parallelCount, 1);
}

} // namespace
} // namespace qv::elec
