#pragma once
// A font kept in a binary field: the 92-byte wide-character description, or
// the 60-byte single-byte description that older files hold (its face name
// widened from the Western code page).
#include "records/win_types.h"

#include <QByteArray>
#include <QString>

namespace fer {

enum class TFontBlob {
    Empty,     // no value: the default font (height -11, weight 400, Arial)
    Read,      // the stored font
    Unreadable // a value of another length: the font is all zero
};

// The font of a field value; `isNull` tells a field without value.
TFontBlob FontFromBlob(const QByteArray& blob, bool isNull, tagLOGFONTW& font);
// The message telling that a stored font of `size` bytes cannot be read.
QString UnreadableFontMessage(qsizetype size);
// The 92 bytes of a font.
QByteArray FontToBlob(const tagLOGFONTW& font);

} // namespace fer
