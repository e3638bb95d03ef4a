/*
 * Supplies the NF C 13-200 data to the shared install-design base and turns a cable description
 * into one of the standard's current tables. The methods table ties a 1-based identifier to a
 * short name, a grouping table and a type, and the lookups by identifier all go through
 * FindMethod. SelectIzTable reduces a key to a part and a column, asking the standard passed to it
 * for the method type, and then reads IzTable. The data is constant, so the lookups share no
 * changing state.
 */
#include "qve_elstd_nfc13200.h"

#include <new>

#include "../../qve_standard_makers.h"
#include "../install_design/qve_short_name.h"
#include "nfc13200_iz_tables.h"

namespace qv::elec::detail {

namespace {

// The values are matched by position, so their order must follow the members of
// InstallDesignProfile.
constexpr InstallDesignProfile kProfile = {QV_STDID_EIDSGN_NF_C13200_2018,
                                           QV_STDID_SERIES_NF_C13200,
                                           true,
                                           false,
                                           MetricSize(1200),
                                           100000.0,
                                           10000.0,
                                           245000.0,
                                           8,
                                           {60.0, 50.0},
                                           2,
                                           0.017241,
                                           0.028264,
                                           50.0,
                                           5.0,
                                           14,
                                           4,
                                           {4, 4, 4, 8},
                                           1};

struct Method {
    FrenchShortName name;
    // Used directly as the index into kGrouping.
    uint8_t grouping; // table T1 to T6, 0 none
    // Returned unchanged by GetInstallationMethodType, so it has to hold QV_IMT_ values.
    uint8_t type;
};

// NF C 13-200 installation methods, by identifier 1 to 20.
constexpr Method kMethods[20] = {
    {{3, 'A'}, 1, 1},  {{5, 'A'}, 1, 1},  {{11, '1'}, 2, 1}, {{11, 'A'}, 3, 1}, {{12, '2'}, 2, 1},
    {{13, '3'}, 4, 1}, {{14, '4'}, 5, 1}, {{16, '6'}, 5, 1}, {{16, 'A'}, 0, 1}, {{17, '7'}, 0, 1},
    {{31, '1'}, 1, 1}, {{32, '2'}, 1, 1}, {{41, '1'}, 0, 1}, {{43, '3'}, 2, 1}, {{45, '5'}, 1, 1},
    {{60, '0'}, 6, 2}, {{61, '1'}, 0, 2}, {{62, '2'}, 6, 2}, {{63, '3'}, 6, 2}, {{81, '1'}, 0, 3},
};

// NF C 13-200 reduction factors for groups of circuits, tables T1 to T6.
constexpr GroupingRange kT1[] = {{1, 1, 0, 0.80},   {2, 2, 0, 0.70},   {3, 3, 0, 0.65},   {4, 4, 0, 0.60},
                                 {5, 5, 0, 0.55},   {6, 6, 0, 0.55},   {7, 7, 0, 0.50},   {8, 8, 0, 0.50},
                                 {9, 9, 0, 0.45},   {10, 10, 0, 0.40}, {11, 11, 0, 0.40}, {12, 12, 0, 0.40},
                                 {13, 20, 0, 0.40}, {0, 0, 0, 0.0}};
constexpr GroupingRange kT2[] = {{1, 1, 0, 1.00}, {2, 2, 0, 0.85}, {3, 3, 0, 0.79}, {4, 4, 0, 0.75}, {5, 5, 0, 0.73},
                                 {6, 6, 0, 0.72}, {7, 7, 0, 0.72}, {8, 8, 0, 0.71}, {9, 9, 0, 0.70}, {0, 0, 0, 0.0}};
constexpr GroupingRange kT3[] = {{1, 1, 0, 0.95}, {2, 2, 0, 0.85}, {3, 3, 0, 0.76}, {4, 4, 0, 0.72}, {5, 5, 0, 0.69},
                                 {6, 6, 0, 0.67}, {7, 7, 0, 0.66}, {8, 8, 0, 0.65}, {9, 9, 0, 0.64}, {0, 0, 0, 0.0}};
constexpr GroupingRange kT4[] = {{1, 1, 0, 1.00}, {2, 2, 0, 0.88}, {3, 3, 0, 0.82}, {4, 4, 0, 0.77}, {5, 5, 0, 0.75},
                                 {6, 6, 0, 0.73}, {7, 7, 0, 0.73}, {8, 8, 0, 0.72}, {9, 9, 0, 0.72}, {0, 0, 0, 0.0}};
constexpr GroupingRange kT5[] = {{1, 1, 0, 1.00}, {2, 2, 0, 0.88}, {3, 3, 0, 0.82}, {4, 4, 0, 0.80}, {5, 5, 0, 0.80},
                                 {6, 6, 0, 0.79}, {7, 7, 0, 0.79}, {8, 8, 0, 0.78}, {9, 9, 0, 0.78}, {0, 0, 0, 0.0}};
// T6: in the ground.
constexpr GroupingRange kT6[] = {{1, 1, 0, 1.00}, {2, 2, 0, 0.76},   {3, 3, 0, 0.64},   {4, 4, 0, 0.57},
                                 {5, 5, 0, 0.52}, {6, 6, 0, 0.48},   {7, 7, 0, 0.44},   {8, 8, 0, 0.41},
                                 {9, 9, 0, 0.39}, {10, 10, 0, 0.37}, {11, 11, 0, 0.36}, {12, 12, 0, 0.35},
                                 {0, 0, 0, 0.0}};
// The null first entry keeps table numbers equal to indexes; GetParallelGroupingFactor returns
// before it could read that entry.
constexpr const GroupingRange* kGrouping[] = {nullptr, kT1, kT2, kT3, kT4, kT5, kT6};

// Identifiers start at 1, so 1 gives the entry {3, 'A'} and 20 gives {81, '1'}; 0 and anything
// above 20 give null.
const Method* FindMethod(uint16_t id) { return id >= 1 && id <= 20 ? &kMethods[id - 1] : nullptr; }

constexpr double kZeroTemperature = 2.220446049250313e-16;

} // namespace

namespace nfc13200 {

QVResult SelectIzTable(const QVStandardForInstallDesign& standard, const IzTableKey& key, const QVCableIzData*& table)
{
    // Cleared before the first check, so that every refusal leaves the caller with null and not an
    // earlier table.
    table = nullptr;
    if (standard.GetStandardID() != QV_STDID_EIDSGN_NF_C13200_2018)
        return QVE_E_IZ_TABLE_EMPTY;
    // Construction: 0 multi-core, 1 single-core in trefoil, 2 single-core flat.
    int construction;
    if (key.wiringType == 2) {
        construction = 0;
    } else if (key.wiringType == 1) {
        // Only the low five bits choose the laying: 0x22 counts as 2, the higher bits being
        // ignored.
        const uint16_t laying = key.layout & 0x1F;
        if (laying == 1) {
            construction = 1;
        } else if (laying == 2 || laying == 4) {
            // Layings 2 and 4 share the flat columns.
            construction = 2;
        } else {
            return QVE_E_IZ_TABLE_EMPTY;
        }
    } else {
        return QVE_E_IZ_TABLE_EMPTY;
    }
    bool upTo36kV;
    if (key.cableVoltageRange == 1) {
        upTo36kV = true;
    } else if (key.cableVoltageRange == 0 || key.cableVoltageRange == 2) {
        upTo36kV = false;
    } else {
        return QVE_E_IZ_TABLE_EMPTY;
    }
    const uint16_t insulation = InsulationClass(key.maxTemperature, key.insulation, kZeroTemperature);
    if (insulation == 0)
        return QVE_E_IZ_TABLE_EMPTY;
    const uint16_t type = standard.GetInstallationMethodType(key.methodId);
    // Columns exist for air and ground only, so a method of type 3, such as identifier 20, has no
    // table.
    if (type != QV_IMT_IN_AIR && type != QV_IMT_IN_GROUND)
        return QVE_E_IZ_TABLE_EMPTY;
    if (key.material != QV_MAT_COPPER && key.material != QV_MAT_ALUMINIUM)
        return QVE_E_IZ_TABLE_EMPTY;
    const bool ground = type == QV_IMT_IN_GROUND;
    const bool aluminium = key.material == QV_MAT_ALUMINIUM;

    uint16_t part, column;
    if (construction == 0) {
        if (upTo36kV) {
            // Part 1 exists for the 90 °C class only. The limit is inclusive: exactly 36000 is
            // still accepted.
            if (insulation != 2 || key.voltage > 36000.0)
                return QVE_E_IZ_TABLE_EMPTY;
            part = 1;
        } else {
            if (key.voltage > 7200.0)
                return QVE_E_IZ_TABLE_EMPTY;
            // Class 0 was refused above, so whatever is not class 2 takes the 70 °C figures of
            // part 3.
            part = insulation == 2 ? 2 : 3;
        }
        // Ground adds 1 and aluminium adds 2: copper in air is column 1, aluminium in the ground 1
        // + 1 + 2 = 4.
        column = static_cast<uint16_t>(1 + (ground ? 1 : 0) + (aluminium ? 2 : 0));
    } else {
        // Single-core cables have one part only, so the other voltage ranges are refused even when
        // the voltage itself is low.
        if (!upTo36kV || insulation != 2 || key.voltage > 36000.0)
            return QVE_E_IZ_TABLE_EMPTY;
        part = 4;
        // Flat adds 1, ground 2 and aluminium 4: copper in trefoil in the ground is 1 + 2 = 3,
        // aluminium flat in the ground 1 + 1 + 2 + 4 = 8. The order must match kPart4.
        column = static_cast<uint16_t>(1 + (construction == 2 ? 1 : 0) + (ground ? 2 : 0) + (aluminium ? 4 : 0));
    }
    table = IzTable(part, column);
    // Success does not promise a row: a column without figures comes back as kIzNoFigures, which
    // is not null and holds just the end marker.
    return table != nullptr ? QVE_S_OK : QVE_E_IZ_TABLE_EMPTY;
}

} // namespace nfc13200

QVStandardNfC13200::QVStandardNfC13200(ICalcEngineClient* client) : InstallDesignStandardBase(kProfile, client) {}

QVResult QVStandardNfC13200::GetTemperatureCoefficient(uint16_t material, double& coefficient,
                                                       double& temperature) const
{
    return LinearTemperatureCoefficient(material, coefficient, temperature);
}

QVResult QVStandardNfC13200::GetLinearReactance(eWiringSystemType type, uint16_t, double& reactance,
                                                double& frequency) const
{
    frequency = GetFrequency();
    if (type == 1 || type == 4) {
        reactance = 0.00015;
        return QVE_S_OK;
    }
    if (type == 2) {
        reactance = 0.00008;
        return QVE_S_OK;
    }
    // The frequency was already set above, so both outputs are zeroed to leave no half-valid
    // result with the error.
    reactance = 0.0;
    frequency = 0.0;
    return QVE_E_NO_LAYOUT_REACTANCE;
}

uint16_t QVStandardNfC13200::GetInstallationMethodIDFromShortName(const char* shortName) const
{
    // The search needs the names next to each other in memory, while kMethods stores them inside
    // larger entries, hence the copy.
    FrenchShortName names[20];
    for (int i = 0; i < 20; ++i)
        names[i] = kMethods[i].name;
    // The index becomes a 1-based identifier: "62" is found at index 17 and gives 18, while -1 for
    // no match becomes 0, which FindMethod rejects. The bounds 3 and 81 are the lowest and highest
    // numbers in kMethods and must be widened if a method outside them is added.
    return static_cast<uint16_t>(FindFrenchShortName(shortName, names, 20, 3, 81) + 1);
}

uint16_t QVStandardNfC13200::GetInstallationMethodType(uint16_t methodId) const
{
    const Method* m = FindMethod(methodId);
    return m != nullptr ? m->type : QV_IMT_NONE;
}

const QVCableIzData* QVStandardNfC13200::GetIzTable(uint16_t part, uint16_t column, uint16_t material) const
{
    if (material > 1)
        return nullptr;
    return nfc13200::IzTable(part, column);
}

double QVStandardNfC13200::GetParallelGroupingFactor(uint16_t n, eWiringSystemType,
                                                     const IzInstallConditions& conditions) const
{
    const Method* m = FindMethod(conditions.methodId);
    // An unknown method and one without a grouping table both mean no reduction. For the others
    // the method alone picks the table: identifier 16 uses kT6, whose row for 2 holds 0.76.
    if (m == nullptr || m->grouping == 0)
        return 1.0;
    return ReadGroupingRange(kGrouping[m->grouping], n);
}

double QVStandardNfC13200::GetParallelArrangementFactor(uint16_t n, eWiringSystemType type,
                                                        const IzInstallConditions& conditions) const
{
    return FrenchArrangementFactor(n, type, conditions);
}

QVStandard* MakeStandardNfC13200_2018(ICalcEngineClient* client)
{
    // A failed allocation gives null instead of an exception, so the result must be checked before
    // use.
    return new (std::nothrow) QVStandardNfC13200(client);
}

} // namespace qv::elec::detail
