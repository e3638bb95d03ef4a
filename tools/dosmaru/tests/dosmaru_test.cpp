#include "user_files.h"
#include "user_files_switches.h"

#include "platform/registry/registry.h"
#include "records/certify.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

using namespace dosmaru;

namespace {

void writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A settings file whose header names version.revision, then some settings.
QByteArray settingsFile(int version, int revision, const char* signature = "kW5")
{
    fer::TCertify header;
    std::memset(&header, 0, sizeof header);
    std::memcpy(&header.Signature, signature, 4);
    header.Version = std::uint8_t(version);
    header.Revision = std::uint8_t(revision);
    QByteArray data(reinterpret_cast<const char*>(&header), sizeof header);
    data += QByteArray("user settings ") + QByteArray::number(version) + "." + QByteArray::number(revision);
    return data;
}

void setInstalledVersion(const QString& version, const QString& revision)
{
    platform::TRegistry reg(platform::HKEY::HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey("Software\\Lumet\\pravelo\\" + version + "\\", true));
    reg.WriteString("Version", version);
    reg.WriteString("Revision", revision);
}

QString lastVersion()
{
    platform::TRegistry reg(platform::HKEY::HKEY_LOCAL_MACHINE);
    return reg.OpenKeyReadOnly("Software\\Lumet\\pravelo\\5.16\\") ? reg.ReadString("LastVersion") : QString();
}

int runProgram(const QStringList& arguments)
{
    QProcess p;
    p.start(QStringLiteral(FERLAN_STAGE_DIR) + "/bin/Dosmaru", arguments);
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    return p.exitCode();
}

// The configuration folder of one language as an installation leaves it.
struct Installation {
    QTemporaryDir tmp;
    QString cfg() const { return tmp.path() + "/FRA/CFG"; }
    QString user() const { return tmp.path() + "/FRA/UserFiles"; }
    Installation()
    {
        writeFile(cfg() + "/pravelo.wpa", settingsFile(5, 16));
        writeFile(cfg() + "/pravelo.fbt", "blocks");
        writeFile(cfg() + "/Options.ini", "[Options]\nA=1\n");
        writeFile(cfg() + "/Impression.INI", "[Print]\nB=2\n");
        writeFile(cfg() + "/notes.txt", "not a user file");
    }
    QStringList args(const QString& version, const QString& op) const
    {
        return {"/P=pravelo", "/V=" + version, "/L=FRA", "/D=" + tmp.path(), "/F=.ini,.wpa", "/T=" + op};
    }
};

QStringList files(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

TEST(DosmaruSwitches, NamesWithoutCaseValuesWithTheirs)
{
    TSwitches s;
    EXPECT_FALSE(s.ReadSwitches({}));
    ASSERT_TRUE(s.ReadSwitches({"/p=Pravelo", "/D=/home/Léa/Données Mixtes", "/t=s", "/F=.ini,.Wpa"}));
    EXPECT_EQ(s.Value("/P"), QString("Pravelo"));
    EXPECT_EQ(s.Value("/d"), QString("/home/Léa/Données Mixtes"));
    EXPECT_EQ(s.Value("/T"), QString("s"));
    EXPECT_EQ(s.Value("/F"), QString(".ini,.Wpa"));
    EXPECT_EQ(s.Value("/V"), QString());
}

TEST(DosmaruSwitches, ListsVersionKeysAndRoots)
{
    EXPECT_EQ(ListItems(""), QStringList({"?"}));
    EXPECT_EQ(ListItems("FRA,ENG"), QStringList({"FRA", "ENG"}));
    EXPECT_EQ(ListItems(".ini,,.wpa"), QStringList({".ini", "", ".wpa"}));
    EXPECT_EQ(ListItems("FRA\r,ENG\r\r,"), QStringList({"FRA", "ENG\r", ""}));
    const struct {
        const char* version;
        const char* key;
    } keys[] = {{"5.16.0.21", "5.16"}, {"5.16", "5.16"}, {"5", "5"}, {"5.16.3", "5.16"}};
    for (const auto& c : keys)
        EXPECT_EQ(VersionKey(c.version), QString(c.key)) << c.version;
    EXPECT_EQ(ProductRoot("PRAVELO"), QString("Software\\Lumet\\"));
    EXPECT_EQ(ProductRoot("venthor"), QString("Software\\KRDL\\"));
    EXPECT_EQ(ProductRoot("autre"), QString("Software\\Orvo\\"));
}

TEST(DosmaruRestore, RecordedVersionAgainstTheInstalledOne)
{
    const struct {
        const char* last;
        const char* installing;
        bool allowed;
    } cases[] = {
        {"5.16.21", "5.16.210.3", true},  // 210 cut to 21
        {"5.16.21", "5.17.0.1", false},   // a newer minor version
        {"5.16.21", "5.16.22.0", false},
        {"5.16.3", "5.16.210.3", true},   // 210 cut to 2
        {"5.16.21", "5.16.9.0", true},    // fewer digits: kept
        {"6.0.0", "5.16.210.3", true},    // a newer major version wins over its minor part
        {"5.15.99", "5.16.0.1", false},
        {"5.16", "5.16.0.1", false},      // fewer than two points
        {"", "5.16.0.1", false},
        {"5.16.x", "5.16.7.1", false},    // no third part read: 0 against the whole build number
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsRestoreAllowed(c.last, c.installing), c.allowed) << c.last << " / " << c.installing;
}

TEST(DosmaruSave, SettingsHeaderBelongsToTheInstalledVersion)
{
    QTemporaryDir tmp;
    const QString file = tmp.path() + "/pravelo.wpa";
    const struct {
        QByteArray contents;
        const char* version;
        bool valid;
    } cases[] = {{settingsFile(5, 16), "5.16.0.21", true},
                 {settingsFile(5, 16), "5.17.0.2", false},
                 {settingsFile(5, 16), "", false},
                 {settingsFile(5, 16), "5.160.1", false},
                 {settingsFile(5, 16, "kW4"), "5.16.0.21", false},
                 {settingsFile(5, 16).left(40), "5.16.0.21", false}};
    for (const auto& c : cases) {
        writeFile(file, c.contents);
        TSwitches s;
        s.ReadSwitches({QString("/V=") + c.version});
        EXPECT_EQ(TUserFiles(s).CheckSettingsHeader(file), c.valid) << c.version;
    }
    TSwitches s;
    s.ReadSwitches({"/V=5.16.0.21"});
    EXPECT_FALSE(TUserFiles(s).CheckSettingsHeader(tmp.path() + "/missing.wpa"));
}

TEST(DosmaruProgram, SaveThenRestoreAroundAnUpdate)
{
    Installation inst;
    setInstalledVersion("5.16", "21");
    const QByteArray wpa = readFile(inst.cfg() + "/pravelo.wpa");
    const QByteArray ini = readFile(inst.cfg() + "/Options.ini");
    const QByteArray INI = readFile(inst.cfg() + "/Impression.INI");

    EXPECT_EQ(runProgram(inst.args("5.16.0.21", "S")), 0);
    EXPECT_EQ(files(inst.user()), QStringList({"Impression.INI", "Options.ini", "pravelo.wpa"}));
    EXPECT_EQ(readFile(inst.user() + "/pravelo.wpa"), wpa);
    EXPECT_EQ(lastVersion(), QString("5.16.21"));

    // The update replaces the configuration.
    writeFile(inst.cfg() + "/pravelo.wpa", settingsFile(5, 17));
    writeFile(inst.cfg() + "/Options.ini", "[Options]\nA=shipped\n");
    const QByteArray shipped = readFile(inst.cfg() + "/pravelo.wpa");

    // The installer of 5.17 has made its key: a version newer than the saved
    // one (its key holds no "LastVersion") restores nothing.
    setInstalledVersion("5.17", "0");
    EXPECT_EQ(runProgram(inst.args("5.17.0.1", "R")), 0);
    EXPECT_EQ(readFile(inst.cfg() + "/pravelo.wpa"), shipped);
    EXPECT_TRUE(QFileInfo(inst.user()).isDir());

    EXPECT_EQ(runProgram(inst.args("5.16.210.3", "r")), 0);
    EXPECT_EQ(readFile(inst.cfg() + "/pravelo.wpa"), wpa);
    EXPECT_EQ(readFile(inst.cfg() + "/Options.ini"), ini);
    EXPECT_EQ(readFile(inst.cfg() + "/Impression.INI"), INI);
    EXPECT_FALSE(QFileInfo::exists(inst.user()));
    EXPECT_EQ(readFile(inst.cfg() + "/notes.txt"), QByteArray("not a user file"));
}

TEST(DosmaruProgram, SettingsOfAnotherVersionLeaveTheSavedFilesAsTheyWere)
{
    Installation inst;
    writeFile(inst.user() + "/pravelo.wpa", "saved before");
    writeFile(inst.user() + "/Options.ini", "saved ini");
    // The configuration now holds a file of 5.16; the installer announces 5.17.
    EXPECT_EQ(runProgram(inst.args("5.17.0.2", "S")), 0);
    EXPECT_EQ(readFile(inst.user() + "/pravelo.wpa"), QByteArray("saved before"));
    EXPECT_EQ(readFile(inst.user() + "/Options.ini"), QByteArray("saved ini"));
    // And an empty version cannot pass the check either.
    EXPECT_EQ(runProgram(inst.args("", "S")), 0);
    EXPECT_EQ(files(inst.user()), QStringList({"Options.ini", "pravelo.wpa"}));
}

TEST(DosmaruProgram, SaveReplacesAnEarlierSaveAndSkipsEmptyKinds)
{
    Installation inst;
    writeFile(inst.user() + "/pravelo.sty", "old style");
    writeFile(inst.user() + "/Ancien.ini", "old");
    EXPECT_EQ(runProgram({"/P=pravelo", "/V=5.16.0.21", "/L=ENG,FRA", "/D=" + inst.tmp.path(), "/F=.wpa,,.fbt",
                          "/T=S"}),
              0);
    EXPECT_EQ(files(inst.user()), QStringList({"pravelo.fbt", "pravelo.wpa"}));
}

TEST(DosmaruProgram, NothingHappensWithoutAnOperationOrARecordedVersion)
{
    Installation inst;
    setInstalledVersion("5.16", "21");
    EXPECT_EQ(runProgram(inst.args("5.16.0.21", "X")), 0);
    EXPECT_FALSE(QFileInfo::exists(inst.user()));
    EXPECT_EQ(lastVersion(), QString());

    // The version key exists but no save recorded a version: nothing is restored.
    writeFile(inst.user() + "/pravelo.wpa", "saved");
    EXPECT_EQ(runProgram(inst.args("5.16.0.21", "R")), 0);
    EXPECT_EQ(readFile(inst.cfg() + "/pravelo.wpa"), settingsFile(5, 16));
    EXPECT_TRUE(QFileInfo::exists(inst.user() + "/pravelo.wpa"));
    EXPECT_EQ(runProgram({}), 0);
}

namespace {

struct TRunResult {
    int code = -1;
    QString err;
};

TRunResult runProgramSaying(const QStringList& arguments, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
                     const QString& program = QStringLiteral(FERLAN_STAGE_DIR) + "/bin/Dosmaru")
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError())};
}

} // namespace

TEST(DosmaruRestore, AFileThatCannotBeCopiedBackKeepsTheSavedFolderAndIsSaid)
{
    Installation inst;
    setInstalledVersion("5.16", "21");
    ASSERT_EQ(runProgram(inst.args("5.16.0.21", "S")), 0);
    const QByteArray saved = readFile(inst.user() + "/pravelo.wpa");
    // The update leaves a folder where the settings file should be.
    QFile::remove(inst.cfg() + "/pravelo.wpa");
    ASSERT_TRUE(QDir().mkpath(inst.cfg() + "/pravelo.wpa"));
    const TRunResult r = runProgramSaying(inst.args("5.16.0.21", "R"));
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains("pravelo.wpa")) << r.err.toStdString();
    // The settings file stays saved; the .ini files copied back are cleared.
    EXPECT_EQ(readFile(inst.user() + "/pravelo.wpa"), saved);
    EXPECT_EQ(files(inst.user()), QStringList({"pravelo.wpa"}));
    EXPECT_EQ(readFile(inst.cfg() + "/Options.ini"), QByteArray("[Options]\nA=1\n"));
}

TEST(DosmaruSwitches, AProductNameIsAPlainName)
{
    for (const char* name : {"pravelo", "Pravelo", "ferlan-solar", "venthor 2"})
        EXPECT_TRUE(IsPlainProductName(name)) << name;
    for (const char* name : {"", ".", "..", "../../../O/victim", "a/b", "a\\b", "C:x"})
        EXPECT_FALSE(IsPlainProductName(name)) << name;
}

// rel-make.sh part 5: "/P=../../../O/victim" moved O's files into CFG (/T=R)
// and deleted them (/T=S).
TEST(DosmaruProgram, AProductNameLeadingOutOfTheDataFolderIsRefused)
{
    QTemporaryDir tmp;
    const QString data = tmp.path() + "/D", outside = tmp.path() + "/O";
    writeFile(data + "/FRA/CFG/pravelo.wpa", settingsFile(5, 16));
    ASSERT_TRUE(QDir().mkpath(data + "/FRA/UserFiles"));
    writeFile(outside + "/victim.wpa", settingsFile(5, 16));
    writeFile(outside + "/victim.fbt", "victim");
    for (const char* op : {"R", "S"}) {
        const TRunResult r = runProgramSaying({"/P=../../../O/victim", "/V=5.16.0.21", "/L=FRA", "/D=" + data, "/F=.wpa,.fbt",
                                        QString("/T=") + op});
        EXPECT_EQ(r.code, 1) << op;
        EXPECT_TRUE(r.err.contains("../../../O/victim")) << r.err.toStdString();
        EXPECT_EQ(files(outside), QStringList({"victim.fbt", "victim.wpa"})) << op;
        EXPECT_EQ(files(data + "/FRA/CFG"), QStringList({"pravelo.wpa"})) << op;
    }
}

TEST(DosmaruProgram, NoLinkIsFollowedOutOfTheDataFolder)
{
    Installation inst;
    setInstalledVersion("5.16", "21");
    QTemporaryDir outside;
    writeFile(outside.path() + "/keep.ini", "outside ini");
    writeFile(outside.path() + "/target.wpa", "outside file");
    // A UserFiles that is a link: the save neither clears nor fills its target.
    ASSERT_TRUE(QFile::link(outside.path(), inst.user()));
    TRunResult r = runProgramSaying(inst.args("5.16.0.21", "S"));
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains("UserFiles")) << r.err.toStdString();
    EXPECT_EQ(files(outside.path()), QStringList({"keep.ini", "target.wpa"}));
    EXPECT_EQ(readFile(outside.path() + "/keep.ini"), QByteArray("outside ini"));

    // A configuration file that is a link to a file outside is not written through.
    QFile::remove(inst.user());
    ASSERT_EQ(runProgram(inst.args("5.16.0.21", "S")), 0);
    QFile::remove(inst.cfg() + "/Options.ini");
    ASSERT_TRUE(QFile::link(outside.path() + "/keep.ini", inst.cfg() + "/Options.ini"));
    r = runProgramSaying(inst.args("5.16.0.21", "R"));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(readFile(outside.path() + "/keep.ini"), QByteArray("outside ini"));
    EXPECT_TRUE(QFileInfo::exists(inst.user() + "/Options.ini"));
}

TEST(DosmaruRestore, ARestoredSettingsFilePassesItsHeaderCheck)
{
    Installation inst;
    setInstalledVersion("5.16", "21");
    ASSERT_EQ(runProgram(inst.args("5.16.0.21", "S")), 0);
    // The saved settings file is now a link to another file of the folder.
    QFile::remove(inst.user() + "/pravelo.wpa");
    ASSERT_TRUE(QFile::link(inst.cfg() + "/notes.txt", inst.user() + "/pravelo.wpa"));
    const TRunResult r = runProgramSaying(inst.args("5.16.0.21", "R"));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(readFile(inst.cfg() + "/pravelo.wpa"), settingsFile(5, 16));
    EXPECT_TRUE(r.err.contains("pravelo.wpa")) << r.err.toStdString();
}

TEST(DosmaruSwitches, ALanguageListLongerThanTheLanguagesThereAreIsRefused)
{
    Installation inst;
    QStringList many;
    for (int i = 0; i < 10000; ++i)
        many << QString("L%1").arg(i);
    const TRunResult r = runProgramSaying(
        {"/P=pravelo", "/V=5.16.0.21", "/L=" + many.join(','), "/D=" + inst.tmp.path(), "/F=.wpa", "/T=S"});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains("10000")) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(inst.user()));
    // The same language many times is one language.
    QStringList same(5000, "FRA");
    EXPECT_EQ(runProgram({"/P=pravelo", "/V=5.16.0.21", "/L=" + same.join(','), "/D=" + inst.tmp.path(), "/F=.wpa",
                          "/T=S"}),
              0);
    EXPECT_EQ(files(inst.user()), QStringList({"pravelo.wpa"}));
}

// The programs and the installation's settings as cmake --install lays them
// out (bin/, etc/registry.ini), with the shipped settings file: the save
// records the version the settings give and the restore takes it.
TEST(DosmaruInstalled, SavesAndRestoresWithTheShippedSettings)
{
    QTemporaryDir root;
    const QString stage = QStringLiteral(FERLAN_STAGE_DIR);
    ASSERT_TRUE(QDir().mkpath(root.path() + "/bin"));
    ASSERT_TRUE(QDir().mkpath(root.path() + "/etc"));
    ASSERT_TRUE(QFile::copy(stage + "/bin/Dosmaru", root.path() + "/bin/Dosmaru"));
    ASSERT_TRUE(QFile::copy(stage + "/etc/registry.ini", root.path() + "/etc/registry.ini"));
    QFile::setPermissions(root.path() + "/etc/registry.ini", QFile::ReadOwner | QFile::WriteOwner);
    const QString data = root.path() + "/data";
    const QString cfg = data + "/FRA/CFG";
    ASSERT_TRUE(QDir().mkpath(cfg));
    ASSERT_TRUE(QFile::copy(stage + "/share/ferlan/Config/Pravelo.wpa", cfg + "/Pravelo.wpa"));
    QFile::setPermissions(cfg + "/Pravelo.wpa", QFile::ReadOwner | QFile::WriteOwner);
    writeFile(cfg + "/Options.ini", "[Options]\nA=user\n");
    const QByteArray wpa = readFile(cfg + "/Pravelo.wpa");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("FERLAN_REGISTRY_DIR"); // the installation's own settings
    const QString program = root.path() + "/bin/Dosmaru";
    const QStringList args = {"/P=Pravelo", "/V=" FERLAN_TEST_PRODUCT_VERSION, "/L=FRA", "/D=" + data,
                              "/F=.wpa,.ini"};
    TRunResult r = runProgramSaying(args + QStringList{"/T=S"}, env, program);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(files(data + "/FRA/UserFiles"), QStringList({"Options.ini", "Pravelo.wpa"}));
    const QString settings = QString::fromUtf8(readFile(root.path() + "/etc/registry.ini"));
    EXPECT_TRUE(settings.contains("LastVersion=sz:" FERLAN_TEST_PRODUCT_VERSION)) << settings.toStdString();

    // The update ships its own files; the restore gives the user's back.
    writeFile(cfg + "/Options.ini", "[Options]\nA=shipped\n");
    r = runProgramSaying(args + QStringList{"/T=R"}, env, program);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(readFile(cfg + "/Options.ini"), QByteArray("[Options]\nA=user\n"));
    EXPECT_EQ(readFile(cfg + "/Pravelo.wpa"), wpa);
    EXPECT_FALSE(QFileInfo::exists(data + "/FRA/UserFiles"));
}
