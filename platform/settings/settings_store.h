#pragma once
// A settings store: an ordered list of named values kept under one registry
// key, each with a default, a restore action (which takes the stored value,
// converted to the value's type, and may adjust it) and an optional save
// action (which gives the value to store). A value without a save action
// writes back the value its restore left, so that after the first save every
// value exists. Booleans are stored as the texts "TRUE"/"FALSE" and read from
// "TRUE", "YES", "Y" / "FALSE", "NO", "N" (any case) or a number; a stored
// value that does not convert takes its default.
#include "platform/registry/registry.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

namespace platform {

enum class TStoredKind { Boolean, Integer, Text };

class TSettingsStore {
public:
    // The restore action gets the converted value and may change it (the
    // changed value is what a value without a save action writes back).
    using RestoreFn = std::function<void(QVariant& value)>;
    using SaveFn = std::function<QVariant()>;
    // Extra state kept in the store's key (window placement and the like).
    using KeyFn = std::function<void(TRegistry& openKey)>;

    TSettingsStore(HKEY root, const QString& key);

    HKEY Root() const { return m_root; }
    const QString& Key() const { return m_key; }
    void SetKey(const QString& key) { m_key = key; }

    void Add(const QString& name, TStoredKind kind, const QVariant& defaultValue, RestoreFn restore, SaveFn save = {});
    void AddBool(const QString& name, bool defaultValue, std::function<void(bool&)> restore,
                 std::function<bool()> save = {});
    void AddInteger(const QString& name, int defaultValue, std::function<void(int&)> restore,
                    std::function<int()> save = {});
    void AddText(const QString& name, const QString& defaultValue, std::function<void(QString&)> restore,
                 std::function<QString()> save = {});
    void SetKeyHandlers(KeyFn restore, KeyFn save);

    // The automatic save of the store (on by default).
    bool Active() const { return m_active; }
    void SetActive(bool active) { m_active = active; }

    // Reads every value in order and runs its restore action; a missing key or
    // value gives the defaults. Reading never fails.
    void RestoreValues();
    // Writes every value in order. False when the key cannot be written; throws nothing.
    bool SaveValues();
    // SaveValues when the store is active; true when inactive.
    bool AutoSave() { return m_active ? SaveValues() : true; }

    // The value last restored or saved (the default before any restore).
    QVariant Value(const QString& name) const;
    int Count() const { return static_cast<int>(m_values.size()); }

    // The conversions of stored values (a null QVariant when it does not convert).
    static QVariant ToBool(const TRegValue& stored);
    static QVariant ToInteger(const TRegValue& stored);
    static QVariant ToText(const TRegValue& stored);

private:
    struct Item {
        QString name;
        TStoredKind kind;
        QVariant defaultValue;
        RestoreFn restore;
        SaveFn save;
        QVariant last;
    };
    QVariant read(const TRegistry& reg, const Item& item) const;
    static void write(TRegistry& reg, const Item& item, const QVariant& value);

    HKEY m_root;
    QString m_key;
    bool m_active = true;
    std::vector<Item> m_values;
    KeyFn m_restoreKey;
    KeyFn m_saveKey;
};

} // namespace platform
