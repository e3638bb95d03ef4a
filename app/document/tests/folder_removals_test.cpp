// Closed projects' working folders that go on a thread of their own: gone once
// the run's scope ends, exactly what the direct removal deletes and nothing
// else (links are not followed), and their lock let go.
#include "document/folder_removals.h"
#include "document/project_window_routines.h"
#include "document/recovered_documents.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace fer;

namespace {

void Write(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A working folder as a closed project leaves it: side files, a folder of
// its own, the mark of a run without a user, and a link to a folder outside
// whose file must stay.
TWorkingFolder FilledFolder(const QString& outside)
{
    TWorkingFolder w;
    EXPECT_TRUE(CreateWorkingFolder(QStringLiteral("Usine.afr"), w));
    Write(w.tmpFileName, QByteArray(100000, 'w'));
    Write(w.bib, "bib");
    EXPECT_TRUE(QDir().mkpath(w.csf + QStringLiteral("/deep")));
    Write(w.csf + QStringLiteral("/deep/s.bin"), "s");
    Write(UnattendedFolderMarkName(w.folder), "");
    EXPECT_TRUE(QFile::link(outside, w.folder + QStringLiteral("elsewhere")));
    return w;
}

struct RemovalCase {
    const char* name;
    bool inScope;        // within the run's scope (on a thread) or not (at once)
    bool insideWorkRoot; // a folder the direct removal deletes
};

void PrintTo(const RemovalCase& c, std::ostream* os) { *os << c.name; }

class FolderRemovals : public ::testing::TestWithParam<RemovalCase> {};

} // namespace

TEST_P(FolderRemovals, DeleteWhatTheDirectRemovalDeletes)
{
    const RemovalCase& c = GetParam();
    QTemporaryDir outside;
    Write(outside.filePath(QStringLiteral("keep.txt")), "keep");
    QTemporaryDir notWorking;
    TWorkingFolder w;
    if (c.insideWorkRoot) {
        w = FilledFolder(outside.path());
    } else {
        w.folder = notWorking.path() + QLatin1Char('/');
        Write(notWorking.filePath(QStringLiteral("x.tmp")), "x");
    }
    const QString folder = w.folder;
    const std::weak_ptr<platform::TFileLock> lock = w.lock;
    {
        std::unique_ptr<TFolderRemovalsScope> scope;
        if (c.inScope)
            scope = std::make_unique<TFolderRemovalsScope>();
        DiscardWorkingFolder(std::move(w));
    }
    EXPECT_EQ(QFileInfo::exists(folder), !c.insideWorkRoot);
    EXPECT_TRUE(lock.expired()); // the folder's lock is let go with it
    EXPECT_EQ(QFileInfo(outside.filePath(QStringLiteral("keep.txt"))).size(), 4);
    if (!c.insideWorkRoot) {
        EXPECT_TRUE(QFileInfo::exists(notWorking.filePath(QStringLiteral("x.tmp"))));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FolderRemovals,
                         ::testing::Values(RemovalCase{"OnAThreadWithinTheRun", true, true},
                                           RemovalCase{"AtOnceOutsideARun", false, true},
                                           RemovalCase{"NotAWorkingFolderWithinTheRun", true, false},
                                           RemovalCase{"NotAWorkingFolderOutsideARun", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Several projects closed one after the other: each folder goes, those done
// are forgotten on the way, and the end of the run waits for the rest.
TEST(FolderRemovalsInARun, EveryClosedProjectsFolderIsGoneWhenTheRunEnds)
{
    QTemporaryDir outside;
    Write(outside.filePath(QStringLiteral("keep.txt")), "keep");
    QStringList folders;
    {
        const TFolderRemovalsScope run;
        for (int i = 0; i < 6; ++i) {
            TWorkingFolder w = FilledFolder(outside.path());
            folders << w.folder;
            DiscardWorkingFolder(std::move(w));
        }
    }
    for (const QString& f : folders)
        EXPECT_FALSE(QFileInfo::exists(f)) << f.toStdString();
    EXPECT_TRUE(QFileInfo::exists(outside.filePath(QStringLiteral("keep.txt"))));
    EXPECT_TRUE(QDir(QDir::fromNativeSeparators(GetTempPathForAfr())).exists()); // the root itself stays
}
