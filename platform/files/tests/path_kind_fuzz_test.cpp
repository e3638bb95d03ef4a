// Random paths against the path-kind rule: chains of symbolic links (one to
// four hops, written absolute or relative, into and out of the folder asked
// about) that end at each kind of node, nowhere, under a regular file or
// round in a loop, and nodes of each kind and mode standing at the path
// itself. A fixed seed draws the same cases on every run. Each case is judged
// by an oracle of its own, which walks the chain with lstat and readlink
// only; the look, the readers and every durable writer must agree with it:
// the look tells the kind, the link, the real place and the access; a reader
// opens nothing but a readable regular file and never waits; a writer
// replaces nothing but a regular file (or a link, where links are replaced),
// never writes through a link it may not follow, and leaves everything else
// of the case's folder as it was, to the byte and the mode.
#include "platform/files/durable_file.h"
#include "platform/files/open_file.h"
#include "platform/files/path_kind.h"
#include "platform/files/save_file.h"
#include "platform/testing/permission_override.h"
#include "platform/testing/private_nodes.h"
#include "platform/testing/state_wait.h"
#include "platform/testing/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;
using namespace platform::test_support;

namespace {

constexpr std::uint32_t kSeed = 20260417;
constexpr int kCases = 300;

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// The folders of a case below its root; the looks are asked within "inside".
const char* const kFolders[] = {"inside", "inside/sub", "outside"};
constexpr int kFolderCount = 3;

// What the chain ends at.
enum class TEnd { Regular, Empty, Folder, Pipe, Socket, Device, Missing, UnderAFile };
const char* const kEndNames[] = {"Regular", "Empty", "Folder", "Pipe", "Socket", "Device", "Missing", "UnderAFile"};
constexpr int kEndCount = 8;

// How a link writes the name of what it leads to.
enum class TText { Absolute, Relative, DotRelative, ByTheRoot, AbsoluteDetour };
const char* const kTextNames[] = {"absolute", "relative", "./relative", "by-the-root", "absolute-detour"};
constexpr int kTextCount = 5;

struct THop {
    int folder;
    TText text;
};

struct TCase {
    int index = 0;
    TEnd end = TEnd::Regular;
    int endFolder = 0;
    mode_t mode = 0644;      // of the regular file or the folder at the end
    QByteArray bytes;        // of the regular file at the end
    std::vector<THop> hops;  // hops[0] leads to the end, each other to the one before; the last stands at the path
    int loopTo = -1;         // >= 0: hops[0] leads to hops[loopTo] instead, round in a loop
    qint64 maxBytes = 0;     // what the reader is asked to read at most

    std::string Describe() const
    {
        std::string s = "case " + std::to_string(index) + ": " + kEndNames[int(end)] + " in " + kFolders[endFolder];
        if (end == TEnd::Regular || end == TEnd::Empty || end == TEnd::Folder)
            s += " mode " + QString::number(mode, 8).toStdString();
        for (const THop& h : hops)
            s += std::string(" <- link in ") + kFolders[h.folder] + " (" + kTextNames[int(h.text)] + ")";
        if (loopTo >= 0)
            s += ", the first link leading to link " + std::to_string(loopTo);
        return s;
    }
};

// The same cases on every run: the seed's draws, each taken modulo its range
// (the engine's numbers are the same everywhere; no distribution is used).
std::vector<TCase> Cases()
{
    std::mt19937 rng(kSeed);
    const auto pick = [&rng](std::uint32_t n) { return int(rng() % n); };
    static const TEnd kEndWeights[] = {TEnd::Regular, TEnd::Regular, TEnd::Regular, TEnd::Empty,   TEnd::Folder,
                                       TEnd::Folder,  TEnd::Pipe,    TEnd::Pipe,    TEnd::Socket,  TEnd::Device,
                                       TEnd::Missing, TEnd::Missing, TEnd::UnderAFile};
    static const mode_t kFileModes[] = {0644, 0600, 0444, 0400, 0200, 0000};
    static const mode_t kFolderModes[] = {0755, 0700, 0555, 0500, 0300, 0000};
    std::vector<TCase> cases;
    for (int i = 0; i < kCases; ++i) {
        TCase c;
        c.index = i;
        c.end = kEndWeights[pick(std::size(kEndWeights))];
        c.endFolder = pick(kFolderCount);
        c.mode = c.end == TEnd::Folder ? kFolderModes[pick(std::size(kFolderModes))]
                                       : kFileModes[pick(std::size(kFileModes))];
        if (c.end == TEnd::Regular) {
            c.bytes.resize(1 + pick(64));
            for (char& b : c.bytes)
                b = char(pick(256));
        }
        const int hops = pick(5);
        for (int h = 0; h < hops; ++h)
            c.hops.push_back({pick(kFolderCount), TText(pick(kTextCount))});
        if (hops > 0 && pick(5) == 0)
            c.loopTo = pick(std::uint32_t(hops));
        const qint64 size = c.bytes.size();
        const qint64 limits[] = {size > 0 ? size - 1 : 0, size, 1 << 16};
        c.maxBytes = limits[pick(3)];
        cases.push_back(c);
    }
    return cases;
}

// Where the nodes of a case stand, below `root` (a real path: no link on the way).
QString FolderPath(const QString& root, int folder) { return root + "/" + kFolders[folder]; }
QString EndPath(const QString& root, const TCase& c)
{
    return FolderPath(root, c.endFolder) + (c.end == TEnd::UnderAFile ? "/file/end" : "/end");
}
QString HopPath(const QString& root, const TCase& c, int hop)
{
    return FolderPath(root, c.hops[size_t(hop)].folder) + "/l" + QString::number(hop);
}
QString PathOf(const QString& root, const TCase& c)
{
    return c.hops.empty() ? EndPath(root, c) : HopPath(root, c, int(c.hops.size()) - 1);
}

// The text of a link in `folder` that leads to `target`.
QString LinkText(const QString& root, const QString& folder, const QString& target, TText text)
{
    const QString relative = QDir(folder).relativeFilePath(target);
    const QString fromRoot = target.mid(root.size() + 1);
    switch (text) {
    case TText::Absolute: return target;
    case TText::Relative: return relative;
    case TText::DotRelative: return "./" + relative;
    case TText::ByTheRoot: return QString("../").repeated(folder.mid(root.size() + 1).count('/') + 1) + fromRoot;
    case TText::AbsoluteDetour: return root + "/outside/../" + fromRoot;
    }
    return target;
}

// Lays a case out below `root`: the folders, a regular file "file" in each,
// the node at the end, then the links from the first to the last.
bool Build(const QString& root, const TCase& c)
{
    for (int f = 0; f < kFolderCount; ++f)
        if (!QDir().mkpath(FolderPath(root, f)) || !WriteFileBytes(FolderPath(root, f) + "/file", kFolders[f]))
            return false;
    const QString end = EndPath(root, c);
    const QByteArray name = Native(end);
    bool made = true;
    switch (c.end) {
    case TEnd::Regular:
    case TEnd::Empty: made = WriteFileBytes(end, c.bytes) && ::chmod(name.constData(), c.mode) == 0; break;
    case TEnd::Folder: made = QDir().mkdir(end) && ::chmod(name.constData(), c.mode) == 0; break;
    case TEnd::Pipe: made = MakePipe(end); break;
    case TEnd::Socket: made = MakeSocket(end); break;
    // Where this user may not make a device, a socket stands in its place.
    case TEnd::Device: made = MakeDevice(end) || MakeSocket(end); break;
    case TEnd::Missing:
    case TEnd::UnderAFile: break;
    }
    if (!made)
        return false;
    for (int h = 0; h < int(c.hops.size()); ++h) {
        const QString target = h > 0 ? HopPath(root, c, h - 1) : c.loopTo >= 0 ? HopPath(root, c, c.loopTo) : end;
        const QString at = HopPath(root, c, h);
        if (!MakeLink(LinkText(root, QFileInfo(at).path(), target, c.hops[size_t(h)].text), at))
            return false;
    }
    return true;
}

// Every folder below `root` open to its owner again, for the case's folder to go.
void OpenFolders(const QString& root)
{
    struct stat st {};
    if (::lstat(Native(root).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return;
    ::chmod(Native(root).constData(), 0700);
    for (const QString& name : QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        OpenFolders(root + "/" + name);
}

QString ReadLink(const QString& path)
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink(Native(path).constData(), buffer, sizeof buffer);
    return n > 0 ? QFile::decodeName(QByteArray(buffer, int(n))) : QString();
}

bool LiesIn(const QString& path, const QString& folder) { return path == folder || path.startsWith(folder + "/"); }

// Whether this thread reads and writes files whatever their modes (the super-user's powers).
struct TPowers {
    bool read = false;
    bool write = false;
};

TPowers ProbePowers(const QString& folder)
{
    const QString probe = folder + "/probe";
    QFile::remove(probe);
    WriteFileBytes(probe, "p");
    ::chmod(Native(probe).constData(), 0);
    TPowers p;
    for (const auto& [flags, power] : {std::pair{O_RDONLY, &p.read}, std::pair{O_WRONLY, &p.write}}) {
        const int fd = ::open(Native(probe).constData(), flags | O_CLOEXEC);
        *power = fd >= 0;
        if (fd >= 0)
            ::close(fd);
    }
    ::chmod(Native(probe).constData(), 0600);
    QFile::remove(probe);
    return p;
}

// What the oracle says stands at a path: the chain walked one link at a
// time by lstat and readlink, a name seen twice being a loop.
struct TExpected {
    TPathKind kind = TPathKind::Missing;
    TLinkKind link = TLinkKind::None;
    QString linkText;
    QString real; // where the chain ends, when something stands there
    bool inside = false;
    bool readable = false;
    bool writable = false;
    mode_t mode = 0;
};

TPathKind KindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return TPathKind::Regular;
    if (S_ISDIR(mode))
        return TPathKind::Folder;
    if (S_ISFIFO(mode))
        return TPathKind::Pipe;
    if (S_ISSOCK(mode))
        return TPathKind::Socket;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return TPathKind::Device;
    return TPathKind::Unreachable;
}

TExpected Oracle(const QString& path, const QString& within, const TPowers& powers)
{
    TExpected e;
    QString at = path;
    std::set<QString> seen;
    bool loop = false;
    for (;;) {
        struct stat st {};
        if (::lstat(Native(at).constData(), &st) != 0) {
            e.kind = errno == ENOENT || errno == ENOTDIR ? TPathKind::Missing : TPathKind::Unreachable;
            break;
        }
        if (!S_ISLNK(st.st_mode)) {
            e.kind = KindOfMode(st.st_mode);
            e.mode = st.st_mode & 07777;
            e.real = at;
            break;
        }
        if (at == path)
            e.linkText = ReadLink(at);
        if (!seen.insert(at).second) {
            loop = true;
            e.kind = TPathKind::Unreachable;
            break;
        }
        const QString text = ReadLink(at);
        at = QDir::cleanPath(text.startsWith('/') ? text : QFileInfo(at).path() + "/" + text);
    }
    const bool isLink = !seen.empty();
    if (!isLink) {
        // A plain name is judged where it stands, also when nothing does.
        e.inside = LiesIn(path, within);
    } else if (loop) {
        e.link = TLinkKind::Loop;
    } else if (e.kind == TPathKind::Missing) {
        e.link = TLinkKind::Dangling;
    } else {
        e.inside = LiesIn(e.real, within);
        e.link = e.inside ? TLinkKind::Inside : TLinkKind::Outside;
    }
    switch (e.kind) {
    case TPathKind::Regular:
    case TPathKind::Pipe:
    case TPathKind::Socket:
    case TPathKind::Device:
        e.readable = powers.read || (e.mode & S_IRUSR);
        e.writable = powers.write || (e.mode & S_IWUSR);
        break;
    case TPathKind::Folder:
        e.readable = powers.read || (e.mode & 0500) == 0500;
        e.writable = powers.write || (e.mode & 0300) == 0300;
        break;
    default: break;
    }
    return e;
}

// What the refusals say each kind is.
QString KindWords(TPathKind kind)
{
    switch (kind) {
    case TPathKind::Folder: return QStringLiteral("c'est un dossier");
    case TPathKind::Pipe: return QStringLiteral("fichier spécial (tube nommé)");
    case TPathKind::Socket: return QStringLiteral("fichier spécial (socket)");
    case TPathKind::Device: return QStringLiteral("fichier spécial (périphérique)");
    case TPathKind::Missing: return QStringLiteral("introuvable");
    default: return QString();
    }
}

QString BrokenLinkWords(const TExpected& e)
{
    if (e.link == TLinkKind::Dangling)
        return QStringLiteral("lien vers « %1 », qui n'existe pas").arg(e.linkText);
    if (e.link == TLinkKind::Loop)
        return QStringLiteral("(boucle)");
    return QString();
}

// What a reader is told (a file expected, or a folder), when it is refused.
QString ReaderWords(const TExpected& e, bool followLinks, bool folder)
{
    if (const QString broken = BrokenLinkWords(e); !broken.isEmpty())
        return broken;
    if (e.link != TLinkKind::None && !followLinks)
        return QStringLiteral("lien symbolique vers « %1 » (non suivi)").arg(e.linkText);
    if (e.kind == TPathKind::Regular)
        return folder ? QStringLiteral("c'est un fichier, pas un dossier") : QStringLiteral("accès refusé");
    if (e.kind == TPathKind::Folder && folder)
        return QStringLiteral("accès refusé");
    return KindWords(e.kind);
}

// What a writer is told, when it is refused.
QString WriterWords(const TExpected& e, bool followLinks)
{
    if (const QString broken = BrokenLinkWords(e); !broken.isEmpty())
        return broken;
    const bool special = e.kind == TPathKind::Folder || e.kind == TPathKind::Pipe || e.kind == TPathKind::Socket ||
                         e.kind == TPathKind::Device;
    if (e.link != TLinkKind::None && special)
        return QStringLiteral("lien symbolique vers « %1 » (%2)").arg(e.linkText, KindWords(e.kind));
    if (e.link != TLinkKind::None && !followLinks)
        return QStringLiteral("lien symbolique vers « %1 » (non suivi)").arg(e.linkText);
    if (e.kind == TPathKind::Regular)
        return QStringLiteral("accès refusé");
    return KindWords(e.kind);
}

bool IsLink(const TExpected& e) { return e.link != TLinkKind::None; }
bool ReadsAsFile(const TExpected& e, bool follow)
{
    return (follow || !IsLink(e)) && e.kind == TPathKind::Regular && e.readable;
}
bool ListsAsFolder(const TExpected& e, bool follow)
{
    return (follow || !IsLink(e)) && e.kind == TPathKind::Folder && e.readable;
}
bool WrittenOver(const TExpected& e, bool follow)
{
    return (!IsLink(e) && e.kind == TPathKind::Missing) ||
           (e.kind == TPathKind::Regular && e.writable && (follow || !IsLink(e)));
}
bool RenamedOver(const TExpected& e, bool follow)
{
    return (!IsLink(e) && e.kind == TPathKind::Missing) || (e.kind == TPathKind::Regular && (follow || !IsLink(e)));
}

// Checks what one refusal says against what is expected: none, or the words.
void CheckRefusal(QStringList& faults, const char* what, const QString& said, bool accepted, const QString& words)
{
    if (said.isEmpty() != accepted)
        faults << QStringLiteral("%1: %2").arg(QLatin1String(what), accepted ? "refused: " + said : "accepted");
    else if (!accepted && !said.contains(words))
        faults << QStringLiteral("%1 says \"%2\", not \"%3\"").arg(QLatin1String(what), said, words);
}

// The look and the readers of one case, against the oracle, as this thread's powers stand.
QStringList CheckLookAndReaders(const QString& root, const TCase& c, const TPowers& powers)
{
    QStringList faults;
    const QString path = PathOf(root, c), within = root + "/inside";
    const TExpected e = Oracle(path, within, powers);
    const HangGuard guard("a look or a read of a random path");
    const TPathLook look = LookAtPath(path, within);
    if (look.kind != e.kind)
        faults << QStringLiteral("kind %1, expected %2").arg(int(look.kind)).arg(int(e.kind));
    if (look.link != e.link)
        faults << QStringLiteral("link %1, expected %2").arg(int(look.link)).arg(int(e.link));
    if (look.inside != e.inside)
        faults << QStringLiteral("inside %1, expected %2").arg(look.inside).arg(e.inside);
    if (look.linkText != e.linkText)
        faults << QStringLiteral("link text \"%1\", expected \"%2\"").arg(look.linkText, e.linkText);
    if (!e.real.isEmpty() && look.realPath != e.real)
        faults << QStringLiteral("real path \"%1\", expected \"%2\"").arg(look.realPath, e.real);
    if (look.readable != e.readable || look.writable != e.writable)
        faults << QStringLiteral("readable %1 writable %2, expected %3 %4")
                      .arg(look.readable)
                      .arg(look.writable)
                      .arg(e.readable)
                      .arg(e.writable);
    if ((look.error != 0) != (look.kind == TPathKind::Unreachable))
        faults << QStringLiteral("error %1 for kind %2").arg(look.error).arg(int(look.kind));

    // A plain name missing because it would stand in a file: the openers name that file.
    const QString underAFile =
        !IsLink(e) && c.end == TEnd::UnderAFile
            ? QStringLiteral("dossier « %1/file » : c'est un fichier, pas un dossier").arg(FolderPath(root, c.endFolder))
            : QString();
    for (const bool follow : {true, false}) {
        const char* const how = follow ? " (links followed)" : " (links not followed)";
        const auto name = [how](const char* what) { return std::string(what) + how; };
        CheckRefusal(faults, name("NotAReadableFile").c_str(), NotAReadableFile(look, follow), ReadsAsFile(e, follow),
                     ReaderWords(e, follow, false));
        CheckRefusal(faults, name("NotAReadableFolder").c_str(), NotAReadableFolder(look, follow),
                     ListsAsFolder(e, follow), ReaderWords(e, follow, true));
        CheckRefusal(faults, name("NotReplaceable").c_str(), NotReplaceable(look, follow), WrittenOver(e, follow),
                     WriterWords(e, follow));
        CheckRefusal(faults, name("NotReplaceableByRename").c_str(), NotReplaceableByRename(look, follow),
                     RenamedOver(e, follow), WriterWords(e, follow));

        // The openers open exactly a readable regular file, and say why not as the look does.
        const bool opens = ReadsAsFile(e, follow);
        const QString openerWords = underAFile.isEmpty() ? ReaderWords(e, follow, false) : underAFile;
        QString why;
        const int fd = OpenRegularForReading(path, &why, follow);
        if (fd >= 0) {
            struct stat st {};
            if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (::fcntl(fd, F_GETFL) & O_NONBLOCK))
                faults << QString::fromStdString(name("OpenRegularForReading gave no blocking regular file"));
            ::close(fd);
        }
        CheckRefusal(faults, name("OpenRegularForReading").c_str(), fd >= 0 ? QString() : why, opens, openerWords);
        QByteArray content = "untouched";
        why.clear();
        const bool read = ReadRegularFile(path, c.maxBytes, &content, &why, follow);
        const bool fits = qint64(c.bytes.size()) <= c.maxBytes;
        CheckRefusal(faults, name("ReadRegularFile").c_str(), read ? QString() : why, opens && fits,
                     opens ? QStringLiteral("fichier trop volumineux") : openerWords);
        if (read && content != c.bytes)
            faults << QString::fromStdString(name("ReadRegularFile read other bytes"));
        if (!read && content != "untouched")
            faults << QString::fromStdString(name("ReadRegularFile refused yet changed the content"));
    }
    // Within the folder: a readable regular file whose real place lies there.
    QString why;
    const int fd = OpenRegularForReadingWithin(path, within, &why);
    if (fd >= 0)
        ::close(fd);
    const bool opensWithin = ReadsAsFile(e, true) && e.inside;
    CheckRefusal(faults, "OpenRegularForReadingWithin", fd >= 0 ? QString() : why, opensWithin,
                 ReadsAsFile(e, true)   ? QStringLiteral("hors du dossier")
                 : !underAFile.isEmpty() ? underAFile
                                         : ReaderWords(e, true, false));
    return faults;
}

// The generator draws every kind of end, at the path itself and at the end
// of a chain, and loops.
TEST(PathKindFuzz, TheCasesCoverEveryKindAtThePathAndAtTheEndOfAChain)
{
    std::map<std::pair<int, bool>, int> seen;
    int loops = 0, longest = 0;
    std::set<int> texts;
    for (const TCase& c : Cases()) {
        ++seen[{int(c.end), c.hops.empty()}];
        loops += c.loopTo >= 0;
        longest = std::max(longest, int(c.hops.size()));
        for (const THop& h : c.hops)
            texts.insert(int(h.text));
    }
    for (int end = 0; end < kEndCount; ++end)
        for (const bool plain : {true, false})
            EXPECT_GT((seen[{end, plain}]), 0) << kEndNames[end] << (plain ? " at the path" : " after links");
    EXPECT_GE(loops, 10);
    EXPECT_EQ(longest, 4);
    EXPECT_EQ(int(texts.size()), kTextCount);
}

TEST(PathKindFuzz, TheLookAndTheReadersAgreeWithTheOracle)
{
    QTemporaryDir probe;
    ASSERT_TRUE(probe.isValid());
    const TPowers powers = ProbePowers(probe.path());
    TPowers ordinary;
    const bool dropped = WithoutPermissionOverride([&] { ordinary = ProbePowers(probe.path()); });
    int failed = 0;
    for (const TCase& c : Cases()) {
        QTemporaryDir tmp;
        ASSERT_TRUE(tmp.isValid());
        const QString root = QFileInfo(tmp.path()).canonicalFilePath();
        ASSERT_TRUE(Build(root, c)) << c.Describe();
        QStringList faults = CheckLookAndReaders(root, c, powers);
        // The same as an ordinary user, where the powers can be dropped.
        if (dropped) {
            QStringList asUser;
            ASSERT_TRUE(WithoutPermissionOverride([&] { asUser = CheckLookAndReaders(root, c, ordinary); }));
            for (const QString& f : asUser)
                faults << "as an ordinary user: " + f;
        }
        OpenFolders(root);
        EXPECT_TRUE(faults.isEmpty()) << c.Describe() << "\n  " << faults.join("\n  ").toStdString();
        if (!faults.isEmpty() && ++failed >= 10)
            FAIL() << "stopped after 10 failed cases";
    }
}

// What stands below a folder, links never followed: each entry's kind and
// mode, a link's text, a regular file's bytes ("<unreadable>" where this
// user may not read them).
struct TEntry {
    mode_t type = 0;
    mode_t mode = 0;
    QString linkText;
    QByteArray bytes;
    bool operator==(const TEntry&) const = default;
};

const QByteArray kUnreadable = "<unreadable>";

void Snapshot(const QString& root, const QString& relative, std::map<QString, TEntry>& entries)
{
    const QString folder = relative.isEmpty() ? root : root + "/" + relative;
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString path = folder + "/" + name, key = relative.isEmpty() ? name : relative + "/" + name;
        struct stat st {};
        if (::lstat(Native(path).constData(), &st) != 0)
            continue;
        TEntry& entry = entries[key];
        entry.type = st.st_mode & S_IFMT;
        entry.mode = st.st_mode & 07777;
        if (S_ISLNK(st.st_mode))
            entry.linkText = ReadLink(path);
        if (S_ISREG(st.st_mode)) {
            const int fd = ::open(Native(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) {
                entry.bytes = kUnreadable;
            } else {
                QFile f;
                if (f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
                    entry.bytes = f.readAll();
                else
                    ::close(fd);
            }
        }
        if (S_ISDIR(st.st_mode))
            Snapshot(root, key, entries);
    }
}

std::map<QString, TEntry> Snapshot(const QString& root)
{
    std::map<QString, TEntry> entries;
    Snapshot(root, QString(), entries);
    return entries;
}

QString Describe(const std::map<QString, TEntry>& entries)
{
    QStringList lines;
    for (const auto& [name, e] : entries)
        lines << QStringLiteral("%1 %2 %3 %4%5")
                     .arg(name)
                     .arg(e.type >> 12, 0, 8)
                     .arg(e.mode, 4, 8, QLatin1Char('0'))
                     .arg(e.linkText.isEmpty() ? QString() : "-> " + e.linkText + " ")
                     .arg(QString::fromLatin1(e.bytes.toHex().left(24)));
    return lines.join("\n    ");
}

// What a writer does with a link standing at its target.
enum class TLinks { Refused, Followed, Replaced };
TTargetLinks TargetLinks(TLinks links)
{
    return links == TLinks::Refused ? TTargetLinks::Refused
           : links == TLinks::Followed ? TTargetLinks::Followed
                                       : TTargetLinks::Replaced;
}
const char* const kLinksNames[] = {"links refused", "links followed", "links replaced"};

const QByteArray kNew = "the new content\n";

// The durable writers: each writes kNew at `target`; true when it wrote,
// its error text otherwise. A writer's source (a copy's, a link's) is the
// file "source/new" below the case's root.
struct TWriter {
    const char* name;
    bool linkRules; // takes a rule for links (else links are refused)
    std::function<bool(const QString& source, const QString& target, TTargetLinks links, QString* why)> write;
};

const TWriter kWriters[] = {
    {"WriteFileAtomically", true,
     [](const QString&, const QString& target, TTargetLinks links, QString* why) {
         return WriteFileAtomically(target, kNew, why, links);
     }},
    {"CopyFileAtomically", true,
     [](const QString& source, const QString& target, TTargetLinks links, QString* why) {
         return CopyFileAtomically(source, target, why, links);
     }},
    {"LinkOrCopyFile", false,
     [](const QString& source, const QString& target, TTargetLinks, QString* why) {
         return LinkOrCopyFile(source, target, why);
     }},
    {"TAtomicFile", true,
     [](const QString&, const QString& target, TTargetLinks links, QString* why) {
         TAtomicFile f(target, links);
         const bool ok = f.Open() && f.File().write(kNew) == kNew.size() && f.Commit();
         *why = f.ErrorText();
         return ok;
     }},
    {"TSaveFile", true,
     [](const QString&, const QString& target, TTargetLinks links, QString* why) {
         TSaveFile f(target, links);
         const bool ok = f.open(QIODevice::WriteOnly) && f.write(kNew) == kNew.size() && f.commit();
         *why = f.errorString();
         return ok;
     }},
    {"TTempOutput", true,
     [](const QString&, const QString& target, TTargetLinks links, QString* why) {
         TTempOutput out(target, links);
         if (!out.Open()) {
             *why = out.ErrorText();
             return false;
         }
         if (!WriteFileBytes(out.TempName(), kNew)) {
             *why = QStringLiteral("the temporary file could not be written");
             return false;
         }
         const bool ok = out.Commit();
         *why = out.ErrorText();
         return ok;
     }},
};

constexpr mode_t kSourceMode = 0640;

mode_t Umask()
{
    const mode_t old = ::umask(0);
    ::umask(old);
    return old;
}

// One writer under one rule for links, on a case laid out afresh.
QStringList CheckWriter(const TCase& c, const TWriter& writer, TLinks links, const TPowers& powers)
{
    QStringList faults;
    QTemporaryDir tmp;
    const QString root = QFileInfo(tmp.path()).canonicalFilePath();
    if (!tmp.isValid() || !Build(root, c) || !WriteFileBytes(root + "/source/new", kNew) ||
        ::chmod(Native(root + "/source/new").constData(), kSourceMode) != 0)
        return {QStringLiteral("the case could not be laid out")};
    const QString path = PathOf(root, c), source = root + "/source/new";
    const TExpected e = Oracle(path, root + "/inside", powers);
    const std::map<QString, TEntry> before = Snapshot(root);

    // Written: nothing there or a regular file (a link to one where links
    // are followed), or any link where links are replaced; never in a folder
    // that is not one.
    struct stat folder {};
    const bool inAFolder = ::lstat(Native(QFileInfo(path).path()).constData(), &folder) == 0 && S_ISDIR(folder.st_mode);
    const bool follow = links == TLinks::Followed;
    const bool writes = inAFolder && (RenamedOver(e, follow) || (links == TLinks::Replaced && IsLink(e)));
    QString why;
    bool wrote = false;
    {
        const HangGuard guard("a durable write over a random path");
        wrote = writer.write(source, path, TargetLinks(links), &why);
    }
    if (wrote != writes)
        faults << (wrote ? QStringLiteral("wrote") : "refused: " + why);
    else if (!wrote && inAFolder && !why.contains(WriterWords(e, follow)))
        faults << QStringLiteral("says \"%1\", not \"%2\"").arg(why, WriterWords(e, follow));

    // What the write leaves: everything as it was but the file it wrote,
    // which holds the new bytes with the mode of the regular file it
    // replaced (else the usual one; a second name of the source has the
    // source's); no temporary file anywhere.
    std::map<QString, TEntry> expected = before;
    if (wrote == writes && writes) {
        const QString written = follow && IsLink(e) ? e.real : path;
        const QString key = written.mid(root.size() + 1);
        const auto was = before.find(key);
        const bool replacesAFile = was != before.end() && was->second.type == S_IFREG;
        TEntry entry;
        entry.type = S_IFREG;
        entry.mode = std::string(writer.name) == "LinkOrCopyFile" ? kSourceMode
                     : replacesAFile                               ? was->second.mode
                                                                   : (0666 & ~Umask());
        entry.bytes = powers.read || (entry.mode & S_IRUSR) ? kNew : kUnreadable;
        expected[key] = entry;
    }
    const std::map<QString, TEntry> after = Snapshot(root);
    if (after != expected)
        faults << "the folder holds\n    " + Describe(after) + "\n  instead of\n    " + Describe(expected);
    OpenFolders(root);
    return faults;
}

TEST(PathKindFuzz, EachWriterReplacesARegularFileAndNothingElse)
{
    QTemporaryDir probe;
    ASSERT_TRUE(probe.isValid());
    const TPowers powers = ProbePowers(probe.path());
    int failed = 0;
    for (const TCase& c : Cases()) {
        QStringList faults;
        for (const TWriter& writer : kWriters)
            for (const TLinks links : {TLinks::Refused, TLinks::Followed, TLinks::Replaced}) {
                if (!writer.linkRules && links != TLinks::Refused)
                    continue;
                for (const QString& f : CheckWriter(c, writer, links, powers))
                    faults << QStringLiteral("%1, %2: %3").arg(writer.name, kLinksNames[int(links)], f);
            }
        EXPECT_TRUE(faults.isEmpty()) << c.Describe() << "\n  " << faults.join("\n  ").toStdString();
        if (!faults.isEmpty() && ++failed >= 10)
            FAIL() << "stopped after 10 failed cases";
    }
}

} // namespace
