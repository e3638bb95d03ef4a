/*
 * Checks that a command line can be packed into one comma-text string and unpacked again, and that
 * a first instance finds neither another one nor a command line waiting for it.
 */
#include "helpers/instance_check.h"
#include "helpers/program_identity.h"
#include "platform/testing/test_application.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(InstanceCheck, CommandLineRoundTripsThroughCommaText)
{
    // The arguments hold the characters that need quoting in comma text: a space, a comma and a
    // double quote.
    const QStringList args = {QStringLiteral("/opt/Ferlan BT/bin/Pravelo"), QStringLiteral("/tmp/a b.afr"),
                              QStringLiteral("/tmp/x,y.afr"), QStringLiteral("/AFR=/m.afr"), QStringLiteral("say\"q")};
    const QString line = BuildCommandLine(args);
    EXPECT_TRUE(line.startsWith(QStringLiteral("\"/opt/Ferlan BT/bin/Pravelo\" ")));
    platform::TStringList l;
    l.SetCommaText(line);
    EXPECT_EQ(l.items(), args);
}

TEST(InstanceCheck, FirstInstanceHasAnEmptyBlock)
{
    platform::test_support::app();
    QTemporaryDir dir;
    qputenv("FERLAN_INSTANCE_DIR", dir.path().toLocal8Bit());
    InitProgramIdentity();
    EXPECT_TRUE(InstanceBlockName().endsWith(QStringLiteral("5.16")));
    EXPECT_FALSE(CheckOtherInstance({QStringLiteral("helpers_tests")}));
    EXPECT_FALSE(OtherInstanceRunning);
    platform::TStringList l;
    // The stale entry shows that the list is emptied, not merely left alone.
    l.Add(QStringLiteral("stale"));
    GetInstanceCmdLine(&l);
    EXPECT_EQ(l.Count(), 0);
    GetInstanceCmdLine(nullptr); // no list: nothing happens
    // Closed while the temporary directory still exists and the variable still points to it.
    CloseInstanceCheck();
    qunsetenv("FERLAN_INSTANCE_DIR");
}

} // namespace
