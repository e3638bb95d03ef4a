// The outside DWG editor's data folder from its registry keys.
#include "mainwindow/dwg_editor_folder.h"
#include "platform/registry/registry.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;
using platform::HKEY;

namespace {

// Checks how DwgEditorDataFolder picks the data folder for a language. The fixture points the
// registry at a temporary directory through an environment variable, set before each test and
// removed after it, so the keys start out absent. The single test adds keys one at a time without
// removing any, so each expectation depends on the writes above it.
class DwgEditor : public ::testing::Test {
protected:
    void SetUp() override { qputenv("FERLAN_REGISTRY_DIR", m_dir.path().toLocal8Bit()); }
    void TearDown() override { qunsetenv("FERLAN_REGISTRY_DIR"); }
    static void write(HKEY root, const QString& key, const QString& name, const QString& value)
    {
        platform::TRegistry reg(root);
        ASSERT_TRUE(reg.OpenKey(key, true));
        reg.WriteString(name, value);
    }
    QTemporaryDir m_dir;
};

TEST_F(DwgEditor, TheOldKeyComesFirstThenTheCurrentVersion)
{
    EXPECT_EQ(DwgEditorDataFolder(QStringLiteral("FRA")), QString());
    write(HKEY::HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Orvo\\Zelvo\\DwgEditor"),
          QStringLiteral("CurrentVersion"), QStringLiteral("2.0"));
    write(HKEY::HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Orvo\\Zelvo\\DwgEditor\\2.0\\FRA"),
          QStringLiteral("DATA"), QStringLiteral("/opt/dwg/data"));
    // CurrentVersion "2.0" names the subkey that is read, and the stored "/opt/dwg/data" comes
    // back with a slash added.
    EXPECT_EQ(DwgEditorDataFolder(QStringLiteral("FRA")), QStringLiteral("/opt/dwg/data/"));
    EXPECT_EQ(DwgEditorDataFolder(QStringLiteral("DEU")), QString());
    write(HKEY::HKEY_LOCAL_MACHINE, QStringLiteral("ORVO\\DwgEditor\\1.1\\FRA"), QStringLiteral("DATA"),
          QStringLiteral("/old/data/"));
    EXPECT_EQ(DwgEditorDataFolder(QStringLiteral("FRA")), QStringLiteral("/old/data/"));
    // Both roots now hold the 1.1 key, and the current user's wins over the machine's.
    write(HKEY::HKEY_CURRENT_USER, QStringLiteral("ORVO\\DwgEditor\\1.1\\FRA"), QStringLiteral("DATA"),
          QStringLiteral("/mine"));
    EXPECT_EQ(DwgEditorDataFolder(QStringLiteral("FRA")), QStringLiteral("/mine/"));
}

} // namespace
