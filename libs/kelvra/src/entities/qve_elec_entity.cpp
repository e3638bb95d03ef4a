// Binding of entities to their records, validity, issue reports and the type registry.
#include "kelvra/qve_elec_entity.h"

#include <new>

#include "kelvra/qve_calc_network.h"
#include "kelvra/qve_elec_distribution.h"
#include "kelvra/qve_elec_sources.h"

namespace qv::elec {

// The root just keeps the record. Properties are bound by the constructors of the derived levels
// when the record is already built, and otherwise by Init.
QVElecEntity::QVElecEntity(QVData* record) : m_record(record) {}

QVElecEntity::~QVElecEntity() = default;

bool QVElecEntity::IsDerivedFromType(unsigned char type) const
{
    if (!m_record)
        return false;
    const auto& registry = detail::QVElecEntityInstance::Shared();
    // Climbs from the record's type through its parents and compares at each step. A busbar goes
    // 15, 14, 4, 1, so it counts as a distribution (14) and a device (4). Type 0 ends the walk
    // before it is compared, so asking for 0 gives false.
    unsigned char t = m_record->entityType;
    // The registry's parents always lead down to 0; the bound keeps a corrupt
    // type from looping.
    for (int guard = 0; t != 0 && guard < detail::QVElecEntityInstance::kTypeCount; ++guard) {
        if (t == type)
            return true;
        t = registry.ParentOf(t);
    }
    return false;
}

bool QVElecEntity::IsRecordUsable() const
{
    const QVData* r = m_record.Get();
    // The built flag is part of the rule, so an entity over a new record is not valid until
    // BindChain has reached its end.
    return r != nullptr && r->id >= 0 && r->entityType != 0 && (r->flags & QVData::FLAG_IN_USE) != 0 &&
           r->network != nullptr && (r->flags & QVData::FLAG_BUILT) != 0;
}

bool QVElecEntity::IsValid() const { return IsRecordUsable(); }

bool QVElecEntity::AreDataValidForShortCircuitCalculations() const { return false; }

const char* QVElecEntity::GetClassificationEntityPropertyId(unsigned int) const { return ""; }

int QVElecEntity::DealWithEntityIssue(int, unsigned int) const { return QVE_S_OK; }

void QVElecEntity::Init(bool build)
{
    // This must be read before BindChain, which sets the built flag. Read afterwards, a new record
    // would look like an old one and never get its defaults.
    const bool fresh = build && m_record && !IsBuilded();
    // The chain runs from the concrete class up to the root, and the flag is set at the end. Were
    // it set earlier, the remaining levels would search the record for properties instead of
    // creating them, and their slots would stay null.
    BindChain(build);
    AfterInit();
    if (fresh && m_record)
        InitDefaults();
}

void QVElecEntity::AfterInit() {}

void QVElecEntity::BindChain(bool)
{
    if (m_record && !IsBuilded())
        SetBuilded();
}

void QVElecEntity::InitDefaults() {}

bool QVElecEntity::IsBuilded() const { return m_record && (m_record->flags & QVData::FLAG_BUILT) != 0; }

// Needs a record; the callers test for one first.
void QVElecEntity::SetBuilded() { m_record->flags |= QVData::FLAG_BUILT; }

unsigned int QVElecEntity::PropertyCount() const { return m_record ? m_record->PropertyCount() : 0; }

void QVElecEntity::BindProperties(QVPropertyBase** slots, const QVPropertySpec* specs, size_t count, bool create)
{
    // The slots are cleared before any early return, so a level that could not be bound has null
    // slots, which SlotsValid rejects.
    QVData* r = m_record.Get();
    for (size_t i = 0; i < count; ++i)
        slots[i] = nullptr;
    // An empty table must stop here because the search below reads specs[0].
    if (r == nullptr || count == 0)
        return;
    // A built record is searched even when create is true, so binding it again adds no second set
    // of items.
    if ((r->flags & QVData::FLAG_BUILT) != 0 || !create) {
        // One pass over the record's list: each slot takes the first item of
        // its identifier (the newest).
        size_t bound = 0;
        for (QVPropertyBase* p = r->firstProperty; p != nullptr && bound < count; p = p->next) {
            // First guess for tables without gaps: with a first identifier of 7, identifier 10
            // lands on index 3. An identifier below the first makes the subtraction meaningless,
            // so it is compared on its own, and the range test comes before specs[j] is read.
            size_t j = p->propertyId - specs[0].id;
            if (p->propertyId < specs[0].id || j >= count || specs[j].id != p->propertyId) {
                // Full search for tables with gaps. A j that stays at count means the property is
                // not in this table, which is normal because the list also holds the properties of
                // the other levels.
                j = count;
                for (size_t k = 0; k < count; ++k) {
                    if (specs[k].id == p->propertyId) {
                        j = k;
                        break;
                    }
                }
            }
            // Older duplicates find the slot taken and are not counted, so bound is the number of
            // filled slots and the loop can stop once it reaches count.
            if (j < count && slots[j] == nullptr) {
                slots[j] = p;
                ++bound;
            }
        }
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        if (r->network == nullptr)
            continue;
        QVPropertyBase* p = r->network->CreateProperty(r, specs[i].id, specs[i].size);
        // The size in the table includes the item header, so just the remainder is cleared.
        // Numbers then start at 0 and pointers at null until InitDefaults or a setter changes
        // them.
        if (p != nullptr)
            std::memset(p->Value(), 0, specs[i].size - kPropertyHeaderSize);
        // A failed creation leaves a null slot and the loop goes on; the gap shows up later
        // through SlotsValid.
        slots[i] = p;
    }
}

bool QVElecEntity::SlotsValid(QVPropertyBase* const* slots, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        if (slots[i] == nullptr || !slots[i]->IsValid())
            return false;
    }
    return true;
}

void QVElecEntity::MarkModified() const
{
    if (m_record && m_record->network != nullptr)
        m_record->network->SetStateFlags(QV_NETWORK_MODIFIED);
}

namespace {

struct EntityIssuePayload {
    int32_t code;
    uint32_t itemId;
    const char* propertyName;
};

} // namespace

int QVElecEntity::ReportIssue(int code, unsigned int, const char* name, bool nodeVariant) const
{
    // Returned when the host cannot be asked, and also when it gives an answer other than 1.
    constexpr int kStop = 4;
    if (!m_record || m_record->network == nullptr)
        return kStop;
    IQVPowerElecCalcNetwork& network = *m_record->network;
    EngineClientContext* context = network.GetClientContext();
    if (context == nullptr || context->Host() == nullptr)
        return kStop;
    IQVNetworkModelBinding* binding = network.GetModelBinding();
    // Item 0 stands for no model item. The node variant then gets a second lookup by the record's
    // id, and its request is sent even if that gives 0 as well; the other variant stops.
    uint32_t item = binding != nullptr ? binding->GetItemIdOfData(m_record.Get()) : 0;
    if (item == 0) {
        if (!nodeVariant)
            return kStop;
        item = binding != nullptr ? binding->GetItemIdOfNode(m_record->id) : 0;
    }
    EntityIssuePayload payload{code, item, name != nullptr ? name : ""};
    ClientRequest request{};
    request.code = CLIENT_REQ_ENTITY_ISSUE;
    request.requester = context;
    request.payload = &payload;
    // The request and its payload are locals, so their addresses are good just for the duration of
    // this call.
    return context->Host()->Request(&request) == 1 ? QVE_S_OK : kStop;
}

namespace detail {

namespace {

template <typename T>
std::unique_ptr<QVElecEntity> Make(QVData* record)
{
    // When memory runs out this gives an empty pointer instead of throwing, which PrototypeFor
    // checks.
    return std::unique_ptr<QVElecEntity>(new (std::nothrow) T(record));
}

} // namespace

QVElecEntityInstance::QVElecEntityInstance()
{
    auto put = [this](unsigned char type, unsigned char parent, Maker maker) {
        m_parents[type] = parent;
        m_makers[type] = maker;
    };
    // A parent has a lower number than its type, so each walk through ParentOf ends at 0. A new
    // type needs a parent that keeps this true and a number below kTypeCount.
    put(1, 0, &Make<QVElecEntity>);
    put(2, 1, &Make<QVPowerElecCalcNetworkNode>);
    put(3, 1, &Make<QVPowerElecCalcNetworkBranch>);
    put(4, 1, &Make<QVElecDevice>);
    put(5, 4, &Make<QVImpedance>);
    put(6, 4, &Make<QVNetworkFeeder>);
    put(7, 4, &Make<QVTransformer>);
    put(8, 4, &Make<QVTransformer3Windings>);
    put(9, 4, &Make<QVAsynchronousMotor>);
    put(10, 4, &Make<QVSynchronousMotor>);
    put(11, 4, &Make<QVSynchronousGenerator>);
    // The power station unit hangs directly under the root, not under the device type 4, so
    // IsDerivedFromType(4) is false for it.
    put(12, 1, &Make<QVPowerStationUnit>);
    put(13, 4, &Make<QVPowerConnection>);
    put(14, 4, &Make<QVElecDistribution>);
    put(15, 14, &Make<QVBusbar>);
}

QVElecEntityInstance::~QVElecEntityInstance() = default;

// The registry is held by a pointer that is not deleted, so it stays usable while other static
// objects are being destroyed.
QVElecEntityInstance& QVElecEntityInstance::Shared()
{
    // Built once, on first use, also when first uses race.
    static QVElecEntityInstance* const registry = new QVElecEntityInstance();
    return *registry;
}

std::unique_ptr<QVElecEntity> QVElecEntityInstance::PrototypeFor(const QVElecEntity& entity) const
{
    QVData* record = entity.GetData();
    // The type is used as an index into the makers, so 0 and values from kTypeCount upwards are
    // turned away first.
    if (record == nullptr || record->entityType == 0 || record->entityType >= kTypeCount)
        return nullptr;
    // Made without a record, so the constructors find nothing to bind yet.
    std::unique_ptr<QVElecEntity> made = m_makers[record->entityType](nullptr);
    if (!made)
        return nullptr;
    // Bound through assignment of the root, then built, so that the concrete
    // class binds every level.
    static_cast<QVElecEntity&>(*made) = QVElecEntity(record);
    // This can change the record: one that is not yet built gets its properties and defaults here,
    // while a built one is merely searched.
    made->Init(true);
    return made;
}

} // namespace detail

} // namespace qv::elec
