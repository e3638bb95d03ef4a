// Several of the batch run's paths at once, each with a kind drawn at random
// (a fixed seed: the same cases on every run): the project, its calculation
// log, its backup, its record dumps and differences, the opening's import
// file and the user's settings file, against a regular or an empty file, a
// folder, links inside, outside, nowhere and round, a named pipe, a socket,
// links to a device and to a pipe (private nodes of the case's own). Each
// case runs the staged `Pravelo P.afr /C=Y /SAVE=Y /NOTIMELIMIT=Y` and
// holds that the run ends by itself, that it ends with a failing status
// exactly when one of the paths would make it fail alone (and with one of
// those statuses, its line naming that path and its kind), that what stood
// at a refused path is as it was, and that nothing in the folder the links
// lead out to changed, but the settings file a link to it lets the run write.
#include "document/backup_names.h"
#include "projectwindow/log_rtf.h"
#include "platform/testing/path_kinds.h"
#include "platform/testing/path_nodes.h"
#include "platform/testing/test_files.h"
#include "../../document/tests/damaged_samples.h"
#include "batch_process.h"
#include "batch_run_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace fer;
using namespace fer::test;
using namespace fer::test_support;
using namespace platform::test_support;

namespace {

constexpr std::uint32_t kSeed = 20260418;
constexpr int kCases = 24;

using TKind = TPlacedKind;

// The kinds drawn (those of the permissions are the path table's alone).
const TKind kKinds[] = {TKind::Regular, TKind::Empty,  TKind::Folder, TKind::LinkInside, TKind::LinkOutside, TKind::Dangling,
                        TKind::Loop,    TKind::Pipe,   TKind::Socket, TKind::Device,     TKind::LinkToPipe};
// A project reached by a link is saved where it leads, its side files beside
// that file: the project's kinds are drawn among the others.
const TKind kProjectKinds[] = {TKind::Regular, TKind::Empty,  TKind::Folder, TKind::Dangling,  TKind::Loop,
                               TKind::Pipe,    TKind::Socket, TKind::Device, TKind::LinkToPipe};

bool NoReadableFile(TKind k)
{
    return k == TKind::Folder || k == TKind::Dangling || k == TKind::Loop || k == TKind::Pipe || k == TKind::Socket ||
           k == TKind::Device || k == TKind::LinkToPipe;
}

// The status a run gets from one kind at one path, the others regular (the path table's).
int StatusAlone(TRole role, TKind kind)
{
    switch (role) {
    case TRole::Project: return kind == TKind::Regular ? 0 : 1;
    case TRole::Import: return kind == TKind::Empty || NoReadableFile(kind) ? 2 : 0;
    case TRole::Settings: return NoReadableFile(kind) ? 7 : 0;
    default: // the log and the files written over: a regular file, else nothing
        return kind == TKind::Regular || kind == TKind::Empty ? 0 : 1;
    }
}

// Why a kind is refused, as the run's line says it.
const char* Why(TRole role, TKind kind)
{
    switch (kind) {
    case TKind::Empty: return role == TRole::Project ? "n'est pas une affaire Pravelo" : "est vide : rien n'est importé";
    case TKind::Folder: return "c'est un dossier";
    case TKind::LinkInside:
    case TKind::LinkOutside: return "(non suivi)";
    case TKind::Dangling: return "qui n'existe pas";
    case TKind::Loop: return "(boucle)";
    case TKind::Pipe:
    case TKind::LinkToPipe: return "fichier spécial (tube nommé)";
    case TKind::Socket: return "fichier spécial (socket)";
    case TKind::Device: return "fichier spécial (périphérique)";
    default: return "";
    }
}

struct TCase {
    int index = 0;
    std::map<TRole, TKind> kinds; // the paths drawn; every other one holds a regular file

    std::string Describe() const
    {
        std::string s = "case " + std::to_string(index) + ":";
        for (const auto& [role, kind] : kinds)
            s += std::string(" ") + RoleName(role) + "=" + PlacedKindName(kind);
        return s;
    }
};

std::vector<TCase> Cases()
{
    std::mt19937 rng(kSeed);
    const auto pick = [&rng](std::uint32_t n) { return int(rng() % n); };
    std::vector<TCase> cases;
    for (int i = 0; i < kCases; ++i) {
        TCase c;
        c.index = i;
        const int paths = 2 + pick(3);
        while (int(c.kinds.size()) < paths) {
            const TRole role = TRole(pick(kRoleCount));
            c.kinds[role] = role == TRole::Project ? kProjectKinds[pick(std::size(kProjectKinds))]
                                                   : kKinds[pick(std::size(kKinds))];
        }
        cases.push_back(c);
    }
    return cases;
}

using TNode = TPathNode;

TNode NodeAt(const QString& path) { return PathNodeAt(path); }

// Every node below `folder` by its name from there.
std::map<QString, TNode> NodesBelow(const QString& folder)
{
    std::map<QString, TNode> nodes;
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString path = folder + QLatin1Char('/') + name;
        nodes[name] = NodeAt(path);
        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
            for (const auto& [below, node] : NodesBelow(path))
                nodes[name + QLatin1Char('/') + below] = node;
    }
    return nodes;
}

const QByteArray kSettings = "\xEF\xBB\xBF[Software\\Lumet\\pravelo\\User]\r\nUserInitials=sz:AB\r\n";
const QByteArray kImportTitles =
    "GUID;TabAmont;RepCir;Consommation;Longueur;JdbAmont;TypRecepteur;ProtCalibre;RepAval;JdBAval;ModeCir\r\n";

// The paths of one case's run.
struct TRun {
    QString run, outside;

    QString Env() const { return run + QStringLiteral("/env"); }
    QString Project() const { return run + QStringLiteral("/p/Exemple.afr"); }
    QString PathOf(TRole r) const { return BatchRunPath(r, run, Project()); }
    // What a regular file at the path holds before the run.
    static QByteArray Held(TRole r)
    {
        switch (r) {
        case TRole::Project: return SampleBytes();
        case TRole::Log: return LogLinesToRtf({TLogLine(QStringLiteral("LIGNES D'AVANT"), 0)});
        case TRole::Import: return kImportTitles;
        case TRole::Settings: return kSettings;
        default: return QByteArray("contenu d'avant\r\n");
        }
    }
    // The file a link inside leads to, beside the path; and the one a link outside leads to.
    static QString Beside(const QString& path)
    {
        return QFileInfo(path).absolutePath() + QStringLiteral("/reel-") + QFileInfo(path).fileName();
    }
    QString Away(const QString& path) const { return outside + QLatin1Char('/') + QFileInfo(path).fileName(); }

    // Makes `kind` stand at `path`, its device and pipe named after the path
    // (several paths may have one); false where it cannot be made here.
    bool Make(TKind kind, TRole role) const
    {
        const QString path = PathOf(role);
        const QFileInfo info(path);
        QDir().mkpath(info.absolutePath());
        const QString node = outside + QLatin1Char('/') + info.fileName();
        const TLinkTargets links{QFileInfo(Beside(path)).fileName(), Away(path), outside + QStringLiteral("/absent"),
                                 info.fileName()};
        switch (kind) {
        case TKind::Regular: return WriteFileBytes(path, Held(role));
        case TKind::Empty: return WriteFileBytes(path, QByteArray());
        case TKind::Folder: return QDir().mkdir(path);
        case TKind::LinkInside: return WriteFileBytes(Beside(path), Held(role)) && MakeLinkOrNode(kind, path, links);
        case TKind::LinkOutside: return WriteFileBytes(Away(path), Held(role)) && MakeLinkOrNode(kind, path, links);
        case TKind::Device: return MakeDevice(node + QStringLiteral(".dev")) && MakeLink(node + QStringLiteral(".dev"), path);
        case TKind::LinkToPipe:
            return MakePipe(node + QStringLiteral(".tube")) && MakeLink(node + QStringLiteral(".tube"), path);
        default: return MakeLinkOrNode(kind, path, links);
        }
    }
};

TEST(BatchPathsFuzz, TheDrawsCoverEveryPathAndEveryKind)
{
    std::set<TRole> roles;
    std::set<TKind> kinds;
    int failing = 0, several = 0;
    for (const TCase& c : Cases()) {
        int refused = 0;
        for (const auto& [role, kind] : c.kinds) {
            roles.insert(role);
            kinds.insert(kind);
            refused += StatusAlone(role, kind) != 0;
        }
        failing += refused > 0;
        several += refused > 1;
    }
    EXPECT_EQ(int(roles.size()), kRoleCount);
    EXPECT_EQ(kinds.size(), std::size(kKinds));
    EXPECT_GT(failing, 0);
    EXPECT_LT(failing, kCases) << "some runs go to their end";
    EXPECT_GT(several, 0) << "some runs meet several refusals";
}

TEST(BatchPathsFuzz, SeveralKindsAtOnceEndByThemselvesAndWriteNothingTheyMayNot)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A staged tree whose machine settings import "Circuits.CSV" beside the project at each opening.
    const QString stage = ImportingStageCopy(dir.filePath(QStringLiteral("stage")));
    int ran = 0;
    for (const TCase& c : Cases()) {
        SCOPED_TRACE(c.Describe());
        const QString top = dir.filePath(QStringLiteral("case%1").arg(c.index));
        const TRun r{top + QStringLiteral("/run"), top + QStringLiteral("/ailleurs")};
        ASSERT_TRUE(QDir().mkpath(r.run + QStringLiteral("/p")));
        ASSERT_TRUE(QDir().mkpath(r.outside));
        ASSERT_TRUE(MakeBatchFolders(r.Env()));
        bool made = true;
        for (int role = 0; role < kRoleCount; ++role) {
            const auto drawn = c.kinds.find(TRole(role));
            const TKind kind = drawn != c.kinds.end() ? drawn->second : TKind::Regular;
            // The run makes its log, backup, dumps and differences itself where nothing stands.
            if (drawn == c.kinds.end() && role >= int(TRole::Log) && role <= int(TRole::Differences))
                continue;
            made = r.Make(kind, TRole(role)) && made;
        }
        if (!made)
            continue; // a device where this user may not make one
        ++ran;
        std::map<TRole, TNode> before;
        for (const auto& [role, kind] : c.kinds)
            before[role] = NodeAt(r.PathOf(role));
        const std::map<QString, TNode> outsideBefore = NodesBelow(r.outside);

        const TBatchEnd end = RunBatch(stage, r.Project(), r.Env(), r.Env() + QStringLiteral("/TMPDIR"), {}, 60000);
        const std::string told = end.stderrText.toStdString();
        ASSERT_TRUE(end.ended) << "the run waited\n" << told;

        std::set<int> statuses;
        for (const auto& [role, kind] : c.kinds)
            if (const int s = StatusAlone(role, kind); s != 0)
                statuses.insert(s);
        if (statuses.empty()) {
            EXPECT_EQ(end.status, 0) << told;
        } else {
            EXPECT_TRUE(statuses.count(end.status)) << "status " << end.status << "\n" << told;
            EXPECT_EQ(end.stderrText.count(QStringLiteral("(code ")), 1) << told;
            EXPECT_TRUE(end.stderrText.contains(QStringLiteral("Pravelo: %1 : ").arg(r.Project()))) << told;
            // The line names one of the paths refused for that status, and its kind.
            bool named = false;
            for (const auto& [role, kind] : c.kinds)
                if (StatusAlone(role, kind) == end.status &&
                    end.stderrText.contains(QString::fromUtf8(Why(role, kind))) &&
                    (role == TRole::Project || end.stderrText.contains(QDir::toNativeSeparators(r.PathOf(role)))))
                    named = true;
            EXPECT_TRUE(named) << told;
        }
        // What stood at a path the run refused is as it was.
        for (const auto& [role, kind] : c.kinds)
            if (StatusAlone(role, kind) != 0) {
                EXPECT_TRUE(NodeAt(r.PathOf(role)) == before[role])
                    << "what stood at " << r.PathOf(role).toStdString() << " changed";
            }
        // Nothing the links lead out to changed, but the settings a link lets the run write.
        std::map<QString, TNode> outsideAfter = NodesBelow(r.outside), outsideExpected = outsideBefore;
        if (const auto s = c.kinds.find(TRole::Settings); s != c.kinds.end() && s->second == TKind::LinkOutside) {
            const QString name = QFileInfo(r.PathOf(TRole::Settings)).fileName();
            outsideAfter.erase(name);
            outsideExpected.erase(name);
        }
        EXPECT_TRUE(outsideAfter == outsideExpected) << "the folder the links lead out to changed\n" << told;
        // A link to a regular file that the run refuses leaves that file as it was.
        for (const auto& [role, kind] : c.kinds)
            if (StatusAlone(role, kind) != 0 && kind == TKind::LinkInside) {
                EXPECT_EQ(FileBytes(TRun::Beside(r.PathOf(role))), TRun::Held(role)) << RoleName(role);
            }
    }
    EXPECT_GT(ran, 0);
}

} // namespace
