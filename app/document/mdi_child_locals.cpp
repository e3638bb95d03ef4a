/*
 * Hands the window's LocalsLoaded call on to the shared LoadLocalizedYesNo.
 */
#include "document/mdi_child.h"
#include "helpers/localized_texts.h"

namespace fer {

void TMDIChild::LocalsLoaded() { LoadLocalizedYesNo(); }

} // namespace fer
