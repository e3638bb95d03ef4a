#pragma once
// The wait window of printing given to the DXF export (its progress and its stop).
namespace fer {

void InstallDxfWaitHooks();

} // namespace fer
