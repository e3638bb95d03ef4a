#pragma once
// zlib compression of byte blocks, framed with a 12-byte header ("OVRO", "bilz", size).
#include <cstdint>
#include <string>
#include <vector>

#include <qv/core/export.h>
#include <qv/core/result.h>

namespace qv::core {

class QV_CORE_API QVCompressor {
public:
    static QVResult RawCompress(const void* data, std::uint32_t size, std::vector<std::uint8_t>& out);
    static QVResult Compress(const void* data, std::uint32_t size, std::vector<std::uint8_t>& out);
    static QVResult Compress(const std::vector<std::uint8_t>& data, std::vector<std::uint8_t>& out);
    static QVResult Compress(const std::string& data, std::vector<std::uint8_t>& out);
    static QVResult Uncompress(const void* data, std::uint32_t size, std::vector<std::uint8_t>& out);
    static QVResult Uncompress(const std::vector<std::uint8_t>& data, std::vector<std::uint8_t>& out);
    // Inserts the bytes at the front of out (callers pass an empty string).
    static QVResult Uncompress(const std::vector<std::uint8_t>& data, std::string& out);

    QVCompressor& operator=(const QVCompressor&) { return *this; }
    QVCompressor& operator=(QVCompressor&&) noexcept { return *this; }

    static constexpr std::uint32_t kFirstMagic = 0x4F52564F;  // "OVRO"
    static constexpr std::uint32_t kSecondMagic = 0x7A6C6962; // "bilz"

protected:
    static const std::uint32_t g_szHdrSize;
};

} // namespace qv::core
