/*
 * Asks the installed source afresh on each call, caching nothing, and otherwise returns
 * default-constructed colours.
 */
#include "services/route_colours.h"

namespace fer {

std::function<TRouteColours()>& RouteColoursSource()
{
    static std::function<TRouteColours()> source;
    return source;
}

TRouteColours RouteColours()
{
    const auto& source = RouteColoursSource();
    return source ? source() : TRouteColours{};
}

} // namespace fer
