#pragma once
// TIniFile: an INI file read and written exactly (see TIniDocument). By default
// every write is saved at once, as the system's profile functions do; with
// auto-save off the changes wait for UpdateFile (the in-memory INI file).
// A section read more than once gets a table of its keys, so that reading a
// whole section key by key costs no scan per key; any change forgets them.
#include "platform/rtl/ini_document.h"
#include "platform/rtl/rtl_errors.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/text_encoding.h"

#include <QHash>
#include <QString>
#include <cstdint>

namespace platform {

class EIniFileException : public ERtlError {
public:
    using ERtlError::ERtlError;
};

class TIniFile {
public:
    explicit TIniFile(const QString& fileName, bool autoSave = true);

    const QString& FileName() const { return m_fileName; }

    QString ReadString(const QString& section, const QString& ident, const QString& def) const;
    int32_t ReadInteger(const QString& section, const QString& ident, int32_t def) const;
    bool ReadBool(const QString& section, const QString& ident, bool def) const;
    double ReadFloat(const QString& section, const QString& ident, double def) const;

    // Raise EIniFileException "Unable to write to <file>" when saving fails.
    void WriteString(const QString& section, const QString& ident, const QString& value);
    void WriteInteger(const QString& section, const QString& ident, int32_t value);
    void WriteBool(const QString& section, const QString& ident, bool value);
    void WriteFloat(const QString& section, const QString& ident, double value);

    bool SectionExists(const QString& section) const { return m_doc.sectionExists(section); }
    bool ValueExists(const QString& section, const QString& ident) const { return m_doc.valueExists(section, ident); }
    void ReadSections(TStringList& list) const;
    void ReadSection(const QString& section, TStringList& list) const;
    void ReadSectionValues(const QString& section, TStringList& list) const;
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& ident);

    void UpdateFile();
    const TIniDocument& document() const { return m_doc; }

private:
    // Values of one section's keys by ASCII-folded key, the first key of a name
    // winning as in the document. `usable` is false where a key is not plain
    // ASCII: such a section is read through the document.
    struct KeyTable {
        int reads = 0;
        bool built = false;
        bool usable = true;
        QHash<QString, QString> values;
    };
    const KeyTable& keyTable(const QString& section) const;
    void changed();

    QString m_fileName;
    bool m_autoSave;
    TIniDocument m_doc;
    mutable QHash<QString, KeyTable> m_keyTables; // case-folded section name -> its keys
    TextEncoding m_encoding = TextEncoding::Cp1252;
};

} // namespace platform
