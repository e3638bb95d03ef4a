/*
 * Keeps the language sections of a folio template and finds them by locale or by section name. A
 * section's title and character set are ordinary entries, read through the same lookup by name,
 * which goes through a hash built on first use and rebuilt once the entries change. The rest
 * stores DXF attribute blocks and composes layer names.
 */
#include "print/folio/folio_languages.h"

#include "helpers/language_module.h"

#include <QLocale>

namespace fer {

namespace {

struct TCharSetName {
    const char* name;
    uint8_t value;
};

// The first name is spelt without the A before RSET, as the templates write it.
const TCharSetName kCharSets[] = {
    {"ANSI_CHRSET", 0},       {"DEFAULT_CHARSET", 1},  {"SYMBOL_CHARSET", 2},       {"MAC_CHARSET", 77},
    {"SHIFTJIS_CHARSET", 128}, {"HANGEUL_CHARSET", 129}, {"JOHAB_CHARSET", 130},     {"GB2312_CHARSET", 134},
    {"CHINESEBIG5_CHARSET", 136}, {"GREEK_CHARSET", 161}, {"TURKISH_CHARSET", 162}, {"VIETNAMESE_CHARSET", 163},
    {"HEBREW_CHARSET", 177},  {"ARABIC_CHARSET", 178},  {"BALTIC_CHARSET", 186},    {"RUSSIAN_CHARSET", 204},
    {"THAI_CHARSET", 222},    {"EASTEUROPE_CHARSET", 238}, {"OEM_CHARSET", 255},
};

const TLanguageEntry* entryOf(int lcid)
{
    int n = 0;
    const TLanguageEntry* table = LanguageTable(n);
    for (int i = 0; i < n; ++i)
        if (table[i].lcid == lcid)
            return &table[i];
    return nullptr;
}

} // namespace

uint8_t CharSetFromName(const QString& name)
{
    for (const TCharSetName& c : kCharSets)
        if (name.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return c.value;
    return 1;
}

// A locale that the table does not hold leaves the section with its id alone; the abbreviation and
// both names stay empty.
TFolioLanguage::TFolioLanguage(TFolioLanguages* owner, int localeId) : FOwner(owner)
{
    FLangRec.LocaleID = localeId;
    if (const TLanguageEntry* e = entryOf(localeId)) {
        FLangRec.Ext = QString::fromLatin1(e->ext);
        FLangRec.LocaleName = QString::fromLatin1(e->locale);
        FLangRec.Name = LanguageDisplayName(FLangRec.LocaleName);
    }
}

namespace {

bool IsAscii(QStringView s)
{
    for (QChar c : s)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

QString IndexKey(QStringView name, bool caseSensitive)
{
    return caseSensitive ? name.toString() : name.toString().toCaseFolded();
}

} // namespace

// Holding a shared copy makes the test cheap: QStringList copies on write, so a change to the
// entries detaches them and isSharedWith turns false. Case sensitivity and separator belong to the
// list object, not to the shared strings, so they are compared apart.
const TFolioLanguage::TEntryIndex& TFolioLanguage::entryIndex() const
{
    const QStringList& items = Entries.items();
    if (m_index.items.isSharedWith(items) && m_index.caseSensitive == Entries.CaseSensitive() &&
        m_index.separator == Entries.NameValueSeparator())
        return m_index;
    m_index = TEntryIndex{};
    m_index.items = items;
    m_index.caseSensitive = Entries.CaseSensitive();
    m_index.separator = Entries.NameValueSeparator();
    // Names of plain letters only: their folded forms meet exactly when the
    // list's comparison finds them equal. Any other name keeps the list's own search.
    m_index.plain = true;
    for (int i = 0; i < items.size() && m_index.plain; ++i) {
        const QString& s = items.at(i);
        const qsizetype p = s.indexOf(m_index.separator);
        if (p < 0)
            continue;
        const QStringView key = QStringView(s).left(p);
        // One name outside ASCII ends the scan and gives up the whole index, since a partial one
        // would miss entries.
        if (!IsAscii(key))
            m_index.plain = false;
        else
            m_index.rows[IndexKey(key, m_index.caseSensitive)].append(i);
    }
    if (!m_index.plain)
        m_index.rows.clear();
    return m_index;
}

// Rows are indexed in ascending order, so for a duplicated name first() is the topmost entry. A
// name outside ASCII takes the list's own search even when the index is plain.
bool TFolioLanguage::Lookup(const QString& name, QString& value) const
{
    const TEntryIndex& index = entryIndex();
    int i = -1;
    if (index.plain && IsAscii(name)) {
        const auto found = index.rows.constFind(IndexKey(name, index.caseSensitive));
        if (found != index.rows.cend())
            i = found->first();
    } else {
        i = Entries.IndexOfName(name);
    }
    if (i < 0)
        return false;
    value = Entries.ValueFromIndex(i);
    return true;
}

QString TFolioLanguage::Title() const
{
    QString v;
    return Lookup(QStringLiteral("#TITLE"), v) ? v : QString();
}

// An empty title on a section without one returns early, so no entry is added and Modified stays
// as it was.
void TFolioLanguage::SetTitle(const QString& value)
{
    const QString v = value.trimmed();
    if (v == Title())
        return;
    const int i = Entries.IndexOfName(QStringLiteral("#TITLE"));
    if (i >= 0)
        Entries.Put(i, QStringLiteral("#TITLE=") + v);
    else
        Entries.Add(QStringLiteral("#TITLE=") + v);
    if (FOwner)
        FOwner->Modified = true;
}

QString TFolioLanguage::CharSetName() const
{
    QString v;
    return Lookup(QStringLiteral("#CharSet"), v) ? v : QString();
}

// The result is stored, so later edits of the entry have no effect on FLocalCharSet until this
// runs again.
void TFolioLanguage::ResolveCharSet() { FLocalCharSet = CharSetFromName(CharSetName()); }

// The list owns each section as a separate heap object, so the returned pointer stays valid while
// others are added, until Clear.
TFolioLanguage* TFolioLanguages::Add(int localeId)
{
    m_items.push_back(std::make_unique<TFolioLanguage>(this, localeId));
    return m_items.back().get();
}

int TFolioLanguages::IndexOfLocaleID(int id) const
{
    for (int i = 0; i < size(); ++i)
        if (at(i)->LocaleID() == id)
            return i;
    return -1;
}

int TFolioLanguages::GetLCIDFromExt(const QString& text)
{
    const QString t = text.trimmed().toUpper();
    int n = 0;
    const TLanguageEntry* table = LanguageTable(n);
    if (t.size() == 2) {
        // The low ten bits are the primary language: 0x040C, French of France, gives 0x0C.
        for (int i = 0; i < n; ++i)
            if (QString::fromLatin1(table[i].ext).toUpper().startsWith(t))
                return table[i].lcid & 0x3FF;
    } else if (t.size() == 3) {
        for (int i = 0; i < n; ++i)
            if (QString::fromLatin1(table[i].ext).toUpper() == t)
                return table[i].lcid;
    }
    return 0;
}

// An exact locale wins; failing that, a three-letter name meaning 0x040C falls back to a section
// whose id is 0x0C.
int TFolioLanguages::IndexOfExt(const QString& text) const
{
    const int id = GetLCIDFromExt(text);
    int i = id != 0 ? IndexOfLocaleID(id) : -1;
    if (i == -1)
        i = IndexOfLocaleID(id & 0x3FF);
    return i;
}

// The reference points into the list's storage, so a further Add or a Clear may invalidate it.
TAttributsBlock& TAttributsBlocks::Add(const QString& blockName)
{
    m_items.append(TAttributsBlock{});
    m_items.last().FBlockName = blockName;
    return m_items.last();
}

int TAttributsBlocks::IndexOfBlockName(const QString& name) const
{
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items[i].FBlockName.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString FolioLayerName(const QString& name, bool stacked, int page, const QString& prefix)
{
    if (!stacked)
        return name;
    // Padding serves short numbers and the cut long ones: page 7 gives 007, page 1234 gives 234.
    // With prefix P and name Text, page 7 becomes 007_P_Text.
    QString digits = QString::number(page).rightJustified(3, QLatin1Char('0'));
    digits = digits.right(3);
    return digits + QLatin1Char('_') + prefix + QLatin1Char('_') + name;
}

} // namespace fer
