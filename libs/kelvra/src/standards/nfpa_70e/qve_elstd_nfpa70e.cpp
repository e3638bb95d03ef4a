// The NFPA 70E electrical safety standards, 2012 and 2015 editions.
#include <cstring>
#include <new>

#include "../../qve_standard_makers.h"
#include "kelvra/qve_standard_elec_sfty.h"
#include "nfpa70e_tables.h"

namespace qv::elec {

// The category pointer is optional. When given, it is written on failure too, with 0, so a stale
// code does not survive.
QVResult QVStandardElecSfty::ClassifyIncidentEnergy(double energyCal, uint16_t* category)
{
    uint16_t code = 0;
    const QVResult r = detail::ClassifyIncidentEnergyNfpa70e(energyCal, code);
    if (category != nullptr)
        *category = code;
    return r;
}

namespace detail {
namespace {

// Serves as the 2012 edition and as the base of the 2015 one, which overrides the computation and
// the list of kinds but reuses FillBoundaries.
class QVStandardNfpa70e2012 : public QVStandardElecSfty {
public:
    explicit QVStandardNfpa70e2012(ICalcEngineClient* client) : QVStandardElecSfty(client) {}

    uint16_t GetStandardID() const override { return QV_STDID_SAFETY_NFPA70E_2012; }
    uint16_t GetFamilyID() const override { return QV_STDID_FAMILY_SAFETY; }
    // Not overridden by the 2015 class, so both editions report this same series identifier.
    uint16_t GetSeriesID() const override { return QV_STDID_SAFETY_NFPA70E_2012; }

    QVResult ComputeApproachBoundary(ApproachBoundary* record) override
    {
        if (record == nullptr)
            return QVE_E_INVALID_PARAM;
        return ComputeApproachBoundaryNfpa70e2012(*record);
    }

    QVResult GetShockProtectionApproachBoundaries(double voltage, uint16_t unit, ApproachBoundary* records,
                                                  uint32_t count) override
    {
        // The order here fixes the order of the caller's records: movable, fixed, restricted,
        // prohibited.
        static constexpr uint32_t kKinds[] = {AB_LIMITED_MOVABLE, AB_LIMITED_FIXED, AB_RESTRICTED, AB_PROHIBITED};
        return FillBoundaries(voltage, unit, records, count, kKinds, 4);
    }

protected:
    // ComputeApproachBoundary is virtual, so the loop applies the rules of the actual edition.
    // Success only means that the array was usable: at 900000 V each computation fails, yet the
    // result is still QVE_S_OK.
    QVResult FillBoundaries(double voltage, uint16_t unit, ApproachBoundary* records, uint32_t count,
                            const uint32_t* kinds, uint32_t kindCount)
    {
        if (count == 0 || records == nullptr)
            return QVE_E_INVALID_PARAM;
        // Clears all count records, including those beyond the number of kinds, which then stay
        // zero. The array must really hold count entries.
        std::memset(records, 0, sizeof(ApproachBoundary) * count);
        // Stops at the shorter of the two lengths, so a caller with room for two records gets the
        // first two kinds.
        for (uint32_t i = 0; i < count && i < kindCount; ++i) {
            records[i].kind = kinds[i];
            records[i].voltage = voltage;
            records[i].unit = unit;
            (void)ComputeApproachBoundary(&records[i]); // a failing record keeps the distance 0
        }
        return QVE_S_OK;
    }
};

class QVStandardNfpa70e2015 final : public QVStandardNfpa70e2012 {
public:
    explicit QVStandardNfpa70e2015(ICalcEngineClient* client) : QVStandardNfpa70e2012(client) {}

    uint16_t GetStandardID() const override { return QV_STDID_SAFETY_NFPA70E_2015; }

    QVResult ComputeApproachBoundary(ApproachBoundary* record) override
    {
        if (record == nullptr)
            return QVE_E_INVALID_PARAM;
        return ComputeApproachBoundaryNfpa70e2015(*record);
    }

    QVResult GetShockProtectionApproachBoundaries(double voltage, uint16_t unit, ApproachBoundary* records,
                                                  uint32_t count) override
    {
        // Leaves out the prohibited boundary, which this edition's computation rejects. A caller
        // passing four records gets the last one zeroed.
        static constexpr uint32_t kKinds[] = {AB_LIMITED_MOVABLE, AB_LIMITED_FIXED, AB_RESTRICTED};
        return FillBoundaries(voltage, unit, records, count, kKinds, 3);
    }
};

} // namespace

// Null when the allocation fails; the caller has to test for it.
QVStandard* MakeStandardNfpa70e2012(ICalcEngineClient* client)
{
    return new (std::nothrow) QVStandardNfpa70e2012(client);
}

QVStandard* MakeStandardNfpa70e2015(ICalcEngineClient* client)
{
    return new (std::nothrow) QVStandardNfpa70e2015(client);
}

} // namespace detail
} // namespace qv::elec
