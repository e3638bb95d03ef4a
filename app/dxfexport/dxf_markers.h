#pragma once
// The keywords of the metafile comments that the DXF export reads in a
// recorded page ("BEGINBLOCK " ... "ENDDRAWTABLE "), and the program-wide
// flag set while a page is recorded for a DXF export: the drawings then write
// their comments.
#include <QString>
#include <QStringList>

namespace fer {

// The 23 keywords, each with its trailing blank, by position.
const QStringList& DXFMarkers();
enum TDXFMarker : int {
    dxfBeginBlock = 0,
    dxfEndBlock = 1,
    dxfBeginAttDef = 13,
    dxfEndAttDef = 14,
};

bool DXFCommentsOn();
void SetDXFComments(bool on);

} // namespace fer
