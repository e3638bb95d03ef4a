/*
 * Writes values to a QVIODevice as binary records and reads them back, using a memory device of
 * its own when the caller gives none. A text is a 32-bit little-endian length and then its bytes
 * without a terminator; paths travel as texts, while currencies and UUIDs go as plain bytes. These
 * records carry no type mark, so values must be read in the order and with the types they were
 * written. The operators return the stream for chaining and do not report a failed read; it shows
 * only in the value.
 */
#include <qv/core/datastream.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include <qv/core/iodevice.h>
#include <qv/core/path.h>
#include <qv/core/variant.h>

namespace qv::core {

namespace {
// Bit in m_flags that makes the destructor delete the device; a device passed in stays the
// caller's.
constexpr std::uint32_t kOwnsDevice = 0x80000000u;

void PutLE32(std::uint8_t* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
} // namespace

QVDataStream::QVDataStream(QVIODevice* device) : m_device(device)
{
    if (!m_device) {
        // If this allocation fails the device stays null, so writes do nothing and reads of one
        // byte or more fail.
        m_device = new (std::nothrow) QVMemoryDevice();
        if (m_device)
            m_flags |= kOwnsDevice;
    }
}

QVDataStream::~QVDataStream()
{
    if (m_flags & kOwnsDevice)
        delete m_device;
}

std::uint32_t QVDataStream::GetSize() const { return m_device ? m_device->GetSize() : 0; }

void QVDataStream::Rewind()
{
    if (m_device)
        m_device->MoveCursor(0, QVIODevice::eBegin);
}

void QVDataStream::SwapBuffer(void* data, std::uint32_t count)
{
    auto* p = static_cast<std::uint8_t*>(data);
    // Reverses the bytes in place from both ends: for count 4 it swaps 0 with 3 and 1 with 2. The
    // test count > 1 comes first because --j would wrap for a count of 0.
    for (std::uint32_t i = 0, j = count; count > 1 && i < --j; ++i)
        std::swap(p[i], p[j]);
}

void QVDataStream::Write(const void* data, std::uint32_t count)
{
    if (m_device && count)
        m_device->WriteBytes(data, count);
}

bool QVDataStream::Read(void* data, std::uint32_t count)
{
    // Anything short of the full count is a failure, though the bytes that did arrive are already
    // in data and the cursor has moved.
    return count == 0 || (m_device && m_device->ReadBytes(data, count) == count);
}

bool QVDataStream::ReadLength(std::uint32_t& length)
{
    std::uint8_t b[4];
    if (!Read(b, 4)) {
        length = 0;
        return false;
    }
    length = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
             static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    return true;
}

QVDataStream& QVDataStream::operator<<(const char* text)
{
    // Null is stored as length 0 and cannot be told from an empty text afterwards.
    std::uint32_t length = text ? static_cast<std::uint32_t>(std::strlen(text)) : 0;
    std::uint8_t b[4];
    PutLE32(b, length);
    Write(b, 4);
    Write(text, length);
    return *this;
}

QVDataStream& QVDataStream::operator<<(const std::string& text)
{
    auto length = static_cast<std::uint32_t>(text.size());
    std::uint8_t b[4];
    PutLE32(b, length);
    Write(b, 4);
    Write(text.data(), length);
    return *this;
}

QVDataStream& QVDataStream::operator<<(const QVPath& path) { return *this << path.Get(); }

QVDataStream& QVDataStream::operator<<(const QVCurrency::Value& value)
{
    // Amount and code are written separately, which keeps struct padding out and makes the record
    // 8 + 4 = 12 bytes, the size the reader expects.
    std::int32_t code = value.code;
    Write(&value.amount, 8);
    Write(&code, 4);
    return *this;
}

QVDataStream& QVDataStream::operator<<(const QVCurrency& value) { return *this << value.GetValue(); }

QVDataStream& QVDataStream::operator<<(const QVUUID::UUID& id)
{
    Write(&id, sizeof id);
    return *this;
}

QVDataStream& QVDataStream::operator<<(const QVUUID& id) { return *this << id.GetUUID(); }

QVDataStream& QVDataStream::operator<<(const QVVariant& value)
{
    Write(value.GetRawPtr(), value.GetRawSize());
    return *this;
}

QVDataStream& QVDataStream::operator>>(char*& text)
{
    if (!m_device)
        return *this;
    std::uint32_t length = 0;
    ReadLength(length);
    // Both lengths give null, and so does a failed length read, which sets 0.
    if (length == 0 || length == 0xFFFFFFFFu) {
        text = nullptr;
        return *this;
    }
    // The block comes from malloc and passes to the caller, who must release it with free.
    auto* block = static_cast<char*>(std::malloc(static_cast<std::size_t>(length) + 1));
    if (block && !Read(block, length)) {
        std::free(block);
        block = nullptr;
    }
    if (block)
        block[length] = '\0';
    text = block;
    return *this;
}

QVDataStream& QVDataStream::operator>>(const char*& text)
{
    // Starts from the old pointer so that without a device text keeps its value.
    char* t = const_cast<char*>(text);
    *this >> t;
    text = t;
    return *this;
}

QVDataStream& QVDataStream::operator>>(std::string& text)
{
    if (!m_device)
        return *this;
    text.clear();
    std::uint32_t length = 0;
    if (!ReadLength(length) || length == 0)
        return *this;
    // The text is set only after a complete read; a short read or a length too large to allocate
    // leaves it empty.
    try {
        std::string bytes(length, '\0');
        if (Read(bytes.data(), length))
            text = std::move(bytes);
    } catch (const std::bad_alloc&) {}
    return *this;
}

QVDataStream& QVDataStream::operator>>(QVPath& path)
{
    if (!m_device)
        return *this;
    std::string text;
    *this >> text;
    if (text.empty())
        path = QVPath();
    else
        path.Set(std::move(text));
    return *this;
}

QVDataStream& QVDataStream::operator>>(QVCurrency::Value& value)
{
    Read(&value.amount, 8);
    std::int32_t code = value.code;
    if (Read(&code, 4))
        value.code = static_cast<QVCurrency::eCurrencyCode>(code);
    return *this;
}

QVDataStream& QVDataStream::operator>>(QVCurrency& value)
{
    if (!m_device)
        return *this;
    // Bytes that a short read does not deliver stay zero.
    std::uint8_t bytes[12] = {};
    m_device->ReadBytes(bytes, 12);
    QVCurrency::Value v{};
    std::int32_t code;
    std::memcpy(&v.amount, bytes, 8);
    std::memcpy(&code, bytes + 8, 4);
    v.code = static_cast<QVCurrency::eCurrencyCode>(code);
    value.SetValue(v);
    return *this;
}

QVDataStream& QVDataStream::operator>>(QVUUID::UUID& id)
{
    Read(&id, sizeof id);
    return *this;
}

QVDataStream& QVDataStream::operator>>(QVUUID& id)
{
    if (!m_device)
        return *this;
    QVUUID::UUID copy{};
    // Drops a partly read id in favour of all zeros.
    if (!Read(&copy, sizeof copy))
        copy = QVUUID::UUID{};
    id.SetUUID(copy);
    return *this;
}

QVDataStream& QVDataStream::operator>>(QVVariant& value)
{
    if (!m_device)
        return *this;
    QVVariant::Variant header{};
    if (!Read(&header, sizeof header)) {
        value.Reset();
        return *this;
    }
    // The header tells whether data follows: only these types with flags 0 have it, and
    // value.length is its size in bytes. Otherwise the header is the whole value.
    bool withData =
        header.flags == 0 && (header.type == eTypeBlob || header.type == eTypeString || header.type == eTypeUUID);
    if (!withData || header.value.length == 0) {
        value = header;
        return *this;
    }
    // Added in 64 bits, since a length near the 32-bit limit would wrap to a small total and the
    // read below would overrun the record.
    std::uint64_t total = sizeof header + static_cast<std::uint64_t>(header.value.length);
    if (total > 0xFFFFFFFFu) {
        value.Reset();
        return *this;
    }
    std::vector<std::uint8_t> record;
    try {
        record.resize(static_cast<std::size_t>(total));
    } catch (const std::bad_alloc&) {
        value.Reset();
        return *this;
    }
    // Header and data must lie in one block, because the assignment below is given only the
    // header's address. Every failure on the way resets the value.
    std::memcpy(record.data(), &header, sizeof header);
    if (!Read(record.data() + sizeof header, header.value.length)) {
        value.Reset();
        return *this;
    }
    value = *reinterpret_cast<const QVVariant::Variant*>(record.data());
    return *this;
}

} // namespace qv::core
