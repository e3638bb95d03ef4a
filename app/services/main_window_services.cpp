/*
 * Keeps the current services pointer and supplies the default product label and base folder.
 */
#include "services/main_window_services.h"

#include "services/folders.h"
#include "platform/version_info.h"

namespace fer {

namespace {
// Not owned: replacing it deletes nothing, so it must be cleared before the object dies.
TMainWindowServices* gServices = nullptr;
} // namespace

QString TMainWindowServices::ProductLabel() const { return QStringLiteral(FERLAN_PRODUCT_NAME); }

QString TMainWindowServices::GetRepBase() const { return Folders().GetRepBase(); }

TMainWindowServices* MainWindowServices() { return gServices; }

void SetMainWindowServices(TMainWindowServices* services) { gServices = services; }

} // namespace fer
