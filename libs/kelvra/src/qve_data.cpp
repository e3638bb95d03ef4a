/*
 * Hands out QVData records and variable-size property items from linked memory blocks, taken
 * through the engine context or from malloc when there is none. Both managers build on
 * QVBlockPool: an allocation tries the free list, then the head block, and only then adds a block.
 * Freed elements return to the free list, while their memory is given back when the pool is
 * destroyed. A record heads a chain of properties, so ReleaseProperties has to run before
 * FreeData, which reuses the chain pointer as a free-list link.
 */
#include "kelvra/qve_data.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace qv::elec {

namespace {

// The null test must match the one in FreeThrough: a block from malloc has to go back to free, and
// one from the context to that same context.
void* AllocateThrough(EngineClientContext* context, size_t size)
{
    return context != nullptr ? context->Allocate(size) : std::malloc(size);
}

void FreeThrough(EngineClientContext* context, void* block)
{
    if (context != nullptr)
        context->Free(block);
    else
        std::free(block);
}

} // namespace

// ---- QVData ----

bool QVData::IsValid() const { return id >= 0 && entityType != 0 && (flags & FLAG_IN_USE) != 0; }

// AddProperty puts items at the front of the chain, so among duplicate ids the one added last is
// found.
QVPropertyBase* QVData::GetProperty(uint32_t propertyId) const
{
    for (QVPropertyBase* p = firstProperty; p != nullptr; p = p->next)
        if (p->propertyId == propertyId)
            return p;
    return nullptr;
}

uint32_t QVData::PropertyCount() const
{
    uint32_t n = 0;
    for (const QVPropertyBase* p = firstProperty; p != nullptr; p = p->next)
        ++n;
    return n;
}

// ---- QVBlockPool ----

QVBlockPool::QVBlockPool(ICalcEngineClient* client, uint32_t blockCapacity)
    : m_context(AcquireEngineContext(client)), m_blockCapacity(blockCapacity)
{}

QVBlockPool::~QVBlockPool()
{
    QVBlockHeader* block = m_head;
    while (block != nullptr) {
        // The link lives inside the block, so it is read before the block is freed.
        QVBlockHeader* next = block->next;
        FreeThrough(m_context, block);
        block = next;
    }
    m_head = nullptr;
    // Released only after the loop, because the blocks are freed through this context.
    ReleaseEngineContext(m_context);
    m_context = nullptr;
}

// A negative n means the configured capacity. Units are whatever BlockBytes of the derived manager
// takes: records for QVDataMgr, bytes for QVPropertyMgr. The new block becomes the head, the only
// block in which the allocators look for room.
QVResult QVBlockPool::AddBlock(int32_t n)
{
    const uint32_t units = n < 0 ? m_blockCapacity : static_cast<uint32_t>(n);
    const size_t bytes = BlockBytes(units);
    void* memory = AllocateThrough(m_context, bytes);
    if (memory == nullptr)
        return QVE_E_BLOCK_ALLOC;
    std::memset(memory, 0, bytes);
    auto* block = static_cast<QVBlockHeader*>(memory);
    block->capacity = units;
    block->used = 0;
    block->next = m_head;
    m_head = block;
    return QVE_S_OK;
}

uint32_t QVBlockPool::Capacity() const
{
    uint32_t total = 0;
    for (const QVBlockHeader* b = m_head; b != nullptr; b = b->next)
        total += b->capacity;
    return total;
}

// ---- Interfaces ----

IQVDataMgr::~IQVDataMgr() = default;
IQVPropertyMgr::~IQVPropertyMgr() = default;

IQVDataMgr* IQVDataMgr::Create(ICalcEngineClient* client, uint32_t recordsPerBlock)
{
    return new (std::nothrow) QVDataMgr(client, recordsPerBlock);
}

IQVPropertyMgr* IQVPropertyMgr::Create(ICalcEngineClient* client, uint32_t bytesPerBlock)
{
    return new (std::nothrow) QVPropertyMgr(client, bytesPerBlock);
}

// ---- QVDataMgr ----

QVDataMgr::QVDataMgr(ICalcEngineClient* client, uint32_t recordsPerBlock) : QVBlockPool(client, recordsPerBlock) {}
QVDataMgr::~QVDataMgr() = default;

void QVDataMgr::Destroy() { delete this; }

uint32_t QVDataMgr::SetBlockCapacity(uint32_t n)
{
    // Affects blocks added later; existing ones keep the capacity stored in their header.
    m_blockCapacity = n;
    return n;
}

size_t QVDataMgr::BlockBytes(uint32_t n) const { return sizeof(QVData) * n + sizeof(QVBlockHeader); }

QVData* QVDataMgr::AllocData(uint8_t entityType, IQVPowerElecCalcNetwork* network)
{
    QVData* record = nullptr;
    if (m_freeList != nullptr) {
        record = m_freeList;
        // A free record keeps the link to the next free one in firstProperty, so it is read here
        // before the field is cleared below.
        m_freeList = reinterpret_cast<QVData*>(record->firstProperty);
    } else {
        if (m_head == nullptr || m_head->used >= m_head->capacity) {
            if (m_blockCapacity == 0 || Failed(AddBlock(-1)))
                return nullptr;
        }
        record = reinterpret_cast<QVData*>(Storage(m_head)) + m_head->used;
        ++m_head->used;
    }
    // The id is not set here: it is 0 on both paths, through the zeroed block or through FreeData.
    record->entityType = entityType;
    record->flags = QVData::FLAG_IN_USE;
    record->network = network;
    record->firstProperty = nullptr;
    return record;
}

QVResult QVDataMgr::FreeData(QVData* data)
{
    if (data == nullptr)
        return QVE_S_UNCHANGED;
    data->id = 0;
    data->flags = 0;
    data->entityType = 0;
    data->network = nullptr;
    // Overwrites the head of the property chain, so items still attached would no longer be
    // reachable from this record.
    data->firstProperty = reinterpret_cast<QVPropertyBase*>(m_freeList);
    m_freeList = data;
    return QVE_S_UNCHANGED;
}

uint32_t QVDataMgr::GetCapacity() const { return Capacity(); }

QVBlockHeader* QVDataMgr::FindBlock(const void* element) const
{
    const auto* p = static_cast<const unsigned char*>(element);
    for (QVBlockHeader* b = m_head; b != nullptr; b = b->next) {
        // The range covers the whole capacity, so a slot not yet handed out matches too; the
        // remainder test rejects pointers into the middle of a record.
        const unsigned char* start = Storage(b);
        if (p >= start && p < start + sizeof(QVData) * b->capacity &&
            static_cast<size_t>(p - start) % sizeof(QVData) == 0)
            return b;
    }
    return nullptr;
}

// ---- QVPropertyMgr ----

QVPropertyMgr::QVPropertyMgr(ICalcEngineClient* client, uint32_t bytesPerBlock) : QVBlockPool(client, bytesPerBlock) {}
QVPropertyMgr::~QVPropertyMgr() = default;

void QVPropertyMgr::Destroy() { delete this; }

uint32_t QVPropertyMgr::SetBlockCapacity(uint32_t n)
{
    m_blockCapacity = n;
    return n;
}

size_t QVPropertyMgr::BlockBytes(uint32_t n) const { return static_cast<size_t>(n) + sizeof(QVBlockHeader); }

// The size stays untouched, because AddProperty matches free items by it and FindBlock needs it to
// step over them.
void QVPropertyMgr::PushFree(QVPropertyBase* item)
{
    item->propertyId = 0;
    item->next = m_freeList;
    m_freeList = item;
}

QVPropertyBase* QVPropertyMgr::AddProperty(QVData* data, uint32_t propertyId, uint32_t size)
{
    // The size includes the header and is stored in 16 bits, hence both limits.
    if (data == nullptr || size < kPropertyHeaderSize || size > 0xFFFFu)
        return nullptr;
    QVPropertyBase* item = nullptr;
    // An item freed with exactly this size is reused first.
    for (QVPropertyBase** link = &m_freeList; *link != nullptr; link = &(*link)->next) {
        if ((*link)->size == size) {
            item = *link;
            *link = item->next;
            item->next = nullptr;
            break;
        }
    }
    if (item == nullptr) {
        const uint32_t carved = CarvedSize(size);
        // An item never fills a block to its last byte, and never spans blocks.
        if (carved >= m_blockCapacity)
            return nullptr;
        // With a capacity of 80 and items carved at 40, the first fits at offset 0; the second
        // would give 40 + 40 >= 80 and starts a new block.
        if (m_head == nullptr || m_head->used + carved >= m_head->capacity) {
            if (Failed(AddBlock(-1)))
                return nullptr;
        }
        item = reinterpret_cast<QVPropertyBase*>(Storage(m_head) + m_head->used);
        m_head->used += carved;
        item->size = static_cast<uint16_t>(size);
    }
    item->propertyId = propertyId;
    item->next = data->firstProperty;
    data->firstProperty = item;
    return item;
}

void QVPropertyMgr::ReleaseProperties(QVData* data)
{
    if (data == nullptr)
        return;
    QVPropertyBase* p = data->firstProperty;
    while (p != nullptr) {
        // PushFree redirects next to the free list, so the successor is saved first.
        QVPropertyBase* next = p->next;
        PushFree(p);
        p = next;
    }
    data->firstProperty = nullptr;
}

void QVPropertyMgr::RemoveProperty(QVData* data, QVPropertyBase* property)
{
    if (data == nullptr || property == nullptr)
        return;
    for (QVPropertyBase** link = &data->firstProperty; *link != nullptr; link = &(*link)->next) {
        if (*link == property) {
            *link = property->next;
            // Comes after the unlinking, since PushFree overwrites property->next. A property that
            // is not in this chain is left alone.
            PushFree(property);
            return;
        }
    }
}

uint32_t QVPropertyMgr::GetCapacity() const { return Capacity(); }

QVBlockHeader* QVPropertyMgr::FindBlock(const void* element) const
{
    for (QVBlockHeader* b = m_head; b != nullptr; b = b->next) {
        const unsigned char* start = Storage(b);
        for (uint32_t offset = 0; offset < b->used;) {
            const auto* item = reinterpret_cast<const QVPropertyBase*>(start + offset);
            if (item == element)
                return b;
            // A zero size cannot lead to the next item, so the walk leaves this block and goes on
            // with the next one.
            if (item->size == 0)
                break;
            offset += CarvedSize(item->size);
        }
    }
    return nullptr;
}

} // namespace qv::elec
