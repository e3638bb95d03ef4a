#pragma once
// The instruction words that page drawings leave as comments in a recorded
// page for the DXF export ("BEGINBLOCK " ... "ENDDRAWTABLE ", each with its
// trailing blank; their order is part of the format), and the reading of a
// comment's parameters.
//
// Parameters follow the word in one of two forms: lines (the text holds a
// CR LF: every line after the first is one parameter, blanks included) or
// words separated by blanks, a parameter holding blanks being enclosed in TAB
// characters.
#include <QString>
#include <QStringList>

namespace fer {

enum TDxfMarker : int {
    dxfBeginBlock = 0,
    dxfEndBlock,
    dxfChangeLayer,
    dxfBeginFolio,
    dxfEndFolio,
    dxfBeginAdd2Block,
    dxfEndAdd2Block,
    dxfBeginTableau,
    dxfEndTableau,
    dxfBeginDoNothing,
    dxfEndDoNothing,
    dxfBeginTextInBlock,
    dxfEndTextInBlock,
    dxfBeginAttDef,
    dxfEndAttDef,
    dxfBeginBlockAttrib,
    dxfEndBlockAttrib,
    dxfBeginDxf,
    dxfEndDxf,
    dxfBeginLogoRef,
    dxfEndLogoRef,
    dxfDrawTable,
    dxfEndDrawTable,
};

// The 23 words by position.
const QStringList& MarkerList();
inline const QStringList& DXFMarkers() { return MarkerList(); }
inline const QStringList& DxfMarkers() { return MarkerList(); }
inline QString DxfMarker(TDxfMarker m) { return MarkerList().at(m); }

// The parameters of a marker comment (the text after the word).
void SplitMarkerParams(QStringList& list, const QString& text);
QStringList SplitMarkerParams(const QString& text);

// The text of a comment record's bytes: up to the first zero byte, from code page 1252.
QString CommentText(const QByteArray& data);

} // namespace fer
