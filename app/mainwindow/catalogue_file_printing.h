#pragma once
// The rows of a catalogue file shown in the "Base de données" window printed
// through the grid printer: a read-only grid filled with the file's columns
// and rows, its name in the page header.

namespace fer {

// Gives the window its printer (once is enough; again changes nothing).
void InstallCatalogueFilePrinter();

} // namespace fer
