/*
 * Implements the NEC 2014 installation-design standard on top of the shared base class, which is
 * fed the constants of one static profile. The core is SelectIzTable, which turns wiring type,
 * method, temperature rating and metal into a part and column and asks AmpacityTable for the rows;
 * GetIzTable skips that choice and passes part and column straight through. Method numbers run
 * from 1 and index kMethods at number minus one. The remaining operations answer from fixed values
 * or short comparisons and keep no state.
 */
#include "qve_elstd_nec2014.h"

#include <cstring>
#include <new>

#include "../../qve_standard_makers.h"
#include "nec2014_ampacity_tables.h"

namespace qv::elec::detail {

namespace {

// The values are positional, so their order must follow the fields of InstallDesignProfile.
constexpr InstallDesignProfile kProfile = {QV_STDID_WSS_NEC_2014,
                                           QV_STDID_SERIES_NEC,
                                           true,
                                           false,
                                           KcmilSize(2000),
                                           100000.0,
                                           10000.0,
                                           1000.0,
                                           20,
                                           {60.0, 0.0},
                                           1,
                                           0.017241,
                                           0.028264,
                                           60.0,
                                           0.0,
                                           6,
                                           5,
                                           {6, 6, 4, 4, 4},
                                           1};

// Installation methods 1 to 7: short name, type and the table group of
// single-core conductors.
struct Method {
    const char* shortName;
    uint8_t type;
    // SelectIzTable branches on this number, so a changed group moves the method to another
    // ampacity table.
    uint8_t group;
};
constexpr Method kMethods[7] = {{"UGB", 2, 3}, {"UGD", 2, 1}, {"MC", 1, 1},   {"NMC", 1, 1},
                                {"TRY", 1, 1}, {"AIR", 1, 4}, {nullptr, 0, 5}};

// Temperature ratings: 60, 75, 90, 150, 200, 250 °C; 0 none.
uint16_t Rating(double t)
{
    // Rounds down to the nearest listed rating, so 89.9 gives 75. The tests must run from high to
    // low; NaN fails them all and gives 0.
    if (t >= 250.0)
        return 250;
    if (t >= 200.0)
        return 200;
    if (t >= 150.0)
        return 150;
    if (t >= 90.0)
        return 90;
    if (t >= 75.0)
        return 75;
    if (t >= 60.0)
        return 60;
    return 0;
}

} // namespace

namespace nec2014 {

QVResult SelectIzTable(const IzTableKey& key, const QVCableIzData*& table)
{
    // Cleared first so that each error return leaves the caller with a null table.
    table = nullptr;
    uint16_t group;
    if (key.wiringType == 1 || key.wiringType == 4) {
        if (key.methodId < 1 || key.methodId > 7)
            return QVE_E_IZ_TABLE_EMPTY;
        // The range check above keeps this index within 0 to 6.
        group = kMethods[key.methodId - 1].group;
    } else if (key.wiringType == 2) {
        group = 2;
    } else if (key.wiringType == 8 && key.methodId == 8) {
        group = 6;
    } else {
        return QVE_E_IZ_TABLE_EMPTY;
    }
    const uint16_t rating = Rating(key.maxTemperature);
    if (rating == 0)
        return QVE_E_IZ_TABLE_EMPTY;
    if (key.material != QV_MAT_COPPER && key.material != QV_MAT_ALUMINIUM)
        return QVE_E_IZ_TABLE_EMPTY;
    const bool cu = key.material == QV_MAT_COPPER;

    uint16_t part = 0, column = 0;
    if (rating <= 90) {
        // Position of the rating within one metal's three columns. Aluminium follows copper, so 90
        // °C aluminium is 3 + 3 = column 6.
        const uint16_t low = rating == 60 ? 1 : rating == 75 ? 2 : 3;
        if (group == 1 || group == 2 || group == 3) {
            part = 1;
            column = static_cast<uint16_t>(low + (cu ? 0 : 3));
        } else if (group == 4) {
            part = 2;
            column = static_cast<uint16_t>(low + (cu ? 0 : 3));
        } else if (group == 5 && rating != 60) {
            // This table has no 60 °C column: copper takes 1 and 2, aluminium 3 and 4, for 75 and
            // 90 °C.
            part = 5;
            column = static_cast<uint16_t>((rating == 75 ? 1 : 2) + (cu ? 0 : 2));
        }
    } else if (group == 1 || group == 2 || group == 4) {
        part = group == 4 ? 4 : 3;
        if (rating == 150) {
            column = cu ? 1 : 4;
        } else if (cu) {
            // Aluminium has a column at 150 °C only; at 200 or 250 °C the column stays 0 and the
            // check below rejects it.
            column = rating == 200 ? 2 : 3;
        }
    }
    if (part == 0 || column == 0)
        return QVE_E_IZ_TABLE_EMPTY;
    table = AmpacityTable(part, column);
    return table != nullptr ? QVE_S_OK : QVE_E_IZ_TABLE_EMPTY;
}

} // namespace nec2014

QVStandardNec2014::QVStandardNec2014(ICalcEngineClient* client) : InstallDesignStandardBase(kProfile, client) {}

// The temperature is both input and output: 0 asks for the 20 °C reference and comes back as 20.
QVResult QVStandardNec2014::GetTemperatureCoefficient(uint16_t material, double& coefficient, double& temperature) const
{
    if (temperature == 0.0)
        temperature = 20.0;
    if (material != QV_MAT_COPPER && material != QV_MAT_ALUMINIUM) {
        coefficient = 0.0;
        temperature = 0.0;
        return QVE_E_UNKNOWN_MATERIAL;
    }
    if (temperature == 20.0) {
        coefficient = 0.004;
        return QVE_S_OK;
    }
    // Exact comparison, with no interpolation: 74.9 is refused. That failure clears the
    // coefficient but keeps the temperature, unlike an unknown material, which clears both.
    if (temperature == 75.0) {
        coefficient = material == QV_MAT_COPPER ? 0.00323 : 0.0033;
        return QVE_S_OK;
    }
    coefficient = 0.0;
    return QVE_E_TEMP_COEFF;
}

// One reactance serves all wiring systems and sizes; the frequency is purely an output.
QVResult QVStandardNec2014::GetLinearReactance(eWiringSystemType, uint16_t, double& reactance, double& frequency) const
{
    reactance = 0.00015;
    frequency = GetFrequency();
    return QVE_S_OK;
}

uint16_t QVStandardNec2014::GetInstallationMethodIDFromShortName(const char* shortName) const
{
    if (shortName == nullptr)
        return 0;
    // The ninth byte stays zero, so the copy is terminated even when strncpy fills all eight
    // places.
    char copy[9] = {};
    std::strncpy(copy, shortName, 8);
    // Stops at 6 because the seventh entry has a null name, which strcmp must not receive.
    // Matching is case-sensitive.
    for (uint16_t id = 1; id <= 6; ++id) {
        if (std::strcmp(copy, kMethods[id - 1].shortName) == 0)
            return id;
    }
    return 0;
}

uint16_t QVStandardNec2014::GetInstallationMethodType(uint16_t methodId) const
{
    if (methodId == 1 || methodId == 2)
        return QV_IMT_IN_GROUND;
    if (methodId >= 3 && methodId <= 6)
        return QV_IMT_IN_AIR;
    return QV_IMT_NONE;
}

const QVCableIzData* QVStandardNec2014::GetIzTable(uint16_t part, uint16_t column, uint16_t) const
{
    return nec2014::AmpacityTable(part, column);
}

double QVStandardNec2014::GetParallelGroupingFactor(uint16_t, eWiringSystemType, const IzInstallConditions&) const
{
    return 1.0;
}

double QVStandardNec2014::GetParallelArrangementFactor(uint16_t, eWiringSystemType, const IzInstallConditions&) const
{
    return 1.0;
}

// Returns null when the allocation fails, instead of throwing std::bad_alloc.
QVStandard* MakeStandardNec2014(ICalcEngineClient* client) { return new (std::nothrow) QVStandardNec2014(client); }

} // namespace qv::elec::detail
