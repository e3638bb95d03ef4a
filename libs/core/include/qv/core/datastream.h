#pragma once
// Fixed binary encoding of texts, paths, currencies, identifiers and variants over a
// byte device, in the machine's (little-endian) byte order.
#include <cstdint>
#include <string>

#include <qv/core/currency.h>
#include <qv/core/export.h>
#include <qv/core/uuid.h>

namespace qv::core {

class QVIODevice;
class QVPath;
class QVVariant;

class QV_CORE_API QVDataStream {
public:
    enum eEndianness : std::int32_t { eBigEndian = 0, eLittleEndian = 1 };

    // A null device: the stream makes (and owns) a memory device of its own.
    explicit QVDataStream(QVIODevice* device = nullptr);
    QVDataStream(const QVDataStream&) = delete;
    QVDataStream& operator=(const QVDataStream&) = delete;
    virtual ~QVDataStream();

    QVIODevice* GetDevice() const { return m_device; }
    std::uint32_t GetSize() const;
    void Rewind();

    static eEndianness GetSystemEndianness() { return eLittleEndian; }
    static void SwapBuffer(void* data, std::uint32_t count);

    QVDataStream& operator<<(const char* text);
    QVDataStream& operator<<(const std::string& text);
    QVDataStream& operator<<(const QVPath& path);
    QVDataStream& operator<<(const QVCurrency::Value& value);
    QVDataStream& operator<<(const QVCurrency& value);
    QVDataStream& operator<<(const QVUUID::UUID& id);
    QVDataStream& operator<<(const QVUUID& id);
    QVDataStream& operator<<(const QVVariant& value);

    // The text comes in a malloc'ed block that the caller frees with free().
    QVDataStream& operator>>(const char*& text);
    QVDataStream& operator>>(char*& text);
    QVDataStream& operator>>(std::string& text);
    QVDataStream& operator>>(QVPath& path);
    QVDataStream& operator>>(QVCurrency::Value& value);
    QVDataStream& operator>>(QVCurrency& value);
    QVDataStream& operator>>(QVUUID::UUID& id);
    QVDataStream& operator>>(QVUUID& id);
    QVDataStream& operator>>(QVVariant& value);

private:
    void Write(const void* data, std::uint32_t count);
    bool Read(void* data, std::uint32_t count);
    bool ReadLength(std::uint32_t& length);

    std::uint32_t m_flags = 0; // bit 31: the stream owns its device
    QVIODevice* m_device = nullptr;
};

} // namespace qv::core
