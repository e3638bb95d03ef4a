/*
 * Packs a coded string into zero-ended UTF-16 bytes for the clipboard and unpacks it again,
 * checking the block before the output is written.
 */
#include "helpers/required_auxiliaries_mime.h"

#include <cstring>
#include <vector>

namespace fer {

QString RequiredAuxiliariesMimeFormat() { return QStringLiteral("FERLAN5 RequiredAuxiliaries FORMAT"); }

QByteArray RequiredAuxiliariesBlock(const QString& codes)
{
    // The zero fill supplies the closing unit: "AB" makes 3 units, so 6 bytes.
    QByteArray block(int((codes.size() + 1) * 2), '\0');
    std::memcpy(block.data(), codes.utf16(), size_t(codes.size()) * 2);
    return block;
}

bool ReadRequiredAuxiliariesBlock(const QByteArray& block, QString& codes)
{
    if (block.size() < 2 || block.size() % 2 != 0)
        return false;
    // Copying into char16_t storage avoids reading units from a possibly misaligned byte buffer.
    std::vector<char16_t> units(size_t(block.size() / 2));
    std::memcpy(units.data(), block.constData(), size_t(block.size()));
    if (units.back() != 0)
        return false;
    size_t n = 0;
    while (n < units.size() && units[n] != 0)
        ++n;
    codes = QString(reinterpret_cast<const QChar*>(units.data()), qsizetype(n));
    return true;
}

} // namespace fer
