// Two runs of one project that took the same calculation log at their
// opening and save one after the other: the second keeps the first's lines
// and puts its own after them; a lock another run does not let go, or a log
// emptied meanwhile, fails the write with its reason and writes nothing.
#include "projectwindow/log_rtf.h"
#include "projectwindow/project_log_merge.h"
#include "projectwindow/project_log_write.h"

#include "platform/files/folder_lock.h"
#include "platform/testing/test_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace fer;
using platform::test_support::FileBytes;
using platform::test_support::WriteFileBytes;

namespace {

QStringList Texts(const QByteArray& rtf)
{
    QStringList out;
    for (const TLogLine& l : LogLinesFromRtf(rtf))
        out << l.text;
    return out;
}

QByteArray Rtf(const QStringList& texts)
{
    std::vector<TLogLine> lines;
    for (const QString& t : texts)
        lines.emplace_back(t, 2);
    return LogLinesToRtf(lines);
}

// A run's working copy of the log: what it took, then its own lines.
struct TRun {
    QString working;
    TTakenLog taken;
};

TRun Take(const QString& folder, const QString& name, const QString& side)
{
    TRun r{folder + QLatin1Char('/') + name, {}};
    const QByteArray held = FileBytes(side);
    if (!held.isEmpty()) {
        EXPECT_TRUE(WriteFileBytes(r.working, held));
    }
    r.taken = TakenLogOf(side, r.working);
    return r;
}

// The file's inode and change time (a file written anew is a new inode).
std::pair<ino_t, long> Standing(const QString& file)
{
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
    return {st.st_ino, long(st.st_ctim.tv_sec) * 1000000000L + st.st_ctim.tv_nsec};
}

void Add(TRun& r, const QStringList& own)
{
    EXPECT_TRUE(WriteFileBytes(r.working, Rtf(Texts(FileBytes(r.working)) + own)));
}

} // namespace

TEST(ProjectLogBeside, TwoRunsOfOneLogKeepEachOthersLines)
{
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before ? "a log stood there" : "no log yet");
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString side = dir.filePath(QStringLiteral("P.rap"));
        const QStringList old = before ? QStringList{QStringLiteral("LIGNES D'AVANT")} : QStringList{};
        if (before) {
            ASSERT_TRUE(WriteFileBytes(side, Rtf(old)));
        }
        TRun a = Take(dir.path(), QStringLiteral("a.rap"), side), b = Take(dir.path(), QStringLiteral("b.rap"), side);
        Add(a, {QStringLiteral("calcul A")});
        Add(b, {QStringLiteral("calcul B"), QStringLiteral("fin B")});
        bool joined = true;
        EXPECT_EQ(WriteLogBeside(a.working, side, a.taken, &joined), QString());
        EXPECT_FALSE(joined) << "nobody wrote it since A took it";
        EXPECT_EQ(Texts(FileBytes(side)), (old + QStringList{QStringLiteral("calcul A")}));
        EXPECT_EQ(WriteLogBeside(b.working, side, b.taken, &joined), QString());
        EXPECT_TRUE(joined);
        const QStringList both = old + QStringList{QStringLiteral("calcul A"), QStringLiteral("calcul B"),
                                                   QStringLiteral("fin B")};
        EXPECT_EQ(Texts(FileBytes(side)), both);
        // B's own copy holds the joined lines, and B's next save adds only its new ones.
        EXPECT_EQ(Texts(FileBytes(b.working)), both);
        Add(b, {QStringLiteral("second enregistrement B")});
        EXPECT_EQ(WriteLogBeside(b.working, side, b.taken, &joined), QString());
        EXPECT_FALSE(joined);
        EXPECT_EQ(Texts(FileBytes(side)), (both + QStringList{QStringLiteral("second enregistrement B")}));
        // A's next save keeps B's lines in turn.
        Add(a, {QStringLiteral("second enregistrement A")});
        EXPECT_EQ(WriteLogBeside(a.working, side, a.taken, &joined), QString());
        EXPECT_TRUE(joined);
        EXPECT_EQ(Texts(FileBytes(side)), (both + QStringList{QStringLiteral("second enregistrement B"),
                                                             QStringLiteral("second enregistrement A")}));
    }
}

TEST(ProjectLogBeside, ALockNotLetGoOrALogEmptiedSinceTheOpeningIsRefusedAndWritesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString side = dir.filePath(QStringLiteral("P.rap"));
    ASSERT_TRUE(WriteFileBytes(side, Rtf({QStringLiteral("LIGNES D'AVANT")})));
    TRun a = Take(dir.path(), QStringLiteral("a.rap"), side);
    Add(a, {QStringLiteral("calcul A")});
    {
        platform::TFolderLock other;
        QString why;
        ASSERT_TRUE(other.Lock(dir.path(), 0, &why));
        EXPECT_EQ(WriteLogBeside(a.working, side, a.taken, nullptr, 200),
                  QStringLiteral("un autre programme le tient depuis plus de 1 s"));
        EXPECT_EQ(Texts(FileBytes(side)), QStringList{QStringLiteral("LIGNES D'AVANT")});
    }
    // Another run wrote the log and this run's copy lost the lines it took: refused.
    ASSERT_TRUE(WriteFileBytes(side, Rtf({QStringLiteral("LIGNES D'AVANT"), QStringLiteral("calcul B")})));
    ASSERT_TRUE(WriteFileBytes(a.working, Rtf({QStringLiteral("calcul A")})));
    const QString why = WriteLogBeside(a.working, side, a.taken, nullptr);
    EXPECT_TRUE(why.contains(QStringLiteral("ne peuvent pas être mises à la suite"))) << why.toStdString();
    EXPECT_EQ(Texts(FileBytes(side)), (QStringList{QStringLiteral("LIGNES D'AVANT"), QStringLiteral("calcul B")}));
}

// A run that added nothing to the log it took leaves the file beside as it
// stands (not written nor flushed again), unless the steps between its
// preparation and its commit took that file away: it is then written whole.
TEST(ProjectLogBeside, ALogHoldingTheRunsBytesIsLeftAsItStandsUnlessMovedAwayMeanwhile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString side = dir.filePath(QStringLiteral("P.rap"));
    const QByteArray took = Rtf({QStringLiteral("CALCUL"), QStringLiteral("C1")});
    ASSERT_TRUE(WriteFileBytes(side, took));
    TRun a = Take(dir.path(), QStringLiteral("a.rap"), side);
    const auto before = Standing(side);
    {
        TLogBesideWrite write;
        ASSERT_EQ(write.Prepare(a.working, side, a.taken, nullptr), QString());
        EXPECT_FALSE(write.Ready());
        EXPECT_TRUE(write.Pending());
        ASSERT_EQ(write.Commit(), QString());
    }
    EXPECT_EQ(Standing(side), before);
    EXPECT_EQ(FileBytes(side), took);
    // A backup that moves the project's side files away between the steps.
    {
        TLogBesideWrite write;
        ASSERT_EQ(write.Prepare(a.working, side, a.taken, nullptr), QString());
        ASSERT_TRUE(QFile::rename(side, dir.filePath(QStringLiteral("P-backup.rap"))));
        ASSERT_EQ(write.Commit(), QString());
    }
    EXPECT_EQ(FileBytes(side), took);
    // A line of its own: written.
    Add(a, {QStringLiteral("C2")});
    ASSERT_EQ(WriteLogBeside(a.working, side, a.taken, nullptr), QString());
    EXPECT_EQ(Texts(FileBytes(side)), (QStringList{"CALCUL", "C1", "C2"}));
}
