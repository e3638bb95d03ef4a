#pragma once
// The languages of a folio template (its language sections: translated
// fixed texts, parameters, character set) and the DXF attribute blocks that
// a folio meets while it draws a page for a DXF export.
#include "platform/rtl/string_list.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <memory>

namespace fer {

class TFolio;
class TFolioLanguages;

struct TLangRec {
    QString Name;
    int LocaleID = 0;
    QString Ext;
    QString LocaleName;
};

// One language section: its "#" entries as name=value lines, its other keys as parameters.
class TFolioLanguage {
public:
    TFolioLanguage(TFolioLanguages* owner, int localeId);
    TFolioLanguages* FOwner;
    TLangRec FLangRec;
    platform::TStringList Entries; // the "#" entries, name=value
    platform::TStringList FParams;
    uint8_t FLocalCharSet = 1;

    QString Name() const { return FLangRec.Name; }
    QString Ext() const { return FLangRec.Ext; }
    int LocaleID() const { return FLangRec.LocaleID; }
    QString Title() const;
    void SetTitle(const QString& value);
    QString CharSetName() const;
    void ResolveCharSet();
    // The value of an entry by name; false when absent.
    bool Lookup(const QString& name, QString& value) const;

private:
    // The entries by name, for Lookup: built from the entries as they were
    // (kept shared, so that any change to them is seen) and made again after a change.
    struct TEntryIndex {
        QStringList items;
        bool caseSensitive = false, plain = false;
        QChar separator;
        QHash<QString, QVector<int>> rows;
    };
    mutable TEntryIndex m_index;
    const TEntryIndex& entryIndex() const;
};

class TFolioLanguages {
public:
    explicit TFolioLanguages(TFolio* owner = nullptr) : FOwner(owner) {}
    TFolio* FOwner;
    TFolioLanguage* Add(int localeId);
    int IndexOfLocaleID(int id) const;
    // The locale of a section name: 2 letters, the primary language of the first
    // locale whose abbreviation starts with them; 3 letters, the locale of that
    // abbreviation; 0 otherwise.
    static int GetLCIDFromExt(const QString& text);
    int IndexOfExt(const QString& text) const;
    int size() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    TFolioLanguage* at(int i) const { return m_items.at(size_t(i)).get(); }
    void Clear() { m_items.clear(); }
    // Set when a title changed.
    bool Modified = false;

private:
    std::vector<std::unique_ptr<TFolioLanguage>> m_items;
};

// The character set of a "#CharSet" name (1 when absent or unknown).
uint8_t CharSetFromName(const QString& name);

struct TAttribInfos {
    QString Id, Name, Prompt, Default, BlockName, TableName;
};

class TAttributsBlock {
public:
    QString FBlockName;
    QString FTableName;
    QStringList FAttribList;
};

class TAttributsBlocks {
public:
    TAttributsBlock& Add(const QString& blockName);
    int IndexOfBlockName(const QString& name) const;
    TAttributsBlock& Items(int i) { return m_items[i]; }
    const TAttributsBlock& Items(int i) const { return m_items[i]; }
    int Count() const { return int(m_items.size()); }
    void Clear() { m_items.clear(); }

private:
    QList<TAttributsBlock> m_items;
};

// The layer name of a folio page: the name itself, or, for a page of a
// stacked DXF presentation, the page's last three digits, "_", the prefix, "_" and the name.
QString FolioLayerName(const QString& name, bool stacked, int page, const QString& prefix);

} // namespace fer
