// Root of the engine's entities: typed views over one property record of a
// calculation network. Entities own nothing; the network owns the records.
#pragma once

#include <complex>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "kelvra/kelvra_export.h"
#include "kelvra/qv_wrapper.h"
#include "kelvra/qve_data.h"
#include "kelvra/qve_result_codes.h"

namespace qv::elec {

class IQVPowerElecCalcNetwork;

// Device type codes.
using eDeviceType = uint16_t;
constexpr eDeviceType QV_DEVTYPE_NONE = 0;
constexpr eDeviceType QV_DEVTYPE_SYNCHRONOUS_GENERATOR = 101;
constexpr eDeviceType QV_DEVTYPE_NETWORK_FEEDER = 102;
constexpr eDeviceType QV_DEVTYPE_TRANSFORMER = 202;
constexpr eDeviceType QV_DEVTYPE_TRANSFORMER_3W = 203;
constexpr eDeviceType QV_DEVTYPE_ASYNCHRONOUS_MOTOR = 401;
constexpr eDeviceType QV_DEVTYPE_SYNCHRONOUS_MOTOR = 402;
constexpr eDeviceType QV_DEVTYPE_IMPEDANCE = 500;
constexpr eDeviceType QV_DEVTYPE_DISTRIBUTION = 600;
constexpr eDeviceType QV_DEVTYPE_BUSBAR = 610;
constexpr eDeviceType QV_DEVTYPE_POWER_CONNECTION = 701;

// Which branch of a device a network branch stands for.
using eDeviceBranchType = uint16_t;
constexpr eDeviceBranchType QV_DBT_NONE = 0;
constexpr eDeviceBranchType QV_DBT_3W_AB = 11;
constexpr eDeviceBranchType QV_DBT_3W_AC = 12;
constexpr eDeviceBranchType QV_DBT_3W_BC = 13;
constexpr eDeviceBranchType QV_DBT_3W_A_STAR = 21;
constexpr eDeviceBranchType QV_DBT_3W_B_STAR = 22;
constexpr eDeviceBranchType QV_DBT_3W_C_STAR = 23;

// Declared property of an entity class: identifier and item size.
struct QVPropertySpec {
    uint32_t id;
    uint16_t size;
};

template <typename T>
constexpr uint16_t PropertyItemSize()
{
    return static_cast<uint16_t>(kPropertyHeaderSize + sizeof(T));
}

class KELVRA_API QVElecEntity {
public:
    QVElecEntity(QVData* record = nullptr);
    QVElecEntity(const QVElecEntity&) = default;
    QVElecEntity& operator=(const QVElecEntity&) = default;
    QVElecEntity(QVElecEntity&& other) noexcept = default;
    QVElecEntity& operator=(QVElecEntity&& other) noexcept = default;
    virtual ~QVElecEntity();

    static unsigned char TYPE() { return 1; }
    static unsigned char PARENTTYPE() { return 0; }

    // Without a record: type 0, id -1, derived from nothing.
    unsigned char GetType() const { return m_record ? m_record->entityType : 0; }
    bool IsDerivedFromType(unsigned char type) const;
    int GetId() const { return m_record ? m_record->id : -1; }
    IQVPowerElecCalcNetwork& GetNetwork() const { return *m_record->network; }
    QVData* GetData() const { return m_record.Get(); }

    bool operator==(const QVElecEntity& other) const
    {
        return this == &other || m_record.Get() == other.m_record.Get();
    }
    bool operator!=(const QVElecEntity& other) const { return !(*this == other); }

    virtual bool IsValid() const;
    virtual bool AreDataValidForShortCircuitCalculations() const;
    virtual const char* GetClassificationEntityPropertyId(unsigned int propertyId) const;
    virtual int DealWithEntityIssue(int code, unsigned int propertyId) const;
    // Binds the record's properties; with build, creates those a record that
    // was never built lacks and marks it built.
    virtual void Init(bool build);

protected:
    virtual void AfterInit();
    // Binds this level's properties, then (with build) the parents' levels.
    virtual void BindChain(bool build);
    // Values a record receives once, when it is first built.
    virtual void InitDefaults();

    bool IsBuilded() const;
    void SetBuilded();
    unsigned int PropertyCount() const;

    // The record checks of the validity rule (bound, usable, owned, built).
    bool IsRecordUsable() const;
    void BindProperties(QVPropertyBase** slots, const QVPropertySpec* specs, size_t count, bool create);
    static bool SlotsValid(QVPropertyBase* const* slots, size_t count);
    // Marks the owning network modified.
    void MarkModified() const;
    // Sends the host an issue report about a property; 2 go on, 4 stop.
    int ReportIssue(int code, unsigned int propertyId, const char* name, bool nodeVariant) const;

    // An unbound property reads as zero and refuses writes.
    template <typename T>
    static T ReadValue(const QVPropertyBase* p)
    {
        if (p == nullptr)
            return T{};
        T v;
        std::memcpy(&v, p->Value(), sizeof(T));
        return v;
    }
    template <typename T>
    QVResult WriteValue(QVPropertyBase* p, const T& v) const
    {
        if (p == nullptr)
            return QVE_E_FAIL;
        if (ReadValue<T>(p) == v)
            return QVE_S_UNCHANGED;
        std::memcpy(p->Value(), &v, sizeof(T));
        MarkModified();
        return QVE_S_OK;
    }

    qv::core::QVWrapper<QVData> m_record;
};

namespace detail {

// Process-wide table of the entity types: parent of each type and the maker
// of an entity of its class.
class KELVRA_API QVElecEntityInstance {
public:
    static constexpr int kTypeCount = 16;
    using Maker = std::unique_ptr<QVElecEntity> (*)(QVData* record);

    static QVElecEntityInstance& Shared();

    unsigned char ParentOf(unsigned char type) const { return type < kTypeCount ? m_parents[type] : 0; }
    // An entity of the record's concrete class, bound to the record and built;
    // owned by the caller (never shared between calls). Null for a record
    // without a known type.
    std::unique_ptr<QVElecEntity> PrototypeFor(const QVElecEntity& entity) const;
    virtual ~QVElecEntityInstance();

private:
    QVElecEntityInstance();
    unsigned char m_parents[kTypeCount] = {};
    Maker m_makers[kTypeCount] = {};
};

} // namespace detail

// Typed getter and setter of a declared property held in slot `slot`.
#define QVE_ENTITY_PROPERTY(Type, Getter, Setter, slot) \
    Type Getter() const { return ReadValue<Type>(m_props[slot]); } \
    QVResult Setter(Type const& value) { return WriteValue<Type>(m_props[slot], value); }

} // namespace qv::elec
