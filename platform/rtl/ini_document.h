#pragma once
// An INI text held section by section: reads follow the system's profile rules
// (section and key names ignore letter case, blanks around keys and values are
// dropped, matching quotes around a value are removed), writes change only the
// line they touch, so comments, order, spelling and blank lines are kept.
// Sections are found through a table of their names, so that a text of
// thousands of sections costs no scan per look-up, and the keys of a section
// looked into again through a table of its keys; where a name is repeated,
// the first section (or key) of that name is the one read and written.
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

namespace platform {

// A name as the INI and registry look-ups compare it: case-folded (with a fast
// path for ASCII names, the usual case).
QString foldedName(const QString& name);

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
    // Section names in file order, each name once (its first spelling).
    QStringList sections() const;
    QStringList keys(const QString& section) const;
    // "key=value" lines of a section, in file order, values read as readString does.
    QStringList sectionValues(const QString& section) const;
    // Every key of a section with its raw value (as rawValue gives it), in file order.
    std::vector<std::pair<QString, QString>> rawEntries(const QString& section) const;
    // Every key of a section with the value readString gives for it, in file
    // order: a key written twice reads, both times, the value of its first line.
    std::vector<std::pair<QString, QString>> readEntries(const QString& section) const;

    void writeString(const QString& section, const QString& key, const QString& value);
    // Adds an empty section at the end when none of that name exists.
    void ensureSection(const QString& section);
    void deleteKey(const QString& section, const QString& key);
    void eraseSection(const QString& section);
    // Erases, in one pass, every section whose name `erase` accepts.
    void eraseSectionsIf(const std::function<bool(const QString&)>& erase);

    bool modified() const { return m_modified; }
    void setModified(bool m) { m_modified = m; }

private:
    struct Section {
        QString header; // the header line as written
        QString name;
        QStringList body;
        bool first = true; // the first section of its name
        // A section looked into more than once gets a table of its keys: each
        // key name (ASCII, lower-cased) to the first line that holds it. A
        // section holding a key of other letters is scanned instead.
        mutable QHash<QString, int> keyLines;
        mutable int lookups = 0;
        mutable bool keysIndexed = false;
        mutable bool plainKeys = true;
        void forgetKeys()
        {
            keyLines.clear();
            keysIndexed = false;
        }
    };
    int findSection(const QString& section) const;
    int findKey(const Section& s, const QString& key) const;
    static int scanKey(const Section& s, const QString& key);
    static void indexKeys(const Section& s);
    static void indexKeyLine(const Section& s, int line);
    void appendSection(const QString& name);
    void reindex();

    QStringList m_preamble; // lines before the first section
    std::vector<Section> m_sections;
    QHash<QString, int> m_index; // case-folded name -> first section of that name
    QString m_eol = QStringLiteral("\r\n");
    bool m_finalEol = true;
    bool m_modified = false;
};

} // namespace platform
