#include "user_files.h"
#include "user_files_switches.h"

#include "platform/files/durable_file.h"
#include "platform/registry/registry.h"
#include "platform/testing/permission_override.h"
#include "records/certify.h"
#include "records/fixed_part.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>

#include <sys/stat.h>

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

// A settings file whose header names version.revision, then the settings
// blocks of the current layout, a text at their start.
QByteArray settingsFile(int version, int revision, const char* signature = "kW5")
{
    fer::TCertify header;
    std::memset(&header, 0, sizeof header);
    std::memcpy(&header.Signature, signature, 4);
    header.Version = std::uint8_t(version);
    header.Revision = std::uint8_t(revision);
    QByteArray data(reinterpret_cast<const char*>(&header), sizeof header);
    data += QByteArray("user settings ") + QByteArray::number(version) + "." + QByteArray::number(revision);
    data.append(QByteArray(int(fer::fixedpart::kSourceNormaleOffset - data.size()), '\0'));
    return data;
}

void setInstalledVersion(const QString& version, const QString& revision)
{
    platform::TRegistry reg(platform::HKEY::HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey("Software\\Lumet\\pravelo\\" + version + "\\", true));
    reg.WriteString("Version", version);
    reg.WriteString("Revision", revision);
    // As the installer leaves it: no save recorded yet.
    reg.DeleteValue("LastVersion");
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

// Nothing saved (the settings of another version, or of none): said, the
// run fails and no version is recorded for a later restore to trust.
TEST(DosmaruProgram, SettingsOfAnotherVersionLeaveTheSavedFilesAsTheyWere)
{
    Installation inst;
    setInstalledVersion("5.17", "0");
    writeFile(inst.user() + "/pravelo.wpa", "saved before");
    writeFile(inst.user() + "/Options.ini", "saved ini");
    // The configuration now holds a file of 5.16; the installer announces 5.17.
    TRunResult r = runProgramSaying(inst.args("5.17.0.2", "S"));
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains("pravelo.wpa") && r.err.contains("5.17.0.2")) << r.err.toStdString();
    EXPECT_EQ(readFile(inst.user() + "/pravelo.wpa"), QByteArray("saved before"));
    EXPECT_EQ(readFile(inst.user() + "/Options.ini"), QByteArray("saved ini"));
    platform::TRegistry reg(platform::HKEY::HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKeyReadOnly("Software\\Lumet\\pravelo\\5.17\\"));
    EXPECT_EQ(reg.ReadString("LastVersion"), QString());
    // And an empty version cannot pass the check either.
    r = runProgramSaying(inst.args("", "S"));
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(QString::fromUtf8("Rien n'a été sauvegardé"))) << r.err.toStdString();
    EXPECT_EQ(files(inst.user()), QStringList({"Options.ini", "pravelo.wpa"}));
}

TEST(DosmaruProgram, ASaveThatFindsNoConfigurationSaysSoAndRecordsNoVersion)
{
    QTemporaryDir data;
    writeFile(data.path() + "/Config/pravelo.wpa", settingsFile(5, 16));
    setInstalledVersion("5.16", "21");
    const TRunResult r = runProgramSaying({"/P=pravelo", "/V=5.16.0.21", "/L=FRA,ENG", "/D=" + data.path(),
                                           "/F=.ini,.wpa", "/T=S"});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains("FRA, ENG") && r.err.contains(data.path())) << r.err.toStdString();
    EXPECT_EQ(lastVersion(), QString());
    EXPECT_EQ(QDir(data.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList({"Config"}));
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

// A save whose kinds find no file (written without their dots, or unknown)
// saves nothing and leaves the earlier save whole, for the restore to take.
TEST(DosmaruProgram, ASaveThatFindsNoneOfItsKindsLeavesTheEarlierSaveAsItWas)
{
    for (const char* kinds : {"wpa,sty", ".xyz", ""}) {
        SCOPED_TRACE(kinds);
        Installation inst;
        setInstalledVersion("5.16", "21");
        writeFile(inst.user() + "/pravelo.wpa", "saved before");
        writeFile(inst.user() + "/pravelo.sty", "saved style");
        const TRunResult r = runProgramSaying({"/P=pravelo", "/V=5.16.0.21", "/L=FRA", "/D=" + inst.tmp.path(),
                                               QStringLiteral("/F=") + kinds, "/T=S"});
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8("aucun fichier des sortes demandées")) &&
                    r.err.contains(QString::fromUtf8("Rien n'a été sauvegardé")))
            << r.err.toStdString();
        EXPECT_EQ(readFile(inst.user() + "/pravelo.wpa"), QByteArray("saved before"));
        EXPECT_EQ(readFile(inst.user() + "/pravelo.sty"), QByteArray("saved style"));
        EXPECT_EQ(lastVersion(), QString());
    }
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

// Started by hand without a switch: it does nothing and says how it is started.
TEST(DosmaruProgram, WithoutASwitchItSaysHowItIsStartedAndDoesNothing)
{
    Installation inst;
    setInstalledVersion("5.16", "21");
    const TRunResult r = runProgramSaying({});
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Dosmaru /P=<produit>"))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("Rien n'a été fait."))) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(inst.user()));
    EXPECT_EQ(lastVersion(), QString());
}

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
    // The message says why.
    EXPECT_TRUE(r.err.contains(QString::fromUtf8("pravelo.wpa : c'est un dossier"))) << r.err.toStdString();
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

// A link in the configuration whose target does not exist yet is checked
// where it points (through a chain of links too): the restore creates nothing
// outside the data folder. One that points inside is restored as a file.
TEST(DosmaruProgram, ADanglingLinkIsCheckedWhereItPoints)
{
    Installation inst;
    setInstalledVersion("5.16", "21");
    ASSERT_EQ(runProgram(inst.args("5.16.0.21", "S")), 0);
    const QByteArray saved = readFile(inst.user() + "/Options.ini");
    QTemporaryDir outside;
    const QString created = outside.path() + "/created.ini";
    for (const bool chain : {false, true}) {
        QFile::remove(inst.cfg() + "/Options.ini");
        QFile::remove(inst.cfg() + "/hop.lnk");
        if (chain) {
            ASSERT_TRUE(QFile::link(created, inst.cfg() + "/hop.lnk"));
            ASSERT_TRUE(QFile::link(inst.cfg() + "/hop.lnk", inst.cfg() + "/Options.ini"));
        } else {
            ASSERT_TRUE(QFile::link(created, inst.cfg() + "/Options.ini"));
        }
        const TRunResult r = runProgramSaying(inst.args("5.16.0.21", "R"));
        EXPECT_EQ(r.code, 1) << chain;
        EXPECT_TRUE(r.err.contains("Options.ini")) << r.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(created)) << chain;
        EXPECT_EQ(readFile(inst.user() + "/Options.ini"), saved) << chain;
    }
    QFile::remove(inst.cfg() + "/Options.ini");
    QFile::remove(inst.cfg() + "/hop.lnk");
    ASSERT_TRUE(QFile::link(inst.cfg() + "/Ancien.ini", inst.cfg() + "/Options.ini"));
    const TRunResult r = runProgramSaying(inst.args("5.16.0.21", "R"));
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo(inst.cfg() + "/Options.ini").isSymLink());
    EXPECT_EQ(readFile(inst.cfg() + "/Options.ini"), saved);
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
}

// A folder beside the data folder whose name begins like it ("D" and "D2")
// is outside it: a link there is not followed, to an existing file or to one
// the restore would create.
TEST(DosmaruProgram, ALinkIntoASiblingFolderOfALikeNameIsNotFollowed)
{
    Installation inst;
    setInstalledVersion("5.16", "21");
    ASSERT_EQ(runProgram(inst.args("5.16.0.21", "S")), 0);
    const QString sibling = inst.tmp.path() + "2";
    struct Removed {
        QString folder;
        ~Removed() { QDir(folder).removeRecursively(); }
    } removed{sibling};
    writeFile(sibling + "/keep.ini", "sibling ini");
    for (const char* target : {"keep.ini", "created.ini"}) {
        QFile::remove(inst.cfg() + "/Options.ini");
        ASSERT_TRUE(QFile::link(sibling + "/" + target, inst.cfg() + "/Options.ini"));
        const TRunResult r = runProgramSaying(inst.args("5.16.0.21", "R"));
        EXPECT_EQ(r.code, 1) << target;
        EXPECT_TRUE(r.err.contains("Options.ini")) << r.err.toStdString();
        EXPECT_EQ(files(sibling), QStringList({"keep.ini"})) << target;
        EXPECT_EQ(readFile(sibling + "/keep.ini"), QByteArray("sibling ini")) << target;
    }
}

// A file of the first kind that cannot be copied back stops no other: the
// settings file of the kind after it is restored all the same, and the saved
// folder keeps what could not be.
TEST(DosmaruRestore, AKindThatFailsFirstLeavesTheKindsAfterItRestored)
{
    Installation inst;
    setInstalledVersion("5.16", "21");
    ASSERT_EQ(runProgram(inst.args("5.16.0.21", "S")), 0);
    const QByteArray savedSettings = readFile(inst.user() + "/pravelo.wpa");
    // The update leaves a folder where an .ini file (the first kind) should be,
    // and a settings file of its own.
    QFile::remove(inst.cfg() + "/Options.ini");
    ASSERT_TRUE(QDir().mkpath(inst.cfg() + "/Options.ini"));
    writeFile(inst.cfg() + "/pravelo.wpa", settingsFile(5, 16) + "updated");
    const TRunResult r = runProgramSaying(inst.args("5.16.0.21", "R"));
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains("Options.ini")) << r.err.toStdString();
    EXPECT_EQ(readFile(inst.cfg() + "/pravelo.wpa"), savedSettings) << "the settings file restored";
    EXPECT_TRUE(QFileInfo::exists(inst.user() + "/Options.ini")) << "what could not be copied back stays saved";
}

// A saved settings file that does not read whole (cut short) does not
// replace the configuration's.
TEST(DosmaruRestore, ACutSettingsFileIsNotRestored)
{
    Installation inst;
    setInstalledVersion("5.16", "21");
    ASSERT_EQ(runProgram(inst.args("5.16.0.21", "S")), 0);
    const QByteArray configured = readFile(inst.cfg() + "/pravelo.wpa");
    const QByteArray cut = readFile(inst.user() + "/pravelo.wpa").left(100);
    writeFile(inst.user() + "/pravelo.wpa", cut);
    const TRunResult r = runProgramSaying(inst.args("5.16.0.21", "R"));
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains("pravelo.wpa") && r.err.contains("incomplet") && r.err.contains("100 octets"))
        << r.err.toStdString();
    EXPECT_EQ(readFile(inst.cfg() + "/pravelo.wpa"), configured);
    EXPECT_EQ(readFile(inst.user() + "/pravelo.wpa"), cut);
}

// A copy the system refuses (a read-only folder) says the system's reason.
TEST(DosmaruRestore, ACopyThatFailsSaysWhy)
{
    Installation inst;
    setInstalledVersion("5.16", "21");
    ASSERT_EQ(runProgram(inst.args("5.16.0.21", "S")), 0);
    TSwitches s;
    ASSERT_TRUE(s.ReadSwitches(inst.args("5.16.0.21", "R")));
    TUserFiles userFiles(s);
    platform::SetWriteFailureHook([](const QString&) { return EROFS; });
    const bool done = userFiles.Run();
    platform::SetWriteFailureHook({});
    EXPECT_FALSE(done);
    const QString said = userFiles.Errors.join('\n');
    EXPECT_TRUE(said.contains(QString::fromUtf8("Copie impossible de ")) &&
                said.contains(QString::fromUtf8(" : support en lecture seule.")))
        << said.toStdString();
    EXPECT_EQ(files(inst.user()), QStringList({"Impression.INI", "Options.ini", "pravelo.wpa"}));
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

// "/L=../outside" names no language: refused as a name, whatever lies there.
TEST(DosmaruSwitches, ALanguageNameIsAPlainName)
{
    QTemporaryDir tmp;
    const QString data = tmp.path() + "/D";
    writeFile(data + "/FRA/CFG/pravelo.wpa", settingsFile(5, 16));
    writeFile(tmp.path() + "/outside/CFG/pravelo.wpa", settingsFile(5, 16));
    for (const char* language : {"../outside", "FRA/../../outside", ".."}) {
        const TRunResult r = runProgramSaying(
            {"/P=pravelo", "/V=5.16.0.21", QString("/L=") + language, "/D=" + data, "/F=.wpa", "/T=S"});
        EXPECT_EQ(r.code, 1) << language;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8("Nom de langue refusé")) && r.err.contains(language))
            << r.err.toStdString();
        EXPECT_FALSE(r.err.contains("lien")) << r.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(tmp.path() + "/outside/UserFiles")) << language;
    }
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

// The installation as cmake --install lays it out under a prefix: the
// program in bin/, the installation's registry in etc/ (naming the
// language's configuration folder), the shipped settings in
// share/ferlan/Config. The program is run there as the installer runs it.
class DosmaruInstalled : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_prefix = new QTemporaryDir;
        QProcess install;
        install.start(QStringLiteral(FERLAN_TEST_CMAKE_COMMAND),
                      {"--install", QStringLiteral(FERLAN_TEST_BUILD_DIR), "--prefix", s_prefix->path()});
        if (!install.waitForFinished(240000) || install.exitCode() != 0)
            s_error = QString::fromLocal8Bit(install.readAllStandardOutput() + install.readAllStandardError());
    }
    static void TearDownTestSuite()
    {
        delete s_prefix;
        s_prefix = nullptr;
    }
    static QString root() { return s_prefix->path(); }
    static QString data() { return root() + "/share/ferlan"; }
    static QString installedSettings() { return QString::fromUtf8(readFile(root() + "/etc/registry.ini")); }
    static TRunResult run(const QString& languages, const QString& operation,
                          const QString& version = QStringLiteral(FERLAN_TEST_PRODUCT_VERSION))
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("FERLAN_REGISTRY_DIR"); // the installation's own settings
        return runProgramSaying({"/P=pravelo", "/V=" + version, "/L=" + languages, "/D=" + data(), "/F=.ini,.wpa",
                                 "/T=" + operation},
                                env, root() + "/bin/Dosmaru");
    }

    static QTemporaryDir* s_prefix;
    static QString s_error;
};

QTemporaryDir* DosmaruInstalled::s_prefix = nullptr;
QString DosmaruInstalled::s_error;

TEST_F(DosmaruInstalled, SavesAndRestoresTheShippedSettingsByteForByte)
{
    ASSERT_TRUE(s_error.isEmpty()) << s_error.toStdString();
    const QString config = data() + "/Config";
    const QString user = data() + "/UserFiles";
    // What a save takes: the settings file and every ".ini" file there.
    QStringList expected = QDir(config).entryList({"*.ini", "*.INI"}, QDir::Files, QDir::Name);
    ASSERT_TRUE(QFileInfo::exists(config + "/Pravelo.wpa"));
    expected << "Pravelo.wpa";
    expected.sort();
    std::map<QString, QByteArray> before;
    for (const QString& f : expected)
        before[f] = readFile(config + "/" + f);

    TRunResult r = run("FRA,ENG", "S");
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(files(user), expected);
    for (const QString& f : expected)
        EXPECT_EQ(readFile(user + "/" + f), before[f]) << f.toStdString();
    EXPECT_TRUE(installedSettings().contains("LastVersion=sz:" FERLAN_TEST_PRODUCT_VERSION))
        << installedSettings().toStdString();

    // The update ships its own files; the restore gives the user's back, byte for byte.
    for (const QString& f : expected)
        if (f != "Pravelo.wpa")
            writeFile(config + "/" + f, "[Shipped]\nBy=the update\n");
    r = run("FRA,ENG", "R");
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    for (const QString& f : expected)
        EXPECT_EQ(readFile(config + "/" + f), before[f]) << f.toStdString();
    EXPECT_FALSE(QFileInfo::exists(user));
}

// A language the installation has no settings for saves nothing: said, the
// run fails, and no version is recorded.
TEST_F(DosmaruInstalled, ASaveThatFindsNothingSaysSoAndRecordsNoVersion)
{
    ASSERT_TRUE(s_error.isEmpty()) << s_error.toStdString();
    const QString settings = installedSettings();
    const TRunResult r = run("ENG", "S");
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(QString::fromUtf8("rien n'a été sauvegardé"))) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(data() + "/UserFiles"));
    EXPECT_EQ(installedSettings(), settings);
}

namespace {

// The keys "CFG" an installation writes for its languages, removed again
// at the end (the tests share one registry).
struct InstalledLanguages {
    QStringList languages;
    InstalledLanguages(const QStringList& names, const QString& folder) : languages(names)
    {
        platform::TRegistry reg(platform::HKEY::HKEY_LOCAL_MACHINE);
        for (const QString& language : languages) {
            EXPECT_TRUE(reg.OpenKey("Software\\Lumet\\pravelo\\5.16\\" + language + "\\", true));
            reg.WriteString("CFG", folder + "/");
        }
    }
    ~InstalledLanguages()
    {
        platform::TRegistry reg(platform::HKEY::HKEY_LOCAL_MACHINE);
        for (const QString& language : languages)
            reg.DeleteKey("Software\\Lumet\\pravelo\\5.16\\" + language + "\\");
    }
};

void makeFifo(const QString& path)
{
    QFile::remove(path);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
}

} // namespace

// A settings file cut short in the configuration is not saved over the good
// copy saved before: the restore would refuse it, so the save does.
TEST(DosmaruSave, ACutSettingsFileLeavesTheGoodSavedCopy)
{
    Installation inst;
    setInstalledVersion("5.16", "21");
    ASSERT_EQ(runProgram(inst.args("5.16.0.21", "S")), 0);
    const QByteArray good = readFile(inst.user() + "/pravelo.wpa");
    writeFile(inst.cfg() + "/Options.ini", "[Options]\nA=changed\n");
    writeFile(inst.cfg() + "/pravelo.wpa", good.left(200));
    const TRunResult r = runProgramSaying(inst.args("5.16.0.21", "S"));
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(inst.cfg() + "/pravelo.wpa") && r.err.contains("incomplet") &&
                r.err.contains("200 octets"))
        << r.err.toStdString();
    EXPECT_EQ(readFile(inst.user() + "/pravelo.wpa"), good);
    // The saved files go together: the earlier save stays whole.
    EXPECT_EQ(readFile(inst.user() + "/Options.ini"), QByteArray("[Options]\nA=1\n"));
    EXPECT_EQ(lastVersion(), QString("5.16.21"));
}

// The settings file's blocks as far as this version knows their layout:
// the current one and 5.15's; another layout is not judged.
TEST(DosmaruSave, ASettingsFileReadsWholeWhenItHoldsItsLayout)
{
    QTemporaryDir tmp;
    const QString file = tmp.path() + "/pravelo.wpa";
    const struct {
        QByteArray contents;
        bool whole;
        const char* why;
    } cases[] = {
        {settingsFile(5, 16), true, ""},
        {settingsFile(5, 16).left(200), false, "200 octets sur les 18732"},
        {settingsFile(5, 15), true, ""},
        {settingsFile(5, 15).left(18731), false, "18731 octets sur les 18732"},
        {settingsFile(5, 14).left(200), true, ""},
        {settingsFile(5, 16).left(40), false, "40 octets, moins que son en-tête"},
    };
    TSwitches s;
    s.ReadSwitches({"/V=5.16.0.21"});
    const TUserFiles userFiles(s);
    for (const auto& c : cases) {
        writeFile(file, c.contents);
        QString why;
        EXPECT_EQ(userFiles.SettingsFileReadsWhole(file, &why), c.whole) << c.contents.size();
        EXPECT_TRUE(why.contains(c.why)) << why.toStdString();
    }
}

namespace {

// Names beginning with a dot in a folder: the temporaries of a copy cut short.
QStringList temporaries(const QString& folder)
{
    return QDir(folder).entryList({".*"}, QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

// A named pipe is never opened (its opening would wait for a writer), as a
// file to copy or as the file a copy would replace: it is left out and
// named, no temporary is left beside it, the other files are saved or
// restored.
TEST(DosmaruProgram, ANamedPipeIsLeftOutAndNamed)
{
    const struct {
        const char* where; // "cfg" or "user"
        const char* file;
        const char* op;
    } cases[] = {{"cfg", "pravelo.wpa", "S"}, {"cfg", "Options.ini", "S"}, {"user", "pravelo.wpa", "R"},
                 {"user", "Options.ini", "R"},
                 // The file the copy would replace.
                 {"cfg", "Options.ini", "R"}, {"cfg", "pravelo.wpa", "R"}, {"user", "Options.ini", "S"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.where) + "/" + c.file + " /T=" + c.op);
        const bool restore = QString(c.op) == "R";
        const bool target = (QString(c.where) == "cfg") == restore;
        Installation inst;
        setInstalledVersion("5.16", "21");
        if (restore || target) {
            ASSERT_EQ(runProgram(inst.args("5.16.0.21", "S")), 0);
            writeFile(inst.cfg() + "/Impression.INI", "[Print]\nB=shipped\n");
        }
        const QString fifo = (QString(c.where) == "cfg" ? inst.cfg() : inst.user()) + "/" + c.file;
        makeFifo(fifo);
        const TRunResult r = runProgramSaying(inst.args("5.16.0.21", c.op));
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(r.err.contains(fifo) && r.err.contains(QString::fromUtf8("tube nommé"))) << r.err.toStdString();
        EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile()) << "the pipe stays where it was";
        EXPECT_EQ(temporaries(inst.cfg()), QStringList());
        EXPECT_EQ(temporaries(inst.user()), QStringList());
        if (restore) {
            // The other files are back; what was not restored is still in the saved folder.
            EXPECT_EQ(readFile(inst.cfg() + "/Impression.INI"), QByteArray("[Print]\nB=2\n"));
            EXPECT_EQ(QDir(inst.user()).entryList(QDir::Files | QDir::System), QStringList({c.file}));
        } else if (target) {
            // Saved again but the file the pipe stands for.
            EXPECT_EQ(readFile(inst.user() + "/Impression.INI"), QByteArray("[Print]\nB=shipped\n"));
            EXPECT_EQ(readFile(inst.user() + "/pravelo.wpa"), settingsFile(5, 16));
        } else if (QString(c.file) == "Options.ini") {
            // The kind after the one that failed is saved all the same.
            EXPECT_EQ(readFile(inst.user() + "/pravelo.wpa"), settingsFile(5, 16));
            EXPECT_EQ(readFile(inst.user() + "/Impression.INI"), QByteArray("[Print]\nB=2\n"));
            EXPECT_EQ(lastVersion(), QString("5.16.21"));
        } else {
            EXPECT_FALSE(QFileInfo::exists(inst.user()));
            EXPECT_TRUE(r.err.contains(QString::fromUtf8("Rien n'a été sauvegardé"))) << r.err.toStdString();
        }
    }
}

// What a run cannot work on is said with its cause, and the run fails:
// nothing passes in silence.
TEST(DosmaruProgram, WhatCannotBeSavedOrRestoredIsSaidWithItsCause)
{
    enum Case { CfgDangling, NoDataFolder, DataBelowALoop, UserDangling, IniDangling, SavedDangling, ReadOnlyUser };
    const struct {
        Case what;
        const char* op;
        const char* label;
    } cases[] = {
        {CfgDangling, "R", "CFG a link leading nowhere"},
        {NoDataFolder, "R", "no data folder (restore)"},
        {NoDataFolder, "S", "no data folder (save)"},
        {DataBelowALoop, "S", "the data folder below a link that loops"},
        {UserDangling, "S", "UserFiles a link leading nowhere"},
        {IniDangling, "S", "an .ini of CFG a link leading nowhere"},
        {SavedDangling, "R", "a saved file a link leading nowhere"},
        {ReadOnlyUser, "S", "an empty read-only UserFiles"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Installation inst;
        QTemporaryDir outside;
        setInstalledVersion("5.16", "21");
        if (QString(c.op) == "R") {
            ASSERT_EQ(runProgram(inst.args("5.16.0.21", "S")), 0);
        }
        QStringList args = inst.args("5.16.0.21", c.op);
        QStringList said;
        switch (c.what) {
        case CfgDangling:
            ASSERT_TRUE(QDir(inst.cfg()).removeRecursively());
            ASSERT_TRUE(QFile::link(outside.path() + "/NEWCFG", inst.cfg()));
            said << inst.cfg() << "NEWCFG" << "n'existe pas" << inst.user();
            break;
        case NoDataFolder:
            args[3] = "/D=" + inst.tmp.path() + "/absent";
            said << inst.tmp.path() + "/absent" << "introuvable";
            break;
        case DataBelowALoop:
            ASSERT_TRUE(QFile::link(inst.tmp.path() + "/loop", inst.tmp.path() + "/loop"));
            args[3] = "/D=" + inst.tmp.path() + "/loop/data";
            said << QString::fromUtf8("« %1/loop » : lien symbolique qui mène à lui-même (boucle)").arg(inst.tmp.path());
            break;
        case UserDangling:
            ASSERT_TRUE(QFile::link(inst.tmp.path() + "/FRA/saved", inst.user()));
            said << inst.user() << inst.tmp.path() + "/FRA/saved" << "n'existe pas";
            break;
        case IniDangling:
            ASSERT_TRUE(QFile::link(inst.cfg() + "/gone.ini", inst.cfg() + "/Vue.ini"));
            said << inst.cfg() + "/Vue.ini" << "gone.ini" << "n'existe pas";
            break;
        case SavedDangling:
            ASSERT_TRUE(QFile::link(inst.user() + "/gone.ini", inst.user() + "/Vue.ini"));
            said << inst.user() + "/Vue.ini" << "gone.ini" << "n'existe pas";
            break;
        case ReadOnlyUser:
            ASSERT_TRUE(QDir().mkpath(inst.user()));
            ASSERT_EQ(::chmod(QFile::encodeName(inst.user()).constData(), 0555), 0);
            said << inst.user() << "lecture seule";
            break;
        }
        const TRunResult r = runProgramSaying(args);
        EXPECT_EQ(r.code, 1);
        for (const QString& words : said)
            EXPECT_TRUE(r.err.contains(words)) << words.toStdString() << " in " << r.err.toStdString();
        switch (c.what) {
        case CfgDangling:
            EXPECT_TRUE(QDir(outside.path()).isEmpty()) << "nothing made where the link points";
            EXPECT_EQ(files(inst.user()), QStringList({"Impression.INI", "Options.ini", "pravelo.wpa"}));
            break;
        case NoDataFolder:
            EXPECT_FALSE(QFileInfo::exists(inst.tmp.path() + "/absent"));
            break;
        case DataBelowALoop:
            EXPECT_TRUE(QFileInfo(inst.tmp.path() + "/loop").isSymLink());
            break;
        case UserDangling:
            EXPECT_FALSE(QFileInfo::exists(inst.tmp.path() + "/FRA/saved")) << "nothing made where the link points";
            EXPECT_EQ(lastVersion(), QString());
            break;
        case IniDangling:
            // The files that could be saved are, and the version with them.
            EXPECT_EQ(files(inst.user()), QStringList({"Impression.INI", "Options.ini", "pravelo.wpa"}));
            EXPECT_EQ(lastVersion(), QString("5.16.21"));
            break;
        case SavedDangling:
            EXPECT_EQ(readFile(inst.cfg() + "/pravelo.wpa"), settingsFile(5, 16));
            EXPECT_TRUE(QFileInfo(inst.user() + "/Vue.ini").isSymLink()) << "what was not restored stays saved";
            EXPECT_FALSE(QFileInfo::exists(inst.cfg() + "/Vue.ini"));
            break;
        case ReadOnlyUser: {
            const QFileInfo user(inst.user());
            EXPECT_TRUE(user.isDir());
            EXPECT_TRUE(QDir(inst.user()).isEmpty());
            EXPECT_EQ(user.permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther),
                      QFileDevice::Permissions());
            ::chmod(QFile::encodeName(inst.user()).constData(), 0755);
            break;
        }
        }
    }
}

// The words of a refusal name its cause: a folder outside the data folder
// is not called a link when it is none.
TEST(DosmaruProgram, AConfigurationFolderOutsideTheDataFolderIsNamedForWhatItIs)
{
    Installation inst;
    setInstalledVersion("5.16", "21");
    QTemporaryDir outside;
    writeFile(outside.path() + "/Config/pravelo.wpa", settingsFile(5, 16));
    const InstalledLanguages installed({"FRA"}, outside.path() + "/Config");
    const TRunResult r = runProgramSaying(inst.args("5.16.0.21", "S"));
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(outside.path() + "/Config") &&
                r.err.contains(QString::fromUtf8("hors du dossier des données")))
        << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("lien")) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(outside.path() + "/UserFiles"));
}

namespace {

// The saving run `args` done, the saved settings file in `user` cut: the
// restore of the same languages refuses it and says so once.
void ExpectARefusedSettingsFileSaidOnce(QStringList args, const QString& user)
{
    writeFile(user + "/pravelo.wpa", settingsFile(5, 16).left(300));
    args[5] = "/T=R";
    const TRunResult r = runProgramSaying(args);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err.count("incomplet"), 1) << r.err.toStdString();
    EXPECT_EQ(r.err.count(QString::fromUtf8("restent dans")), 1) << r.err.toStdString();
    EXPECT_EQ(files(user), QStringList({"pravelo.wpa"}));
}

} // namespace

// Two languages whose configuration is one folder work on it once: a
// settings file the restore refuses is said once.
TEST(DosmaruRestore, TwoLanguagesOfOneFolderRestoreItOnce)
{
    Installation inst;
    setInstalledVersion("5.16", "21");
    const InstalledLanguages installed({"FRA", "ENG"}, inst.cfg());
    QStringList args = inst.args("5.16.0.21", "S");
    args[2] = "/L=FRA,ENG";
    ASSERT_EQ(runProgram(args), 0);
    ExpectARefusedSettingsFileSaidOnce(args, inst.user());
}

// A version the installation has no key for: the missing key is named as
// the cause (the configuration folder itself is there).
TEST_F(DosmaruInstalled, AVersionWithoutItsKeyIsNamedAsTheCause)
{
    ASSERT_TRUE(s_error.isEmpty()) << s_error.toStdString();
    ASSERT_TRUE(QFileInfo(data() + "/Config").isDir());
    const QString settings = installedSettings();
    ASSERT_FALSE(settings.contains("pravelo\\5.17]"));
    const TRunResult r = run("FRA", "S", "5.17.0.2");
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains("Software\\Lumet\\pravelo\\5.17") && r.err.contains(QString::fromUtf8("n'ont pas de clé")) &&
                r.err.contains(root() + "/etc/registry.ini"))
        << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("Aucun dossier de configuration des langues")) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(data() + "/UserFiles"));
    EXPECT_EQ(installedSettings(), settings);
}

// What the user may not read is said with its cause (access refused), not
// taken for a missing file or folder, and the run fails; nothing is lost:
// the saved files stay saved, the configuration as it was.
TEST(DosmaruProgram, WhatTheUserMayNotReadIsSaidAsSuch)
{
    enum Where { UserFolder, ConfigFolder, DataFolder, LanguageFolder };
    const struct {
        Where where;
        const char* op;
        const char* label;
        const char* notSaid; // what the words of another cause would say
        mode_t mode = 0;     // a folder that can be searched but not listed is unreadable too
    } cases[] = {
        {UserFolder, "R", "UserFiles unreadable, restore", nullptr},
        {UserFolder, "S", "UserFiles unreadable, save", "lecture seule"},
        {ConfigFolder, "S", "CFG unreadable, save", "aucun fichier de paramètres"},
        {DataFolder, "R", "/D unreadable, restore", "n'existe pas"},
        {DataFolder, "S", "/D unreadable, save", "n'existe pas"},
        {LanguageFolder, "R", "the language's folder unreadable, restore", "n'existe pas"},
        {UserFolder, "R", "UserFiles searchable only, restore", nullptr, 0100},
        {UserFolder, "R", "UserFiles searchable and writable only, restore", nullptr, 0300},
        {UserFolder, "S", "UserFiles searchable only, save", nullptr, 0100},
        {UserFolder, "S", "UserFiles searchable and writable only, save", "lecture seule", 0300},
        {ConfigFolder, "S", "CFG searchable only, save", "aucun fichier de paramètres", 0100},
        {ConfigFolder, "S", "CFG searchable and writable only, save", "aucun fichier de paramètres", 0300},
        {DataFolder, "R", "/D searchable only, restore", "n'existe pas", 0100},
        {DataFolder, "S", "/D searchable and writable only, save", "n'existe pas", 0300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Installation inst;
        setInstalledVersion("5.16", "21");
        ASSERT_EQ(runProgram(inst.args("5.16.0.21", "S")), 0);
        // Changed since the save: a restore would put the saved content back.
        writeFile(inst.cfg() + "/Options.ini", "[Options]\nA=changed\n");
        if (QString(c.op) == "S") {
            setInstalledVersion("5.16", "21");
            writeFile(inst.user() + "/Options.ini", "saved before");
        }
        const QString folder = c.where == UserFolder     ? inst.user()
                               : c.where == ConfigFolder ? inst.cfg()
                               : c.where == DataFolder   ? inst.tmp.path()
                                                         : inst.tmp.path() + "/FRA";
        TSwitches switches;
        ASSERT_TRUE(switches.ReadSwitches(inst.args("5.16.0.21", c.op)));
        TUserFiles userFiles(switches);
        bool done = true;
        bool ran = false;
        {
            const platform::test_support::ScopedMode locked(folder, c.mode);
            ASSERT_TRUE(locked.Set());
            ran = platform::test_support::WithoutPermissionOverride([&] { done = userFiles.Run(); });
        }
        if (!ran)
            GTEST_SKIP() << "the permissions cannot be made to hold here";
        const QString said = userFiles.Errors.join('\n');
        EXPECT_FALSE(done) << said.toStdString();
        EXPECT_TRUE(said.contains(QString::fromUtf8("accès refusé"))) << said.toStdString();
        EXPECT_TRUE(said.contains(folder)) << said.toStdString();
        if (c.notSaid) {
            EXPECT_FALSE(said.contains(QString::fromUtf8(c.notSaid))) << said.toStdString();
        }
        // Nothing lost: the configuration as the run found it, the saved files kept.
        EXPECT_EQ(readFile(inst.cfg() + "/Options.ini"), QByteArray("[Options]\nA=changed\n"));
        EXPECT_EQ(files(inst.user()), QStringList({"Impression.INI", "Options.ini", "pravelo.wpa"}));
        if (QString(c.op) == "S") {
            EXPECT_EQ(readFile(inst.user() + "/Options.ini"), QByteArray("saved before"));
            EXPECT_EQ(lastVersion(), QString());
        }
    }
}

// An empty settings file (0 byte) is said to be empty, not to be of another
// version; it is neither saved nor restored, and the run fails.
TEST(DosmaruProgram, AnEmptySettingsFileIsSaidToBeEmpty)
{
    for (const char* op : {"S", "R"}) {
        SCOPED_TRACE(op);
        Installation inst;
        setInstalledVersion("5.16", "21");
        ASSERT_EQ(runProgram(inst.args("5.16.0.21", "S")), 0);
        const QString empty = (QString(op) == "S" ? inst.cfg() : inst.user()) + "/pravelo.wpa";
        writeFile(empty, QByteArray());
        const TRunResult r = runProgramSaying(inst.args("5.16.0.21", op));
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(r.err.contains(empty + QString::fromUtf8(" : ce fichier de paramètres est vide (0 octet)")))
            << r.err.toStdString();
        EXPECT_FALSE(r.err.contains("autre version")) << r.err.toStdString();
        // The good copy on the other side stays as it was.
        const QString other = (QString(op) == "S" ? inst.user() : inst.cfg()) + "/pravelo.wpa";
        EXPECT_EQ(readFile(other), settingsFile(5, 16));
        EXPECT_TRUE(QFileInfo(empty).isFile());
    }
}

// One configuration folder reached by two names (a link to it, a name
// through a linked folder) is worked on once, by its real path: one saved
// folder, and a saved settings file the restore refuses is said once.
TEST(DosmaruRestore, OneConfigurationFolderReachedByTwoNamesIsTakenOnce)
{
    enum Spelling { LinkedConfig, ThroughALinkedFolder };
    for (const Spelling spelling : {LinkedConfig, ThroughALinkedFolder}) {
        SCOPED_TRACE(spelling == LinkedConfig ? "ENG/CFG a link to FRA/CFG" : "ENG's key through a linked folder");
        Installation inst;
        setInstalledVersion("5.16", "21");
        const QString data = inst.tmp.path();
        std::unique_ptr<InstalledLanguages> installed;
        if (spelling == LinkedConfig) {
            ASSERT_TRUE(QDir().mkpath(data + "/ENG"));
            ASSERT_TRUE(QFile::link(data + "/FRA/CFG", data + "/ENG/CFG"));
        } else {
            ASSERT_TRUE(QFile::link(data + "/FRA", data + "/Alias"));
            installed = std::make_unique<InstalledLanguages>(QStringList{"ENG"}, data + "/Alias/CFG");
        }
        QStringList args = inst.args("5.16.0.21", "S");
        args[2] = "/L=FRA,ENG";
        const TRunResult saved = runProgramSaying(args);
        ASSERT_EQ(saved.code, 0) << saved.err.toStdString();
        EXPECT_EQ(files(inst.user()), QStringList({"Impression.INI", "Options.ini", "pravelo.wpa"}));
        EXPECT_FALSE(QFileInfo::exists(data + "/ENG/UserFiles")) << "one saved folder";
        ExpectARefusedSettingsFileSaidOnce(args, inst.user());
    }
}
