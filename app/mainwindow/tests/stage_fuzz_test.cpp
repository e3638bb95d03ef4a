// Every file and folder of a fresh staged tree (its data, the machine's
// settings, the programs' plug-ins) and of the user's folders as a first run
// of Pravelo leaves them (HOME, the XDG folders, the cache, TMPDIR, and those
// folders themselves), each in turn replaced by a named pipe, a socket, a
// device, a folder (a file where a folder stood), a link round in a loop, a
// link that leads nowhere or something this user may not read; then one of
// the staged programs run against it: Pravelo's batch on the shipped sample,
// Gradimo as the menu starts it, Bakmora on the installation's data folder,
// Dosmaru's save of the user files. The paths are listed from the trees, so
// that a file added to the stage is drawn without anyone naming it.
//
// Each cell (a program, a path, a kind, drawn at random with a fixed seed;
// the paths the program opened in a run on the fresh trees, and the folders
// on their way, drawn more often)
// holds that the program ends by itself within its time (Gradimo, a window
// program, comes to wait in its event loop), with a status its guide gives;
// that a run whose status is not the fresh trees' one, or that read that
// file on the fresh trees, has a line naming the path (whole, or from a
// folder the line names) and its kind; and that what stood at the path is as it was (its kind, its
// bytes, its times: nothing was written through it). Several cells run at
// once, each in a tree of its own, put back after each cell.
// FERLAN_STAGE_FUZZ_CELL=<program>:<path>:<kind> runs that cell alone (held
// back or not); FERLAN_STAGE_FUZZ_ALL=1 runs the held-back cells with the others.
#include "platform/testing/private_nodes.h"
#include "platform/testing/test_files.h"
#include "batch_process.h"
#include "stage_tree.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace fer::test_support;
using namespace platform::test_support;

namespace {

constexpr std::uint32_t kSeed = 20260504;

enum class TProgram { Pravelo, Gradimo, Bakmora, Dosmaru };

const char* ProgramName(TProgram p)
{
    static const char* const names[] = {"Pravelo", "Gradimo", "Bakmora", "Dosmaru"};
    return names[int(p)];
}

// The kinds put at a path.
enum class TKind { Pipe, Socket, Device, Folder, Loop, Dangling, Unreadable };
constexpr int kKindCount = 7;

const char* KindName(TKind k)
{
    static const char* const names[] = {"Pipe", "Socket", "Device", "Folder", "Loop", "Dangling", "Unreadable"};
    return names[int(k)];
}

// What a program says a kind is (where a folder stood, "Folder" puts a file there).
QStringList KindWords(TKind k, bool folderStood)
{
    switch (k) {
    case TKind::Pipe: return {QStringLiteral("tube")};
    case TKind::Socket: return {QStringLiteral("socket")};
    case TKind::Device: return {QStringLiteral("périphérique")};
    case TKind::Folder:
        return folderStood ? QStringList{QStringLiteral("pas un dossier"), QStringLiteral("n'est pas un dossier")}
                           : QStringList{QStringLiteral("c'est un dossier")};
    case TKind::Loop: return {QStringLiteral("boucle")};
    // A link that leads nowhere: what it leads to is not found.
    case TKind::Dangling:
        return {QStringLiteral("n'existe pas"), QStringLiteral("introuvable"), QStringLiteral("non trouvé"),
                QStringLiteral("Could not find")};
    case TKind::Unreadable: return {QStringLiteral("accès refusé")};
    }
    return {};
}

// The statuses a program's guide gives.
bool GuideStatus(TProgram p, int status)
{
    switch (p) {
    case TProgram::Pravelo: return status >= 0 && status <= 7;
    case TProgram::Gradimo: return status == 255; // without a catalogue folder: said, and ended
    case TProgram::Bakmora:
    case TProgram::Dosmaru: return status == 0 || status == 1;
    }
    return false;
}

// How long a run may take before it counts as waiting for ever (a loaded
// machine, a sanitized build).
int HangGuardMs(TProgram p) { return p == TProgram::Pravelo ? 120000 : 60000; }

// Cells left out while a fault they meet is being mended: the program, the
// path (from the top of a run's trees), the kind (empty: any), and the note
// that reports the fault.
struct THeldBack {
    TProgram program;
    const char* path;  // the path, or a folder ending in "/" and all below it
    const char* kinds; // "Pipe,Socket" ...; empty: every kind
    const char* note;
};
#include "stage_fuzz_held_back.h"

const THeldBack* HeldBack(TProgram p, const QString& path, TKind kind)
{
    for (const THeldBack& h : kHeldBack) {
        const QString at = QString::fromUtf8(h.path);
        const bool pathMatches = at.endsWith(QLatin1Char('/')) ? path.startsWith(at) || path + QLatin1Char('/') == at
                                                               : path == at;
        if (h.program == p && pathMatches &&
            (!*h.kinds || QString::fromLatin1(h.kinds).split(QLatin1Char(',')).contains(QLatin1String(KindName(kind)))))
            return &h;
    }
    return nullptr;
}

struct TCell {
    QString path; // from the top of a run's trees ("stage/...", "env/...")
    TKind kind;
    std::string Describe(TProgram p) const
    {
        return std::string(ProgramName(p)) + ":" + path.toStdString() + ":" + KindName(kind);
    }
};

// How the runs are made to hold permissions: as the test's user, or (the
// test running as the super-user) as an ordinary user through setpriv.
struct TRunAs {
    bool ordinary = false; // through setpriv, as uid 65534
    bool unreadable = true; // "Unreadable" can be made to hold
    bool devices = true;    // devices can be made
    QString why;
};

TRunAs HowToRun(const QString& probeFolder)
{
    TRunAs r;
    if (::geteuid() == 0) {
        r.ordinary = QFileInfo::exists(QStringLiteral("/usr/bin/setpriv"));
        r.unreadable = r.ordinary;
        if (!r.ordinary)
            r.why = "no /usr/bin/setpriv to run as an ordinary user: the kind Unreadable is left out";
    }
    r.devices = MakeDevice(probeFolder + QStringLiteral("/probe-device"));
    ::unlink(QFile::encodeName(probeFolder + QStringLiteral("/probe-device")).constData());
    if (!r.devices)
        r.why += (r.why.isEmpty() ? "" : "; ") + QStringLiteral("this user may not make device nodes: the kind Device is left out");
    return r;
}

// One run of a program: its pid while it runs, its end.
struct TRunEnd {
    bool ended = false;   // by itself (Gradimo: came to wait in its event loop)
    bool settled = false; // Gradimo: waited in its event loop
    int status = -1;      // exit status, -1 killed or crashed
    QString stderrText;
    qint64 ms = 0;
};

// The system call a process waits in ("running" when it runs), from /proc.
QByteArray WaitingIn(pid_t pid)
{
    QFile f(QStringLiteral("/proc/%1/syscall").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().split(' ').value(0).trimmed();
}

// An event loop that waits: poll, ppoll, epoll_wait, epoll_pwait, epoll_pwait2 (x86-64).
bool InEventLoop(const QByteArray& call)
{
    return call == "7" || call == "271" || call == "232" || call == "281" || call == "441";
}

// A run's trees: run/stage (the staged tree), run/env (the user folders),
// run/p (the project); pristine/ a copy of run/ as the fresh trees stood.
struct TSlot {
    QString top;
    QString Run() const { return top + QStringLiteral("/run"); }
    QString Stage() const { return Run() + QStringLiteral("/stage"); }
    QString Env() const { return Run() + QStringLiteral("/env"); }
    QString ProjectFolder() const { return top + QStringLiteral("/p"); }
    QString Project() const { return ProjectFolder() + QStringLiteral("/Exemple.afr"); }
    QString Pristine() const { return top + QStringLiteral("/pristine"); }
    QString Aside() const { return top + QStringLiteral("/aside"); }
    QString Err() const { return top + QStringLiteral("/stderr.txt"); }
    std::map<QString, TEntry> listing;
    pid_t pid = -1;
    QElapsedTimer clock;
    int calm = 0; // successive looks that found Gradimo in its event loop
    TCell cell;
    TEntry before;
    bool busy = false;
};

class StageFuzz : public ::testing::Test {
public:
    QTemporaryDir dir;
    TRunAs runAs;
    QByteArray sample;
    // Where the trees lie when the runs are made as the ordinary user: a
    // folder that user reaches (no folder above the test's is opened).
    std::optional<TOrdinaryUserFolder> ordinaryFolder;

    QString Top() const { return ordinaryFolder ? ordinaryFolder->Path() : dir.path(); }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
        runAs = HowToRun(dir.path());
        if (runAs.ordinary) {
            ordinaryFolder.emplace();
            if (const QString why = ordinaryFolder->WhyNot(); !why.isEmpty()) {
                ordinaryFolder.reset();
                runAs.ordinary = runAs.unreadable = false;
                runAs.why += (runAs.why.isEmpty() ? "" : "; ") + why + QStringLiteral(": the kind Unreadable is left out");
            }
        }
        sample = FileBytes(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Samples/Exemple.afr"));
        ASSERT_FALSE(sample.isEmpty());
    }

    // The command line of a program in the trees of `s`.
    QStringList Command(TProgram p, const TSlot& s) const
    {
        const QString bin = s.Stage() + QStringLiteral("/bin/");
        const QString data = s.Stage() + QStringLiteral("/share/ferlan");
        switch (p) {
        case TProgram::Pravelo:
            return {bin + QStringLiteral("Pravelo"), s.Project(), QStringLiteral("/C=Y"), QStringLiteral("/SAVE=Y"),
                    QStringLiteral("/NOTIMELIMIT=Y")};
        case TProgram::Gradimo:
            return {bin + QStringLiteral("Gradimo"), QStringLiteral("/A=Pravelo"), QStringLiteral("/B=") + data +
                                                                                       QStringLiteral("/Base/")};
        case TProgram::Bakmora:
            return {bin + QStringLiteral("Bakmora"), QStringLiteral("pravelo"), QStringLiteral("5.16.0.21"), data,
                    QStringLiteral("Base,Config")};
        case TProgram::Dosmaru:
            return {bin + QStringLiteral("Dosmaru"), QStringLiteral("/P=pravelo"), QStringLiteral("/V=5.16.0.21"),
                    QStringLiteral("/L=FRA"), QStringLiteral("/D=") + data, QStringLiteral("/F=.ini,.wpa"),
                    QStringLiteral("/T=S")};
        }
        return {};
    }

    // Starts a program in the trees of `s`, its stderr into the slot's file.
    pid_t Start(TProgram p, TSlot& s) const
    {
        QStringList args = Command(p, s);
        if (runAs.ordinary)
            args = QStringList{QStringLiteral("/usr/bin/setpriv"), QStringLiteral("--reuid=65534"),
                               QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")} +
                   args;
        std::vector<QByteArray> argBytes, envBytes;
        for (const QString& a : args)
            argBytes.push_back(QFile::encodeName(a));
        envBytes.push_back("PATH=/usr/bin:/bin");
        envBytes.push_back("LANG=C.UTF-8");
        envBytes.push_back("QT_QPA_PLATFORM=offscreen");
        for (const char* var : kBatchFolderVariables)
            envBytes.push_back(QByteArray(var) + '=' + QFile::encodeName(s.Env() + QLatin1Char('/') + QLatin1String(var)));
        std::vector<char*> argv, envp;
        for (QByteArray& a : argBytes)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        for (QByteArray& e : envBytes)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const QByteArray err = QFile::encodeName(s.Err());
        const QByteArray out = QFile::encodeName(s.top + QStringLiteral("/stdout.txt"));
        const QByteArray in = QFile::encodeName(s.top + QStringLiteral("/stdin.txt"));
        posix_spawn_file_actions_addopen(&actions, 0, in.constData(), O_RDONLY | O_CREAT, 0644);
        posix_spawn_file_actions_addopen(&actions, 1, out.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const QByteArray cwd = QFile::encodeName(s.ProjectFolder());
        posix_spawn_file_actions_addchdir_np(&actions, cwd.constData());
        pid_t pid = -1;
        const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        return failed ? -1 : pid;
    }

    // Looks at a started run: its end once it has ended (or settled, or
    // waited too long: then it is killed); nothing while it goes on.
    std::optional<TRunEnd> Look(TProgram p, TSlot& s) const
    {
        int status = 0;
        const pid_t done = ::waitpid(s.pid, &status, WNOHANG);
        TRunEnd end;
        end.ms = s.clock.elapsed();
        if (done == s.pid) {
            end.ended = true;
            end.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        } else if (p == TProgram::Gradimo && InEventLoop(WaitingIn(s.pid)) && ++s.calm >= 5) {
            end.ended = end.settled = true;
        } else if (end.ms > HangGuardMs(p)) {
            end.ended = false;
        } else {
            if (p == TProgram::Gradimo && !InEventLoop(WaitingIn(s.pid)))
                s.calm = 0;
            return std::nullopt;
        }
        if (done != s.pid) {
            ::kill(s.pid, SIGKILL);
            ::waitpid(s.pid, &status, 0);
        }
        s.pid = -1;
        for (const QString& l : QString::fromUtf8(FileBytes(s.Err())).split(QLatin1Char('\n')))
            if (!l.isEmpty() && !l.contains(QLatin1String("propagateSizeHints")))
                end.stderrText += l + QLatin1Char('\n');
        return end;
    }

    // Runs a program in `s` to its end (one run at a time).
    TRunEnd RunToEnd(TProgram p, TSlot& s) const
    {
        s.pid = Start(p, s);
        s.calm = 0;
        s.clock.start();
        EXPECT_GT(s.pid, 0);
        for (;;) {
            if (const std::optional<TRunEnd> end = Look(p, s))
                return *end;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    // The paths of a tree given to the ordinary user the runs are made as.
    void GiveToRunner(const QString& top) const
    {
        if (!runAs.ordinary)
            return;
        ::lchown(QFile::encodeName(top).constData(), 65534, 65534);
        for (const auto& [rel, e] : Listing(top))
            ::lchown(QFile::encodeName(top + QLatin1Char('/') + rel).constData(), 65534, 65534);
    }

    // A slot's trees: the staged tree, the user folders after a first run
    // of Pravelo's batch on the sample, the project; and their copy.
    void MakeSlot(TSlot& s, const QString& top) const
    {
        s.top = top;
        ASSERT_TRUE(QDir().mkpath(s.Run()));
        ASSERT_TRUE(QDir().mkpath(s.Aside()));
        // Programs the ordinary user may run, or second names of the build's.
        CopyOfStage(s.Stage(), {}, runAs.ordinary ? TStagePrograms::ForEveryone : TStagePrograms::Linked,
                    runAs.ordinary ? Top() + QStringLiteral("/programs") : QString());
        for (const char* var : kBatchFolderVariables) {
            const QString f = s.Env() + QLatin1Char('/') + QLatin1String(var);
            ASSERT_TRUE(QDir().mkpath(f));
            ::chmod(QFile::encodeName(f).constData(), 0700);
        }
        ResetProject(s);
        GiveToRunner(top);
        const TRunEnd first = RunToEnd(TProgram::Pravelo, s);
        ASSERT_TRUE(first.ended && first.status == 0) << "a first run on the fresh trees\n" << first.stderrText.toStdString();
        ResetProject(s);
        RemoveNode(s.Pristine());
        ASSERT_TRUE(CopyNode(s.Run(), s.Pristine()));
        s.listing = Listing(s.Run());
    }

    void ResetProject(const TSlot& s) const
    {
        RemoveNode(s.ProjectFolder());
        QDir().mkpath(s.ProjectFolder());
        WriteTestFile(s.Project(), sample);
        GiveToRunner(s.ProjectFolder());
    }

    // A program or library of the staged tree's bin/ or lib/ copied for the
    // ordinary user (second names of the build's are not listed at all).
    static bool LoadersOwn(const TSlot& s, const QString& rel)
    {
        return (rel.startsWith(QLatin1String("stage/bin/")) || rel.startsWith(QLatin1String("stage/lib/"))) &&
               IsProgramOrLibrary(s.Run() + QLatin1Char('/') + rel);
    }

    // Every path that may be drawn: the entries of the trees, but the
    // folders of the programs and libraries the system's loader maps before
    // any of the program's code runs; the plug-ins the programs load.
    QStringList Paths(const TSlot& s) const
    {
        QStringList paths;
        for (const auto& [rel, e] : s.listing)
            if (rel != QLatin1String("stage") && rel != QLatin1String("env") && rel != QLatin1String("stage/bin") &&
                rel != QLatin1String("stage/lib") && !LoadersOwn(s, rel))
                paths << rel;
        for (const QString& name : QDir(s.Stage() + QStringLiteral("/plugins")).entryList(QDir::Files))
            if (!paths.contains(QStringLiteral("stage/plugins/") + name))
                paths << QStringLiteral("stage/plugins/") + name;
        paths.sort();
        return paths;
    }

    // Puts `kind` at the path of `c`, what stood there moved aside; false
    // when it cannot be made here.
    bool Put(const TSlot& s, const TCell& c) const
    {
        const QString path = s.Run() + QLatin1Char('/') + c.path;
        const QString aside = s.Aside() + QStringLiteral("/held");
        const QByteArray p = QFile::encodeName(path);
        struct stat st {};
        if (::lstat(p.constData(), &st) != 0)
            return false;
        const bool folder = S_ISDIR(st.st_mode);
        if (c.kind == TKind::Unreadable && folder)
            return ::chmod(p.constData(), 0) == 0;
        if (::rename(p.constData(), QFile::encodeName(aside).constData()) != 0)
            return false;
        bool made = false;
        switch (c.kind) {
        case TKind::Pipe: made = MakePipe(path); break;
        case TKind::Socket: made = MakeSocket(path); break;
        case TKind::Device: made = MakeDevice(path); break;
        case TKind::Folder:
            made = folder ? WriteFileBytes(path, "un fichier à la place d'un dossier\n") : QDir().mkdir(path);
            break;
        case TKind::Loop: made = MakeLink(QFileInfo(path).fileName(), path); break;
        case TKind::Dangling: made = MakeLink(QStringLiteral("absent-") + QFileInfo(path).fileName(), path); break;
        case TKind::Unreadable:
            made = QFile::copy(aside, path) && ::chmod(p.constData(), 0) == 0;
            break;
        }
        if (made && runAs.ordinary)
            ::lchown(p.constData(), 65534, 65534);
        return made;
    }

    // What was put at the path goes, what stood there comes back; then the
    // rest of the trees as they stood.
    void TakeBack(TSlot& s, const TCell& c) const
    {
        const QString path = s.Run() + QLatin1Char('/') + c.path;
        const QString aside = s.Aside() + QStringLiteral("/held");
        if (QFileInfo::exists(aside) || QFileInfo(aside).isSymLink()) {
            RemoveNode(path);
            ::rename(QFile::encodeName(aside).constData(), QFile::encodeName(path).constData());
        }
        PutBack(s.Run(), s.Pristine(), s.listing);
        ResetProject(s);
    }
};

// Whether a line names the path: whole, or from a folder above it that the
// line names too ("« /data » : Base/x.dat").
bool LineNames(const QString& line, const QString& path, const QString& top)
{
    if (line.contains(path))
        return true;
    for (QString above = QFileInfo(path).absolutePath(); above.size() > top.size(); above = QFileInfo(above).absolutePath())
        if (line.contains(above + QLatin1Char(' ')) || line.contains(above + QStringLiteral(" »")))
            if (line.contains(path.mid(above.size() + 1)))
                return true;
    return false;
}

// Whether the run's stderr has a line naming the path and one of the kind's words.
bool Named(const QString& told, const QString& path, const QString& top, const QStringList& words)
{
    for (const QString& line : told.split(QLatin1Char('\n')))
        if (LineNames(line, path, top))
            for (const QString& w : words)
                if (line.contains(w))
                    return true;
    return false;
}

// A path is one the program looked at on the fresh trees when it, or a path below it, was opened.
bool Opened(const std::set<QString>& opened, const QString& path)
{
    if (opened.count(path))
        return true;
    const auto below = opened.lower_bound(path + QLatin1Char('/'));
    return below != opened.end() && below->startsWith(path + QLatin1Char('/'));
}

void Fuzz(StageFuzz& t, TProgram program, int cells, int slotCount)
{
    // The fresh trees, a first run, and a run of the program there: its status and what it opened.
    std::vector<TSlot> pool(static_cast<size_t>(slotCount));
    for (int i = 0; i < slotCount; ++i) {
        t.MakeSlot(pool[size_t(i)], QDir(t.Top()).filePath(QStringLiteral("slot%1").arg(i)));
        if (::testing::Test::HasFatalFailure())
            return;
    }
    TSlot& first = pool[0];
    TRunEnd fresh;
    std::set<QString> opened;
    {
        TOpenedPaths watch(first.Run(), first.listing);
        ASSERT_TRUE(watch.Watching());
        fresh = t.RunToEnd(program, first);
        opened = watch.Take();
    }
    ASSERT_TRUE(fresh.ended) << "the run on the fresh trees waited\n" << fresh.stderrText.toStdString();
    if (program == TProgram::Gradimo) {
        ASSERT_TRUE(fresh.settled) << fresh.stderrText.toStdString();
    } else {
        ASSERT_EQ(fresh.status, 0) << fresh.stderrText.toStdString();
    }
    t.TakeBack(first, TCell{});

    // The cells: a path drawn among those opened in half the draws, else in
    // either tree (the user folders hold fewer paths than the staged tree).
    const QStringList paths = t.Paths(first);
    QStringList openedPaths, stagePaths, envPaths;
    for (const QString& p : paths) {
        if (Opened(opened, p))
            openedPaths << p;
        (p.startsWith(QLatin1String("env/")) ? envPaths : stagePaths) << p;
    }
    ASSERT_FALSE(envPaths.isEmpty());
    ASSERT_FALSE(openedPaths.isEmpty());
    std::vector<TCell> draws;
    const QByteArray only = qgetenv("FERLAN_STAGE_FUZZ_CELL");
    if (!only.isEmpty()) {
        const QList<QByteArray> parts = only.split(':');
        if (parts.value(0) != ProgramName(program))
            GTEST_SKIP() << "FERLAN_STAGE_FUZZ_CELL names another program";
        for (int k = 0; k < kKindCount; ++k)
            if (parts.value(2) == KindName(TKind(k)))
                draws.push_back({QString::fromUtf8(parts.value(1)), TKind(k)});
    } else {
        std::mt19937 rng(kSeed + std::uint32_t(program));
        for (int i = 0; i < cells; ++i) {
            const std::uint32_t tree = rng() % 4;
            const QStringList& from = tree < 2 ? openedPaths : tree == 2 ? stagePaths : envPaths;
            draws.push_back({from[int(rng() % std::uint32_t(from.size()))], TKind(rng() % kKindCount)});
        }
    }
    if (!t.runAs.why.isEmpty())
        std::printf("%s\n", t.runAs.why.toUtf8().constData());

    // FERLAN_STAGE_FUZZ_ALL=1 runs the cells held back too (to see which a fix mended).
    const bool heldBackToo = qgetenv("FERLAN_STAGE_FUZZ_ALL") == "1" || !only.isEmpty();
    int ran = 0, heldBack = 0, notMade = 0;
    size_t next = 0;
    qint64 longest = 0;
    std::string longestCell;
    const auto finish = [&](TSlot& s, const TRunEnd& end) {
        const TCell& c = s.cell;
        const std::string cell = c.Describe(program);
        const std::string told = end.stderrText.toStdString();
        const QString path = s.Run() + QLatin1Char('/') + c.path;
        const bool folderStood = S_ISDIR(s.listing.count(c.path) ? s.listing.at(c.path).mode : 0);
        if (end.ms > longest) {
            longest = end.ms;
            longestCell = cell;
        }
        EXPECT_TRUE(end.ended) << cell << ": waited past " << HangGuardMs(program) / 1000 << " s\n" << told;
        if (end.ended) {
            const bool asFresh = program == TProgram::Gradimo ? end.settled : end.status == fresh.status;
            if (!end.settled) {
                EXPECT_TRUE(GuideStatus(program, end.status)) << cell << ": status " << end.status << "\n" << told;
            }
            // A file the program read on the fresh trees is one it cannot
            // read now (a folder in its place is one more of the folders
            // Bakmora archives).
            const bool read = !folderStood && opened.count(c.path) &&
                              !(program == TProgram::Bakmora && c.kind == TKind::Folder);
            if (!asFresh || read) {
                EXPECT_TRUE(Named(end.stderrText, path, s.Run(), KindWords(c.kind, folderStood)))
                    << cell << ": " << (asFresh ? "read on the fresh trees" : "status " + std::to_string(end.status))
                    << ", and no line names " << path.toStdString() << " and its kind\n"
                    << told;
            }
        }
        TEntry after;
        const bool there = EntryAt(path, &after);
        EXPECT_TRUE(there && after == s.before) << cell << ": what stood at the path changed\n" << told;
        if (c.kind == TKind::Folder && !folderStood) {
            EXPECT_TRUE(QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty())
                << cell << ": the run wrote into the folder put there";
        }
        if (c.kind == TKind::Unreadable && folderStood)
            ::chmod(QFile::encodeName(path).constData(), s.listing.at(c.path).mode & 07777);
        t.TakeBack(s, c);
        s.busy = false;
    };
    for (;;) {
        bool any = false;
        for (TSlot& s : pool) {
            if (s.busy) {
                any = true;
                if (const std::optional<TRunEnd> end = t.Look(program, s))
                    finish(s, *end);
                continue;
            }
            // The next cell that can be made here.
            while (next < draws.size()) {
                TCell c = draws[next++];
                if (const THeldBack* h = heldBackToo ? nullptr : HeldBack(program, c.path, c.kind)) {
                    std::printf("held back: %s (%s)\n", c.Describe(program).c_str(), h->note);
                    ++heldBack;
                    continue;
                }
                if ((c.kind == TKind::Unreadable && !t.runAs.unreadable) || (c.kind == TKind::Device && !t.runAs.devices) ||
                    !t.Put(s, c)) {
                    ++notMade;
                    t.TakeBack(s, c);
                    continue;
                }
                s.cell = c;
                EntryAt(s.Run() + QLatin1Char('/') + c.path, &s.before);
                s.pid = t.Start(program, s);
                s.calm = 0;
                s.clock.start();
                EXPECT_GT(s.pid, 0) << c.Describe(program);
                if (s.pid <= 0) {
                    t.TakeBack(s, c);
                    continue;
                }
                s.busy = true;
                any = true;
                ++ran;
                break;
            }
        }
        if (!any)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::printf("%s: %d cells run, %d held back, %d not made here, %zu paths (%lld opened on the fresh trees); the "
                "longest run %lld ms (%s)\n",
                ProgramName(program), ran, heldBack, notMade, size_t(paths.size()), (long long)openedPaths.size(),
                (long long)longest, longestCell.c_str());
    EXPECT_GT(ran, 0);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr int kScale = 2; // the sanitized build runs half the cells
#else
constexpr int kScale = 1;
#endif

TEST_F(StageFuzz, PraveloBatchEndsByItselfAndNamesWhatItCannotRead) { Fuzz(*this, TProgram::Pravelo, 150 / kScale, 4); }

TEST_F(StageFuzz, GradimoComesToItsWindowOrSaysWhy) { Fuzz(*this, TProgram::Gradimo, 100 / kScale, 3); }

TEST_F(StageFuzz, BakmoraEndsByItselfAndNamesWhatItCannotRead) { Fuzz(*this, TProgram::Bakmora, 100 / kScale, 3); }

TEST_F(StageFuzz, DosmaruEndsByItselfAndNamesWhatItCannotRead) { Fuzz(*this, TProgram::Dosmaru, 100 / kScale, 3); }

} // namespace
