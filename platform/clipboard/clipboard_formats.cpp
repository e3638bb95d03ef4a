/*
 * Maps names to private format numbers by their place in a list, and numbers back to MIME types,
 * all under one lock.
 */
#include "platform/clipboard/clipboard_formats.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

namespace platform {

namespace {

constexpr uint32_t kFirstPrivate = 0xC000;
constexpr uint32_t kLastPrivate = 0xFFFF;

// Names are appended and never removed or reordered, so a number given out keeps its meaning while
// the program runs.
struct Registry {
    QMutex lock;
    QStringList names; // index i holds format kFirstPrivate + i
};

Registry& registry()
{
    static Registry r;
    return r;
}

} // namespace

uint32_t RegisterClipboardFormat(const QString& name)
{
    if (name.isEmpty())
        return 0;
    Registry& r = registry();
    QMutexLocker guard(&r.lock);
    for (qsizetype i = 0; i < r.names.size(); ++i) {
        if (r.names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return kFirstPrivate + static_cast<uint32_t>(i);
    }
    // The range holds 0x4000 names: with 16384 registered the next number would be 0x10000, so 0
    // is returned.
    if (kFirstPrivate + static_cast<uint32_t>(r.names.size()) > kLastPrivate)
        return 0;
    r.names.append(name);
    return kFirstPrivate + static_cast<uint32_t>(r.names.size() - 1);
}

QString ClipboardFormatMime(uint32_t format)
{
    const uint32_t id = format & 0xFFFF;
    if (id == CF_UNICODETEXT)
        return QStringLiteral("text/plain");
    if (id == CF_ENHMETAFILE)
        return QStringLiteral("image/x-emf");
    if (id < kFirstPrivate)
        return QString();
    Registry& r = registry();
    QMutexLocker guard(&r.lock);
    // 0xC002 gives index 2, which is in use once three names are registered.
    const qsizetype index = static_cast<qsizetype>(id - kFirstPrivate);
    return index < r.names.size() ? r.names.at(index) : QString();
}

} // namespace platform
