#pragma once
// The project window's part of the layout, BIM and SPAC imports: the checks
// after an import, the BIM supplies written into the project's supplies and
// the project information written back.
namespace fer {

// Installs the project window's services into the import (once, by the main window).
void InstallLayoutImportHost();

} // namespace fer
