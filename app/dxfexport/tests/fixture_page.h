#pragma once
// A folio page as the print run records it for a DXF export: the frame on
// layers FOLIO, TEXT and SCHEMA, one symbol drawn twice as a block with its
// circuit attribute, a cable text, a hollow and a rounded rectangle, a dashed
// line, an ellipse and a text turned a quarter.
#include "dxfexport/dxf_markers.h"
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile.h"
#include "platform/metafile/metafile_canvas.h"

namespace fixture {

using namespace platform;

inline void comment(TMetafileRecorder& r, const QString& text) { r.Comment(text.toLatin1()); }

inline TLogFont font(int height, int tenths = 0)
{
    TLogFont f;
    f.Height = -height;
    f.Escapement = f.Orientation = tenths;
    f.FaceName = QStringLiteral("Arial");
    return f;
}

inline void text(TMetafileRecorder& r, int x, int y, const QString& s, int height = 30, int tenths = 0)
{
    r.SetFont(font(height, tenths));
    r.SetTextColor(0);
    r.SetTextAlign(gdi::TA_BASELINE);
    r.TextOut(QPoint(x, y), s);
}

// One breaker symbol at (x, y) with its circuit name.
inline void symbol(TMetafileRecorder& r, int x, int y, const QString& circuit)
{
    comment(r, fer::DxfMarker(fer::dxfBeginBlock) + QStringLiteral("SYM %1 %2 1").arg(x).arg(y));
    r.SetPen({gdi::PS_SOLID, 0, 0});
    r.Polyline({QPoint(x, y), QPoint(x, y + 100), QPoint(x + 40, y + 160)});
    comment(r, fer::DxfMarker(fer::dxfBeginAttDef) + QStringLiteral("\r\nCI103\r\nNom du circuit\r\n"));
    text(r, x + 50, y + 80, circuit);
    comment(r, fer::DxfMarker(fer::dxfEndAttDef));
    comment(r, fer::DxfMarker(fer::dxfEndBlock) + QStringLiteral("SYM %1 %2").arg(x).arg(y));
}

// The page, 2970 × 2100 units of 0.1 mm.
inline TMetafile page()
{
    TMetafile mf(2970, 2100, 254.0, 254.0);
    TMetafileRecorder r(mf);
    comment(r, fer::DxfMarker(fer::dxfChangeLayer) + QStringLiteral("FOLIO"));
    comment(r, fer::DxfMarker(fer::dxfBeginFolio) + QStringLiteral("0 2100 2970 0"));
    r.SetPen({gdi::PS_SOLID, 3, 0});
    r.SetBrush({gdi::BS_NULL, 0, 0});
    r.Rectangle(TRect(50, 50, 2920, 2050));
    comment(r, fer::DxfMarker(fer::dxfChangeLayer) + QStringLiteral("TEXT"));
    text(r, 2500, 2000, QStringLiteral("Folio 1"));
    comment(r, fer::DxfMarker(fer::dxfChangeLayer));
    comment(r, fer::DxfMarker(fer::dxfEndFolio));
    comment(r, fer::DxfMarker(fer::dxfChangeLayer) + QStringLiteral("SCHEMA"));
    symbol(r, 400, 300, QStringLiteral("C3"));
    symbol(r, 700, 300, QStringLiteral("C4"));
    text(r, 1000, 600, QStringLiteral("5G10"));
    r.SetPen({gdi::PS_SOLID, 0, 0x0000FF});
    r.SetBrush({gdi::BS_SOLID, 0xC0C0C0, 0});
    r.RoundRect(TRect(1200, 300, 1500, 500), QSize(40, 40));
    r.SetPen({gdi::PS_DASH, 3, 0});
    r.MoveTo(QPoint(100, 1500));
    r.LineTo(QPoint(2000, 1500));
    r.SetPen({gdi::PS_SOLID, 0, 0});
    r.SetBrush({gdi::BS_NULL, 0, 0});
    r.Ellipse(TRect(1600, 300, 2000, 500));
    text(r, 2200, 1200, QStringLiteral("Vertical"), 30, 900);
    return mf;
}

} // namespace fixture
