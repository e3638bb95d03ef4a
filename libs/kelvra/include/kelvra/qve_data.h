// Property records of the engine's entities and their pool allocators.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kelvra/kelvra_export.h"
#include "kelvra/qve_engine_client.h"
#include "kelvra/qve_result_codes.h"

namespace qv::elec {

class IQVPowerElecCalcNetwork;
struct QVPropertyBase;

// One record per entity; its properties form a singly linked list.
struct KELVRA_API QVData {
    static constexpr uint16_t FLAG_IN_USE = 0x1;
    static constexpr uint16_t FLAG_BUILT = 0x2;

    int32_t id; // negative: not valid; 0 when handed out
    uint16_t flags;
    uint8_t entityType; // 0 = none
    uint8_t reserved;
    IQVPowerElecCalcNetwork* network; // owning calculation network
    QVPropertyBase* firstProperty;    // head of the list; free-list link in a freed record

    bool IsValid() const;
    // The first property of the id in list order (the one added last), or null.
    QVPropertyBase* GetProperty(uint32_t propertyId) const;
    uint32_t PropertyCount() const;
};

// Header of a property item; the value follows the header. Sizes count the
// whole item, header included.
struct KELVRA_API QVPropertyBase {
    uint32_t propertyId; // 0 in a freed item
    uint16_t size;
    uint16_t unused;
    QVPropertyBase* next;

    bool IsValid() const { return size != 0; }
    void* Value() { return this + 1; }
    const void* Value() const { return this + 1; }
};

// Smallest item: the header alone. Values start 8-byte aligned after it.
constexpr uint32_t kPropertyHeaderSize = sizeof(QVPropertyBase);
static_assert(kPropertyHeaderSize % 8 == 0);

// Header of a memory block of the pools; the storage follows.
struct QVBlockHeader {
    QVBlockHeader* next;
    uint32_t capacity; // records or bytes
    uint32_t used;
};
static_assert(sizeof(QVBlockHeader) % 8 == 0);

// List of memory blocks allocated through an engine client context.
class KELVRA_API QVBlockPool {
public:
    // The block whose storage holds that exact element, or null.
    virtual QVBlockHeader* FindBlock(const void* element) const = 0;
    // Bytes to allocate for a block of n units.
    virtual size_t BlockBytes(uint32_t n) const = 0;

    // Adds a zero-filled block of n units (negative: the block capacity) at the
    // head: 2, or 0x80010002 when memory runs out.
    QVResult AddBlock(int32_t n);
    // Sum of the capacities of all blocks.
    uint32_t Capacity() const;

protected:
    QVBlockPool(ICalcEngineClient* client, uint32_t blockCapacity);
    virtual ~QVBlockPool();
    QVBlockPool(const QVBlockPool&) = delete;
    QVBlockPool& operator=(const QVBlockPool&) = delete;

    static unsigned char* Storage(QVBlockHeader* block) { return reinterpret_cast<unsigned char*>(block + 1); }
    static const unsigned char* Storage(const QVBlockHeader* block)
    {
        return reinterpret_cast<const unsigned char*>(block + 1);
    }

    EngineClientContext* m_context = nullptr;
    uint32_t m_blockCapacity = 0;
    QVBlockHeader* m_head = nullptr;
};

class KELVRA_API IQVDataMgr {
public:
    virtual void Destroy() = 0;
    virtual uint32_t SetBlockCapacity(uint32_t n) = 0;
    virtual QVData* AllocData(uint8_t entityType, IQVPowerElecCalcNetwork* network) = 0;
    virtual QVResult FreeData(QVData* data) = 0;
    virtual uint32_t GetCapacity() const = 0;
    virtual ~IQVDataMgr();

    static IQVDataMgr* Create(ICalcEngineClient* client, uint32_t recordsPerBlock);
};

class KELVRA_API IQVPropertyMgr {
public:
    virtual void Destroy() = 0;
    virtual uint32_t SetBlockCapacity(uint32_t n) = 0;
    virtual QVPropertyBase* AddProperty(QVData* data, uint32_t propertyId, uint32_t size) = 0;
    virtual void ReleaseProperties(QVData* data) = 0;
    virtual void RemoveProperty(QVData* data, QVPropertyBase* property) = 0;
    virtual uint32_t GetCapacity() const = 0;
    virtual ~IQVPropertyMgr();

    static IQVPropertyMgr* Create(ICalcEngineClient* client, uint32_t bytesPerBlock);
};

// The data manager; a network embeds one.
class KELVRA_API QVDataMgr final : public IQVDataMgr, public QVBlockPool {
public:
    QVDataMgr(ICalcEngineClient* client, uint32_t recordsPerBlock);
    ~QVDataMgr() override;

    void Destroy() override;
    uint32_t SetBlockCapacity(uint32_t n) override;
    QVData* AllocData(uint8_t entityType, IQVPowerElecCalcNetwork* network) override;
    QVResult FreeData(QVData* data) override;
    uint32_t GetCapacity() const override;

    QVBlockHeader* FindBlock(const void* element) const override;
    size_t BlockBytes(uint32_t n) const override;

private:
    QVData* m_freeList = nullptr;
};

// The property manager; a network embeds one.
class KELVRA_API QVPropertyMgr final : public IQVPropertyMgr, public QVBlockPool {
public:
    QVPropertyMgr(ICalcEngineClient* client, uint32_t bytesPerBlock);
    ~QVPropertyMgr() override;

    void Destroy() override;
    uint32_t SetBlockCapacity(uint32_t n) override;
    QVPropertyBase* AddProperty(QVData* data, uint32_t propertyId, uint32_t size) override;
    void ReleaseProperties(QVData* data) override;
    void RemoveProperty(QVData* data, QVPropertyBase* property) override;
    uint32_t GetCapacity() const override;

    QVBlockHeader* FindBlock(const void* element) const override;
    size_t BlockBytes(uint32_t n) const override;

    // Room an item of this size takes in a block (a multiple of 8).
    static uint32_t CarvedSize(uint32_t size) { return (size + 7u) & ~7u; }

private:
    void PushFree(QVPropertyBase* item);
    QVPropertyBase* m_freeList = nullptr;
};

} // namespace qv::elec
