// The file-type icon cache.
#include "mainwindow/file_type_icons.h"
#include "platform/testing/test_application.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Asks the icon list for real files in a temporary folder and checks which of them share an entry:
// those of one extension, those that fall under the empty extension, and the same file after a
// change of resolution.
class FileIcons : public ::testing::Test {
protected:
    void SetUp() override { platform::test_support::app(); }
    QString file(const QString& name)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(FileIcons, OneEntryPerExtension)
{
    TIconesFileList icons;
    int systemCalls = 0;
    icons.SystemIcon = [&](const QString&) {
        ++systemCalls;
        return QIcon();
    };
    const int16_t a = icons.IconIndex(file(QStringLiteral("a.pdf")));
    const int16_t b = icons.IconIndex(file(QStringLiteral("b.pdf")));
    EXPECT_EQ(a, b);
    EXPECT_EQ(icons.Count(), 1);
    EXPECT_EQ(systemCalls, 1);
    EXPECT_EQ(icons.Ext(), QStringLiteral(".pdf"));
    EXPECT_EQ(icons.IconIndex(file(QStringLiteral("c.dwg"))), 1);
    EXPECT_EQ(icons.Count(), 2);
}

TEST_F(FileIcons, AMissingFileTakesTheGeneralIconUnderTheEmptyExtension)
{
    TIconesFileList icons;
    // The ".pdf" of the absent name is not used: Ext() comes back empty, and an existing file
    // without extension then gets the same index, with one entry in all.
    const int16_t missing = icons.IconIndex(dir.filePath(QStringLiteral("absent.pdf")));
    EXPECT_TRUE(icons.Ext().isEmpty());
    EXPECT_EQ(icons.IconIndex(file(QStringLiteral("sansextension"))), missing);
    EXPECT_EQ(icons.Count(), 1);
}

TEST_F(FileIcons, ListsFollowTheScreenResolution)
{
    TIconesFileList icons;
    double dpi = 96.0;
    icons.Dpi = [&] { return dpi; };
    icons.IconIndex(file(QStringLiteral("a.txt")));
    EXPECT_EQ(icons.SmallSize(), 16);
    // 16 pixels at 96 dpi become 16 × 144 / 96 = 24. The entry is not doubled by the second
    // lookup, so Count() stays at 1.
    dpi = 144.0;
    icons.IconIndex(file(QStringLiteral("a.txt")));
    EXPECT_EQ(icons.SmallSize(), 24);
    EXPECT_EQ(icons.Count(), 1);
}

} // namespace
