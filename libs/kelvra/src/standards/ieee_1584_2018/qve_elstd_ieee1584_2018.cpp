// The IEEE 1584-2018 arc-flash standard: supported classes and electrode
// configurations, typical gaps and working distances.
#include <new>

#include "../../qve_standard_makers.h"
#include "../qve_elstd_aflsh_lists.h"
#include "kelvra/qve_standard_aflsh.h"

namespace qv::elec::detail {

namespace {

constexpr const char* kSourcePath = "src\\standards\\ieee_1584_2018\\qve_elstd_ieee1584_2018";

// Voltage bands of the typical values: up to 1 kV, 5 kV, 15 kV, above.
int Band(double voltage)
{
    if (voltage <= 1000.0)
        return 0;
    if (voltage <= 5000.0)
        return 1;
    if (voltage <= 15000.0)
        return 2;
    return 3;
}

class QVStandardIeee1584_2018 final : public QVStandardAFlsh {
public:
    explicit QVStandardIeee1584_2018(ICalcEngineClient* client) : QVStandardAFlsh(client) {}

    uint16_t GetStandardID() const override { return QV_STDID_AFLSH_IEEE1584_2018; }
    uint16_t GetFamilyID() const override { return QV_STDID_FAMILY_ARC_FLASH; }
    // The series is identified by the ID of the 2002 edition, not by this standard's own ID.
    uint16_t GetSeriesID() const override { return QV_STDID_AFLSH_IEEE1584_2002; }

    QVResult GetSupportedEquipmentClasses(std::vector<uint16_t>& list) override
    {
        return AppendCodes(m_context, list, {1, 2, 4, 3, 5}, kSourcePath, 29);
    }
    QVResult GetSupportedElectrodeConfigurations(std::vector<uint16_t>& list) override
    {
        return AppendCodes(m_context, list, {51, 52, 53, 54, 55}, kSourcePath, 50);
    }

    QVResult GetTypicalGap(double voltage, uint16_t equipmentClass, uint16_t selector, double* gap) override
    {
        if (gap == nullptr)
            return QVE_E_INVALID_PARAM;
        *gap = 0.0;
        // Rows: switchgear, MCC, panelboard, cable junction box; 0 = no typical value.
        static constexpr double kGaps[4][4] = {{32, 104, 152, 0}, {25, 104, 152, 0}, {25, 0, 0, 0}, {13, 13, 13, 13}};
        // Class 1 has no row, and the row index is the class minus 2. The check must precede the
        // table access.
        if (equipmentClass < 2 || equipmentClass > 5)
            return QVE_E_NO_TYPICAL_VALUE;
        // Class 3 at 480 V reads row 1, column 0 and gives 25 mm. Class 4 at 4160 V reads a 0 and
        // has no typical gap.
        const double g = kGaps[equipmentClass - 2][Band(voltage)];
        if (g == 0.0)
            return QVE_E_NO_TYPICAL_VALUE;
        // The selector does not influence the value; it is only range-checked, and after the
        // lookup, so a missing typical value is reported first.
        if (selector > 2)
            return QVE_E_INVALID_PARAM;
        *gap = g;
        return QVE_S_OK;
    }

    QVResult GetTypicalWorkingDistance(double voltage, uint16_t equipmentClass, uint16_t selector,
                                       double* distance) override
    {
        if (distance == nullptr)
            return QVE_E_INVALID_PARAM;
        *distance = 0.0;
        // Distances in mm, with the rows in the same class order as the gaps: 457.2 is 18 in,
        // 609.6 is 24 in and 914.4 is 36 in. A 0 again means no typical value, here for classes 2
        // and 3 above 15 kV.
        static constexpr double kDistances[4][4] = {{609.6, 914.4, 914.4, 0},
                                                    {457.2, 914.4, 914.4, 0},
                                                    {457.2, 457.2, 457.2, 457.2},
                                                    {457.2, 457.2, 457.2, 457.2}};
        if (equipmentClass < 2 || equipmentClass > 5)
            return QVE_E_NO_TYPICAL_VALUE;
        const double d = kDistances[equipmentClass - 2][Band(voltage)];
        if (d == 0.0)
            return QVE_E_NO_TYPICAL_VALUE;
        if (selector > 2)
            return QVE_E_INVALID_PARAM;
        *distance = d;
        return QVE_S_OK;
    }
};

} // namespace

// Returns null instead of throwing when memory runs out.
QVStandard* MakeStandardIeee1584_2018(ICalcEngineClient* client)
{
    return new (std::nothrow) QVStandardIeee1584_2018(client);
}

} // namespace qv::elec::detail
