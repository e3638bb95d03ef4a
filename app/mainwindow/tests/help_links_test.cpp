// The help requests by command and data, the popup texts, the tutorials by
// language and the documentation page.
#include "mainwindow/help_links.h"
#include "services/help_requests.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Checks the mapping from a command and its data to a kind of help and a number, then the one
// command whose data packs two coordinates.
TEST(HelpRequests, EachCommandAsksForItsKindOfHelp)
{
    using K = THelpAction;
    // For commands 15 and 1 the size of the data picks the kind: 999 is still a popup and 1000
    // already a topic, while 0 or a negative value gives the contents. Command 3 drops its data,
    // so 77 comes back as number 0, and an unhandled command also reports 0.
    const struct {
        int command;
        qint64 data;
        THelpAction::TKind kind;
        int number;
    } cases[] = {{15, 0, K::Contents, 0},  {15, -3, K::Contents, 0}, {1, 500, K::Popup, 500},
                 {15, 999, K::Popup, 999}, {15, 1000, K::Topic, 1000}, {1, 1500, K::Topic, 1500},
                 {8, 12, K::Popup, 12},    {14, 3, K::Popup, 3},     {3, 77, K::Contents, 0},
                 {17, 2003, K::Keyword, 2003}, {257, 9, K::Keyword, 9}, {2, 5, K::NotHandled, 0}};
    for (const auto& c : cases) {
        const THelpAction a = HelpActionFor(c.command, c.data);
        EXPECT_EQ(a.kind, c.kind) << c.command << " " << c.data;
        EXPECT_EQ(a.number, c.number) << c.command << " " << c.data;
    }
    // The popup's position: 5 in the low 16 bits, -2 in the high ones.
    const THelpAction at = HelpActionFor(13, qint64((quint32(uint16_t(-2)) << 16) | 5u));
    // The packed value is 0xFFFE0005. The high half has to be read as a signed 16-bit number,
    // otherwise y would come out as 65534 instead of -2.
    EXPECT_EQ(at.kind, THelpAction::PopupPosition);
    EXPECT_EQ(at.x, 5);
    EXPECT_EQ(at.y, -2);
}

TEST(HelpRequests, APopupTextIsTheTopicsLinesUpToTheNextTopic)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath("ferlan.txt");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(".topic 500\nLe repère du circuit.\nSur deux lignes.\n.topic 501\nLa longueur.\n");
    f.close();
    // The text excludes the ".topic" line and the line break before the next one. An unknown topic
    // and an absent file both give an empty string, so a caller cannot tell them apart.
    EXPECT_EQ(PopupHelpText(file, 500), QStringLiteral("Le repère du circuit.\nSur deux lignes."));
    EXPECT_EQ(PopupHelpText(file, 501), QStringLiteral("La longueur."));
    EXPECT_EQ(PopupHelpText(file, 502), QString());
    EXPECT_EQ(PopupHelpText(QDir(dir.path()).filePath("absent.txt"), 500), QString());
}

TEST(HelpLinks, TheTutorialsOfTheInterfaceLanguage)
{
    // Both French codes share the root path, and case does not matter ("frb"). Some folders differ
    // from the code, such as ESP to spa and PTG to por. A language without tutorials, or an empty
    // code, falls back to eng.
    const struct {
        const char* code;
        const char* path;
        bool french;
    } cases[] = {{"FRA", "/help/FerlanBT", true},         {"frb", "/help/FerlanBT", true},
                 {"NLD", "/help/FerlanBT/nld", false},    {"DEU", "/help/FerlanBT/deu", false},
                 {"ESP", "/help/FerlanBT/spa", false},    {"PTG", "/help/FerlanBT/por", false},
                 {"ITA", "/help/FerlanBT/ita", false},    {"ENG", "/help/FerlanBT/eng", false},
                 {"JPN", "/help/FerlanBT/eng", false},    {"", "/help/FerlanBT/eng", false}};
    for (const auto& c : cases) {
        // Starts as the opposite of the expected value, so the check fails if TutorialsPath leaves
        // the flag unwritten.
        bool french = !c.french;
        EXPECT_EQ(TutorialsPath(QString::fromLatin1(c.code), &french), QString::fromLatin1(c.path)) << c.code;
        EXPECT_EQ(french, c.french) << c.code;
    }
    // A bare host gets https, an address with a scheme keeps it, and a trailing slash is not
    // doubled before the path. Without a host there is no address at all.
    EXPECT_EQ(WebAddress("aide.example", "/help/FerlanBT"), QStringLiteral("https://aide.example/help/FerlanBT"));
    EXPECT_EQ(WebAddress("http://aide.example/", "/a"), QStringLiteral("http://aide.example/a"));
    EXPECT_EQ(WebAddress(QString(), "/a"), QString());
}

TEST(HelpLinks, TheDocumentationPageOnlyWhenItIsThere)
{
    QTemporaryDir dir;
    EXPECT_EQ(HelpDocFileName(dir.path()), QString());
    EXPECT_EQ(HelpDocFileName(QString()), QString());
    QFile f(QDir(dir.path()).filePath("Documentation.htm"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file stays empty: its presence alone makes the name come back.
    f.close();
    EXPECT_EQ(HelpDocFileName(dir.path()), QDir(dir.path()).filePath("Documentation.htm"));
}

} // namespace
