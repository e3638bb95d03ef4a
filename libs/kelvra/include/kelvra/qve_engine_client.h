// The host's client interface and the engine's shared, reference-counted wrapper of it.
#pragma once

#include <cstddef>
#include <cstdint>

#include <qv/core/logger.h>
#include <qv/core/refcounted.h>

#include "kelvra/kelvra_export.h"
#include "kelvra/qve_result_codes.h"

namespace qv::elec {

class EngineClientContext;

// Request codes that the engine sends to a host.
enum eClientRequestCode : uint32_t {
    CLIENT_REQ_ALLOCATOR = 138,
    CLIENT_REQ_LOGGER = 139,
    CLIENT_REQ_IZ_DATA_CHECK = 228,
    CLIENT_REQ_ENTITY_ISSUE = 229,
    CLIENT_REQ_NETWORK_NOTICE = 230,
    CLIENT_REQ_VOLTAGE_FACTORS = 1731,
};

// Request record built by the engine on its stack; the host must not keep it.
struct ClientRequest {
    uint32_t code;
    EngineClientContext* requester;
    uint8_t reserved0[8];
    void* payload;
    uint32_t reserved1;
};

using AllocateFunction = void* (*)(size_t size);
using FreeFunction = void (*)(void* block);

// Payload of request 138 (and 139): where the context keeps its functions.
struct AllocatorFunctions {
    AllocateFunction* allocateSlot;
    FreeFunction* freeSlot;
};

// Allocator object: slot 0 allocates (size, 0), slot 1 frees.
class IQVAllocator {
public:
    virtual void* Allocate(size_t size, uint32_t flags) = 0;
    virtual void Free(void* block) = 0;

protected:
    ~IQVAllocator() = default;
};

// Implemented by the host. The answer of a request is pointer-sized: request
// 139 answers the host's logger address (0 for none).
class KELVRA_API ICalcEngineClient {
public:
    static constexpr uint32_t kEngineContextType = 0x9E700000u;

    virtual intptr_t Request(ClientRequest* request) = 0;
    virtual uint32_t GetClientType();

protected:
    virtual ~ICalcEngineClient();
};

enum AllocatorMode : uint32_t {
    ALLOC_LIBRARY_HEAP = 0,
    ALLOC_OBJECT = 1,
    ALLOC_HOST_FUNCTIONS = 2,
};

// Shared by every engine object made for one host. Created with a use count of 1.
class KELVRA_API EngineClientContext final : public ICalcEngineClient, public qv::core::QVRefCounted {
public:
    // A new context around the host (asks it for its allocator and its logger);
    // null when memory runs out.
    static EngineClientContext* Create(ICalcEngineClient* host);

    intptr_t Request(ClientRequest* request) override;
    uint32_t GetClientType() override;

    // Memory of the managers; the same mode frees as allocated.
    void* Allocate(size_t size);
    void Free(void* block);

    uint32_t State() const { return m_state; }
    ICalcEngineClient* Host() const { return m_host; }
    AllocatorMode Mode() const { return m_allocatorMode; }
    qv::core::QVLogger* Logger() const { return m_logger; }

private:
    explicit EngineClientContext(ICalcEngineClient* host);
    ~EngineClientContext() override;

    uint32_t m_state = 0;
    ICalcEngineClient* m_host = nullptr;
    AllocatorMode m_allocatorMode = ALLOC_LIBRARY_HEAP;
    IQVAllocator* m_allocatorObject = nullptr;
    AllocateFunction m_allocate = nullptr;
    FreeFunction m_free = nullptr;
    qv::core::QVLogger* m_logger = nullptr;
};

// The rule every factory applies to its client argument: null for a null
// client; the client itself, with one more reference, when it is an engine
// context; otherwise a new context around it (null when that fails).
KELVRA_API EngineClientContext* AcquireEngineContext(ICalcEngineClient* client);
// Gives back a reference taken by AcquireEngineContext (null is ignored).
KELVRA_API void ReleaseEngineContext(EngineClientContext* context);

// The category of every engine message.
constexpr int32_t kEngineLogCategory = 4;

// Formatted line through the context's logger; nothing without a logger, when
// the category is muted or the verbosity exceeds the logger's.
KELVRA_API void LogFormatted(EngineClientContext* context, int32_t category, uint32_t verbosity, int32_t unused,
                             const char* file, int32_t line, const char* format, ...)
    __attribute__((format(printf, 7, 8)));
// Fixed message in category 4 with verbosity 0.
KELVRA_API void LogFixed(EngineClientContext* context, const char* text, const char* file, int32_t line);

// The message of a caught allocation failure.
constexpr const char* kBadAllocMessage = "Bad_alloc caught: %s";

} // namespace qv::elec
