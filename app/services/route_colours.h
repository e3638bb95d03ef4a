#pragma once
// The colours of the route network diagram, as the user's settings give
// them: the routes, an itinerary, and whether a printed diagram keeps its
// colours (else black). The main window installs the source; without one
// the defaults stand.
#include <cstdint>
#include <functional>

namespace fer {

struct TRouteColours {
    uint32_t ColorChem = 0x000000; // 0x00BBGGRR
    uint32_t ColorItin = 0x800000;
    bool PrintColorSchema = true;
};

std::function<TRouteColours()>& RouteColoursSource();
TRouteColours RouteColours();

} // namespace fer
