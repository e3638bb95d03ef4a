// Every path Bakmora touches against every kind of thing that may stand
// there: each cell runs the program's own run (what main calls after its
// start timer) on a fresh data folder and checks its exit status, what it
// says and the archive it writes; nothing outside the data folder is read
// into an archive or changed, no node is written through, and a run that
// would wait fails the test program instead of hanging it.
#include "backup_program.h"
#include "zip_entries.h"

#include "platform/testing/path_kinds.h"
#include "platform/testing/state_wait.h"
#include "platform/testing/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace bakmora;
using namespace bakmora::test;
using namespace platform::test_support;

namespace {

enum class TRow { DataFolder, ListedFolder, SubFolder, FileInside, BackupFolder, ArchiveName, IniBeside, IniInFolder };
using TKind = TPlacedKind;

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

struct TCell {
    TRow row;
    TKind kind;
    int code;
    QString words;     // each "|"-separated part in what is said; "": nothing said
    const char* zip;   // the archive written, relative to the data folder; "": none
    const char* holds; // an entry the archive holds beside those chosen ("": none asked)
};

void PrintTo(const TCell& c, std::ostream* os) { *os << rowName(c.row) << "_" << PlacedKindName(c.kind); }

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
        WriteTestFile(data() + "/Base/catalogue.dat", "catalogue");
        WriteTestFile(data() + "/Base/sous/liste.txt", "sub");
        WriteTestFile(data() + "/FOLIOS/Cartouche.fol", "folio");
        WriteTestFile(data() + "/Labels/etiq.lbl", "labels");
        WriteTestFile(data() + "/Real/Base2/inner.dat", "inner");
        WriteTestFile(data() + "/Real/file.dat", "real file");
        WriteTestFile(data() + "/Real/masks.ini", kMasks);
        WriteTestFile(tmp.path() + "/data2/Base/other.dat", "other data");
        WriteTestFile(outside() + "/dir/od.txt", "OUTSIDE");
        WriteTestFile(outside() + "/file.txt", "OUTSIDE");
        WriteTestFile(outside() + "/masks.ini", kMasks);
        WriteTestFile(bin() + "/real.ini", kMasks);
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
        WriteTestFile(p, iniRow ? kMasks : QByteArray("a regular file"));
        return true;
    case TKind::Folder:
    case TKind::Unreadable:
    case TKind::Unwritable:
        if (place.folder || kind == TKind::Folder) {
            // The folder as the data lay it out; a folder in a file's place holds a file.
            if (p == f.data()) {
                WriteTestFile(p + "/Base/catalogue.dat", "catalogue");
                WriteTestFile(p + "/Base/sous/liste.txt", "sub");
                WriteTestFile(p + "/FOLIOS/Cartouche.fol", "folio");
                WriteTestFile(p + "/Labels/etiq.lbl", "labels");
                WriteTestFile(p + "/Real/file.dat", "real file");
            } else if (p.endsWith("/Base")) {
                WriteTestFile(p + "/catalogue.dat", "catalogue");
                WriteTestFile(p + "/sous/liste.txt", "sub");
            } else if (p.endsWith("/sous")) {
                WriteTestFile(p + "/liste.txt", "sub");
            } else {
                QDir().mkpath(p);
                if (!place.folder)
                    WriteTestFile(p + "/in.txt", "in a folder");
            }
        } else {
            WriteTestFile(p, iniRow ? kMasks : QByteArray("catalogue"));
        }
        return true;
    default: {
        const bool made = MakeLinkOrNode(kind, p, {place.inside, place.outside, f.outside() + "/created", {}});
        if (kind == TKind::Device)
            *device = made;
        return made;
    }
    }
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
    const auto outsideBefore = FilesBelow(f.outside());

    QStringList said;
    TBackupHooks hooks;
    hooks.showMessage = [&](const QString& m) { said << m; };
    // A version no other test writes keys for: the data folder given is the only one.
    const QStringList arguments = {"pravelo", "9.99", f.data(), "Base"};
    int code = -1;
    const TKindRun ran = RunWithKind(c.kind, place.path, place.folder, [&] {
        const HangGuard guard("a run of Bakmora");
        code = RunBakmora(arguments, f.bin() + "/Bakmora", hooks);
    });
    ASSERT_NE(ran, TKindRun::ModeNotSet);
    if (ran == TKindRun::NotHeld)
        GTEST_SKIP() << "the permissions cannot be made to hold here";

    const QString text = said.join('\n');
    EXPECT_EQ(code, c.code) << text.toStdString();
    if (c.words.isEmpty()) {
        EXPECT_TRUE(said.isEmpty()) << text.toStdString();
    }
    // "<D>" and "<B>" stand for the data folder and the program's folder, "<P>" for the row's path.
    const QString expected =
        QString(c.words).replace("<P>", place.path).replace("<D>", f.data()).replace("<B>", f.bin());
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
        const auto entries = ZipEntries(f.data() + "/" + c.zip);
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
    EXPECT_EQ(FilesBelow(f.outside()), outsideBefore);
    if (device) {
        EXPECT_TRUE(IsStillDevice(place.path));
    }
}

// Exit status, words said, the archive (relative to the data folder) and an
// entry it holds beside the chosen files ("" : the four chosen files).
const char* const kArchive = "Backup/praveloBackup_Base.zip";
const char* const kNext = "Backup/praveloBackup_Base(1).zip";
// The settings file beside the program and the one in the data folder, read alike.
const std::vector<TRow> kSettingsFiles = {TRow::IniBeside, TRow::IniInFolder};
// The kinds each path is tried with: all but those only the main program's batch meets.
const std::vector<TKind> kKinds = {TKind::Regular,  TKind::Folder,     TKind::LinkInside, TKind::LinkOutside,
                                   TKind::Dangling, TKind::Loop,       TKind::Pipe,       TKind::Socket,
                                   TKind::Device,   TKind::Unreadable, TKind::Unwritable};

// A line of the table: each of `kinds` at the path of each of `rows`, each
// getting the exit status, the words and the archive; "<W>" in the words
// stands for what each kind is said to be.
struct TLine {
    std::vector<TRow> rows;
    std::vector<TKind> kinds;
    int code;
    const char* words;
    const char* zip;
    const char* holds;
};

const TLine kLines[] = {
    // The data folder given: a folder, or the folder a link names; anything else is said with its cause.
    {{TRow::DataFolder}, {TKind::Regular}, 1, "« <D> » ne peut être sauvegardé : c'est un fichier, pas un dossier", "",
     ""},
    {{TRow::DataFolder}, {TKind::Folder}, 0, "", kArchive, ""},
    {{TRow::DataFolder}, {TKind::LinkInside, TKind::LinkOutside}, 0, "", kArchive, "Base/other.dat"},
    {{TRow::DataFolder}, {TKind::Dangling}, 1, "ne peut être sauvegardé : lien vers|qui n'existe pas", "", ""},
    {{TRow::DataFolder}, {TKind::Loop, TKind::Pipe, TKind::Socket, TKind::Device}, 1, "ne peut être sauvegardé : <W>",
     "", ""},
    {{TRow::DataFolder}, {TKind::Unreadable}, 1, "« <D> » ne peut être lu (accès refusé)", "", ""},
    {{TRow::DataFolder}, {TKind::Unwritable}, 1, "Impossible de créer le dossier « <D>/Backup » : accès refusé", "",
     ""},
    // The listed folder: archived as the folder a link inside leads to; refused when it leads out.
    {{TRow::ListedFolder}, {TKind::Regular}, 1, "« Base » de la liste, dans « <D> », ne peut être sauvegardé : c'est "
                                                "un fichier, pas un dossier", kArchive, "Labels/etiq.lbl"},
    {{TRow::ListedFolder}, {TKind::Folder, TKind::Unwritable}, 0, "", kArchive, ""},
    {{TRow::ListedFolder}, {TKind::LinkInside}, 0, "", kArchive, "Base/inner.dat"},
    {{TRow::ListedFolder}, {TKind::LinkOutside}, 1, "refusés|Base (lien symbolique vers|hors du dossier", kArchive,
     "Labels/etiq.lbl"},
    {{TRow::ListedFolder}, {TKind::Dangling}, 1, "« Base » de la liste|qui n'existe pas", kArchive, "Labels/etiq.lbl"},
    {{TRow::ListedFolder}, {TKind::Loop}, 1, "« Base » de la liste|(boucle)", kArchive, "Labels/etiq.lbl"},
    {{TRow::ListedFolder}, {TKind::Pipe, TKind::Socket, TKind::Device}, 1, "« Base » de la liste|<W>", kArchive,
     "Labels/etiq.lbl"},
    {{TRow::ListedFolder}, {TKind::Unreadable}, 1, "Dossiers illisibles|Base (accès refusé)", kArchive,
     "Labels/etiq.lbl"},
    // A sub-folder of the listed folder.
    {{TRow::SubFolder}, {TKind::Regular}, 0, "", kArchive, "Base/sous"},
    {{TRow::SubFolder}, {TKind::Folder, TKind::Unwritable}, 0, "", kArchive, ""},
    {{TRow::SubFolder}, {TKind::LinkInside}, 0, "", kArchive, "Base/sous/inner.dat"},
    {{TRow::SubFolder}, {TKind::LinkOutside}, 1, "refusés|Base/sous (lien symbolique vers|hors du dossier", kArchive,
     "Base/catalogue.dat"},
    {{TRow::SubFolder}, {TKind::Dangling}, 0, "Liens laissés hors|Base/sous (lien vers|qui n'existe pas", kArchive,
     "Base/catalogue.dat"},
    {{TRow::SubFolder}, {TKind::Loop}, 0, "Liens laissés hors|Base/sous (lien symbolique qui mène à lui-même (boucle))",
     kArchive, "Base/catalogue.dat"},
    {{TRow::SubFolder}, {TKind::Pipe, TKind::Socket, TKind::Device}, 0, "Fichiers spéciaux|Base/sous", kArchive,
     "Base/catalogue.dat"},
    {{TRow::SubFolder}, {TKind::Unreadable}, 1, "Dossiers illisibles|Base/sous (accès refusé)", kArchive,
     "Base/catalogue.dat"},
    // A file of the listed folder: a link inside is archived as the file it leads to.
    {{TRow::FileInside}, {TKind::Regular, TKind::Unwritable}, 0, "", kArchive, ""},
    {{TRow::FileInside}, {TKind::Folder}, 0, "", kArchive, "Base/catalogue.dat/in.txt"},
    {{TRow::FileInside}, {TKind::LinkInside}, 0, "", kArchive, "Base/catalogue.dat"},
    {{TRow::FileInside}, {TKind::LinkOutside}, 1, "refusés|Base/catalogue.dat (lien symbolique vers|hors du dossier",
     kArchive, "Base/sous/liste.txt"},
    {{TRow::FileInside}, {TKind::Dangling}, 0, "Liens laissés hors|Base/catalogue.dat (lien vers|qui n'existe pas",
     kArchive, "Base/sous/liste.txt"},
    {{TRow::FileInside}, {TKind::Loop}, 0, "Liens laissés hors|Base/catalogue.dat (lien symbolique qui mène à lui-même",
     kArchive, "Base/sous/liste.txt"},
    {{TRow::FileInside}, {TKind::Pipe, TKind::Socket, TKind::Device}, 0, "Fichiers spéciaux|Base/catalogue.dat",
     kArchive, "Base/sous/liste.txt"},
    {{TRow::FileInside}, {TKind::Unreadable}, 1, "Fichiers illisibles|Base/catalogue.dat (accès refusé)", kArchive,
     "Base/sous/liste.txt"},
    // "Backup": a folder of the data folder's own, or none is written.
    {{TRow::BackupFolder}, {TKind::Regular, TKind::Pipe, TKind::Socket, TKind::Device}, 1,
     "Impossible de créer le dossier « <D>/Backup » : <W>", "", ""},
    {{TRow::BackupFolder}, {TKind::Folder}, 0, "", kArchive, ""},
    {{TRow::BackupFolder}, {TKind::LinkInside}, 0, "", "Real/praveloBackup_Base.zip", ""},
    {{TRow::BackupFolder}, {TKind::LinkOutside}, 1, "« <D>/Backup » est un lien vers l'extérieur", "", ""},
    {{TRow::BackupFolder}, {TKind::Dangling}, 1, "« <D>/Backup » ne peut recevoir l'archive (lien vers|qui n'existe "
                                                 "pas", "", ""},
    {{TRow::BackupFolder}, {TKind::Loop}, 1, "« <D>/Backup » ne peut recevoir l'archive (lien symbolique qui mène à "
                                             "lui-même (boucle))", "", ""},
    {{TRow::BackupFolder}, {TKind::Unreadable, TKind::Unwritable}, 1, "Impossible d'écrire l'archive dans le dossier "
                                                                      "« <D>/Backup » : accès refusé", "", ""},
    // The archive's name: taken by whatever stands there, which is left as it is.
    {{TRow::ArchiveName}, kKinds, 0, "", kNext, ""},
    // The settings file beside the program and the one in the data folder: read
    // through a link wherever it leads; one that cannot be read leaves the
    // default masks, said.
    {kSettingsFiles, {TKind::Regular, TKind::LinkInside, TKind::LinkOutside, TKind::Unwritable}, 0, "", kArchive,
     "Real/file.dat"},
    {kSettingsFiles, {TKind::Folder, TKind::Unreadable}, 1, "<P> » ne peut être lu (<W>)|masques par défaut", kArchive,
     ""},
    {kSettingsFiles, {TKind::Dangling}, 1, "<P> » ne peut être lu (lien vers|qui n'existe pas", kArchive, ""},
    {kSettingsFiles, {TKind::Loop}, 1, "<P> » ne peut être lu (lien symbolique qui mène à lui-même", kArchive, ""},
    {kSettingsFiles, {TKind::Pipe, TKind::Socket, TKind::Device}, 1, "<P> » ne peut être lu (<W>)", kArchive, ""},
};

// One cell a row and a kind of each line.
std::vector<TCell> Cells()
{
    std::vector<TCell> cells;
    for (const TLine& l : kLines)
        for (const TRow row : l.rows)
            for (const TKind kind : l.kinds)
                cells.push_back({row, kind, l.code, WordsForKind(l.words, kind), l.zip, l.holds});
    return cells;
}

TEST(BakmoraPathTable, HoldsEveryKindOnceAtEachPath)
{
    const QStringList faults =
        KindsNotOnceAtEachPath(Cells(), kKinds, [](const TCell& c) { return QString::fromLatin1(rowName(c.row)); });
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// The data folder given below a path that is no folder: the run stops,
// that path named with what stands there.
class BakmoraFolderAboveData : public ::testing::TestWithParam<TKind> {};

TEST_P(BakmoraFolderAboveData, IsNamedWithWhatStandsThere)
{
    const TKind kind = GetParam();
    QTemporaryDir tmp;
    const QString up = tmp.path() + "/up";
    if (kind == TKind::Regular)
        WriteTestFile(up, "a regular file");
    else if (!MakeLinkOrNode(kind, up, {{}, {}, tmp.path() + "/absent", {}}))
        GTEST_SKIP() << "this kind cannot be made here";
    QStringList said;
    TBackupHooks hooks;
    hooks.showMessage = [&](const QString& m) { said << m; };
    int code = -1;
    {
        const HangGuard guard("a run of Bakmora");
        code = RunBakmora({"pravelo", "9.99", up + "/data", "Base"}, tmp.path() + "/bin/Bakmora", hooks);
    }
    const QString text = said.join('\n');
    EXPECT_EQ(code, 1) << text.toStdString();
    const QString words = kind == TKind::Dangling ? QStringLiteral("lien vers") : PlacedKindWords(kind);
    EXPECT_TRUE(text.contains(QStringLiteral("dossier « %1 » : %2").arg(up, words))) << text.toStdString();
    EXPECT_FALSE(text.contains("n'existe pas : il ne peut")) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, BakmoraFolderAboveData,
                         ::testing::Values(TKind::Regular, TKind::Pipe, TKind::Socket, TKind::Device, TKind::Loop,
                                           TKind::Dangling),
                         [](const auto& info) { return std::string(PlacedKindName(info.param)); });

INSTANTIATE_TEST_SUITE_P(Table, BakmoraPaths, ::testing::ValuesIn(Cells()), [](const auto& info) {
    return std::string(rowName(info.param.row)) + "_" + PlacedKindName(info.param.kind);
});

} // namespace
