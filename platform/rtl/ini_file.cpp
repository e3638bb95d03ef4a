/*
 * Puts typed reads and writes on top of one parsed INI document. Numeric and boolean reads pass
 * through ReadString, which answers from a section's key table or from the document itself. Writes
 * and deletions alter the document first and then call changed(), which drops the tables and, with
 * auto-save on, saves at once. A write can therefore raise EIniFileException although the value is
 * already in memory.
 */
#include "platform/rtl/ini_file.h"

#include "platform/rtl/cp1252.h"
#include "platform/rtl/float_text.h"
#include "platform/rtl/ini_read_scope.h"

#include <QFileInfo>

namespace platform {

namespace {

bool isAscii(const QString& s)
{
    for (const QChar c : s)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

} // namespace

TIniFile::TIniFile(const QString& fileName, bool autoSave) : m_fileName(fileName), m_autoSave(autoSave)
{
    // The result is not looked at: when the file cannot be read the document stays as constructed,
    // and reads then give their defaults.
    TIniReadScope::Read(fileName, m_doc, m_encoding);
}

const TIniFile::KeyTable& TIniFile::keyTable(const QString& section) const
{
    // Creates the entry on first use, for a section the file lacks too. The reference holds only
    // until the hash changes, so callers use it at once.
    KeyTable& t = m_keyTables[foldedName(section)];
    // The first read only raises the count to 1 and leaves the scan to the document; the second
    // raises it to 2 and builds the table. Once built, the count no longer moves.
    if (t.built || ++t.reads < 2)
        return t;
    // Set before the loop, so that a section given up for a non-ASCII key is not scanned again at
    // each read.
    t.built = true;
    // "key=value" with the value as the document reads it; a key holds no '='.
    for (const QString& line : m_doc.sectionValues(section)) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const QString key = line.left(eq);
        if (!isAscii(key)) {
            t.usable = false;
            t.values.clear();
            break;
        }
        const QString k = foldedName(key);
        if (!t.values.contains(k))
            t.values.insert(k, line.mid(eq + 1));
    }
    return t;
}

QString TIniFile::ReadString(const QString& section, const QString& ident, const QString& def) const
{
    // A non-ASCII name goes straight to the document and does not count as a read of the section.
    if (isAscii(ident)) {
        const KeyTable& t = keyTable(section);
        if (t.built && t.usable) {
            const auto it = t.values.constFind(foldedName(ident));
            return it != t.values.cend() ? *it : def;
        }
    }
    return m_doc.readString(section, ident, def);
}

int32_t TIniFile::ReadInteger(const QString& section, const QString& ident, int32_t def) const
{
    const QString s = ReadString(section, ident, QString());
    return StrToIntDef(s, def);
}

bool TIniFile::ReadBool(const QString& section, const QString& ident, bool def) const
{
    // A number other than 0 is true, so "2" reads as true, while a text that is no number gives
    // the default.
    return ReadInteger(section, ident, def ? 1 : 0) != 0;
}

double TIniFile::ReadFloat(const QString& section, const QString& ident, double def) const
{
    // The program's own separator first (as the value was written), then the
    // point, so that a file written under another locale still reads.
    const QString s = ReadString(section, ident, QString());
    double v = 0;
    if (TryStrToFloat(s, v) || TryStrToFloat(s, v, TFormatSettings::invariant()))
        return v;
    return def;
}

void TIniFile::changed()
{
    // Cleared before saving: UpdateFile may throw, and the tables must not outlive the old values
    // even then.
    m_keyTables.clear();
    if (m_autoSave)
        UpdateFile();
}

void TIniFile::WriteString(const QString& section, const QString& ident, const QString& value)
{
    m_doc.writeString(section, ident, value);
    changed();
}

void TIniFile::WriteInteger(const QString& section, const QString& ident, int32_t value)
{
    WriteString(section, ident, IntToStr(value));
}

void TIniFile::WriteBool(const QString& section, const QString& ident, bool value)
{
    WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TIniFile::WriteFloat(const QString& section, const QString& ident, double value)
{
    WriteString(section, ident, FloatToStr(value));
}

void TIniFile::ReadSections(TStringList& list) const
{
    // Add follows the list's own mode: an unsorted list keeps the document's order, a sorted one
    // reorders the names and applies its duplicate rule.
    list.Clear();
    for (const QString& s : m_doc.sections())
        list.Add(s);
}

void TIniFile::ReadSection(const QString& section, TStringList& list) const
{
    list.Clear();
    for (const QString& k : m_doc.keys(section))
        list.Add(k);
}

void TIniFile::ReadSectionValues(const QString& section, TStringList& list) const
{
    list.Clear();
    for (const QString& kv : m_doc.sectionValues(section))
        list.Add(kv);
}

void TIniFile::EraseSection(const QString& section)
{
    m_doc.eraseSection(section);
    changed();
}

void TIniFile::DeleteKey(const QString& section, const QString& ident)
{
    m_doc.deleteKey(section, ident);
    changed();
}

void TIniFile::UpdateFile()
{
    // With nothing changed the file is not touched, so no error arises even for an empty file
    // name.
    if (!m_doc.modified())
        return;
    const QString text = m_doc.serialize();
    // A text that code page 1252 cannot hold is written as UTF-8 rather than lose characters.
    if (m_encoding == TextEncoding::Cp1252 && fromCp1252(toCp1252(text)) != text)
        m_encoding = TextEncoding::Utf8Bom;
    if (m_fileName.isEmpty() || !writeTextFile(m_fileName, text, m_encoding))
        throw EIniFileException(QStringLiteral("Unable to write to %1").arg(m_fileName));
    // Reached only after a successful write; after a failed one the document still counts as
    // modified and the next UpdateFile tries again.
    m_doc.setModified(false);
}

} // namespace platform
