// Every test process runs with folders of its own in place of the user's.
#include "platform/registry/registry.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The folder variables that the first test walks; each must name a direct child of the one private
// root. A variable left out of this list is not checked for its place or its mode.
const char* const kPrivateVariables[] = {
    "FERLAN_REGISTRY_DIR", "FERLAN_INSTANCE_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
    "XDG_CACHE_HOME",      "XDG_STATE_HOME",      "XDG_RUNTIME_DIR", "TMPDIR",
    "HOME"};

// The root is not in a variable of its own, so it is taken as the parent of one known child:
// /tmp/a/registry gives /tmp/a.
QString privateRoot() { return QFileInfo(qEnvironmentVariable("FERLAN_REGISTRY_DIR")).path(); }

TEST(PrivateFolders, EveryFolderIsTheProcessOwnAndClosedToOthers)
{
    const QString root = privateRoot();
    ASSERT_FALSE(root.isEmpty());
    EXPECT_TRUE(QFileInfo(root).fileName().startsWith("ferlan-test-")) << root.toStdString();
    EXPECT_FALSE(root.startsWith(QDir::homePath() + "/.")) << "never under the user's own dot folders";
    EXPECT_EQ(QDir::homePath(), root + "/home") << "the home folder is the process's own too";
    for (const char* name : kPrivateVariables) {
        SCOPED_TRACE(name);
        const QString path = qEnvironmentVariable(name);
        EXPECT_EQ(QFileInfo(path).path(), root);
        struct stat st {};
        // An assertion, since a failed stat would leave `st` zeroed and the two mode checks below
        // would say nothing.
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        // No bit for the group or for others: 0700 & 0077 is 0, while 0755 & 0077 leaves 0055 and
        // fails.
        EXPECT_EQ(st.st_mode & 0077, 0u);
    }
    EXPECT_EQ(qEnvironmentVariable("QT_QPA_PLATFORM"), "offscreen");
}

TEST(PrivateFolders, UserLocationsResolveInsideThem)
{
    const QString root = privateRoot();
    EXPECT_TRUE(QDir::tempPath().startsWith(root));
    EXPECT_TRUE(platform::registryHiveFile(platform::HKEY::HKEY_CURRENT_USER).startsWith(root));
    EXPECT_TRUE(platform::registryHiveFile(platform::HKEY::HKEY_LOCAL_MACHINE).startsWith(root));
    EXPECT_TRUE(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).startsWith(root));
    EXPECT_TRUE(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).startsWith(root));
    EXPECT_TRUE(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation).startsWith(root));
}

// A test that takes a folder away in its tear-down...
TEST(PrivateFolders, ATestMayUnsetAFolder)
{
    // Left unset on purpose. googletest runs a suite's tests in the order of their definition by
    // default, so this one must stay ahead of the test that looks for both variables.
    qunsetenv("FERLAN_REGISTRY_DIR");
    qunsetenv("XDG_CONFIG_HOME");
    SUCCEED();
}

// ...does not hand the real ones to the next test of the same process.
TEST(PrivateFolders, TheNextTestHasThemBack)
{
    // Nothing here sets the variables: the listener in test_main.cpp applied them again as this
    // test started.
    EXPECT_FALSE(qEnvironmentVariable("FERLAN_REGISTRY_DIR").isEmpty());
    EXPECT_FALSE(qEnvironmentVariable("XDG_CONFIG_HOME").isEmpty());
}

} // namespace
