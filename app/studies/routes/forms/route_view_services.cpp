/*
 * Gives all callers the same set of services, built on first use.
 */
#include "studies/routes/forms/route_view_services.h"

namespace fer {

TRouteViewServices& RouteViewServices()
{
    static TRouteViewServices services;
    return services;
}

} // namespace fer
