/*
 * Points the calculation's upstream factory at a new network walk, then installs the upstream
 * services.
 */
#include "upstream/install_upstream.h"

#include "calculation/c_amont.h"
#include "upstream/distribution_upstream.h"
#include "upstream/upstream_walk.h"

#include <memory>

namespace fer {

void InstallUpstream()
{
    CAmontFactory() = [] { return std::make_unique<TCAmontReseau>(); };
    InstallUpstreamServices();
}

} // namespace fer
