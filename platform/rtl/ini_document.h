#pragma once
// An INI text held line by line: reads follow the system's profile rules
// (section and key names ignore letter case, blanks around keys and values are
// dropped, matching quotes around a value are removed), writes change only the
// line they touch, so comments, order, spelling and blank lines are kept.
#include <QString>
#include <QStringList>

namespace platform {

class TIniDocument {
public:
    void parse(const QString& text);
    QString serialize() const;

    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    // The raw value, blanks around it removed; `found` tells whether the key exists.
    QString rawValue(const QString& section, const QString& key, bool* found = nullptr) const;
    // As the profile reader: quotes around the value removed.
    QString readString(const QString& section, const QString& key, const QString& def) const;
    QStringList sections() const;
    QStringList keys(const QString& section) const;
    // "key=value" lines of a section, in file order, values read as readString does.
    QStringList sectionValues(const QString& section) const;

    void writeString(const QString& section, const QString& key, const QString& value);
    // Adds an empty section at the end when none of that name exists.
    void ensureSection(const QString& section);
    void deleteKey(const QString& section, const QString& key);
    void eraseSection(const QString& section);

    bool modified() const { return m_modified; }
    void setModified(bool m) { m_modified = m; }

private:
    int findSection(const QString& section) const;
    int sectionEnd(int header) const;
    int findKey(int header, const QString& key) const;
    QStringList entries(const QString& section, bool withValues) const;

    QStringList m_lines;
    QString m_eol = QStringLiteral("\r\n");
    bool m_finalEol = true;
    bool m_modified = false;
};

} // namespace platform
