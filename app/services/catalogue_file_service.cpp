#include "services/catalogue_file_service.h"

namespace fer {

namespace {

const TFicConst* g_files = nullptr;

} // namespace

const TFicConst* ProgramCatalogueFiles() { return g_files; }

void SetProgramCatalogueFiles(const TFicConst* files) { g_files = files; }

} // namespace fer
