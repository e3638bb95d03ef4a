#pragma once
// The fields of a packed record of an older layout, by name, offset and
// width, so that a record is copied into the next layout field by field: the
// fields both layouts name alike (without regard to case) keep their value,
// texts cut to the new capacity, numbers widened to the new type.
#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace fer {

enum class TFieldKind : std::uint8_t { U8, I8, U16, I16, U32, I32, F32, F64, Text, ZText, Blob, Record };

struct TRecDesc;
struct TField {
    const char* name;
    int at;
    int width;
    TFieldKind kind;
    const TRecDesc* sub; // the nested record of a Record field
};

struct TRecDesc {
    const char* name;
    int size;
    const TField* fields;
    int count;
    // The field of that name (without regard to case); none when absent.
    const TField* Find(const char* fieldName) const;
};

// Sets every field of `dst` (laid out by `to`) that `from` also names from
// `src`; the other bytes of `dst` are left as they are.
void CopyByName(const TRecDesc& from, const void* src, const TRecDesc& to, void* dst);
template <class A, class B>
void CopyByName(const A& src, B& dst)
{
    CopyByName(DescOf(src), &src, DescOf(dst), &dst);
}

// A length-prefixed single-byte text field of `width` bytes (at most width - 1 characters).
QByteArray PText(const std::uint8_t* field, int width);
void SetPText(std::uint8_t* field, int width, const QByteArray& text);
template <std::size_t N>
QByteArray PText(const std::uint8_t (&field)[N])
{
    return PText(field, int(N));
}
template <std::size_t N>
void SetPText(std::uint8_t (&field)[N], const QByteArray& text)
{
    SetPText(field, int(N), text);
}
// A text field copied into another, cut to `maxChars` (and to its capacity).
template <std::size_t N, std::size_t M>
void CopyPText(std::uint8_t (&dst)[N], const std::uint8_t (&src)[M], int maxChars = int(N) - 1)
{
    SetPText(dst, int(N), PText(src).left(maxChars));
}
// Texts compared as the program compares names: without regard to case.
bool SameName(const QByteArray& a, const QByteArray& b);

// A packed record read from the start of `bytes` (missing bytes read as zero),
// and its bytes.
template <class T>
T RecordFrom(const QByteArray& bytes, qint64 at = 0)
{
    T r{};
    if (at >= 0 && at < bytes.size())
        std::memcpy(static_cast<void*>(&r), bytes.constData() + at,
                    std::min<std::size_t>(sizeof r, std::size_t(bytes.size() - at)));
    return r;
}
template <class T>
QByteArray RecordBytes(const T& r)
{
    return QByteArray(reinterpret_cast<const char*>(&r), int(sizeof r));
}
template <class T>
void ZeroRecord(T& r)
{
    std::memset(static_cast<void*>(&r), 0, sizeof r);
}

// A new GUID in its registry text form ("{…}", 38 characters, upper case), single-byte.
QByteArray NewGuidAnsi();

} // namespace fer
