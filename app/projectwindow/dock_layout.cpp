/*
 * Decides where a dragged tool window would dock, and converts its place to and from the display
 * preferences. Saving and loading both go through one table of field pointers per window, so the
 * two directions use the same fields. The hosts' rectangles lie apart from the windows' fields, in
 * one byte array per host kind, addressed by the host number taken from the host's name.
 */
#include "projectwindow/dock_layout.h"

#include <algorithm>
#include <cstring>

namespace fer {

namespace {

TRect Rect(int left, int top, int right, int bottom)
{
    return TRect{left, top, right, bottom};
}

// The stored fields of one tool window.
struct TDockFields {
    // These point into the caller's preference record, so a write through them changes that record
    // directly.
    Bool8* shown;
    EnumSet<TWinType, 1>* kind;
    TRect* bounds;
    std::uint8_t* hostNumber;
    std::uint8_t* order;
};

TDockFields FieldsOf(TOptAffiche& opt, TToolWindow window)
{
    switch (window) {
    case TToolWindow::Library:
        return {&opt.AvecBiblio, &opt.BibWinType, &opt.BibWinBoundsRect, &opt.BibWinNumRect, &opt.BibWinOrder};
    case TToolWindow::CalcLog:
        return {&opt.AvecRapportEx, &opt.RapWinType, &opt.RapWinBoundsRect, &opt.RapWinNumRect, &opt.RapWinOrder};
    case TToolWindow::Results:
        return {&opt.AvecResultats, &opt.ResWinType, &opt.ResWinBoundsRect, &opt.ResWinNumRect, &opt.ResWinOrder};
    case TToolWindow::CirInspector:
        break;
    }
    // The circuit inspector is also the answer for a value outside the enumeration, so the
    // pointers are never null.
    return {&opt.AvecInspecteurCir, &opt.CirInspectorWinType, &opt.CirInspectorWinBoundsRect,
            &opt.CirInspectorNumRect, &opt.CirInspectorOrder};
}

RangeArray<std::uint8_t, 1, 96>& HostBoundsOf(TOptAffiche& opt, TDockHost kind)
{
    return kind == TDockHost::Conjoint ? opt.ConjointHostBoundsRect : opt.TabHostBoundsRect;
}

constexpr int kHostCount = 6;

} // namespace

TDockAlign DockZoneAt(int width, int height, int x, int y, TRect& preview)
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return TDockAlign::alNone;
    // In a panel of 500 by 300 the fifths are 100 and 60: (50, 30) is left, (250, 30) top, (450,
    // 30) right and (250, 250) bottom. The tests run in this order, so the corners belong to the
    // left and right zones. Remainders of the division widen the right and bottom zones.
    const int w5 = width / 5;
    const int h5 = height / 5;
    if (x < w5) {
        // The preview covers half the panel although the zone that triggers it is only a fifth
        // wide.
        preview = Rect(0, 0, width / 2, height);
        return TDockAlign::alLeft;
    }
    if (x < 4 * w5 && y < h5) {
        preview = Rect(0, 0, width, height / 2);
        return TDockAlign::alTop;
    }
    if (x >= 4 * w5) {
        preview = Rect(width / 2, 0, width, height);
        return TDockAlign::alRight;
    }
    if (y >= 4 * h5) {
        preview = Rect(0, height / 2, width, height);
        return TDockAlign::alBottom;
    }
    preview = Rect(w5, h5, 4 * w5, 4 * h5);
    return TDockAlign::alClient;
}

std::uint8_t DockHostNumber(const QString& hostName)
{
    const int sep = hostName.indexOf(QLatin1Char('_'));
    if (sep < 0)
        return 0;
    int number = 0;
    // Reading stops once the number exceeds 6, so a long run of digits cannot overflow.
    // "TabHost_12" is read as 12 and limited to 5.
    for (int i = sep + 1; i < hostName.size() && hostName.at(i).isDigit() && number <= kHostCount; ++i)
        number = number * 10 + hostName.at(i).digitValue();
    return std::uint8_t(std::min(number, kHostCount - 1));
}

void StoreDockPlace(TOptAffiche& opt, TToolWindow window, const TDockPlace& place)
{
    const TDockFields f = FieldsOf(opt, window);
    *f.shown = place.shown;
    // The column width belongs to the results window alone, and is limited to what the 16-bit
    // field holds.
    if (window == TToolWindow::Results)
        opt.LibResultColSize = std::int16_t(std::clamp(place.resultsColumnWidth, 0, 32767));
    *f.bounds = place.bounds;

    // Starting from an empty set drops the flags of the window's former place.
    EnumSet<TWinType, 1> kind{};
    if (place.floating)
        kind.include(TWinType::wt_DkFloating);
    const auto addPanel = [&kind, &place] {
        if (place.panel == TDockPanel::Right)
            kind.include(TWinType::wt_DkRight);
        else if (place.panel == TDockPanel::Bottom)
            kind.include(TWinType::wt_DkBottom);
    };
    switch (place.host) {
    case TDockHost::None:
        addPanel();
        // A size of zero leaves the stored panel size as it was. Inside a host the panel size is
        // not written at all.
        if (place.panelSize > 0) {
            const auto size = std::int16_t(std::min(place.panelSize, 32767));
            if (place.panel == TDockPanel::Right)
                opt.HostRightPanelWidth = size;
            else if (place.panel == TDockPanel::Bottom)
                opt.HostBottomPanelHeight = size;
        }
        break;
    case TDockHost::Tab:
        kind.include(TWinType::wt_DkTab);
        addPanel();
        *f.order = std::uint8_t(std::clamp(place.tabIndex, 0, 255));
        break;
    // A side-by-side host records neither a panel flag nor a tab position.
    case TDockHost::Conjoint:
        kind.include(TWinType::wt_DkConjoint);
        break;
    }
    *f.kind = kind;
    // A window without a host leaves its stored host number and the hosts' bounds unchanged.
    if (place.host != TDockHost::None) {
        const std::uint8_t number = DockHostNumber(place.hostName);
        *f.hostNumber = number;
        // The number is at most 5, which keeps the copy inside the array. Windows that share a
        // host write the same slot, so the last one stored decides its bounds.
        std::memcpy(HostBoundsOf(opt, place.host).items + number * sizeof(TRect), &place.hostBounds, sizeof(TRect));
    }
}

TStoredPlace StoredPlaceOf(const TOptAffiche& opt, TToolWindow window)
{
    // The const is cast away only to reuse FieldsOf; nothing is written through the pointers here.
    const TDockFields f = FieldsOf(const_cast<TOptAffiche&>(opt), window);
    return TStoredPlace{*f.kind, *f.bounds, *f.hostNumber, *f.order, bool(*f.shown)};
}

TRect StoredHostBounds(const TOptAffiche& opt, TDockHost kind, int number)
{
    // An unknown host gives this zeroed rectangle.
    TRect r{};
    if (kind == TDockHost::None || number < 0 || number >= kHostCount)
        return r;
    const auto& bytes = kind == TDockHost::Conjoint ? opt.ConjointHostBoundsRect : opt.TabHostBoundsRect;
    std::memcpy(&r, bytes.items + number * sizeof(TRect), sizeof(TRect));
    return r;
}

} // namespace fer
