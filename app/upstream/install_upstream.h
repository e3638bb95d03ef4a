#pragma once

namespace fer {

// Makes the upstream walk the object the calculation's factory creates and
// installs the upstream services the lower folders call.
void InstallUpstream();

} // namespace fer
