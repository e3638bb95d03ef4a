/*
 * Builds and takes apart byte buffers in little-endian order, shifting each byte by hand so the
 * result does not depend on the host's byte order. The writer appends at its end and can overwrite
 * two or four bytes already written. The reader moves a cursor over bytes it does not own; a
 * failed read sticks, so a decoder can read a run of fields and ask ok() once afterwards.
 */
#pragma once
// Little-endian byte writing and bounds-checked reading for the metafile codecs.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstring>

namespace platform::metafile_io {

class TLeWriter {
public:
    QByteArray& bytes() { return m_bytes; }
    int size() const { return int(m_bytes.size()); }
    void u8(uint8_t v) { m_bytes.append(char(v)); }
    void u16(uint16_t v)
    {
        const char b[2] = {char(v & 0xFF), char(v >> 8)};
        m_bytes.append(b, 2);
    }
    void i16(int16_t v) { u16(uint16_t(v)); }
    void u32(uint32_t v)
    {
        const char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
        m_bytes.append(b, 4);
    }
    void i32(int32_t v) { u32(uint32_t(v)); }
    void f32(float v)
    {
        uint32_t u;
        std::memcpy(&u, &v, 4);
        u32(u);
    }
    void raw(const QByteArray& b) { m_bytes.append(b); }
    void zeros(int n) { m_bytes.append(n, '\0'); }
    // Alignment counts from the start of this buffer: 5 bytes get three zeros, 8 get none.
    void pad4()
    {
        while (m_bytes.size() % 4)
            m_bytes.append('\0');
    }
    void pad2()
    {
        if (m_bytes.size() % 2)
            m_bytes.append('\0');
    }
    // The four bytes must already exist: note size(), write a placeholder, and patch it once the
    // value is known.
    void patchU32(int at, uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            m_bytes[at + i] = char((v >> (8 * i)) & 0xFF);
    }
    void patchU16(int at, uint16_t v)
    {
        m_bytes[at] = char(v & 0xFF);
        m_bytes[at + 1] = char(v >> 8);
    }

private:
    QByteArray m_bytes;
};

// Reads a byte range; a read past its end sets the failure and answers 0.
class TLeReader {
public:
    // Keeps the pointer without copying, so the caller's bytes must outlive the reader.
    TLeReader(const char* data, int64_t size) : m_data(reinterpret_cast<const uint8_t*>(data)), m_size(size) {}
    bool ok() const { return m_ok; }
    int64_t pos() const { return m_pos; }
    int64_t size() const { return m_size; }
    int64_t left() const { return m_size - m_pos; }
    void seek(int64_t at)
    {
        // The end itself is a valid position; a refused seek leaves the cursor where it was.
        if (at < 0 || at > m_size)
            m_ok = false;
        else
            m_pos = at;
    }
    bool has(int64_t n) const { return n >= 0 && m_pos + n <= m_size; }
    uint8_t u8()
    {
        if (!need(1))
            return 0;
        return m_data[m_pos++];
    }
    uint16_t u16()
    {
        if (!need(2))
            return 0;
        const uint16_t v = uint16_t(m_data[m_pos] | (m_data[m_pos + 1] << 8));
        m_pos += 2;
        return v;
    }
    int16_t i16() { return int16_t(u16()); }
    uint32_t u32()
    {
        if (!need(4))
            return 0;
        // Each byte is widened before its shift, since 0x80 << 24 does not fit an int.
        const uint32_t v = uint32_t(m_data[m_pos]) | (uint32_t(m_data[m_pos + 1]) << 8) |
                           (uint32_t(m_data[m_pos + 2]) << 16) | (uint32_t(m_data[m_pos + 3]) << 24);
        m_pos += 4;
        return v;
    }
    int32_t i32() { return int32_t(u32()); }
    float f32()
    {
        const uint32_t u = u32();
        float v;
        std::memcpy(&v, &u, 4);
        return v;
    }
    QByteArray bytes(int64_t n)
    {
        if (!need(n))
            return {};
        QByteArray b(reinterpret_cast<const char*>(m_data + m_pos), qsizetype(n));
        m_pos += n;
        return b;
    }
    // Takes an absolute offset and leaves the cursor alone; the pointer reaches into the caller's
    // bytes.
    const uint8_t* at(int64_t offset, int64_t n)
    {
        if (offset < 0 || n < 0 || offset + n > m_size) {
            m_ok = false;
            return nullptr;
        }
        return m_data + offset;
    }

private:
    bool need(int64_t n)
    {
        // An earlier failure also refuses reads that would fit, so no field is taken from a wrong
        // position after one is missed.
        if (!m_ok || n < 0 || m_pos + n > m_size) {
            m_ok = false;
            return false;
        }
        return true;
    }
    const uint8_t* m_data;
    int64_t m_size;
    int64_t m_pos = 0;
    bool m_ok = true;
};

} // namespace platform::metafile_io
