/*
 * Loads a binary message file into a hash and looks texts up in it. The file is read whole, its
 * byte order is found from the magic number, and the tables of originals and translations are then
 * walked side by side. Bounds-checked helpers read the entries, and a failed load leaves the hash
 * empty, so look-ups then give back the original text.
 */
#include "platform/files/open_file.h"
#include "platform/rtl/gettext_catalog.h"

#include <QFile>
#include <QtEndian>

namespace platform {

bool TGettextCatalog::load(const QString& path)
{
    m_entries.clear();
    QFile f(path);
    if (!platform::OpenFile(f, QIODevice::ReadOnly))
        return false;
    const QByteArray data = f.readAll();
    if (data.size() < 28)
        return false;
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    const quint32 magic = qFromLittleEndian<quint32>(p);
    bool little = true;
    if (magic == 0x950412deu)
        little = true;
    else if (qFromBigEndian<quint32>(p) == 0x950412deu)
        little = false;
    else
        return false;
    auto word = [&](qsizetype at) -> quint32 {
        if (at < 0 || at + 4 > data.size())
            return 0xFFFFFFFFu;
        return little ? qFromLittleEndian<quint32>(p + at) : qFromBigEndian<quint32>(p + at);
    };
    const quint32 count = word(8);
    const quint32 origTable = word(12);
    const quint32 transTable = word(16);
    if (count > 1000000 || origTable >= static_cast<quint32>(data.size()) ||
        transTable >= static_cast<quint32>(data.size()))
        return false;
    auto text = [&](quint32 table, quint32 i, bool& ok) -> QByteArray {
        // A table entry is 8 bytes, length then offset: with the table at 28, entry 2 has its
        // words at 44 and 48.
        const quint32 len = word(table + 8 * i);
        const quint32 off = word(table + 8 * i + 4);
        // The sum is made in 64 bits, as two 32-bit values could wrap round and pass the check.
        ok = len != 0xFFFFFFFFu && off != 0xFFFFFFFFu && qint64(off) + len <= data.size();
        return ok ? data.mid(off, len) : QByteArray();
    };
    for (quint32 i = 0; i < count; ++i) {
        bool ok1 = false, ok2 = false;
        const QByteArray orig = text(origTable, i, ok1);
        const QByteArray trans = text(transTable, i, ok2);
        if (!ok1 || !ok2) {
            m_entries.clear();
            return false;
        }
        if (orig.isEmpty() || orig.contains('\0') || orig.contains('\x04'))
            continue; // header, plural forms and contexts are not used here
        m_entries.insert(QString::fromUtf8(orig), QString::fromUtf8(trans));
    }
    return true;
}

QString TGettextCatalog::translate(const QString& original) const
{
    const auto it = m_entries.constFind(original);
    // An empty translation counts as none, so an untranslated entry shows its original.
    return it == m_entries.constEnd() || it->isEmpty() ? original : *it;
}

} // namespace platform
