/*
 * Converts a stored font value to a font structure and back. Reading tells the two layouts apart
 * by length alone, while writing produces the wide one.
 */
#include "helpers/font_blob.h"

#include "platform/rtl/cp1252.h"

#include <cstring>

namespace fer {

namespace {
constexpr int kWideSize = 92;
constexpr int kAnsiSize = 60;
// The face name follows these 28 bytes: 32 two-byte characters make 92, 32 single bytes make 60.
constexpr int kNumbersSize = 28; // the fields before the face name
} // namespace

TFontBlob FontFromBlob(const QByteArray& blob, bool isNull, tagLOGFONTW& font)
{
    // Clearing first leaves the font all zero when the value proves unreadable.
    std::memset(&font, 0, sizeof font);
    if (isNull) {
        font.lfHeight = -11;
        font.lfWeight = 400;
        font.lfFaceName.setText(QStringLiteral("Arial"));
        return TFontBlob::Empty;
    }
    if (blob.size() == kWideSize) {
        std::memcpy(&font, blob.constData(), kWideSize);
        return TFontBlob::Read;
    }
    if (blob.size() < kAnsiSize)
        return TFontBlob::Unreadable;
    // The older description: the same numbers, a face name of 32 single-byte characters.
    std::memcpy(&font, blob.constData(), kNumbersSize);
    const QByteArray face = blob.mid(kNumbersSize, 32);
    // A name that fills all 32 bytes has no null and is taken whole.
    const qsizetype end = face.indexOf('\0');
    font.lfFaceName.setText(platform::fromCp1252(end < 0 ? face : face.left(end)));
    return TFontBlob::Read;
}

QString UnreadableFontMessage(qsizetype size)
{
    return QStringLiteral("La police enregistrée est illisible (%1 octets au lieu de 92 ou 60).").arg(size);
}

QByteArray FontToBlob(const tagLOGFONTW& font)
{
    return QByteArray(reinterpret_cast<const char*>(&font), kWideSize);
}

} // namespace fer
