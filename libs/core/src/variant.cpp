#include <qv/core/variant.h>
#include "c_locale_numbers.h"

#include <cerrno>
#include <cinttypes>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <qv/core/iodevice.h>
#include <qv/core/locale.h>

namespace qv::core {

namespace {

constexpr std::uint32_t kHeader = sizeof(QVVariant::Variant);

QVVariant::Variant NullHeader()
{
    QVVariant::Variant h{};
    h.flags = QVVariant::eNull;
    h.type = eTypeNone;
    return h;
}

const std::uint8_t* DataOf(const QVVariant::Variant* block)
{
    return reinterpret_cast<const std::uint8_t*>(block) + kHeader;
}

bool IsSignedType(std::uint16_t t) { return t >= eTypeInt8 && t <= eTypeInt64; }
bool IsUnsignedType(std::uint16_t t) { return t >= eTypeUInt8 && t <= eTypeUInt64; }

// strtol-style reading of a decimal number: 2, QV_E_FAIL (no digits) or QV_E_TOOLARGE.
QVResult ParseLong(const char* text, long long& value)
{
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text, &end, 10);
    if (end == text)
        return QV_E_FAIL;
    if (errno == ERANGE || v > INT32_MAX || v < INT32_MIN)
        return QV_E_TOOLARGE;
    value = v;
    return QV_SUCCESS;
}

// A real truncated toward zero into [low, high]; a not-a-number fails.
template <class T>
QVResult RealToInteger(double d, double low, double high, T& out)
{
    if (d < low)
        return QV_E_TOOSMALL;
    if (d > high)
        return QV_E_TOOLARGE;
    if (d != d)
        return QV_E_FAIL;
    out = static_cast<T>(d);
    return QV_SUCCESS;
}

} // namespace

bool QVVariant::HasDataBlock(const Variant& h)
{
    return h.flags == 0 && (h.type == eTypeBlob || h.type == eTypeString || h.type == eTypeUUID) && h.value.length > 0;
}

QVVariant::QVVariant() : m_header(NullHeader()) {}

QVVariant::QVVariant(const QVLocale& locale) : m_header(NullHeader()) { SetValue(locale); }

QVVariant::QVVariant(const void* data, std::uint32_t length) : m_header(NullHeader()) { SetValue(data, length); }

QVVariant::QVVariant(const QVVariant& other) : m_header(other.m_header)
{
    if (other.m_block) {
        std::uint32_t size = kHeader + other.m_block->value.length;
        m_block = static_cast<Variant*>(std::malloc(size));
        if (m_block)
            std::memcpy(m_block, other.m_block, size);
        else
            m_header = NullHeader();
    }
}

QVVariant::QVVariant(QVVariant&& other) noexcept : m_header(other.m_header), m_block(other.m_block)
{
    other.m_block = nullptr;
    other.m_header = NullHeader();
}

QVVariant& QVVariant::operator=(const QVVariant& other)
{
    if (this == &other)
        return *this;
    if (other.m_block) {
        std::uint32_t size = kHeader + other.m_block->value.length;
        auto* copy = static_cast<Variant*>(std::malloc(size));
        if (!copy)
            return *this;
        std::memcpy(copy, other.m_block, size);
        FreeBlock();
        m_block = copy;
    } else {
        FreeBlock();
    }
    m_header = other.m_header;
    return *this;
}

QVVariant& QVVariant::operator=(QVVariant&& other) noexcept
{
    if (this == &other)
        return *this;
    FreeBlock();
    m_header = other.m_header;
    m_block = other.m_block;
    other.m_block = nullptr;
    other.m_header = NullHeader();
    return *this;
}

QVVariant& QVVariant::operator=(const Variant& raw)
{
    if (HasDataBlock(raw)) {
        std::uint32_t size = kHeader + raw.value.length;
        auto* copy = static_cast<Variant*>(std::malloc(size));
        FreeBlock();
        if (!copy) {
            m_header = NullHeader();
            return *this;
        }
        std::memcpy(copy, &raw, size);
        m_block = copy;
        m_header = *copy;
    } else {
        FreeBlock();
        m_header = raw;
    }
    return *this;
}

QVVariant::~QVVariant() { FreeBlock(); }

void QVVariant::FreeBlock()
{
    std::free(m_block);
    m_block = nullptr;
}

void QVVariant::Reset()
{
    FreeBlock();
    m_header.flags = eNull;
    m_header.type = eTypeNone;
}

QVResult QVVariant::SetValue(bool value)
{
    FreeBlock();
    m_header = Variant{};
    m_header.type = eTypeUInt8;
    m_header.value.u = value ? 1 : 0;
    return QV_SUCCESS;
}

QVResult QVVariant::SetValue(char value)
{
    FreeBlock();
    m_header = Variant{};
    m_header.type = eTypeInt8;
    m_header.value.i = static_cast<signed char>(value);
    return QV_SUCCESS;
}

QVResult QVVariant::SetBlock(std::uint16_t type, const void* data, std::uint32_t length, bool addZero)
{
    FreeBlock();
    m_header = Variant{};
    m_header.type = type;
    if (!data) {
        m_header.flags = eNull;
        return QV_NOTHING;
    }
    if (length == 0) {
        m_header.flags = eEmpty;
        return QV_NOTHING;
    }
    std::uint64_t dataSize = static_cast<std::uint64_t>(length) + (addZero ? 1 : 0);
    if (dataSize + kHeader > 0xFFFFFFFFu) {
        m_header.flags = eEmpty;
        return QV_E_OUTOFMEMORY;
    }
    m_block = static_cast<Variant*>(std::malloc(static_cast<std::size_t>(kHeader + dataSize)));
    if (!m_block) {
        m_header.flags = eEmpty;
        return QV_E_OUTOFMEMORY;
    }
    m_header.value.length = static_cast<std::uint32_t>(dataSize);
    std::memcpy(m_block, &m_header, kHeader);
    auto* dst = reinterpret_cast<std::uint8_t*>(m_block) + kHeader;
    std::memcpy(dst, data, length);
    if (addZero)
        dst[length] = 0;
    return QV_SUCCESS;
}

QVResult QVVariant::SetValue(const char* text)
{
    return SetBlock(eTypeString, text, text ? static_cast<std::uint32_t>(std::strlen(text)) : 0, true);
}

QVResult QVVariant::SetValue(const std::string& text) { return SetValue(text.c_str()); }

QVResult QVVariant::SetValue(const QVLocale& locale) { return SetValue(locale.GetName()); }

QVResult QVVariant::SetValue(const void* data, std::uint32_t length)
{
    return SetBlock(eTypeBlob, data, length, false);
}

QVResult QVVariant::SetValue(const QVMemoryDevice& device)
{
    return SetValue(static_cast<const void*>(device.GetData()), device.GetSize());
}

QVResult QVVariant::SetValue(const QVUTCDate& date) { return SetValue(date.GetTimePoint()); }

QVResult QVVariant::SetValue(const QVUTCDate::TimePoint& tp)
{
    FreeBlock();
    m_header = Variant{};
    m_header.type = eTypeUTCTime;
    m_header.value.u = tp.packed;
    return QV_SUCCESS;
}

QVResult QVVariant::SetValue(const QVUUID& id) { return SetValue(id.GetUUID()); }

QVResult QVVariant::SetValue(const QVUUID::UUID& id)
{
    QVResult r = SetBlock(eTypeBlob, &id, sizeof id, false);
    if (r == QV_SUCCESS) {
        m_header.type = eTypeUUID;
        m_block->type = eTypeUUID;
    }
    return r;
}

std::uint32_t QVVariant::GetSize() const
{
    if (IsNull())
        return 0;
    switch (m_header.type) {
    case eTypeBlob:
    case eTypeString: return IsEmpty() ? 0 : m_header.value.length;
    case eTypeInt8:
    case eTypeUInt8: return 1;
    case eTypeInt16:
    case eTypeUInt16: return 2;
    case eTypeInt32:
    case eTypeUInt32:
    case eTypeFloat: return 4;
    case eTypeInt64:
    case eTypeUInt64:
    case eTypeDouble:
    case eTypeUTCTime: return 8;
    case eTypeUUID: return 16;
    default: return 0;
    }
}

bool QVVariant::IsSignedInt() const { return m_header.flags == 0 && IsSignedType(m_header.type); }
bool QVVariant::IsUnsignedInt() const { return m_header.flags == 0 && IsUnsignedType(m_header.type); }
bool QVVariant::IsReal() const
{
    return m_header.flags == 0 && (m_header.type == eTypeFloat || m_header.type == eTypeDouble);
}
bool QVVariant::IsString() const { return !IsNull() && m_header.type == eTypeString; }

const std::int64_t* QVVariant::GetSignedValuePtr() const { return IsSignedInt() ? &m_header.value.i : nullptr; }
const std::uint64_t* QVVariant::GetUnsignedValuePtr() const { return IsUnsignedInt() ? &m_header.value.u : nullptr; }
const double* QVVariant::GetRealValuePtr() const { return IsReal() ? &m_header.value.d : nullptr; }
const QVUTCDate::TimePoint* QVVariant::GetTimePointValuePtr() const
{
    if (IsNull() || m_header.type != eTypeUTCTime)
        return nullptr;
    return reinterpret_cast<const QVUTCDate::TimePoint*>(&m_header.value.u);
}

const char* QVVariant::GetCStringPtr() const
{
    if (!IsString())
        return nullptr;
    if (m_block)
        return reinterpret_cast<const char*>(DataOf(m_block));
    static const char kEmpty[1] = {0};
    return kEmpty;
}

const void* QVVariant::GetBlobPtr() const
{
    if (m_header.type != eTypeBlob || m_header.flags != 0 || !m_block)
        return nullptr;
    return DataOf(m_block);
}

std::uint32_t QVVariant::GetRawSize(void* destination) const
{
    std::uint32_t size = m_block ? kHeader + m_block->value.length : kHeader;
    if (destination)
        std::memcpy(destination, GetRawPtr(), size);
    return size;
}

const QVVariant::Variant* QVVariant::GetRawPtr() const { return m_block ? m_block : &m_header; }

bool QVVariant::operator==(const QVVariant& other) const
{
    if (this == &other)
        return true;
    if (m_block) {
        if (!other.m_block || other.m_block->value.length != m_block->value.length)
            return false;
        return std::memcmp(m_block, other.m_block, kHeader + m_block->value.length) == 0;
    }
    return std::memcmp(&m_header, &other.m_header, kHeader) == 0;
}

QVResult QVVariant::TextToInteger(bool convert, long long& value) const
{
    if (!convert)
        return QV_E_FAIL;
    if (IsEmpty()) {
        value = 0;
        return QV_NOTHING;
    }
    return ParseLong(GetCStringPtr(), value);
}

QVResult QVVariant::ToInt(std::int32_t& out, bool convert) const
{
    if (IsNull())
        return QV_E_FAIL;
    const auto& v = m_header.value;
    switch (m_header.type) {
    case eTypeInt8:
    case eTypeInt16:
    case eTypeInt32:
    case eTypeUInt8:
    case eTypeUInt16: out = static_cast<std::int32_t>(v.i); return QV_SUCCESS;
    case eTypeInt64:
        if (v.i < INT32_MIN)
            return QV_E_TOOSMALL;
        if (v.i > INT32_MAX)
            return QV_E_TOOLARGE;
        out = static_cast<std::int32_t>(v.i);
        return QV_SUCCESS;
    case eTypeUInt32:
    case eTypeUInt64:
        if (v.u > static_cast<std::uint64_t>(INT32_MAX))
            return QV_E_TOOLARGE;
        out = static_cast<std::int32_t>(v.u);
        return QV_SUCCESS;
    case eTypeFloat:
    case eTypeDouble: return convert ? RealToInteger(v.d, -2147483648.0, 2147483647.0, out) : QV_E_FAIL;
    case eTypeString: {
        long long parsed = 0;
        QVResult r = TextToInteger(convert, parsed);
        if (r == QV_SUCCESS || r == QV_NOTHING)
            out = static_cast<std::int32_t>(parsed);
        return r;
    }
    default: return QV_E_FAIL;
    }
}

QVResult QVVariant::ToUnsigned(std::uint32_t& out, bool convert) const
{
    if (IsNull())
        return QV_E_FAIL;
    const auto& v = m_header.value;
    switch (m_header.type) {
    case eTypeInt8:
    case eTypeInt16:
    case eTypeInt32:
    case eTypeInt64:
        if (v.i < 0)
            return QV_E_TOOSMALL;
        if (v.i > static_cast<std::int64_t>(UINT32_MAX))
            return QV_E_TOOLARGE;
        out = static_cast<std::uint32_t>(v.i);
        return QV_SUCCESS;
    case eTypeUInt8:
    case eTypeUInt16:
    case eTypeUInt32: out = static_cast<std::uint32_t>(v.u); return QV_SUCCESS;
    case eTypeUInt64:
        if (v.u > UINT32_MAX)
            return QV_E_TOOLARGE;
        out = static_cast<std::uint32_t>(v.u);
        return QV_SUCCESS;
    case eTypeFloat:
    case eTypeDouble: return convert ? RealToInteger(v.d, 0.0, 4294967295.0, out) : QV_E_FAIL;
    case eTypeString: {
        long long parsed = 0;
        QVResult r = TextToInteger(convert, parsed);
        if (r != QV_SUCCESS) {
            if (r == QV_NOTHING)
                out = 0;
            return r;
        }
        if (parsed < 0)
            return QV_E_TOOSMALL;
        out = static_cast<std::uint32_t>(parsed);
        return QV_SUCCESS;
    }
    default: return QV_E_FAIL;
    }
}

QVResult QVVariant::ToDouble(double& out, bool convert) const
{
    if (IsNull())
        return QV_E_FAIL;
    const auto& v = m_header.value;
    if (IsSignedType(m_header.type)) {
        out = static_cast<double>(v.i);
        return QV_SUCCESS;
    }
    if (IsUnsignedType(m_header.type)) {
        out = static_cast<double>(v.u);
        return QV_SUCCESS;
    }
    if (m_header.type == eTypeFloat || m_header.type == eTypeDouble) {
        out = v.d;
        return QV_SUCCESS;
    }
    if (m_header.type == eTypeString && convert) {
        if (IsEmpty()) {
            out = 0.0;
            return QV_NOTHING;
        }
        std::string text = GetCStringPtr();
        for (char& c : text)
            if (c == ',')
                c = '.';
        errno = 0;
        char* end = nullptr;
        double d = detail::StrToDoubleC(text.c_str(), &end);
        if (end == text.c_str() || errno == ERANGE)
            return QV_E_FAIL;
        out = d;
        return QV_SUCCESS;
    }
    return QV_E_FAIL;
}

QVResult QVVariant::ToString(std::string& out, bool convert) const
{
    if (IsNull())
        return QV_E_FAIL;
    const auto& v = m_header.value;
    if (m_header.type == eTypeString) {
        out = IsEmpty() ? std::string() : std::string(GetCStringPtr());
        return QV_SUCCESS;
    }
    if (!convert)
        return QV_E_FAIL;
    char buffer[512];
    switch (m_header.type) {
    case eTypeInt8:
    case eTypeInt16:
    case eTypeInt32:
    case eTypeInt64: std::snprintf(buffer, sizeof buffer, "%" PRId64, v.i); break;
    case eTypeUInt8:
    case eTypeUInt16:
    case eTypeUInt32:
    case eTypeUInt64: std::snprintf(buffer, sizeof buffer, "%" PRIu64, v.u); break;
    case eTypeFloat: detail::FormatC(buffer, sizeof buffer, "%f", static_cast<double>(static_cast<float>(v.d))); break;
    case eTypeDouble: detail::FormatC(buffer, sizeof buffer, "%f", v.d); break;
    case eTypeUTCTime: out = QVUTCDate(QVUTCDate::TimePoint{v.u}).GetISO8601String(768); return QV_SUCCESS;
    case eTypeUUID: {
        QVUUID::UUID id{};
        if (m_block)
            std::memcpy(&id, DataOf(m_block), sizeof id);
        out = QVUUID::ToString(id, false);
        return QV_SUCCESS;
    }
    default: return QV_E_FAIL;
    }
    out = buffer;
    return QV_SUCCESS;
}

QVResult QVVariant::ToUTCDate(QVUTCDate& out, bool) const
{
    if (m_header.type != eTypeUTCTime)
        return QV_E_FAIL;
    out.SetTimePoint(QVUTCDate::TimePoint{m_header.value.u});
    return QV_SUCCESS;
}

QVResult QVVariant::ToMemoryDevice(QVMemoryDevice& out) const
{
    if (m_header.type != eTypeBlob || m_header.flags != 0 || !m_block)
        return QV_E_FAIL;
    return out.SetData(DataOf(m_block), m_block->value.length);
}

} // namespace qv::core
