// Family interface of the short-circuit standards, and the components of the
// IEC 60909-0 standard: voltage factors, current calculator, device impedances.
#pragma once

#include <complex>
#include <cstdint>

#include "kelvra/qve_conductor_size.h"
#include "kelvra/qve_sc_impedance_sets.h"
#include "kelvra/qve_sc_point_result.h"
#include "kelvra/qve_standard.h"

namespace qv::elec {

class QVElecDevice;
class QVNetworkFeeder;
class QVTransformer;
class QVTransformer3Windings;
class QVSynchronousGenerator;
class QVSynchronousMotor;
class QVAsynchronousMotor;
class QVPowerConnection;
class QVStandardSCC;
class QVSCCurrentCalculator;
class QVDeviceZkComputer;

// Voltage factors and options; a factor of exactly 0.0 means "the default".
struct QVVoltageFactorSet {
    double cminLV;
    double cmaxLV;
    double cminHV;
    double cmaxHV;
    uint32_t options;
};

// These options sit on separate bits, so a mask can combine them: 0x11 holds
// SCC_OPT_RG_DEFAULT_IF_ZERO and SCC_OPT_KTS_ONE. A new option needs a bit of its own, and a test
// for one must use a bitwise and, since comparing the whole word fails as soon as a second option
// is set.
constexpr uint32_t SCC_OPT_RG_DEFAULT_IF_ZERO = 0x01;
constexpr uint32_t SCC_OPT_RG_ALWAYS_DEFAULT = 0x02;
constexpr uint32_t SCC_OPT_RG_ALWAYS_GIVEN = 0x04;
constexpr uint32_t SCC_OPT_KTS_ONE = 0x10;

// The manager holds no factors of its own, just a pointer to the standard it was built for. A copy
// is therefore cheap and stays tied to the same standard object.
class KELVRA_API QVVoltageFactorsMgr {
public:
    // Taking a reference rules out a null standard, but it is the address that is kept, so the
    // standard must outlive the manager and its copies.
    explicit QVVoltageFactorsMgr(const QVStandardSCC& standard) : m_standard(&standard) {}
    QVVoltageFactorsMgr(const QVVoltageFactorsMgr&) = default;
    virtual ~QVVoltageFactorsMgr();

    double CminLV() const;
    double CmaxLV() const;
    double CminHV() const;
    double CmaxHV() const;
    // By the voltage level of U; 0.0 for another level.
    double Cmax(double u) const;
    // Like Cmax, this can give 0.0, so a caller that divides by the factor has to test it first.
    double Cmin(double u) const;

private:
    const QVStandardSCC* m_standard;
};

// Common interface through which the calculators reach the data of a standard. Apart from what
// QVStandard brings, the operations are pure virtual, so a concrete standard must define them all
// before it can be instantiated.
class KELVRA_API QVStandardSCC : public QVStandard {
public:
    // What a device impedance computation needs to know of its call.
    struct QVDeviceZkComputationContext {
        // The default 0 leaves bit 0 clear, so a default-constructed context asks for impedances
        // with the correction factors applied.
        uint32_t flags = 0;    // bit 0: no correction factors
        uint16_t location = 0; // fault side of the transformer, or unit location
    };

    virtual int GetConstantOne() const = 0;
    virtual double GetCopperResistivity() const = 0;
    virtual double GetAluminiumResistivity() const = 0;
    virtual double GetReferenceTemperature() const = 0;
    virtual double GetFinalTemperature(uint16_t metal, uint16_t insulation, eConductorSize size) const = 0;
    // The result comes back through alpha and reference, while the return value carries the
    // status; check it before using either number.
    virtual QVResult GetTemperatureCoefficient(uint16_t metal, double& alpha, double& reference) const = 0;
    virtual QVResult GetReactancePerLength(uint16_t layout, double& x, double& y) const = 0;
    virtual double GetFrequency() const = 0;
    virtual double GetLowVoltageLimit() const = 0;
    // 1 low voltage, 2 high voltage.
    virtual uint16_t GetVoltageLevel(double u) const = 0;
    virtual const QVVoltageFactorSet& GetDefaultVoltageFactors() const = 0;
    // The settings are returned by value, unlike the defaults above, so changing the returned set
    // does not change the standard. A factor read here can be 0.0, which stands for the default
    // and must not enter a formula as it is.
    virtual QVVoltageFactorSet GetVoltageFactorSettings() const = 0;
    virtual const QVVoltageFactorsMgr* GetVoltageFactorsMgr() const = 0;
    virtual QVSCCurrentCalculator* GetCurrentCalculator() const = 0;
    // For the IEC 60909-0 standard this must not be null, because
    // QVElecDevice::AreDataValidForShortCircuitCalculations calls through the result directly
    // after checking the standard's identifier.
    virtual QVDeviceZkComputer* GetDeviceZkComputer() const = 0;

protected:
    using QVStandard::QVStandard;
};

// The IEC 60909-0 standard's name for its voltage-factor manager.
class QVStandardSCC_IEC60909 {
public:
    using QVVoltageFactorsMgr = qv::elec::QVVoltageFactorsMgr;
};

// Currents of one fault point from its sequence impedances.
class KELVRA_API QVSCCurrentCalculator {
public:
    using cx = std::complex<double>;
    explicit QVSCCurrentCalculator(const QVStandardSCC& standard) : m_standard(&standard) {}
    virtual ~QVSCCurrentCalculator();
    virtual cx ComputeIk3(double c, const cx& u, const cx& z) const;
    virtual cx ComputeIk2(double c, const cx& u, const cx& z1, const cx& z2) const;
    virtual cx ComputeIkE2E(double c, const cx& u, const cx& za, const cx& zb) const;
    virtual cx ComputeIk1(double c, const cx& u, const cx& za, const cx& zb, const cx& zc) const;
    virtual double ComputeKappa(const cx& z) const;
    virtual cx ComputeIp(double kappa, const cx& i) const;
    // The method is const and returns nothing, so the point is where its results go; the other
    // methods each give one quantity by value.
    virtual void ComputeAll(const cx& u, QVSCPointResult& point) const;

private:
    const QVStandardSCC* m_standard;
};

// Short-circuit impedance sets of devices with the corrections of IEC 60909-0.
class KELVRA_API QVDeviceZkComputer {
public:
    using Ctx = QVStandardSCC::QVDeviceZkComputationContext;
    using Set = QVSCImpedanceSetModelSTP;

    // As with the other helpers, just the address of the standard is stored, so the standard has
    // to live at least as long as the computer.
    explicit QVDeviceZkComputer(const QVStandardSCC& standard) : m_standard(&standard) {}
    virtual ~QVDeviceZkComputer();

    // Entry point for a device of unknown kind. Each of z1, z2 and z0 may be null, meaning that
    // this sequence is not wanted: QVElecDevice::ComputeZ1 passes its set as z1 and null for the
    // other two. An implementation must test each pointer before writing to it. Note the order,
    // with the zero sequence last.
    virtual int ComputeDeviceZk(const QVElecDevice& device, const Ctx& ctx, uint16_t branch, Set* z1, Set* z2,
                                Set* z0) const;
    virtual bool AreDeviceDataValid(const QVElecDevice& device) const;
    virtual bool HasCorrectionFactor(uint16_t deviceType) const;
    virtual int ComputePowerConnectionZk(const QVPowerConnection& c, const Ctx& ctx, Set* z1, Set* z2, Set* z0) const;
    virtual int ComputeGeneratorZk(const QVSynchronousGenerator& g, const Ctx& ctx, Set* z1, Set* z2, Set* z0) const;
    virtual int ComputeSynchronousMotorZk(const QVSynchronousMotor& m, const Ctx& ctx, Set* z1, Set* z2, Set* z0) const;
    virtual int ComputeAsynchronousMotorZk(const QVAsynchronousMotor& m, const Ctx& ctx, Set* z1, Set* z2,
                                           Set* z0) const;
    virtual int ComputeTransformerZk(const QVTransformer& t, const Ctx& ctx, Set* z1, Set* z2, Set* z0) const;
    virtual int ComputeNetworkFeederZk(const QVNetworkFeeder& f, const Ctx& ctx, Set* z1, Set* z2, Set* z0) const;
    virtual double ComputeKT(const QVTransformer& t, double u) const;
    virtual int ComputeTransformerK(const QVTransformer& t, const Ctx& ctx, double& k) const;
    // The sizes in a[3] and b[3] are not enforced, since array parameters are plain pointers in
    // C++; the caller must supply room for three values in each.
    virtual int ComputePowerStationUnitFactors(const QVSynchronousGenerator& g, const QVTransformer& t, const Ctx& ctx,
                                               double a[3], double b[3]) const;
    virtual double GetSynchronousMotorRX(const QVSynchronousMotor& m) const;
    virtual double GetAsynchronousMotorRX(const QVAsynchronousMotor& m) const;
    virtual double GetGeneratorRX(const QVSynchronousGenerator& g) const;
    virtual double GetGeneratorDefaultRG(const QVSynchronousGenerator& g) const;
    virtual double ComputeKGSubTransient(const QVSynchronousGenerator& g) const;
    virtual double ComputeKGTransient(const QVSynchronousGenerator& g) const;
    virtual double ComputeKGSteadyState(const QVSynchronousGenerator& g) const;
    virtual int ComputeTransformer3WZk(const QVTransformer3Windings& t, uint16_t branch, const Ctx& ctx, Set* z1,
                                       Set* z2, Set* z0) const;
    virtual double ComputeKT3W(const QVTransformer3Windings& t, uint16_t pair, double u) const;

private:
    const QVStandardSCC* m_standard;
};

} // namespace qv::elec
