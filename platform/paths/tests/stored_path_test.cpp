/*
 * Creates files in a temporary folder and asks for them by Windows spellings. A file that exists
 * must come back as spelt on disk, a missing one as it was asked for. The first test goes through
 * mappings, the second through the fallback folder and the base.
 */
#include "platform/paths/stored_path.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

void touch(const QString& path)
{
    // Opening a file for writing does not create its folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
}

TEST(StoredPath, MapsWindowsPrefixesAndFindsAnyCase)
{
    QTemporaryDir dir;
    touch(dir.filePath(QStringLiteral("share/Config/Styles/Base.STY")));
    StoredPathResolver r;
    r.addMapping(QStringLiteral("C:\\Program Files\\Lumet\\Ferlan BT"), dir.filePath(QStringLiteral("share")));
    // This prefix also covers the paths of the one above, so the longer one has to be tried first.
    r.addMapping(QStringLiteral("C:\\Program Files"), dir.filePath(QStringLiteral("other")));
    EXPECT_EQ(r.resolve(QStringLiteral("c:\\program files\\LUMET\\ferlan bt\\config\\styles\\base.sty")),
              dir.filePath(QStringLiteral("share/Config/Styles/Base.STY")));
    EXPECT_EQ(r.resolveExisting(QStringLiteral("C:\\Program Files\\Lumet\\Ferlan BT\\Config\\missing.sty")), QString());
    EXPECT_EQ(r.resolve(QStringLiteral("C:\\Program Files\\Lumet\\Ferlan BT\\Config\\missing.sty")),
              dir.filePath(QStringLiteral("share/Config/missing.sty")));
    EXPECT_EQ(r.toStored(dir.filePath(QStringLiteral("share/Config/a.sty"))),
              QStringLiteral("C:\\Program Files\\Lumet\\Ferlan BT\\Config\\a.sty"));
    // A prefix matches whole components only.
    EXPECT_EQ(r.resolve(QStringLiteral("C:\\Program Files\\Lumet\\Ferlan BTX\\a")),
              dir.filePath(QStringLiteral("other/Lumet/Ferlan BTX/a")));
}

TEST(StoredPath, DrivesSharesRelativeAndLocalPaths)
{
    QTemporaryDir dir;
    touch(dir.filePath(QStringLiteral("Projets/Site A/plan.afr")));
    StoredPathResolver r;
    r.setFallbackRoot(dir.path());
    EXPECT_EQ(r.resolve(QStringLiteral("D:\\PROJETS\\site a\\PLAN.AFR")),
              dir.filePath(QStringLiteral("Projets/Site A/plan.afr")));
    // Server and share are dropped. No plan.afr lies directly in Projets, so the mapped path comes
    // back unsearched-for spelling and all.
    EXPECT_EQ(r.resolve(QStringLiteral("\\\\server\\share\\Projets\\plan.afr")),
              dir.filePath(QStringLiteral("Projets/plan.afr")));
    // The base is misspelt too: the search corrects its last folder along with the relative part.
    EXPECT_EQ(r.resolve(QStringLiteral("site a\\plan.afr"), dir.filePath(QStringLiteral("projets"))),
              dir.filePath(QStringLiteral("Projets/Site A/plan.afr")));
    EXPECT_EQ(r.resolve(dir.filePath(QStringLiteral("Projets/Site A/plan.afr"))),
              dir.filePath(QStringLiteral("Projets/Site A/plan.afr")));
    // The root comes back with forward slashes; a single leading slash is no Windows root.
    EXPECT_EQ(windowsRoot(QStringLiteral("\\\\srv\\sh\\x")), QStringLiteral("//srv/sh"));
    EXPECT_EQ(windowsRoot(QStringLiteral("/usr/x")), QString());
}

} // namespace
