// Arc-flash computations of IEEE 1584-2018: intermediate values at 600 V,
// 2700 V and 14 300 V, interpolation, the final values up to 600 V, the
// reduced arcing current and the enclosure-size correction.
#include <cmath>
#include <new>

#include "../../qve-arcflash/qve_arcflash_sizing_common.h"
#include "ieee1584_2018_model.h"

namespace qv::elec {

namespace {

using namespace detail;

// Everything computed for one study case, in the units of the model (kA, ms, J/cm2, mm). The Lv
// members hold the results of the equations up to 600 V; the Final members hold what
// InterpolateByVoltage2018 chooses between them and the three rows.
struct Case2018 {
    RowValues2018 iarc;
    double iarcLv = 0.0;    // final value of the equation up to 600 V
    double iarcFinal = 0.0; // final arcing current at the system voltage
    double tMs = 0.0;
    RowValues2018 energy;
    double energyLv = 0.0, energyFinal = 0.0;
    RowValues2018 boundary;
    double boundaryLv = 0.0, boundaryFinal = 0.0;
};

// Runs the model twice, with the full arcing current and with the reduced one, because a smaller
// current can take longer to clear and so release more energy. Prepare copies the sizing data into
// members in model units; the later steps read those members and fill m_full and m_reduced, from
// which the result methods build their answers.
class QVAFCpteIeee1584_2018 final : public QVArcFlashComputations {
public:
    using QVArcFlashComputations::QVArcFlashComputations;

    QVResult ValidateSizingData() override
    {
        // The range tests are negated comparisons, so NaN fails them, and isfinite stops infinity.
        // Voltage and fault current are still in volts and amperes here; Prepare converts them.
        const ArcFlashSizingData& d = *m_data;
        if (!(d.voltage > 100.0) || !std::isfinite(d.voltage))
            return QVE_E_AF_VOLTAGE_RANGE;
        if (!(d.boltedFaultCurrent > 0.1) || !std::isfinite(d.boltedFaultCurrent))
            return QVE_E_AF_CURRENT_RANGE;
        if (d.equipmentClass == 0 || d.equipmentClass > 5)
            return QVE_E_AF_EQUIPMENT_CLASS;
        // The entered gap is checked only when gapSource is 1; with other sources its content does
        // not matter here.
        if (d.gapSource == 1 && (!(d.gap > kAFMinPositive) || !std::isfinite(d.gap)))
            return QVE_E_AF_GAP;
        if (!(d.workingDistance > kAFMinPositive) || !std::isfinite(d.workingDistance))
            return QVE_E_AF_WORKING_DISTANCE;
        // The upper limit of 1 already excludes infinity, so no isfinite is needed.
        if (!(d.currentFactor > 0.0 && d.currentFactor <= 1.0))
            return QVE_E_AF_CURRENT_FACTOR;
        // Zero is accepted for the enclosure sizes: EnclosureCorrection2018 then treats the
        // enclosure as not shallow and counts a zero height or width as 20 in.
        if (!(d.enclosureHeight >= 0.0) || !std::isfinite(d.enclosureHeight))
            return QVE_E_AF_ENCLOSURE_HEIGHT;
        if (!(d.enclosureWidth >= 0.0) || !std::isfinite(d.enclosureWidth))
            return QVE_E_AF_ENCLOSURE_WIDTH;
        if (!(d.enclosureDepth >= 0.0) || !std::isfinite(d.enclosureDepth))
            return QVE_E_AF_ENCLOSURE_DEPTH;
        return QVE_S_OK;
    }

    QVResult ComputeArcFlash() override
    {
        // Clearing comes before the first check that can return.
        ClearResults(true);
        QVResult r = ValidateSizingData();
        if (Failed(r))
            return r;
        r = Prepare();
        if (Failed(r))
            return r;

        // The order within a case is fixed: the clearing time is looked up from the final current,
        // and the energies and boundaries need both.
        r = FullCurrents();
        if (Failed(r))
            return r;
        r = CaseClearingTimeMs(m_full.iarcFinal, m_full.tMs);
        if (Failed(r))
            return r;
        r = EnergiesAndBoundaries(m_full);
        if (Failed(r))
            return r;

        // The reduced case scales the currents in m_full, so it can only follow the full case. It
        // then gets its own clearing time.
        r = ReducedCurrents();
        if (Failed(r))
            return r;
        r = CaseClearingTimeMs(m_reduced.iarcFinal, m_reduced.tMs);
        if (Failed(r))
            return r;
        r = EnergiesAndBoundaries(m_reduced);
        if (Failed(r))
            return r;

        return WriteFinalResult(Summary(m_full), Summary(m_reduced));
    }

    uint32_t GetStudyCaseCount() override { return 2; }

    // Reads the stored cases without computing anything, so ComputeArcFlash must have succeeded
    // first for the values to be complete.
    QVResult GetStudyCaseResult(uint16_t caseCode, ArcFlashStudyCaseResult* result) override
    {
        return CaseRecord(caseCode, Summary(m_full), Summary(m_reduced), result);
    }

    QVResult GetStudyCaseResultByIndex(uint32_t index, ArcFlashStudyCaseResult* result) override
    {
        uint16_t code = 0;
        const QVResult r = CaseIndexToCode(index, code);
        if (Failed(r))
            return r;
        return GetStudyCaseResult(code, result);
    }

    // Computes the currents afresh and returns amperes, while the cases hold kA. Prepare empties
    // both cases on the way, so clearing times, energies and boundaries from an earlier
    // ComputeArcFlash are no longer held afterwards.
    QVResult GetStudyCaseArcingCurrent(uint16_t caseCode, uint32_t, double* out) override
    {
        if (out == nullptr)
            return QVE_E_INVALID_PARAM;
        *out = 0.0;
        m_data->resultArcingCurrent = 0.0;
        QVResult r = Prepare();
        if (Failed(r))
            return r;
        if (caseCode > AF_CASE_REDUCED)
            return QVE_E_AF_STUDY_CASE;
        r = FullCurrents();
        if (Failed(r))
            return r;
        double ia = m_full.iarcFinal;
        // The full currents are needed in either case; the reduced ones are derived from them only
        // on request.
        if (caseCode == AF_CASE_REDUCED) {
            r = ReducedCurrents();
            if (Failed(r))
                return r;
            ia = m_reduced.iarcFinal;
        }
        *out = m_data->resultArcingCurrent = ia * 1000.0;
        return QVE_S_OK;
    }

    QVResult GetStudyCaseIncidentEnergy(uint16_t, uint32_t, double* out) override
    {
        if (out != nullptr)
            *out = 0.0;
        m_data->resultIncidentEnergy = 0.0;
        return QVE_E_AF_STUDY_CASE;
    }

private:
    static ArcFlashStudyCase Summary(const Case2018& c)
    {
        ArcFlashStudyCase s;
        s.arcingCurrent = c.iarcFinal;
        s.clearingTimeMs = c.tMs;
        s.incidentEnergy = c.energyFinal;
        s.boundary = c.boundaryFinal;
        return s;
    }

    // Brings the sizing data into model units and resets the results of the previous run. It must
    // come before FullCurrents, which reads the voltage, fault current, gap and configuration set
    // here.
    QVResult Prepare()
    {
        const ArcFlashSizingData& d = *m_data;
        m_v = d.voltage / 1000.0;
        m_ibf = d.boltedFaultCurrent / 1000.0;
        const uint16_t ec = d.electrodeConfig;
        // Codes 51 to 55 are taken as they are. Otherwise 1 means vertical and 2 horizontal
        // conductors, and the equipment class decides between box and open air: code 2 becomes 55
        // in open air but 53 for classes 2 to 5.
        if (ec >= EC_VCB && ec <= EC_HOA) {
            m_config = ec;
        } else if (d.equipmentClass == AF_EQ_OPEN_AIR) {
            if (ec == 1)
                m_config = EC_VOA;
            else if (ec == 2)
                m_config = EC_HOA;
        } else if (d.equipmentClass >= 2 && d.equipmentClass <= 5) {
            if (ec == 1)
                m_config = EC_VCB;
            else if (ec == 2)
                m_config = EC_HCB;
        }
        const QVResult r = TakeGap(d.voltage, d.equipmentClass, m_gap);
        if (Failed(r))
            return r;
        m_distance = d.workingDistance;
        m_height = d.enclosureHeight;
        m_width = d.enclosureWidth;
        m_depth = d.enclosureDepth;
        m_factor = d.currentFactor;
        m_full = Case2018{};
        m_reduced = Case2018{};
        m_cf = 0.0;
        // The factor depends on the voltage, configuration and enclosure just read, so a value
        // left from an earlier run must not be reused.
        m_cfReady = false;
        m_coeffs = nullptr;
        return QVE_S_OK;
    }

    QVResult LoadCoefficients()
    {
        // The lookup gives null for a code without coefficients, such as the starting value 0 of
        // m_config. Turning that into an error here lets the callers use m_coeffs unchecked.
        m_coeffs = FindConfigCoeffs2018(m_config);
        return m_coeffs != nullptr ? QVE_S_OK : QVE_E_INVALID_PARAM;
    }

    QVResult FullCurrents()
    {
        QVResult r = LoadCoefficients();
        if (Failed(r))
            return r;
        Case2018& c = m_full;
        // All three rows are computed at any voltage, so a row that fails stops the calculation
        // even when the interpolation would not read it.
        if (Failed(r = ArcingCurrentAtRow2018(m_coeffs->arc600, m_ibf, m_gap, c.iarc.at600)))
            return r;
        if (Failed(r = ArcingCurrentAtRow2018(m_coeffs->arc2700, m_ibf, m_gap, c.iarc.at2700)))
            return r;
        if (Failed(r = ArcingCurrentAtRow2018(m_coeffs->arc14300, m_ibf, m_gap, c.iarc.at14300)))
            return r;
        c.iarcLv = 0.0;
        // Above 0.6 kV iarcLv stays 0, and the interpolation does not use it.
        if (m_v <= 0.6) {
            r = FinalArcingCurrentLv2018(m_v, m_ibf, c.iarc.at600, c.iarcLv);
            if (Failed(r))
                return r;
        }
        c.iarcFinal = InterpolateByVoltage2018(c.iarc, m_v, c.iarcLv);
        return QVE_S_OK;
    }

    QVResult ReducedCurrents()
    {
        QVResult r = LoadCoefficients();
        if (Failed(r))
            return r;
        // A variation factor of 0.1 gives f = 0.95, so 20 kA becomes 19 kA.
        const double f = 1.0 - 0.5 * VariationFactor2018(m_coeffs->variation, m_v);
        // Well above the voltages of the tables the factor can turn negative, and
        // with it every reduced current: refused rather than counted as no energy.
        if (!(f > 0.0) || !std::isfinite(f))
            return QVE_E_MATH_DOMAIN;
        Case2018& c = m_reduced;
        // The rows are scaled and interpolated again rather than scaling only the final value,
        // because the energy of each row needs that row's own reduced current.
        c.iarc.at600 = m_full.iarc.at600 * f;
        c.iarc.at2700 = m_full.iarc.at2700 * f;
        c.iarc.at14300 = m_full.iarc.at14300 * f;
        c.iarcLv = m_full.iarcLv * f;
        c.iarcFinal = InterpolateByVoltage2018(c.iarc, m_v, c.iarcLv);
        return QVE_S_OK;
    }

    QVResult EnergiesAndBoundaries(Case2018& c)
    {
        QVResult r = LoadCoefficients();
        if (Failed(r))
            return r;
        // Both cases share one enclosure factor, computed during the full case and kept for the
        // reduced one, since nothing it depends on changes between them.
        if (!m_cfReady) {
            r = EnclosureCorrection2018(m_coeffs->enclosure, m_config, m_v, m_height, m_width, m_depth, m_cf);
            if (Failed(r))
                return r;
            m_cfReady = true;
        }
        const ConfigCoeffs2018& k = *m_coeffs;
        const double ia600 = m_full.iarc.at600; // the 600 V current of the full case, in both cases
        if (Failed(r = EnergyAtRow2018(k.energy600, m_gap, m_ibf, m_distance, c.iarc.at600, c.iarc.at600, m_cf, c.tMs,
                                       c.energy.at600)))
            return r;
        if (Failed(r = EnergyAtRow2018(k.energy2700, m_gap, m_ibf, m_distance, c.iarc.at2700, c.iarc.at2700, m_cf,
                                       c.tMs, c.energy.at2700)))
            return r;
        if (Failed(r = EnergyAtRow2018(k.energy14300, m_gap, m_ibf, m_distance, c.iarc.at14300, c.iarc.at14300, m_cf,
                                       c.tMs, c.energy.at14300)))
            return r;
        // The equation up to 600 V takes two currents: the 600 V row current in the k3 term and
        // the final current in the k13 term. Only the second is reduced in the reduced case. Above
        // 0.6 kV iarcLv is 0, so the call succeeds with an energy of 0.
        if (Failed(
                r = EnergyAtRow2018(k.energy600, m_gap, m_ibf, m_distance, ia600, c.iarcLv, m_cf, c.tMs, c.energyLv)))
            return r;
        c.energyFinal = InterpolateByVoltage2018(c.energy, m_v, c.energyLv);

        // The boundaries take the same current pairs as the energies. They refuse a clearing time
        // of 0, so such a case fails here although its energies were accepted as 0.
        if (Failed(r = BoundaryAtRow2018(k.energy600, m_gap, m_ibf, c.iarc.at600, c.iarc.at600, m_cf, c.tMs,
                                         c.boundary.at600)))
            return r;
        if (Failed(r = BoundaryAtRow2018(k.energy2700, m_gap, m_ibf, c.iarc.at2700, c.iarc.at2700, m_cf, c.tMs,
                                         c.boundary.at2700)))
            return r;
        if (Failed(r = BoundaryAtRow2018(k.energy14300, m_gap, m_ibf, c.iarc.at14300, c.iarc.at14300, m_cf, c.tMs,
                                         c.boundary.at14300)))
            return r;
        if (Failed(r = BoundaryAtRow2018(k.energy600, m_gap, m_ibf, ia600, c.iarcLv, m_cf, c.tMs, c.boundaryLv)))
            return r;
        c.boundaryFinal = InterpolateByVoltage2018(c.boundary, m_v, c.boundaryLv);
        return QVE_S_OK;
    }

    double m_v = 0.0, m_ibf = 0.0, m_gap = 0.0, m_distance = 0.0;
    double m_height = 0.0, m_width = 0.0, m_depth = 0.0, m_factor = 1.0;
    uint16_t m_config = 0; // kept from one calculation to the next
    const ConfigCoeffs2018* m_coeffs = nullptr;
    double m_cf = 0.0;
    bool m_cfReady = false;
    Case2018 m_full, m_reduced;
};

} // namespace

// Returns null instead of throwing when memory runs out.
QVArcFlashComputations* CreateComputationsIeee1584_2018(QVArcFlashSizing* sizing, QVStandardAFlsh* standard)
{
    return new (std::nothrow) QVAFCpteIeee1584_2018(sizing, standard);
}

} // namespace qv::elec
