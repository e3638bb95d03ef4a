// The IEEE 1584-2002 arc-flash standard: supported classes, typical gaps and
// working distances.
#include <new>

#include "../../qve_standard_makers.h"
#include "../qve_elstd_aflsh_lists.h"
#include "kelvra/qve_standard_aflsh.h"

namespace qv::elec::detail {

namespace {

constexpr const char* kSourcePath = "src\\standards\\ieee_1584_2002\\qve_elstd_ieee1584_2002";

// The flag marks combinations with no typical gap, so that their zeros are not taken for a real 0
// mm gap.
struct GapRange {
    double min, max;
    bool available;
};

// Holds no data of its own: the typical values come from constant tables and depend on nothing but
// the arguments.
class QVStandardIeee1584_2002 final : public QVStandardAFlsh {
public:
    explicit QVStandardIeee1584_2002(ICalcEngineClient* client) : QVStandardAFlsh(client) {}

    uint16_t GetStandardID() const override { return QV_STDID_AFLSH_IEEE1584_2002; }
    uint16_t GetFamilyID() const override { return QV_STDID_FAMILY_ARC_FLASH; }
    uint16_t GetSeriesID() const override { return QV_STDID_AFLSH_IEEE1584_2002; }

    QVResult GetSupportedEquipmentClasses(std::vector<uint16_t>& list) override
    {
        return AppendCodes(m_context, list, {1, 2, 4, 3, 5}, kSourcePath, 27);
    }
    QVResult GetSupportedElectrodeConfigurations(std::vector<uint16_t>& list) override
    {
        return AppendCodes(m_context, list, {1, 2}, kSourcePath, 45);
    }

    QVResult GetTypicalGap(double voltage, uint16_t equipmentClass, uint16_t selector, double* gap) override
    {
        if (gap == nullptr)
            return QVE_E_INVALID_PARAM;
        *gap = 0.0;
        if (!(voltage >= 208.0) || equipmentClass < 1 || equipmentClass > 5)
            return QVE_E_NO_TYPICAL_VALUE;
        // Succeeds with a gap of zero, because the equations used above 15 kV have no gap term.
        if (voltage > 15000.0)
            return QVE_S_OK;
        GapRange g{};
        // Classes 3 and 4 share the third column, so class 5 moves to the fourth. The range check
        // above keeps other classes from landing in the shared column.
        const int column = equipmentClass == 1 ? 0 : equipmentClass == 2 ? 1 : equipmentClass == 5 ? 3 : 2;
        // Columns: open air, switchgear, MCC and panelboard, cable.
        static constexpr GapRange kUpTo1kV[4] = {{10, 40, true}, {32, 32, true}, {25, 25, true}, {13, 13, true}};
        static constexpr GapRange kUpTo5kV[4] = {{102, 102, true}, {13, 102, true}, {0, 0, false}, {13, 13, true}};
        static constexpr GapRange kUpTo15kV[4] = {{13, 153, true}, {153, 153, true}, {0, 0, false}, {13, 13, true}};
        // Upper limits are included: 1000 V reads the first table and 5000 V the second.
        if (voltage <= 1000.0)
            g = kUpTo1kV[column];
        else if (voltage <= 5000.0)
            g = kUpTo5kV[column];
        else
            g = kUpTo15kV[column];
        if (!g.available)
            return QVE_E_NO_TYPICAL_VALUE;
        // Selects the lower limit, the upper limit or their mean. Open air at 600 V gives 10, 40
        // or 25 mm. An unknown selector is refused with the gap left at zero.
        switch (selector) {
        case 0: *gap = g.min; return QVE_S_OK;
        case 1: *gap = g.max; return QVE_S_OK;
        case 2: *gap = (g.min + g.max) / 2.0; return QVE_S_OK;
        default: return QVE_E_INVALID_PARAM;
        }
    }

    QVResult GetTypicalWorkingDistance(double voltage, uint16_t equipmentClass, uint16_t selector,
                                       double* distance) override
    {
        if (distance == nullptr)
            return QVE_E_INVALID_PARAM;
        *distance = 0.0;
        double d = 0.0;
        // Only switchgear depends on voltage: 610 mm up to 1 kV, 910 mm up to 15 kV and nothing
        // beyond. Open air has no typical distance and ends in the default branch.
        switch (equipmentClass) {
        case 2:
            if (voltage <= 1000.0)
                d = 610.0;
            else if (voltage <= 15000.0)
                d = 910.0;
            else
                return QVE_E_NO_TYPICAL_VALUE;
            break;
        case 3:
        case 4:
        case 5: d = 455.0; break;
        default: return QVE_E_NO_TYPICAL_VALUE;
        }
        // The distance is a single value, not a range, so selectors 0 to 2 give the same answer.
        // They are still checked, to accept the same set as GetTypicalGap().
        if (selector > 2)
            return QVE_E_INVALID_PARAM;
        *distance = d;
        return QVE_S_OK;
    }
};

} // namespace

// Returns null if memory runs out. Unlike the short-circuit standard, this one asks the host for
// nothing at creation.
QVStandard* MakeStandardIeee1584_2002(ICalcEngineClient* client)
{
    return new (std::nothrow) QVStandardIeee1584_2002(client);
}

} // namespace qv::elec::detail
