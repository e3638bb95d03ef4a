/*
 * Checks how start arguments are sorted into project files and switches, how a line handed over by
 * another start reaches the main window, and where the folders lie by default. The parsing tests
 * build their argument list through one helper and read the parsed fields directly. The window
 * test goes the longer way: the line is built as text, split again, processed, and read back as
 * pending files. That test also sets an environment variable and opens the instance check, both
 * shared by the whole process, and undoes them at its end.
 */
#include "helpers/instance_check.h"
#include "helpers/program_identity.h"
#include "mainwindow/command_line.h"
#include "services/folders.h"
#include "mainwindow/main_window.h"
#include "platform/testing/test_application.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// The order is kept, which matters because the program's own path is expected as the first item.
platform::TStringList items(const QStringList& l)
{
    platform::TStringList out;
    for (const QString& s : l)
        out.Add(s);
    return out;
}

TEST(CommandLine, FilesAndSwitches)
{
    EXPECT_TRUE(IsProgramSwitch(QStringLiteral("/AFR=x")));
    EXPECT_TRUE(IsProgramSwitch(QStringLiteral("/c=Y")));
    // An absolute path starts with a slash just as a switch does. "/Cables/a.afr" even starts like
    // "/C=Y", but has no equals sign after the letter.
    EXPECT_FALSE(IsProgramSwitch(QStringLiteral("/home/user/a.afr")));
    EXPECT_FALSE(IsProgramSwitch(QStringLiteral("/Cables/a.afr")));
    const TCommandLine c = ParseCommandLine(
        items({QStringLiteral("/opt/bin/Pravelo"), QStringLiteral("/home/u/b.afr"), QStringLiteral("/AFR=/m/model.afr"),
               QStringLiteral("/FBIM=/x/site.csv"), QStringLiteral("/C=Y"), QStringLiteral("/home/u/a.afr")}),
        QStringLiteral("/opt/bin/Pravelo"));
    // The files keep the order of the line. The /AFR value goes to templateFile alone although it
    // ends in .afr, and "/C=Y" leaves no file behind.
    EXPECT_EQ(c.files, (QStringList{QStringLiteral("/home/u/b.afr"), QStringLiteral("/home/u/a.afr")}));
    EXPECT_EQ(c.templateFile, QStringLiteral("/m/model.afr"));
    EXPECT_EQ(c.bimFile, QStringLiteral("/x/site.csv"));
}

// A start of another installation of the program hands over its own path first.
TEST(CommandLine, TheProgramOfAnotherInstallationIsNoFile)
{
    QTemporaryDir dir;
    const QString other = dir.filePath(QStringLiteral("Pravelo"));
    QFile program(other);
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    // The path differs from the program path passed to the parser, so comparing the two cannot
    // drop it; what marks it is being an executable file of the program's name in first place.
    ASSERT_TRUE(QFile::setPermissions(other, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const TCommandLine c =
        ParseCommandLine(items({other, QStringLiteral("/home/u/a.afr")}), QStringLiteral("/opt/bin/Pravelo"));
    EXPECT_EQ(c.files, (QStringList{QStringLiteral("/home/u/a.afr")}));
    // A project of that name later on the line is still opened.
    const TCommandLine d = ParseCommandLine(items({QStringLiteral("/opt/bin/Pravelo"), other}),
                                            QStringLiteral("/opt/bin/Pravelo"));
    EXPECT_EQ(d.files, (QStringList{other}));
}

TEST(MainWindow, ForwardedCommandLinesBecomePendingFiles)
{
    platform::test_support::app();
    QTemporaryDir dir;
    qputenv("FERLAN_INSTANCE_DIR", dir.path().toLocal8Bit());
    InitProgramIdentity();
    ASSERT_FALSE(CheckOtherInstance({QCoreApplication::applicationFilePath()}));
    TMainFerlan5 window;
    QObject::connect(&instanceNotifier(), &InstanceNotifier::InstanceMessage, &window, &TMainFerlan5::AppHook);
    // The hook with nothing pending (a message that finds the block emptied).
    window.AppHook();
    EXPECT_EQ(window.PendingFiles(), nullptr);
    platform::TStringList line;
    line.SetCommaText(BuildCommandLine({QCoreApplication::applicationFilePath(), QStringLiteral("/p/z.afr"),
                                        QStringLiteral("/p/a b.afr"), QStringLiteral("/p/z.afr")}));
    window.ProcessCommandLine(line);
    ASSERT_NE(window.PendingFiles(), nullptr);
    // The line names z.afr twice and before "a b.afr": the result is sorted, holds each file once,
    // keeps the name with a space whole and leaves out the program's path.
    EXPECT_EQ(window.PendingFiles()->items(), (QStringList{QStringLiteral("/p/a b.afr"), QStringLiteral("/p/z.afr")}));
    CloseInstanceCheck();
    qunsetenv("FERLAN_INSTANCE_DIR");
}

TEST(Folders, DefaultsLieInTheDataFolder)
{
    platform::test_support::app();
    TFolders f;
    EXPECT_TRUE(f.GetRepCFG().endsWith(QStringLiteral("/share/ferlan/Config/")));
    EXPECT_TRUE(f.GetRepBase().endsWith(QStringLiteral("/share/ferlan/Base/")));
    QString folios;
    f.GetRepFolios(folios);
    EXPECT_TRUE(folios.endsWith(QStringLiteral("/Folios/")));
    EXPECT_EQ(f.Folder(QStringLiteral("NONE")), QString());
    // The key is given in lower case and the folder without a final slash; GetRepCFG still finds
    // it and returns it with the slash added.
    f.SetFolder(QStringLiteral("cfg"), QStringLiteral("/tmp/cfg"));
    EXPECT_EQ(f.GetRepCFG(), QStringLiteral("/tmp/cfg/"));
    QString model;
    f.GetModelAfrFileName(model);
    EXPECT_EQ(model, f.ProgramFolder() + QStringLiteral("ModelAfr.cfg"));
}

} // namespace
