// Arc-flash computations of IEEE 1584-2002: empirical method up to 15 kV,
// circuit-breaker and current-limiting fuse equations, theoretical method above.
#include <cmath>
#include <new>

#include "../../qve-arcflash/qve_arcflash_sizing_common.h"
#include "ieee1584_2002_model.h"
#include "kelvra/qv_physics_calcs.h"

namespace qv::elec {

namespace {

using namespace detail;
using qv::mp::QVPhysicsCalcs;

// Chooses among three ways to get the energy. Above 15 kV the theoretical method is used; below
// that, device equations are tried first, and the general method steps in when they do not apply.
// Prepare() copies the inputs into members in the model's units, the methods fill m_full and
// m_reduced, and the base class receives both cases for the final result.
class QVAFCpteIeee1584_2002 final : public QVArcFlashComputations {
public:
    using QVArcFlashComputations::QVArcFlashComputations;

    QVResult ValidateSizingData() override
    {
        const ArcFlashSizingData& d = *m_data;
        // There is no upper voltage limit because the theoretical method takes over above 15 kV.
        // The negated comparisons refuse NaN as well.
        if (!(d.voltage >= 208.0) || !std::isfinite(d.voltage))
            return QVE_E_AF_VOLTAGE_RANGE;
        if (!(d.boltedFaultCurrent >= 700.0 && d.boltedFaultCurrent <= 106000.0))
            return QVE_E_AF_CURRENT_RANGE;
        if (d.equipmentClass == 0 || d.equipmentClass > 5)
            return QVE_E_AF_EQUIPMENT_CLASS;
        if (d.grounding == 0 || d.grounding > 3)
            return QVE_E_AF_GROUNDING;
        // The gap is checked here only for source 1, where the value in the sizing data is the one
        // meant to count.
        if (d.gapSource == 1 && (!(d.gap > kAFMinPositive) || !std::isfinite(d.gap)))
            return QVE_E_AF_GAP;
        if (!(d.currentFactor > 0.0 && d.currentFactor <= 1.0))
            return QVE_E_AF_CURRENT_FACTOR;
        if (!(d.workingDistance > 0.0) || !std::isfinite(d.workingDistance))
            return QVE_E_AF_WORKING_DISTANCE;
        // Only finiteness is tested here; the lower limit of 0.1 J/cm2 is applied by the boundary
        // functions of the model.
        if (!std::isfinite(d.boundaryEnergy))
            return QVE_E_AF_BOUNDARY_ENERGY;
        return QVE_S_OK;
    }

    QVResult ComputeArcFlash() override
    {
        ClearResults(false); // the duration stays for a source above 2
        QVResult r = ValidateSizingData();
        if (Failed(r))
            return r;
        r = Prepare();
        if (Failed(r))
            return r;

        // Exactly 15000 V still takes the empirical path, in line with DistanceExponent2002, which
        // has exponents up to and including 15 kV. On this branch m_reduced keeps the empty state
        // Prepare() gave it.
        if (m_data->voltage > 15000.0) {
            r = HighVoltageMethod(true);
            if (Failed(r))
                return r;
            return WriteFinalResult(m_full, m_reduced);
        }

        r = ArcingCurrent2002(m_v, m_ibf, m_gap, m_class, m_full.arcingCurrent);
        if (Failed(r))
            return r;

        bool done = false;
        // Success with done still false means the equations do not apply, and the general method
        // follows. A failure ends the computation with no such fallback.
        r = DeviceMethod(done);
        if (Failed(r))
            return r;
        if (done)
            return WriteFinalResult(m_full, m_reduced);

        r = GeneralMethod(m_full);
        if (Failed(r))
            return r;
        // The second case assumes 85 % of the arcing current. A lower current can make a
        // protective device trip later, and the longer arc may release more energy than the full
        // current does, so both cases are computed.
        m_reduced.arcingCurrent = 0.85 * m_full.arcingCurrent;
        r = GeneralMethod(m_reduced);
        if (Failed(r))
            return r;
        return WriteFinalResult(m_full, m_reduced);
    }

    uint32_t GetStudyCaseCount() override { return 2; }

    // Hands over the cases as the last computation left them, so ComputeArcFlash() has to run
    // first.
    QVResult GetStudyCaseResult(uint16_t caseCode, ArcFlashStudyCaseResult* result) override
    {
        return CaseRecord(caseCode, m_full, m_reduced, result);
    }

    QVResult GetStudyCaseResultByIndex(uint32_t index, ArcFlashStudyCaseResult* result) override
    {
        uint16_t code = 0;
        const QVResult r = CaseIndexToCode(index, code);
        if (Failed(r))
            return r;
        return CaseRecord(code, m_full, m_reduced, result);
    }

    QVResult GetStudyCaseArcingCurrent(uint16_t caseCode, uint32_t, double* out) override
    {
        if (out == nullptr)
            return QVE_E_INVALID_PARAM;
        *out = 0.0;
        m_data->resultArcingCurrent = 0.0;
        // Prepare() empties both cases, so energies and boundaries from an earlier
        // ComputeArcFlash() are gone after this call.
        QVResult r = Prepare();
        if (Failed(r))
            return r;
        ArcFlashStudyCase* c = CaseOf(caseCode);
        if (c == nullptr)
            return QVE_E_INVALID_PARAM;
        if (m_data->voltage > 15000.0) {
            // The theoretical method has no arcing-current equation and uses the bolted fault
            // current, for whichever case is asked.
            c->arcingCurrent = m_ibf;
        } else {
            r = ArcingCurrent2002(m_v, m_ibf, m_gap, m_class, m_full.arcingCurrent);
            if (Failed(r))
                return r;
            // The full current is computed in either case because the reduced one derives from it:
            // 10 kA full gives 8.5 kA reduced. Cases hold kA, while the caller and the sizing data
            // get amperes.
            if (c == &m_reduced)
                m_reduced.arcingCurrent = 0.85 * m_full.arcingCurrent;
        }
        *out = m_data->resultArcingCurrent = c->arcingCurrent * 1000.0;
        return QVE_S_OK;
    }

    QVResult GetStudyCaseIncidentEnergy(uint16_t caseCode, uint32_t reserved, double* out) override
    {
        if (out == nullptr)
            return QVE_E_INVALID_PARAM;
        *out = 0.0;
        m_data->resultIncidentEnergy = 0.0;
        QVResult r;
        if (m_data->voltage > 15000.0) {
            // The theoretical method fills the full case alone, so a request for the reduced one
            // is refused.
            if (caseCode != AF_CASE_DEFAULT && caseCode != AF_CASE_FULL)
                return QVE_E_AF_STUDY_CASE;
            r = HighVoltageMethod(false);
            if (Failed(r))
                return r;
            *out = m_data->resultIncidentEnergy = m_full.incidentEnergy;
            return QVE_S_OK;
        }
        // If the sizing data holds no arcing current yet, it is computed first; that call also
        // runs Prepare(), which sets the members used below.
        if (!(m_data->resultArcingCurrent > kAFMinPositive)) {
            double ia = 0.0;
            r = GetStudyCaseArcingCurrent(caseCode, reserved, &ia);
            if (Failed(r))
                return r;
        }
        ArcFlashStudyCase* c = CaseOf(caseCode);
        if (c == nullptr)
            return QVE_E_AF_STUDY_CASE;
        r = NormalizedEnergy2002(m_class, m_grounding, c->arcingCurrent, m_gap, c->normalizedEnergy);
        if (Failed(r))
            return r;
        // The clearing time is looked up for this case's own arcing current, so it must follow
        // that current and precede the energy, which grows in proportion to it.
        r = CaseClearingTimeMs(c->arcingCurrent, c->clearingTimeMs);
        if (Failed(r))
            return r;
        r = GeneralEnergy2002(m_distance, m_x, c->normalizedEnergy, m_cf, c->clearingTimeMs, c->incidentEnergy);
        if (Failed(r))
            return r;
        *out = m_data->resultIncidentEnergy = c->incidentEnergy;
        return QVE_S_OK;
    }

private:
    ArcFlashStudyCase* CaseOf(uint16_t caseCode)
    {
        if (caseCode == AF_CASE_DEFAULT || caseCode == AF_CASE_FULL)
            return &m_full;
        if (caseCode == AF_CASE_REDUCED)
            return &m_reduced;
        return nullptr;
    }

    // Converts volts to kV and amperes to kA, so 480 V and 20000 A become 0.48 and 20. The
    // calculation factor and the exponent come last because they depend on the converted voltage.
    QVResult Prepare()
    {
        const ArcFlashSizingData& d = *m_data;
        m_class = d.equipmentClass;
        m_v = d.voltage / 1000.0;
        m_ibf = d.boltedFaultCurrent / 1000.0;
        m_distance = d.workingDistance;
        m_eb = d.boundaryEnergy;
        m_grounding = d.grounding;
        m_deviceKind = d.deviceKind;
        m_factor = d.currentFactor;
        const QVResult r = TakeGap(d.voltage, m_class, m_gap);
        if (Failed(r))
            return r;
        m_rating = d.deviceRating;
        m_deviceType = d.deviceType;
        m_tripUnit = d.tripUnitType;
        // Zero means "not set" to BreakerTripCurrent2002, so for other devices the first trip
        // current is blanked.
        m_trip1 = m_deviceKind == AF_DEVICE_BREAKER ? d.tripCurrent1 : 0.0;
        m_trip2 = d.tripCurrent2;
        m_full = ArcFlashStudyCase{};
        m_reduced = ArcFlashStudyCase{};
        m_cf = CalculationFactor2002(m_v);
        m_x = DistanceExponent2002(m_v, m_class);
        return QVE_S_OK;
    }

    // Needs c.arcingCurrent set beforehand and fills in the rest of the case in dependency order:
    // normalized energy, clearing time, energy, boundary. A failure leaves the case partly filled.
    QVResult GeneralMethod(ArcFlashStudyCase& c)
    {
        QVResult r = NormalizedEnergy2002(m_class, m_grounding, c.arcingCurrent, m_gap, c.normalizedEnergy);
        if (Failed(r))
            return r;
        r = CaseClearingTimeMs(c.arcingCurrent, c.clearingTimeMs);
        if (Failed(r))
            return r;
        r = GeneralEnergy2002(m_distance, m_x, c.normalizedEnergy, m_cf, c.clearingTimeMs, c.incidentEnergy);
        if (Failed(r))
            return r;
        return GeneralBoundary2002(m_x, c.normalizedEnergy, m_cf, c.clearingTimeMs, m_eb, c.boundary);
    }

    // Breaker or fuse equations, when they apply to the device and the fault.
    QVResult DeviceMethod(bool& done)
    {
        done = false;
        const double vV = m_data->voltage;
        const double ibfA = m_data->boltedFaultCurrent;
        double cal = 0.0;
        QVResult r;
        if (m_deviceKind == AF_DEVICE_BREAKER) {
            const double trip = BreakerTripCurrent2002(m_rating, m_trip1, m_trip2);
            // The applicability test takes the fault in amperes, while the energy equation below
            // takes it in kA.
            if (!BreakerEquationsApply2002(vV, ibfA, trip, m_deviceType, m_tripUnit, m_rating))
                return QVE_S_OK;
            r = BreakerEnergy457_2002(vV, m_ibf, m_deviceType, m_tripUnit, m_rating, cal);
        } else if (m_deviceKind == AF_DEVICE_FUSE) {
            if (!FuseEquationsApply2002(vV, ibfA, m_deviceType, m_rating))
                return QVE_S_OK;
            r = FuseEnergy457_2002(vV, m_ibf, m_deviceType, m_rating, cal);
        } else {
            return QVE_S_OK;
        }
        if (Failed(r))
            return r;
        m_refDistance = 457.0;
        // The device equations yield cal/cm2, but the boundary energy is in J/cm2; the two must
        // share a unit before they are compared.
        m_refEnergy = QVPhysicsCalcs::ConvertEnergyCal2Joule(cal);
        // The device equations have no time term, so there is no clearing time to report.
        m_full.clearingTimeMs = 0.0;
        r = DeviceEnergyAndBoundary2002(m_distance, m_x, m_refEnergy, m_eb, m_full.incidentEnergy, m_full.boundary);
        if (Failed(r))
            return r;
        done = true;
        return QVE_S_OK;
    }

    // Theoretical method above 15 kV; fills the full case only.
    QVResult HighVoltageMethod(bool withBoundary)
    {
        m_full.arcingCurrent = m_ibf;
        double tS = 0.0;
        QVResult r;
        const uint16_t source = m_data->clearingTimeSource;
        // The host is asked for the time only when the source calls for it and a callback exists;
        // otherwise the entered arc duration is checked and used. Both are in seconds, and the
        // case stores milliseconds.
        if ((source == 1 || source == 2) && m_sizing->HasCallback()) {
            r = AskHostClearingTimeS(m_data->boltedFaultCurrent, tS);
        } else {
            tS = m_data->arcDuration;
            r = CheckClearingTime(tS);
        }
        if (Failed(r))
            return r;
        m_data->resultArcDuration = tS;
        m_full.clearingTimeMs = tS * 1000.0;
        r = HighVoltageEnergy2002(m_v, m_ibf, tS, m_distance, m_full.incidentEnergy);
        // Covers two exits at once: a failed energy, or a good one when no boundary is wanted.
        // Skipping the boundary lets an energy query succeed even if the boundary energy is
        // unusable.
        if (Failed(r) || !withBoundary)
            return r;
        return HighVoltageBoundary2002(m_v, m_ibf, tS, m_eb, m_full.boundary);
    }

    uint16_t m_class = 0;
    // In order: kV, kA, mm, mm and J/cm2.
    double m_v = 0.0, m_ibf = 0.0, m_gap = 0.0, m_distance = 0.0, m_eb = 0.0;
    uint16_t m_grounding = 0, m_deviceKind = 0;
    double m_factor = 1.0;
    double m_rating = 0.0, m_trip1 = 0.0, m_trip2 = 0.0;
    uint16_t m_deviceType = 0, m_tripUnit = 0;
    double m_cf = 0.0, m_x = 0.0;
    ArcFlashStudyCase m_full, m_reduced;
    double m_refDistance = 0.0, m_refEnergy = 0.0;
};

} // namespace

// Returns null when the allocation fails, so the caller has to test the pointer.
QVArcFlashComputations* CreateComputationsIeee1584_2002(QVArcFlashSizing* sizing, QVStandardAFlsh* standard)
{
    return new (std::nothrow) QVAFCpteIeee1584_2002(sizing, standard);
}

} // namespace qv::elec
