#include "dxfexport/dxf_markers.h"

namespace fer {

const QStringList& DXFMarkers()
{
    static const QStringList markers = {
        QStringLiteral("BEGINBLOCK "),     QStringLiteral("ENDBLOCK "),         QStringLiteral("CHANGELAYER "),
        QStringLiteral("BEGINFOLIO "),     QStringLiteral("ENDFOLIO "),         QStringLiteral("BEGINADD2BLOCK "),
        QStringLiteral("ENDADD2BLOCK "),   QStringLiteral("BEGINTABLEAU "),     QStringLiteral("ENDTABLEAU "),
        QStringLiteral("BEGINDONOTHING "), QStringLiteral("ENDDONOTHING "),     QStringLiteral("BEGINTEXTINBLOCK "),
        QStringLiteral("ENDTEXTINBLOCK "), QStringLiteral("BEGINATTDEF "),      QStringLiteral("ENDATTDEF "),
        QStringLiteral("BEGINBLOCKATTRIB "), QStringLiteral("ENDBLOCKATTRIB "), QStringLiteral("BEGINDXF "),
        QStringLiteral("ENDDXF "),         QStringLiteral("BEGINLOGOREF "),     QStringLiteral("ENDLOGOREF "),
        QStringLiteral("DRAWTABLE "),      QStringLiteral("ENDDRAWTABLE "),
    };
    return markers;
}

namespace {
bool& Flag()
{
    static bool on = false;
    return on;
}
} // namespace

bool DXFCommentsOn() { return Flag(); }
void SetDXFComments(bool on) { Flag() = on; }

} // namespace fer
