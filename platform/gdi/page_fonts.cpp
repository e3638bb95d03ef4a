#include "platform/gdi/page_fonts.h"

#include <QFont>

namespace platform {

const std::vector<TFontStandIn>& PageFontStandIns()
{
    static const std::vector<TFontStandIn> standIns = {
        // Same metrics as the families they stand for.
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow")},
        {QStringLiteral("Helvetica"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("Courier"), QStringLiteral("Liberation Mono")},
        // No free face has their metrics: one that scripts/install-deps.sh
        // installs (fonts-dejavu-core), whatever else the machine holds.
        {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("Segoe UI"), QStringLiteral("DejaVu Sans")},
        {QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")},
    };
    return standIns;
}

void InstallPageFontStandIns()
{
    for (const TFontStandIn& s : PageFontStandIns()) {
        QStringList subs = QFont::substitutes(s.Family);
        subs.removeAll(s.StandIn);
        subs.prepend(s.StandIn);
        QFont::removeSubstitutions(s.Family);
        QFont::insertSubstitutions(s.Family, subs);
    }
}

} // namespace platform
