/*
 * Moves a list of typed settings between the program and one registry key. The typed Add functions
 * wrap their callbacks into QVariant ones, so restoring and saving run the same loop for each
 * kind. Restoring reads and converts a value or takes its default, passes it through the restore
 * action and remembers the result in the item's last field. Saving asks the save action, or falls
 * back on that remembered value, and so normally follows a restore; without one, defaults are
 * written for the values that have no save action.
 */
#include "platform/settings/settings_store.h"

namespace platform {

TSettingsStore::TSettingsStore(HKEY root, const QString& key) : m_root(root), m_key(key) {}

void TSettingsStore::Add(const QString& name, TStoredKind kind, const QVariant& defaultValue, RestoreFn restore,
                         SaveFn save)
{
    // The last field starts as the default, which is what Value() gives before any restore.
    m_values.push_back(Item{name, kind, defaultValue, std::move(restore), std::move(save), defaultValue});
}

// The restore wrapper is made even without a callback, so the value still ends up as a plain bool.
// An absent save must stay an empty SaveFn: wrapped, it would look present to SaveValues and throw
// when called.
void TSettingsStore::AddBool(const QString& name, bool defaultValue, std::function<void(bool&)> restore,
                             std::function<bool()> save)
{
    Add(
        name, TStoredKind::Boolean, defaultValue,
        [restore](QVariant& v) {
            bool b = v.toBool();
            if (restore)
                restore(b);
            v = b;
        },
        save ? SaveFn([save] { return QVariant(save()); }) : SaveFn());
}

void TSettingsStore::AddInteger(const QString& name, int defaultValue, std::function<void(int&)> restore,
                                std::function<int()> save)
{
    Add(
        name, TStoredKind::Integer, defaultValue,
        [restore](QVariant& v) {
            int n = v.toInt();
            if (restore)
                restore(n);
            // Stores the number as the callback left it: a default of 10 raised to 40 by the
            // callback is remembered, and later saved, as 40.
            v = n;
        },
        save ? SaveFn([save] { return QVariant(save()); }) : SaveFn());
}

void TSettingsStore::AddText(const QString& name, const QString& defaultValue, std::function<void(QString&)> restore,
                             std::function<QString()> save)
{
    Add(
        name, TStoredKind::Text, defaultValue,
        [restore](QVariant& v) {
            QString t = v.toString();
            if (restore)
                restore(t);
            v = t;
        },
        save ? SaveFn([save] { return QVariant(save()); }) : SaveFn());
}

// Replaces both handlers at once; an empty one is skipped.
void TSettingsStore::SetKeyHandlers(KeyFn restore, KeyFn save)
{
    m_restoreKey = std::move(restore);
    m_saveKey = std::move(save);
}

// Words are tried before numbers: " yes " gives true, "0" false, "12" true, and "maybe" a null
// QVariant, which makes read() take the default.
QVariant TSettingsStore::ToBool(const TRegValue& stored)
{
    switch (stored.type) {
    case TRegDataType::rdString:
    case TRegDataType::rdExpandString: {
        const QString t = stored.data.toString().trimmed().toUpper();
        if (t == QLatin1String("TRUE") || t == QLatin1String("YES") || t == QLatin1String("Y"))
            return true;
        if (t == QLatin1String("FALSE") || t == QLatin1String("NO") || t == QLatin1String("N"))
            return false;
        bool ok = false;
        const int n = t.toInt(&ok);
        return ok ? QVariant(n != 0) : QVariant();
    }
    case TRegDataType::rdInteger:
    case TRegDataType::rdInt64: return stored.data.toLongLong() != 0;
    default: return {};
    }
}

QVariant TSettingsStore::ToInteger(const TRegValue& stored)
{
    switch (stored.type) {
    case TRegDataType::rdInteger: return stored.data.toInt();
    case TRegDataType::rdInt64: {
        const qlonglong n = stored.data.toLongLong();
        // A number outside the int range does not convert, where a plain cast would cut it:
        // 3000000000 gives a null QVariant.
        return (n < INT32_MIN || n > INT32_MAX) ? QVariant() : QVariant(static_cast<int>(n));
    }
    case TRegDataType::rdString:
    case TRegDataType::rdExpandString: {
        const QString t = stored.data.toString().trimmed();
        bool ok = false;
        // A leading "$" marks hexadecimal, read as unsigned so that all 32 bits can be used: "$1F"
        // gives 31 and "$FFFFFFFF" gives -1.
        const int n = t.startsWith(QLatin1Char('$')) ? static_cast<int>(t.mid(1).toUInt(&ok, 16)) : t.toInt(&ok);
        return ok ? QVariant(n) : QVariant();
    }
    default: return {};
    }
}

QVariant TSettingsStore::ToText(const TRegValue& stored)
{
    switch (stored.type) {
    case TRegDataType::rdString:
    case TRegDataType::rdExpandString: return stored.data.toString();
    case TRegDataType::rdInteger:
    case TRegDataType::rdInt64: return QString::number(stored.data.toLongLong());
    default: return {};
    }
}

// Works in two steps: fetch the value by the type it is stored in, then convert it to the type the
// item wants. A failure in either gives the default.
QVariant TSettingsStore::read(const TRegistry& reg, const Item& item) const
{
    if (!reg.ValueExists(item.name))
        return item.defaultValue;
    TRegValue stored;
    stored.name = item.name;
    stored.type = reg.GetDataType(item.name);
    // A registry error costs this one value its stored content; the loop in RestoreValues goes on
    // with the next.
    try {
        switch (stored.type) {
        case TRegDataType::rdString:
        case TRegDataType::rdExpandString: stored.data = reg.ReadString(item.name); break;
        case TRegDataType::rdInteger: stored.data = reg.ReadInteger(item.name); break;
        default: return item.defaultValue;
        }
    } catch (const ERegistryException&) {
        return item.defaultValue;
    }
    QVariant v;
    switch (item.kind) {
    case TStoredKind::Boolean: v = ToBool(stored); break;
    case TStoredKind::Integer: v = ToInteger(stored); break;
    case TStoredKind::Text: v = ToText(stored); break;
    }
    return v.isValid() ? v : item.defaultValue;
}

// The item's kind decides the stored type, not the type found earlier: a boolean read from the
// number 1 is written back as the text "TRUE".
void TSettingsStore::write(TRegistry& reg, const Item& item, const QVariant& value)
{
    switch (item.kind) {
    case TStoredKind::Boolean:
        reg.WriteString(item.name, value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
        break;
    case TStoredKind::Integer: reg.WriteInteger(item.name, value.toInt()); break;
    case TStoredKind::Text: reg.WriteString(item.name, value.toString()); break;
    }
}

void TSettingsStore::RestoreValues()
{
    TRegistryBatch batch(m_root);
    TRegistry reg(m_root);
    // When the key does not open, the restore actions still run, with the defaults, so the
    // program's fields are set either way.
    const bool open = reg.OpenKeyReadOnly(m_key);
    for (Item& item : m_values) {
        QVariant v = open ? read(reg, item) : item.defaultValue;
        if (item.restore)
            item.restore(v);
        // Taken after the restore action, so that its changes are kept for Value() and for saving.
        item.last = v;
    }
    // Runs after the values, so the handler can rely on them being restored, and not at all when
    // the key did not open.
    if (open && m_restoreKey) {
        try {
            m_restoreKey(reg);
        } catch (const std::exception&) {
            // state kept beside the values is optional: a damaged one is left as it is
        }
    }
}

bool TSettingsStore::SaveValues()
{
    TRegistryBatch batch(m_root);
    TRegistry reg(m_root);
    try {
        // The second argument lets the key be created, which the first save depends on.
        if (!reg.OpenKey(m_key, true))
            return false;
        for (Item& item : m_values) {
            const QVariant v = item.save ? item.save() : item.last;
            write(reg, item, v);
            item.last = v;
        }
        // Extra state goes into the same open key and the same batch as the values. An exception
        // here or in a save action leaves before Commit and gives false.
        if (m_saveKey)
            m_saveKey(reg);
    } catch (const ERegistryException&) {
        return false;
    } catch (const std::exception&) {
        return false;
    }
    return batch.Commit();
}

// Names are compared with case, the first match wins, and an unknown name gives a null QVariant.
QVariant TSettingsStore::Value(const QString& name) const
{
    for (const Item& item : m_values)
        if (item.name == name)
            return item.last;
    return {};
}

} // namespace platform
