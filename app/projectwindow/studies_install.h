#pragma once
// The project-wide studies installed in a project window: the services the
// phase balancing asks of the folders above it.
namespace fer {

class TMDIChild;

void InstallStudies(TMDIChild& window);

} // namespace fer
