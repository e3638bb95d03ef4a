// What Bakmora does with what it cannot take as it comes: names holding a
// newline or a tab, a "Backup" that leads out of the folder, an archive it
// cannot write (said in French, the run ending non-zero without waiting).
#include "backup_run.h"
#include "folder_archiver.h"
#include "zip_masks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zip.h>

#include <cerrno>

using namespace bakmora;

namespace {

void writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // A failed assertion leaves only this helper; the calling test goes on without the file.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty, so entryNames then gives no names.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The entry names of a zip, read from its central directory.
QStringList entryNames(const QString& zip)
{
    const QByteArray z = readFile(zip);
    QStringList names;
    // Zip numbers are little-endian: bytes 0A 00 give 10. The quint8 cast keeps a byte above 7F
    // from turning negative.
    const auto u16 = [&z](qsizetype at) { return int(quint8(z[at])) | int(quint8(z[at + 1])) << 8; };
    // Each central directory header starts with this signature and has 46 fixed bytes, the name's
    // length at offset 28 and the name right after them. For "Base/a.txt" the length is 10, so
    // bytes 46 to 55 are taken. The search goes by signature alone, which suits the tiny contents
    // written here.
    for (qsizetype at = z.indexOf("PK\x01\x02"); at >= 0 && at + 46 <= z.size(); at = z.indexOf("PK\x01\x02", at + 4))
        names << QString::fromUtf8(z.mid(at + 46, u16(at + 28)));
    names.sort();
    return names;
}

} // namespace

TEST(BakmoraNames, FilesNamedWithANewlineOrATabAreArchived)
{
    QTemporaryDir tmp;
    writeFile(tmp.path() + "/Base/a.txt", "a");
    writeFile(tmp.path() + "/Base/ligne\nbis.txt", "x");
    writeFile(tmp.path() + "/Base/tab\tname.txt", "y");
    const TArchiveResult r = ArchiveFolder(tmp.path(), "pravelo", "Base", DefaultMasks("pravelo", {"Base"}));
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.files, 3);
    EXPECT_EQ(entryNames(r.zipFile), QStringList({"Base/a.txt", "Base/ligne\nbis.txt", "Base/tab\tname.txt"}));
}

TEST(BakmoraLinks, ABackupFolderLeadingOutOfTheFolderIsNotFollowed)
{
    QTemporaryDir tmp;
    const QString data = tmp.path() + "/data", outside = tmp.path() + "/outside";
    writeFile(data + "/Base/a.txt", "a");
    ASSERT_TRUE(QDir().mkpath(outside));
    // The link stands before the run, so the archiver finds "Backup" already there and has to
    // judge where it leads.
    ASSERT_TRUE(QFile::link(outside, data + "/Backup"));
    const TArchiveResult r = ArchiveFolder(data, "pravelo", "Base", DefaultMasks("pravelo", {"Base"}));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains("Backup")) << r.message.toStdString();
    EXPECT_TRUE(QDir(outside).isEmpty());

    // A link to a folder inside the data folder is the data folder's own.
    QFile::remove(data + "/Backup");
    // Removing the link left its target alone; the name "Backup" is now free for a link that stays
    // inside.
    ASSERT_TRUE(QDir().mkpath(data + "/Archives"));
    ASSERT_TRUE(QFile::link(data + "/Archives", data + "/Backup"));
    const TArchiveResult inside = ArchiveFolder(data, "pravelo", "Base", DefaultMasks("pravelo", {"Base"}));
    EXPECT_TRUE(inside.ok) << inside.message.toStdString();
    EXPECT_TRUE(QFileInfo::exists(data + "/Archives/praveloBackup_Base.zip"));
}

TEST(BakmoraMessages, ZipErrorsAreSaidInFrench)
{
    // The system error adds the cause after the colon; with 0, as in the last case, the text comes
    // from the zip code alone.
    const struct {
        int zip, system;
        const char* text;
    } cases[] = {
        {ZIP_ER_WRITE, ENOSPC, "Erreur d'écriture : disque plein"},
        {ZIP_ER_WRITE, EACCES, "Erreur d'écriture : accès refusé"},
        {ZIP_ER_TMPOPEN, EROFS, "Fichier temporaire impossible à créer : support en lecture seule"},
        {ZIP_ER_EXISTS, 0, "le fichier existe déjà"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZipErrorText(c.zip, c.system), QString::fromUtf8(c.text)) << c.zip << " " << c.system;
}

TEST(BakmoraRun, StatusIsNonZeroWhenAnyFolderFailedAndBoxesWaitOnlyForASeenScreen)
{
    TArchiveResult ok, failed;
    // The second result keeps its default state, which has to count as a failure; an empty list
    // counts as success.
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
    writeFile(tmp.path() + "/Base/a.txt", "a");
    // A regular file holds the name, so the folder for the archive cannot be made, whatever rights
    // the user has.
    writeFile(tmp.path() + "/Backup", "a file where the folder should be");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With this platform the program needs no display and CanShowMessageBoxes is false, so its
    // message goes to the error output alone.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(FERLAN_STAGE_DIR) + "/bin/Bakmora", {"pravelo", "5.16.0.21", tmp.path(), "Base"});
    // The program waits one second before its run starts; the limit leaves ample room for that,
    // and running out of it means something is blocking.
    ASSERT_TRUE(p.waitForFinished(30000)) << "waits on a message box";
    // Checked apart from the code, since an exit code means nothing after a crash.
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 1);
    // Decoded with the local encoding because the program writes its messages in it.
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    EXPECT_TRUE(err.contains(QString::fromUtf8("Impossible de créer le dossier"))) << err.toStdString();
}
