// Feeder, transformers, generator, motors: properties, fixed values and texts.
#include "kelvra/qve_elec_sources.h"

#include <limits>

#include "entities/qve_entity_level.h"

namespace qv::elec {

using namespace detail;

namespace {

// Voltages at or below this count as not given.
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

constexpr QVPropertySpec kFeederSpecs[] = {{7, kU16},  {8, kF64},  {9, kF64}, {10, kF64},
                                           {11, kF64}, {12, kF64}, {13, kCx}};
constexpr QVPropertyText kFeederTexts[] = {
    {8, "RatedVoltage"}, {9, "RXratioSC3min"}, {10, "RXratioSC3max"}, {11, "SCP3Min"}, {12, "SCP3max"}};

// Eleven rows, identifiers 7 to 17, give slots 0 to 10. GetSecondaryNetworkVoltage reads slot 4 by
// number, so a row inserted before identifier 11 would make it read a different property.
constexpr QVPropertySpec kTransformerSpecs[] = {{7, kU16},  {8, kU16},  {9, kF64},  {10, kF64}, {11, kF64}, {12, kF64},
                                                {13, kF64}, {14, kF64}, {15, kU16}, {16, kCx},  {17, kPtr}};
// Identifiers 11 and 17 have no text, so a lookup of them gives the empty string.
constexpr QVPropertyText kTransformerTexts[] = {{7, "TRPrimaryGroundingConnection"},
                                                {8, "TRSecondaryGroundingConnection"},
                                                {9, "PrimaryRatedVoltage"},
                                                {10, "SecondaryRatedNoLoadVoltage"},
                                                {12, "RatedApparentPower"},
                                                {13, "TRTotalLoss"},
                                                {14, "TRShortCircuitRelativeVoltage"},
                                                {15, "Z0seqInputUnit"},
                                                {16, "Z0seqInputR"}};

constexpr QVPropertySpec kTransformer3WSpecs[] = {
    {7, kU16},  {8, kU16},  {9, kU16},  {10, kF64}, {11, kF64}, {12, kF64}, {13, kF64},
    {14, kF64}, {15, kF64}, {16, kF64}, {17, kF64}, {18, kF64}, {19, kF64}, {20, kF64},
    {21, kF64}, {22, kU16}, {23, kU16}, {24, kU16}, {25, kCx},  {26, kCx},  {27, kCx}};

constexpr QVPropertySpec kGeneratorSpecs[] = {{7, kU16},  {8, kF64},  {9, kF64},  {10, kF64}, {11, kF64},
                                              {12, kF64}, {13, kF64}, {14, kF64}, {15, kF64}, {16, kF64},
                                              {17, kF64}, {18, kF64}, {19, kPtr}};
// Identifiers 12, 13 and 14 share one text, so a text cannot be turned back into a single
// identifier. Identifiers 8 and 19 have none.
constexpr QVPropertyText kGeneratorTexts[] = {{7, "GroundingConnection"},
                                              {9, "RatedVoltage"},
                                              {10, "RatedApparentPower"},
                                              {11, "RatedCosPhi"},
                                              {12, "SMx0"},
                                              {13, "SMx0"},
                                              {14, "SMx0"},
                                              {15, "SMxRelSatSt"},
                                              {16, "SMxRelSatT"},
                                              {17, "SMxRelUnsat"},
                                              {18, "SMStatorResistance"}};

// The identifiers start at 1, not at 7 as in the tables of the devices above, because the unit
// derives straight from QVElecEntity, which binds no properties of its own.
constexpr QVPropertySpec kUnitSpecs[] = {{1, kF64}, {2, kF64}, {3, kPtr}};

constexpr QVPropertySpec kSyncMotorSpecs[] = {{7, kF64},  {8, kF64},  {9, kF64},  {10, kF64},
                                              {11, kF64}, {12, kF64}, {13, kF64}, {14, kF64}};
// Identifier 11 is bound but has no text.
constexpr QVPropertyText kSyncMotorTexts[] = {{7, "RatedVoltage"},     {8, "RatedMechanicalPower"}, {9, "RatedCosPhi"},
                                              {10, "RatedEfficiency"}, {12, "SMxRelSatSt"},         {13, "SMxRelSatT"},
                                              {14, "SMxRelUnsat"}};

constexpr QVPropertySpec kAsyncMotorSpecs[] = {{7, kF64}, {8, kF64}, {9, kF64}, {10, kF64}, {11, kF64}};
constexpr QVPropertyText kAsyncMotorTexts[] = {{7, "RatedVoltage"},
                                               {8, "RatedMechanicalPower"},
                                               {9, "RatedCosPhi"},
                                               {10, "RatedEfficiency"},
                                               {11, "RatioIstartToIn"}};

// The record of a power station unit that a member points to is usable.
bool IsUsableUnitRecord(const void* pointer)
{
    // The property stores an untyped pointer, so whatever is stored there must be the address of a
    // QVData. A null pointer, as in a newly created property, means no unit.
    const auto* unit = static_cast<const QVData*>(pointer);
    return unit != nullptr && unit->IsValid();
}

} // namespace

// ---- QVNetworkFeeder ----

QVE_ENTITY_LEVEL(QVNetworkFeeder, QVElecDevice, kFeederSpecs)

void QVNetworkFeeder::AfterInit()
{
    // Fixed values are written at each binding, both from the constructor over a built record and
    // from Init. This must therefore be repeatable, and a value that a user may change belongs in
    // InitDefaults, which runs once for a new record.
    SetDeviceType(QV_DEVTYPE_NETWORK_FEEDER);
    SetFlags(1);
    SetSLGModelBranchCount(1);
}

const char* QVNetworkFeeder::GetClassificationEntityPropertyId(unsigned int id) const
{
    return TextOf(kFeederTexts, id);
}

} // namespace qv::elec

namespace qv::elec {

using namespace detail;

// ---- QVTransformer ----

QVE_ENTITY_LEVEL(QVTransformer, QVElecDevice, kTransformerSpecs)

void QVTransformer::AfterInit()
{
    SetDeviceType(QV_DEVTYPE_TRANSFORMER);
    SetSLGModelBranchCount(1);
}

double QVTransformer::GetSecondaryNetworkVoltage() const
{
    // Slot 4 is identifier 11. A new record holds 0 here, so the no-load voltage is returned; a
    // stored 400 is returned as it is. Negative values and NaN also fail the comparison and take
    // the fallback.
    const double u = ReadValue<double>(m_props[4]);
    return u > kEpsilon ? u : GetSecondaryNoLoadVoltage();
}

// The unit's record is examined at each call, so the answer follows its present state and nothing
// is cached in the transformer.
bool QVTransformer::IsPartOfAPowerStationUnit() const { return IsUsableUnitRecord(GetPowerStationUnitDataPtr()); }

const char* QVTransformer::GetClassificationEntityPropertyId(unsigned int id) const
{
    return TextOf(kTransformerTexts, id);
}

// ---- QVTransformer3Windings ----

QVE_ENTITY_LEVEL(QVTransformer3Windings, QVElecDevice, kTransformer3WSpecs)

void QVTransformer3Windings::AfterInit()
{
    SetDeviceType(QV_DEVTYPE_TRANSFORMER_3W);
    // Three here, while the two-winding transformer stores 1.
    SetSLGModelBranchCount(3);
}

// ---- QVSynchronousGenerator ----

QVE_ENTITY_LEVEL(QVSynchronousGenerator, QVElecDevice, kGeneratorSpecs)

void QVSynchronousGenerator::AfterInit()
{
    SetDeviceType(QV_DEVTYPE_SYNCHRONOUS_GENERATOR);
    // The feeder, the generator and both motors store 1 here. The two transformer classes do not
    // set the flags at all.
    SetFlags(1);
    SetSLGModelBranchCount(1);
}

bool QVSynchronousGenerator::IsPartOfAPowerStationUnit() const
{
    return IsUsableUnitRecord(GetPowerStationUnitDataPtr());
}

const char* QVSynchronousGenerator::GetClassificationEntityPropertyId(unsigned int id) const
{
    return TextOf(kGeneratorTexts, id);
}

// ---- QVPowerStationUnit (membership in qve_power_station_unit.cpp) ----

QVPowerStationUnit::QVPowerStationUnit(QVData* record) : QVElecEntity(record)
{
    // The constructor does what QVE_ENTITY_LEVEL generates, but the class is written out because
    // its BindChain differs. A record that is not built is left alone until Init.
    if (IsBuilded()) {
        BindProperties(m_props, kUnitSpecs, std::size(kUnitSpecs), false);
        AfterInit();
    }
}

void QVPowerStationUnit::BindChain(bool build)
{
    // The properties must be bound before the flag is set. On a record already marked as built,
    // BindProperties would search for items that do not exist yet and leave the slots null.
    BindProperties(m_props, kUnitSpecs, std::size(kUnitSpecs), true);
    // The unit marks the record itself, with the same test as the root, instead of passing the
    // call up the chain.
    if (build && m_record && !IsBuilded())
        SetBuilded();
}

// Calls IsRecordUsable directly, which is also all that the root's IsValid checks, and then
// requires the three slots of this level.
bool QVPowerStationUnit::IsValid() const { return IsRecordUsable() && SlotsValid(m_props, std::size(kUnitSpecs)); }

// ---- QVSynchronousMotor ----

QVE_ENTITY_LEVEL(QVSynchronousMotor, QVElecDevice, kSyncMotorSpecs)

void QVSynchronousMotor::AfterInit()
{
    SetDeviceType(QV_DEVTYPE_SYNCHRONOUS_MOTOR);
    SetFlags(1);
    SetSLGModelBranchCount(1);
}

const char* QVSynchronousMotor::GetClassificationEntityPropertyId(unsigned int id) const
{
    return TextOf(kSyncMotorTexts, id);
}

// ---- QVAsynchronousMotor ----

QVE_ENTITY_LEVEL(QVAsynchronousMotor, QVElecDevice, kAsyncMotorSpecs)

void QVAsynchronousMotor::AfterInit()
{
    // Apart from the device type, the fixed values equal those of the synchronous motor.
    SetDeviceType(QV_DEVTYPE_ASYNCHRONOUS_MOTOR);
    SetFlags(1);
    SetSLGModelBranchCount(1);
}

const char* QVAsynchronousMotor::GetClassificationEntityPropertyId(unsigned int id) const
{
    return TextOf(kAsyncMotorTexts, id);
}

} // namespace qv::elec
