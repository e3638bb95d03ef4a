#pragma once
// The program's manufacturers' catalogue files, as the main window holds them
// for every project window: forms that list or check a catalogue file reach
// them here when their project gives none of its own.
namespace fer {

class TFicConst;

// None until the main window has made its catalogue files.
const TFicConst* ProgramCatalogueFiles();
void SetProgramCatalogueFiles(const TFicConst* files);

} // namespace fer
