// Device builders of the model binding.
#include "network/qve_model_builders.h"

#include <limits>

#include "kelvra/qve_elec_distribution.h"
#include "kelvra/qve_elec_sources.h"
#include "kelvra/qve_rmtg_mapping.h"
#include "kelvra/qve_standard_install_design.h"
#include "network/qve_model_descriptor.h"

namespace qv::elec::detail {

using qv::model::QVModelItem;
using qv::model::QVModelItemData;
using namespace rmtg_qve;

namespace {

// Threshold for a value that counts as given, about 2.2e-16. Zero and negative numbers fall below
// it and are handled as missing.
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
// Line factor of a three-phase system: apparent power is this times voltage times current.
constexpr double kSqrt3 = 1.7320508075688772;
// Point type of a machine's inner node. It differs from the terminal types 1 and 2, so a lookup
// for a terminal cannot end at the inner node.
constexpr uint8_t kInternalPoint = 10;

// The built device entity over a new record.
template <typename Device>
Device Built(QVData* record)
{
    // Init runs only over a real record. For a null record the caller still gets a wrapper, so a
    // null from Frame passes through here without a separate branch in the builders.
    Device device(record);
    if (record != nullptr)
        device.Init(true);
    return device;
}

} // namespace

// The branch runs from the type1 node to the type2 node, so the argument order sets its direction.
// Both nodes are registered under the item id with index 1, which is how BuildLink finds them
// later. If no record can be made, the nodes and the branch stay in the network without a device.
QVData* QVModelBuilders::Frame(uint32_t id, uint8_t recordType, uint8_t type1, double u1, uint8_t type2, double u2)
{
    IQVPowerElecCalcNetwork& network = m_binding.m_network;
    auto* scc = static_cast<QVStandardSCC*>(m_binding.m_sccStandard);
    QVPowerElecCalcNetworkNode n1 = network.CreateNode();
    n1.SetVoltage(std::complex<double>(u1, 0.0));
    n1.SetSCCstandard(scc);
    m_binding.RegisterNode(n1, MakeItemKey(id, type1, 1));
    QVPowerElecCalcNetworkNode n2 = network.CreateNode();
    n2.SetVoltage(std::complex<double>(u2, 0.0));
    n2.SetSCCstandard(scc);
    m_binding.RegisterNode(n2, MakeItemKey(id, type2, 1));
    QVPowerElecCalcNetworkBranch branch = network.CreateBranch(n1, n2);
    QVData* record = network.CreateDeviceData(recordType);
    if (record == nullptr)
        return nullptr;
    // Lets results and queries go from the record to the item and back.
    m_binding.RegisterData(record, id);
    // The branch has to carry the record: PropagateVoltages reads it from there to recognise a
    // transformer and stop at it.
    branch.SetDeviceDataPtr(record);
    return record;
}

// Completes the short-circuit current and power pairs in the item first and hands them to the
// device afterwards. Both nodes get the same voltage because the feeder does not transform it.
void QVModelBuilders::Feeder(QVModelItemData* d, uint32_t id)
{
    const double u = Field<double>(d, 24);
    QVData* record = Frame(id, QVNetworkFeeder::TYPE(), kInternalPoint, u, 2, u);
    auto feeder = Built<QVNetworkFeeder>(record);
    feeder.SetSCCstandard(static_cast<QVStandardSCC*>(m_binding.m_sccStandard));
    // The current is found by dividing by the voltage, so without a voltage the pairs stay as the
    // item holds them.
    if (u > kEpsilon) {
        // The pairs sit at 32 and 40 for the maximum and at 56 and 64 for the minimum, each with
        // the power 8 bytes after the current.
        for (size_t currentAt : {size_t(32), size_t(56)}) {
            const size_t powerAt = currentAt + 8;
            double current = Field<double>(d, currentAt);
            double power = Field<double>(d, powerAt);
            // When both values are given the current wins and the power is recomputed. With u =
            // 400 and a current of 1000 the power becomes about 692820, whatever was stored.
            if (current > kEpsilon && power > kEpsilon)
                power = kSqrt3 * u * current;
            // Only the power is given: 692820 at u = 400 leads back to a current of about 1000.
            if (current < kEpsilon && power > kEpsilon)
                current = power / (kSqrt3 * u);
            if (power < kEpsilon && current > kEpsilon)
                power = kSqrt3 * u * current;
            // Must happen before the setters below, which read the powers from the item again.
            SetField<double>(d, currentAt, current);
            SetField<double>(d, powerAt, power);
        }
    }
    feeder.SetGroundingMethod(0);
    feeder.SetVoltage(u);
    feeder.SetRXCC3Min(Field<double>(d, 72));
    feeder.SetRXCC3Max(Field<double>(d, 48));
    feeder.SetPCC3Min(Field<double>(d, 64));
    feeder.SetPCC3Max(Field<double>(d, 40));
    feeder.SetZ0(std::complex<double>(0.0, 0.0));
}

// The inner node comes first, so the branch points from the machine to its terminal 2.
void QVModelBuilders::Generator(QVModelItemData* d, uint32_t id)
{
    const double u = Field<double>(d, 24);
    QVData* record = Frame(id, QVSynchronousGenerator::TYPE(), kInternalPoint, u, 2, u);
    auto g = Built<QVSynchronousGenerator>(record);
    g.SetSCCstandard(static_cast<QVStandardSCC*>(m_binding.m_sccStandard));
    // Rated current from apparent power: 100000 at u = 400 gives about 144.3. It goes back into
    // the item only and is not passed to the device.
    if (u > kEpsilon)
        SetField<double>(d, 48, Field<double>(d, 32) / (kSqrt3 * u));
    g.SetGroundingMethod(GetMappedCodedValue_GroundingConnection_FromRMTGvalue(Field<uint32_t>(d, 148)));
    g.SetNetworkVoltage(u);
    g.SetVoltage(u);
    g.SetApparentPower(Field<double>(d, 32));
    g.SetCosPhi(Field<double>(d, 64));
    g.SetRG(Field<double>(d, 72));
    g.SetX1SubTransientFactor(Field<double>(d, 80));
    g.SetX1TransientFactor(Field<double>(d, 88));
    g.SetX1SteadyStateFactor(Field<double>(d, 104));
    // The item keeps one zero-sequence value, which serves all three time ranges.
    const double x0 = Field<double>(d, 112);
    g.SetX0SubTransientFactor(x0);
    g.SetX0TransientFactor(x0);
    g.SetX0SteadyStateFactor(x0);
}

// Mirrors the generator: terminal 1 comes first and the inner node second, so the branch points
// into the machine.
void QVModelBuilders::Motor(QVModelItemData* d, uint32_t id)
{
    const double u = Field<double>(d, 160);
    QVData* record = Frame(id, QVAsynchronousMotor::TYPE(), 1, u, kInternalPoint, u);
    auto m = Built<QVAsynchronousMotor>(record);
    m.SetSCCstandard(static_cast<QVStandardSCC*>(m_binding.m_sccStandard));
    if (u > kEpsilon) {
        const double efficiency = Field<double>(d, 176);
        // Electrical input from mechanical output: 9000 at an efficiency of 0.9 gives 10000. A
        // missing efficiency yields 0 instead of a division by zero.
        const double p = efficiency > kEpsilon ? Field<double>(d, 168) / efficiency : 0.0;
        SetField<double>(d, 192, p);
        // The power factor at 208 takes part here. An input of 10000 at u = 400 and a factor of
        // 0.8 gives about 18.04; a factor of zero leaves the stored current as it was.
        const double denominator = kSqrt3 * u * Field<double>(d, 208);
        if (denominator != 0.0)
            SetField<double>(d, 200, p / denominator);
    }
    m.SetVoltage(u);
    m.SetCosPhi(Field<double>(d, 208));
    m.SetEfficiency(Field<double>(d, 176));
    m.SetILRIrM(Field<double>(d, 216));
    m.SetMechnicalPower(Field<double>(d, 168));
}

// The two nodes get different voltages, u1 at point 1 and u2 at point 2, which is why the
// propagation must not cross this branch.
void QVModelBuilders::Transformer(QVModelItemData* d, uint32_t id)
{
    const double u1 = Field<double>(d, 56);
    const double u2 = Field<double>(d, 104);
    QVData* record = Frame(id, QVTransformer::TYPE(), 1, u1, 2, u2);
    auto t = Built<QVTransformer>(record);
    t.SetSCCstandard(static_cast<QVStandardSCC*>(m_binding.m_sccStandard));
    const double s = Field<double>(d, 48);
    // Rated currents of both sides. For s = 630000, u1 = 20000 and u2 = 400 they are about 18.19
    // and 909.3. Without a primary voltage neither field is written.
    if (u1 > kEpsilon) {
        SetField<double>(d, 208, s / (kSqrt3 * u1));
        if (kSqrt3 * u2 != 0.0)
            SetField<double>(d, 216, s / (kSqrt3 * u2));
    }
    t.SetGroundingMethod1(GetMappedCodedValue_GroundingConnection_FromRMTGvalue(Field<uint32_t>(d, 80)));
    t.SetGroundingMethod2(GetMappedCodedValue_GroundingConnection_FromRMTGvalue(Field<uint32_t>(d, 132)));
    t.SetPrimaryVoltage(u1);
    t.SetSecondaryNoLoadVoltage(u2);
    // The item has one secondary voltage, used both as the no-load and as the network value.
    t.SetSecondaryNetworkVoltage(u2);
    t.SetApparentPower(s);
    t.SetTotalLoss(Field<double>(d, 152));
    t.SetSCvoltage(Field<double>(d, 160));
    t.SetZ0Unit(GetMappedCodedValue_ImpedanceUnit_FromRMTGvalue(Field<uint32_t>(d, 184)));
    t.SetZ0(std::complex<double>(Field<double>(d, 192), Field<double>(d, 200)));
}

// Searches the items next to the connection in the host's topology, not in the calculation graph,
// and returns the first positive rated current. Without a usable topology node, or when no
// neighbour offers one, the answer is not positive.
double QVModelBuilders::DesignCurrentFromNeighbours(QVModelItemData* d) const
{
    qv::model::IQVElecModel* model = m_binding.m_model;
    double value = 0.0;
    const qv::model::QVTopologyElement* element = model->GetTopologyNode(d);
    qv::core::QVGraph* topology = model->GetTopology();
    if (element == nullptr || topology == nullptr)
        return value;
    const auto node = static_cast<int32_t>(element->node);
    if (!topology->IsValidNode(node))
        return value;
    bool dir = false;
    // The value is part of the loop condition, so the first neighbour with a positive current ends
    // the search and the order of the edges decides between several.
    for (int32_t e = topology->FirstIncidentEdge(node, &dir); e != -1 && !(value > kEpsilon);
         e = topology->NextIncidentEdge(e, &dir)) {
        const int32_t other = topology->GetOppositeNode(node, e);
        if (other == -1)
            continue;
        auto* item = reinterpret_cast<QVModelItem*>(topology->GetNodeValue(other));
        if (item == nullptr || item->data == nullptr)
            continue;
        uint8_t type = 0;
        uint16_t index = 0;
        // The edge tells which point of the neighbour is connected, and that selects the side
        // whose current applies.
        ExtractCnInfosFromRMTGEdgeFlags(static_cast<uint32_t>(topology->GetEdgeValue(e)), type, index);
        const QVModelItemData* o = item->data;
        const uint32_t kind = Kind(o), category = Category(o), sub = SubKind(o), variant = Variant(o);
        value = 0.0;
        const bool ratedAtPoints = (kind == 1 && category == 3 && sub == 6 && variant == 12) ||
                                   (kind == 2 && category == 7 && sub == 14 && variant == 12);
        if (ratedAtPoints) {
            // Offsets 208 and 216 are the ones Transformer writes for its two sides. For any other
            // point type the value stays 0 and the search goes on.
            if (type == 1)
                value = Field<double>(o, 208);
            else if (type == 2)
                value = Field<double>(o, 216);
        } else if (kind == 1 && category == 4 && sub == 7) {
            value = Field<double>(o, 64);
        } else if (kind == 2 && category == 6 && sub == 11) {
            // The field where Motor stores its derived current.
            value = Field<double>(o, 200);
        }
    }
    return value;
}

// Builds either a device between two nodes or, for a connection without length, a single node that
// joins its neighbours.
void QVModelBuilders::Connection(QVModelItemData* d, uint32_t id)
{
    IQVPowerElecCalcNetwork& network = m_binding.m_network;
    const double length = Field<double>(d, 24);
    // The negated test also sends a NaN length down this path. No branch or device record is made;
    // the key with type 0 and index 0 is the one BuildLink falls back to for both ends.
    if (!(length > kEpsilon)) {
        QVPowerElecCalcNetworkNode n = network.CreateNode();
        // Zero marks the voltage as unknown, to be filled from a neighbour during linking or
        // propagation.
        n.SetVoltage(std::complex<double>(0.0, 0.0));
        n.SetSCCstandard(static_cast<QVStandardSCC*>(m_binding.m_sccStandard));
        m_binding.RegisterNode(n, MakeItemKey(id, 0, 0));
        return;
    }
    const double u = Field<double>(d, 32);
    QVData* record = Frame(id, QVPowerConnection::TYPE(), 1, u, 2, u);
    auto c = Built<QVPowerConnection>(record);
    c.SetSCCstandard(static_cast<QVStandardSCC*>(m_binding.m_sccStandard));
    auto* install = static_cast<QVStandardForInstallDesign*>(m_binding.m_installStandard);
    c.SetInstallDesignStandard(install);

    const double neighbour = DesignCurrentFromNeighbours(d);
    // A design current given in the item has priority over the neighbour's. The result must be
    // stored before SetDesignCurrent reads this field.
    if (!(Field<double>(d, 56) > kEpsilon))
        SetField<double>(d, 56, neighbour);

    c.SetLength(length);
    c.SetNominalVoltage(u);
    c.SetPWCNContent(GetMappedCodedValue_PWCNAssemblyType_FromRMTGvalue(Field<uint32_t>(d, 44)));
    c.SetPWCNCoreMetal(GetMappedCodedValue_ConductorMaterial_FromRMTGvalue(Field<uint32_t>(d, 48)));
    c.SetPWCNCoreInsulation(GetMappedCodedValue_ConductorInsulation_FromRMTGvalue(Field<uint32_t>(d, 52)));
    c.SetDesignCurrent(Field<double>(d, 56));
    // Method 0 means none was chosen, and the standard supplies the value. Without a standard it
    // stays 0.
    uint16_t method = Field<uint16_t>(d, 64);
    if (method == 0 && install != nullptr)
        method = install->GetCountValue();
    c.SetPWCNInstallMethodID(method);
    c.SetPWCNConductorLayout(GetMappedCodedValue_ConductorLayout_FromRMTG(Field<uint32_t>(d, 68)));
    c.SetPWCNTemperatureCf(Field<double>(d, 72));
    c.SetPWCNGroupingCf(Field<double>(d, 80));
    c.SetPWCNAdditionalDesignCurrentCf(Field<double>(d, 88));
    c.SetPWCNPhaseContent(GetMappedCodedValue_PWCNPhaseContent_FromRMTGvalue(Field<uint32_t>(d, 40)));
    // Keeps a parallel count within 1 to 65535: 0 and -3 become 1, and 70000 becomes 65535, where
    // a bare cast would wrap to 4464.
    auto count = [](int32_t n) { return static_cast<uint16_t>(n < 1 ? 1 : (n > 0xFFFF ? 0xFFFF : n)); };
    c.SetPWCNPhCondSize(GetMappedCodedValue_ConductorSize_FromRMTGvalue(Field<int32_t>(d, 96)));
    c.SetPWCNPhCondParalCount(count(Field<int32_t>(d, 100)));
    c.SetPWCNNtCondSize(GetMappedCodedValue_ConductorSize_FromRMTGvalue(Field<int32_t>(d, 104)));
    c.SetPWCNNtCondParalCount(count(Field<int32_t>(d, 108)));
    c.SetPWCNPECondSize(GetMappedCodedValue_ConductorSize_FromRMTGvalue(Field<int32_t>(d, 112)));
    c.SetPWCNPECondParalCount(count(Field<int32_t>(d, 116)));
    c.SetRelativeDUMax(Field<double>(d, 120));
}

} // namespace qv::elec::detail
