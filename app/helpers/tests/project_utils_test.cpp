#include "helpers/project_utils.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>

using namespace fer;
using platform::DialogTestHook;

namespace {

TEST(ExtractAtTag, TakesTheTagItsNumberAndTheTail)
{
    const struct {
        const char* text;
        const char* tag;
    } cases[] = {
        {"Largeur @LargCol 3 mm", "@LargCol 3"},
        {"@LargCol 3 |x y", "@LargCol 3 |x y"},
        {"no tag here", ""},
        {"@FREERECT", "@FREERECT"},
        {"a @x12 b", "@x12"},
        {"  @Tag   42   |tail", "@Tag   42   |tail"},
        {"@Tag b", "@Tag"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExtractAtTag(QString::fromUtf8(c.text)), QString::fromUtf8(c.tag)) << c.text;
}

TEST(GetFileSize64, FoldersMissingEmptyAndLargeFiles)
{
    QTemporaryDir dir;
    EXPECT_EQ(GetFileSize64(dir.path()), -1);
    EXPECT_EQ(GetFileSize64(dir.filePath(QStringLiteral("none"))), -1);
    QFile empty(dir.filePath(QStringLiteral("empty")));
    empty.open(QIODevice::WriteOnly);
    empty.close();
    EXPECT_EQ(GetFileSize64(empty.fileName()), 0);
    QFile big(dir.filePath(QStringLiteral("big")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    const qint64 size = (qint64(1) << 32) + 7; // sparse: no disk space taken
    if (big.resize(size)) {
        big.close();
        EXPECT_EQ(GetFileSize64(big.fileName()), size);
    }
}

TEST(QuickSortPtr, SortsAnyRange)
{
    std::mt19937 rng(7);
    for (int n : {1, 2, 3, 10, 257}) {
        std::vector<int> values(n);
        for (int& v : values)
            v = int(rng() % 50);
        std::vector<void*> items;
        for (int& v : values)
            items.push_back(&v);
        QuickSortPtr(items.data(), 0, n - 1,
                     [](void* a, void* b) { return *static_cast<int*>(a) - *static_cast<int*>(b); });
        for (int i = 1; i < n; ++i)
            EXPECT_LE(*static_cast<int*>(items[i - 1]), *static_cast<int*>(items[i]));
    }
}

TEST(AskCalcOptionsAction, AnswersNameTheButtonsPassed)
{
    platform::test_support::app();
    const struct {
        const char* b1;
        const char* b2;
        const char* b3;
        int shownResult;
        int expected;
    } cases[] = {
        {"", "", "Trois", 100, 102},     {"Un", "Deux", "Trois", 101, 101}, {"Un", "", "Trois", 101, 102},
        {"", "Deux", "Trois", 100, 101}, {"Un", "Deux", "", 100, 100},      {"Un", "", "", 0, 0},
    };
    for (const auto& c : cases) {
        platform::ScopedDialogAnswers answers;
        DialogTestHook::push(c.shownResult);
        EXPECT_EQ(AskCalcOptionsAction(nullptr, QLatin1String(c.b1), 0, QLatin1String(c.b3), QLatin1String(c.b2)),
                  c.expected)
            << c.b1 << c.b2 << c.b3;
        const auto& s = DialogTestHook::shown().back();
        EXPECT_EQ(s.instruction, QStringLiteral("Des options de calcul ont changé"));
    }
}

} // namespace
