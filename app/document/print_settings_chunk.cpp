/*
 * Copies the payload over a zeroed record, up to the smaller of the two sizes, so neither buffer
 * is overrun.
 */
#include "document/print_settings_chunk.h"

#include <algorithm>
#include <cstring>

namespace fer {

TOptPrintAfr PrintSettingsFromChunk(const QByteArray& payload)
{
    TOptPrintAfr settings{};
    const size_t n = std::min(sizeof settings, static_cast<size_t>(std::max<qsizetype>(payload.size(), 0)));
    if (n > 0)
        std::memcpy(&settings, payload.constData(), n);
    return settings;
}

} // namespace fer
