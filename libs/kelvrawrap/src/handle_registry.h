// Registry of the live handles that the wrapper handed out, so that every flat
// function can refuse a null, foreign or already destroyed handle.
#pragma once

#include <mutex>
#include <unordered_map>

namespace kelvrawrap {

enum class HandleKind { ArcFlash, AdmissibleCurrent, DesignStandard };

class HandleRegistry {
public:
    static HandleRegistry& Instance();

    void Add(const void* handle, HandleKind kind);
    // True when the handle was live (and is now removed).
    bool Remove(const void* handle, HandleKind kind);
    bool Contains(const void* handle, HandleKind kind) const;

private:
    mutable std::mutex m_mutex;
    std::unordered_map<const void*, HandleKind> m_handles;
};

} // namespace kelvrawrap
