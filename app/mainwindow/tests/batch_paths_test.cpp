// Every path the staged program's batch run touches (the project, its
// calculation log, its backup, its record dumps and differences, the import
// file of the opening, the user's settings file) against every kind of file
// that may stand there: a regular or an empty file, a folder, a symbolic link
// to a file inside the folder or out of it, one that leads nowhere or round
// in a loop, a named pipe, a socket, a link to a device or to a named pipe
// (private nodes of the test's own), a file this user may not read, one this
// user may not write. Each
// cell runs `Pravelo P.afr /C=Y /SAVE=Y /NOTIMELIMIT=Y` as a user of its own
// and checks that it ends by itself (a wait fails the cell, it does not hang
// it), its exit status, the words its stderr line gives, and that what stood
// there (and what a link led to) is as it was when the run refused it.
#include "document/backup_names.h"
#include "projectwindow/log_rtf.h"
#include "platform/testing/path_kinds.h"
#include "platform/testing/path_nodes.h"
#include "platform/testing/test_files.h"
#include "../../document/tests/damaged_samples.h"
#include "batch_process.h"
#include "batch_run_paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <ostream>

#include <sys/stat.h>
#include <unistd.h>

using namespace fer;
using namespace fer::test;
using namespace fer::test_support;
using namespace platform::test_support;

namespace {

using TKind = TPlacedKind;

// What the run gets: its status and the words its stderr says (empty: no
// line of the run's end; the run said nothing about that path).
struct TCell {
    TRole role;
    TKind kind;
    int status;
    const char* words;
};

void PrintTo(const TCell& c, std::ostream* os) { *os << RoleName(c.role) << "_" << PlacedKindName(c.kind); }

// Why each kind is refused where it is refused.
const char* const kFolder = "c'est un dossier";
const char* const kNotFollowed = "(non suivi)";
const char* const kDangling = "qui n'existe pas";
const char* const kLoop = "(boucle)";
const char* const kPipe = "fichier spécial (tube nommé)";
const char* const kSocket = "fichier spécial (socket)";
const char* const kDevice = "fichier spécial (périphérique)";
const char* const kDenied = "accès refusé";

// The words of a kind refused: why it is (none for a regular or an empty file).
const char* Why(TKind kind)
{
    switch (kind) {
    case TKind::Folder: return kFolder;
    case TKind::LinkInside:
    case TKind::LinkOutside: return kNotFollowed;
    case TKind::Dangling: return kDangling;
    case TKind::Loop: return kLoop;
    case TKind::Pipe:
    case TKind::LinkToPipe: return kPipe;
    case TKind::Socket: return kSocket;
    case TKind::Device: return kDevice;
    case TKind::Unreadable:
    case TKind::Unwritable: return kDenied;
    default: return nullptr;
    }
}

// A line of the table: each of `kinds` at the path of each of `roles`, each
// getting the status and the words; no words: why each kind is refused.
struct TLine {
    std::vector<TRole> roles;
    std::vector<TKind> kinds;
    int status;
    const char* words;
};

// The files the run writes over, and the kinds no readable file is.
const std::vector<TRole> kWrittenOver = {TRole::Backup, TRole::RefDump, TRole::TestDump, TRole::Differences};
const std::vector<TKind> kNoFile = {TKind::Folder, TKind::Dangling, TKind::Loop,       TKind::Pipe,
                                    TKind::Socket, TKind::Device,   TKind::LinkToPipe, TKind::Unreadable};

// The table: each path with every kind once.
const TLine kLines[] = {
    // The project: read through a link (its file saved where the link leads);
    // anything else that is no readable file is not opened (status 1); a
    // file this user may not write is calculated and not saved (status 4).
    {{TRole::Project}, {TKind::Regular, TKind::LinkInside, TKind::LinkOutside}, 0, ""},
    {{TRole::Project}, {TKind::Empty}, 1, "n'est pas une affaire Pravelo"},
    {{TRole::Project}, kNoFile, 1, nullptr},
    {{TRole::Project}, {TKind::Unwritable}, 4, "l'affaire est ouverte en lecture seule"},
    // The calculation log: its lines kept, the run's after them; one that
    // cannot be read whole and replaced stops the run before anything.
    {{TRole::Log}, {TKind::Regular, TKind::Empty, TKind::Unwritable}, 0, ""},
    {{TRole::Log}, {TKind::Unreadable}, 1, nullptr},
    // The files the run writes over (a regular file of any mode, or none):
    // anything else, a link among them, stops the run before anything; so
    // does it for the log.
    {kWrittenOver, {TKind::Regular, TKind::Empty, TKind::Unreadable, TKind::Unwritable}, 0, ""},
    {{TRole::Log, TRole::Backup, TRole::RefDump, TRole::TestDump, TRole::Differences},
     {TKind::Folder, TKind::LinkInside, TKind::LinkOutside, TKind::Dangling, TKind::Loop, TKind::Pipe, TKind::Socket,
      TKind::Device, TKind::LinkToPipe},
     1,
     nullptr},
    // The opening's import file: read through a link; anything else that is
    // no readable file, or an empty one, is an import that took nothing of
    // its file (status 2, the project not saved).
    {{TRole::Import}, {TKind::Regular, TKind::LinkInside, TKind::LinkOutside, TKind::Unwritable}, 0, ""},
    {{TRole::Import}, {TKind::Empty}, 2, "est vide : rien n'est importé"},
    {{TRole::Import}, kNoFile, 2, nullptr},
    // The user's settings: read and written through a link to a regular
    // file; anything else that is no readable file is refused, the defaults
    // serve, the project is not saved (status 7) and the file is left as it
    // is. A file this user may not write is read and left as it is.
    {{TRole::Settings},
     {TKind::Regular, TKind::Empty, TKind::LinkInside, TKind::LinkOutside, TKind::Unwritable},
     0,
     ""},
    {{TRole::Settings}, kNoFile, 7, nullptr},
};

// One cell a role and a kind of each line.
std::vector<TCell> Cells()
{
    std::vector<TCell> cells;
    for (const TLine& l : kLines)
        for (const TRole role : l.roles)
            for (const TKind kind : l.kinds)
                cells.push_back({role, kind, l.status, l.words ? l.words : Why(kind)});
    return cells;
}

TEST(BatchPathTable, HoldsEveryKindOnceAtEachPath)
{
    std::vector<TKind> kinds;
    for (int k = 0; k <= int(TKind::Unwritable); ++k)
        kinds.push_back(TKind(k));
    const std::vector<TCell> cells = Cells();
    QStringList faults =
        KindsNotOnceAtEachPath(cells, kinds, [](const TCell& c) { return QString::fromLatin1(RoleName(c.role)); });
    for (const TCell& c : cells)
        if (!c.words)
            faults << QStringLiteral("%1 %2: no words").arg(RoleName(c.role), PlacedKindName(c.kind));
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// What stands at a path, as lstat sees it, with the bytes of the regular
// file a link there leads to.
using TNode = TPathNode;

TNode NodeAt(const QString& path) { return PathNodeAt(path, TNodeBytes::ThroughLinks); }

QStringList LogLines(const QString& file)
{
    QStringList lines;
    for (const TLogLine& l : LogLinesFromRtf(FileBytes(file)))
        lines << l.text;
    return lines;
}

const QByteArray kSettings = "\xEF\xBB\xBF[Software\\Lumet\\pravelo\\User]\r\nUserInitials=sz:AB\r\n";
// The title row of the shipped model "Circuits CSV": a file the import reads whole and that changes nothing.
const QByteArray kImportTitles =
    "GUID;TabAmont;RepCir;Consommation;Longueur;JdbAmont;TypRecepteur;ProtCalibre;RepAval;JdBAval;ModeCir\r\n";

class BatchPaths : public ::testing::TestWithParam<TCell> {
protected:
    QTemporaryDir dir;
    QString run, project, outside, stage = QStringLiteral(FERLAN_STAGE_DIR);
    QStringList through; // the program run through (another user's)
    // Where the super-user's runs as an ordinary user lay out their files.
    std::optional<TOrdinaryUserFolder> ordinary;

    void TearDown() override
    {
        // Whatever a cell made unreadable is given back, for the folder to go
        // (only the cell's own files: the staged tree holds second names of the build's).
        for (const QString& top : {run, outside}) {
            if (top.isEmpty())
                continue;
            QDirIterator it(top, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QByteArray p = QFile::encodeName(it.next());
                struct stat st {};
                if (::lstat(p.constData(), &st) == 0 && (S_ISDIR(st.st_mode) || (S_ISREG(st.st_mode) && st.st_nlink == 1)))
                    ::chmod(p.constData(), S_ISDIR(st.st_mode) ? 0700 : 0600);
            }
        }
    }

    QString Env(const char* var) const { return run + QStringLiteral("/env/") + QLatin1String(var); }

    QString PathOf(TRole r) const { return BatchRunPath(r, run, project); }

    // What a regular file at the path holds before the run.
    QByteArray Held(TRole r) const
    {
        switch (r) {
        case TRole::Project: return SampleBytes();
        case TRole::Log: return LogLinesToRtf({TLogLine(QStringLiteral("LIGNES D'AVANT"), 0)});
        case TRole::Import: return kImportTitles;
        case TRole::Settings: return kSettings;
        default: return QByteArray("contenu d'avant\r\n");
        }
    }

    // A staged tree of its own in `folder`, whose machine settings import the
    // file "Circuits.CSV" beside the project at each opening when `importing`.
    static QString OwnStage(const QString& folder, bool importing, TStagePrograms programs)
    {
        const QString to = QDir(folder).filePath(QStringLiteral("stage"));
        return importing ? ImportingStageCopy(to, programs) : CopyOfStage(to, {}, programs);
    }

    // Makes `kind` stand at `path`; false where it cannot be made here.
    bool Make(TKind kind, const QString& path, const QByteArray& held)
    {
        const QFileInfo info(path);
        QDir().mkpath(info.absolutePath());
        QFile::remove(path);
        const QString inside = info.absolutePath() + QStringLiteral("/reel-") + info.fileName();
        const QString out = outside + QLatin1Char('/') + info.fileName();
        // The links inside and in a loop by the name beside them.
        const TLinkTargets links{QFileInfo(inside).fileName(), out, outside + QStringLiteral("/absent"),
                                 info.fileName()};
        switch (kind) {
        case TKind::Regular: return WriteFileBytes(path, held);
        case TKind::Empty: return WriteFileBytes(path, QByteArray());
        case TKind::Folder: return QDir().mkdir(path);
        case TKind::LinkInside: return WriteFileBytes(inside, held) && MakeLinkOrNode(kind, path, links);
        case TKind::LinkOutside: return WriteFileBytes(out, held) && MakeLinkOrNode(kind, path, links);
        // A device and a named pipe in the folder outside, a link to each at the path.
        case TKind::Device: return MakeDevice(outside + QStringLiteral("/peripherique")) &&
                                   MakeLink(outside + QStringLiteral("/peripherique"), path);
        case TKind::LinkToPipe: return MakePipe(outside + QStringLiteral("/tube")) &&
                                       MakeLink(outside + QStringLiteral("/tube"), path);
        case TKind::Unreadable:
            return WriteFileBytes(path, held) && ::chmod(QFile::encodeName(path).constData(), 0) == 0;
        case TKind::Unwritable:
            return WriteFileBytes(path, held) && ::chmod(QFile::encodeName(path).constData(), 0444) == 0;
        default: return MakeLinkOrNode(kind, path, links);
        }
    }

    // The permission cases run as an ordinary user, also under the super-user:
    // the run's folders become that user's.
    void GiveToOrdinaryUser() const
    {
        for (const QString& top : {run, outside}) {
            QDirIterator it(top, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            ::lchown(QFile::encodeName(top).constData(), kOrdinaryUser, kOrdinaryUser);
            while (it.hasNext())
                ::lchown(QFile::encodeName(it.next()).constData(), kOrdinaryUser, kOrdinaryUser);
        }
    }

    TBatchEnd Run() const
    {
        return RunBatch(stage, project, run + QStringLiteral("/env"), Env("TMPDIR"), through, 60000);
    }
};

TEST_P(BatchPaths, EachKindAtEachPathEndsByItselfWithItsStatusAndItsWords)
{
    const TCell& c = GetParam();
    // The permission cases run as an ordinary user, also under the super-user
    // (who reads and writes everything): in a folder that user reaches, from
    // a staged tree that user may run.
    const bool permission = c.kind == TKind::Unreadable || c.kind == TKind::Unwritable;
    const bool asOrdinaryUser = permission && ::geteuid() == 0;
    QString base = dir.path();
    if (asOrdinaryUser) {
        ordinary.emplace();
        if (const QString why = ordinary->WhyNot(); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        base = ordinary->Path();
        through = OrdinaryUserCommand();
        stage = OwnStage(base, c.role == TRole::Import, TStagePrograms::ForEveryone);
    } else if (c.role == TRole::Import) {
        stage = OwnStage(base, true, TStagePrograms::Linked);
    }
    run = base + QStringLiteral("/run");
    outside = base + QStringLiteral("/ailleurs");
    project = run + QStringLiteral("/p/Exemple.afr");
    ASSERT_TRUE(QDir().mkpath(run + QStringLiteral("/p")));
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_TRUE(MakeBatchFolders(run + QStringLiteral("/env")));
    if (c.role != TRole::Project) {
        ASSERT_TRUE(WriteFileBytes(project, SampleBytes()));
    }
    const QString path = PathOf(c.role);
    if (!Make(c.kind, path, Held(c.role)))
        GTEST_SKIP() << "this kind cannot be made here";
    if (asOrdinaryUser)
        GiveToOrdinaryUser();
    const TNode before = NodeAt(path);
    const QString inside = QFileInfo(path).absolutePath() + QStringLiteral("/reel-") + QFileInfo(path).fileName();
    const QString real = c.kind == TKind::LinkInside ? inside : outside + QLatin1Char('/') + QFileInfo(path).fileName();

    const TBatchEnd end = Run();
    const std::string told = end.stderrText.toStdString();
    ASSERT_TRUE(end.ended) << "the run waited\n" << told;
    EXPECT_EQ(end.status, c.status) << told;
    // Any status but 0 comes with one line naming the file and the reason.
    EXPECT_EQ(end.stderrText.count(QStringLiteral("(code ")), c.status == 0 ? 0 : 1) << told;
    if (c.status != 0) {
        EXPECT_TRUE(end.stderrText.contains(QStringLiteral("Pravelo: %1 : ").arg(project))) << told;
        EXPECT_TRUE(end.stderrText.contains(QStringLiteral("(code %1)").arg(c.status))) << told;
    }
    EXPECT_TRUE(end.stderrText.contains(QString::fromUtf8(c.words))) << c.words << "\n" << told;
    // A refusal names the path and says what it was refused as.
    const QString named = QDir::toNativeSeparators(path);
    switch (c.status) {
    case 1:
        if (c.role == TRole::Project) {
            EXPECT_TRUE(end.stderrText.contains(QStringLiteral("l'affaire n'a pas été ouverte : "))) << told;
        } else if (c.role == TRole::Log) {
            EXPECT_TRUE(end.stderrText.contains(QStringLiteral("l'affaire n'a pas été ouverte : le rapport de calcul %1 ne "
                                                               "peut pas être repris (")
                                                    .arg(named)))
                << told;
        } else {
            EXPECT_TRUE(end.stderrText.contains(
                QStringLiteral("l'affaire n'a pas été ouverte : le fichier %1 ne peut pas être remplacé (").arg(named)))
                << told;
        }
        break;
    case 2:
        EXPECT_TRUE(end.stderrText.contains(QStringLiteral("importation incomplète : "))) << told;
        EXPECT_TRUE(end.stderrText.contains(path)) << told;
        break;
    case 7:
        EXPECT_TRUE(end.stderrText.contains(
            QStringLiteral("réglages refusés : Le fichier de réglages %1 ne peut pas être lu (").arg(named)))
            << told;
        break;
    default:
        break;
    }

    // Refused: what stood there, and what a link led to, as it was.
    const bool refused = c.status != 0 && !(c.role == TRole::Project && c.kind == TKind::Unwritable);
    if (refused) {
        EXPECT_TRUE(NodeAt(path) == before) << "what stood at " << path.toStdString() << " changed";
        if (c.kind == TKind::LinkInside || c.kind == TKind::LinkOutside) {
            EXPECT_EQ(FileBytes(real), Held(c.role));
        }
        if (c.kind == TKind::Device) {
            EXPECT_TRUE(IsStillDevice(outside + QStringLiteral("/peripherique")));
        }
        if (c.kind == TKind::LinkToPipe) {
            struct stat st {};
            EXPECT_TRUE(::lstat(QFile::encodeName(outside + QStringLiteral("/tube")).constData(), &st) == 0 &&
                        S_ISFIFO(st.st_mode));
        }
    }
    // The project is saved only by a run that ends with 0.
    const QString projectFile = c.role == TRole::Project && c.kind == TKind::LinkInside    ? inside
                                : c.role == TRole::Project && c.kind == TKind::LinkOutside ? real
                                                                                           : project;
    if (c.role != TRole::Project || c.kind == TKind::Regular || c.kind == TKind::LinkInside ||
        c.kind == TKind::LinkOutside || c.kind == TKind::Unwritable) {
        EXPECT_EQ(FileBytes(projectFile) != SampleBytes(), c.status == 0) << "the project saved or not";
    }
    if (c.status != 0)
        return;

    // Taken: what each path holds after a run that went to its end.
    switch (c.role) {
    case TRole::Project:
        if (c.kind == TKind::LinkInside || c.kind == TKind::LinkOutside) {
            // Saved where the link leads, the link kept, the side files beside that file under its name.
            EXPECT_TRUE(QFileInfo(path).isSymLink());
            EXPECT_TRUE(QFileInfo::exists(NameWithoutExtension(projectFile) + QStringLiteral(".rap")));
            EXPECT_EQ(FileBytes(NameWithoutExtension(projectFile) + QStringLiteral(".~afr")), SampleBytes());
            EXPECT_FALSE(QFileInfo::exists(PathOf(TRole::Log)));
        }
        break;
    case TRole::Log: {
        const QStringList lines = LogLines(path);
        EXPECT_EQ(lines.contains(QStringLiteral("LIGNES D'AVANT")), c.kind != TKind::Empty) << lines.join('\n').toStdString();
        EXPECT_GT(lines.size(), 3) << "the run's lines follow";
        if (c.kind == TKind::Unwritable) {
            EXPECT_EQ(NodeAt(path).mode & 0777, mode_t(0444)) << "the log keeps its mode";
        }
        break;
    }
    case TRole::Backup:
        EXPECT_EQ(FileBytes(path), SampleBytes()) << "the backup holds the file before the save";
        break;
    case TRole::RefDump:
    case TRole::TestDump:
    case TRole::Differences:
        EXPECT_NE(NodeAt(path).inode, before.inode);
        EXPECT_FALSE(FileBytes(path).startsWith("contenu d'avant"));
        break;
    case TRole::Import:
        EXPECT_TRUE(NodeAt(path) == before);
        break;
    case TRole::Settings:
        if (c.kind == TKind::Unwritable) {
            EXPECT_EQ(FileBytes(path), kSettings) << "read, never written over";
            EXPECT_TRUE(end.stderrText.contains(QStringLiteral("n'ont pas pu être enregistrés"))) << told;
        } else {
            // Written (through the link, which stays), the user's value kept.
            const QByteArray now = FileBytes(path);
            EXPECT_TRUE(now.contains("[Software\\Lumet\\pravelo\\5.16\\Options]")) << now.left(400).toStdString();
            EXPECT_EQ(now.contains("UserInitials=sz:AB"), c.kind != TKind::Empty);
            EXPECT_EQ(QFileInfo(path).isSymLink(), c.kind == TKind::LinkInside || c.kind == TKind::LinkOutside);
        }
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BatchPaths, ::testing::ValuesIn(Cells()),
                         [](const ::testing::TestParamInfo<TCell>& info) {
                             return std::string(RoleName(info.param.role)) + "_" + PlacedKindName(info.param.kind);
                         });

} // namespace
