// The program's help: a context asks the installed viewer, which finds the
// context's page or the contents.
#include "services/help_requests.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// ASSERT_TRUE ends only this helper when the file cannot be opened; the calling test goes on and
// fails on its own checks.
void write(const QString& file)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html></html>");
}

TEST(HelpPages, AContextFindsItsPageElseTheContents)
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    write(d.filePath(QStringLiteral("2003.html")));
    EXPECT_TRUE(HelpPageFile(dir.path(), 0).isEmpty()) << "no contents page yet";
    EXPECT_EQ(HelpPageFile(dir.path(), 2003), d.filePath(QStringLiteral("2003.html")));
    write(d.filePath(QStringLiteral("index.html")));
    // Context 2003 has a page of its own; 0, 77 and -1 have none and fall back to the contents,
    // which exists by now.
    const struct {
        int context;
        const char* page;
    } cases[] = {{2003, "2003.html"}, {0, "index.html"}, {77, "index.html"}, {-1, "index.html"}};
    for (const auto& c : cases)
        EXPECT_EQ(HelpPageFile(dir.path(), c.context), d.filePath(QString::fromLatin1(c.page))) << c.context;
    // An empty folder gives no page, even for a context that had one above.
    EXPECT_TRUE(HelpPageFile(QString(), 2003).isEmpty());
}

TEST(HelpPages, AContextGoesToTheInstalledViewerAndNowhereWithoutOne)
{
    std::vector<std::pair<int, int>> asked;
    ShowHelpContext(2003); // nothing installed: nothing happens
    SetHelpHandler([&asked](int command, int context) { asked.push_back({command, context}); });
    ShowHelpContext(2003);
    ShowHelpContext(0);
    // Removing the handler makes the request for 5 vanish, just as the first one for 2003 did
    // before the handler was set.
    SetHelpHandler(nullptr);
    ShowHelpContext(5);
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{15, 2003}, {15, 0}}));
}

} // namespace
