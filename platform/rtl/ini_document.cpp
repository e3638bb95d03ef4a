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
    name = t.mid(1, close - 1).trimmed();
    return true;
}

bool keyOf(const QString& line, QString& key, QString& value)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('[')))
        return false;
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
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) && v.back() == v.front())
        return v.mid(1, v.size() - 2);
    return v;
}

bool sameName(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

} // namespace

void TIniDocument::parse(const QString& text)
{
    m_lines.clear();
    m_modified = false;
    m_eol = text.contains(QLatin1String("\r\n")) || !text.contains(QLatin1Char('\n')) ? QStringLiteral("\r\n")
                                                                                      : QStringLiteral("\n");
    if (text.isEmpty()) {
        m_finalEol = true;
        return;
    }
    m_finalEol = text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'));
    int start = 0;
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            m_lines << text.mid(start, i - start);
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        m_lines << text.mid(start);
}

QString TIniDocument::serialize() const
{
    QString out = m_lines.join(m_eol);
    if (!m_lines.isEmpty() && m_finalEol)
        out += m_eol;
    return out;
}

int TIniDocument::findSection(const QString& section) const
{
    QString name;
    for (int i = 0; i < m_lines.size(); ++i)
        if (headerName(m_lines.at(i), name) && sameName(name, section))
            return i;
    return -1;
}

int TIniDocument::sectionEnd(int header) const
{
    QString name;
    for (int i = header + 1; i < m_lines.size(); ++i)
        if (headerName(m_lines.at(i), name))
            return i;
    return static_cast<int>(m_lines.size());
}

int TIniDocument::findKey(int header, const QString& key) const
{
    if (header < 0)
        return -1;
    const int end = sectionEnd(header);
    QString k, v;
    for (int i = header + 1; i < end; ++i)
        if (keyOf(m_lines.at(i), k, v) && sameName(k, key))
            return i;
    return -1;
}

bool TIniDocument::sectionExists(const QString& section) const { return findSection(section) >= 0; }

bool TIniDocument::valueExists(const QString& section, const QString& key) const
{
    return findKey(findSection(section), key) >= 0;
}

QString TIniDocument::rawValue(const QString& section, const QString& key, bool* found) const
{
    const int line = findKey(findSection(section), key);
    if (found)
        *found = line >= 0;
    if (line < 0)
        return QString();
    QString k, v;
    keyOf(m_lines.at(line), k, v);
    return v;
}

QString TIniDocument::readString(const QString& section, const QString& key, const QString& def) const
{
    bool found = false;
    const QString v = rawValue(section, key, &found);
    return found ? unquoted(v) : def;
}

QStringList TIniDocument::sections() const
{
    QStringList out;
    QString name;
    for (const QString& line : m_lines)
        if (headerName(line, name)) {
            bool dup = false;
            for (const QString& s : out)
                dup = dup || sameName(s, name);
            if (!dup)
                out << name;
        }
    return out;
}

QStringList TIniDocument::entries(const QString& section, bool withValues) const
{
    QStringList out;
    const int header = findSection(section);
    if (header < 0)
        return out;
    const int end = sectionEnd(header);
    QString k, v;
    for (int i = header + 1; i < end; ++i)
        if (keyOf(m_lines.at(i), k, v))
            out << (withValues ? k + QLatin1Char('=') + unquoted(v) : k);
    return out;
}

QStringList TIniDocument::keys(const QString& section) const { return entries(section, false); }

QStringList TIniDocument::sectionValues(const QString& section) const { return entries(section, true); }

void TIniDocument::writeString(const QString& section, const QString& key, const QString& value)
{
    int header = findSection(section);
    if (header < 0) {
        m_lines << QLatin1Char('[') + section + QLatin1Char(']');
        m_lines << key + QLatin1Char('=') + value;
        m_modified = true;
        return;
    }
    const int line = findKey(header, key);
    if (line >= 0) {
        const QString& old = m_lines.at(line);
        const QString replaced = old.left(old.indexOf(QLatin1Char('=')) + 1) + value;
        if (replaced != old) {
            m_lines[line] = replaced;
            m_modified = true;
        }
        return;
    }
    // After the last non-blank line of the section.
    int at = sectionEnd(header);
    while (at - 1 > header && m_lines.at(at - 1).trimmed().isEmpty())
        --at;
    m_lines.insert(at, key + QLatin1Char('=') + value);
    m_modified = true;
}

void TIniDocument::ensureSection(const QString& section)
{
    if (findSection(section) >= 0)
        return;
    m_lines << QLatin1Char('[') + section + QLatin1Char(']');
    m_modified = true;
}

void TIniDocument::deleteKey(const QString& section, const QString& key)
{
    const int line = findKey(findSection(section), key);
    if (line >= 0) {
        m_lines.removeAt(line);
        m_modified = true;
    }
}

void TIniDocument::eraseSection(const QString& section)
{
    for (int header = findSection(section); header >= 0; header = findSection(section)) {
        const int end = sectionEnd(header);
        m_lines.erase(m_lines.begin() + header, m_lines.begin() + end);
        m_modified = true;
    }
}

} // namespace platform
