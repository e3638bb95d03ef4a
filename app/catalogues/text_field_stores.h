#pragma once
// Stores into the records' text fields that leave the bytes setText leaves,
// without building the text in between (the catalogue's results are written
// into the circuit again and again while a circuit is sized).
#include "records/text_fields.h"

#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstring>

namespace fer {

// What field.setText(text.left(N - 1)) stores: the text's first N - 1 units
// at most, up to an embedded zero, then zeros. (A text cut first is not cut
// again by setText, so a surrogate half in last place stays there too.)
template <std::size_t N>
void StoreCutText(WideText<N>& field, const QString& text)
{
    const QChar* src = text.constData();
    const qsizetype len = std::min(text.size(), qsizetype(N - 1));
    char16_t units[N] = {};
    for (qsizetype i = 0; i < len; ++i) {
        const char16_t u = src[i].unicode();
        if (u == 0)
            break;
        units[i] = u;
    }
    static_assert(sizeof field == sizeof units);
    std::memcpy(&field, units, sizeof units);
}

// What dst.setText(src.text()) stores: the text up to its terminator (a
// field without one gives all its units, then cut to what fits, never inside
// a surrogate pair), then zeros.
template <std::size_t N>
void CopyTextField(WideText<N>& dst, const WideText<N>& src)
{
    char16_t units[N];
    std::memcpy(units, &src, sizeof units);
    std::size_t len = 0;
    while (len < N && units[len] != 0)
        ++len;
    if (len == N) {
        len = N - 1;
        if (len > 0 && QChar::isHighSurrogate(units[len - 1]))
            --len;
    }
    std::fill(units + len, units + N, char16_t(0));
    static_assert(sizeof dst == sizeof units);
    std::memcpy(&dst, units, sizeof units);
}

// What dst = field.text() leaves: a text that holds the field's already is
// kept as it is (the calculation record takes the circuit's device texts
// again and again while a circuit is sized), an empty field gives a null text.
template <std::size_t N>
void TakeFieldText(QString& dst, const WideText<N>& field)
{
    if (field.isEmpty())
        dst = QString();
    else if (!field.equals(dst))
        dst = field.text();
}

// What a field of type Field gives back once `text` is stored in it: the text
// itself when it fits whole (no zero in it), without storing it.
template <class Field>
QString AsStored(const QString& text)
{
    if (text.isEmpty())
        return QString();
    if (text.size() <= qsizetype(Field::maxLength) && !text.contains(QChar(0)))
        return text;
    Field field;
    field.setText(text);
    return field.text();
}

} // namespace fer
