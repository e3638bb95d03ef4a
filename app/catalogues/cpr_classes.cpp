/*
 * Maps a class code to its label by position in one shared list, so the order of the entries is
 * the mapping: code 4 gives Cca, code 8 an empty string.
 */
#include "catalogues/cpr_classes.h"

namespace fer {

const QStringList& CprClassLabels()
{
    static const QStringList labels{QString(),         QStringLiteral("Aca"), QStringLiteral("B1ca"),
                                    QStringLiteral("B2ca"), QStringLiteral("Cca"), QStringLiteral("Dca"),
                                    QStringLiteral("Eca"),  QStringLiteral("Fca")};
    return labels;
}

QString CprClassLabel(uint8_t code) { return CprClassLabels().value(code); }

} // namespace fer
