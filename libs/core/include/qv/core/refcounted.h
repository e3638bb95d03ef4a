#pragma once
// Reference-counted bases of the libraries' objects. Counts are plain (not atomic):
// an object shared between threads needs the caller's lock around AddRef/Release.
#include <cstdint>

#include <qv/core/export.h>

namespace qv::core {

class QV_CORE_API QVRefCounted {
public:
    QVRefCounted();
    QVRefCounted(const QVRefCounted& other);
    QVRefCounted(QVRefCounted&& other) noexcept;
    QVRefCounted& operator=(const QVRefCounted& other);
    QVRefCounted& operator=(QVRefCounted&& other) noexcept;

    virtual void AddRef();
    // Drops one reference; the last one deletes the object.
    virtual void Release();

    std::uint32_t GetUseCount() const;

protected:
    virtual ~QVRefCounted();

    std::uint32_t m_useCount;
};

// Base for objects constructed into a malloc'ed block (placement new): the last
// Release runs the destructor and gives the block back with free().
class QV_CORE_API QVPlacementRefCounted {
public:
    QVPlacementRefCounted();
    QVPlacementRefCounted(const QVPlacementRefCounted& other);
    QVPlacementRefCounted(QVPlacementRefCounted&& other) noexcept;
    QVPlacementRefCounted& operator=(const QVPlacementRefCounted& other);
    QVPlacementRefCounted& operator=(QVPlacementRefCounted&& other) noexcept;

    virtual void AddRef();
    virtual void Release();

    std::uint32_t GetUseCount() const;

    virtual ~QVPlacementRefCounted();

protected:
    std::uint32_t m_useCount;
};

} // namespace qv::core
