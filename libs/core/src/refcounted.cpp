/*
 * Two base classes that count their users and end the object when the count reaches 0. They differ
 * in how the memory goes back: one uses delete, the other runs the destructor and calls free.
 */
#include <qv/core/refcounted.h>

#include <cstdlib>

namespace qv::core {

// The creator holds the first reference, so one Release without any AddRef destroys the object.
QVRefCounted::QVRefCounted() : m_useCount(1) {}
QVRefCounted::QVRefCounted(const QVRefCounted& other) : m_useCount(other.m_useCount) {}
QVRefCounted::QVRefCounted(QVRefCounted&& other) noexcept : m_useCount(other.m_useCount) {}
QVRefCounted& QVRefCounted::operator=(const QVRefCounted& other)
{
    m_useCount = other.m_useCount;
    return *this;
}
QVRefCounted& QVRefCounted::operator=(QVRefCounted&& other) noexcept
{
    m_useCount = other.m_useCount;
    return *this;
}
QVRefCounted::~QVRefCounted() = default;

void QVRefCounted::AddRef() { ++m_useCount; }

void QVRefCounted::Release()
{
    // A Release on a count of 0 wraps the count and destroys nothing.
    if (--m_useCount == 0)
        delete this;
}

std::uint32_t QVRefCounted::GetUseCount() const { return m_useCount; }

QVPlacementRefCounted::QVPlacementRefCounted() : m_useCount(1) {}
QVPlacementRefCounted::QVPlacementRefCounted(const QVPlacementRefCounted& other) : m_useCount(other.m_useCount) {}
QVPlacementRefCounted::QVPlacementRefCounted(QVPlacementRefCounted&& other) noexcept : m_useCount(other.m_useCount) {}
QVPlacementRefCounted& QVPlacementRefCounted::operator=(const QVPlacementRefCounted& other)
{
    m_useCount = other.m_useCount;
    return *this;
}
QVPlacementRefCounted& QVPlacementRefCounted::operator=(QVPlacementRefCounted&& other) noexcept
{
    m_useCount = other.m_useCount;
    return *this;
}
QVPlacementRefCounted::~QVPlacementRefCounted() = default;

void QVPlacementRefCounted::AddRef() { ++m_useCount; }

// The object must have been built at the start of a block from malloc, since that address is
// passed to free. After the last Release the pointer is dead.
void QVPlacementRefCounted::Release()
{
    if (--m_useCount == 0) {
        // The most derived object starts at the block's address for single inheritance;
        // dynamic_cast<void*> finds it in every case.
        void* block = dynamic_cast<void*>(this);
        // Ends the object but keeps its memory, which free takes next. The block address is found
        // beforehand because dynamic_cast needs a living object.
        this->~QVPlacementRefCounted();
        std::free(block);
    }
}

std::uint32_t QVPlacementRefCounted::GetUseCount() const { return m_useCount; }

} // namespace qv::core
