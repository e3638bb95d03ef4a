#include "backup_options.h"
#include "backup_run.h"
#include "folder_archiver.h"
#include "zip_entries.h"
#include "zip_masks.h"

#include "platform/registry/registry.h"
#include "platform/testing/permission_override.h"
#include "platform/testing/private_nodes.h"
#include "platform/testing/state_wait.h"
#include "platform/testing/test_files.h"
#include "platform/zip/zip_archive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zip.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <map>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace bakmora;
using bakmora::test::ZipEntries;
using platform::test_support::FileBytes;
using platform::test_support::WriteTestFile;
using platform::test_support::MakeDevice;
using platform::test_support::MakeLink;
using platform::test_support::MakePipe;
using platform::test_support::MakeSocket;
using platform::test_support::ScopedMode;
using platform::test_support::WithoutPermissionOverride;

namespace {

// A product's data folder as an installation lays it out.
void makeDataFolder(const QString& root)
{
    WriteTestFile(root + "/FOLIOS/Cartouche.fol", "folio");
    WriteTestFile(root + "/Labels/etiq.lbl", "labels");
    WriteTestFile(root + "/Base/catalogue.dat", QByteArray(70000, 'c'));
    WriteTestFile(root + "/Base/sous/liste.txt", "sub");
    WriteTestFile(root + "/Base/BASE/shipped.db", "shipped");
    WriteTestFile(root + "/Base/noext", "no extension");
    WriteTestFile(root + "/FRA/Demos/demo.afr", "demo");
    WriteTestFile(root + "/Other/ignored.txt", "other");
    WriteTestFile(root + "/Backup/old.zip", "earlier backup");
}

// The entry names of a zip, read from its central directory.
QStringList entryNames(const QString& zip)
{
    const QByteArray z = FileBytes(zip);
    QStringList names;
    const auto u16 = [&z](qsizetype at) { return int(quint8(z[at])) | int(quint8(z[at + 1])) << 8; };
    for (qsizetype at = z.indexOf("PK\x01\x02"); at >= 0 && at + 46 <= z.size(); at = z.indexOf("PK\x01\x02", at + 4))
        names << QString::fromUtf8(z.mid(at + 46, u16(at + 28)));
    names.sort();
    return names;
}

// The archive of a data folder made by makeDataFolder holds its five chosen
// files but `gone` (of them), none of `absent`, and nothing half written
// is left beside it.
void expectTheDataArchivedWithout(const QString& folder, const QStringList& absent, const QStringList& gone = {})
{
    const auto entries = ZipEntries(folder + "/Backup/praveloBackup_Base.zip");
    EXPECT_EQ(entries.size(), 5u - size_t(gone.size()));
    EXPECT_EQ(entries.count("Base/catalogue.dat"), 1u);
    for (const QString& name : absent)
        EXPECT_EQ(entries.count(name), 0u) << name.toStdString();
    EXPECT_EQ(QDir(folder + "/Backup").entryList(QDir::Files), QStringList({"old.zip", "praveloBackup_Base.zip"}));
}

// A listening point of a local socket at `path`, closed at the end.
struct UnixSocket {
    int fd = -1;
    bool bound = false;
    explicit UnixSocket(const QString& path)
    {
        const QByteArray name = QFile::encodeName(path);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        if (size_t(name.size()) >= sizeof address.sun_path)
            return;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~UnixSocket()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

TEST(BakmoraArguments, VersionKeyAndRegistryRoot)
{
    const struct {
        const char* version;
        const char* shortened;
    } versions[] = {{"5.16", "5.16"}, {"5.16.0.21", "5.16"}, {"5.16.3", "5.16"}, {"5", "5"}, {"", ""}};
    for (const auto& c : versions)
        EXPECT_EQ(ShortVersion(c.version), QString(c.shortened)) << c.version;

    const struct {
        const char* key;
        const char* root;
    } roots[] = {{"ferlan", "Software\\Orvo\\"},    {"VENTHOR", "Software\\KRDL\\"},
                 {"Tessavo", "Software\\Lumet\\"},  {"pravelo", "Software\\Lumet\\"},
                 {"FerlanSolar", "Software\\Orvo\\"}, {"", "Software\\Orvo\\"}};
    for (const auto& c : roots)
        EXPECT_EQ(RegistryRoot(c.key), QString(c.root)) << c.key;
}

TEST(BakmoraArguments, FolderListIsACommaText)
{
    const struct {
        const char* text;
        QStringList items;
    } cases[] = {{"Base", {"Base"}},
                 {"Base,Projets", {"Base", "Projets"}},
                 {"Base Projets", {"Base", "Projets"}},
                 {"\"Mes projets\",Base", {"Mes projets", "Base"}},
                 {"a,,b", {"a", "", "b"}},
                 {"", {}}};
    for (const auto& c : cases)
        EXPECT_EQ(SplitCommaText(c.text), c.items) << c.text;
}

TEST(BakmoraArguments, RunsOnlyWithProductFoldersAndFolderList)
{
    const QStringList folders{"/tmp/x/"};
    EXPECT_TRUE(ShouldRun(ReadArguments({"pravelo", "5.16.0.21", "/tmp/x", "Base"}), folders));
    EXPECT_FALSE(ShouldRun(ReadArguments({"pravelo", "5.16.0.21", "/tmp/x", ""}), folders));
    EXPECT_FALSE(ShouldRun(ReadArguments({"pravelo", "5.16.0.21", "/tmp/x"}), folders));
    EXPECT_FALSE(ShouldRun(ReadArguments({"", "5.16", "/tmp/x", "Base"}), folders));
    EXPECT_FALSE(ShouldRun(ReadArguments({"pravelo", "5.16", "/tmp/x", "Base"}), {}));
    EXPECT_FALSE(ShouldRun(ReadArguments({}), folders));
}

TEST(BakmoraFolders, BaseValuesNameTheFolderTwoLevelsUp)
{
    const struct {
        const char* base;
        const char* folder;
    } cases[] = {{"/opt/ferlan/data/Base/BASE/", "/opt/ferlan/data"},
                 {"/opt/ferlan/data/Base/BASE", "/opt/ferlan/data"},
                 {"D:\\Ferlan\\Base\\BASE\\", "D:/Ferlan"},
                 {"/a/b", ""},
                 {"BASE", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(FolderAboveBase(c.base), QString(c.folder)) << c.base;
}

TEST(BakmoraFolders, RegistryFoldersJoinTheBaseSortedWithoutDuplicates)
{
    QTemporaryDir tmp;
    const QString a = tmp.path() + "/Alpha", b = tmp.path() + "/beta";
    QDir().mkpath(a + "/Base/BASE");
    QDir().mkpath(b + "/Base/BASE");
    {
        platform::TRegistry reg(platform::HKEY::HKEY_LOCAL_MACHINE);
        const QString key = "Software\\Lumet\\pravelo\\5.16\\";
        ASSERT_TRUE(reg.OpenKey(key + "FRA", true));
        reg.WriteString("BASE", b + "/Base/BASE/");
        ASSERT_TRUE(reg.OpenKey(key + "ENG", true));
        reg.WriteString("BASE", a + "/Base/BASE");
        ASSERT_TRUE(reg.OpenKey(key + "DEU", true));
        reg.WriteString("BASE", a + "/Base/BASE/"); // the same folder again
        ASSERT_TRUE(reg.OpenKey(key + "ITA", true));
        reg.WriteString("BASE", tmp.path() + "/missing/Base/BASE/");
        ASSERT_TRUE(reg.OpenKey(key + "ESP", true));
        reg.WriteString("Other", "no BASE value");
        // Another version's folders are not this run's.
        ASSERT_TRUE(reg.OpenKey("Software\\Lumet\\pravelo\\5.15\\FRA", true));
        reg.WriteString("BASE", tmp.path() + "/old/Base/BASE/");
    }
    QDir().mkpath(tmp.path() + "/old/Base/BASE");
    const TBackupOptions options = ReadArguments({"pravelo", "5.16.0.21", b, "Base"});
    EXPECT_EQ(FoldersToArchive(options), QStringList({a + "/", b + "/"}));
}

TEST(BakmoraMasks, DefaultsChooseTheDataAndLeaveShippedAndDemoFiles)
{
    QTemporaryDir tmp;
    makeDataFolder(tmp.path());
    EXPECT_EQ(ChooseFiles(tmp.path(), DefaultMasks("pravelo", {"Base"})),
              QStringList({"Base/catalogue.dat", "Base/noext", "Base/sous/liste.txt", "FOLIOS/Cartouche.fol",
                           "Labels/etiq.lbl"}));
    // The solar product takes the whole folder but its backups.
    EXPECT_EQ(ChooseFiles(tmp.path(), DefaultMasks("FerlanSolar", {"Base"})),
              QStringList({"Base/BASE/shipped.db", "Base/catalogue.dat", "Base/noext", "Base/sous/liste.txt",
                           "FOLIOS/Cartouche.fol", "FRA/Demos/demo.afr", "Labels/etiq.lbl", "Other/ignored.txt"}));
}

TEST(BakmoraMasks, MaskItemsMatchFolderAndNameWithoutCase)
{
    const TMaskList masks("FOLIOS\\*.*; base\\*.dat;Projets\\?a*.afr ; ");
    const struct {
        const char* path;
        bool matches;
    } cases[] = {{"folios/a.fol", true},        {"FOLIOS/sub/deep/x", true}, {"Base/c.dat", true},
                 {"Base/c.dat.bak", false},     {"Base/sub/c.DAT", true},    {"Projets/xab.afr", true},
                 {"Projets/ab.afr", false},     {"FOLIOSX/a.fol", false},    {"a.fol", false}};
    for (const auto& c : cases)
        EXPECT_EQ(masks.Matches(c.path), c.matches) << c.path;
    EXPECT_TRUE(TMaskList("*.txt").Matches("deep/in/x.txt"));
}

TEST(BakmoraMasks, SettingsFileOverridesTheDefaultsAndKeepsBackslashes)
{
    QTemporaryDir tmp;
    const QString folder = tmp.path() + "/data";
    makeDataFolder(folder);
    WriteTestFile(folder + "/Bakmora.ini",
              "[Other]\nFileMask=*.*\n[ZipMask]\nFileMask=Other\\*.*; Base\\*.*\nExclusionMask=Base\\sous\\*.*\n");
    const QString settings = FindSettingsFile(tmp.path() + "/bin/Bakmora", folder);
    EXPECT_EQ(QFileInfo(settings).fileName(), QString("Bakmora.ini"));
    const TZipMasks masks = ReadMasks(settings, DefaultMasks("pravelo", {"Base"}));
    EXPECT_EQ(masks.fileMask, QString("Other\\*.*; Base\\*.*"));
    EXPECT_EQ(ChooseFiles(folder, masks), QStringList({"Base/BASE/shipped.db", "Base/catalogue.dat", "Base/noext",
                                                       "Other/ignored.txt"}));
    // A settings file without the section leaves the defaults.
    WriteTestFile(folder + "/Bakmora.ini", "[Other]\nFileMask=*.*\n");
    EXPECT_EQ(ReadMasks(settings, DefaultMasks("pravelo", {"Base"})).fileMask,
              DefaultMasks("pravelo", {"Base"}).fileMask);
}

TEST(BakmoraMasks, BackupFolderIsNeverArchivedWhateverTheMasks)
{
    QTemporaryDir tmp;
    makeDataFolder(tmp.path());
    const QStringList files = ChooseFiles(tmp.path(), {"*.*; Backup\\*.*", ""});
    EXPECT_FALSE(files.isEmpty());
    for (const QString& f : files)
        EXPECT_FALSE(f.startsWith("Backup/", Qt::CaseInsensitive)) << f.toStdString();
}

TEST(BakmoraArchive, ArchiveHoldsTheChosenFilesByteForByteAndNeverReplacesAnEarlierOne)
{
    QTemporaryDir tmp;
    makeDataFolder(tmp.path());
    const TZipMasks masks = DefaultMasks("pravelo", {"Base"});
    int reports = 0, last = -1;
    const TArchiveResult first =
        ArchiveFolder(tmp.path(), "pravelo", "Base", masks, [&](const QString&, int percent) {
            ++reports;
            EXPECT_GE(percent, last);
            last = percent;
        });
    ASSERT_TRUE(first.ok) << first.message.toStdString();
    EXPECT_EQ(first.zipFile, tmp.path() + "/Backup/praveloBackup_Base.zip");
    EXPECT_GT(reports, 0);
    EXPECT_EQ(last, 100);
    const auto entries = ZipEntries(first.zipFile);
    EXPECT_EQ(entries.size(), 5u);
    for (const auto& [name, data] : entries) {
        EXPECT_TRUE(platform::IsSafeEntryName(name)) << name.toStdString();
        EXPECT_EQ(data, FileBytes(tmp.path() + "/" + name)) << name.toStdString();
    }
    const QByteArray firstBytes = FileBytes(first.zipFile);
    const TArchiveResult second = ArchiveFolder(tmp.path(), "pravelo", "Base", masks);
    const TArchiveResult third = ArchiveFolder(tmp.path(), "pravelo", "Base", masks);
    EXPECT_EQ(second.zipFile, tmp.path() + "/Backup/praveloBackup_Base(1).zip");
    EXPECT_EQ(third.zipFile, tmp.path() + "/Backup/praveloBackup_Base(2).zip");
    EXPECT_EQ(FileBytes(first.zipFile), firstBytes);
    // No earlier archive went into a later one.
    EXPECT_EQ(ZipEntries(third.zipFile).size(), 5u);
}

TEST(BakmoraArchive, FolderThatCannotBeArchivedGivesItsMessageAndTheNextIsArchived)
{
    QTemporaryDir tmp;
    const QString blocked = tmp.path() + "/a", good = tmp.path() + "/b";
    makeDataFolder(good);
    WriteTestFile(blocked + "/Base/x.dat", "x");
    WriteTestFile(blocked + "/Backup", "a file where the folder should be");
    QStringList messages;
    TBackupHooks hooks;
    hooks.showMessage = [&](const QString& m) { messages << m; };
    const auto results = RunBackup(ReadArguments({"pravelo", "5.16", good, "Base"}), {blocked + "/", good + "/"},
                                   tmp.path() + "/bin/Bakmora", hooks);
    ASSERT_EQ(results.size(), 2);
    EXPECT_FALSE(results[0].ok);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("Backup")) << messages[0].toStdString();
    EXPECT_TRUE(results[1].ok);
    EXPECT_TRUE(QFileInfo::exists(good + "/Backup/praveloBackup_Base.zip"));
}

// A link in a data folder is archived as what it leads to inside the data
// folder (a file, a folder's files, under the link's name); neither a file
// nor a folder it names outside goes into the archive: those links are
// refused and named, and the folder fails. One that leads nowhere, or back
// to a folder holding it, is named and left out.
TEST(BakmoraArchive, LinksInTheDataFolderAreArchivedInsideAndRefusedOutside)
{
    QTemporaryDir tmp;
    const QString root = tmp.path() + "/data", outside = tmp.path() + "/elsewhere";
    makeDataFolder(root);
    WriteTestFile(outside + "/secret.dat", "not part of the data");
    WriteTestFile(outside + "/folder/inner.dat", "nor this");
    WriteTestFile(root + "/Other/kept/inner.txt", "inside");
    ASSERT_TRUE(QFile::link(outside + "/secret.dat", root + "/Base/secret.dat"));
    ASSERT_TRUE(QFile::link(outside + "/folder", root + "/Base/linked"));
    ASSERT_TRUE(QFile::link(root + "/Base/catalogue.dat", root + "/Base/again.dat"));
    ASSERT_TRUE(QFile::link("../Other/kept", root + "/Base/kept"));
    ASSERT_TRUE(QFile::link("..", root + "/Base/up"));
    ASSERT_TRUE(QFile::link(root + "/Base/none", root + "/Base/none.dat"));
    const TZipMasks masks = DefaultMasks("pravelo", {"Base"});
    TLeftOut left;
    const QStringList files = ChooseFiles(root, masks, &left);
    EXPECT_EQ(files, QStringList({"Base/again.dat", "Base/catalogue.dat", "Base/kept/inner.txt", "Base/noext",
                                  "Base/sous/liste.txt", "FOLIOS/Cartouche.fol", "Labels/etiq.lbl"}));
    ASSERT_EQ(left.outside.size(), 2) << left.outside.join('\n').toStdString();
    EXPECT_TRUE(left.outside[0].startsWith("Base/linked (") && left.outside[1].startsWith("Base/secret.dat ("))
        << left.outside.join('\n').toStdString();
    ASSERT_EQ(left.brokenLinks.size(), 2) << left.brokenLinks.join('\n').toStdString();
    EXPECT_TRUE(left.brokenLinks[0].startsWith("Base/none.dat (") && left.brokenLinks[0].contains("n'existe pas"));
    EXPECT_TRUE(left.brokenLinks[1].startsWith("Base/up (") && left.brokenLinks[1].contains("qui le contient"));

    const TArchiveResult r = ArchiveFolder(root, "pravelo", "Base", masks);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains("Base/secret.dat") && r.message.contains("Base/linked") &&
                r.message.contains("hors du dossier"))
        << r.message.toStdString();
    const auto entries = ZipEntries(r.zipFile);
    EXPECT_EQ(entries.size(), 7u);
    EXPECT_EQ(entries.at("Base/again.dat"), FileBytes(root + "/Base/catalogue.dat"));
    EXPECT_EQ(entries.at("Base/kept/inner.txt"), QByteArray("inside"));
    for (const auto& [name, data] : entries) {
        EXPECT_NE(data, QByteArray("not part of the data")) << name.toStdString();
        EXPECT_NE(data, QByteArray("nor this")) << name.toStdString();
    }
}

// A file of a listed folder that cannot be read is named with its cause
// and left out; the rest is archived, and the folder fails.
TEST(BakmoraArchive, AnUnreadableFileIsNamedAndTheRestIsArchived)
{
    QTemporaryDir tmp;
    makeDataFolder(tmp.path());
    const QString locked = tmp.path() + "/Base/locked.dat";
    WriteTestFile(locked, "secret");
    QFile::setPermissions(locked, QFileDevice::Permissions());
    QStringList messages;
    QList<TArchiveResult> results;
    TBackupHooks hooks;
    hooks.showMessage = [&](const QString& m) { messages << m; };
    const bool ran = WithoutPermissionOverride([&] {
        results = RunBackup(ReadArguments({"pravelo", "5.16", tmp.path(), "Base"}), {tmp.path() + "/"},
                            tmp.path() + "/bin/Bakmora", hooks);
    });
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!ran)
        GTEST_SKIP() << "the permissions cannot be made to hold here";
    ASSERT_EQ(results.size(), 1);
    EXPECT_FALSE(results[0].ok);
    EXPECT_EQ(ExitStatus(results), 1);
    const QString said = messages.join('\n');
    EXPECT_TRUE(said.contains(QString::fromUtf8("Base/locked.dat (accès refusé)"))) << said.toStdString();
    EXPECT_EQ(results[0].zipFile, tmp.path() + "/Backup/praveloBackup_Base.zip");
    expectTheDataArchivedWithout(tmp.path(), {"Base/locked.dat"});
}

// A file removed while the archive is written is left out and the rest is
// written; it is not taken for a special file.
TEST(BakmoraArchive, AFileRemovedWhileTheArchiveIsWrittenIsLeftOut)
{
    QTemporaryDir tmp;
    makeDataFolder(tmp.path());
    const QString removed = tmp.path() + "/Labels/etiq.lbl";
    const TArchiveResult r =
        ArchiveFolder(tmp.path(), "pravelo", "Base", DefaultMasks("pravelo", {"Base"}),
                      [&](const QString&, int) { QFile::remove(removed); });
    ASSERT_FALSE(QFileInfo::exists(removed));
    EXPECT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.vanished, QStringList({"Labels/etiq.lbl"}));
    EXPECT_TRUE(r.special.isEmpty()) << r.special.join(", ").toStdString();
    expectTheDataArchivedWithout(tmp.path(), {"Labels/etiq.lbl"}, {"Labels/etiq.lbl"});
}

// What an entry is, looked at without opening it: a pipe, a socket and a
// device are special files; a path no longer there has vanished; a link is
// what it leads to inside the folder, refused when it leads out of it, and
// broken when it leads nowhere or round. Every node is the test's own.
TEST(BakmoraMasks, EntryKindsOfAFolder)
{
    QTemporaryDir tmp;
    const QString root = tmp.path() + "/data";
    WriteTestFile(root + "/file.dat", "x");
    WriteTestFile(tmp.path() + "/elsewhere.dat", "y");
    ASSERT_TRUE(MakePipe(root + "/pipe"));
    ASSERT_TRUE(MakeSocket(root + "/sock"));
    const bool device = MakeDevice(root + "/dev");
    ASSERT_TRUE(MakeLink(root + "/file.dat", root + "/link"));
    ASSERT_TRUE(MakeLink(tmp.path() + "/elsewhere.dat", root + "/out"));
    ASSERT_TRUE(MakeLink(root + "/gone", root + "/dangling"));
    ASSERT_TRUE(MakeLink(root + "/loop", root + "/loop"));
    ASSERT_TRUE(QDir().mkpath(root + "/folder"));
    const struct {
        QString path;
        TEntryKind kind;
    } cases[] = {{root + "/file.dat", TEntryKind::Regular},      {root + "/pipe", TEntryKind::Special},
                 {root + "/sock", TEntryKind::Special},          {root + "/dev", TEntryKind::Special},
                 {root + "/link", TEntryKind::Regular},          {root + "/out", TEntryKind::Outside},
                 {root + "/dangling", TEntryKind::BrokenLink},   {root + "/loop", TEntryKind::BrokenLink},
                 {root + "/folder", TEntryKind::Folder},         {root + "/gone.dat", TEntryKind::Vanished},
                 {root + "/file.dat/below", TEntryKind::Vanished}, {root + "/../elsewhere.dat", TEntryKind::Outside}};
    for (const auto& c : cases) {
        if (!device && c.path.endsWith("/dev"))
            continue; // devices cannot be made here
        EXPECT_EQ(int(EntryKind(c.path, root)), int(c.kind)) << c.path.toStdString();
    }
}

TEST(BakmoraProgram, RunsFromItsArgumentsAndEndsByItself)
{
    const QString program = QStringLiteral(FERLAN_STAGE_DIR) + "/bin/Bakmora";
    ASSERT_TRUE(QFileInfo(program).isExecutable());
    QTemporaryDir tmp;
    makeDataFolder(tmp.path());
    QProcess p;
    p.setProgram(program);
    // An empty folder list: nothing is written, the program ends at once.
    p.setArguments({"pravelo", "5.16.0.21", tmp.path(), ""});
    p.start();
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(tmp.path() + "/Backup/praveloBackup_.zip"));
    EXPECT_EQ(QDir(tmp.path() + "/Backup").entryList(QDir::Files), QStringList({"old.zip"}));

    for (const char* expected : {"praveloBackup_Base.zip", "praveloBackup_Base(1).zip"}) {
        p.setArguments({"pravelo", "5.16.0.21", tmp.path(), "Base"});
        p.start();
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        EXPECT_TRUE(QFileInfo::exists(tmp.path() + "/Backup/" + expected)) << expected;
    }
    const auto entries = ZipEntries(tmp.path() + "/Backup/praveloBackup_Base.zip");
    EXPECT_EQ(entries.count("Base/catalogue.dat"), 1u);
    EXPECT_EQ(entries.count("Base/BASE/shipped.db"), 0u);
}

// What Bakmora does with what it cannot take as it comes: names holding a
// newline or a tab, a "Backup" that leads out of the folder, an archive it
// cannot write (said in French, the run ending non-zero without waiting).
TEST(BakmoraNames, FilesNamedWithANewlineOrATabAreArchived)
{
    QTemporaryDir tmp;
    WriteTestFile(tmp.path() + "/Base/a.txt", "a");
    WriteTestFile(tmp.path() + "/Base/ligne\nbis.txt", "x");
    WriteTestFile(tmp.path() + "/Base/tab\tname.txt", "y");
    const TArchiveResult r = ArchiveFolder(tmp.path(), "pravelo", "Base", DefaultMasks("pravelo", {"Base"}));
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.files, 3);
    EXPECT_EQ(entryNames(r.zipFile), QStringList({"Base/a.txt", "Base/ligne\nbis.txt", "Base/tab\tname.txt"}));
}

TEST(BakmoraLinks, ABackupFolderLeadingOutOfTheFolderIsNotFollowed)
{
    QTemporaryDir tmp;
    const QString data = tmp.path() + "/data", outside = tmp.path() + "/outside";
    WriteTestFile(data + "/Base/a.txt", "a");
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_TRUE(QFile::link(outside, data + "/Backup"));
    const TArchiveResult r = ArchiveFolder(data, "pravelo", "Base", DefaultMasks("pravelo", {"Base"}));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains("Backup")) << r.message.toStdString();
    EXPECT_TRUE(QDir(outside).isEmpty());

    // A link to a folder inside the data folder is the data folder's own.
    QFile::remove(data + "/Backup");
    ASSERT_TRUE(QDir().mkpath(data + "/Archives"));
    ASSERT_TRUE(QFile::link(data + "/Archives", data + "/Backup"));
    const TArchiveResult inside = ArchiveFolder(data, "pravelo", "Base", DefaultMasks("pravelo", {"Base"}));
    EXPECT_TRUE(inside.ok) << inside.message.toStdString();
    EXPECT_TRUE(QFileInfo::exists(data + "/Archives/praveloBackup_Base.zip"));
}

TEST(BakmoraMessages, ZipErrorsAreSaidInFrench)
{
    const struct {
        int zip, system;
        const char* text;
    } cases[] = {
        {ZIP_ER_WRITE, ENOSPC, "Erreur d'écriture : disque plein"},
        {ZIP_ER_WRITE, EACCES, "Erreur d'écriture : accès refusé"},
        {ZIP_ER_TMPOPEN, EROFS, "Fichier temporaire impossible à créer : support en lecture seule"},
        {ZIP_ER_EXISTS, 0, "le fichier existe déjà"},
        // A full disk fails the seek that empties the write buffer: the write failed.
        {ZIP_ER_SEEK, ENOSPC, "Erreur d'écriture : disque plein"},
        {ZIP_ER_SEEK, EDQUOT, "Erreur d'écriture : quota du disque dépassé"},
        {ZIP_ER_SEEK, 0, "Erreur de positionnement dans un fichier"},
        {ZIP_ER_SEEK, ESPIPE, "Erreur de positionnement dans un fichier : "},
        // The library's own numbers are never shown.
        {ZIP_ER_INTERNAL, ENOSPC, "disque plein"},
        {ZIP_ER_INTERNAL, 0, "Erreur interne de l'archive"},
        {ZIP_ER_ZLIB, 0, "Erreur de compression"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        if (text.endsWith(QStringLiteral(" : ")))
            EXPECT_TRUE(ZipErrorText(c.zip, c.system).startsWith(text)) << c.zip << " " << c.system;
        else
            EXPECT_EQ(ZipErrorText(c.zip, c.system), text) << c.zip << " " << c.system;
    }
    for (int code = 0; code <= ZIP_ER_CANCELLED + 3; ++code)
        for (int system : {0, ENOSPC})
            EXPECT_FALSE(ZipErrorText(code, system).contains(QRegularExpression("[0-9]"))) << code << " " << system;
}

TEST(BakmoraRun, StatusIsNonZeroWhenAnyFolderFailedAndBoxesWaitOnlyForASeenScreen)
{
    TArchiveResult ok, failed;
    ok.ok = true;
    EXPECT_EQ(ExitStatus({}), 0);
    EXPECT_EQ(ExitStatus({ok, ok}), 0);
    EXPECT_EQ(ExitStatus({ok, failed}), 1);
    EXPECT_FALSE(CanShowMessageBoxes("offscreen"));
    EXPECT_FALSE(CanShowMessageBoxes("minimal"));
    EXPECT_TRUE(CanShowMessageBoxes("xcb"));
    EXPECT_TRUE(CanShowMessageBoxes("wayland"));
}

TEST(BakmoraProgram, AFolderThatCannotBeArchivedEndsAnUnattendedRunNonZeroWithItsMessage)
{
    QTemporaryDir tmp;
    WriteTestFile(tmp.path() + "/Base/a.txt", "a");
    WriteTestFile(tmp.path() + "/Backup", "a file where the folder should be");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(FERLAN_STAGE_DIR) + "/bin/Bakmora", {"pravelo", "5.16.0.21", tmp.path(), "Base"});
    ASSERT_TRUE(p.waitForFinished(30000)) << "waits on a message box";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 1);
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    EXPECT_TRUE(err.contains(QString::fromUtf8("Impossible de créer le dossier"))) << err.toStdString();
}

namespace {

struct TProgramRun {
    bool finished = false;
    int code = -1;
    QString err;
};

TProgramRun runBakmora(const QStringList& arguments)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(FERLAN_STAGE_DIR) + "/bin/Bakmora", arguments);
    TProgramRun r;
    r.finished = p.waitForFinished(30000);
    if (!r.finished) {
        p.kill();
        p.waitForFinished();
    }
    r.code = p.exitCode();
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

} // namespace

// A named pipe, a socket or a device among the data: left out of the
// archive (a pipe would keep it waiting for a writer) and named.
TEST(BakmoraArchive, SpecialFilesAreLeftOutAndNamed)
{
    QTemporaryDir tmp;
    makeDataFolder(tmp.path());
    ASSERT_EQ(::mkfifo(QFile::encodeName(tmp.path() + "/Base/pipe").constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(tmp.path() + "/Other/outside-the-masks").constData(), 0600), 0);
    const UnixSocket socket(tmp.path() + "/Base/sock");
    ASSERT_TRUE(socket.bound);
    const TZipMasks masks = DefaultMasks("pravelo", {"Base"});
    QStringList special;
    const QStringList files = ChooseFiles(tmp.path(), masks, &special);
    EXPECT_FALSE(files.contains("Base/pipe"));
    EXPECT_FALSE(files.contains("Base/sock"));
    EXPECT_EQ(special, QStringList({"Base/pipe", "Base/sock"}));

    const TProgramRun r = runBakmora({"pravelo", "5.16.0.21", tmp.path(), "Base"});
    ASSERT_TRUE(r.finished) << "waits on the named pipe";
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("Base/pipe") && r.err.contains("Base/sock")) << r.err.toStdString();
    expectTheDataArchivedWithout(tmp.path(), {"Base/pipe", "Base/sock"});
}

// A data folder or a listed folder that does not exist cannot be archived:
// said, and the run ends with 1 (what exists is archived still).
TEST(BakmoraProgram, AMissingDataFolderOrListedFolderIsAFailureThatIsSaid)
{
    QTemporaryDir tmp;
    TProgramRun r = runBakmora({"pravelo", "5.16.0.21", tmp.path() + "/absent", "Base"});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(tmp.path() + "/absent")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QString::fromUtf8("n'existe pas"))) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(tmp.path() + "/absent"));

    makeDataFolder(tmp.path());
    r = runBakmora({"pravelo", "5.16.0.21", tmp.path(), "Base,Projets"});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(QString::fromUtf8("le dossier « Projets » de la liste : il ne peut être sauvegardé.")))
        << r.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(tmp.path() + "/Backup/praveloBackup_Base,Projets.zip"));
    r = runBakmora({"pravelo", "5.16.0.21", tmp.path(), "Base,Projets,Notes"});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(
        QString::fromUtf8("les dossiers « Projets », « Notes » de la liste : ils ne peuvent être sauvegardés.")))
        << r.err.toStdString();

    // Letter case aside, a listed folder that exists is no failure.
    r = runBakmora({"pravelo", "5.16.0.21", tmp.path(), "base"});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
}

// A listed folder that leads out of the data folder, by a link or by "..",
// is refused and named by the program itself, which ends with 1 by itself;
// nothing of what lies outside is archived.
TEST(BakmoraProgram, AListedFolderLeadingOutOfTheDataFolderIsRefusedAndNamed)
{
    QTemporaryDir tmp;
    const QString outside = tmp.path() + "/outside";
    WriteTestFile(outside + "/od.txt", "outside");
    WriteTestFile(tmp.path() + "/D1/Labels/etiq.lbl", "labels");
    ASSERT_TRUE(MakeLink(outside, tmp.path() + "/D1/Base"));
    WriteTestFile(tmp.path() + "/D2/Base/a.txt", "a");
    const struct {
        const char* folder;
        const char* list;
        const char* said;
    } cases[] = {{"D1", "Base", "Base (lien symbolique vers"}, {"D2", "../outside", "« ../outside » de la liste"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        const QString data = tmp.path() + "/" + c.folder;
        const TProgramRun r = runBakmora({"pravelo", "5.16.0.21", data, c.list});
        ASSERT_TRUE(r.finished);
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.said)) && r.err.contains("hors du dossier"))
            << r.err.toStdString();
        for (const QString& zip : QDir(data + "/Backup").entryList(QDir::Files))
            for (const auto& [name, content] : ZipEntries(data + "/Backup/" + zip))
                EXPECT_NE(content, QByteArray("outside")) << name.toStdString();
    }
}

TEST(BakmoraProgram, WithoutAnArgumentItSaysHowItIsStarted)
{
    const TProgramRun r = runBakmora({});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains("Bakmora <produit> <version> <dossier de données> <liste de dossiers>"))
        << r.err.toStdString();
}

// A folder the registry adds (two levels above a "BASE" value, as an
// installed tree's share/ferlan/Base/ gives share/) that holds nothing the
// masks choose nor the listed folders: no archive, no "Backup" folder written
// into it, and no failure. The data folder given must hold the listed ones.
TEST(BakmoraRun, AFolderOfTheRegistryWithNothingToArchiveIsLeftAsItIs)
{
    QTemporaryDir tmp;
    const QString data = tmp.path() + "/data", installed = tmp.path() + "/share";
    makeDataFolder(data);
    WriteTestFile(installed + "/ferlan/Base/catalogue.dat", "shipped");
    QStringList messages;
    TBackupHooks hooks;
    hooks.showMessage = [&](const QString& m) { messages << m; };
    const auto results = RunBackup(ReadArguments({"pravelo", "5.16", data, "Base"}), {data + "/", installed + "/"},
                                   tmp.path() + "/bin/Bakmora", hooks);
    ASSERT_EQ(results.size(), 2);
    EXPECT_TRUE(results[0].ok) << results[0].message.toStdString();
    EXPECT_TRUE(results[1].ok) << results[1].message.toStdString();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_TRUE(QFileInfo::exists(data + "/Backup/praveloBackup_Base.zip"));
    EXPECT_FALSE(QFileInfo::exists(installed + "/Backup"));
}

// A folder that cannot be listed (its permissions), where the masks could
// choose files, is named with its cause as an unreadable file is: the rest
// is archived and the folder fails. One the masks leave out says nothing.
TEST(BakmoraArchive, AnUnreadableFolderIsNamedAndTheRestIsArchived)
{
    const struct {
        const char* locked; // relative to the data folder
        const char* list;
        const char* said;   // empty: no word, the folder archived
        QStringList gone;   // chosen files the lock hides
    } cases[] = {
        {"Base/sous", "Base", "Base/sous (accès refusé)", {"Base/sous/liste.txt"}},
        {"Projets", "Base,Projets", "Projets (accès refusé)", {}},
        {"Labels", "Base", "Labels (accès refusé)", {"Labels/etiq.lbl"}},
        {"Other", "Base", "", {}},     // outside the masks
        {"Base/BASE", "Base", "", {}}, // excluded
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locked);
        QTemporaryDir tmp;
        makeDataFolder(tmp.path());
        WriteTestFile(tmp.path() + "/Projets/p.afr", "project");
        QStringList messages;
        QList<TArchiveResult> results;
        TBackupHooks hooks;
        hooks.showMessage = [&](const QString& m) { messages << m; };
        bool ran = false;
        {
            const ScopedMode locked(tmp.path() + "/" + c.locked, 0);
            ASSERT_TRUE(locked.Set());
            ran = WithoutPermissionOverride([&] {
                results = RunBackup(ReadArguments({"pravelo", "5.16", tmp.path(), c.list}), {tmp.path() + "/"},
                                    tmp.path() + "/bin/Bakmora", hooks);
            });
        }
        if (!ran)
            GTEST_SKIP() << "the permissions cannot be made to hold here";
        ASSERT_EQ(results.size(), 1);
        const QString said = messages.join('\n');
        const QString zip = tmp.path() + "/Backup/praveloBackup_" + c.list + ".zip";
        const auto entries = ZipEntries(zip);
        EXPECT_EQ(entries.count("Base/catalogue.dat"), 1u) << "the rest is archived";
        for (const QString& name : c.gone)
            EXPECT_EQ(entries.count(name), 0u) << name.toStdString();
        if (QString(c.said).isEmpty()) {
            EXPECT_TRUE(results[0].ok) << said.toStdString();
            EXPECT_TRUE(said.isEmpty()) << said.toStdString();
            continue;
        }
        EXPECT_FALSE(results[0].ok);
        EXPECT_EQ(ExitStatus(results), 1);
        EXPECT_TRUE(said.contains(QString::fromUtf8("Dossiers illisibles laissés hors de la sauvegarde de « ") +
                                  tmp.path()) &&
                    said.contains(QString::fromUtf8(c.said)))
            << said.toStdString();
        EXPECT_FALSE(said.contains("ne contient pas")) << said.toStdString();
    }
}

// A data folder the user cannot list is said to be so, not to lack the
// listed folders; nothing is written into it and the run fails.
TEST(BakmoraRun, AnUnreadableDataFolderIsSaidToBeUnreadable)
{
    QTemporaryDir tmp;
    const QString data = tmp.path() + "/D";
    makeDataFolder(data);
    QStringList messages;
    QList<TArchiveResult> results;
    TBackupHooks hooks;
    hooks.showMessage = [&](const QString& m) { messages << m; };
    bool ran = false;
    {
        const ScopedMode locked(data, 0);
        ASSERT_TRUE(locked.Set());
        ran = WithoutPermissionOverride([&] {
            results = RunBackup(ReadArguments({"pravelo", "5.16", data, "Base,Proj"}), {data + "/"},
                                tmp.path() + "/bin/Bakmora", hooks);
        });
    }
    if (!ran)
        GTEST_SKIP() << "the permissions cannot be made to hold here";
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(ExitStatus(results), 1);
    const QString said = messages.join('\n');
    EXPECT_TRUE(said.contains(QString::fromUtf8("Le dossier « %1 » ne peut être lu (accès refusé)").arg(data)))
        << said.toStdString();
    EXPECT_FALSE(said.contains("ne contient pas")) << said.toStdString();
    EXPECT_EQ(QDir(data + "/Backup").entryList(QDir::Files), QStringList({"old.zip"}));
}

namespace {

// The hook between the check of the chosen files and their reading, unset at the end.
struct CheckedFilesHook {
    explicit CheckedFilesHook(TCheckedFilesHook hook) { SetCheckedFilesHook(std::move(hook)); }
    ~CheckedFilesHook() { SetCheckedFilesHook({}); }
};

} // namespace

// A checked file replaced by a named pipe before the archive reads it does
// not hold the backup: the archive looks at it again as it opens it, leaves
// it out and names it; the rest is archived.
TEST(BakmoraArchive, AFileSwappedForANamedPipeAfterItsCheckIsLeftOut)
{
    QTemporaryDir tmp;
    makeDataFolder(tmp.path());
    const QString swapped = tmp.path() + "/Base/noext";
    QStringList checked;
    const CheckedFilesHook hook([&](const QString&, const QStringList& files) {
        checked = files;
        QFile::remove(swapped);
        ASSERT_EQ(::mkfifo(QFile::encodeName(swapped).constData(), 0600), 0);
    });
    TArchiveResult r;
    {
        const platform::test_support::HangGuard guard("a backup reading a named pipe");
        r = ArchiveFolder(tmp.path(), "pravelo", "Base", DefaultMasks("pravelo", {"Base"}));
    }
    EXPECT_TRUE(checked.contains("Base/noext"));
    EXPECT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.special, QStringList({"Base/noext"}));
    EXPECT_EQ(r.files, 4);
    expectTheDataArchivedWithout(tmp.path(), {"Base/noext"}, {"Base/noext"});
}

// Every chosen file removed while the archive is written: nothing is left
// to archive, so no archive is left under its name, and what went is named;
// a "Backup" folder the run made for it goes too, one that was there stays.
TEST(BakmoraArchive, EveryFileRemovedWhileTheArchiveIsWrittenLeavesNoArchive)
{
    for (const bool hadBackup : {true, false}) {
        SCOPED_TRACE(hadBackup ? "with an earlier Backup" : "without a Backup folder");
        QTemporaryDir tmp;
        makeDataFolder(tmp.path());
        if (!hadBackup) {
            ASSERT_TRUE(QDir(tmp.path() + "/Backup").removeRecursively());
        }
        const QStringList chosen = ChooseFiles(tmp.path(), DefaultMasks("pravelo", {"Base"}));
        ASSERT_EQ(chosen.size(), 5);
        QStringList reported;
        const TArchiveResult r = ArchiveFolder(tmp.path(), "pravelo", "Base", DefaultMasks("pravelo", {"Base"}),
                                               [&](const QString& item, int) {
                                                   reported << item;
                                                   for (const QString& file : chosen)
                                                       QFile::remove(tmp.path() + "/" + file);
                                               });
        EXPECT_TRUE(r.ok) << r.message.toStdString();
        EXPECT_EQ(r.vanished, chosen);
        EXPECT_EQ(r.files, 0);
        EXPECT_TRUE(r.zipFile.isEmpty()) << r.zipFile.toStdString();
        if (hadBackup)
            EXPECT_EQ(QDir(tmp.path() + "/Backup").entryList(QDir::Files), QStringList({"old.zip"}));
        else
            EXPECT_FALSE(QFileInfo::exists(tmp.path() + "/Backup"));
        for (const QString& item : reported)
            EXPECT_TRUE(chosen.contains(item)) << item.toStdString();
    }
}
