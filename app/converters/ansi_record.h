#pragma once
// Records of the project layouts whose texts are single-byte short strings (a
// length byte, then the characters in code page 1252), read and written at
// byte offsets. The version steps of those layouts carry fields by spans and
// set the few they change through these accessors.
#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace fer::ansi {

template <class T>
T Get(const QByteArray& r, int at)
{
    T v{};
    if (at >= 0 && at + int(sizeof(T)) <= r.size())
        std::memcpy(&v, r.constData() + at, sizeof(T));
    return v;
}
template <class T>
void Set(QByteArray& r, int at, T v)
{
    if (at >= 0 && at + int(sizeof(T)) <= r.size())
        std::memcpy(r.data() + at, &v, sizeof(T));
}
inline std::uint8_t U8(const QByteArray& r, int at) { return Get<std::uint8_t>(r, at); }
inline void SetU8(QByteArray& r, int at, std::uint8_t v) { Set(r, at, v); }
inline std::int16_t I16(const QByteArray& r, int at) { return Get<std::int16_t>(r, at); }
inline float F32(const QByteArray& r, int at) { return Get<float>(r, at); }
inline bool Flag(const QByteArray& r, int at) { return U8(r, at) != 0; }
inline void SetFlag(QByteArray& r, int at, bool v) { SetU8(r, at, v ? 1 : 0); }
// A float above `limit`, or not a number.
inline bool Above(float v, float limit) { return std::isnan(v) || v > limit; }

// The text of a short-string field of `size` bytes (at most size - 1 characters).
QString Text(const QByteArray& r, int at, int size);
// Writes a text cut to the field, the rest of the field zero.
void SetText(QByteArray& r, int at, int size, const QString& text);
// A zero-terminated single-byte text of at most `size` bytes.
QString ZText(const QByteArray& r, int at, int size);
void SetZText(QByteArray& r, int at, int size, const QString& text);

// A record edited by copies of byte runs from an older record into a zeroed newer one.
struct TRun {
    int from = 0; // offset in the older record
    int to = 0;   // offset in the newer record
    int len = 0;
};
QByteArray Carry(const QByteArray& old, int newSize, std::initializer_list<TRun> runs);
void CarryInto(QByteArray& out, const QByteArray& old, std::initializer_list<TRun> runs);

} // namespace fer::ansi
