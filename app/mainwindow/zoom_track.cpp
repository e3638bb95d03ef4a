/*
 * Converts between track-bar positions and zoom percentages, and passes a position's zoom to the
 * diagram on show.
 */
#include "mainwindow/zoom_track.h"

#include "boarddiagram/unif_tab.h"
#include "generaldiagram/unif_gen.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/work_views.h"

#include <cmath>

namespace fer {

// Position 150 gives 100 + 50 * 3 = 250 %.
int ZoomOfTrackPosition(int position) { return position <= 100 ? position : 100 + (position - 100) * 3; }

// Zoom 200 gives 133.33, rounded to 133, which converts back to 199: above 100 a zoom can return
// one off, a position returns exactly.
int TrackPositionOfZoom(int zoom) { return zoom <= 100 ? zoom : int(std::lround((zoom - 100) / 3.0 + 100)); }

bool ApplyTrackZoom(TMDIChild& child, int position)
{
    const int zoom = ZoomOfTrackPosition(position);
    switch (child.ShowGrid()) {
    case TShowVision::tvUnifTab:
        // A null view or one of another type fails the cast, and nothing is zoomed.
        if (auto* board = dynamic_cast<TUnifTab*>(WorkView(child, TShowVision::tvUnifTab))) {
            board->TrckbrZoomChange(zoom);
            return true;
        }
        return false;
    case TShowVision::tvUnifGen:
        if (auto* general = dynamic_cast<TUnifGen*>(WorkView(child, TShowVision::tvUnifGen))) {
            general->TrckbrZoomChange(zoom, false);
            return true;
        }
        return false;
    default: return false;
    }
}

} // namespace fer
