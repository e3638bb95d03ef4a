// The engine's library of electrical formulas: static, stateless, reentrant.
#pragma once

#include <complex>
#include <cstdint>

#include "kelvra/kelvra_export.h"
#include "kelvra/qve_result_codes.h"

namespace qv::elec {

// The engine's value of the square root of 3 (the double nearest to it).
constexpr double kSqrt3 = 1.7320508075688772;

class KELVRA_API QVElecComputations {
public:
    using cx = std::complex<double>;

    QVElecComputations() = delete;

    // Supply factor: 1 for supply types 1 and 2, sqrt(3) for 3 and 4, 0 for any other.
    static double SupplyFactor(uint16_t supplyType);

    // Powers.
    static double ActivePower(uint16_t supplyType, double u, double i, double cosPhi);
    static double ReactivePower(uint16_t supplyType, double u, double i, double cosPhi);
    static double ApparentPower(uint16_t supplyType, double u, double i);
    static double DCPower(double u, double i);

    // Currents and voltages from powers.
    static QVResult CpteCurrentFromS(double s, uint16_t supplyType, double u, double& i);
    static QVResult CpteVoltageFromS(double s, uint16_t supplyType, double i, double& u);
    static QVResult CpteCurrentFromPcos(double p, uint16_t supplyType, double u, double cosPhi, double& i);
    static QVResult CpteCurrentFromQsin(double q, uint16_t supplyType, double u, double sinPhi, double& i);
    static QVResult CpteVoltageFromPIcos(double p, uint16_t supplyType, double i, double cosPhi, double& u);
    static QVResult CpteCurrentFromQcos(double q, uint16_t supplyType, double u, double cosPhi, double& i);
    static QVResult CpteVoltageFromQIcos(double q, uint16_t supplyType, double i, double cosPhi, double& u);
    static QVResult CpteDCCurrentFromPU(double p, double u, double& i);
    static QVResult CpteDCCurrentFromUR(double u, double r, double& i);
    static QVResult CpteDCVoltageFromPI(double p, double i, double& u);
    static QVResult CpteDCVoltageFromRI(double r, double i, double& u);
    static QVResult CpteCurrentFromcxSU(const cx& s, const cx& u, cx& i);
    static QVResult CpteCurrentFromcxUZ(const cx& u, const cx& z, cx& i);
    static QVResult CpteVoltageFromcxZI(const cx& z, const cx& i, cx& u);
    static QVResult CpteTanPhiFromPQ(double p, double q, double& tanPhi);
    static QVResult ReactivePowerCompensation(uint16_t supplyType, double u, double i, double cosPhi1, double cosPhi2,
                                              double& qc);
    // Current and powers of a load given in one quantity; null outputs are skipped.
    // Answers 0 (not a failure code) for an unknown consumption type.
    static QVResult UnitConversion(uint16_t supplyType, uint16_t consumption, double u, double value, double factor,
                                   double cosPhi, double* i, double* p, double* q, double* s);

    // Transformer ratios and impedance referral.
    static QVResult RatedTransformationRatio(double u1, double u2, double& k);
    static QVResult ZConversionFactor(double u1, double u2, double& c);
    static QVResult ConvertImpedanceValue(const cx& z, double u1, double u2, cx& zOut);

    // Impedance arithmetic; infinite impedances are those of the unit library.
    static double Impedance(double r, double x);
    static double Reactance(double z, double r);
    static double Resistance(double z, double x);
    static void ParallelImpedance(const cx& z, cx& acc);
    static void SerieImpedance(const cx& z, cx& acc);
    static QVResult DeltaToStarImpedances(cx& a, cx& b, cx& c);
    static QVResult StarToDeltaImpedances(cx& a, cx& b, cx& c);
    static cx CpteImpedanceDivisor(const cx& a, const cx& b, const cx& c);
    static cx CpteCurrentDivisor(const cx& i, const cx& z1, const cx& z2, const uint16_t& branch);

    // Per-unit values.
    static QVResult GetZpu(const cx& z, double sBase, double uBase, cx& zpu);
    static QVResult GetIpu(const cx& i, double sBase, double uBase, cx& ipu);
    static QVResult GetSpu(const cx& s, double base, cx& spu);
    static QVResult GetVpu(const cx& v, double base, cx& vpu);

    // Admissible currents, conductor counts and sections.
    static QVResult CpteIzMin1cWithCorrections(double i, double k, uint16_t n, double& iz);
    static QVResult CpteIzWithCorrections(double iz, double k, double n, double& izc);
    static QVResult CpteParalCondCountFromI(double i, double iz, double k, uint16_t& n);
    static double Iz_Formula1(double s, double a, double m);
    static double Iz_Formula2(double s, double a, double m, double b, double n);
    static QVResult CpteSectionFromI_Formula1(double i, double a, double m, double& s);
    static QVResult CpteSectionFromI_Formula2(double i, double a, double m, double b, double n, double& s);

    // Temperature and scaling.
    static double GetResistAtNewTemperature(double theta, double r, double thetaRef, double alpha);
    static QVResult Lambda(double x, double ref, double target, double& out);

    // Adiabatic thermal stress of protective and phase conductors.
    class KELVRA_API QVThermalStress {
    public:
        struct QVSizingConductorsData {
            double current;    // fault current I
            double duration;   // fault duration t
            double factor;     // conductor factor k
            double maxSection; // largest section allowed for one conductor
        };
        struct QVConductorsDataResult {
            double section;
            uint16_t parallelCount;
        };

        static QVResult Section(double i, uint16_t n, double k, double t, double& s);
        static QVResult ConductorParallelCount(double i, double k, double t, double sMax, uint16_t& n);
        static QVResult SizingConductors(const QVSizingConductorsData& data, QVConductorsDataResult& result);
    };
};

// The upper bound of the section searched by CpteSectionFromI_Formula2 (mm²);
// a formula that never reaches the current below it fails with QVE_E_FAIL.
constexpr double kFormula2MaxSection = 10000.0;

// Counts above 65535 do not fit the 16-bit results: such counts fail with
// QVE_E_FAIL and leave the count at 0.
constexpr double kMaxParallelCount16 = 65535.0;

namespace detail {
// The quotient a / b with the standard library's scaled division; fails with
// QVE_E_DIV_BY_ZERO, the quotient unwritten, when b is exactly 0 + 0i.
KELVRA_API QVResult CheckedComplexDivision(const std::complex<double>& a, const std::complex<double>& b,
                                           std::complex<double>& q);
} // namespace detail

} // namespace qv::elec
