/*
 * Keeps one shared table from handle address to kind and locks a mutex around each access to it,
 * so that calls from several threads see a consistent set.
 */
#include "handle_registry.h"

namespace kelvrawrap {

HandleRegistry& HandleRegistry::Instance()
{
    static HandleRegistry registry;
    return registry;
}

void HandleRegistry::Add(const void* handle, HandleKind kind)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handles[handle] = kind;
}

bool HandleRegistry::Remove(const void* handle, HandleKind kind)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_handles.find(handle);
    // A handle of another kind stays registered, so the wrong destroy function cannot take it.
    if (it == m_handles.end() || it->second != kind)
        return false;
    m_handles.erase(it);
    return true;
}

bool HandleRegistry::Contains(const void* handle, HandleKind kind) const
{
    if (handle == nullptr)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_handles.find(handle);
    return it != m_handles.end() && it->second == kind;
}

} // namespace kelvrawrap
