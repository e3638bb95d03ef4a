// Outside programs started and waited for: the symbol editor found through
// the maker's values or the registered programs, its exchange file, the
// arguments of each kind, and the end handler that runs once.
#include "mainwindow/launch_wait.h"
#include "mainwindow/symbol_editor.h"

#include "platform/rtl/ini_file.h"
#include "platform/testing/test_application.h"
#include "platform/testing/state_wait.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(SymbolEditor, TheMakersEditorElseTheRegisteredOnes)
{
    QMap<QString, QString> maker, apps;
    QStringList files;
    const auto find = [&](bool useDevuDora32) {
        return FindSymbolEditor(
            useDevuDora32, [&](const QString& name, const QString&) { return maker.value(name); },
            [&](const QString& program) { return apps.value(program); },
            [&](const QString& f) { return files.contains(f); });
    };
    EXPECT_TRUE(find(true).path.isEmpty());
    maker["PathInstall"] = "/opt/editor";
    files << "/opt/editor/RuDize32.exe";
    TSymbolEditor e = find(true);
    EXPECT_EQ(e.path, QStringLiteral("/opt/editor/RuDize32.exe"));
    EXPECT_TRUE(e.devuDora32);
    // Registered by the maker but its program gone: the registered programs.
    files.clear();
    apps["RuDize32.exe"] = "/usr/lib/rudize/RuDize32.exe";
    apps["DevuDora3.exe"] = "/usr/lib/devu/DevuDora3.exe";
    files << apps["RuDize32.exe"] << apps["DevuDora3.exe"];
    e = find(true);
    EXPECT_EQ(e.path, apps["RuDize32.exe"]);
    EXPECT_TRUE(e.devuDora32);
    // Without the database editor allowed, only the older editor is looked at.
    e = find(false);
    EXPECT_EQ(e.path, apps["DevuDora3.exe"]);
    EXPECT_FALSE(e.devuDora32);
}

TEST(LaunchWait, TheArgumentsOfEachKind)
{
    TLaunchSettings s;
    s.languageShort = "FRA";
    s.drawingModuleArguments = {"/A=\"Pravelo\""};
    EXPECT_EQ(LaunchArguments(2, s, "/tmp/BoxHT.ini", {}),
              QStringList({"/A=Ferlan5.exe", "/L=FRA", "/MUET=N", "/COM=Y", "/CHEM=/tmp/BoxHT.ini"}));
    // A launch without a file passes an empty "/CHEM".
    EXPECT_EQ(LaunchArguments(2, s, QString(), {}).last(), QStringLiteral("/CHEM="));
    EXPECT_EQ(LaunchArguments(1, s, "/tmp/a.wmf", {}), QStringList({"/tmp/a.wmf", "/A=\"Pravelo\""}));
    EXPECT_TRUE(LaunchArguments(3, s, "/tmp/a", {}).isEmpty());
    s.devuDora32 = true;
    EXPECT_EQ(LaunchArguments(0, s, {}, "/tmp/RuDize.cfg"), QStringList({"/Cfg=/tmp/RuDize.cfg"}));
}

TEST(LaunchWait, TheExchangeFileSaysWhichLibraryAndTheEndRunsOnceWhenTheEditorIsMissing)
{
    platform::test_support::app();
    QTemporaryDir dir;
    TLaunchSettings s;
    s.devuDora32 = true;
    s.language = "Français";
    s.configFolder = dir.path() + "/Config/";
    s.tempRoot = dir.path() + "/tmp/";
    s.shiftHeld = true;
    const QString library = dir.path() + "/Pravelo1.bib";
    QFile f(library);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    const QString exchange = WriteSymbolEditorExchange(s, library, false);
    ASSERT_FALSE(exchange.isEmpty());
    {
        const platform::TIniFile ini(exchange, false);
        EXPECT_TRUE(ini.ReadBool("Flags", "Ferlan", false));
        EXPECT_FALSE(ini.ReadBool("Flags", "Short", true));
        EXPECT_TRUE(ini.ReadBool("Flags", "BibStandard", false));
        EXPECT_TRUE(ini.ReadBool("Flags", "BibSys", false)); // Shift held
        EXPECT_EQ(ini.ReadString("Paths", "Doc", QString()), library);
        EXPECT_EQ(ini.ReadString("Flags", "Version", QString()), QStringLiteral("5.9"));
    }

    // A program that does not exist: its failure told, the end once, the
    // exchange file gone, the library unchanged.
    int ends = 0;
    bool changed = true;
    QString error;
    TLaunchWait::Creer(dir.path() + "/absent/RuDize32.exe", library, 0, nullptr, s,
                       [&](TLaunchWait& launch, bool fileChanged) {
                           ++ends;
                           changed = fileChanged;
                           error = launch.StartError();
                       });
    platform::test_support::EventsUntil([&ends] { return ends > 0; });
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(changed);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(s.tempRoot + "RuDize.cfg"));

    // A program that edits the file: the end is told it changed.
    TLaunchWait::StartHook = [&](const QString&, const QStringList&) {
        QFile edited(library);
        EXPECT_TRUE(edited.open(QIODevice::WriteOnly | QIODevice::Append));
        edited.write("symbols");
        edited.close();
        edited.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
        return true;
    };
    ends = 0;
    TLaunchWait::Creer("/opt/editor/RuDize32.exe", library, 0, nullptr, s,
                       [&](TLaunchWait&, bool fileChanged) {
                           ++ends;
                           changed = fileChanged;
                       });
    platform::test_support::EventsUntil([&ends] { return ends > 0; });
    TLaunchWait::StartHook = nullptr;
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(changed);
}

} // namespace
