// Distributions, busbars, power connections and impedances.
#include "kelvra/qve_elec_distribution.h"

#include "entities/qve_entity_level.h"

namespace qv::elec {

using namespace detail;

namespace {

// A row's place in this table is also its slot in m_props, so reordering or inserting rows moves
// the slots that indexed reads use. Identifiers that run without gaps let BindProperties find the
// slot by subtraction: identifier 10 gives 10 - 7 = 3.
constexpr QVPropertySpec kDistributionSpecs[] = {{7, kF64}, {8, kF64}, {9, kF64}, {10, kU16}};
constexpr QVPropertyText kDistributionTexts[] = {{8, "NominalVoltage"}, {10, "PhaseContent"}};

// Each class level scans the same property list of the record, so a level must not reuse an
// identifier of its parent. The distribution level takes 7 to 10 and this one starts at 12.
constexpr QVPropertySpec kBusbarSpecs[] = {{12, kF64}, {13, kF64}, {14, kF64}, {15, kF64}, {16, kF64}};
constexpr QVPropertyText kBusbarTexts[] = {{16, "LoadDiversityFactor"}};

constexpr QVPropertySpec kConnectionSpecs[] = {
    {7, kF64},  {8, kF64},  {9, kU16},  {10, kU16}, {11, kU16}, {12, kF64}, {13, kU16}, {14, kU16}, {15, kF64},
    {16, kF64}, {17, kF64}, {18, kU16}, {19, kU32}, {20, kU16}, {21, kU32}, {22, kU16}, {23, kU32}, {24, kU16},
    {25, kU16}, {26, kF64}, {27, kF64}, {28, kF64}, {29, kU16}, {30, kF64}, {31, kF64}, {32, kF64}, {33, kF64}};
constexpr QVPropertyText kConnectionTexts[] = {{7, "Length"},
                                               {8, "NominalVoltage"},
                                               {9, "PWCNContent"},
                                               {10, "PWCNCoreMetal"},
                                               {11, "PWCNCoreInsulation"},
                                               {12, "DesignCurrent"},
                                               {13, "PWCNInstallMethodID"},
                                               {14, "PWCNConductorLayout"},
                                               {15, "PWCNTemperatureCf"},
                                               {16, "PWCNGroupingCf"},
                                               {17, "PWCNAdditionalDesignCurrentCf"},
                                               {18, "PWCNPhaseContent"},
                                               {19, "PWCNPhCondSize"},
                                               {20, "PWCNPhCondParalCount"},
                                               {21, "PWCNNtCondSize"},
                                               {22, "PWCNNtCondParalCount"},
                                               {23, "PWCNPECondSize"},
                                               {24, "PWCNPECondParalCount"}};

// Slot 0 holds a 16-bit value, and slots 1 to 18 hold complex impedances: three sequences of six
// members. Slot() depends on this layout, so a row added before identifier 25 would shift the
// impedances behind it.
constexpr QVPropertySpec kImpedanceSpecs[] = {
    {7, kU16}, {8, kCx},  {9, kCx},  {10, kCx}, {11, kCx}, {12, kCx}, {13, kCx}, {14, kCx}, {15, kCx}, {16, kCx},
    {17, kCx}, {18, kCx}, {19, kCx}, {20, kCx}, {21, kCx}, {22, kCx}, {23, kCx}, {24, kCx}, {25, kCx}};

} // namespace

// ---- QVElecDistribution ----

QVE_ENTITY_LEVEL(QVElecDistribution, QVElecDevice, kDistributionSpecs)

void QVElecDistribution::AfterInit()
{
    // When a busbar is constructed over a built record, this runs first from the base constructor.
    // QVBusbar::AfterInit then replaces the device type, so the order of the constructors decides
    // which type remains.
    SetDeviceType(QV_DEVTYPE_DISTRIBUTION);
    SetSLGModelBranchCount(1);
}

const char* QVElecDistribution::GetClassificationEntityPropertyId(unsigned int id) const
{
    return TextOf(kDistributionTexts, id);
}

// ---- QVBusbar ----

QVE_ENTITY_LEVEL(QVBusbar, QVElecDistribution, kBusbarSpecs)

void QVBusbar::AfterInit() { SetDeviceType(QV_DEVTYPE_BUSBAR); }

// The diversity factor starts at 1 when the record is built; later bindings
// keep the value a sizing or the host stored.
void QVBusbar::InitDefaults() { SetLoadDiversityFactor(1.0); }

int QVBusbar::CptePhaseCurrents() { return QVE_E_NOT_IMPL; }

// The busbar's own table is the one searched. An identifier of the distribution level, such as 8,
// gives the empty string here.
const char* QVBusbar::GetClassificationEntityPropertyId(unsigned int id) const { return TextOf(kBusbarTexts, id); }

// ---- QVPowerConnection ----

QVE_ENTITY_LEVEL(QVPowerConnection, QVElecDevice, kConnectionSpecs)

void QVPowerConnection::AfterInit()
{
    SetDeviceType(QV_DEVTYPE_POWER_CONNECTION);
    SetFlags(0);
    SetSLGModelBranchCount(1);
}

// Correction factors and parallel counts start at 1 when the record is built;
// later bindings keep the derating and the parallel conductors stored since.
void QVPowerConnection::InitDefaults()
{
    // New property items are zero-filled, and the admissible current sizing multiplies these three
    // factors. Without this start value the combined correction factor of a new connection would
    // be 0.
    SetPWCNTemperatureCf(1.0);
    SetPWCNGroupingCf(1.0);
    SetPWCNAdditionalDesignCurrentCf(1.0);
    SetPWCNPhCondParalCount(1);
    SetPWCNNtCondParalCount(1);
    SetPWCNPECondParalCount(1);
}

const char* QVPowerConnection::GetClassificationEntityPropertyId(unsigned int id) const
{
    return TextOf(kConnectionTexts, id);
}

// ---- QVImpedance ----

QVE_ENTITY_LEVEL(QVImpedance, QVElecDevice, kImpedanceSpecs)

void QVImpedance::AfterInit()
{
    SetDeviceType(QV_DEVTYPE_IMPEDANCE);
    SetSLGModelBranchCount(1);
}

namespace {

// Slot of a sequence's member: the six members follow the impedance set's order.
constexpr int Slot(int sequence, int member) { return 1 + 6 * sequence + member; }

} // namespace

// Writes one impedance to two members of a sequence that lie three apart. With sequence 1 and
// period 2 the slots are 1 + 6 + 2 = 9 and 1 + 6 + 5 = 12, which are identifiers 16 and 19.
// Sequence and period must each be 0 to 2 to stay within slots 1 to 18.
QVResult QVImpedance::SetPair(int sequence, int period, const cx& z)
{
    WriteValue<cx>(m_props[Slot(sequence, period)], z);
    return WriteValue<cx>(m_props[Slot(sequence, 3 + period)], z);
}

QVResult QVImpedance::SetHalf(int sequence, int half, const cx& z)
{
    // Half 0 covers members 0 to 2 and half 1 covers members 3 to 5. For sequence 2 and half 1 the
    // three writes go to slots 16, 17 and 18, the last ones of the table.
    WriteValue<cx>(m_props[Slot(sequence, 3 * half)], z);
    WriteValue<cx>(m_props[Slot(sequence, 3 * half + 1)], z);
    return WriteValue<cx>(m_props[Slot(sequence, 3 * half + 2)], z);
}

QVResult QVImpedance::SetAll(int sequence, const cx& z)
{
    // The second half is left untouched when the first one reports a failure.
    const QVResult r = SetHalf(sequence, 0, z);
    if (Failed(r))
        return r;
    return SetHalf(sequence, 1, z);
}

void QVImpedance::ReadSequence(int sequence, QVSCImpedanceSetModelSTP& set) const
{
    // The members are read in the order in which the set indexes them. This relies on kCount being
    // no more than six, since a seventh member would already be the first slot of the next
    // sequence.
    for (int i = 0; i < QVSCImpedanceSetModelSTP::kCount; ++i)
        set[i] = ReadValue<cx>(m_props[Slot(sequence, i)]);
}

void QVImpedance::GetAllZ0Imp(QVStandard*, const QVStandardSCC::QVDeviceZkComputationContext&, eDeviceBranchType,
                              QVSCImpedanceSetModelSTP& set) const
{
    // The impedances are stored values, so the standard, the context and the branch type have no
    // influence on the result. Sequence 0 occupies slots 1 to 6, identifiers 8 to 13.
    ReadSequence(0, set);
}

void QVImpedance::GetAllZ1Imp(QVStandard*, const QVStandardSCC::QVDeviceZkComputationContext&, eDeviceBranchType,
                              QVSCImpedanceSetModelSTP& set) const
{
    // Sequence 1 occupies slots 7 to 12, identifiers 14 to 19.
    ReadSequence(1, set);
}

void QVImpedance::GetAllZ2Imp(QVStandard*, const QVStandardSCC::QVDeviceZkComputationContext&, eDeviceBranchType,
                              QVSCImpedanceSetModelSTP& set) const
{
    // Sequence 2 occupies slots 13 to 18, identifiers 20 to 25.
    ReadSequence(2, set);
}

} // namespace qv::elec
