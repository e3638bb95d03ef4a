#include "platform/registry/registry.h"

#include "platform/files/durable_file.h"
#include "platform/files/lock_file.h"
#include "platform/files/open_file.h"
#include "platform/files/path_kind.h"
#include "platform/paths/install_layout.h"
#include "platform/rtl/ini_document.h"
#include "platform/rtl/text_encoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QtEndian>
#include <atomic>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

namespace {

QString normaliseKey(const QString& key)
{
    // Most names are already normal: no separator at either end, none doubled.
    const QLatin1Char sep('\\');
    if (!key.startsWith(sep) && !key.endsWith(sep) && !key.contains(QLatin1String("\\\\")))
        return key;
    QStringList parts = key.split(sep, Qt::SkipEmptyParts);
    return parts.join(sep);
}

QString escapeName(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("@");
    QString out;
    for (int i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        const bool edge = (i == 0 || i == name.size() - 1) && c == QLatin1Char(' ');
        if (c == QLatin1Char('=') || c == QLatin1Char('\\') || edge ||
            (i == 0 && (c == QLatin1Char(';') || c == QLatin1Char('[') || c == QLatin1Char('@'))))
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

QString escapeData(const QString& data)
{
    QString out;
    int trailing = data.size();
    while (trailing > 0 && data.at(trailing - 1).isSpace())
        --trailing;
    for (int i = 0; i < data.size(); ++i) {
        const QChar c = data.at(i);
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            out += QStringLiteral("\\t");
        else if (i >= trailing || c.unicode() < 0x20)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

QString unescape(const QString& text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\\') || i + 1 >= text.size()) {
            out += c;
            continue;
        }
        const QChar e = text.at(++i);
        if (e == QLatin1Char('r'))
            out += QLatin1Char('\r');
        else if (e == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else if (e == QLatin1Char('t'))
            out += QLatin1Char('\t');
        else if (e == QLatin1Char('x') && i + 2 < text.size()) {
            bool ok = false;
            const int v = text.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                out += QChar(v);
                i += 2;
            } else {
                out += e;
            }
        } else {
            out += e;
        }
    }
    return out;
}

QString folded(const QString& path) { return foldedName(path); }

std::atomic<int> g_lockWait{5000};
std::atomic<int> g_hiveReads{0};
std::atomic<int> g_hiveWrites{0};

int lockWait() { return g_lockWait.load(); }

// A dword is 32 bits, written signed; its unsigned spelling is read too.
bool fitsDword(qlonglong v)
{
    return v >= std::numeric_limits<int32_t>::min() && v <= qlonglong(std::numeric_limits<uint32_t>::max());
}

// The keys of a hive: each key path (case-folded) to the first section that
// holds it, and each key to its sub-keys in the order they first appear, so
// that no look-up scans the sections.
struct KeyIndex {
    QHash<QString, QString> section;
    QHash<QString, QStringList> children;
    QSet<QString> known; // case-folded paths already listed as a child

    void add(const QString& sectionName)
    {
        const QString path = normaliseKey(sectionName);
        const QString key = folded(path);
        if (!section.contains(key))
            section.insert(key, sectionName);
        if (path.isEmpty())
            return;
        // Each level below the root: its folded path (a prefix of the whole
        // folded path, which has its separators in the same order) and its
        // name as first spelt.
        qsizetype start = 0, foldedStart = 0;
        QString parent;
        while (start <= path.size()) {
            qsizetype end = path.indexOf(QLatin1Char('\\'), start);
            if (end < 0)
                end = path.size();
            qsizetype foldedEnd = key.indexOf(QLatin1Char('\\'), foldedStart);
            if (foldedEnd < 0)
                foldedEnd = key.size();
            const QString child = key.left(foldedEnd);
            if (!known.contains(child)) {
                known.insert(child);
                children[parent].append(path.mid(start, end - start));
            }
            parent = child;
            start = end + 1;
            foldedStart = foldedEnd + 1;
        }
    }

    void build(const TIniDocument& doc)
    {
        section.clear();
        children.clear();
        known.clear();
        for (const QString& s : doc.sections())
            add(s);
    }

    bool present(const QString& path) const
    {
        const QString key = folded(path);
        return path.isEmpty() || section.contains(key) || children.contains(key);
    }
};

struct Hive {
    QString file;
    TIniDocument doc;
    KeyIndex keys;
    TextEncoding encoding = TextEncoding::Utf8Bom;
    // The file was not read (too large): nothing may be written over it.
    bool refused = false;
    // The file's bytes as read (none when there was no file).
    bool existed = false;
    QByteArray bytes;
};

std::function<void(const QString&)>& messageHandler()
{
    static std::function<void(const QString&)> handler;
    return handler;
}

void report(const QString& text)
{
    if (const auto& handler = messageHandler())
        handler(text);
    else
        qWarning("%s", qPrintable(text));
}

// Why the last write of a hive failed, in a text naming the file and the
// cause (empty when none failed).
struct WriteFailure {
    QMutex mutex;
    QString text;
};

WriteFailure& writeFailure()
{
    static WriteFailure w;
    return w;
}

void keepWriteFailure(const QString& text)
{
    WriteFailure& w = writeFailure();
    QMutexLocker lock(&w.mutex);
    w.text = text;
}

struct Refusals {
    QMutex mutex;
    QSet<QString> told;
    QStringList inOrder;
};

Refusals& refusals()
{
    static Refusals r;
    return r;
}

// What a refusal costs: the file's values (the defaults served), or only
// the writes (the values were read).
enum class Refused { Values, Writes };

// A refused file is said once per run: outside a batch every read loads it
// again. Only those whose values were not read are kept as refusals.
void reportOnce(const QString& text, Refused what = Refused::Values)
{
    Refusals& r = refusals();
    {
        QMutexLocker lock(&r.mutex);
        if (r.told.contains(text))
            return;
        r.told.insert(text);
        if (what == Refused::Values)
            r.inOrder << text;
    }
    report(text);
}

void refuse(Hive& h, const QString& why)
{
    h.refused = true;
    const QString cause = QStringLiteral("le fichier de réglages %1 %2").arg(QDir::toNativeSeparators(h.file), why);
    keepWriteFailure(cause);
    reportOnce(cause.at(0).toUpper() + cause.mid(1) +
               QStringLiteral(" : il n'est ni lu ni réécrit, les réglages par défaut sont utilisés."));
}

std::atomic<bool> g_standIns{false};

struct StandIns {
    QMutex mutex;
    QHash<QString, Hive> hives; // by file
};

StandIns& standIns()
{
    static StandIns s;
    return s;
}

bool standInActive() { return g_standIns.load(); }

// The copy in memory that stands in for a refused hive file, if any.
std::optional<Hive> standInOf(const QString& file)
{
    if (!standInActive())
        return std::nullopt;
    StandIns& s = standIns();
    QMutexLocker lock(&s.mutex);
    const auto it = s.hives.constFind(file);
    if (it == s.hives.constEnd())
        return std::nullopt;
    return *it;
}

// Keeps `h` (refused) as the copy that stands in for its file from now on.
void keepStandIn(const Hive& h)
{
    StandIns& s = standIns();
    QMutexLocker lock(&s.mutex);
    s.hives.insert(h.file, h);
}

Hive readHiveFile(const QString& file)
{
    Hive h;
    h.file = file;
    // A folder that is no folder (a pipe, a device, a file, a link leading
    // nowhere) holds no settings: it is named, and neither read nor made.
    if (const QString onTheWay = FolderOnTheWayRefusal(QFileInfo(h.file).absolutePath()); !onTheWay.isEmpty()) {
        refuse(h, QStringLiteral("ne peut pas être lu (dossier %1)").arg(onTheWay));
        return h;
    }
    // Looked at before it is opened: a named pipe is never waited on, a
    // device never read without end, and a link is read only where it leads
    // to a regular file.
    const TPathLook look = LookAtPath(h.file);
    if (look.kind == TPathKind::Regular && QFileInfo(h.file).size() > kMaxHiveSize) {
        refuse(h, QStringLiteral("dépasse %1 octets").arg(kMaxHiveSize));
        return h;
    }
    if (look.kind != TPathKind::Missing || look.IsLink()) {
        QString why;
        if (!ReadRegularFile(h.file, kMaxHiveSize, &h.bytes, &why)) {
            h.bytes.clear();
            refuse(h, QStringLiteral("ne peut pas être lu (%1)").arg(why));
            return h;
        }
        h.existed = true;
        TextEncoding enc;
        const QString text = decodeText(h.bytes, &enc);
        ++g_hiveReads;
        if (text.contains(QChar(0))) {
            refuse(h, QStringLiteral("n'est pas un fichier texte"));
            return h;
        }
        h.doc.parse(text);
        if (enc != TextEncoding::Cp1252)
            h.encoding = enc;
    }
    h.keys.build(h.doc);
    return h;
}

Hive loadHive(HKEY root)
{
    const QString file = registryHiveFile(root);
    if (std::optional<Hive> standIn = standInOf(file))
        return std::move(*standIn);
    Hive h = readHiveFile(file);
    if (h.refused && standInActive()) {
        // The run goes on with the defaults: an empty copy, never written.
        h.doc = TIniDocument();
        h.keys.build(h.doc);
        h.existed = false;
        h.bytes.clear();
        keepStandIn(h);
    }
    return h;
}

// Held while a hive is read, changed and written, so that two programs
// writing settings at the same time do not lose each other's values. A lock
// that another program keeps for longer than the wait is not taken: the
// holder then writes nothing, and says so. A lock file that cannot be had
// (a folder, a pipe, a socket, a device or a link standing at its name, a
// folder that cannot hold it) is never waited on: it is named with its
// cause, once per run, and nothing is written.
class HiveLock {
public:
    explicit HiveLock(HKEY root)
    {
        const QString file = registryHiveFile(root);
        const QString folder = QFileInfo(file).absolutePath();
        m_lock = std::make_unique<TLockFile>(file + QStringLiteral(".lock"));
        const QString path = QDir::toNativeSeparators(m_lock->Path());
        if (const QString onTheWay = FolderOnTheWayRefusal(folder); !onTheWay.isEmpty()) {
            refused(QStringLiteral("le verrou des réglages %1 ne peut pas être créé (dossier %2)").arg(path, onTheWay));
            return;
        }
        QDir().mkpath(folder);
        switch (m_lock->Lock(lockWait())) {
        case TLockFile::TResult::Locked:
            m_locked = true;
            break;
        case TLockFile::TResult::HeldByOther: {
            const QString cause = QStringLiteral("le fichier de réglages %1 est verrouillé par un autre programme")
                                      .arg(QDir::toNativeSeparators(file));
            keepWriteFailure(cause);
            report(sentence(cause));
            break;
        }
        case TLockFile::TResult::Refused:
            refused(QStringLiteral("le verrou des réglages %1 ne peut pas être pris (%2)").arg(path, m_lock->Refusal()));
            break;
        }
    }

    bool locked() const { return m_locked; }

private:
    // The message of a cause: "Le verrou ... : les réglages ne sont pas enregistrés."
    static QString sentence(const QString& cause)
    {
        return cause.at(0).toUpper() + cause.mid(1) + QStringLiteral(" : les réglages ne sont pas enregistrés.");
    }
    static void refused(const QString& cause)
    {
        keepWriteFailure(cause);
        reportOnce(sentence(cause), Refused::Writes);
    }

    std::unique_ptr<TLockFile> m_lock;
    bool m_locked = false;
};

// Writes a hive's text over its file: a regular file this user may write,
// through a link that leads to one (the link stays), or a new file; nothing
// else standing there is written over or through. A file that holds these
// bytes already is left as it is (neither written nor flushed again).
bool writeHiveFile(const QString& file, const QString& text, TextEncoding encoding)
{
    const QString name = QDir::toNativeSeparators(file);
    if (const QString why = NotReplaceable(LookAtPath(file), true); !why.isEmpty()) {
        keepWriteFailure(QStringLiteral("le fichier de réglages %1 ne peut pas être remplacé (%2)").arg(name, why));
        return false;
    }
    QDir().mkpath(QFileInfo(file).absolutePath());
    QString why;
    if (!WriteFileIfChanged(file, encodeText(text, encoding), &why, TTargetLinks::Followed)) {
        keepWriteFailure(QStringLiteral("le fichier de réglages %1 n'a pas pu être écrit (%2)").arg(name, why));
        return false;
    }
    return true;
}

bool saveHive(Hive& h)
{
    // Nothing is written over a refused file; a copy standing in for it
    // keeps the changes in memory (the file is not written: false).
    if (h.refused) {
        if (standInActive())
            keepStandIn(h);
        return false;
    }
    if (!h.doc.modified())
        return true;
    if (!writeHiveFile(h.file, h.doc.serialize(), h.encoding))
        return false;
    ++g_hiveWrites;
    return true;
}

// A hive kept in memory by an open TRegistryBatch of this thread, or by a
// run scope. A batch's lock is taken at its first change, and the hive read
// again under it; it is then held for the batch's life.
struct BatchState {
    enum class Run {
        None,     // a batch's
        Deferred, // a run scope's user hive: changes written at its flush
        ReadOnly, // a run scope's machine hive: let go at its first change
    };
    int depth = 0;
    Hive hive;
    std::unique_ptr<HiveLock> lock;
    Run run = Run::None;
    // A deferred hive's changes since it was last read or written, in their
    // order: made again on the file if another program changed it meanwhile.
    std::vector<std::function<bool(Hive&)>> changes;
};

std::unique_ptr<BatchState>& batchOf(HKEY root)
{
    static thread_local std::unique_ptr<BatchState> states[2];
    return states[root == HKEY::HKEY_CURRENT_USER ? 0 : 1];
}

// Runs `fn` on the hive to read: the batch's copy, else the file.
template <typename Fn>
auto readHive(HKEY root, Fn fn)
{
    if (const auto& b = batchOf(root))
        return fn(static_cast<const Hive&>(b->hive));
    const Hive h = loadHive(root);
    return fn(h);
}

// Runs `fn` on the hive to change; `fn` answers whether it changed something
// that must be written (`*changed` gets its last answer), and may run more
// than once, also after this call for a deferred hive: it holds copies of
// what it needs. Outside a batch the file is read and written under the
// lock; inside, only the batch's copy changes. A change that would leave the
// file as it is (a key that exists, a value already written, nothing to
// delete) is found on a plain read and takes neither the lock nor a write.
// False when writing failed or the lock could not be had.
template <typename Fn>
bool changeHive(HKEY root, Fn fn, bool* changed = nullptr)
{
    bool ignored = false;
    bool& did = changed ? *changed : ignored;
    std::unique_ptr<BatchState>& b = batchOf(root);
    if (b && b->run == BatchState::Run::ReadOnly) {
        // What the copy already holds needs no change; a real change lets the copy go.
        Hive probe = b->hive;
        did = fn(probe);
        if (!did || !probe.doc.modified())
            return true;
        b.reset();
    }
    if (b && b->run == BatchState::Run::Deferred) {
        if (b->hive.refused && standInActive()) {
            // The copy standing in for the file takes the change.
            did = fn(b->hive);
            return true;
        }
        if (b->hive.refused) {
            // Nothing is written over a refused file: the change fails now, as it would alone.
            Hive probe = b->hive;
            did = fn(probe);
            return !did || !probe.doc.modified();
        }
        did = fn(b->hive);
        if (did)
            b->changes.emplace_back(fn);
        return true;
    }
    if (b) {
        if (!b->lock) {
            Hive probe = b->hive;
            did = fn(probe);
            if (!did || !probe.doc.modified())
                return true;
            b->lock = std::make_unique<HiveLock>(root);
            b->hive = loadHive(root);
        }
        did = fn(b->hive);
        return true;
    }
    {
        Hive probe = loadHive(root);
        did = fn(probe);
        if (!did || !probe.doc.modified())
            return true;
        // A copy standing in for a refused file takes the change, no lock, no file.
        if (probe.refused && standInActive()) {
            keepStandIn(probe);
            return true;
        }
    }
    HiveLock lock(root);
    if (!lock.locked())
        return false;
    Hive h = loadHive(root);
    did = fn(h);
    if (!did)
        return true;
    return saveHive(h);
}

// Writes what a deferred hive holds unwritten, under the lock: the copy
// itself when the file is still as it was read, else the file as it is now
// with the changes made again on it. Bytes that would not change are not
// written. A failed write forgets the changes: the copy is the file again.
bool flushDeferred(HKEY root, BatchState& b)
{
    if (!b.hive.doc.modified()) {
        b.changes.clear();
        return true;
    }
    // A copy standing in for a refused file keeps its changes; the file is not written.
    if (b.hive.refused && standInActive()) {
        keepStandIn(b.hive);
        b.changes.clear();
        return false;
    }
    bool ok = false;
    Hive h;
    {
        HiveLock lock(root);
        if (lock.locked()) {
            h = loadHive(root);
            if (h.existed == b.hive.existed && h.bytes == b.hive.bytes && !h.refused) {
                h = std::move(b.hive);
            } else {
                for (const auto& change : b.changes)
                    change(h);
            }
            const QString text = h.doc.serialize();
            const QByteArray bytes = encodeText(text, h.encoding);
            ok = !h.refused;
            if (ok && !(h.existed && bytes == h.bytes)) {
                ok = writeHiveFile(h.file, text, h.encoding);
                if (ok)
                    ++g_hiveWrites;
            }
            if (ok) {
                h.existed = true;
                h.bytes = bytes;
                h.doc.setModified(false);
            }
        }
    }
    b.changes.clear();
    b.hive = ok ? std::move(h) : loadHive(root);
    return ok;
}

QString findSectionName(const Hive& h, const QString& path) { return h.keys.section.value(folded(path)); }

bool keyPresent(const Hive& h, const QString& path) { return h.keys.present(path); }

// A key and every key below it (the path of a sibling that merely starts
// with the same letters, "Grid" and "GridColumns", is not below it).
bool inSubtree(const QString& sectionName, const QString& path)
{
    const QString n = normaliseKey(sectionName);
    return QString::compare(n, path, Qt::CaseInsensitive) == 0 ||
           n.startsWith(path + QLatin1Char('\\'), Qt::CaseInsensitive);
}

[[noreturn]] void invalidType(const QString& name)
{
    throw ERegistryException(QStringLiteral("Invalid data type for '%1'").arg(name));
}

QByteArray fromHex(const QString& data)
{
    QString compact = data;
    compact.remove(QLatin1Char(',')).remove(QLatin1Char(' '));
    return QByteArray::fromHex(compact.toLatin1());
}

} // namespace

QString registryHiveFile(HKEY root)
{
    const QByteArray testDir = qgetenv("FERLAN_REGISTRY_DIR");
    if (!testDir.isEmpty())
        return QString::fromLocal8Bit(testDir) +
               (root == HKEY::HKEY_CURRENT_USER ? QStringLiteral("/HKCU.ini") : QStringLiteral("/HKLM.ini"));
    if (root == HKEY::HKEY_LOCAL_MACHINE)
        return installEtcDir() + QStringLiteral("/registry.ini");
    QString config = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/Lumet/pravelo/registry.ini");
}

void SetRegistryMessageHandler(std::function<void(const QString&)> handler) { messageHandler() = std::move(handler); }

void SetRefusedHivesStandIn(bool on) { g_standIns = on; }

QStringList RegistryRefusals()
{
    Refusals& r = refusals();
    QMutexLocker lock(&r.mutex);
    return r.inOrder;
}

QString RegistryWriteFailure()
{
    WriteFailure& w = writeFailure();
    QMutexLocker lock(&w.mutex);
    return w.text;
}

void SetRegistryLockWait(int milliseconds) { g_lockWait = std::max(0, milliseconds); }

int RegistryHiveReads() { return g_hiveReads.load(); }

int RegistryHiveWrites() { return g_hiveWrites.load(); }

TRegistry::TRegistry(HKEY root) : m_root(root) {}

void TRegistry::SetRootKey(HKEY root)
{
    CloseKey();
    m_root = root;
}

bool TRegistry::OpenKey(const QString& key, bool canCreate)
{
    CloseKey();
    const QString path = normaliseKey(key);
    if (!canCreate) {
        if (!readHive(m_root, [&](const Hive& h) { return keyPresent(h, path); }))
            return false;
    } else if (!changeHive(m_root, [path](Hive& h) {
                   if (keyPresent(h, path))
                       return false;
                   h.doc.ensureSection(path);
                   h.keys.add(path);
                   return true;
               })) {
        return false;
    }
    m_path = path;
    m_open = true;
    m_writable = true;
    return true;
}

bool TRegistry::OpenKeyReadOnly(const QString& key)
{
    CloseKey();
    const QString path = normaliseKey(key);
    if (!readHive(m_root, [&](const Hive& h) { return keyPresent(h, path); }))
        return false;
    m_path = path;
    m_open = true;
    m_writable = false;
    return true;
}

void TRegistry::CloseKey()
{
    m_open = false;
    m_writable = false;
    m_path.clear();
}

bool TRegistry::KeyExists(const QString& key) const
{
    const QString path = normaliseKey(key);
    return readHive(m_root, [&](const Hive& h) { return keyPresent(h, path); });
}

bool TRegistry::DeleteKey(const QString& key)
{
    const QString path = normaliseKey(key);
    bool found = false;
    const bool written = changeHive(
        m_root,
        [path](Hive& h) {
            if (path.isEmpty() || !keyPresent(h, path))
                return false;
            h.doc.eraseSectionsIf([&](const QString& s) { return inSubtree(s, path); });
            h.keys.build(h.doc);
            return true;
        },
        &found);
    return found && written;
}

QStringList TRegistry::GetKeyNames() const
{
    if (!m_open)
        return {};
    return readHive(m_root, [&](const Hive& h) { return h.keys.children.value(folded(m_path)); });
}

QStringList TRegistry::GetValueNames() const
{
    QStringList out;
    if (!m_open)
        return out;
    const QStringList keys = readHive(m_root, [&](const Hive& h) {
        const QString section = findSectionName(h, m_path);
        return section.isEmpty() ? QStringList() : h.doc.keys(section);
    });
    for (const QString& k : keys)
        out << (k == QLatin1String("@") ? QString() : unescape(k));
    return out;
}

TRegistry::Raw TRegistry::raw(const QString& name) const
{
    Raw r;
    if (!m_open)
        return r;
    bool found = false;
    const QString value = readHive(m_root, [&](const Hive& h) {
        const QString section = findSectionName(h, m_path);
        return section.isEmpty() ? QString() : h.doc.rawValue(section, escapeName(name), &found);
    });
    if (!found)
        return r;
    return parseRaw(value);
}

TRegistry::Raw TRegistry::parseRaw(const QString& value)
{
    Raw r;
    r.exists = true;
    const int colon = value.indexOf(QLatin1Char(':'));
    const QString type = colon > 0 ? value.left(colon).toLower() : QString();
    const QString data = colon > 0 ? value.mid(colon + 1) : value;
    if (type == QLatin1String("sz")) {
        r.type = TRegDataType::rdString;
        r.data = unescape(data);
    } else if (type == QLatin1String("expand_sz")) {
        r.type = TRegDataType::rdExpandString;
        r.data = unescape(data);
    } else if (type == QLatin1String("dword")) {
        r.type = TRegDataType::rdInteger;
        r.data = data.trimmed();
    } else if (type == QLatin1String("qword")) {
        r.type = TRegDataType::rdInt64;
        r.data = data.trimmed();
    } else if (type == QLatin1String("binary") || type == QLatin1String("hex")) {
        r.type = TRegDataType::rdBinary;
        r.data = data.trimmed();
    } else {
        // Written by hand: a plain text.
        r.type = TRegDataType::rdString;
        r.data = unescape(value);
    }
    return r;
}

void TRegistry::writeRaw(const QString& name, const QString& typedData)
{
    if (!m_open || !m_writable)
        throw ERegistryException(QStringLiteral("Failed to set data for '%1'").arg(name));
    const bool written = changeHive(m_root, [path = m_path, key = escapeName(name), typedData](Hive& h) {
        QString section = findSectionName(h, path);
        if (section.isEmpty()) {
            section = path;
            h.keys.add(section);
        }
        h.doc.writeString(section, key, typedData);
        return true;
    });
    if (!written)
        throw ERegistryException(QStringLiteral("Failed to set data for '%1'").arg(name));
}

bool TRegistry::ValueExists(const QString& name) const { return raw(name).exists; }

TRegDataType TRegistry::GetDataType(const QString& name) const { return raw(name).type; }

bool TRegistry::DeleteValue(const QString& name)
{
    if (!m_open || !m_writable)
        return false;
    bool found = false;
    const bool written = changeHive(
        m_root,
        [path = m_path, key = escapeName(name)](Hive& h) {
            const QString section = findSectionName(h, path);
            if (section.isEmpty() || !h.doc.valueExists(section, key))
                return false;
            h.doc.deleteKey(section, key);
            return true;
        },
        &found);
    return found && written;
}

QString TRegistry::ReadString(const QString& name) const
{
    const Raw r = raw(name);
    if (!r.exists)
        return QString();
    if (r.type != TRegDataType::rdString && r.type != TRegDataType::rdExpandString)
        invalidType(name);
    return r.data;
}

int32_t TRegistry::ReadInteger(const QString& name) const
{
    const Raw r = raw(name);
    if (!r.exists || r.type != TRegDataType::rdInteger)
        invalidType(name);
    bool ok = false;
    const qlonglong v = r.data.toLongLong(&ok);
    if (!ok || !fitsDword(v))
        invalidType(name);
    return static_cast<int32_t>(static_cast<uint32_t>(v));
}

bool TRegistry::ReadBool(const QString& name) const { return ReadInteger(name) != 0; }

QByteArray TRegistry::ReadBinaryData(const QString& name) const
{
    const Raw r = raw(name);
    if (!r.exists || r.type != TRegDataType::rdBinary)
        invalidType(name);
    return fromHex(r.data);
}

double TRegistry::readDouble(const QString& name) const
{
    const QByteArray b = ReadBinaryData(name);
    if (b.size() != 8)
        invalidType(name);
    double v = 0;
    std::memcpy(&v, b.constData(), 8);
    return v;
}

double TRegistry::ReadFloat(const QString& name) const { return readDouble(name); }

double TRegistry::ReadDateTime(const QString& name) const { return readDouble(name); }

int64_t TRegistry::ReadCurrency(const QString& name) const
{
    const QByteArray b = ReadBinaryData(name);
    if (b.size() != 8)
        invalidType(name);
    return qFromLittleEndian<qint64>(b.constData());
}

void TRegistry::WriteString(const QString& name, const QString& value)
{
    writeRaw(name, QStringLiteral("sz:") + escapeData(value));
}

void TRegistry::WriteExpandString(const QString& name, const QString& value)
{
    writeRaw(name, QStringLiteral("expand_sz:") + escapeData(value));
}

void TRegistry::WriteInteger(const QString& name, int32_t value)
{
    writeRaw(name, QStringLiteral("dword:") + QString::number(value));
}

void TRegistry::WriteBool(const QString& name, bool value) { WriteInteger(name, value ? 1 : 0); }

void TRegistry::WriteBinaryData(const QString& name, const QByteArray& data)
{
    writeRaw(name, QStringLiteral("binary:") + QString::fromLatin1(data.toHex()));
}

void TRegistry::WriteFloat(const QString& name, double value)
{
    QByteArray b(8, '\0');
    std::memcpy(b.data(), &value, 8);
    WriteBinaryData(name, b);
}

void TRegistry::WriteDateTime(const QString& name, double value) { WriteFloat(name, value); }

void TRegistry::WriteCurrency(const QString& name, int64_t value)
{
    QByteArray b(8, '\0');
    qToLittleEndian<qint64>(value, b.data());
    WriteBinaryData(name, b);
}

QList<TRegValue> TRegistry::GetValues() const
{
    QList<TRegValue> out;
    if (!m_open)
        return out;
    const auto entries = readHive(m_root, [&](const Hive& h) {
        const QString section = findSectionName(h, m_path);
        return section.isEmpty() ? std::vector<std::pair<QString, QString>>() : h.doc.rawEntries(section);
    });
    QSet<QString> seen;
    for (const auto& [key, typed] : entries) {
        // A name written twice reads as its first line, as a single read does.
        if (seen.contains(folded(key)))
            continue;
        seen.insert(folded(key));
        const Raw r = parseRaw(typed);
        TRegValue v;
        v.name = key == QLatin1String("@") ? QString() : unescape(key);
        v.type = r.type;
        switch (r.type) {
        case TRegDataType::rdString:
        case TRegDataType::rdExpandString: v.data = r.data; break;
        case TRegDataType::rdInteger:
        case TRegDataType::rdInt64: {
            bool ok = false;
            const qlonglong n = r.data.toLongLong(&ok);
            if (!ok || (r.type == TRegDataType::rdInteger && !fitsDword(n)))
                v.type = TRegDataType::rdUnknown;
            v.data = n;
            break;
        }
        case TRegDataType::rdBinary: v.data = fromHex(r.data); break;
        case TRegDataType::rdUnknown: break;
        }
        out << v;
    }
    return out;
}

void TRegistry::WriteValue(const TRegValue& value)
{
    switch (value.type) {
    case TRegDataType::rdString: WriteString(value.name, value.data.toString()); return;
    case TRegDataType::rdExpandString: WriteExpandString(value.name, value.data.toString()); return;
    case TRegDataType::rdInteger:
        WriteInteger(value.name, static_cast<int32_t>(static_cast<uint32_t>(value.data.toLongLong())));
        return;
    case TRegDataType::rdInt64:
        writeRaw(value.name, QStringLiteral("qword:") + QString::number(value.data.toLongLong()));
        return;
    case TRegDataType::rdBinary: WriteBinaryData(value.name, value.data.toByteArray()); return;
    case TRegDataType::rdUnknown: break;
    }
    throw ERegistryException(QStringLiteral("Failed to set data for '%1'").arg(value.name));
}

namespace {

bool copyTree(TRegistry& from, const QString& fromKey, TRegistry& to, const QString& toKey)
{
    if (!from.OpenKeyReadOnly(fromKey))
        return false;
    const QList<TRegValue> values = from.GetValues();
    const QStringList children = from.GetKeyNames();
    if (!to.OpenKey(toKey, true))
        return false;
    try {
        for (const TRegValue& v : values)
            if (v.type != TRegDataType::rdUnknown)
                to.WriteValue(v);
    } catch (const ERegistryException&) {
        return false;
    }
    bool ok = true;
    for (const QString& child : children)
        ok = copyTree(from, fromKey + QLatin1Char('\\') + child, to, toKey + QLatin1Char('\\') + child) && ok;
    return ok;
}

} // namespace

bool CopyKeyTree(HKEY fromRoot, const QString& fromKey, HKEY toRoot, const QString& toKey)
{
    TRegistryBatch batch(toRoot);
    TRegistry from(fromRoot);
    TRegistry to(toRoot);
    const bool ok = copyTree(from, normaliseKey(fromKey), to, normaliseKey(toKey));
    return batch.Commit() && ok;
}

TRegistryBatch::TRegistryBatch(HKEY root) : m_root(root)
{
    std::unique_ptr<BatchState>& state = batchOf(root);
    if (state && state->run == BatchState::Run::ReadOnly)
        state.reset();
    if (state) {
        ++state->depth;
        return;
    }
    m_outer = true;
    auto fresh = std::make_unique<BatchState>();
    fresh->depth = 1;
    fresh->hive = loadHive(root);
    state = std::move(fresh);
}

TRegistryBatch::~TRegistryBatch()
{
    std::unique_ptr<BatchState>& state = batchOf(m_root);
    if (!state)
        return;
    if (--state->depth == 0)
        state.reset();
}

bool TRegistryBatch::Commit()
{
    if (m_done || !m_outer)
        return true;
    m_done = true;
    std::unique_ptr<BatchState>& state = batchOf(m_root);
    if (!state)
        return false;
    // Without the lock another program may be writing the file: nothing is written.
    if (state->hive.doc.modified() && (!state->lock || !state->lock->locked()))
        return false;
    const bool ok = saveHive(state->hive);
    if (ok)
        state->hive.doc.setModified(false);
    return ok;
}

TRegistryRunScope::TRegistryRunScope(bool active) : m_active(active)
{
    if (!m_active)
        return;
    for (const HKEY root : {HKEY::HKEY_CURRENT_USER, HKEY::HKEY_LOCAL_MACHINE}) {
        std::unique_ptr<BatchState>& state = batchOf(root);
        if (state) {
            // Opened inside a batch: it is not for this scope to write.
            m_active = false;
            return;
        }
    }
    for (const HKEY root : {HKEY::HKEY_CURRENT_USER, HKEY::HKEY_LOCAL_MACHINE}) {
        auto fresh = std::make_unique<BatchState>();
        fresh->depth = 1;
        fresh->run = root == HKEY::HKEY_CURRENT_USER ? BatchState::Run::Deferred : BatchState::Run::ReadOnly;
        fresh->hive = loadHive(root);
        batchOf(root) = std::move(fresh);
    }
}

TRegistryRunScope::~TRegistryRunScope()
{
    if (!m_active)
        return;
    try {
        Flush();
    } catch (...) {
        // the settings are lost, the run's end goes on
    }
    for (const HKEY root : {HKEY::HKEY_CURRENT_USER, HKEY::HKEY_LOCAL_MACHINE}) {
        std::unique_ptr<BatchState>& state = batchOf(root);
        if (state && state->run != BatchState::Run::None)
            state.reset();
    }
}

bool TRegistryRunScope::Flush()
{
    std::unique_ptr<BatchState>& state = batchOf(HKEY::HKEY_CURRENT_USER);
    if (!state || state->run != BatchState::Run::Deferred)
        return true;
    return flushDeferred(HKEY::HKEY_CURRENT_USER, *state);
}

} // namespace platform
