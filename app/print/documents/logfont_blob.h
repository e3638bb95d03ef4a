#pragma once
// The fonts of the document models as their database stores them: a
// LOGFONTW of 92 bytes (five 32-bit values, eight bytes, a face name of 32
// UTF-16 units), heights in pixels of a 96 dots-per-inch screen.
#include "platform/metafile/gdi_types.h"

#include <QByteArray>
#include <optional>

namespace fer {

inline constexpr int kLogFontBytes = 92;

// The font of a blob; none when it is shorter than a LOGFONTW or names no face.
std::optional<platform::TLogFont> LogFontFromBlob(const QByteArray& bytes);
QByteArray LogFontToBlob(const platform::TLogFont& font);
// The size in points of a font height of the 96 dots-per-inch screen.
double LogFontPoints(const platform::TLogFont& font);

} // namespace fer
