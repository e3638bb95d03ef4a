// The program ends with its main window: the windows it opened close with
// it, and a later start no longer hands its files over to this process.
#include "main_window_fixture.h"

#include "compare/forms/compare_window.h"
#include "helpers/instance_check.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fer {
namespace {

using test_support::ShownMainWindowFixture;

class ProgramEnd : public ShownMainWindowFixture {};

TEST_F(ProgramEnd, ClosingTheMainWindowClosesTheComparisonWindowAndTheInstanceCheck)
{
    QTemporaryDir instances;
    qputenv("FERLAN_INSTANCE_DIR", QFile::encodeName(instances.path()));
    // This process is the first instance: it listens for later starts.
    ASSERT_FALSE(CheckOtherInstance({QStringLiteral("/opt/ferlan/bin/Pravelo")}));
    const QStringList before = QDir(instances.path()).entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot);
    ASSERT_FALSE(before.isEmpty());

    TCompareWindow* comparison = CompareWindow();
    comparison->show();
    ASSERT_TRUE(comparison->isVisible());
    ASSERT_TRUE(window->close());
    EXPECT_FALSE(comparison->isVisible());
    // The socket a later start would hand its command line to is gone.
    const QStringList after = QDir(instances.path()).entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot);
    EXPECT_LT(after.size(), before.size()) << before.join(' ').toStdString() << " / " << after.join(' ').toStdString();
    CloseInstanceCheck();
    qunsetenv("FERLAN_INSTANCE_DIR");
}

} // namespace
} // namespace fer
