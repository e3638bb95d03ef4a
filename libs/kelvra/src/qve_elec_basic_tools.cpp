/*
 * Offers stateless lookups for electrical design: conductor sizes from text, area or current,
 * sections from sizes, and small code tables for circuits, supplies and power units. Size searches
 * run over two fixed lists, one metric and one AWG/kcmil, while current searches run over a
 * caller's table that must end with a QV_CS_NONE row. The finders that return a QVResult reset
 * their outputs before searching, so a failure leaves neutral values rather than old ones. Plain
 * lookups answer an unknown code with zero, false or a NONE value.
 */
#include "kelvra/qve_elec_basic_tools.h"

#include <array>
#include <cctype>
#include <cstring>
#include <string>

namespace qv::elec::QVElecBasicTools {

namespace {

// Both lists below must stay in ascending order of section, because SearchByArea returns the first
// entry accepted and FindCondSizeAboveArea relies on that being the smallest.
struct SizeSection {
    eConductorSize size;
    double mm2;
};

// Metric sizes in list order. The 50 mm2 code carries its real section 47.5.
constexpr std::array<SizeSection, 30> kMetricSizes{{
    {MetricSize(0.5), 0.5},   {MetricSize(0.75), 0.75}, {MetricSize(1), 1},       {MetricSize(1.5), 1.5},
    {MetricSize(2.5), 2.5},   {MetricSize(4), 4},       {MetricSize(6), 6},       {MetricSize(10), 10},
    {MetricSize(16), 16},     {MetricSize(25), 25},     {MetricSize(35), 35},     {MetricSize(50), 47.5},
    {MetricSize(70), 70},     {MetricSize(95), 95},     {MetricSize(120), 120},   {MetricSize(150), 150},
    {MetricSize(185), 185},   {MetricSize(240), 240},   {MetricSize(300), 300},   {MetricSize(400), 400},
    {MetricSize(500), 500},   {MetricSize(630), 630},   {MetricSize(800), 800},   {MetricSize(1000), 1000},
    {MetricSize(1200), 1200}, {MetricSize(1400), 1400}, {MetricSize(1600), 1600}, {MetricSize(1800), 1800},
    {MetricSize(2000), 2000}, {MetricSize(2500), 2500},
}};

// AWG and kcmil sizes in list order.
constexpr std::array<SizeSection, 30> kAwgKcmilSizes{{
    {AwgSize(18), 0.823},     {AwgSize(16), 1.31},      {AwgSize(14), 2.08},      {AwgSize(12), 3.31},
    {AwgSize(10), 5.261},     {AwgSize(8), 8.367},      {AwgSize(6), 13.3},       {AwgSize(4), 21.15},
    {AwgSize(3), 26.67},      {AwgSize(2), 33.62},      {AwgSize(1), 42.41},      {AwgZerosSize(1), 53.49},
    {AwgZerosSize(2), 67.43}, {AwgZerosSize(3), 85.01}, {AwgZerosSize(4), 107.2}, {KcmilSize(250), 127},
    {KcmilSize(300), 152},    {KcmilSize(350), 177},    {KcmilSize(400), 203},    {KcmilSize(500), 253},
    {KcmilSize(600), 304},    {KcmilSize(700), 355},    {KcmilSize(750), 380},    {KcmilSize(800), 405},
    {KcmilSize(900), 456},    {KcmilSize(1000), 507},   {KcmilSize(1250), 633},   {KcmilSize(1500), 760},
    {KcmilSize(1750), 887},   {KcmilSize(2000), 1013},
}};

// Reads a number the way the C library's atoi does: leading blanks, an
// optional sign, decimal digits up to the first other character; 0 without digits.
long long AtoiLike(const std::string& s)
{
    // There is no overflow check: the callers pass pieces of a text cut to ten characters, which
    // fits easily in a long long.
    size_t i = 0;
    // The cast matters because the character functions are undefined for negative char values.
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    long long v = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        v = v * 10 + (s[i] - '0');
        ++i;
    }
    return negative ? -v : v;
}

// Stops at ten characters or the terminator, whichever comes first, so longer text is cut and
// nothing after the tenth character is read.
std::string CopyAtMost10(const char* text)
{
    std::string s;
    for (size_t i = 0; i < 10 && text[i] != '\0'; ++i)
        s.push_back(text[i]);
    return s;
}

eConductorSize MetricSizeFromText(const char* text)
{
    const std::string s = CopyAtMost10(text);
    // Comma and point are both accepted. "2,5 mm2" splits into 2 and "5 mm2", which read as 2 and
    // 5 and give MetricSize(2.5).
    const size_t sep = s.find_first_of(",.");
    if (sep != std::string::npos) {
        const long long ip = AtoiLike(s.substr(0, sep));
        const long long dp = AtoiLike(s.substr(sep + 1));
        if (ip == 0 && dp == 5)
            return MetricSize(0.5);
        if (ip == 0 && dp == 75)
            return MetricSize(0.75);
        if (ip == 1 && dp == 5)
            return MetricSize(1.5);
        if (ip == 2 && dp == 5)
            return MetricSize(2.5);
        // Text with a separator never reaches the whole-number list, so "10.0" gives QV_CS_NONE.
        return QV_CS_NONE;
    }
    static constexpr int kWhole[] = {1,   4,   6,   10,  16,  25,  35,   50,   70,   95,   120,  150,  185,
                                     240, 300, 400, 500, 630, 800, 1000, 1200, 1400, 1600, 1800, 2000, 2500};
    // Trailing text is ignored: "240 mm2" reads as 240.
    const long long v = AtoiLike(s);
    for (int w : kWhole)
        if (v == w)
            return MetricSize(w);
    return QV_CS_NONE;
}

eConductorSize AwgKcmilSizeFromText(const char* text)
{
    const std::string s = CopyAtMost10(text);
    const size_t slash = s.find('/');
    if (slash != std::string::npos) {
        const long long zeros = AtoiLike(s.substr(0, slash));
        // "2/0" gives zeros = 2 and a '0' after the slash, hence AwgZerosSize(2). The length test
        // comes first so that "2/" does not index past the text.
        if (zeros >= 1 && zeros <= 4 && slash + 1 < s.size() && s[slash + 1] == '0')
            return AwgZerosSize(static_cast<uint32_t>(zeros));
        return QV_CS_NONE;
    }
    const long long v = AtoiLike(s);
    // "0", "00", "000" and "0000" all read as 0, so the text itself is compared to tell them
    // apart. The match is exact: "0 AWG" gives QV_CS_NONE.
    if (v == 0) {
        if (s == "0")
            return AwgZerosSize(1);
        if (s == "00")
            return AwgZerosSize(2);
        if (s == "000")
            return AwgZerosSize(3);
        if (s == "0000")
            return AwgZerosSize(4);
        return QV_CS_NONE;
    }
    // Gauges end at 18 and kcmil values start at 250, so a bare number belongs to one list at most
    // and needs no unit.
    static constexpr int kGauges[] = {1, 2, 3, 4, 6, 8, 10, 12, 14, 16, 18};
    for (int g : kGauges)
        if (v == g)
            return AwgSize(static_cast<uint32_t>(g));
    static constexpr int kKcmil[] = {250, 300, 350, 400, 500, 600, 700, 750, 800, 900, 1000, 1250, 1500, 1750, 2000};
    for (int k : kKcmil)
        if (v == k)
            return KcmilSize(static_cast<uint32_t>(k));
    return QV_CS_NONE;
}

// Converts an area to mm2; false for an unknown unit.
bool AreaToMm2(double area, qv::mp::eAreaUnitType unit, double& mm2)
{
    using qv::mp::QVPhysicsCalcs;
    switch (unit) {
    case qv::mp::AREA_UNIT_MM2: mm2 = area; return true;
    case qv::mp::AREA_UNIT_M2: mm2 = area * 1.0e6; return true;
    case qv::mp::AREA_UNIT_KM2: mm2 = area * 1.0e12; return true;
    case qv::mp::AREA_UNIT_SQ_INCH: {
        // The linear factor is squared because an area is converted; one inch is 25.4 mm, so one
        // square inch becomes 645.16 mm2.
        const double f = QVPhysicsCalcs::ConvertInch2Millimeter(1.0);
        mm2 = area * (f * f);
        return true;
    }
    case qv::mp::AREA_UNIT_SQ_FOOT: {
        const double f = QVPhysicsCalcs::ConvertFoot2Meter(1.0);
        // Foot to metre gives m2 after squaring, and 1.0e6 then brings it to mm2.
        mm2 = area * (f * f) * 1.0e6;
        return true;
    }
    default: return false;
    }
}

// Shared by both area searches, which differ only in accept. It receives the listed section, the
// wanted area in mm2 and the tolerance as a fraction, so 5 percent arrives as 0.05.
template <typename Accept>
QVResult SearchByArea(double area, qv::mp::eAreaUnitType unit, double tolerancePercent,
                      eCondSizeDescriptionSystem system, eConductorSize& size, Accept accept)
{
    size = QV_CS_NONE;
    // Written as a negated range so that NaN, which fails every comparison, is rejected as well.
    if (!(tolerancePercent >= 0.0 && tolerancePercent <= 100.0))
        return QVE_E_INVALID_PARAM;
    double mm2 = 0.0;
    if (!AreaToMm2(area, unit, mm2))
        return QVE_E_INVALID_PARAM;
    const SizeSection* begin = nullptr;
    size_t count = 0;
    if (system == CSDS_METRIC) {
        begin = kMetricSizes.data();
        count = kMetricSizes.size();
    } else if (system == CSDS_AWG_KCMIL) {
        begin = kAwgKcmilSizes.data();
        count = kAwgKcmilSizes.size();
    } else {
        return QVE_E_INVALID_PARAM;
    }
    const double t = tolerancePercent / 100.0;
    for (size_t i = 0; i < count; ++i) {
        if (accept(begin[i].mm2, mm2, t)) {
            size = begin[i].size;
            return QVE_S_OK;
        }
    }
    return QVE_E_NOT_FOUND;
}

} // namespace

// Zero is excluded and 1 included; NaN fails both comparisons.
bool IsValidCosPhiElec(double cosPhi) { return cosPhi > 0.0 && cosPhi <= 1.0; }

bool IsValidPowerSupplyType(ePowerSupplyType type) { return (type >= 1 && type <= 5) || type == 10; }

bool IsValidConductorLayout(eConductorLayout layout)
{
    // Values above 30 pass only when their low five bits are 2 or 4: 34 has low bits 2 and is
    // accepted, 35 has 3 and is not.
    const unsigned low = layout & 0x1Fu;
    return low == 2 || low == 4 || (layout >= 1 && layout <= 30);
}

// Material 0 passes both this test and the insulating one, while 15 passes neither.
bool IsValidConductiveMaterial(eMaterial material) { return material <= 14; }
bool IsValidInsulatingMaterial(eMaterial material) { return material == 0 || material > 15; }

namespace {
// One row answers PowerSupplyType, ConductorCount and ContainsPE together, so the three stay
// consistent for a given content.
struct ContentRow {
    eCircuitContent content;
    ePowerSupplyType supply;
    uint16_t count;
    bool pe;
};
constexpr ContentRow kContents[] = {
    {1, 3, 3, false}, {2, 3, 4, false}, {3, 3, 5, true},  {4, 3, 4, true}, {5, 3, 4, true},
    {6, 2, 2, false}, {7, 2, 3, true},  {8, 1, 2, false}, {9, 1, 3, true}, {20, 10, 2, false},
};
// Returns null for an unlisted content; the three callers turn that into 0 or false.
const ContentRow* FindContent(eCircuitContent content)
{
    for (const auto& r : kContents)
        if (r.content == content)
            return &r;
    return nullptr;
}
} // namespace

ePowerSupplyType PowerSupplyType(eCircuitContent content)
{
    const ContentRow* r = FindContent(content);
    return r ? r->supply : 0;
}
uint16_t ConductorCount(eCircuitContent content)
{
    const ContentRow* r = FindContent(content);
    return r ? r->count : 0;
}
bool ContainsPE(eCircuitContent content)
{
    const ContentRow* r = FindContent(content);
    return r ? r->pe : false;
}

uint16_t LoadedConductorCount(ePowerSupplyType type, uint16_t flags)
{
    switch (type) {
    case 1:
    case 2:
    case 10: return 2;
    case 3:
    case 5: return 3;
    // Only type 4 looks at the flags: bit 0 raises the count from 3 to 4.
    case 4: return (flags & 1u) ? 4 : 3;
    default: return 0;
    }
}

// An unknown unit yields 0.0, so a caller can tell it from every listed unit, whose factor is at
// least 1.
double UnitTypeFactor(ePowerUnitType unit)
{
    switch (unit) {
    case 0:
    case 2:
    case 4:
    case 6: return 1.0;
    case 1:
    case 3:
    case 5:
    case 7: return 1000.0;
    case 8: return 746.0;
    case 9: return 745.6998901367188; // horsepower as held in single precision
    case 10: return 735.498779296875; // metric horsepower as held in single precision
    default: return 0.0;
    }
}

eConsumptionType ConsumptionType(ePowerUnitType unit)
{
    switch (unit) {
    case 0:
    case 1: return 1;
    case 2:
    case 3:
    // Units 8 to 10, the ones with horsepower-sized factors in UnitTypeFactor, fall in the same
    // group as 2 and 3.
    case 8:
    case 9:
    case 10: return 2;
    case 4:
    case 5: return 4;
    case 6:
    case 7: return 3;
    default: return 0;
    }
}

// A missing size and a null table share one error code; a size that is simply not listed gets a
// different one.
QVResult FindIzFromSize(eConductorSize size, const QVCableIzData* table, double& iz)
{
    iz = 0.0;
    if (size == QV_CS_NONE || table == nullptr)
        return QVE_E_IZ_TABLE_EMPTY;
    for (const QVCableIzData* row = table; row->size != QV_CS_NONE; ++row) {
        if (row->size == size) {
            iz = row->iz;
            return QVE_S_OK;
        }
    }
    return QVE_E_SIZE_NOT_IN_TABLE;
}

// Returns the first row, in table order, whose iz covers the current within the tolerance. That is
// the smallest suitable size only if the caller's table is sorted by ascending size.
QVResult FindSizeFromIwithTol(double current, double tolerancePercent, const QVCableIzData* table,
                              eConductorSize minSize, eConductorSize maxSize, eConductorSize& size, double& iz)
{
    size = QV_CS_NONE;
    iz = 0.0;
    if (table == nullptr)
        return QVE_E_IZ_TABLE_EMPTY;
    const QVCableIzData* row = table;
    // Skips ahead to the minSize row. If the table lacks it, the walk stops at the end row and the
    // search fails instead of falling back to the first row.
    if (minSize != QV_CS_NONE)
        while (row->size != QV_CS_NONE && row->size != minSize)
            ++row;
    // The tolerance lowers the required iz: 125 A with 25 percent gives 125 / 1.25 = 100 A, so a
    // 100 A row is accepted.
    const double threshold = current / (tolerancePercent / 100.0 + 1.0);
    for (; row->size != QV_CS_NONE; ++row) {
        if (row->iz >= threshold) {
            size = row->size;
            iz = row->iz;
            return QVE_S_OK;
        }
        // Tested after the current, so the maxSize row itself can still be chosen.
        if (maxSize != QV_CS_NONE && row->size == maxSize)
            break;
    }
    return QVE_E_NO_ROW_COVERS_CURRENT;
}

QVResult FindSizeFromIwithTol(double current, double tolerancePercent, const QVCableIzData* table, eConductorSize& size,
                              double& iz)
{
    return FindSizeFromIwithTol(current, tolerancePercent, table, QV_CS_NONE, QV_CS_NONE, size, iz);
}

// Zero tolerance makes the threshold equal to the current itself.
QVResult FindSizeFromIB(double current, const QVCableIzData* table, eConductorSize& size, double& iz)
{
    return FindSizeFromIwithTol(current, 0.0, table, QV_CS_NONE, QV_CS_NONE, size, iz);
}

QVResult FindMaxIzFromTable(const QVCableIzData* table, double& iz, eConductorSize& size)
{
    iz = 0.0;
    size = QV_CS_NONE;
    if (table == nullptr)
        return QVE_E_IZ_TABLE_EMPTY;
    for (const QVCableIzData* row = table; row->size != QV_CS_NONE; ++row) {
        // The strict comparison keeps the first of several equal maxima. Rows at or below zero
        // never count, so a table holding only those is reported as empty.
        if (row->iz > iz) {
            iz = row->iz;
            size = row->size;
        }
    }
    return iz > 0.0 ? QVE_S_OK : QVE_E_IZ_TABLE_EMPTY;
}

QVResult FindMaxIzFromTable(const QVCableIzData* table, double& iz)
{
    eConductorSize size = QV_CS_NONE;
    return FindMaxIzFromTable(table, iz, size);
}

uint16_t GatIzTableItemsCount(const QVCableIzData* table)
{
    if (table == nullptr)
        return 0;
    uint16_t n = 0;
    // The bound keeps the 16-bit counter from wrapping to 0 in a very long table.
    while (table[n].size != QV_CS_NONE && n < 0xFFFF)
        ++n;
    return n;
}

eCondSizeDescriptionSystem GetConductorSizeSystemFromSize(eConductorSize size)
{
    if (size >= 1000050 && size <= 1250000)
        return CSDS_METRIC;
    if (size >= 2000820 && size <= 3020000)
        return CSDS_AWG_KCMIL;
    return CSDS_NONE;
}

eCondSizeDescriptionSystem GetConductorSizeSystemOfCableFamilly(const QVCableIzData* table)
{
    if (table == nullptr)
        return CSDS_NONE;
    // Only the first row is examined, so the answer holds for the table as a whole only when its
    // rows share one system.
    const eConductorSize s = table[0].size;
    if (s >= 1000050 && s <= 1250000)
        return CSDS_METRIC;
    if ((s >= 2000820 && s <= 2001004) || (s >= 3002500 && s <= 3020000))
        return CSDS_AWG_KCMIL;
    return CSDS_NONE;
}

// Gives the listed section, not the nominal one: the 50 mm2 size returns 47.5.
double SectionFromSize(eConductorSize size)
{
    for (const auto& s : kMetricSizes)
        if (s.size == size)
            return s.mm2;
    for (const auto& s : kAwgKcmilSizes)
        if (s.size == size)
            return s.mm2;
    return 0.0;
}

// Takes the first section inside the tolerance window, not the closest. For 100 mm2 at 35 percent
// the metric window is 65 to 135, so 70 is returned although 95 lies nearer.
QVResult FindNearestCondSizeFromArea(double area, qv::mp::eAreaUnitType unit, double tolerancePercent,
                                     eCondSizeDescriptionSystem system, eConductorSize& size)
{
    return SearchByArea(area, unit, tolerancePercent, system, size, [](double section, double mm2, double t) {
        return section >= mm2 * (1.0 - t) && section <= mm2 * (1.0 + t);
    });
}

// The tolerance lowers only the bottom limit. For 36 mm2 at 0 percent the metric answer is the
// 47.5 section; at 5 percent the limit drops to 34.2 and 35 is accepted.
QVResult FindCondSizeAboveArea(double area, qv::mp::eAreaUnitType unit, double tolerancePercent,
                               eCondSizeDescriptionSystem system, eConductorSize& size)
{
    return SearchByArea(area, unit, tolerancePercent, system, size,
                        [](double section, double mm2, double t) { return section >= mm2 * (1.0 - t); });
}

eConductorSize SizeFromText(const char* text, eCondSizeDescriptionSystem system)
{
    if (text == nullptr)
        return QV_CS_NONE;
    if (system == CSDS_METRIC)
        return MetricSizeFromText(text);
    if (system == CSDS_AWG_KCMIL)
        return AwgKcmilSizeFromText(text);
    return QV_CS_NONE;
}

// Each value is a bit position, so {1, 3} gives 2 + 8 = 10. Values outside 1 to 31 are skipped,
// which also keeps the shift within the word; duplicates change nothing.
uint32_t ListToFlags32(const std::vector<uint32_t>& bits)
{
    uint32_t word = 0;
    for (uint32_t v : bits)
        if (v >= 1 && v <= 31)
            word |= (1u << v);
    return word;
}

QVResult Flags32ToList(uint32_t word, std::vector<uint32_t>& bits)
{
    // Earlier content is dropped, and positions come out in ascending order: 10 gives {1, 3}.
    bits.clear();
    for (uint32_t b = 0; b < 32; ++b)
        if (word & (1u << b))
            bits.push_back(b);
    return QVE_S_OK;
}

} // namespace qv::elec::QVElecBasicTools
