#pragma once
// A GNU message catalogue (.mo file) read into memory: original -> translation.
#include <QHash>
#include <QString>

namespace platform {

class TGettextCatalog {
public:
    // False (and an empty catalogue) when the file is missing or malformed.
    bool load(const QString& path);
    // The translation, or the original text when there is none.
    QString translate(const QString& original) const;
    bool isEmpty() const { return m_entries.isEmpty(); }

private:
    QHash<QString, QString> m_entries;
};

} // namespace platform
