// Every path Bakmora touches against every kind of thing that may stand
// there: each cell runs the program's own run (what main calls after its
// start timer) on a fresh data folder and checks its exit status, what it
// says and the archive it writes; nothing outside the data folder is read
// into an archive or changed, no node is written through, and a run that
// would wait fails the test program instead of hanging it.
#include "backup_program.h"

#include "platform/testing/permission_override.h"
#include "platform/testing/special_nodes.h"
#include "platform/testing/state_wait.h"
#include "platform/zip/zip_archive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <ostream>

using namespace bakmora;
using namespace platform::test_support;

namespace {

enum class TRow { DataFolder, ListedFolder, SubFolder, FileInside, BackupFolder, ArchiveName, IniBeside, IniInFolder };
enum class TKind {
    Regular,
    Folder,
    LinkInside,
    LinkOutside,
    Dangling,
    Loop,
    Pipe,
    Socket,
    Device,
    Unreadable,
    Unwritable
};

const char* rowName(TRow row)
{
    switch (row) {
    case TRow::DataFolder: return "DataFolder";
    case TRow::ListedFolder: return "ListedFolder";
    case TRow::SubFolder: return "SubFolder";
    case TRow::FileInside: return "FileInside";
    case TRow::BackupFolder: return "BackupFolder";
    case TRow::ArchiveName: return "ArchiveName";
    case TRow::IniBeside: return "IniBesideTheProgram";
    case TRow::IniInFolder: return "IniInTheDataFolder";
    }
    return "";
}

const char* kindName(TKind kind)
{
    switch (kind) {
    case TKind::Regular: return "Regular";
    case TKind::Folder: return "Folder";
    case TKind::LinkInside: return "LinkInside";
    case TKind::LinkOutside: return "LinkOutside";
    case TKind::Dangling: return "Dangling";
    case TKind::Loop: return "Loop";
    case TKind::Pipe: return "Pipe";
    case TKind::Socket: return "Socket";
    case TKind::Device: return "Device";
    case TKind::Unreadable: return "Unreadable";
    case TKind::Unwritable: return "Unwritable";
    }
    return "";
}

struct TCell {
    TRow row;
    TKind kind;
    int code;
    const char* words; // each "|"-separated part in what is said; "": nothing said
    const char* zip;   // the archive written, relative to the data folder; "": none
    const char* holds; // an entry the archive holds beside those chosen ("": none asked)
};

void PrintTo(const TCell& c, std::ostream* os) { *os << rowName(c.row) << "_" << kindName(c.kind); }

void writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(data);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::map<QString, QByteArray> zipEntries(const QString& zip)
{
    std::vector<platform::TZipEntry> entries;
    const platform::TZipResult r = platform::ReadZipEntries(readFile(zip), entries);
    EXPECT_TRUE(r.ok) << zip.toStdString() << ": " << r.error.toStdString();
    std::map<QString, QByteArray> out;
    for (const auto& e : entries)
        out[e.name] = e.data;
    return out;
}

// Every file below `folder` with its content (links not followed).
std::map<QString, QByteArray> tree(const QString& folder)
{
    std::map<QString, QByteArray> files;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& info : entries) {
        if (info.isDir() && !info.isSymLink()) {
            for (const auto& [name, data] : tree(info.filePath()))
                files[info.fileName() + "/" + name] = data;
        } else {
            files[info.fileName()] = info.isSymLink() ? "-> " + QFile::encodeName(info.symLinkTarget())
                                                      : readFile(info.filePath());
        }
    }
    return files;
}

const QByteArray kMasks = "[ZipMask]\nFileMask=Base\\*.*; Real\\*.*\nExclusionMask=Backup\\*.*\n";

// The test's folders: the program's folder "bin", the data folder "data"
// (its four chosen files, and "Real" for links inside to lead to), another
// data folder "data2", and "outside" (what no archive may hold).
struct TFolders {
    QTemporaryDir tmp;
    QString bin() const { return tmp.path() + "/bin"; }
    QString data() const { return tmp.path() + "/data"; }
    QString outside() const { return tmp.path() + "/outside"; }
    TFolders()
    {
        writeFile(data() + "/Base/catalogue.dat", "catalogue");
        writeFile(data() + "/Base/sous/liste.txt", "sub");
        writeFile(data() + "/FOLIOS/Cartouche.fol", "folio");
        writeFile(data() + "/Labels/etiq.lbl", "labels");
        writeFile(data() + "/Real/Base2/inner.dat", "inner");
        writeFile(data() + "/Real/file.dat", "real file");
        writeFile(data() + "/Real/masks.ini", kMasks);
        writeFile(tmp.path() + "/data2/Base/other.dat", "other data");
        writeFile(outside() + "/dir/od.txt", "OUTSIDE");
        writeFile(outside() + "/file.txt", "OUTSIDE");
        writeFile(outside() + "/masks.ini", kMasks);
        writeFile(bin() + "/real.ini", kMasks);
    }
};

// The path of a row, and what a link inside and outside leads to there.
struct TPlace {
    QString path;
    QString inside;
    QString outside;
    bool folder = false; // a folder stands there as the data are laid out
};

TPlace placeOf(TRow row, const TFolders& f)
{
    const QString d = f.data();
    switch (row) {
    case TRow::DataFolder:
        // The data folder given is the folder its link names, wherever it is.
        return {d, f.tmp.path() + "/data2", "data2", true};
    case TRow::ListedFolder: return {d + "/Base", d + "/Real/Base2", f.outside() + "/dir", true};
    case TRow::SubFolder: return {d + "/Base/sous", d + "/Real/Base2", f.outside() + "/dir", true};
    case TRow::FileInside: return {d + "/Base/catalogue.dat", d + "/Real/file.dat", f.outside() + "/file.txt", false};
    case TRow::BackupFolder: return {d + "/Backup", d + "/Real", f.outside() + "/dir", true};
    case TRow::ArchiveName:
        return {d + "/Backup/praveloBackup_Base.zip", d + "/Real/file.dat", f.outside() + "/file.txt", false};
    case TRow::IniBeside: return {f.bin() + "/Bakmora.ini", f.bin() + "/real.ini", f.outside() + "/masks.ini", false};
    case TRow::IniInFolder: return {d + "/Bakmora.ini", d + "/Real/masks.ini", f.outside() + "/masks.ini", false};
    }
    return {};
}

// Makes `kind` at the row's place; false when it cannot be made here (a
// device where this user may not make one).
bool make(TKind kind, const TPlace& place, const TFolders& f, bool* device)
{
    const QString p = place.path;
    if (QFileInfo(p).isDir())
        QDir(p).removeRecursively();
    else
        QFile::remove(p);
    const bool iniRow = p.endsWith(".ini");
    switch (kind) {
    case TKind::Regular:
        writeFile(p, iniRow ? kMasks : QByteArray("a regular file"));
        return true;
    case TKind::Folder:
    case TKind::Unreadable:
    case TKind::Unwritable:
        if (place.folder || kind == TKind::Folder) {
            // The folder as the data lay it out; a folder in a file's place holds a file.
            if (p == f.data()) {
                writeFile(p + "/Base/catalogue.dat", "catalogue");
                writeFile(p + "/Base/sous/liste.txt", "sub");
                writeFile(p + "/FOLIOS/Cartouche.fol", "folio");
                writeFile(p + "/Labels/etiq.lbl", "labels");
                writeFile(p + "/Real/file.dat", "real file");
            } else if (p.endsWith("/Base")) {
                writeFile(p + "/catalogue.dat", "catalogue");
                writeFile(p + "/sous/liste.txt", "sub");
            } else if (p.endsWith("/sous")) {
                writeFile(p + "/liste.txt", "sub");
            } else {
                QDir().mkpath(p);
                if (!place.folder)
                    writeFile(p + "/in.txt", "in a folder");
            }
        } else {
            writeFile(p, iniRow ? kMasks : QByteArray("catalogue"));
        }
        return true;
    case TKind::LinkInside: return MakeLink(place.inside, p);
    case TKind::LinkOutside: return MakeLink(place.outside, p);
    case TKind::Dangling: return MakeLink(f.outside() + "/created", p);
    case TKind::Loop: return MakeLink(p, p);
    case TKind::Pipe: return MakePipe(p);
    case TKind::Socket: return MakeSocket(p);
    case TKind::Device: return *device = MakeDevice(p);
    }
    return false;
}

const QStringList kChosen = {"Base/catalogue.dat", "Base/sous/liste.txt", "FOLIOS/Cartouche.fol", "Labels/etiq.lbl"};

class BakmoraPaths : public ::testing::TestWithParam<TCell> {};

TEST_P(BakmoraPaths, EachKindAtEachPathGetsItsStatusAndItsWords)
{
    const TCell& c = GetParam();
    TFolders f;
    const TPlace place = placeOf(c.row, f);
    if (c.row == TRow::ArchiveName) {
        ASSERT_TRUE(QDir().mkpath(f.data() + "/Backup"));
    }
    bool device = false;
    if (!make(c.kind, place, f, &device))
        GTEST_SKIP() << "this kind cannot be made here";
    const auto outsideBefore = tree(f.outside());

    QStringList said;
    TBackupHooks hooks;
    hooks.showMessage = [&](const QString& m) { said << m; };
    // A version no other test writes keys for: the data folder given is the only one.
    const QStringList arguments = {"pravelo", "9.99", f.data(), "Base"};
    int code = -1;
    const auto run = [&] {
        const HangGuard guard("a run of Bakmora");
        code = RunBakmora(arguments, f.bin() + "/Bakmora", hooks);
    };
    if (c.kind == TKind::Unreadable || c.kind == TKind::Unwritable) {
        const ScopedMode mode(place.path, c.kind == TKind::Unreadable ? 0 : (place.folder ? 0555 : 0444));
        ASSERT_TRUE(mode.Set());
        if (!WithoutPermissionOverride(run))
            GTEST_SKIP() << "the permissions cannot be made to hold here";
    } else {
        run();
    }

    const QString text = said.join('\n');
    EXPECT_EQ(code, c.code) << text.toStdString();
    if (QString(c.words).isEmpty()) {
        EXPECT_TRUE(said.isEmpty()) << text.toStdString();
    }
    // "<D>" and "<B>" stand for the data folder and the program's folder.
    const QString expected = QString::fromUtf8(c.words).replace("<D>", f.data()).replace("<B>", f.bin());
    for (const QString& words : expected.split('|', Qt::SkipEmptyParts))
        EXPECT_TRUE(text.contains(words)) << words.toStdString() << " in: " << text.toStdString();
    // A loop is told as a loop, not as a way out of the data folder.
    if (c.kind == TKind::Loop) {
        EXPECT_FALSE(text.contains("hors du dossier")) << text.toStdString();
    }

    // The archive: where it was said to be, or none at all.
    const QString data = QFileInfo(f.data()).isSymLink() ? QFileInfo(f.data()).symLinkTarget() : f.data();
    if (QString(c.zip).isEmpty()) {
        const QStringList zips = QDir(data + "/Backup").entryList({"praveloBackup*"}, QDir::AllEntries | QDir::System);
        EXPECT_TRUE(zips.isEmpty() || (c.row == TRow::ArchiveName && zips == QStringList{"praveloBackup_Base.zip"}))
            << zips.join(", ").toStdString();
    } else {
        const auto entries = zipEntries(f.data() + "/" + c.zip);
        EXPECT_FALSE(entries.empty());
        if (QString(c.holds).isEmpty()) {
            for (const QString& name : kChosen)
                EXPECT_EQ(entries.count(name), 1u) << name.toStdString();
        } else {
            EXPECT_EQ(entries.count(c.holds), 1u) << c.holds;
        }
        for (const auto& [name, content] : entries)
            EXPECT_NE(content, QByteArray("OUTSIDE")) << name.toStdString();
        // Nothing half written beside it.
        for (const QString& name : QFileInfo(f.data() + "/" + c.zip).dir().entryList({"praveloBackup*"},
                                                                                     QDir::Files | QDir::Hidden))
            EXPECT_TRUE(name.endsWith(".zip")) << name.toStdString();
    }
    // Nothing outside changed, no node written through.
    EXPECT_EQ(tree(f.outside()), outsideBefore);
    if (device) {
        EXPECT_TRUE(IsStillDevice(place.path));
    }
}

// Exit status, words said, the archive (relative to the data folder) and an
// entry it holds beside the chosen files ("" : the four chosen files).
const char* const kArchive = "Backup/praveloBackup_Base.zip";
const char* const kNext = "Backup/praveloBackup_Base(1).zip";

const TCell kCells[] = {
    // The data folder given: a folder, or the folder a link names; anything else is said with its cause.
    {TRow::DataFolder, TKind::Regular, 1, "« <D> » ne peut être sauvegardé : c'est un fichier, pas un dossier", "", ""},
    {TRow::DataFolder, TKind::Folder, 0, "", kArchive, ""},
    {TRow::DataFolder, TKind::LinkInside, 0, "", kArchive, "Base/other.dat"},
    {TRow::DataFolder, TKind::LinkOutside, 0, "", kArchive, "Base/other.dat"},
    {TRow::DataFolder, TKind::Dangling, 1, "ne peut être sauvegardé : lien vers|qui n'existe pas", "", ""},
    {TRow::DataFolder, TKind::Loop, 1, "ne peut être sauvegardé : lien symbolique qui mène à lui-même (boucle)", "", ""},
    {TRow::DataFolder, TKind::Pipe, 1, "ne peut être sauvegardé : fichier spécial (tube nommé)", "", ""},
    {TRow::DataFolder, TKind::Socket, 1, "ne peut être sauvegardé : fichier spécial (socket)", "", ""},
    {TRow::DataFolder, TKind::Device, 1, "ne peut être sauvegardé : fichier spécial (périphérique)", "", ""},
    {TRow::DataFolder, TKind::Unreadable, 1, "« <D> » ne peut être lu (accès refusé)", "", ""},
    {TRow::DataFolder, TKind::Unwritable, 1, "Impossible de créer le dossier « <D>/Backup » : accès refusé", "", ""},
    // The listed folder: archived as the folder a link inside leads to; refused when it leads out.
    {TRow::ListedFolder, TKind::Regular, 1, "« Base » de la liste, dans « <D> », ne peut être sauvegardé : c'est un "
                                            "fichier, pas un dossier", kArchive, "Labels/etiq.lbl"},
    {TRow::ListedFolder, TKind::Folder, 0, "", kArchive, ""},
    {TRow::ListedFolder, TKind::LinkInside, 0, "", kArchive, "Base/inner.dat"},
    {TRow::ListedFolder, TKind::LinkOutside, 1, "refusés|Base (lien symbolique vers|hors du dossier", kArchive,
     "Labels/etiq.lbl"},
    {TRow::ListedFolder, TKind::Dangling, 1, "« Base » de la liste|qui n'existe pas", kArchive, "Labels/etiq.lbl"},
    {TRow::ListedFolder, TKind::Loop, 1, "« Base » de la liste|(boucle)", kArchive, "Labels/etiq.lbl"},
    {TRow::ListedFolder, TKind::Pipe, 1, "« Base » de la liste|fichier spécial (tube nommé)", kArchive, "Labels/etiq.lbl"},
    {TRow::ListedFolder, TKind::Socket, 1, "« Base » de la liste|fichier spécial (socket)", kArchive, "Labels/etiq.lbl"},
    {TRow::ListedFolder, TKind::Device, 1, "« Base » de la liste|fichier spécial (périphérique)", kArchive,
     "Labels/etiq.lbl"},
    {TRow::ListedFolder, TKind::Unreadable, 1, "Dossiers illisibles|Base (accès refusé)", kArchive, "Labels/etiq.lbl"},
    {TRow::ListedFolder, TKind::Unwritable, 0, "", kArchive, ""},
    // A sub-folder of the listed folder.
    {TRow::SubFolder, TKind::Regular, 0, "", kArchive, "Base/sous"},
    {TRow::SubFolder, TKind::Folder, 0, "", kArchive, ""},
    {TRow::SubFolder, TKind::LinkInside, 0, "", kArchive, "Base/sous/inner.dat"},
    {TRow::SubFolder, TKind::LinkOutside, 1, "refusés|Base/sous (lien symbolique vers|hors du dossier", kArchive,
     "Base/catalogue.dat"},
    {TRow::SubFolder, TKind::Dangling, 0, "Liens laissés hors|Base/sous (lien vers|qui n'existe pas", kArchive,
     "Base/catalogue.dat"},
    {TRow::SubFolder, TKind::Loop, 0, "Liens laissés hors|Base/sous (lien symbolique qui mène à lui-même (boucle))",
     kArchive, "Base/catalogue.dat"},
    {TRow::SubFolder, TKind::Pipe, 0, "Fichiers spéciaux|Base/sous", kArchive, "Base/catalogue.dat"},
    {TRow::SubFolder, TKind::Socket, 0, "Fichiers spéciaux|Base/sous", kArchive, "Base/catalogue.dat"},
    {TRow::SubFolder, TKind::Device, 0, "Fichiers spéciaux|Base/sous", kArchive, "Base/catalogue.dat"},
    {TRow::SubFolder, TKind::Unreadable, 1, "Dossiers illisibles|Base/sous (accès refusé)", kArchive,
     "Base/catalogue.dat"},
    {TRow::SubFolder, TKind::Unwritable, 0, "", kArchive, ""},
    // A file of the listed folder: a link inside is archived as the file it leads to.
    {TRow::FileInside, TKind::Regular, 0, "", kArchive, ""},
    {TRow::FileInside, TKind::Folder, 0, "", kArchive, "Base/catalogue.dat/in.txt"},
    {TRow::FileInside, TKind::LinkInside, 0, "", kArchive, "Base/catalogue.dat"},
    {TRow::FileInside, TKind::LinkOutside, 1, "refusés|Base/catalogue.dat (lien symbolique vers|hors du dossier",
     kArchive, "Base/sous/liste.txt"},
    {TRow::FileInside, TKind::Dangling, 0, "Liens laissés hors|Base/catalogue.dat (lien vers|qui n'existe pas", kArchive,
     "Base/sous/liste.txt"},
    {TRow::FileInside, TKind::Loop, 0, "Liens laissés hors|Base/catalogue.dat (lien symbolique qui mène à lui-même",
     kArchive, "Base/sous/liste.txt"},
    {TRow::FileInside, TKind::Pipe, 0, "Fichiers spéciaux|Base/catalogue.dat", kArchive, "Base/sous/liste.txt"},
    {TRow::FileInside, TKind::Socket, 0, "Fichiers spéciaux|Base/catalogue.dat", kArchive, "Base/sous/liste.txt"},
    {TRow::FileInside, TKind::Device, 0, "Fichiers spéciaux|Base/catalogue.dat", kArchive, "Base/sous/liste.txt"},
    {TRow::FileInside, TKind::Unreadable, 1, "Fichiers illisibles|Base/catalogue.dat (accès refusé)", kArchive,
     "Base/sous/liste.txt"},
    {TRow::FileInside, TKind::Unwritable, 0, "", kArchive, ""},
    // "Backup": a folder of the data folder's own, or none is written.
    {TRow::BackupFolder, TKind::Regular, 1, "Impossible de créer le dossier « <D>/Backup » : c'est un fichier, pas un "
                                            "dossier", "", ""},
    {TRow::BackupFolder, TKind::Folder, 0, "", kArchive, ""},
    {TRow::BackupFolder, TKind::LinkInside, 0, "", "Real/praveloBackup_Base.zip", ""},
    {TRow::BackupFolder, TKind::LinkOutside, 1, "« <D>/Backup » est un lien vers l'extérieur", "", ""},
    {TRow::BackupFolder, TKind::Dangling, 1, "« <D>/Backup » ne peut recevoir l'archive (lien vers|qui n'existe pas",
     "", ""},
    {TRow::BackupFolder, TKind::Loop, 1, "« <D>/Backup » ne peut recevoir l'archive (lien symbolique qui mène à "
                                         "lui-même (boucle))", "", ""},
    {TRow::BackupFolder, TKind::Pipe, 1, "Impossible de créer le dossier « <D>/Backup » : fichier spécial (tube nommé)",
     "", ""},
    {TRow::BackupFolder, TKind::Socket, 1, "Impossible de créer le dossier « <D>/Backup » : fichier spécial (socket)",
     "", ""},
    {TRow::BackupFolder, TKind::Device, 1,
     "Impossible de créer le dossier « <D>/Backup » : fichier spécial (périphérique)", "", ""},
    {TRow::BackupFolder, TKind::Unreadable, 1, "Impossible d'écrire l'archive dans le dossier « <D>/Backup » : accès "
                                               "refusé", "", ""},
    {TRow::BackupFolder, TKind::Unwritable, 1, "Impossible d'écrire l'archive dans le dossier « <D>/Backup » : accès "
                                               "refusé", "", ""},
    // The archive's name: taken by whatever stands there, which is left as it is.
    {TRow::ArchiveName, TKind::Regular, 0, "", kNext, ""},
    {TRow::ArchiveName, TKind::Folder, 0, "", kNext, ""},
    {TRow::ArchiveName, TKind::LinkInside, 0, "", kNext, ""},
    {TRow::ArchiveName, TKind::LinkOutside, 0, "", kNext, ""},
    {TRow::ArchiveName, TKind::Dangling, 0, "", kNext, ""},
    {TRow::ArchiveName, TKind::Loop, 0, "", kNext, ""},
    {TRow::ArchiveName, TKind::Pipe, 0, "", kNext, ""},
    {TRow::ArchiveName, TKind::Socket, 0, "", kNext, ""},
    {TRow::ArchiveName, TKind::Device, 0, "", kNext, ""},
    {TRow::ArchiveName, TKind::Unreadable, 0, "", kNext, ""},
    {TRow::ArchiveName, TKind::Unwritable, 0, "", kNext, ""},
    // The settings file beside the program: read through a link wherever it
    // leads; one that cannot be read leaves the default masks, said.
    {TRow::IniBeside, TKind::Regular, 0, "", kArchive, "Real/file.dat"},
    {TRow::IniBeside, TKind::Folder, 1, "<B>/Bakmora.ini » ne peut être lu (c'est un dossier)|masques par défaut",
     kArchive, ""},
    {TRow::IniBeside, TKind::LinkInside, 0, "", kArchive, "Real/file.dat"},
    {TRow::IniBeside, TKind::LinkOutside, 0, "", kArchive, "Real/file.dat"},
    {TRow::IniBeside, TKind::Dangling, 1, "<B>/Bakmora.ini » ne peut être lu (lien vers|qui n'existe pas", kArchive, ""},
    {TRow::IniBeside, TKind::Loop, 1, "<B>/Bakmora.ini » ne peut être lu (lien symbolique qui mène à lui-même",
     kArchive, ""},
    {TRow::IniBeside, TKind::Pipe, 1, "<B>/Bakmora.ini » ne peut être lu (fichier spécial (tube nommé))", kArchive, ""},
    {TRow::IniBeside, TKind::Socket, 1, "<B>/Bakmora.ini » ne peut être lu (fichier spécial (socket))", kArchive, ""},
    {TRow::IniBeside, TKind::Device, 1, "<B>/Bakmora.ini » ne peut être lu (fichier spécial (périphérique))", kArchive,
     ""},
    {TRow::IniBeside, TKind::Unreadable, 1, "<B>/Bakmora.ini » ne peut être lu (accès refusé)|masques par défaut",
     kArchive, ""},
    {TRow::IniBeside, TKind::Unwritable, 0, "", kArchive, "Real/file.dat"},
    // The settings file in the data folder.
    {TRow::IniInFolder, TKind::Regular, 0, "", kArchive, "Real/file.dat"},
    {TRow::IniInFolder, TKind::Folder, 1, "<D>/Bakmora.ini » ne peut être lu (c'est un dossier)|masques par défaut",
     kArchive, ""},
    {TRow::IniInFolder, TKind::LinkInside, 0, "", kArchive, "Real/file.dat"},
    {TRow::IniInFolder, TKind::LinkOutside, 0, "", kArchive, "Real/file.dat"},
    {TRow::IniInFolder, TKind::Dangling, 1, "<D>/Bakmora.ini » ne peut être lu (lien vers|qui n'existe pas", kArchive,
     ""},
    {TRow::IniInFolder, TKind::Loop, 1, "<D>/Bakmora.ini » ne peut être lu (lien symbolique qui mène à lui-même",
     kArchive, ""},
    {TRow::IniInFolder, TKind::Pipe, 1, "<D>/Bakmora.ini » ne peut être lu (fichier spécial (tube nommé))", kArchive,
     ""},
    {TRow::IniInFolder, TKind::Socket, 1, "<D>/Bakmora.ini » ne peut être lu (fichier spécial (socket))", kArchive, ""},
    {TRow::IniInFolder, TKind::Device, 1, "<D>/Bakmora.ini » ne peut être lu (fichier spécial (périphérique))",
     kArchive, ""},
    {TRow::IniInFolder, TKind::Unreadable, 1, "<D>/Bakmora.ini » ne peut être lu (accès refusé)|masques par défaut",
     kArchive, ""},
    {TRow::IniInFolder, TKind::Unwritable, 0, "", kArchive, "Real/file.dat"},
};

INSTANTIATE_TEST_SUITE_P(Table, BakmoraPaths, ::testing::ValuesIn(kCells), [](const auto& info) {
    return std::string(rowName(info.param.row)) + "_" + kindName(info.param.kind);
});

} // namespace
