/*
 * Works out rectangles and dock targets from plain numbers and sets, with no widget involved.
 * Right and Bottom are exclusive edges, so a width is Right minus Left. The default places scale
 * their own 96-dpi numbers by dpi, while the diagram rectangle passed in is taken as screen units
 * already. The two kind functions test members in a fixed order, so a kind that holds several
 * still gives one answer.
 */
#include "projectwindow/tool_window_placement.h"

#include "controls/start_pictures.h"

#include <QFileInfo>

namespace fer {

namespace {

int Width(const TRect& r) { return r.Right - r.Left; }
int Height(const TRect& r) { return r.Bottom - r.Top; }

void MoveBy(TRect& r, int dx, int dy)
{
    r.Left += dx;
    r.Right += dx;
    r.Top += dy;
    r.Bottom += dy;
}

TRect Scaled(const TRect& r, int dpi)
{
    return TRect{ScaleFrom96(r.Left, dpi), ScaleFrom96(r.Top, dpi), ScaleFrom96(r.Right, dpi),
                 ScaleFrom96(r.Bottom, dpi)};
}

} // namespace

TRect KeepRectOnScreen(TRect rect, int screenWidth, int screenHeight, bool onProjectMonitor)
{
    if (onProjectMonitor) {
        if (rect.Left < 0)
            MoveBy(rect, -rect.Left, 0);
        if (rect.Top < 0)
            MoveBy(rect, 0, -rect.Top);
    }
    // These checks run last, so a rectangle wider than the screen keeps its right edge visible:
    // 0..1200 on a width of 1000 becomes -200..1000.
    if (rect.Right > screenWidth)
        MoveBy(rect, screenWidth - rect.Right, 0);
    if (rect.Bottom > screenHeight)
        MoveBy(rect, 0, screenHeight - rect.Bottom);
    return rect;
}

int ScaleFrom96(int value, int dpi) { return dpi == 96 || dpi <= 0 ? value : MulDiv(value, dpi, 96); }

int ScaleTo96(int value, int dpi) { return dpi == 96 || dpi <= 0 ? value : MulDiv(value, 96, dpi); }

TRect DefaultLogRect(const std::optional<TRect>& generalDiagram, int screenHeight, int dpi)
{
    if (!generalDiagram)
        return Scaled(TRect{100, 100, 200, 500}, dpi);
    const TRect& g = *generalDiagram;
    const int height = ScaleFrom96(200, dpi);
    TRect r{g.Left, g.Bottom, g.Left + Width(g), g.Bottom + height};
    // With g.Bottom at 900, a screen height of 1000 and 96 dpi, the log would span 900..1100, so
    // it goes above and ends at g.Top.
    if (r.Bottom > screenHeight)
        r = TRect{g.Left, g.Top - height, g.Left + Width(g), g.Top};
    return r;
}

TRect DefaultResultsRect(const std::optional<TRect>& generalDiagram, int screenWidth, int dpi)
{
    if (!generalDiagram)
        return Scaled(TRect{200, 200, 500, 500}, dpi);
    const TRect& g = *generalDiagram;
    const int width = ScaleFrom96(300, dpi);
    TRect r{g.Right, g.Top, g.Right + width, g.Top + Height(g)};
    if (r.Right > screenWidth)
        r = TRect{g.Left - width, g.Top, g.Left, g.Top + Height(g)};
    return r;
}

TPlaceKind PlaceKindOf(EnumSet<TWinType, 1> kind)
{
    // Tested before the panels because a kind can hold both a host and a panel member; HostPanelOf
    // then tells the panel.
    if (kind.has(TWinType::wt_DkTab))
        return TPlaceKind::Tab;
    if (kind.has(TWinType::wt_DkConjoint))
        return TPlaceKind::Conjoint;
    if (kind.has(TWinType::wt_DkFloating))
        return TPlaceKind::Floating;
    if (kind.has(TWinType::wt_DkBottom))
        return TPlaceKind::Bottom;
    if (kind.has(TWinType::wt_DkRight))
        return TPlaceKind::Right;
    return TPlaceKind::None;
}

TDockPanel HostPanelOf(EnumSet<TWinType, 1> kind)
{
    if (kind.has(TWinType::wt_DkBottom))
        return TDockPanel::Bottom;
    if (kind.has(TWinType::wt_DkRight))
        return TDockPanel::Right;
    return TDockPanel::None;
}

QString FloatingToolCaption(const QString& caption, const QString& projectFileName)
{
    const qsizetype bracket = caption.indexOf(QLatin1Char('['));
    const QString text = bracket < 0 ? caption : caption.left(bracket).trimmed();
    // The two-argument arg() fills both markers in one pass, so a "%2" inside the caption is left
    // as text.
    return QStringLiteral("%1 [%2]").arg(text, QFileInfo(projectFileName).fileName());
}

} // namespace fer
