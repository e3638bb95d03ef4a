#pragma once
// The nine settings stores of the main window over the registry of the
// current user: "Options" (general options, placement, recent lists), the
// language key (folders and language-dependent options), "User" (below the
// program key), "Options\Themes" and one key per colour theme. They restore
// in the reverse order of their creation (the colour themes first, the
// Options last) and save in that order.
#include "mainwindow/main_settings.h"
#include "platform/settings/settings_store.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace fer {

class TFolders;

// What the stores ask of the program while they restore.
struct TSettingsHooks {
    // A folder of key `key` that is missing or does not exist: the folder to
    // use instead (empty: none). Default: none.
    std::function<QString(const QString& key, const QString& stored)> changeRep;
    // The projects folder cannot be found: the folder the user locates (empty: none).
    std::function<QString(const QString& stored)> locateProjects;
    // Runs once the language store has restored (before the Options store).
    std::function<void()> afterLanguageRestore;
    // Extra state of the Options key (window placement): restore and save.
    platform::TSettingsStore::KeyFn restorePlacement;
    platform::TSettingsStore::KeyFn savePlacement;
};

class TMainSettingsStores {
public:
    // `language`: the language code (key of the language store, in capitals).
    TMainSettingsStores(TMainSettings& settings, TFolders& folders, const QString& versionKey,
                        const QString& programKey, const QString& language, TSettingsHooks hooks = {});

    // Every store, in creation order: FormStorage, FormStorageLangue,
    // FormStorageUser, FormStorageThemes, FormStorageEC, FormStorageNC,
    // FormStorageOP, JvFormStorageIKTH, JvFormStorageDifferential.
    platform::TSettingsStore& Store(int index) { return *m_stores[static_cast<size_t>(index)]; }
    int Count() const { return static_cast<int>(m_stores.size()); }
    platform::TSettingsStore& Options() { return Store(0); }
    platform::TSettingsStore& Langue() { return Store(1); }

    // Restores all stores (reverse order), as the first showing does.
    void RestoreAll();
    // Saves the stores whose automatic save is on, in creation order, all in
    // one write of the hive. False when writing failed (nothing is half-written).
    bool SaveAll();
    // Turns the automatic save of all stores but the two selectivity themes on or off.
    void SetSettingsStoresActive(bool active);
    // Points the language store at another language key.
    void SetLanguage(const QString& language);

private:
    void buildOptions();
    void buildLangue();
    void buildUser(const QString& programKey);
    void buildThemes(const QString& versionKey);
    QString restoreFolder(const QString& key, const QString& stored);

    TMainSettings& m_s;
    TFolders& m_folders;
    QString m_versionKey;
    TSettingsHooks m_hooks;
    std::vector<std::unique_ptr<platform::TSettingsStore>> m_stores;
};

// The folder (absolute, trailing "/") when it names an existing folder, else empty.
QString ExistingFolder(const QString& text);

} // namespace fer
