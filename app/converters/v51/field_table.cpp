/*
 * Copies packed records between two layouts by walking the destination's field table and looking
 * up each name in the source's. CopyByName and CopyField call each other, so nested records are
 * matched by name at every depth, while single values are converted according to their kinds.
 * Offsets and widths come from the descriptors alone, so these must agree with the packed structs.
 * The text helpers handle fields whose first byte holds the length.
 */
#include "converters/v51/field_table.h"

#include "helpers/guid_text.h"

#include <cctype>
#include <limits>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace fer {

namespace {

// The loop stops at the shorter name's end, so the last comparison rejects prefixes: "Volt"
// against "Volts" leaves 0 against 's'.
bool NameIs(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
            return false;
    return *a == *b;
}

// Relies on the enum listing the numeric kinds first, up to F64; a new numeric kind must go before
// Text.
bool IsNumber(TFieldKind k) { return k <= TFieldKind::F64; }

// Packed fields may be unaligned, so values go through memcpy, not a cast pointer.
template <class T>
T Load(const std::uint8_t* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <class T>
void Store(std::uint8_t* p, T v)
{
    std::memcpy(p, &v, sizeof v);
}

// A double holds every 32-bit integer and float exactly, so this intermediate form loses nothing.
double ReadNumber(TFieldKind k, const std::uint8_t* p)
{
    switch (k) {
    case TFieldKind::U8: return *p;
    case TFieldKind::I8: return static_cast<std::int8_t>(*p);
    case TFieldKind::U16: return Load<std::uint16_t>(p);
    case TFieldKind::I16: return Load<std::int16_t>(p);
    case TFieldKind::U32: return Load<std::uint32_t>(p);
    case TFieldKind::I32: return Load<std::int32_t>(p);
    case TFieldKind::F32: return Load<float>(p);
    case TFieldKind::F64: return Load<double>(p);
    default: return 0.0;
    }
}

template <class T>
T Clamped(double v)
{
    // NaN passes through clamp unchanged, and converting it to an integer is undefined.
    if (std::isnan(v))
        return T(0);
    // With a U8 target, 300 becomes 255, -5 becomes 0 and, in the default rounding mode, 2.5
    // becomes 2.
    const double r = std::nearbyint(v);
    return T(std::clamp(r, double(std::numeric_limits<T>::min()), double(std::numeric_limits<T>::max())));
}

void WriteNumber(TFieldKind k, std::uint8_t* p, double v)
{
    switch (k) {
    case TFieldKind::U8: *p = Clamped<std::uint8_t>(v); break;
    case TFieldKind::I8: *p = static_cast<std::uint8_t>(Clamped<std::int8_t>(v)); break;
    case TFieldKind::U16: Store(p, Clamped<std::uint16_t>(v)); break;
    case TFieldKind::I16: Store(p, Clamped<std::int16_t>(v)); break;
    case TFieldKind::U32: Store(p, Clamped<std::uint32_t>(v)); break;
    case TFieldKind::I32: Store(p, Clamped<std::int32_t>(v)); break;
    case TFieldKind::F32: Store(p, float(v)); break;
    case TFieldKind::F64: Store(p, v); break;
    default: break;
    }
}

void CopyField(const TField& f, const std::uint8_t* src, const TField& t, std::uint8_t* dst)
{
    // Must precede the raw copy below: two records of equal width may still order their fields
    // differently.
    if (f.kind == TFieldKind::Record && t.kind == TFieldKind::Record) {
        CopyByName(*f.sub, src, *t.sub, dst);
        return;
    }
    if (f.kind == t.kind && f.width == t.width) {
        std::memcpy(dst, src, std::size_t(t.width));
        return;
    }
    if (IsNumber(f.kind) && IsNumber(t.kind)) {
        WriteNumber(t.kind, dst, ReadNumber(f.kind, src));
        return;
    }
    if (f.kind == TFieldKind::Record || t.kind == TFieldKind::Record || IsNumber(f.kind) || IsNumber(t.kind))
        return; // no common form
    const int n = std::min(f.width, t.width);
    std::memset(dst, 0, std::size_t(t.width));
    std::memcpy(dst, src, std::size_t(n));
    if (t.kind == TFieldKind::Text && f.kind == TFieldKind::Text) {
        // The copied length byte may exceed the new capacity: length 20 into width 11 becomes 10.
        // Bytes after the text are then cleared.
        dst[0] = std::uint8_t(std::min<int>(src[0], t.width - 1));
        std::memset(dst + 1 + dst[0], 0, std::size_t(t.width - 1 - dst[0]));
    } else if (t.kind == TFieldKind::ZText) {
        dst[t.width - 1] = 0;
    }
}

} // namespace

const TField* TRecDesc::Find(const char* fieldName) const
{
    for (int i = 0; i < count; ++i)
        if (NameIs(fields[i].name, fieldName))
            return &fields[i];
    return nullptr;
}

void CopyByName(const TRecDesc& from, const void* src, const TRecDesc& to, void* dst)
{
    const auto* s = static_cast<const std::uint8_t*>(src);
    auto* d = static_cast<std::uint8_t*>(dst);
    // Source fields without a namesake in the destination are dropped.
    for (int i = 0; i < to.count; ++i) {
        const TField& t = to.fields[i];
        if (const TField* f = from.Find(t.name))
            CopyField(*f, s + f->at, t, d + t.at);
    }
}

QByteArray PText(const std::uint8_t* field, int width)
{
    // The cap keeps a corrupt length byte from reading past the field.
    const int n = std::min<int>(field[0], width - 1);
    return QByteArray(reinterpret_cast<const char*>(field + 1), n);
}

void SetPText(std::uint8_t* field, int width, const QByteArray& text)
{
    std::memset(field, 0, std::size_t(width));
    const int n = std::min<int>(int(text.size()), width - 1);
    field[0] = std::uint8_t(n);
    std::memcpy(field + 1, text.constData(), std::size_t(n));
}

bool SameName(const QByteArray& a, const QByteArray& b)
{
    // Unlike NameIs, this also folds accented Latin-1 letters.
    return QString::fromLatin1(a).compare(QString::fromLatin1(b), Qt::CaseInsensitive) == 0;
}

QByteArray NewGuidAnsi() { return NewGuidText().toUpper().toLatin1(); }

} // namespace fer
