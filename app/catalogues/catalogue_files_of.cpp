/*
 * Picks the project's own list only when FCatalogues and its FicConst are both non-null, else the
 * program's list.
 */
#include "catalogues/catalogue_files_of.h"

#include "catalogues/catalogue_files.h"
#include "document/project_document.h"
#include "services/catalogue_file_service.h"

namespace fer {

const TFicConst* CatalogueFilesOf(const TProjectDocument& doc)
{
    if (doc.FCatalogues && doc.FCatalogues->FicConst())
        return doc.FCatalogues->FicConst();
    return ProgramCatalogueFiles();
}

} // namespace fer
