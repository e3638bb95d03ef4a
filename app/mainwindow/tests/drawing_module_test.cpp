// The drawing module's lookup and its start arguments.
#include "main_window_fixture.h"
#include "mainwindow/drawing_module.h"

#include <QAction>

#include <QHash>
#include <QSet>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Exercises a lookup that takes two callbacks, one giving the path registered under a key and one
// telling whether a file exists, so the table cases supply both from memory. The path and variant
// flag it returns are also the input from which the start arguments are built. The window test
// then covers the command when no module is found.
const QString kModuleKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\FerDessModule.exe");
const QString kPlainKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\FerDess.exe");

TEST(DrawingModule, TheModuleVariantFirstThenThePlainProgramAndOnlyFilesThatExist)
{
    struct Case {
        const char* label;
        // A key absent here reads as a null string through value(), which stands for an
        // unregistered program.
        QHash<QString, QString> registered;
        // Kept apart from the registrations so that a stale one can be tested: with both keys
        // registered but only /opt/d/FerDess.exe here, the lookup must pass over the module and
        // return the plain path with variant false.
        QSet<QString> files;
        QString path;
        bool variant;
    } cases[] = {
        {"nothing registered", {}, {}, QString(), false},
        {"module", {{kModuleKey, "/opt/d/FerDessModule.exe"}}, {"/opt/d/FerDessModule.exe"}, "/opt/d/FerDessModule.exe", true},
        {"module missing, plain there",
         {{kModuleKey, "/opt/d/FerDessModule.exe"}, {kPlainKey, "/opt/d/FerDess.exe"}},
         {"/opt/d/FerDess.exe"},
         "/opt/d/FerDess.exe",
         false},
        {"both there", {{kModuleKey, "/m"}, {kPlainKey, "/p"}}, {"/m", "/p"}, "/m", true},
        {"registered but gone", {{kModuleKey, "/m"}, {kPlainKey, "/p"}}, {}, QString(), false},
    };
    for (const Case& c : cases) {
        const TDrawingModule m = FindDrawingModule([&](const QString& key) { return c.registered.value(key); },
                                                   [&](const QString& file) { return c.files.contains(file); });
        EXPECT_EQ(m.path, c.path) << c.label;
        EXPECT_EQ(m.moduleVariant, c.variant) << c.label;
    }
}

TEST(DrawingModule, OnAFreshMachineNothingIsRegistered)
{
    // Without callbacks the lookup uses its defaults, so this holds only where those find no
    // program.
    EXPECT_TRUE(FindDrawingModule().path.isEmpty());
}

TEST(DrawingModule, OnlyTheModuleVariantFromVersion44GetsItsName)
{
    const TDrawingModule module{QStringLiteral("/opt/d/FerDessModule.exe"), true};
    const TDrawingModule plain{QStringLiteral("/opt/d/FerDess.exe"), false};
    struct Case {
        TDrawingModule m;
        // A comma separates like a dot: "4,6" passes the 4.4 threshold, while "4.3.9" falls below
        // it.
        const char* version;
        QStringList args;
    } cases[] = {
        {module, "4.4.0.12", {QStringLiteral("/A=FerDessModule.exe")}},
        {module, "5.0", {QStringLiteral("/A=FerDessModule.exe")}},
        {module, "4,6", {QStringLiteral("/A=FerDessModule.exe")}},
        {module, "4.3.9", {}},
        {module, "", {}}, // unreadable: 0
        {module, "x", {}},
        {plain, "6.0", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DrawingModuleArguments(c.m, QString::fromLatin1(c.version)), c.args) << c.version;
}

using DrawingModuleWindow = fer::test_support::ShownMainWindowFixture;

TEST_F(DrawingModuleWindow, WithoutARegisteredModuleTheCommandStaysHiddenAndStartsNothing)
{
    EXPECT_TRUE(window->UtilitaireFerlanDessin().isEmpty());
    QAction* command = window->Command(QStringLiteral("ActDispFerDess"));
    // Asserted, not expected, because the lines below dereference the pointer.
    ASSERT_NE(command, nullptr);
    EXPECT_FALSE(command->isVisible());
    EXPECT_FALSE(command->isEnabled());
    // Called directly, so the disabled action does not shield it: the method itself must report
    // that nothing started.
    EXPECT_FALSE(window->ActDispFerDessExecute());
}

} // namespace
