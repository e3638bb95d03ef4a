#pragma once
// Text fields of the packed records, in their file form:
//  - WideText<N>: N UTF-16 code units holding a zero-terminated text of at most N-1 characters;
//  - AnsiText<N>: N code page 1252 bytes holding a zero-terminated text of at most N-1 characters;
//  - ShortString<N>: a length byte followed by N code page 1252 bytes (string[N]).
// Writing a text cuts it to what fits (never inside a UTF-16 surrogate pair) and
// zero-fills the unused tail, so that equal texts give equal bytes.
#include <QString>
#include <QStringView>
#include <cstddef>
#include <cstdint>

namespace fer {

namespace textfield {
// Helpers shared by every size; `units`/`bytes` may sit at any address.
QString readWide(const void* units, std::size_t n);
void writeWide(void* units, std::size_t n, const QString& text);
std::size_t wideLength(const void* units, std::size_t n);
// Whether the stored text equals `text` (its whole length), as comparing
// readWide's QString with it would tell, without building that QString.
bool wideEquals(const void* units, std::size_t n, QStringView text, Qt::CaseSensitivity cs);
// The same for two stored texts of `na` and `nb` units.
bool wideSame(const void* a, std::size_t na, const void* b, std::size_t nb, Qt::CaseSensitivity cs);
QString readAnsiZ(const void* bytes, std::size_t n);
void writeAnsiZ(void* bytes, std::size_t n, const QString& text);
QString readShort(const void* record, std::size_t capacity);
void writeShort(void* record, std::size_t capacity, const QString& text);
} // namespace textfield

#pragma pack(push, 1)

template <std::size_t N>
struct [[gnu::packed]] WideText {
    static_assert(N >= 1);
    static constexpr std::size_t capacity = N;      // code units, terminator included
    static constexpr std::size_t maxLength = N - 1; // characters that fit

    char16_t chars[N];

    // The text up to its terminator; a field without terminator gives all N units.
    QString text() const { return textfield::readWide(chars, N); }
    // Stores at most N-1 units of `value` and a terminator, zeros after it.
    void setText(const QString& value) { textfield::writeWide(chars, N, value); }
    std::size_t length() const { return textfield::wideLength(chars, N); }
    bool isEmpty() const { return chars[0] == 0; }
    void clear() { setText(QString()); }
    // text() == value (or, ignoring letter case, text().compare(value,
    // Qt::CaseInsensitive) == 0) without converting the field.
    bool equals(QStringView value, Qt::CaseSensitivity cs = Qt::CaseSensitive) const
    {
        return textfield::wideEquals(chars, N, value, cs);
    }
    // The same between two fields of any sizes.
    template <std::size_t M>
    bool equals(const WideText<M>& other, Qt::CaseSensitivity cs = Qt::CaseSensitive) const
    {
        return textfield::wideSame(chars, N, other.chars, M, cs);
    }
    // The same text as `other` holds (what follows the terminators aside).
    bool sameText(const WideText& other) const
    {
        for (std::size_t i = 0; i < N; ++i) {
            if (chars[i] != other.chars[i])
                return false;
            if (chars[i] == 0)
                return true;
        }
        return true;
    }
};

template <std::size_t N>
struct [[gnu::packed]] AnsiText {
    static_assert(N >= 1);
    static constexpr std::size_t capacity = N;
    static constexpr std::size_t maxLength = N - 1;

    char bytes[N];

    QString text() const { return textfield::readAnsiZ(bytes, N); }
    // Characters without a cp1252 form become '?'.
    void setText(const QString& value) { textfield::writeAnsiZ(bytes, N, value); }
    void clear() { setText(QString()); }
};

template <std::size_t N>
struct [[gnu::packed]] ShortString {
    static_assert(N >= 1 && N <= 255);
    static constexpr std::size_t maxLength = N;

    std::uint8_t len; // a stored length above N reads as N
    char bytes[N];

    QString text() const { return textfield::readShort(this, N); }
    void setText(const QString& value) { textfield::writeShort(this, N, value); }
    std::size_t length() const { return len <= N ? len : N; }
    void clear() { setText(QString()); }
};

#pragma pack(pop)

static_assert(sizeof(WideText<26>) == 52 && alignof(WideText<26>) == 1);
static_assert(sizeof(AnsiText<31>) == 31);
static_assert(sizeof(ShortString<20>) == 21);

} // namespace fer
