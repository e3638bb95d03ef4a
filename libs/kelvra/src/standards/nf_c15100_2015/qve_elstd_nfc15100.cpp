/*
 * Turns an installation method, cable and supply into the current-carrying data of NF C 15-100.
 * The method identifier picks a row of a static table, which holds the reference method, the
 * factor f0, the grouping row and the method type. Reference method, material, insulation class
 * and number of loaded conductors then select one byte, part * 16 + column, and that byte opens
 * either a value table or a formula list. The factor f0 is handed back beside the data and is not
 * multiplied in. The class at the end exposes these lookups and passes other questions to shared
 * helpers.
 */
#include "qve_elstd_nfc15100.h"

#include <cmath>
#include <new>

#include "../../qve_standard_makers.h"
#include "../install_design/qve_short_name.h"
#include "nfc15100_iz_tables.h"

namespace qv::elec::detail {

namespace {

// Filled by position, so the values must keep the field order of InstallDesignProfile; two swapped
// numbers of the same type would still compile.
constexpr InstallDesignProfile kProfile = {QV_STDID_EIDSGN_NF_C15100_2015,
                                           QV_STDID_SERIES_NF_C15100,
                                           true,
                                           true,
                                           MetricSize(630),
                                           100000.0,
                                           10000.0,
                                           1000.0,
                                           8,
                                           {60.0, 50.0},
                                           2,
                                           0.01851,
                                           0.02941,
                                           50.0,
                                           5.0,
                                           12,
                                           2,
                                           {9, 4},
                                           2};

// B to F are 1 to 5 because kColumns is indexed with reference - 1. F_OR_E is a marker that
// ReferenceMethod resolves from the wiring type; it must not reach that index. NONE means the
// method has no table.
enum : uint8_t { B = 1, C, D, E, F, F_OR_E = 0xF0, NONE = 0 };
// f0 of the methods whose factor depends on the cable: 1.00 single-core, 0.90 multi-core.
constexpr double kF0ByCable = -1.0;

// One installation method. Its identifier is not stored: it is the position in kMethods plus one,
// so inserting or moving a row renumbers the methods after it.
struct Method {
    FrenchShortName name;
    uint8_t reference;
    // Correction factor, or kF0ByCable when MethodFactor has to decide from the wiring type.
    double f0;
    uint8_t grouping; // row of the grouping table, 0 none
    uint8_t type;
};

// NF C 15-100 installation methods (Table 52C of reference methods), by identifier 1 to 42.
constexpr Method kMethods[42] = {
    {{1, '1'}, B, 0.77, 1, 1},        {{2, '2'}, B, 0.70, 1, 1},        {{3, '3'}, B, 1.00, 1, 1},
    {{3, 'A'}, B, 0.90, 1, 1},        {{4, '4'}, B, 1.00, 1, 1},        {{4, 'A'}, B, 0.90, 1, 1},
    {{5, '5'}, B, 1.00, 1, 1},        {{5, 'A'}, B, 0.90, 1, 1},        {{11, '1'}, C, 1.00, 2, 1},
    {{11, 'A'}, C, 0.95, 3, 1},       {{12, '2'}, C, 1.00, 2, 1},       {{13, '3'}, F_OR_E, 1.00, 4, 1},
    {{14, '4'}, F_OR_E, 1.00, 5, 1},  {{16, 'A'}, F_OR_E, 1.00, 5, 1},  {{17, '7'}, F_OR_E, 1.00, 5, 1},
    {{18, '8'}, C, 1.21, 0, 1},       {{21, '1'}, B, 0.95, 1, 1},       {{22, '2'}, B, 0.95, 1, 1},
    {{22, 'A'}, B, 0.865, 1, 1},      {{23, '3'}, B, 0.95, 1, 1},       {{23, 'A'}, B, 0.865, 1, 1},
    {{24, '4'}, B, 0.95, 1, 1},       {{24, 'A'}, B, 0.865, 1, 1},      {{25, '5'}, B, 0.95, 1, 1},
    {{31, '1'}, B, 1.00, 1, 1},       {{31, 'A'}, B, 0.90, 1, 1},       {{32, '2'}, B, 1.00, 1, 1},
    {{32, 'A'}, B, 0.90, 1, 1},       {{33, '3'}, B, 1.00, 1, 1},       {{33, 'A'}, B, 0.90, 1, 1},
    {{34, '4'}, B, 1.00, 1, 1},       {{34, 'A'}, B, 0.90, 1, 1},       {{41, '1'}, B, 0.95, 1, 1},
    {{42, '2'}, B, 1.00, 1, 1},       {{43, '3'}, B, 1.00, 1, 1},       {{61, '1'}, D, 0.80, 0, 2},
    {{62, '2'}, D, 1.00, 0, 2},       {{63, '3'}, D, 1.00, 0, 2},       {{71, '1'}, B, 1.00, 1, 1},
    {{73, '3'}, B, kF0ByCable, 0, 1}, {{74, '4'}, B, kF0ByCable, 0, 1}, {{81, '1'}, NONE, 0.0, 0, 3},
};

// NF C 15-100 Table B.52.17 reduction factors for groups of circuits. Row 1:
// enclosed or bunched.
constexpr GroupingRange kRow1[] = {{1, 1, 0, 1.00}, {2, 2, 0, 0.80},   {3, 3, 0, 0.70},   {4, 4, 0, 0.65},
                                   {5, 5, 0, 0.60}, {6, 6, 0, 0.55},   {7, 7, 0, 0.55},   {8, 8, 0, 0.50},
                                   {9, 9, 0, 0.50}, {10, 12, 0, 0.45}, {13, 20, 0, 0.40}, {0, 0, 0, 0.0}};
// Row 2: single layer on walls or floors.
constexpr GroupingRange kRow2[] = {{1, 1, 0, 1.00}, {2, 2, 0, 0.85}, {3, 3, 0, 0.79}, {4, 4, 0, 0.75}, {5, 5, 0, 0.73},
                                   {6, 6, 0, 0.72}, {7, 7, 0, 0.72}, {8, 8, 0, 0.71}, {9, 9, 0, 0.70}, {0, 0, 0, 0.0}};
// Row 3: single layer under a ceiling.
constexpr GroupingRange kRow3[] = {{1, 1, 0, 1.00}, {2, 2, 0, 0.85}, {3, 3, 0, 0.76}, {4, 4, 0, 0.72}, {5, 5, 0, 0.69},
                                   {6, 6, 0, 0.67}, {7, 7, 0, 0.66}, {8, 8, 0, 0.65}, {9, 9, 0, 0.64}, {0, 0, 0, 0.0}};
// Row 4: single layer on perforated trays.
constexpr GroupingRange kRow4[] = {{1, 1, 0, 1.00}, {2, 2, 0, 0.88}, {3, 3, 0, 0.82}, {4, 4, 0, 0.77}, {5, 5, 0, 0.75},
                                   {6, 6, 0, 0.73}, {7, 7, 0, 0.73}, {8, 8, 0, 0.72}, {9, 9, 0, 0.72}, {0, 0, 0, 0.0}};
// Row 5: single layer on ladders or brackets.
constexpr GroupingRange kRow5[] = {{1, 1, 0, 1.00}, {2, 2, 0, 0.88}, {3, 3, 0, 0.82}, {4, 4, 0, 0.80}, {5, 5, 0, 0.80},
                                   {6, 6, 0, 0.79}, {7, 7, 0, 0.79}, {8, 8, 0, 0.78}, {9, 9, 0, 0.78}, {0, 0, 0, 0.0}};
// Indexed by Method::grouping. Entry 0 is null and must be ruled out before reading, as
// GetParallelGroupingFactor does.
constexpr const GroupingRange* kGrouping[] = {nullptr, kRow1, kRow2, kRow3, kRow4, kRow5};

// Identifiers are one-based: 10 gives kMethods[9], the method named 11A. Zero and anything above
// 42 give null, which callers have to test.
const Method* FindMethod(uint16_t id) { return id >= 1 && id <= 42 ? &kMethods[id - 1] : nullptr; }

// Table columns by reference method (B, C, D, E, F) and by PVC 3, PVC 2, PR 3,
// PR 2 loaded conductors: part * 16 + column.
constexpr uint8_t kColumns[5][4] = {
    {0x11, 0x12, 0x14, 0x16}, // B
    {0x12, 0x14, 0x15, 0x17}, // C
    {0x21, 0x22, 0x23, 0x24}, // D
    {0x13, 0x15, 0x16, 0x18}, // E
    {0x14, 0x16, 0x17, 0x19}, // F
};

// One size range of a list: from lo to hi in mm², with a as the coefficient A and m as the
// exponent. The unused last three coefficients are zero.
#define QVE_FORMULA(lo, hi, a, m) \
    { \
        MetricSize(lo), MetricSize(hi), 1, {}, (a), (m), 0.0, 0.0, 0.0 \
    }
// The all-zero entry closes a list. FormulaList returns a bare pointer without a length, so a list
// without this entry would have no recognisable end.
#define QVE_FORMULA_END \
    { \
        0, 0, 0, {}, 0.0, 0.0, 0.0, 0.0, 0.0 \
    }

// Coefficient form (Iz = A·S^m) of the columns of Table B.52.1; lists by
// part * 16 + column, copper then aluminium.
constexpr QVIzFormulaData kCu11[] = {QVE_FORMULA(1.5, 120, 11.84, 0.628), QVE_FORMULA_END};
// Aluminium lists start at 10 mm² where copper starts at 1.5; in column 9 both start at 25.
constexpr QVIzFormulaData kAl11[] = {QVE_FORMULA(10, 120, 9.265, 0.627), QVE_FORMULA_END};
// Two fits, one up to 16 mm² and one from 25. At 16 the first gives 13.5 * 16^0.625, about 76.4 A;
// at 25 the second gives 12.4 * 25^0.635, about 95.7 A. No range covers a size between them.
constexpr QVIzFormulaData kCu12[] = {QVE_FORMULA(1.5, 16, 13.5, 0.625), QVE_FORMULA(25, 300, 12.4, 0.635),
                                     QVE_FORMULA_END};
constexpr QVIzFormulaData kAl12[] = {QVE_FORMULA(10, 16, 10.5, 0.625), QVE_FORMULA(25, 300, 9.536, 0.624),
                                     QVE_FORMULA_END};
constexpr QVIzFormulaData kCu13[] = {QVE_FORMULA(1.5, 16, 14.3, 0.62), QVE_FORMULA(25, 300, 12.9, 0.64),
                                     QVE_FORMULA_END};
constexpr QVIzFormulaData kAl13[] = {QVE_FORMULA(10, 16, 11, 0.62), QVE_FORMULA(25, 300, 9.9, 0.64), QVE_FORMULA_END};
// A single fit over the whole copper range: 10 mm² gives 15 * 10^0.625, about 63.3 A.
constexpr QVIzFormulaData kCu14[] = {QVE_FORMULA(1.5, 300, 15, 0.625), QVE_FORMULA_END};
constexpr QVIzFormulaData kAl14[] = {QVE_FORMULA(10, 16, 11.6, 0.625), QVE_FORMULA(25, 300, 10.55, 0.64),
                                     QVE_FORMULA_END};
// The upper limit differs by column: 5, 6, 7 and 9 run to 630 mm², 2, 3, 4 and 8 stop at 300, and
// column 1 stops at 120.
constexpr QVIzFormulaData kCu15[] = {QVE_FORMULA(1.5, 16, 16.8, 0.62), QVE_FORMULA(25, 630, 15.4, 0.635),
                                     QVE_FORMULA_END};
constexpr QVIzFormulaData kAl15[] = {QVE_FORMULA(10, 16, 12.8, 0.627), QVE_FORMULA(25, 630, 11.5, 0.639),
                                     QVE_FORMULA_END};
constexpr QVIzFormulaData kCu16[] = {QVE_FORMULA(1.5, 16, 17.8, 0.623), QVE_FORMULA(25, 630, 16.4, 0.637),
                                     QVE_FORMULA_END};
constexpr QVIzFormulaData kAl16[] = {QVE_FORMULA(10, 16, 13.7, 0.623), QVE_FORMULA(25, 630, 12.6, 0.635),
                                     QVE_FORMULA_END};
constexpr QVIzFormulaData kCu17[] = {QVE_FORMULA(1.5, 16, 18.77, 0.628), QVE_FORMULA(25, 630, 17, 0.65),
                                     QVE_FORMULA_END};
constexpr QVIzFormulaData kAl17[] = {QVE_FORMULA(10, 16, 14.8, 0.625), QVE_FORMULA(25, 630, 12.6, 0.648),
                                     QVE_FORMULA_END};
constexpr QVIzFormulaData kCu18[] = {QVE_FORMULA(1.5, 16, 20.5, 0.623), QVE_FORMULA(25, 300, 18.6, 0.646),
                                     QVE_FORMULA_END};
constexpr QVIzFormulaData kAl18[] = {QVE_FORMULA(10, 16, 16, 0.625), QVE_FORMULA(25, 300, 13.4, 0.649),
                                     QVE_FORMULA_END};
// Copper, column 9: fitted here on the column's values (25 mm² 161 A to
// 630 mm² 1254 A, within 1 A over the column).
constexpr QVIzFormulaData kCu19[] = {QVE_FORMULA(25, 630, 20.78, 0.636), QVE_FORMULA_END};
constexpr QVIzFormulaData kAl19[] = {QVE_FORMULA(25, 630, 14.7, 0.654), QVE_FORMULA_END};
// From here on the lists belong to part 2, reference method D, where one fit per material covers
// the column up to 300 mm².
constexpr QVIzFormulaData kCu21[] = {QVE_FORMULA(1.5, 300, 20.86, 0.55), QVE_FORMULA_END};
constexpr QVIzFormulaData kAl21[] = {QVE_FORMULA(10, 300, 16.14, 0.55), QVE_FORMULA_END};
constexpr QVIzFormulaData kCu22[] = {QVE_FORMULA(1.5, 300, 25.14, 0.551), QVE_FORMULA_END};
constexpr QVIzFormulaData kAl22[] = {QVE_FORMULA(10, 300, 19.285, 0.551), QVE_FORMULA_END};
constexpr QVIzFormulaData kCu23[] = {QVE_FORMULA(1.5, 300, 24.71, 0.549), QVE_FORMULA_END};
constexpr QVIzFormulaData kAl23[] = {QVE_FORMULA(10, 300, 19, 0.551), QVE_FORMULA_END};
constexpr QVIzFormulaData kCu24[] = {QVE_FORMULA(1.5, 300, 29.71, 0.546), QVE_FORMULA_END};
constexpr QVIzFormulaData kAl24[] = {QVE_FORMULA(10, 300, 22.57, 0.55), QVE_FORMULA_END};

// Returns a static list that the caller must not free, or null for a byte without a list. A new
// byte in kColumns needs a case here as well, or formula selection fails for it while table
// selection may succeed.
const QVIzFormulaData* FormulaList(uint8_t partColumn, uint16_t material)
{
    // Whatever is not copper is read as aluminium, so the material has to be checked beforehand;
    // PartColumn does that.
    const bool cu = material == QV_MAT_COPPER;
    switch (partColumn) {
    case 0x11: return cu ? kCu11 : kAl11;
    case 0x12: return cu ? kCu12 : kAl12;
    case 0x13: return cu ? kCu13 : kAl13;
    case 0x14: return cu ? kCu14 : kAl14;
    case 0x15: return cu ? kCu15 : kAl15;
    case 0x16: return cu ? kCu16 : kAl16;
    case 0x17: return cu ? kCu17 : kAl17;
    case 0x18: return cu ? kCu18 : kAl18;
    case 0x19: return cu ? kCu19 : kAl19;
    case 0x21: return cu ? kCu21 : kAl21;
    case 0x22: return cu ? kCu22 : kAl22;
    case 0x23: return cu ? kCu23 : kAl23;
    case 0x24: return cu ? kCu24 : kAl24;
    default: return nullptr;
    }
}

constexpr double kZeroTemperature = 2.220446049250313e-16;

// part * 16 + column of a key, 0 when the key has no table.
uint8_t PartColumn(const IzTableKey& key)
{
    // Tested first because the value becomes the row index reference - 1 below, and 0 would point
    // before the table.
    const uint16_t reference = nfc15100::ReferenceMethod(key.methodId, key.wiringType);
    if (reference == 0)
        return 0;
    if (key.material != QV_MAT_COPPER && key.material != QV_MAT_ALUMINIUM)
        return 0;
    // Class 1 selects the PVC columns and any other non-zero class the PR columns.
    const uint16_t insulation = InsulationClass(key.maxTemperature, key.insulation, kZeroTemperature);
    if (insulation == 0)
        return 0;
    uint16_t loaded;
    // The supply type counts here only through the number of loaded conductors, two or three. An
    // unlisted type yields no table rather than a default.
    switch (key.supplyType) {
    case 1:
    case 2:
    case 5: loaded = 2; break;
    case 3:
    case 4: loaded = 3; break;
    default: return 0;
    }
    // Follows the column order PVC 3, PVC 2, PR 3, PR 2. Method 9 (reference C) with insulation
    // class 1 and supply type 3 gives index 0 and so 0x12, part 1 column 2; with a PR class and
    // supply type 1 it gives index 3 and so 0x17.
    const int index = (insulation == 1 ? 0 : 2) + (loaded == 3 ? 0 : 1);
    return kColumns[reference - 1][index];
}

} // namespace

namespace nfc15100 {

// Resolves the stored reference into a value from 1 to 5, or 0 for an unknown method, a method
// without table, or a wiring type that does not fit.
uint16_t ReferenceMethod(uint16_t methodId, eWiringSystemType type)
{
    const Method* m = FindMethod(methodId);
    if (m == nullptr)
        return 0;
    // These methods have different columns for wiring type 1 (F) and type 2 (E); no other type can
    // be placed.
    if (m->reference == F_OR_E)
        return type == 1 ? F : type == 2 ? E : 0;
    // Identifiers 40 and 41 are the two rows marked kF0ByCable. MethodFactor gives 0 for them with
    // other wiring types, so refusing here keeps a table from being selected with a zero factor.
    if ((methodId == 40 || methodId == 41) && type != 1 && type != 2)
        return 0;
    return m->reference;
}

double MethodFactor(uint16_t methodId, eWiringSystemType type)
{
    const Method* m = FindMethod(methodId);
    if (m == nullptr)
        return 0.0;
    // The exact comparison holds because the marker is stored and compared as the same constant,
    // with no arithmetic between. It keeps the -1 from reaching a caller as a factor.
    if (m->f0 == kF0ByCable)
        return type == 1 ? 1.0 : type == 2 ? 0.90 : 0.0;
    return m->f0;
}

// On failure table is null, but f0 has already been written and may be non-zero, so callers must
// go by the result code or the pointer. Method 36 (61, reference D) with PR insulation and two
// loaded conductors gives 0x24, hence part 2 column 4, with f0 0.80.
QVResult SelectIzTable(const IzTableKey& key, const QVCableIzData*& table, double& f0)
{
    table = nullptr;
    f0 = MethodFactor(key.methodId, key.wiringType);
    const uint8_t pc = PartColumn(key);
    if (pc == 0)
        return QVE_E_IZ_TABLE_EMPTY;
    // The high four bits are the part and the low four the column, so neither can exceed 15 in
    // this encoding.
    table = IzTable(pc >> 4, pc & 0x0F, key.material);
    return table != nullptr ? QVE_S_OK : QVE_E_IZ_TABLE_EMPTY;
}

// Same selection as SelectIzTable through the same byte, so both describe the same column; only
// the last step differs.
QVResult SelectIzFormulas(const IzTableKey& key, const QVIzFormulaData*& list, double& f0)
{
    list = nullptr;
    f0 = MethodFactor(key.methodId, key.wiringType);
    const uint8_t pc = PartColumn(key);
    if (pc == 0)
        return QVE_E_IZ_TABLE_EMPTY;
    list = FormulaList(pc, key.material);
    return list != nullptr ? QVE_S_OK : QVE_E_IZ_TABLE_EMPTY;
}

} // namespace nfc15100

QVStandardNfC15100::QVStandardNfC15100(ICalcEngineClient* client) : InstallDesignStandardBase(kProfile, client) {}

QVResult QVStandardNfC15100::GetTemperatureCoefficient(uint16_t material, double& coefficient,
                                                       double& temperature) const
{
    return LinearTemperatureCoefficient(material, coefficient, temperature);
}

QVResult QVStandardNfC15100::GetLinearReactance(eWiringSystemType type, uint16_t layout, double& reactance,
                                                double& frequency) const
{
    // Set before the type is known and cleared again on the failing path, so reactance and
    // frequency are both zero when there is no value.
    frequency = GetFrequency();
    if (type == 1) {
        // Only the low five bits tell the laying; higher bits of layout are ignored, so 0x22
        // counts as 2 and gives 0.00009. Any laying other than 1 or 2 takes the largest value,
        // 0.00013.
        const uint16_t laying = layout & 0x1F;
        reactance = laying == 1 ? 0.00008 : laying == 2 ? 0.00009 : 0.00013;
        return QVE_S_OK;
    }
    // For these two types the layout plays no part.
    if (type == 2 || type == 4) {
        reactance = 0.00008;
        return QVE_S_OK;
    }
    reactance = 0.0;
    frequency = 0.0;
    return QVE_E_NO_LAYOUT_REACTANCE;
}

uint16_t QVStandardNfC15100::GetInstallationMethodIDFromShortName(const char* shortName) const
{
    // The names are copied in table order, so that the index found can be turned back into an
    // identifier.
    FrenchShortName names[42];
    for (int i = 0; i < 42; ++i)
        names[i] = kMethods[i].name;
    // The limits 1 and 81 are the lowest and highest numbers among the names in kMethods; they and
    // the count 42 must follow if the table grows.
    const int index = FindFrenchShortName(shortName, names, 42, 1, 81);
    // Index 0 becomes identifier 1. An index of -1 becomes 0, which FindMethod rejects.
    return static_cast<uint16_t>(index + 1);
}

uint16_t QVStandardNfC15100::GetInstallationMethodType(uint16_t methodId) const
{
    const Method* m = FindMethod(methodId);
    return m != nullptr ? m->type : QV_IMT_NONE;
}

// Takes part and column directly, bypassing the key selection, and gives no f0.
const QVCableIzData* QVStandardNfC15100::GetIzTable(uint16_t part, uint16_t column, uint16_t material) const
{
    return nfc15100::IzTable(part, column, material);
}

double QVStandardNfC15100::GetParallelGroupingFactor(uint16_t n, eWiringSystemType,
                                                     const IzInstallConditions& conditions) const
{
    const Method* m = FindMethod(conditions.methodId);
    // An unknown method and one without grouping row both mean no reduction. The second test also
    // keeps the null entry of kGrouping from being read.
    if (m == nullptr || m->grouping == 0)
        return 1.0;
    // Method 10 (11A) uses row 3, where three circuits stand at 0.76. Row 1 lists up to 20
    // circuits, the other rows up to 9.
    return ReadGroupingRange(kGrouping[m->grouping], n);
}

double QVStandardNfC15100::GetParallelArrangementFactor(uint16_t n, eWiringSystemType type,
                                                        const IzInstallConditions& conditions) const
{
    return FrenchArrangementFactor(n, type, conditions);
}

// Returns null instead of throwing when memory runs out, so the caller must test the pointer.
QVStandard* MakeStandardNfC15100_2015(ICalcEngineClient* client)
{
    return new (std::nothrow) QVStandardNfC15100(client);
}

} // namespace qv::elec::detail
