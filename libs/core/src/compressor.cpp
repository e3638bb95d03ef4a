/*
 * Packs byte blocks with zlib and unpacks them again. Pack serves both the raw and the framed
 * form; the framed one puts a 12-byte header of two magic numbers and the original size, all
 * little-endian, before the zlib data, and Uncompress takes that form only. The vector and string
 * overloads forward to the pointer versions. Results grow in a local vector and reach the output
 * at the end, so an error leaves the caller's output as it was.
 */
#include <qv/core/compressor.h>

#include <cstring>
#include <new>

#include <zlib.h>

#include <qv/core/logger.h>

namespace qv::core {

const std::uint32_t QVCompressor::g_szHdrSize = 12;

namespace {

constexpr std::uint32_t kHeader = 12;

// Upper limit for the zlib output of n bytes, in 64 bits so that a size near 4 GiB cannot wrap.
// For n = 4096 it gives 4096 + 1 + 0 + 0 + 13 = 4110.
std::uint64_t Bound(std::uint64_t n) { return n + n / 4096 + n / 16384 + n / 33554432 + 13; }

std::uint32_t ReadLE32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

void WriteLE32(std::uint8_t* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

QVResult Pack(const void* data, std::uint32_t size, std::vector<std::uint8_t>& out, bool framed)
{
    if (!data)
        return QV_E_INVALIDARG;
    // Empty input gives empty output without a header; Uncompress answers empty input the same
    // way, so the round trip holds.
    if (size == 0) {
        out.clear();
        return QV_NOTHING;
    }
    std::uint32_t head = framed ? kHeader : 0;
    std::uint64_t capacity = Bound(size);
    if (capacity + head > 0xFFFFFFFFu)
        return QV_E_FAIL;
    std::vector<std::uint8_t> work;
    try {
        work.assign(static_cast<std::size_t>(capacity + head), 0);
    } catch (const std::bad_alloc&) {
        return QV_E_OUTOFMEMORY;
    }
    // Goes in as the room available and comes back as the length used, to which the buffer is cut
    // below.
    uLongf packed = static_cast<uLongf>(capacity);
    if (compress2(work.data() + head, &packed, static_cast<const Bytef*>(data), size, 6) != Z_OK) {
        QV_LOG_STRING(QVLogger::eError, "compressor: zlib could not compress the block");
        return QV_E_FAIL;
    }
    if (framed) {
        WriteLE32(work.data(), QVCompressor::kFirstMagic);
        WriteLE32(work.data() + 4, QVCompressor::kSecondMagic);
        WriteLE32(work.data() + 8, size);
    }
    work.resize(static_cast<std::size_t>(packed) + head);
    out = std::move(work);
    return QV_SUCCESS;
}

} // namespace

QVResult QVCompressor::RawCompress(const void* data, std::uint32_t size, std::vector<std::uint8_t>& out)
{
    return Pack(data, size, out, false);
}

QVResult QVCompressor::Compress(const void* data, std::uint32_t size, std::vector<std::uint8_t>& out)
{
    return Pack(data, size, out, true);
}

QVResult QVCompressor::Compress(const std::vector<std::uint8_t>& data, std::vector<std::uint8_t>& out)
{
    if (static_cast<std::uint64_t>(data.size()) + kHeader > 0xFFFFFFFFu)
        return QV_E_FAIL;
    // An empty vector's data() may be null, which would end in QV_E_INVALIDARG; the dummy address
    // leads to the empty-input case instead.
    static const std::uint8_t kEmpty = 0;
    return Compress(data.empty() ? &kEmpty : data.data(), static_cast<std::uint32_t>(data.size()), out);
}

QVResult QVCompressor::Compress(const std::string& data, std::vector<std::uint8_t>& out)
{
    if (static_cast<std::uint64_t>(data.size()) + kHeader > 0xFFFFFFFFu)
        return QV_E_FAIL;
    return Compress(data.data(), static_cast<std::uint32_t>(data.size()), out);
}

QVResult QVCompressor::Uncompress(const void* data, std::uint32_t size, std::vector<std::uint8_t>& out)
{
    if (!data)
        return QV_E_INVALIDARG;
    if (size == 0) {
        out.clear();
        return QV_NOTHING;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    // A bare header fails too, since a zlib stream is never empty.
    if (size <= kHeader || ReadLE32(bytes) != kFirstMagic) {
        QV_LOG_STRING(QVLogger::eError, "compressor: the data is not compressor output");
        return QV_E_NOTCOMPRESSED;
    }
    if (ReadLE32(bytes + 4) != kSecondMagic) {
        QV_LOG_STRING(QVLogger::eError, "compressor: unknown compression format");
        return QV_E_BADCOMPRESSOR;
    }
    std::uint32_t announced = ReadLE32(bytes + 8);
    std::vector<std::uint8_t> work;
    try {
        work.assign(announced, 0);
    } catch (const std::bad_alloc&) {
        return QV_E_OUTOFMEMORY;
    }
    // The announced size is the limit for zlib: a stream that holds more fails with an error, one
    // that holds less is trimmed by the resize.
    uLongf produced = announced;
    // zlib needs a non-null destination even for an announced size of 0.
    Bytef dummy = 0;
    int rc = ::uncompress(announced ? work.data() : &dummy, &produced, bytes + kHeader, size - kHeader);
    if (rc != Z_OK) {
        QV_LOG_FORMAT(QVLogger::eError, "compressor: corrupt compressed data (zlib error %d)", rc);
        return QV_E_FAIL;
    }
    work.resize(produced);
    out = std::move(work);
    return QV_SUCCESS;
}

QVResult QVCompressor::Uncompress(const std::vector<std::uint8_t>& data, std::vector<std::uint8_t>& out)
{
    static const std::uint8_t kEmpty = 0;
    return Uncompress(data.empty() ? &kEmpty : data.data(), static_cast<std::uint32_t>(data.size()), out);
}

QVResult QVCompressor::Uncompress(const std::vector<std::uint8_t>& data, std::string& out)
{
    std::vector<std::uint8_t> bytes;
    QVResult r = Uncompress(data, bytes);
    if (r == QV_SUCCESS)
        out.insert(out.begin(), bytes.begin(), bytes.end());
    return r;
}

} // namespace qv::core
