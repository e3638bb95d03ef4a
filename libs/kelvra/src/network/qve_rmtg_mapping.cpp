// Coded-value tables between the host's model and the engine.
#include "kelvra/qve_rmtg_mapping.h"

#include <iterator>

namespace qv::elec::rmtg_qve {

namespace {

struct CodePair {
    uint32_t from;
    uint16_t to;
};

// Returns the target of the first matching entry, or 0 when the value is not in the table. Callers
// therefore see 0 as "no mapping", and no table may use it as a real target.
template <size_t N>
uint16_t Map(const CodePair (&table)[N], uint32_t value)
{
    for (const auto& p : table) {
        if (p.from == value)
            return p.to;
    }
    return 0;
}

// Engine size codes of the outside codes 1 to 58.
constexpr uint32_t Metric(double mm2) { return 1000000u + static_cast<uint32_t>(mm2 * 100.0 + 0.5); }
// A larger gauge number is a thinner wire, so it is subtracted: Awg(18) is 2000820 and Awg(1) is
// 2000990. The zero sizes continue upwards from 2001001, so codes still rise with the conductor's
// size.
constexpr uint32_t Awg(uint32_t gauge) { return 2001000u - 10u * gauge; }
constexpr uint32_t AwgZeros(uint32_t zeros) { return 2001000u + zeros; }
constexpr uint32_t Kcmil(uint32_t k) { return 3000000u + 10u * k; }

// The position is the outside code minus one: code 1 is Metric(0.5) = 1000050, code 29 is Awg(18)
// and code 58 is Kcmil(2000) = 3020000. Inserting or moving an entry would shift the codes after
// it in both directions of the mapping.
constexpr uint32_t kSizes[58] = {
    Metric(0.5),  Metric(0.75), Metric(1),    Metric(1.5),  Metric(2.5), Metric(4),   Metric(6),   Metric(10),
    Metric(16),   Metric(25),   Metric(35),   Metric(50),   Metric(70),  Metric(95),  Metric(120), Metric(150),
    Metric(185),  Metric(240),  Metric(300),  Metric(400),  Metric(500), Metric(630), Metric(800), Metric(1000),
    Metric(1200), Metric(1600), Metric(2000), Metric(2500), Awg(18),     Awg(16),     Awg(14),     Awg(12),
    Awg(10),      Awg(8),       Awg(6),       Awg(4),       Awg(3),      Awg(2),      Awg(1),      AwgZeros(1),
    AwgZeros(2),  AwgZeros(3),  AwgZeros(4),  Kcmil(250),   Kcmil(300),  Kcmil(350),  Kcmil(400),  Kcmil(500),
    Kcmil(600),   Kcmil(700),   Kcmil(750),   Kcmil(800),   Kcmil(900),  Kcmil(1000), Kcmil(1250), Kcmil(1500),
    Kcmil(1750),  Kcmil(2000)};

} // namespace

uint16_t GetMappedCodedValue_GroundingConnection_FromRMTGvalue(uint32_t value)
{
    static constexpr CodePair table[] = {{1, 5}, {2, 1}, {3, 2}};
    return Map(table, value);
}

// Only 2 has a counterpart; all other values give 0.
uint16_t GetMappedCodedValue_ImpedanceUnit_FromRMTGvalue(uint32_t value) { return value == 2 ? 2 : 0; }

uint16_t GetMappedCodedValue_ConductorMaterial_FromRMTGvalue(uint32_t value)
{
    static constexpr CodePair table[] = {{1, 1}, {2, 2}};
    return Map(table, value);
}

uint16_t GetMappedCodedValue_ConductorInsulation_FromRMTGvalue(uint32_t value)
{
    static constexpr CodePair table[] = {{1, 17}, {2, 16}};
    return Map(table, value);
}

uint16_t GetMappedCodedValue_PWCNAssemblyType_FromRMTGvalue(uint32_t value)
{
    // 3 and 4 share the target 2, so this mapping cannot be reversed.
    static constexpr CodePair table[] = {{1, 4}, {2, 1}, {3, 2}, {4, 2}};
    return Map(table, value);
}

uint16_t GetMappedCodedValue_PWCNPhaseContent_FromRMTGvalue(uint32_t value)
{
    // The source codes have gaps; 3 or 7, for example, gives 0.
    static constexpr CodePair table[] = {{1, 8}, {2, 6}, {4, 1}, {5, 2}, {6, 9}, {10, 3}};
    return Map(table, value);
}

uint16_t GetMappedCodedValue_ConductorLayout_FromRMTG(uint32_t value)
{
    static constexpr CodePair table[] = {{1, 1}, {2, 2}, {3, 4}};
    return Map(table, value);
}

uint32_t GetMappedCodedValue_ConductorSize_FromRMTGvalue(int32_t value)
{
    // The range test comes before the subtraction, so 0, negative values and 59 return 0 and never
    // reach the array.
    if (value < 1 || value > static_cast<int32_t>(std::size(kSizes)))
        return 0;
    return kSizes[value - 1];
}

int32_t GetMappedCodedValue_ConductorSize_FromCoreElecValue(uint32_t size)
{
    if (size == 0)
        return 0;
    // Needs an exact match, without rounding to the nearest size. The table has no duplicates, so
    // this undoes the forward mapping: 3002500 is found at position 43 and gives 44.
    for (size_t i = 0; i < std::size(kSizes); ++i) {
        if (kSizes[i] == size)
            return static_cast<int32_t>(i + 1);
    }
    return 0;
}

// Bits 0 to 3 hold the type and bits 4 to 11 the index; higher bits are ignored. 0x123 gives type
// 3 and index 0x12 = 18. A type outside 1 to 3 becomes 0, but the index is still filled in: 0x25
// gives type 0 and index 2.
void ExtractCnInfosFromRMTGEdgeFlags(uint32_t flags, uint8_t& type, uint16_t& index)
{
    const uint32_t low = flags & 0xFu;
    type = (low >= 1 && low <= 3) ? static_cast<uint8_t>(low) : 0;
    index = static_cast<uint16_t>((flags >> 4) & 0xFFu);
}

} // namespace qv::elec::rmtg_qve
