// Every path Dosmaru touches against every kind of thing that may stand
// there, for the save and for the restore: each cell runs the program's own
// run (what main calls) on a fresh installation and checks its exit status
// and what it says; a run that did its work copied what it was asked to,
// one that did not lost nothing; nothing outside the data folder is read or
// changed, no node is written through, and a run that would wait fails the
// test program instead of hanging it.
#include "user_files_program.h"

#include "platform/files/path_kind.h"
#include "platform/registry/registry.h"
#include "platform/testing/path_kinds.h"
#include "platform/testing/path_nodes.h"
#include "platform/testing/state_wait.h"
#include "platform/testing/test_files.h"
#include "records/certify.h"
#include "records/fixed_part.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <vector>

using namespace dosmaru;
using namespace platform::test_support;

namespace {

enum class TRow { Config, UserFiles, ConfigSettings, ConfigIni, SavedSettings, SavedIni };
using TKind = TPlacedKind;

const char* rowName(TRow row)
{
    switch (row) {
    case TRow::Config: return "CFG";
    case TRow::UserFiles: return "UserFiles";
    case TRow::ConfigSettings: return "CFG_wpa";
    case TRow::ConfigIni: return "CFG_ini";
    case TRow::SavedSettings: return "UserFiles_wpa";
    case TRow::SavedIni: return "UserFiles_ini";
    }
    return "";
}

struct TCell {
    char op; // 'S' save, 'R' restore
    TRow row;
    TKind kind;
    int code;
    QString words; // each "|"-separated part in what is said; "": nothing said
};

void PrintTo(const TCell& c, std::ostream* os) { *os << c.op << "_" << rowName(c.row) << "_" << PlacedKindName(c.kind); }

// A settings file of version.revision, its blocks whole.
QByteArray settingsFile(int version, int revision)
{
    fer::TCertify header;
    std::memset(&header, 0, sizeof header);
    std::memcpy(&header.Signature, "kW5", 4);
    header.Version = std::uint8_t(version);
    header.Revision = std::uint8_t(revision);
    QByteArray data(reinterpret_cast<const char*>(&header), sizeof header);
    data += "user settings";
    data.append(QByteArray(int(fer::fixedpart::kSourceNormaleOffset - data.size()), '\0'));
    return data;
}

const QByteArray kIni = "[Options]\nA=1\n";
const QByteArray kChangedIni = "[Options]\nA=changed\n";

// An installation of one language: its configuration folder "data/FRA/CFG",
// "data/Real" for links inside to lead to, and "outside".
struct TInstallation {
    QTemporaryDir tmp;
    QString data() const { return tmp.path() + "/data"; }
    QString cfg() const { return data() + "/FRA/CFG"; }
    QString user() const { return data() + "/FRA/UserFiles"; }
    QString real() const { return data() + "/Real"; }
    QString outside() const { return tmp.path() + "/outside"; }
    QStringList args(char op) const
    {
        return {"/P=pravelo", "/V=5.16.0.21", "/L=FRA", "/D=" + data(), "/F=.ini,.wpa", QString("/T=") + op};
    }
    TInstallation()
    {
        WriteTestFile(cfg() + "/pravelo.wpa", settingsFile(5, 16));
        WriteTestFile(cfg() + "/Options.ini", kIni);
        WriteTestFile(real() + "/pravelo.wpa", settingsFile(5, 16));
        WriteTestFile(real() + "/Options.ini", kIni);
        WriteTestFile(outside() + "/pravelo.wpa", settingsFile(5, 16));
        WriteTestFile(outside() + "/Options.ini", "OUTSIDE");
        WriteTestFile(outside() + "/dir/pravelo.wpa", settingsFile(5, 16));
        WriteTestFile(outside() + "/dir/Options.ini", "OUTSIDE");
    }
};

void setInstalledVersion()
{
    platform::TRegistry reg(platform::HKEY::HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey("Software\\Lumet\\pravelo\\5.16\\", true));
    reg.WriteString("Version", "5.16");
    reg.WriteString("Revision", "21");
    reg.DeleteValue("LastVersion");
}

int run(const QStringList& arguments, QStringList* said)
{
    const HangGuard guard("a run of Dosmaru");
    return RunDosmaru(arguments, [&](const QString& line) { *said << line; });
}

QString pathOf(TRow row, const TInstallation& inst)
{
    switch (row) {
    case TRow::Config: return inst.cfg();
    case TRow::UserFiles: return inst.user();
    case TRow::ConfigSettings: return inst.cfg() + "/pravelo.wpa";
    case TRow::ConfigIni: return inst.cfg() + "/Options.ini";
    case TRow::SavedSettings: return inst.user() + "/pravelo.wpa";
    case TRow::SavedIni: return inst.user() + "/Options.ini";
    }
    return QString();
}

// Makes `kind` at the row's place, moving what stands there where a link
// inside (to "Real") or outside leads; false when it cannot be made here.
bool make(TKind kind, TRow row, const TInstallation& inst, bool* device)
{
    const QString p = pathOf(row, inst);
    const bool folderRow = row == TRow::Config || row == TRow::UserFiles;
    const QString name = QFileInfo(p).fileName();
    const QString inside = inst.real() + "/" + name;
    const QString outside = inst.outside() + (folderRow ? "/dir" : "/" + name);
    if (kind == TKind::Unreadable || kind == TKind::Unwritable || (kind == TKind::Regular && !folderRow))
        return true; // what stands there already, its mode changed by the caller
    if (kind == TKind::LinkInside && folderRow) {
        // The folder itself moved where the link leads.
        QDir(inside).removeRecursively();
        if (!QDir().rename(p, inside))
            return false;
    } else if (QFileInfo(p).isDir() && !QFileInfo(p).isSymLink()) {
        QDir(p).removeRecursively();
    } else {
        QFile::remove(p);
    }
    if (kind == TKind::Regular) {
        WriteTestFile(p, "a regular file");
        return true;
    }
    if (kind == TKind::Folder)
        return !folderRow && QDir().mkpath(p + "/in");
    const bool made = MakeLinkOrNode(kind, p, {inside, outside, inst.data() + "/FRA/gone", {}});
    if (kind == TKind::Device)
        *device = made;
    return made;
}

class DosmaruPaths : public ::testing::TestWithParam<TCell> {};

TEST_P(DosmaruPaths, EachKindAtEachPathGetsItsStatusAndItsWords)
{
    const TCell& c = GetParam();
    TInstallation inst;
    setInstalledVersion();
    QStringList said;
    if (c.op == 'R') {
        // Saved before the update, which then changed the configuration.
        ASSERT_EQ(run(inst.args('S'), &said), 0) << said.join('\n').toStdString();
        said.clear();
        WriteTestFile(inst.cfg() + "/pravelo.wpa", settingsFile(5, 16) + "updated");
        WriteTestFile(inst.cfg() + "/Options.ini", kChangedIni);
    } else {
        // A save made before, which the save replaces.
        WriteTestFile(inst.user() + "/pravelo.wpa", settingsFile(5, 16) + "saved before");
        WriteTestFile(inst.user() + "/Options.ini", "saved before");
    }
    const bool folderRow = c.row == TRow::Config || c.row == TRow::UserFiles;
    bool device = false;
    // A folder where a folder stands: the installation as it is.
    if (!(c.kind == TKind::Folder && folderRow) && !make(c.kind, c.row, inst, &device))
        GTEST_SKIP() << "this kind cannot be made here";
    const QString path = pathOf(c.row, inst);
    const auto outsideBefore = FilesBelow(inst.outside());
    const QByteArray bytesBefore = PathNodeAt(path).content; // a regular file's only

    int code = -1;
    const TKindRun ran = RunWithKind(c.kind, path, folderRow, [&] { code = run(inst.args(c.op), &said); });
    ASSERT_NE(ran, TKindRun::ModeNotSet);
    if (ran == TKindRun::NotHeld)
        GTEST_SKIP() << "the permissions cannot be made to hold here";

    const QString text = said.join('\n');
    EXPECT_EQ(code, c.code) << text.toStdString();
    // "<D>" and "<O>" stand for the data folder and the folder outside it.
    const QString expected = QString(c.words).replace("<D>", inst.data()).replace("<O>", inst.outside());
    if (expected.isEmpty()) {
        EXPECT_TRUE(said.isEmpty()) << text.toStdString();
    }
    for (const QString& words : expected.split('|', Qt::SkipEmptyParts))
        EXPECT_TRUE(text.contains(words)) << words.toStdString() << " in: " << text.toStdString();
    // A loop is told as a loop, not as a way out of the data folder.
    if (c.kind == TKind::Loop) {
        EXPECT_FALSE(text.contains("hors du dossier")) << text.toStdString();
    }

    // A run that did its work copied the files; one that did not lost none.
    if (c.code == 0 && c.op == 'S') {
        EXPECT_EQ(FileBytes(inst.user() + "/Options.ini"), FileBytes(inst.cfg() + "/Options.ini"));
        EXPECT_EQ(FileBytes(inst.user() + "/pravelo.wpa"), FileBytes(inst.cfg() + "/pravelo.wpa"));
    } else if (c.code == 0) {
        EXPECT_EQ(FileBytes(inst.cfg() + "/Options.ini"), kIni);
        EXPECT_EQ(FileBytes(inst.cfg() + "/pravelo.wpa"), settingsFile(5, 16));
    } else if (c.op == 'R') {
        const platform::TPathLook saved = platform::LookAtPath(inst.user());
        EXPECT_TRUE(saved.Exists() || saved.IsLink()) << "the saved files stay";
    }
    // A saved file the save may not replace keeps its bytes.
    const bool savedRow = c.row == TRow::SavedSettings || c.row == TRow::SavedIni;
    if (c.op == 'S' && savedRow && c.code != 0 && (c.kind == TKind::Unreadable || c.kind == TKind::Unwritable)) {
        EXPECT_EQ(PathNodeAt(path).content, bytesBefore);
    }
    // Nothing outside changed, no node written through, no temporary left.
    EXPECT_EQ(FilesBelow(inst.outside()), outsideBefore);
    if (device) {
        EXPECT_TRUE(IsStillDevice(path));
    }
    for (const QString& folder : {inst.cfg(), inst.user(), inst.real()})
        EXPECT_EQ(QDir(folder).entryList({".*"}, QDir::Files | QDir::Hidden | QDir::System), QStringList())
            << folder.toStdString();
    EXPECT_FALSE(QFileInfo::exists(inst.data() + "/FRA/gone")) << "nothing made where a link leads nowhere";
}

// A line of the table: the run `op` with each of `kinds` at the row's path,
// each getting the exit status and the words; "<W>" in the words stands for
// what each kind is said to be.
struct TLine {
    char op;
    TRow row;
    std::vector<TKind> kinds;
    int code;
    const char* words;
};

const TLine kLines[] = {
    // CFG, saved from: a folder, or the folder a link inside leads to.
    {'S', TRow::Config, {TKind::Regular}, 1, "<D>/FRA/CFG » : c'est un fichier, pas un dossier|rien n'a été "
                                             "sauvegardé"},
    {'S', TRow::Config, {TKind::Folder, TKind::LinkInside, TKind::Unwritable}, 0, ""},
    {'S', TRow::Config, {TKind::LinkOutside}, 1, "<D>/FRA/CFG : lien vers « <O>/dir », hors du dossier des données"},
    {'S', TRow::Config, {TKind::Dangling}, 1, "<D>/FRA/CFG » : lien vers « <D>/FRA/gone », qui n'existe pas"},
    {'S', TRow::Config, {TKind::Loop, TKind::Pipe, TKind::Socket, TKind::Device}, 1, "<D>/FRA/CFG » : <W>"},
    {'S', TRow::Config, {TKind::Unreadable}, 1, "<D>/FRA/CFG : accès refusé ; rien n'est sauvegardé de ce dossier"},
    // CFG, restored into.
    {'R', TRow::Config, {TKind::Regular}, 1, "aucun dossier de configuration où restaurer|« <D>/FRA/CFG » : c'est un "
                                             "fichier, pas un dossier)|restent dans <D>/FRA/UserFiles"},
    {'R', TRow::Config, {TKind::Folder, TKind::LinkInside}, 0, ""},
    {'R', TRow::Config, {TKind::LinkOutside}, 1, "<D>/FRA/CFG : lien vers « <O>/dir », hors du dossier des données"},
    {'R', TRow::Config, {TKind::Dangling}, 1, "aucun dossier de configuration où restaurer|« <D>/FRA/CFG » : lien vers "
                                              "« <D>/FRA/gone », qui n'existe pas)"},
    {'R', TRow::Config, {TKind::Loop, TKind::Pipe}, 1, "aucun dossier de configuration où restaurer|« <D>/FRA/CFG » : "
                                                       "<W>)"},
    {'R', TRow::Config, {TKind::Socket, TKind::Device}, 1, "« <D>/FRA/CFG » : <W>)"},
    {'R', TRow::Config, {TKind::Unreadable, TKind::Unwritable}, 1, "Copie impossible de <D>/FRA/UserFiles/Options.ini "
                                                                   "vers <D>/FRA/CFG/Options.ini : accès refusé"},
    // UserFiles, saved into.
    {'S', TRow::UserFiles, {TKind::Regular, TKind::Pipe, TKind::Socket, TKind::Device, TKind::Unreadable}, 1,
     "<D>/FRA/UserFiles : <W> : rien n'y est sauvegardé"},
    {'S', TRow::UserFiles, {TKind::Folder, TKind::LinkInside}, 0, ""},
    {'S', TRow::UserFiles, {TKind::LinkOutside}, 1, "<D>/FRA/UserFiles : lien vers « <O>/dir », hors du dossier des "
                                                    "données"},
    {'S', TRow::UserFiles, {TKind::Dangling}, 1, "<D>/FRA/UserFiles : lien vers « <D>/FRA/gone », qui n'existe pas : "
                                                 "rien n'y est sauvegardé"},
    {'S', TRow::UserFiles, {TKind::Loop}, 1, "<D>/FRA/UserFiles : lien symbolique qui mène à lui-même (boucle), "
                                             "laissé de côté"},
    {'S', TRow::UserFiles, {TKind::Unwritable}, 1, "<D>/FRA/UserFiles : dossier en lecture seule"},
    // UserFiles, restored from.
    {'R', TRow::UserFiles, {TKind::Regular, TKind::Pipe, TKind::Socket, TKind::Device, TKind::Unreadable}, 1,
     "<D>/FRA/UserFiles : <W> : rien n'en est restauré"},
    {'R', TRow::UserFiles, {TKind::Folder, TKind::LinkInside}, 0, ""},
    {'R', TRow::UserFiles, {TKind::LinkOutside}, 1, "<D>/FRA/UserFiles : lien vers « <O>/dir », hors du dossier des "
                                                    "données"},
    {'R', TRow::UserFiles, {TKind::Dangling}, 1, "<D>/FRA/UserFiles : lien vers « <D>/FRA/gone », qui n'existe pas : "
                                                 "rien n'en est restauré"},
    {'R', TRow::UserFiles, {TKind::Loop}, 1, "<D>/FRA/UserFiles : lien symbolique qui mène à lui-même (boucle), "
                                             "laissé de côté"},
    {'R', TRow::UserFiles, {TKind::Unwritable}, 1, "Fichiers restaurés qui n'ont pas pu être retirés de "
                                                   "<D>/FRA/UserFiles : <D>/FRA/UserFiles/pravelo.wpa (accès refusé)"},
    // The settings file saved: read without waiting, through a link that stays inside.
    {'S', TRow::ConfigSettings, {TKind::Regular, TKind::LinkInside, TKind::Unwritable}, 0, ""},
    {'S', TRow::ConfigSettings, {TKind::Folder, TKind::Pipe, TKind::Unreadable}, 1,
     "<D>/FRA/CFG/pravelo.wpa : <W> ; rien n'est sauvegardé"},
    {'S', TRow::ConfigSettings, {TKind::LinkOutside}, 1, "<D>/FRA/CFG/pravelo.wpa : lien vers « <O>/pravelo.wpa », "
                                                         "hors du dossier des données"},
    {'S', TRow::ConfigSettings, {TKind::Dangling}, 1, "<D>/FRA/CFG/pravelo.wpa : lien vers « <D>/FRA/gone », qui "
                                                      "n'existe pas ; rien n'est sauvegardé"},
    {'S', TRow::ConfigSettings, {TKind::Loop}, 1, "<D>/FRA/CFG/pravelo.wpa : lien symbolique qui mène à lui-même "
                                                  "(boucle), laissé de côté"},
    {'S', TRow::ConfigSettings, {TKind::Socket, TKind::Device}, 1, "<D>/FRA/CFG/pravelo.wpa : <W>"},
    // The settings file restored: what stands there replaced only when it is a file (or a link inside to one).
    {'R', TRow::ConfigSettings, {TKind::Regular, TKind::LinkInside, TKind::Dangling}, 0, ""},
    {'R', TRow::ConfigSettings, {TKind::Folder}, 1, "<D>/FRA/CFG/pravelo.wpa : c'est un dossier"},
    {'R', TRow::ConfigSettings, {TKind::LinkOutside}, 1, "<D>/FRA/CFG/pravelo.wpa : lien vers « <O>/pravelo.wpa », "
                                                         "hors du dossier des données"},
    {'R', TRow::ConfigSettings, {TKind::Loop}, 1, "<D>/FRA/CFG/pravelo.wpa : lien symbolique qui mène à lui-même "
                                                  "(boucle), laissé de côté"},
    {'R', TRow::ConfigSettings, {TKind::Pipe, TKind::Socket, TKind::Device, TKind::Unreadable, TKind::Unwritable}, 1,
     "vers <D>/FRA/CFG/pravelo.wpa : <W>"},
    // An .ini file saved.
    {'S', TRow::ConfigIni, {TKind::Regular, TKind::LinkInside, TKind::Unwritable}, 0, ""},
    {'S', TRow::ConfigIni, {TKind::Folder}, 1, "Copie impossible de <D>/FRA/CFG/Options.ini vers "
                                               "<D>/FRA/UserFiles/Options.ini : c'est un dossier"},
    {'S', TRow::ConfigIni, {TKind::LinkOutside}, 1, "<D>/FRA/CFG/Options.ini : lien vers « <O>/Options.ini », hors du "
                                                    "dossier des données"},
    {'S', TRow::ConfigIni, {TKind::Dangling}, 1, "<D>/FRA/CFG/Options.ini vers <D>/FRA/UserFiles/Options.ini : lien "
                                                 "vers « <D>/FRA/gone », qui n'existe pas"},
    {'S', TRow::ConfigIni, {TKind::Loop}, 1, "<D>/FRA/CFG/Options.ini : lien symbolique qui mène à lui-même (boucle)"},
    {'S', TRow::ConfigIni, {TKind::Pipe}, 1, "<D>/FRA/CFG/Options.ini vers <D>/FRA/UserFiles/Options.ini : fichier "
                                             "spécial (tube nommé)"},
    {'S', TRow::ConfigIni, {TKind::Socket, TKind::Device, TKind::Unreadable}, 1, "UserFiles/Options.ini : <W>"},
    // An .ini file restored.
    {'R', TRow::ConfigIni, {TKind::Regular, TKind::LinkInside, TKind::Dangling}, 0, ""},
    {'R',
     TRow::ConfigIni,
     {TKind::Folder, TKind::Pipe, TKind::Socket, TKind::Device, TKind::Unreadable, TKind::Unwritable},
     1,
     "vers <D>/FRA/CFG/Options.ini : <W>"},
    {'R', TRow::ConfigIni, {TKind::LinkOutside}, 1, "<D>/FRA/CFG/Options.ini : lien vers « <O>/Options.ini », hors du "
                                                    "dossier des données"},
    {'R', TRow::ConfigIni, {TKind::Loop}, 1, "<D>/FRA/CFG/Options.ini : lien symbolique qui mène à lui-même (boucle)"},
    // The saved settings file replaced by the save: a file its user may
    // write, or a link inside the data folder (the link replaced); anything
    // else stays as it is and is named.
    {'S', TRow::SavedSettings, {TKind::Regular, TKind::LinkInside, TKind::Dangling}, 0, ""},
    {'S', TRow::SavedSettings, {TKind::LinkOutside}, 1, "<D>/FRA/UserFiles/pravelo.wpa : lien vers « <O>/pravelo.wpa "
                                                        "», hors du dossier des données"},
    {'S',
     TRow::SavedSettings,
     {TKind::Folder, TKind::Pipe, TKind::Socket, TKind::Device, TKind::Unreadable, TKind::Unwritable},
     1,
     "vers <D>/FRA/UserFiles/pravelo.wpa : <W>"},
    {'S', TRow::SavedSettings, {TKind::Loop}, 1, "<D>/FRA/UserFiles/pravelo.wpa : lien symbolique qui mène à lui-même "
                                                 "(boucle)"},
    // The saved settings file restored: read without waiting, checked, through a link that stays inside.
    {'R', TRow::SavedSettings, {TKind::Regular, TKind::LinkInside, TKind::Unwritable}, 0, ""},
    {'R', TRow::SavedSettings, {TKind::Folder, TKind::Pipe, TKind::Unreadable}, 1,
     "<D>/FRA/UserFiles/pravelo.wpa : <W> ; il n'est pas restauré"},
    {'R', TRow::SavedSettings, {TKind::LinkOutside}, 1, "<D>/FRA/UserFiles/pravelo.wpa : lien vers « <O>/pravelo.wpa "
                                                        "», hors du dossier des données"},
    {'R', TRow::SavedSettings, {TKind::Dangling}, 1, "<D>/FRA/UserFiles/pravelo.wpa : lien vers « <D>/FRA/gone », qui "
                                                     "n'existe pas ; il n'est pas restauré"},
    {'R', TRow::SavedSettings, {TKind::Loop, TKind::Socket, TKind::Device}, 1, "<D>/FRA/UserFiles/pravelo.wpa : <W>"},
    // A saved .ini file replaced by the save, as the settings file.
    {'S', TRow::SavedIni, {TKind::Regular, TKind::LinkInside, TKind::Dangling}, 0, ""},
    {'S', TRow::SavedIni, {TKind::LinkOutside}, 1, "<D>/FRA/UserFiles/Options.ini : lien vers « <O>/Options.ini », "
                                                   "hors du dossier des données"},
    {'S',
     TRow::SavedIni,
     {TKind::Folder, TKind::Pipe, TKind::Socket, TKind::Device, TKind::Unreadable, TKind::Unwritable},
     1,
     "vers <D>/FRA/UserFiles/Options.ini : <W>"},
    {'S', TRow::SavedIni, {TKind::Loop}, 1, "<D>/FRA/UserFiles/Options.ini : lien symbolique qui mène à lui-même "
                                            "(boucle)"},
    // A saved .ini file restored.
    {'R', TRow::SavedIni, {TKind::Regular, TKind::LinkInside, TKind::Unwritable}, 0, ""},
    {'R', TRow::SavedIni, {TKind::Folder, TKind::Pipe}, 1, "Copie impossible de <D>/FRA/UserFiles/Options.ini vers "
                                                           "<D>/FRA/CFG/Options.ini : <W>"},
    {'R', TRow::SavedIni, {TKind::LinkOutside}, 1, "<D>/FRA/UserFiles/Options.ini : lien vers « <O>/Options.ini », "
                                                   "hors du dossier des données"},
    {'R', TRow::SavedIni, {TKind::Dangling}, 1, "Copie impossible de <D>/FRA/UserFiles/Options.ini vers "
                                                "<D>/FRA/CFG/Options.ini : lien vers « <D>/FRA/gone », qui n'existe "
                                                "pas"},
    {'R', TRow::SavedIni, {TKind::Loop}, 1, "<D>/FRA/UserFiles/Options.ini : lien symbolique qui mène à lui-même "
                                            "(boucle)"},
    {'R', TRow::SavedIni, {TKind::Socket, TKind::Device, TKind::Unreadable}, 1,
     "UserFiles/Options.ini vers <D>/FRA/CFG/Options.ini : <W>"},
};

// One cell a kind of each line.
std::vector<TCell> Cells()
{
    std::vector<TCell> cells;
    for (const TLine& l : kLines)
        for (const TKind kind : l.kinds)
            cells.push_back({l.op, l.row, kind, l.code, WordsForKind(l.words, kind)});
    return cells;
}

// Every kind but those only the main program's batch meets, once at each path for each run.
TEST(DosmaruPathTable, HoldsEveryKindOnceAtEachPathForEachRun)
{
    const QStringList faults = KindsNotOnceAtEachPath(
        Cells(),
        {TKind::Regular, TKind::Folder, TKind::LinkInside, TKind::LinkOutside, TKind::Dangling, TKind::Loop,
         TKind::Pipe, TKind::Socket, TKind::Device, TKind::Unreadable, TKind::Unwritable},
        [](const TCell& c) { return QString(QChar(c.op)) + QLatin1Char('_') + QLatin1String(rowName(c.row)); });
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, DosmaruPaths, ::testing::ValuesIn(Cells()), [](const auto& info) {
    return std::string(1, info.param.op) + "_" + rowName(info.param.row) + "_" + PlacedKindName(info.param.kind);
});

} // namespace
