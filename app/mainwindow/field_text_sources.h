#pragma once
// What the data module's field texts read of the project's upstream data,
// installation methods, circuits and device files.
namespace fer {

// Installs them (start-up).
void InstallFieldTextSources();

} // namespace fer
