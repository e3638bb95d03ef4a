/*
 * Turns names into folded ASCII keys for the list indexes: StoredKey cuts a field at its
 * terminator and passes the units to AsciiKey, while AsciiKeyIn folds by the same rules into the
 * caller's buffer.
 */
#include "document/list_index_registry.h"

#include <algorithm>
#include <cstring>

namespace fer::listindex {

bool AsciiKey(const char16_t* units, qsizetype n, QString& key)
{
    if (n > kNameUnits)
        return false;
    key.resize(n);
    for (qsizetype i = 0; i < n; ++i) {
        char16_t u = units[i];
        if (u == 0 || u >= 0x80)
            return false;
        if (u >= 'A' && u <= 'Z')
            u = char16_t(u + 32);
        key[i] = QChar(u);
    }
    return true;
}

bool AsciiKeyIn(const char16_t* units, qsizetype n, char16_t* out, QString& key)
{
    if (n > kNameUnits)
        return false;
    for (qsizetype i = 0; i < n; ++i) {
        char16_t u = units[i];
        if (u == 0 || u >= 0x80)
            return false;
        out[i] = u >= 'A' && u <= 'Z' ? char16_t(u + 32) : u;
    }
    // No units are copied, so `out` must not be rewritten while `key` is in use.
    key = QString::fromRawData(reinterpret_cast<const QChar*>(out), n);
    return true;
}

bool StoredKey(const void* field, QString& key)
{
    char16_t units[kNameUnits];
    std::memcpy(units, field, sizeof units);
    // A field with no terminator gives all kNameUnits units.
    const qsizetype n = qsizetype(std::find(units, units + kNameUnits, char16_t(0)) - units);
    return AsciiKey(units, n, key);
}

} // namespace fer::listindex
