/*
 * Builds the whole text before cutting it, so the prefix always survives.
 */
#include "calculation/trunking_reference.h"

#include "platform/rtl/format.h"

namespace fer {

QString KanReferencePGO(double calibre)
{
    return platform::Format(QStringLiteral("?KanPGO %.5gA"), {calibre}).left(20);
}

} // namespace fer
