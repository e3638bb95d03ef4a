/*
 * Counts the calls of a real existence check to tell a remembered miss from a new search. The memo
 * distrusts a folder changed a moment ago, which a fresh temporary folder is, so the first test
 * ages its folder and the second leaves it as it is.
 */
#include "platform/paths/missing_path_memo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Gives the folder a modification time an hour back, as a folder left alone has.
void MakeOld(const QString& folder)
{
    timespec times[2]{};
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= 3600;
    // The second entry is the modification time, the one the memo reads; an hour is far beyond its
    // allowance of 3 s at most.
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), times, 0), 0);
}

void Touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

struct Search {
    int calls = 0;
    QString operator()(const QString& path)
    {
        ++calls;
        return QFile::exists(path) ? path : QString();
    }
};

TEST(MissingPathMemo, AMissingFileIsLookedForAgainOnlyWhenItsFolderChanged)
{
    QTemporaryDir dir;
    const QString wanted = dir.filePath("DIZI400.sel");
    Touch(dir.filePath("other.sel"));
    MakeOld(dir.path());
    platform::MissingPathMemo memo;
    Search search;
    // std::ref matters: std::function would otherwise count in a copy and `search.calls` would
    // stay 0.
    const auto find = [&](const QString& p) { return memo.find(p, std::ref(search)); };

    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(find(wanted).isEmpty());
    EXPECT_EQ(search.calls, 1) << "the unchanged folder is not looked through again";

    // This miss takes the place of the first one, so the next lookup of `wanted` searches again.
    EXPECT_TRUE(find(dir.filePath("other2.sel")).isEmpty());
    EXPECT_EQ(search.calls, 2) << "another name is looked for";
    EXPECT_TRUE(find(wanted).isEmpty());
    EXPECT_EQ(search.calls, 3) << "only the last missing name is remembered";

    Touch(wanted); // the table arrives: the folder's time moves
    EXPECT_EQ(find(wanted), wanted);
    EXPECT_EQ(search.calls, 4);
    EXPECT_EQ(find(wanted), wanted);
    EXPECT_EQ(search.calls, 5) << "a file found is looked for every time";
}

TEST(MissingPathMemo, AFolderChangedJustNowOrMissingIsNeverTrusted)
{
    QTemporaryDir dir;
    const QString wanted = dir.filePath("DIZI400.sel");
    Touch(dir.filePath("other.sel")); // the folder changed a moment ago
    platform::MissingPathMemo memo;
    Search search;
    memo.find(wanted, std::ref(search));
    memo.find(wanted, std::ref(search));
    EXPECT_EQ(search.calls, 2) << "a change in the same timestamp step would go unseen";

    // Without a folder there is no time to compare, so both lookups search: 2 + 2 = 4.
    const QString inMissingFolder = dir.filePath("nowhere/DIZI400.sel");
    memo.find(inMissingFolder, std::ref(search));
    memo.find(inMissingFolder, std::ref(search));
    EXPECT_EQ(search.calls, 4);
    // An empty path is still passed on to the search.
    memo.find(QString(), std::ref(search));
    EXPECT_EQ(search.calls, 5);
}

} // namespace
