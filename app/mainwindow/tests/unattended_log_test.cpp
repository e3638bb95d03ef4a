// The reports of a run without a user go into the active project's log; those
// made before a project was active wait for it.
#include "mainwindow/command_line.h"
#include "mainwindow/unattended_log.h"

#include "platform/dialogs/task_dialog.h"
#include "platform/dialogs/unattended.h"
#include "platform/testing/test_application.h"
#include "projectwindow/log_dial.h"
#include "projectwindow/mdi_child.h"

#include <gtest/gtest.h>
#include <memory>

using namespace fer;

namespace {

// The sink asks its function for the project each time. While that gives null, lines are held;
// Flush hands them over once there is one, ahead of any later line.
TEST(UnattendedLog, LinesWaitForAProjectThenGoIntoItsLog)
{
    platform::test_support::app();
    TMDIChild* active = nullptr;
    // Captures the variable by reference, so setting active further down is enough for the sink to
    // see the project.
    TUnattendedLog sink([&active]() -> TProjectDocument* { return active; });
    sink.Install();
    platform::Unattended::setActive(true);
    platform::TTaskDialog box;
    box.Content = QStringLiteral("Erreur de lecture du fichier de configuration");
    // Comes back without a user because unattended mode is on; the dialog and its answer become
    // one line.
    box.Execute();
    EXPECT_EQ(sink.Waiting().size(), 1);

    auto doc = std::make_unique<TMDIChild>();
    TLogDial log;
    log.CurDoc = doc.get();
    doc->SetLogDial(&log);
    active = doc.get();
    EXPECT_TRUE(sink.Flush());
    platform::Unattended::line(QStringLiteral("Exemple.afr : 7 circuits calculés"));
    // The mode and the installed sink outlast this test unless both are undone here.
    platform::Unattended::setActive(false);
    sink.Uninstall();
    EXPECT_TRUE(sink.Waiting().isEmpty());
    // A dialog is logged with its kind and the answer given, a plain line as it stands.
    EXPECT_EQ(log.Lines(), (QStringList{QStringLiteral("message: Erreur de lecture du fichier de configuration -> OK"),
                                        QStringLiteral("Exemple.afr : 7 circuits calculés")}));
}

// Either condition is enough: the /C=Y switch in any case of letters, or a platform without a
// screen. The value must be exactly Y, so YES does not count.
TEST(UnattendedLog, BatchRunsAndScreenlessStartsAreUnattended)
{
    const QString program = QStringLiteral("/opt/ferlan/bin/Pravelo");
    const QString file = QStringLiteral("/p/Exemple.afr");
    EXPECT_TRUE(IsUnattendedRun({program, file, QStringLiteral("/c=y")}, QStringLiteral("xcb")));
    EXPECT_FALSE(IsUnattendedRun({program, file, QStringLiteral("/C=YES")}, QStringLiteral("xcb")));
    EXPECT_FALSE(IsUnattendedRun({program, file}, QStringLiteral("wayland")));
    EXPECT_TRUE(IsUnattendedRun({program}, QStringLiteral("offscreen")));
    EXPECT_TRUE(IsUnattendedRun({program, file}, QStringLiteral("minimal")));
}

// Here both conditions must hold together, so each row that lacks the switch or has a real screen
// expects false.
TEST(UnattendedLog, OnlyABatchRunWithoutAScreenGoesUnpainted)
{
    const QString program = QStringLiteral("/opt/ferlan/bin/Pravelo");
    const QString file = QStringLiteral("/p/Exemple.afr");
    const QString batch = QStringLiteral("/C=Y");
    const struct {
        QStringList arguments;
        const char* platform;
        bool unwatched;
    } cases[] = {
        {{program, file, batch, QStringLiteral("/SAVE=Y")}, "offscreen", true},
        {{program, file, QStringLiteral("/c=y")}, "minimal", true},
        // A batch run on a screen may be watched.
        {{program, file, batch}, "xcb", false},
        {{program, file, batch}, "wayland", false},
        // A screenless start that is no batch run still paints (its windows may be grabbed).
        {{program, file}, "offscreen", false},
        {{program}, "offscreen", false},
        {{program, file, QStringLiteral("/C=YES")}, "offscreen", false},
    };
    // The arguments and platform are printed on failure, since the rows have no names.
    for (const auto& c : cases)
        EXPECT_EQ(IsUnwatchedRun(c.arguments, QString::fromLatin1(c.platform)), c.unwatched)
            << c.arguments.join(QLatin1Char(' ')).toStdString() << " on " << c.platform;
}

} // namespace
