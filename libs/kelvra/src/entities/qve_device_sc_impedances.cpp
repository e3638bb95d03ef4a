// Short-circuit impedance sets and data checks of devices, branches and nodes,
// and the values a feeder deduces before a calculation.
#include <cmath>
#include <limits>

#include <cstring>

#include "kelvra/qve_calc_network.h"
#include "kelvra/qve_elec_computations.h"
#include "kelvra/qve_elec_distribution.h"
#include "kelvra/qve_elec_model.h"
#include "kelvra/qve_elec_sources.h"
#include "kelvra/qve_standard_scc.h"

namespace qv::elec {

namespace {

// About 2.2e-16, used as the threshold below which a voltage or current counts as zero.
constexpr double kEps = std::numeric_limits<double>::epsilon();

// The device computer of the IEC 60909-0 standard, or null.
const QVDeviceZkComputer* ComputerOf(const QVStandard* standard)
{
    // The family is tested as well as the identifier because the static_cast below has no run-time
    // check; it is valid just for a standard of the short-circuit family.
    if (standard == nullptr || standard->GetFamilyID() != QV_STDID_FAMILY_SHORT_CIRCUIT ||
        standard->GetStandardID() != QV_STDID_SCC_IEC60909_0_2002)
        return nullptr;
    return static_cast<const QVStandardSCC*>(standard)->GetDeviceZkComputer();
}

using Ctx = QVStandardSCC::QVDeviceZkComputationContext;
using Set = QVSCImpedanceSetModelSTP;

} // namespace

void QVElecDevice::ComputeZ0(QVStandard* standard, const Ctx& context, eDeviceBranchType branch, Set& set) const
{
    // Clearing first gives an empty set when the standard is null or of another kind. The status
    // of ComputeDeviceZk is not passed on, so callers of this method see just the set.
    set = Set{};
    if (const QVDeviceZkComputer* c = ComputerOf(standard))
        c->ComputeDeviceZk(*this, context, branch, nullptr, nullptr, &set);
}

void QVElecDevice::ComputeZ1(QVStandard* standard, const Ctx& context, eDeviceBranchType branch, Set& set) const
{
    set = Set{};
    if (const QVDeviceZkComputer* c = ComputerOf(standard))
        c->ComputeDeviceZk(*this, context, branch, &set, nullptr, nullptr);
}

void QVElecDevice::ComputeZ2(QVStandard* standard, const Ctx& context, eDeviceBranchType branch, Set& set) const
{
    set = Set{};
    if (const QVDeviceZkComputer* c = ComputerOf(standard))
        c->ComputeDeviceZk(*this, context, branch, nullptr, &set, nullptr);
}

// Defines the three overrides that forward to ComputeZ0, ComputeZ1 and ComputeZ2. The macro
// expands to complete function definitions, so its uses take no semicolon.
#define QVE_DEVICE_Z_OPERATIONS(Class) \
    void Class::GetAllZ0Imp(QVStandard* s, const Ctx& c, eDeviceBranchType b, Set& set) const \
    { \
        ComputeZ0(s, c, b, set); \
    } \
    void Class::GetAllZ1Imp(QVStandard* s, const Ctx& c, eDeviceBranchType b, Set& set) const \
    { \
        ComputeZ1(s, c, b, set); \
    } \
    void Class::GetAllZ2Imp(QVStandard* s, const Ctx& c, eDeviceBranchType b, Set& set) const \
    { \
        ComputeZ2(s, c, b, set); \
    }

QVE_DEVICE_Z_OPERATIONS(QVNetworkFeeder)
QVE_DEVICE_Z_OPERATIONS(QVTransformer)
QVE_DEVICE_Z_OPERATIONS(QVTransformer3Windings)
QVE_DEVICE_Z_OPERATIONS(QVSynchronousGenerator)
QVE_DEVICE_Z_OPERATIONS(QVPowerConnection)

void QVSynchronousMotor::GetAllZ1Imp(QVStandard* s, const Ctx& c, eDeviceBranchType b, Set& set) const
{
    // The motors are written out by hand because they override just the positive and negative
    // sequences; for the zero sequence they keep the empty set of QVElecDevice::GetAllZ0Imp.
    ComputeZ1(s, c, b, set);
}
void QVSynchronousMotor::GetAllZ2Imp(QVStandard* s, const Ctx& c, eDeviceBranchType b, Set& set) const
{
    ComputeZ2(s, c, b, set);
}
void QVAsynchronousMotor::GetAllZ1Imp(QVStandard* s, const Ctx& c, eDeviceBranchType b, Set& set) const
{
    ComputeZ1(s, c, b, set);
}
void QVAsynchronousMotor::GetAllZ2Imp(QVStandard* s, const Ctx& c, eDeviceBranchType b, Set& set) const
{
    ComputeZ2(s, c, b, set);
}

bool QVElecDevice::AreDataValidForShortCircuitCalculations() const
{
    const QVStandardSCC* standard = GetSCCstandard();
    if (standard == nullptr || standard->GetStandardID() != QV_STDID_SCC_IEC60909_0_2002)
        return false;
    return standard->GetDeviceZkComputer()->AreDeviceDataValid(*this);
}

bool QVPowerElecCalcNetworkBranch::AreDataValidForShortCircuitCalculations() const
{
    auto* record = static_cast<QVData*>(GetDeviceDataPtr());
    if (record == nullptr)
        return false;
    // The branch holds just the record of its device, so a temporary device is built around it and
    // must itself be valid before its data are judged.
    const QVElecDevice device(record);
    return device.IsValid() && device.AreDataValidForShortCircuitCalculations();
}

bool QVPowerElecCalcNetworkNode::AreDataValidForShortCircuitCalculations() const
{
    const std::complex<double> u = GetVoltage();
    const bool usable = std::hypot(u.real(), u.imag()) > kEps;
    // An answer of 4 from the issue handler ends the check at once. With another answer the check
    // goes on, so a node lacking both voltage and standard can report two issues in one call, yet
    // the final result is still false.
    if (!usable && DealWithEntityIssue(QVE_E_VOLTAGE_UNUSABLE, 1) == 4)
        return false;
    const bool hasStandard = GetSCCstandard() != nullptr;
    if (!hasStandard && DealWithEntityIssue(QVE_E_NO_STANDARD, 2) == 4)
        return false;
    return usable && hasStandard;
}

int QVElecDevice::ComputeDeductedPropertyValues()
{
    // The record is wrapped again as a feeder to reach the feeder's own version; other device
    // types have nothing to deduce and succeed.
    if (GetDeviceType() == QV_DEVTYPE_NETWORK_FEEDER)
        return QVNetworkFeeder(m_record.Get()).ComputeDeductedPropertyValues();
    return QVE_S_OK;
}

namespace {

bool NearlyEqual(double a, double b)
{
    // Near zero the relative test below becomes too strict: 0 and 1e-9 would differ, as the
    // tolerance from a = 0 is 0. Two such small values count as equal here.
    if (std::abs(a) < 1e-6 && std::abs(b) < 1e-6)
        return true;
    // The tolerance scales with a, so the arguments are not quite interchangeable. For a = 1000 it
    // is 0.001, and 1000.0005 passes.
    return std::abs(a - b) <= std::abs(a) * 1e-6;
}

template <typename T>
T Read(const qv::model::QVModelItemData* d, size_t offset)
{
    T v;
    // Copying bytes avoids the alignment and aliasing trouble of a cast pointer. T must be
    // trivially copyable, and the caller must choose an offset that lies within the item.
    std::memcpy(&v, reinterpret_cast<const unsigned char*>(d) + offset, sizeof(T));
    return v;
}

void Write(qv::model::QVModelItemData* d, size_t offset, double v)
{
    std::memcpy(reinterpret_cast<unsigned char*>(d) + offset, &v, sizeof(v));
}

} // namespace

int QVNetworkFeeder::ComputeDeductedPropertyValues()
{
    // A feeder without a record, network, model binding or item has nowhere to store deduced
    // values, which counts as success and not as an error.
    if (!m_record || m_record->network == nullptr)
        return QVE_S_OK;
    IQVPowerElecCalcNetwork& network = *m_record->network;
    if (!network.IsBoundToModel())
        return QVE_S_OK;
    qv::model::QVModelItem* item = network.GetModelBinding()->GetItemOfData(m_record.Get());
    if (item == nullptr || item->data == nullptr)
        return QVE_S_OK;
    qv::model::QVModelItemData* d = item->data;
    const double u = Read<double>(d, 24);
    // Writing !(u > kEps) instead of u <= kEps also rejects a NaN voltage, which would otherwise
    // spread into the currents.
    if (Read<uint32_t>(d, 4) != 2 || Read<uint32_t>(d, 12) != 2 || !(u > kEps))
        return QVE_S_OK;
    bool changed = false;
    // Two pairs are handled alike, each a current with its source value 8 bytes later: 32 with 40
    // and 56 with 64. With 20000 at offset 24 and 500e6 at 40, the value written at 32 is 500e6 /
    // (1.732 * 20000), about 14434.
    for (size_t current : {size_t(32), size_t(56)}) {
        const double old = Read<double>(d, current);
        // A current already given is kept; just one that is not above zero gets deduced.
        if (old > kEps || kSqrt3 * u == 0.0)
            continue;
        const double value = Read<double>(d, current + 8) / (kSqrt3 * u);
        Write(d, current, value);
        // Once set, the flag stays set, so an unchanged second current cannot hide a change in the
        // first. A zero source gives 0 for an old 0, which is no change.
        if (!changed)
            changed = !NearlyEqual(old, value);
    }
    // One notice covers both currents, and it is sent after both are written, so the client reads
    // a consistent item.
    if (changed)
        network.NotifyClient(CLIENT_REQ_NETWORK_NOTICE, item->id);
    return QVE_S_OK;
}

} // namespace qv::elec
