#pragma once
// The zoom track bar of the main window and the diagrams of the active
// project window: a position chosen applies its zoom to the diagram shown.

namespace fer {

class TMDIChild;

// The zoom percentage of a track-bar position: the position up to 100, then
// 100 + three times what lies above (the bar's scale is a third as steep there).
int ZoomOfTrackPosition(int position);
// The track-bar position that shows a zoom percentage (the nearest one above 100).
int TrackPositionOfZoom(int zoom);
// Applies the zoom of a track-bar position to the diagram the window shows
// (board or general diagram); false when it shows neither.
bool ApplyTrackZoom(TMDIChild& child, int position);

} // namespace fer
