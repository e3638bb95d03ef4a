#pragma once
// A dialog's place on the screen (and its size) kept in the main window's
// form storage under the dialog's own key, so that it opens where the user
// left it.
#include "services/fatal_quit.h"

#include <QString>
#include <memory>

class QWidget;

namespace platform {
class TSettingsStore;
}

namespace fer {

class TFormPlacement {
public:
    TFormPlacement(QWidget& form, const QString& key, bool withSize,
                   const TAppRegistryStorage& storage = JvAppRegistryStorageForms());
    ~TFormPlacement();
    TFormPlacement(const TFormPlacement&) = delete;
    TFormPlacement& operator=(const TFormPlacement&) = delete;

    // The stored place (and size) given back to the form; nothing stored: it
    // stays as it is. True when a place was stored.
    bool Restore();
    void Save();
    // The store the placement is kept in: a form adds its own stored values
    // to it before Restore.
    platform::TSettingsStore& Store() { return *FStore; }

private:
    QWidget& FForm;
    bool FWithSize;
    std::unique_ptr<platform::TSettingsStore> FStore;
};

} // namespace fer
