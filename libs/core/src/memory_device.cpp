/*
 * Keeps a byte buffer that is read and written like a file through one cursor. The memory is
 * either borrowed, with m_capacity at 0, or owned and obtained from malloc; FreeOwned gives back
 * only the second kind. A write first has GrowDataPtr make room, then copies and moves the cursor.
 * The cursor stays between 0 and m_size, and the unsigned subtraction in ReadBytes depends on
 * that.
 */
#include <qv/core/iodevice.h>

#include <cstdlib>
#include <cstring>

namespace qv::core {

QVIODevice::QVIODevice() = default;
QVIODevice::QVIODevice(const QVIODevice&) {}
QVIODevice& QVIODevice::operator=(const QVIODevice&) { return *this; }
QVIODevice::~QVIODevice() = default;

std::uint32_t QVIODevice::GetCursorPos() const { return const_cast<QVIODevice*>(this)->MoveCursor(0, eCurrent); }

QVMemoryDevice::QVMemoryDevice() = default;

// Borrows the caller's bytes without copying them, so they must outlive the device.
QVMemoryDevice::QVMemoryDevice(const void* data, std::uint32_t size)
{
    if (data && size > 0) {
        m_data = static_cast<std::uint8_t*>(const_cast<void*>(data));
        m_size = size;
    }
}

// The copy gets its own memory through SetData even when the other device only borrows, and its
// cursor starts at the end, not at the other's position.
QVMemoryDevice::QVMemoryDevice(const QVMemoryDevice& other) : QVIODevice(other) { SetData(other.m_data, other.m_size); }

QVMemoryDevice::QVMemoryDevice(QVMemoryDevice&& other) noexcept
    : m_data(other.m_data), m_capacity(other.m_capacity), m_size(other.m_size), m_cursor(other.m_cursor)
{
    // The source must let go of the buffer, or both destructors would free it.
    other.m_data = nullptr;
    other.m_capacity = other.m_size = other.m_cursor = 0;
}

QVMemoryDevice& QVMemoryDevice::operator=(const QVMemoryDevice& other)
{
    if (this != &other && !IsReadOnly())
        SetData(other.m_data, other.m_size);
    return *this;
}

QVMemoryDevice& QVMemoryDevice::operator=(QVMemoryDevice&& other) noexcept
{
    if (this == &other)
        return *this;
    FreeOwned();
    m_data = other.m_data;
    m_capacity = other.m_capacity;
    m_size = other.m_size;
    m_cursor = other.m_cursor;
    other.m_data = nullptr;
    other.m_capacity = other.m_size = other.m_cursor = 0;
    return *this;
}

QVMemoryDevice::~QVMemoryDevice() { FreeOwned(); }

void QVMemoryDevice::FreeOwned()
{
    if (m_capacity > 0)
        std::free(m_data);
    m_data = nullptr;
    m_capacity = m_size = m_cursor = 0;
}

QVResult QVMemoryDevice::SetData(const void* data, std::uint32_t size)
{
    if (IsReadOnly())
        return QV_E_READONLY;
    if (!data || size == 0) {
        FreeOwned();
        return QV_NOTHING;
    }
    auto* copy = static_cast<std::uint8_t*>(std::malloc(size));
    if (!copy)
        return QV_E_OUTOFMEMORY;
    std::memcpy(copy, data, size);
    // The old buffer goes only after the copy is made: a failed malloc leaves the device as it
    // was, and data may point into the old buffer.
    FreeOwned();
    m_data = copy;
    // The cursor lands at the end, so a write now appends; to read the data, move the cursor back
    // first.
    m_capacity = m_size = m_cursor = size;
    return QV_SUCCESS;
}

std::uint32_t QVMemoryDevice::MoveCursor(std::int32_t offset, eRefPos from)
{
    if (!m_data) {
        // With no buffer yet, only a positive offset from the beginning does something: it creates
        // that many zero bytes and stands behind them.
        if (from != eBegin || offset <= 0)
            return 0;
        std::uint32_t n = static_cast<std::uint32_t>(offset);
        std::uint8_t* p = GrowDataPtr(n);
        if (!p)
            return 0;
        std::memset(p, 0, n);
        m_size = m_cursor = n;
        return n;
    }
    if (offset == 0 && from == eCurrent)
        return m_cursor;
    std::int64_t target;
    switch (from) {
    case eBegin: target = offset; break;
    case eCurrent: target = static_cast<std::int64_t>(m_cursor) + offset; break;
    // An offset from the end counts backwards: with 10 bytes, offset 3 gives position 7, and a
    // negative one is cut to 10 below.
    case eEnd: target = static_cast<std::int64_t>(m_size) - offset; break;
    default: target = 0; break;
    }
    if (target < 0) {
        m_cursor = 0;
        return 0;
    }
    m_cursor = target > m_size ? m_size : static_cast<std::uint32_t>(target);
    return m_cursor;
}

std::uint32_t QVMemoryDevice::ReadBytes(void* dst, std::uint32_t count)
{
    // A read is all or nothing: with 10 bytes and the cursor at 8, asking for 4 returns 0 and
    // moves nothing.
    if (!dst || count == 0 || !m_data || m_size - m_cursor < count)
        return 0;
    std::memcpy(dst, m_data + m_cursor, count);
    m_cursor += count;
    return count;
}

std::uint32_t QVMemoryDevice::WriteBytes(const void* src, std::uint32_t count)
{
    if (!src || count == 0 || IsReadOnly())
        return 0;
    if (static_cast<std::uint64_t>(m_cursor) + count > 0xFFFFFFFFu)
        return 0;
    std::uint8_t* p = GrowDataPtr(count);
    if (!p)
        return 0;
    std::memcpy(p + m_cursor, src, count);
    m_cursor += count;
    if (m_cursor > m_size)
        m_size = m_cursor;
    return count;
}

// Makes room for count bytes at the cursor and returns the start of the buffer, not the cursor's
// place. On failure the old buffer stays intact.
std::uint8_t* QVMemoryDevice::GrowDataPtr(std::uint32_t count)
{
    if (!m_data) {
        std::uint64_t want = 2ull * count + 4096;
        if (want > 0xFFFFFFFFu)
            return nullptr;
        m_data = static_cast<std::uint8_t*>(std::malloc(static_cast<std::size_t>(want)));
        if (!m_data)
            return nullptr;
        m_capacity = static_cast<std::uint32_t>(want);
        return m_data;
    }
    if (static_cast<std::uint64_t>(m_capacity) < static_cast<std::uint64_t>(m_cursor) + count) {
        // Asking for twice the count plus 4096 spares later writes a new allocation. With size and
        // cursor at 4000, capacity 4106 and count 200, the need is 4200, so 8496 bytes are taken.
        std::uint64_t want = static_cast<std::uint64_t>(m_size) + 2ull * count + 4096;
        if (want > 0xFFFFFFFFu)
            return nullptr;
        auto* bigger = static_cast<std::uint8_t*>(std::malloc(static_cast<std::size_t>(want)));
        if (!bigger)
            return nullptr;
        std::memcpy(bigger, m_data, m_size);
        std::free(m_data);
        m_data = bigger;
        m_capacity = static_cast<std::uint32_t>(want);
    }
    return m_data;
}

} // namespace qv::core
