#pragma once
// The trees a run of the staged programs reads: a staged tree of a test's own
// (its programs and libraries second names of the build's, its data copied)
// and a user's folders (HOME, XDG_*, TMPDIR). What stands in them as lstat
// sees it, by path from their top, so that whatever a case's run changed is
// put back before the next case; and the paths a program opens while it runs
// (the system's notes of each folder's openings).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <set>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fer::test_support {

struct TEntry {
    mode_t mode = 0;
    uid_t owner = 0;
    off_t size = 0;
    timespec mtime{};
    QString link;
    bool shared = false; // a regular file of several names: a second name of the build's programs
    bool operator==(const TEntry& o) const
    {
        return mode == o.mode && owner == o.owner && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
               mtime.tv_nsec == o.mtime.tv_nsec && link == o.link;
    }
};

inline bool EntryAt(const QString& path, TEntry* e)
{
    *e = TEntry{};
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    e->mode = st.st_mode;
    e->owner = st.st_uid;
    e->size = S_ISDIR(st.st_mode) ? 0 : st.st_size;
    e->shared = S_ISREG(st.st_mode) && st.st_nlink > 1;
    e->mtime = S_ISDIR(st.st_mode) ? timespec{} : st.st_mtim;
    if (S_ISLNK(st.st_mode))
        e->link = QFile::decodeName(QFile::encodeName(QFileInfo(path).symLinkTarget()));
    return true;
}

// Every entry below `top` (links never followed), by its path from `top`;
// the second names of the build's programs and libraries left out.
inline std::map<QString, TEntry> Listing(const QString& top)
{
    std::map<QString, TEntry> out;
    std::vector<QString> folders{QString()};
    while (!folders.empty()) {
        const QString rel = folders.back();
        folders.pop_back();
        const QString at = rel.isEmpty() ? top : top + QLatin1Char('/') + rel;
        const QStringList names =
            QDir(at).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& name : names) {
            const QString r = rel.isEmpty() ? name : rel + QLatin1Char('/') + name;
            TEntry e;
            if (!EntryAt(top + QLatin1Char('/') + r, &e) || e.shared)
                continue;
            out[r] = e;
            if (S_ISDIR(e.mode))
                folders.push_back(r);
        }
    }
    return out;
}

// Removes what stands at `path` (a folder with all it holds), links never followed.
inline void RemoveNode(const QString& path)
{
    const QByteArray p = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(p.constData(), &st) != 0)
        return;
    if (S_ISDIR(st.st_mode)) {
        ::chmod(p.constData(), 0700);
        for (const QString& name :
             QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            RemoveNode(path + QLatin1Char('/') + name);
        ::rmdir(p.constData());
    } else {
        ::unlink(p.constData());
    }
}

// Copies the entry `from` to `to` as it stands (a folder with what it holds,
// a link as a link), its mode, owner and times kept.
inline bool CopyNode(const QString& from, const QString& to)
{
    const QByteArray f = QFile::encodeName(from), t = QFile::encodeName(to);
    struct stat st {};
    if (::lstat(f.constData(), &st) != 0)
        return false;
    bool ok = true;
    if (S_ISDIR(st.st_mode)) {
        ok = ::mkdir(t.constData(), 0700) == 0 || errno == EEXIST;
        for (const QString& name :
             QDir(from).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            ok = CopyNode(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name) && ok;
    } else if (S_ISLNK(st.st_mode)) {
        // The link's own text, as written (relative links stay relative).
        char text[4096];
        const ssize_t n = ::readlink(f.constData(), text, sizeof text - 1);
        ok = n >= 0 && ::symlink(QByteArray(text, int(n)).constData(), t.constData()) == 0;
    } else if (S_ISREG(st.st_mode)) {
        ::unlink(t.constData());
        // A second name of the build's programs stays one.
        ok = (st.st_nlink > 1 && ::link(f.constData(), t.constData()) == 0) || QFile::copy(from, to);
        if (st.st_nlink > 1)
            return ok;
    } else {
        ok = ::mknod(t.constData(), st.st_mode, st.st_rdev) == 0;
    }
    if (!ok)
        return false;
    ::lchown(t.constData(), st.st_uid, st.st_gid);
    if (!S_ISLNK(st.st_mode))
        ::chmod(t.constData(), st.st_mode & 07777);
    const timespec times[2] = {st.st_atim, st.st_mtim};
    ::utimensat(AT_FDCWD, t.constData(), times, AT_SYMLINK_NOFOLLOW);
    return true;
}

// Puts the tree `live` back as `listing` says it stood, from its copy
// `pristine`: what the run made is removed, what it changed or removed is
// copied back. The paths put back (empty: the run changed nothing).
inline QStringList PutBack(const QString& live, const QString& pristine, const std::map<QString, TEntry>& listing)
{
    QStringList changed;
    const std::map<QString, TEntry> now = Listing(live);
    // Deepest first, so that a folder removed goes after what it holds.
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (!listing.count(it->first)) {
            changed << it->first;
            RemoveNode(live + QLatin1Char('/') + it->first);
        }
    for (const auto& [rel, entry] : listing) {
        const auto at = now.find(rel);
        if (at != now.end() && at->second == entry)
            continue;
        if (at != now.end() && S_ISDIR(at->second.mode) && S_ISDIR(entry.mode)) {
            // A folder's mode or owner only.
            const QByteArray p = QFile::encodeName(live + QLatin1Char('/') + rel);
            ::lchown(p.constData(), entry.owner, uid_t(-1));
            ::chmod(p.constData(), entry.mode & 07777);
            changed << rel;
            continue;
        }
        changed << rel;
        RemoveNode(live + QLatin1Char('/') + rel);
        CopyNode(pristine + QLatin1Char('/') + rel, live + QLatin1Char('/') + rel);
    }
    return changed;
}

// The paths below the folders watched that are opened while the watch
// lives (files, and folders listed), by path from `top`.
class TOpenedPaths {
public:
    TOpenedPaths(const QString& top, const std::map<QString, TEntry>& listing) : m_top(top)
    {
        m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd < 0)
            return;
        watch(QString());
        for (const auto& [rel, e] : listing)
            if (S_ISDIR(e.mode))
                watch(rel);
    }
    ~TOpenedPaths()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    TOpenedPaths(const TOpenedPaths&) = delete;
    TOpenedPaths& operator=(const TOpenedPaths&) = delete;
    bool Watching() const { return m_fd >= 0; }

    // What was opened up to now.
    std::set<QString> Take()
    {
        alignas(inotify_event) char buffer[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            for (ssize_t at = 0; at < n;) {
                const auto* ev = reinterpret_cast<const inotify_event*>(buffer + at);
                const auto folder = m_folders.find(ev->wd);
                if (folder != m_folders.end()) {
                    const QString name = ev->len ? QFile::decodeName(ev->name) : QString();
                    const QString& base = folder->second;
                    m_opened.insert(name.isEmpty() ? base : base.isEmpty() ? name : base + QLatin1Char('/') + name);
                }
                at += ssize_t(sizeof(inotify_event)) + ssize_t(ev->len);
            }
        }
        m_opened.erase(QString());
        return m_opened;
    }

private:
    void watch(const QString& rel)
    {
        const QString path = rel.isEmpty() ? m_top : m_top + QLatin1Char('/') + rel;
        const int wd = ::inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_OPEN | IN_DONT_FOLLOW);
        if (wd >= 0)
            m_folders[wd] = rel;
    }

    QString m_top;
    int m_fd = -1;
    std::map<int, QString> m_folders;
    std::set<QString> m_opened;
};

} // namespace fer::test_support
