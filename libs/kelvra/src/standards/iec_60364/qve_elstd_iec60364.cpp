/*
 * Answers the IEC 60364-5-52 questions of the engine from constant tables: which reference method
 * an installation method stands for, which current table serves it, and which grouping factor and
 * reactance apply. An identifier from 1 to 48 finds a method row. ReferenceMethod turns that row,
 * with wiring type and layout where needed, into one reference method, and SelectIzTable combines
 * it with insulation and loaded conductors to reach a column. The class adds these answers to the
 * shared install-design base, which it sets up with the profile below. The tables are read-only,
 * so the lookups share no changing state.
 */
#include "qve_elstd_iec60364.h"

#include <new>

#include "../../qve_standard_makers.h"
#include "iec60364_iz_tables.h"

namespace qv::elec::detail {

namespace {

// The values are matched to the profile's fields by position alone. Two neighbours of the same
// type can be swapped without a compile error, so keep the order in step with the struct.
constexpr InstallDesignProfile kProfile = {QV_STDID_WSS_IEC60364_5_52_2009,
                                           QV_STDID_SERIES_IEC60364_5_52,
                                           true,
                                           true,
                                           MetricSize(2000),
                                           100000.0,
                                           10000.0,
                                           1000.0,
                                           8,
                                           {60.0, 50.0},
                                           2,
                                           0.01851,
                                           0.02941,
                                           50.0,
                                           0.0,
                                           20,
                                           2,
                                           {13, 6},
                                           2};

// A1 to G take 1 to 10, and that value less one is the row in kColumns, so the order here and
// there must agree. Zero stays free to mean no method. The two values from 0xF0 up are markers for
// rows that depend on the wiring; ReferenceMethod must resolve them before anything is indexed.
enum : uint8_t { A1 = 1, A2, B1, B2, C, D1, D2, E, F, G, F_OR_E = 0xF0, F_G_OR_E = 0xF1 };

// Grouping tables: 1 to 5 the rows of Table B.52.17, 6 Table B.52.18, 0 none.
struct Method {
    // Differs from the identifier once the numbering has gaps: identifier 13 is item 15 and
    // identifier 45 is item 70.
    uint8_t item;      // item number of Table A.52.3
    // Either a final method or one of the two markers, so read it through ReferenceMethod.
    uint8_t reference; // reference method
    // Index into kGrouping.
    uint8_t grouping;
};

// Installation methods, by identifier 1 to 48 (IEC 60364-5-52 Table A.52.3).
constexpr Method kMethods[48] = {
    {1, A1, 1},        {2, A2, 1},      {3, A1, 1},      {4, B1, 1},  {5, B2, 1},  {6, B1, 1},      {7, B1, 1},
    {8, B2, 1},        {9, B2, 1},      {10, B1, 1},     {11, B2, 1}, {12, A1, 1}, {15, A1, 1},     {16, A1, 1},
    {20, C, 2},        {21, C, 3},      {22, E, 1},      {23, C, 3},  {30, C, 2},  {31, F_OR_E, 4}, {32, F_OR_E, 5},
    {33, F_G_OR_E, 5}, {34, F_OR_E, 5}, {35, F_OR_E, 1}, {36, G, 0},  {40, B1, 1}, {41, B1, 1},     {42, B1, 1},
    {43, B1, 1},       {44, B1, 1},     {45, B1, 1},     {46, B1, 1}, {47, B1, 1}, {50, B1, 1},     {51, B2, 1},
    {52, B1, 1},       {53, B2, 1},     {54, B1, 1},     {55, B1, 1}, {56, B1, 1}, {57, C, 1},      {58, C, 1},
    {59, B1, 1},       {60, B2, 1},     {70, D1, 0},     {71, D1, 0}, {72, D2, 6}, {73, D2, 6},
};

// IEC 60364-5-52 Table B.52.17, reduction factors for groups of more than one
// circuit or of more than one multi-core cable. Row 1: bunched in air, on a
// surface, embedded or enclosed.
constexpr GroupingRange kB5217Row1[] = {{1, 1, 0, 1.00}, {2, 2, 0, 0.80},   {3, 3, 0, 0.70},   {4, 4, 0, 0.65},
                                        {5, 5, 0, 0.60}, {6, 6, 0, 0.57},   {7, 7, 0, 0.54},   {8, 8, 0, 0.52},
                                        {9, 9, 0, 0.50}, {10, 12, 0, 0.45}, {13, 16, 0, 0.41}, {17, 20, 0, 0.38},
                                        {0, 0, 0, 0.0}};
// Row 2: single layer on a wall, floor or unperforated tray.
constexpr GroupingRange kB5217Row2[] = {{1, 1, 0, 1.00}, {2, 2, 0, 0.85}, {3, 3, 0, 0.79},
                                        {4, 4, 0, 0.75}, {5, 5, 0, 0.73}, {6, 7, 0, 0.72},
                                        {8, 8, 0, 0.71}, {9, 9, 0, 0.70}, {0, 0, 0, 0.0}};
// Row 3: single layer fixed directly under a wooden ceiling.
constexpr GroupingRange kB5217Row3[] = {{1, 1, 0, 0.95}, {2, 2, 0, 0.81}, {3, 3, 0, 0.72}, {4, 4, 0, 0.68},
                                        {5, 5, 0, 0.66}, {6, 6, 0, 0.64}, {7, 7, 0, 0.63}, {8, 8, 0, 0.62},
                                        {9, 9, 0, 0.61}, {0, 0, 0, 0.0}};
// Row 4: single layer on a perforated horizontal or vertical tray.
constexpr GroupingRange kB5217Row4[] = {{1, 1, 0, 1.00}, {2, 2, 0, 0.88}, {3, 3, 0, 0.82}, {4, 4, 0, 0.77},
                                        {5, 5, 0, 0.75}, {6, 7, 0, 0.73}, {8, 9, 0, 0.72}, {0, 0, 0, 0.0}};
// Row 5: single layer on a ladder support or cleats.
constexpr GroupingRange kB5217Row5[] = {{1, 1, 0, 1.00}, {2, 2, 0, 0.87}, {3, 3, 0, 0.82}, {4, 5, 0, 0.80},
                                        {6, 7, 0, 0.79}, {8, 9, 0, 0.78}, {0, 0, 0, 0.0}};
// IEC 60364-5-52 Table B.52.18, cables laid directly in the ground, touching.
constexpr GroupingRange kB5218[] = {{1, 1, 0, 1.00}, {2, 2, 0, 0.75},   {3, 3, 0, 0.65},   {4, 4, 0, 0.60},
                                    {5, 5, 0, 0.55}, {6, 6, 0, 0.50},   {7, 7, 0, 0.45},   {8, 8, 0, 0.43},
                                    {9, 9, 0, 0.41}, {10, 12, 0, 0.36}, {13, 16, 0, 0.32}, {17, 20, 0, 0.29},
                                    {0, 0, 0, 0.0}};

// The position is the value of Method::grouping. Slot 0 is null and has to be ruled out before a
// table is read.
constexpr const GroupingRange* kGrouping[] = {nullptr,    kB5217Row1, kB5217Row2, kB5217Row3,
                                              kB5217Row4, kB5217Row5, kB5218};

// Identifiers start at 1 and rows at 0; 0 and anything above 48 give null.
const Method* FindMethod(uint16_t id) { return id >= 1 && id <= 48 ? &kMethods[id - 1] : nullptr; }

// Columns of the simplified table by reference method (A1 .. F) and by
// PVC 2, PVC 3, XLPE 2, XLPE 3 loaded conductors; 0 none (D1, D2, G).
constexpr uint8_t kColumns[10][4] = {
    {4, 3, 7, 6},    // A1
    {3, 2, 6, 5},    // A2
    {6, 5, 10, 8},   // B1
    {5, 4, 8, 7},    // B2
    {8, 6, 11, 9},   // C
    {0, 0, 0, 0},    // D1
    {0, 0, 0, 0},    // D2
    {9, 7, 12, 10},  // E
    {10, 8, 13, 11}, // F
    {0, 0, 0, 0},    // G
};

} // namespace

namespace iec60364 {

// Returns 0 when the identifier is unknown or when the wiring type and layout don't settle a
// marker row.
uint16_t ReferenceMethod(uint16_t methodId, eWiringSystemType type, uint16_t layout)
{
    const Method* m = FindMethod(methodId);
    if (m == nullptr)
        return 0;
    if (m->reference == F_OR_E)
        return type == 1 ? F : type == 2 ? E : 0;
    if (m->reference == F_G_OR_E) {
        if (type == 2)
            return E;
        if (type != 1)
            return 0;
        // Just the low five bits select the laying, so 0x21 counts as 1 and gives F.
        const uint16_t laying = layout & 0x1F;
        if (laying == 1 || laying == 2)
            return F;
        if (laying == 4)
            return G;
        return 0;
    }
    return m->reference;
}

// Searches part 1 only. On success the table is one of the static arrays and must not be freed. It
// may lack the wanted size: column 13 starts at 25 mm2, and columns 2 to 4 stop there.
QVResult SelectIzTable(const IzTableKey& key, uint16_t loaded, const QVCableIzData*& table)
{
    // Cleared first, so that each refusal below leaves null rather than the caller's old pointer.
    table = nullptr;
    const uint16_t reference = ReferenceMethod(key.methodId, key.wiringType, key.layout);
    if (reference == 0)
        return QVE_E_IZ_TABLE_EMPTY;
    if (loaded != 2 && loaded != 3)
        return QVE_E_IZ_TABLE_EMPTY;
    const uint16_t insulation = InsulationClass(key.maxTemperature, key.insulation, 0.0);
    if (insulation == 0)
        return QVE_E_IZ_TABLE_EMPTY;
    if (key.material != QV_MAT_COPPER && key.material != QV_MAT_ALUMINIUM)
        return QVE_E_IZ_TABLE_EMPTY;
    // PVC takes positions 0 and 1, XLPE 2 and 3, with two loaded conductors before three. B1 in
    // PVC with three loaded conductors gives index 1 in row 2, hence column 5.
    const int index = (insulation == 1 ? 0 : 2) + (loaded == 2 ? 0 : 1);
    const uint16_t column = kColumns[reference - 1][index];
    // D1, D2 and G have no column in the simplified table, so they end here although their method
    // is known.
    if (column == 0)
        return QVE_E_IZ_TABLE_EMPTY;
    table = IzTable(1, column, key.material);
    return table != nullptr ? QVE_S_OK : QVE_E_IZ_TABLE_EMPTY;
}

} // namespace iec60364

// The profile has static storage and so outlives every instance.
QVStandardIec60364_5_52::QVStandardIec60364_5_52(ICalcEngineClient* client)
    : InstallDesignStandardBase(kProfile, client)
{}

QVResult QVStandardIec60364_5_52::GetTemperatureCoefficient(uint16_t material, double& coefficient,
                                                            double& temperature) const
{
    return LinearTemperatureCoefficient(material, coefficient, temperature);
}

// The layout counts for wiring type 1 alone; other types get one fixed reactance. An unknown
// layout resets both outputs to zero, including the frequency already written.
QVResult QVStandardIec60364_5_52::GetLinearReactance(eWiringSystemType type, uint16_t layout, double& reactance,
                                                     double& frequency) const
{
    frequency = GetFrequency();
    if (type != 1) {
        reactance = 0.00008;
        return QVE_S_OK;
    }
    switch (layout & 0x1F) {
    case 1: reactance = 0.00008; return QVE_S_OK;
    case 2: reactance = 0.00009; return QVE_S_OK;
    case 4: reactance = 0.00013; return QVE_S_OK;
    default:
        reactance = 0.0;
        frequency = 0.0;
        return QVE_E_UNKNOWN_LAYOUT;
    }
}

// Goes from the item number back to the identifier: 31 gives 20. Item numbers are unique in the
// table, so the first match is the only one; a number without a row, such as 13, gives 0.
uint16_t QVStandardIec60364_5_52::GetInstallationMethodIDFromShortName(const char* shortName) const
{
    const long item = LeadingInteger(shortName);
    for (uint16_t id = 1; id <= 48; ++id) {
        if (kMethods[id - 1].item == item)
            return id;
    }
    return 0;
}

uint16_t QVStandardIec60364_5_52::GetInstallationMethodType(uint16_t methodId) const
{
    if (methodId == 0)
        return QV_IMT_NONE;
    // These four identifiers are the rows of items 70 to 73. The range is tied to their position,
    // so it must move if rows are inserted before them.
    return methodId >= 45 && methodId <= 48 ? QV_IMT_IN_GROUND : QV_IMT_IN_AIR;
}

// Also reaches part 2, the buried columns, which SelectIzTable does not use.
const QVCableIzData* QVStandardIec60364_5_52::GetIzTable(uint16_t part, uint16_t column, uint16_t material) const
{
    return iec60364::IzTable(part, column, material);
}

// Methods without a grouping table, such as identifiers 36 or 45, get the neutral 1.0. A single
// circuit must still go through the table, because row 3, used by identifiers 16 and 18, starts at
// 0.95. With row 1, eleven circuits fall in the range 10 to 12, whose factor is 0.45.
double QVStandardIec60364_5_52::GetParallelGroupingFactor(uint16_t n, eWiringSystemType,
                                                          const IzInstallConditions& conditions) const
{
    const Method* m = FindMethod(conditions.methodId);
    if (m == nullptr || m->grouping == 0)
        return 1.0;
    return ReadGroupingRange(kGrouping[m->grouping], n);
}

// Neutral for every arrangement, so the grouping factor above carries the whole reduction made
// here.
double QVStandardIec60364_5_52::GetParallelArrangementFactor(uint16_t, eWiringSystemType,
                                                             const IzInstallConditions&) const
{
    return 1.0;
}

QVStandard* MakeStandardIec60364_5_52_2009(ICalcEngineClient* client)
{
    // The nothrow form covers the allocation only; an exception thrown by a constructor would
    // still reach the caller.
    return new (std::nothrow) QVStandardIec60364_5_52(client);
}

} // namespace qv::elec::detail
