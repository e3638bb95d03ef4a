/*
 * Splits INI text into a preamble and sections of lines, answers look-ups on those lines and joins
 * them again. A look-up goes from the folded section name through an index to a position, then to
 * a line number within that section, and that line is split to get the value. Section positions
 * and key line numbers are caches of the line lists, so an edit that moves lines or sections must
 * update or drop them. Key tables are filled during const reads through mutable fields.
 */
#include "platform/rtl/ini_document.h"

namespace platform {

namespace {

bool headerName(const QString& line, QString& name)
{
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return false;
    const int close = t.indexOf(QLatin1Char(']'));
    if (close < 0)
        return false;
    // "[ Main ] x" gives "Main": the first closing bracket ends the name, and the header line
    // itself is stored as written.
    name = t.mid(1, close - 1).trimmed();
    return true;
}

bool keyOf(const QString& line, QString& key, QString& value)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('[')))
        return false;
    // Split at the first "=", so "a=b=c" has key a and value b=c.
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return false;
    key = line.left(eq).trimmed();
    value = line.mid(eq + 1).trimmed();
    return true;
}

// The profile reader drops one pair of matching quotes around a value.
QString unquoted(const QString& v)
{
    // The length test keeps a lone quote from counting as both ends.
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) && v.back() == v.front())
        return v.mid(1, v.size() - 2);
    return v;
}

bool sameName(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

QString folded(const QString& name) { return foldedName(name); }

} // namespace

QString foldedName(const QString& name)
{
    QString out = name;
    QChar* c = out.data();
    for (qsizetype i = 0; i < out.size(); ++i) {
        const char16_t u = c[i].unicode();
        // Starts over from name, as out may already be partly lowered. ASCII letters fold the same
        // on both paths, so one table can hold the results of either.
        if (u >= 0x80)
            return name.toCaseFolded();
        if (u >= 'A' && u <= 'Z')
            c[i] = QChar(char16_t(u + ('a' - 'A')));
    }
    return out;
}

void TIniDocument::parse(const QString& text)
{
    m_preamble.clear();
    m_sections.clear();
    m_index.clear();
    m_modified = false;
    // One line ending is kept for the whole text: CRLF if it occurs at all or if there is no LF,
    // so mixed endings come out uniform.
    m_eol = text.contains(QLatin1String("\r\n")) || !text.contains(QLatin1Char('\n')) ? QStringLiteral("\r\n")
                                                                                      : QStringLiteral("\n");
    if (text.isEmpty()) {
        m_finalEol = true;
        return;
    }
    m_finalEol = text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'));
    const auto take = [this](const QString& line) {
        QString name;
        if (headerName(line, name)) {
            m_sections.push_back(Section{line, name, {}, true, {}, 0, false, true});
        } else if (m_sections.empty()) {
            m_preamble << line;
        } else {
            m_sections.back().body << line;
        }
    };
    int start = 0;
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            take(text.mid(start, i - start));
            // Treats CRLF as one break; otherwise its LF would add a blank line after each line.
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    // Text after the last break is a line of its own; text ending in a break leaves start at n and
    // adds none, and m_finalEol records that break.
    if (start < n)
        take(text.mid(start));
    reindex();
}

void TIniDocument::reindex()
{
    m_index.clear();
    m_index.reserve(qsizetype(m_sections.size()));
    for (int i = 0; i < int(m_sections.size()); ++i) {
        Section& s = m_sections[std::size_t(i)];
        // Only the first section of a name enters the index; repeated ones stay in the list for
        // serialize but are not reached by look-ups.
        s.first = !m_index.contains(folded(s.name));
        if (s.first)
            m_index.insert(folded(s.name), i);
    }
}

QString TIniDocument::serialize() const
{
    QStringList lines = m_preamble;
    for (const Section& s : m_sections) {
        lines << s.header;
        lines += s.body;
    }
    QString out = lines.join(m_eol);
    if (!lines.isEmpty() && m_finalEol)
        out += m_eol;
    return out;
}

int TIniDocument::findSection(const QString& section) const { return m_index.value(folded(section), -1); }

namespace {

// The key of a line as keyOf reads it, without a copy; false for a line that
// holds no key (blank, comment, header, no "=").
bool lineKey(QStringView line, QStringView& key)
{
    const QStringView t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('[')))
        return false;
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return false;
    // The view points into the caller's line and is valid only while that text lives unchanged.
    key = line.left(eq).trimmed();
    return true;
}

bool isAscii(QStringView text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

QString asciiLower(QStringView text)
{
    QString out = text.toString();
    QChar* c = out.data();
    for (qsizetype i = 0; i < out.size(); ++i) {
        const char16_t u = c[i].unicode();
        if (u >= 'A' && u <= 'Z')
            c[i] = QChar(char16_t(u + ('a' - 'A')));
    }
    return out;
}

} // namespace

int TIniDocument::scanKey(const Section& s, const QString& key)
{
    // The lines keyOf reads as a key, compared in place: no copy of any line.
    QStringView k;
    for (int i = 0; i < s.body.size(); ++i)
        if (lineKey(s.body.at(i), k) && k.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TIniDocument::indexKeyLine(const Section& s, int line)
{
    QStringView k;
    if (!s.plainKeys || !lineKey(s.body.at(line), k))
        return;
    // Letters outside ASCII compare by their case folding: such a section is scanned.
    if (!isAscii(k)) {
        // Keys already entered are dropped, and plainKeys then sends findKey to scanKey even for
        // ASCII keys: the Kelvin sign, for example, folds to k, so a table of ASCII names would
        // miss it.
        s.plainKeys = false;
        s.keyLines.clear();
        return;
    }
    const QString name = asciiLower(k);
    // Keeps the first line of a repeated key, the one scanKey would return.
    if (!s.keyLines.contains(name))
        s.keyLines.insert(name, line);
}

void TIniDocument::indexKeys(const Section& s)
{
    s.keyLines.clear();
    s.plainKeys = true;
    s.keyLines.reserve(s.body.size());
    for (int i = 0; i < s.body.size() && s.plainKeys; ++i)
        indexKeyLine(s, i);
    // Set even when a non-ASCII key stopped the loop, so that the attempt is not repeated at each
    // look-up.
    s.keysIndexed = true;
}

int TIniDocument::findKey(const Section& s, const QString& key) const
{
    // A section read once (a single value, a file read for one look-up) is
    // only scanned; the table pays from the second look-up on.
    if (!s.keysIndexed) {
        // The first call makes lookups 1 and scans, the second makes it 2 and builds the table.
        // forgetKeys leaves the count alone, so after a deletion the next look-up builds it at
        // once.
        if (++s.lookups < 2)
            return scanKey(s, key);
        indexKeys(s);
    }
    if (!s.plainKeys || !isAscii(key))
        return scanKey(s, key);
    return s.keyLines.value(asciiLower(key), -1);
}

bool TIniDocument::sectionExists(const QString& section) const { return findSection(section) >= 0; }

bool TIniDocument::valueExists(const QString& section, const QString& key) const
{
    const int at = findSection(section);
    return at >= 0 && findKey(m_sections[std::size_t(at)], key) >= 0;
}

QString TIniDocument::rawValue(const QString& section, const QString& key, bool* found) const
{
    const int at = findSection(section);
    const int line = at >= 0 ? findKey(m_sections[std::size_t(at)], key) : -1;
    // An existing key with nothing after "=" also returns empty text, so found is what tells it
    // from a missing key.
    if (found)
        *found = line >= 0;
    if (line < 0)
        return QString();
    QString k, v;
    keyOf(m_sections[std::size_t(at)].body.at(line), k, v);
    return v;
}

QString TIniDocument::readString(const QString& section, const QString& key, const QString& def) const
{
    bool found = false;
    const QString v = rawValue(section, key, &found);
    // def stands in for a missing key only; "k=" reads as empty text.
    return found ? unquoted(v) : def;
}

QStringList TIniDocument::sections() const
{
    QStringList out;
    for (const Section& s : m_sections)
        if (s.first)
            out << s.name;
    return out;
}

std::vector<std::pair<QString, QString>> TIniDocument::rawEntries(const QString& section) const
{
    std::vector<std::pair<QString, QString>> out;
    const int at = findSection(section);
    if (at < 0)
        return out;
    QString k, v;
    for (const QString& line : m_sections[std::size_t(at)].body)
        if (keyOf(line, k, v))
            out.emplace_back(k, v);
    return out;
}

std::vector<std::pair<QString, QString>> TIniDocument::readEntries(const QString& section) const
{
    std::vector<std::pair<QString, QString>> out = rawEntries(section);
    bool ascii = true;
    for (const auto& [k, v] : out)
        ascii = ascii && isAscii(k);
    // The first line of each name, by the comparison a look-up makes.
    std::vector<std::size_t> first(out.size());
    // Either branch sets first[i] to the position of the first entry with the same name: keys A,
    // b, a give 0, 1, 0.
    if (ascii) {
        QHash<QString, std::size_t> seen;
        seen.reserve(qsizetype(out.size()));
        for (std::size_t i = 0; i < out.size(); ++i) {
            const QString name = asciiLower(out[i].first);
            const auto at = seen.constFind(name);
            first[i] = at != seen.cend() ? *at : i;
            if (at == seen.cend())
                seen.insert(name, i);
        }
    } else {
        for (std::size_t i = 0; i < out.size(); ++i) {
            std::size_t j = 0;
            // Ends at j == i at the latest, where the name meets itself.
            while (!sameName(out[j].first, out[i].first))
                ++j;
            first[i] = j;
        }
    }
    // As first[i] <= i, the earlier value has already had its quotes removed and is copied as it
    // is; unquoting it again could strip an inner pair, as in "'x'".
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i].second = first[i] == i ? unquoted(out[i].second) : out[first[i]].second;
    return out;
}

QStringList TIniDocument::keys(const QString& section) const
{
    QStringList out;
    for (const auto& [k, v] : rawEntries(section))
        out << k;
    return out;
}

QStringList TIniDocument::sectionValues(const QString& section) const
{
    QStringList out;
    for (const auto& [k, v] : rawEntries(section))
        out << k + QLatin1Char('=') + unquoted(v);
    return out;
}

void TIniDocument::appendSection(const QString& name)
{
    // Called only for a name no section has.
    m_index.insert(folded(name), int(m_sections.size()));
    // The index entry was made with the size before this append, which is the position the section
    // gets.
    m_sections.push_back(Section{QLatin1Char('[') + name + QLatin1Char(']'), name, {}, true, {}, 0, false, true});
    m_modified = true;
}

void TIniDocument::writeString(const QString& section, const QString& key, const QString& value)
{
    int at = findSection(section);
    if (at < 0) {
        appendSection(section);
        m_sections.back().body << key + QLatin1Char('=') + value;
        return;
    }
    Section& s = m_sections[std::size_t(at)];
    const int line = findKey(s, key);
    if (line >= 0) {
        const QString& old = s.body.at(line);
        // The text up to and including "=" stays, so " Key = old" written with new becomes " Key
        // =new"; the key is unchanged and the table stays right.
        const QString replaced = old.left(old.indexOf(QLatin1Char('=')) + 1) + value;
        if (replaced != old) {
            s.body[line] = replaced;
            m_modified = true;
        }
        return;
    }
    // After the last non-blank line of the section: only blank lines, which
    // hold no key, move down, so the key table stays right with the new line in it.
    int end = int(s.body.size());
    while (end > 0 && s.body.at(end - 1).trimmed().isEmpty())
        --end;
    s.body.insert(end, key + QLatin1Char('=') + value);
    // Without a table nothing is needed, as a later indexKeys reads the new line too.
    if (s.keysIndexed)
        indexKeyLine(s, end);
    m_modified = true;
}

void TIniDocument::ensureSection(const QString& section)
{
    if (findSection(section) < 0)
        appendSection(section);
}

void TIniDocument::deleteKey(const QString& section, const QString& key)
{
    const int at = findSection(section);
    if (at < 0)
        return;
    Section& s = m_sections[std::size_t(at)];
    // Only the first line of that name goes; a repeated one below becomes the value read next.
    const int line = findKey(s, key);
    if (line >= 0) {
        s.body.removeAt(line);
        // The lines below move up: the table is made again at the next look-up.
        s.forgetKeys();
        m_modified = true;
    }
}

// Removes each section of that name, repeated ones included, though reads and writes use just the
// first.
void TIniDocument::eraseSection(const QString& section)
{
    eraseSectionsIf([&](const QString& name) { return sameName(name, section); });
}

void TIniDocument::eraseSectionsIf(const std::function<bool(const QString&)>& erase)
{
    std::vector<Section> kept;
    kept.reserve(m_sections.size());
    for (Section& s : m_sections)
        if (!erase(s.name))
            kept.push_back(std::move(s));
    if (kept.size() != m_sections.size())
        m_modified = true;
    // Needed even when nothing was erased, since the kept sections were moved out of m_sections.
    // Positions may have shifted, so the index is rebuilt after it.
    m_sections = std::move(kept);
    reindex();
}

} // namespace platform
