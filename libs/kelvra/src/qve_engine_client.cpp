/*
 * Wraps a host client in a reference-counted context that supplies memory functions and a logger
 * to the calculation code. The constructor asks the host for both once, and later calls use the
 * stored answers. AcquireEngineContext shares an existing context or wraps a plain client, and
 * each successful acquire needs one ReleaseEngineContext. Log calls pass through MayWrite before
 * any text is formatted.
 */
#include "kelvra/qve_engine_client.h"

#include <cstdarg>
#include <cstdlib>
#include <new>

namespace qv::elec {

uint32_t ICalcEngineClient::GetClientType() { return 0; }
ICalcEngineClient::~ICalcEngineClient() = default;

EngineClientContext::EngineClientContext(ICalcEngineClient* host)
    : m_state(0),
      m_host(host),
      m_allocatorMode(ALLOC_LIBRARY_HEAP),
      m_allocatorObject(nullptr),
      m_allocate(&std::malloc),
      m_free(&std::free),
      m_logger(nullptr)
{
    if (m_host != nullptr) {
        // The host writes its functions straight into the members through these pointers.
        AllocatorFunctions functions{&m_allocate, &m_free};
        ClientRequest request{};
        request.code = CLIENT_REQ_ALLOCATOR;
        request.requester = this;
        request.payload = &functions;
        const intptr_t answer = m_host->Request(&request);
        if (answer != 0 && m_allocate != nullptr && m_free != nullptr) {
            m_allocatorMode = ALLOC_HOST_FUNCTIONS;
        } else {
            // The host may have replaced just one of the two, so both are reset; a mixed pair
            // would free memory with the wrong function.
            m_allocate = &std::malloc;
            m_free = &std::free;
        }
        request.code = CLIENT_REQ_LOGGER;
        m_logger = reinterpret_cast<qv::core::QVLogger*>(m_host->Request(&request));
    }
    m_state = 1;
}

EngineClientContext::~EngineClientContext() { m_state = 0; }

EngineClientContext* EngineClientContext::Create(ICalcEngineClient* host)
{
    return new (std::nothrow) EngineClientContext(host);
}

// Forwards to the wrapped host, so a context can stand in for the client itself; without a host
// the answer is 0.
intptr_t EngineClientContext::Request(ClientRequest* request)
{
    return m_host != nullptr ? m_host->Request(request) : 0;
}

uint32_t EngineClientContext::GetClientType() { return kEngineContextType; }

void* EngineClientContext::Allocate(size_t size)
{
    switch (m_allocatorMode) {
    case ALLOC_HOST_FUNCTIONS: return m_allocate(size);
    case ALLOC_OBJECT: return m_allocatorObject ? m_allocatorObject->Allocate(size, 0) : nullptr;
    default: return std::malloc(size);
    }
}

void EngineClientContext::Free(void* block)
{
    switch (m_allocatorMode) {
    case ALLOC_HOST_FUNCTIONS: m_free(block); break;
    case ALLOC_OBJECT:
        if (m_allocatorObject)
            m_allocatorObject->Free(block);
        break;
    default: std::free(block); break;
    }
}

EngineClientContext* AcquireEngineContext(ICalcEngineClient* client)
{
    if (client == nullptr)
        return nullptr;
    // This type value is the sole basis for the cast below, so no other client class may return
    // it.
    if (client->GetClientType() == ICalcEngineClient::kEngineContextType) {
        auto* context = static_cast<EngineClientContext*>(client);
        context->AddRef();
        return context;
    }
    // A failed creation gives null, just as a null client does, so callers must cope with having
    // no context.
    return EngineClientContext::Create(client);
}

void ReleaseEngineContext(EngineClientContext* context)
{
    if (context != nullptr)
        context->Release();
}

namespace {
bool MayWrite(EngineClientContext* context, int32_t category, uint32_t verbosity)
{
    if (context == nullptr || context->Logger() == nullptr)
        return false;
    qv::core::QVLogger* logger = context->Logger();
    const auto cat = static_cast<qv::core::QVLogger::eCategory>(category);
    if (!logger->IsCategoryEnabled(cat))
        return false;
    const int32_t allowed = logger->GetUserValue();
    // A negative level blocks everything and must be tested before the cast, which would turn -1
    // into a huge limit. With a level of 2, verbosity 2 is written and 3 is dropped.
    return allowed >= 0 && verbosity <= static_cast<uint32_t>(allowed);
}
} // namespace

void LogFormatted(EngineClientContext* context, int32_t category, uint32_t verbosity, int32_t, const char* file,
                  int32_t line, const char* format, ...)
{
    if (format == nullptr || !MayWrite(context, category, verbosity))
        return;
    va_list args;
    va_start(args, format);
    context->Logger()->FormatLogStringV(static_cast<qv::core::QVLogger::eCategory>(category), file, line, format, args);
    va_end(args);
}

// Uses verbosity 0, so any level from 0 up lets the text through once the category is enabled. The
// text goes to LogString unformatted, so percent signs need no escaping.
void LogFixed(EngineClientContext* context, const char* text, const char* file, int32_t line)
{
    if (text == nullptr || !MayWrite(context, kEngineLogCategory, 0))
        return;
    context->Logger()->LogString(text, static_cast<qv::core::QVLogger::eCategory>(kEngineLogCategory), file, line);
}

} // namespace qv::elec
