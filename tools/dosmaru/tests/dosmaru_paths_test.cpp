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
#include "platform/testing/permission_override.h"
#include "platform/testing/special_nodes.h"
#include "platform/testing/state_wait.h"
#include "records/certify.h"
#include "records/fixed_part.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <ostream>

using namespace dosmaru;
using namespace platform::test_support;

namespace {

enum class TRow { Config, UserFiles, ConfigSettings, ConfigIni, SavedSettings, SavedIni };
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
    case TRow::Config: return "CFG";
    case TRow::UserFiles: return "UserFiles";
    case TRow::ConfigSettings: return "CFG_wpa";
    case TRow::ConfigIni: return "CFG_ini";
    case TRow::SavedSettings: return "UserFiles_wpa";
    case TRow::SavedIni: return "UserFiles_ini";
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
    char op; // 'S' save, 'R' restore
    TRow row;
    TKind kind;
    int code;
    const char* words; // each "|"-separated part in what is said; "": nothing said
};

void PrintTo(const TCell& c, std::ostream* os) { *os << c.op << "_" << rowName(c.row) << "_" << kindName(c.kind); }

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
        writeFile(cfg() + "/pravelo.wpa", settingsFile(5, 16));
        writeFile(cfg() + "/Options.ini", kIni);
        writeFile(real() + "/pravelo.wpa", settingsFile(5, 16));
        writeFile(real() + "/Options.ini", kIni);
        writeFile(outside() + "/pravelo.wpa", settingsFile(5, 16));
        writeFile(outside() + "/Options.ini", "OUTSIDE");
        writeFile(outside() + "/dir/pravelo.wpa", settingsFile(5, 16));
        writeFile(outside() + "/dir/Options.ini", "OUTSIDE");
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
    switch (kind) {
    case TKind::Regular: writeFile(p, "a regular file"); return true;
    case TKind::Folder:
        if (folderRow)
            return false;
        return QDir().mkpath(p + "/in");
    case TKind::LinkInside: return MakeLink(inside, p);
    case TKind::LinkOutside: return MakeLink(outside, p);
    case TKind::Dangling: return MakeLink(inst.data() + "/FRA/gone", p);
    case TKind::Loop: return MakeLink(p, p);
    case TKind::Pipe: return MakePipe(p);
    case TKind::Socket: return MakeSocket(p);
    case TKind::Device: return *device = MakeDevice(p);
    default: return false;
    }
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
        writeFile(inst.cfg() + "/pravelo.wpa", settingsFile(5, 16) + "updated");
        writeFile(inst.cfg() + "/Options.ini", kChangedIni);
    } else {
        // A save made before, which the save replaces.
        writeFile(inst.user() + "/pravelo.wpa", settingsFile(5, 16) + "saved before");
        writeFile(inst.user() + "/Options.ini", "saved before");
    }
    const bool folderRow = c.row == TRow::Config || c.row == TRow::UserFiles;
    bool device = false;
    // A folder where a folder stands: the installation as it is.
    if (!(c.kind == TKind::Folder && folderRow) && !make(c.kind, c.row, inst, &device))
        GTEST_SKIP() << "this kind cannot be made here";
    const QString path = pathOf(c.row, inst);
    const auto outsideBefore = tree(inst.outside());

    int code = -1;
    const auto go = [&] { code = run(inst.args(c.op), &said); };
    if (c.kind == TKind::Unreadable || c.kind == TKind::Unwritable) {
        const ScopedMode mode(path, c.kind == TKind::Unreadable ? 0 : (folderRow ? 0555 : 0444));
        ASSERT_TRUE(mode.Set());
        if (!WithoutPermissionOverride(go))
            GTEST_SKIP() << "the permissions cannot be made to hold here";
    } else {
        go();
    }

    const QString text = said.join('\n');
    EXPECT_EQ(code, c.code) << text.toStdString();
    // "<D>" and "<O>" stand for the data folder and the folder outside it.
    const QString expected = QString::fromUtf8(c.words).replace("<D>", inst.data()).replace("<O>", inst.outside());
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
        EXPECT_EQ(readFile(inst.user() + "/Options.ini"), readFile(inst.cfg() + "/Options.ini"));
        EXPECT_EQ(readFile(inst.user() + "/pravelo.wpa"), readFile(inst.cfg() + "/pravelo.wpa"));
    } else if (c.code == 0) {
        EXPECT_EQ(readFile(inst.cfg() + "/Options.ini"), kIni);
        EXPECT_EQ(readFile(inst.cfg() + "/pravelo.wpa"), settingsFile(5, 16));
    } else if (c.op == 'R') {
        const platform::TPathLook saved = platform::LookAtPath(inst.user());
        EXPECT_TRUE(saved.Exists() || saved.IsLink()) << "the saved files stay";
    }
    // Nothing outside changed, no node written through, no temporary left.
    EXPECT_EQ(tree(inst.outside()), outsideBefore);
    if (device) {
        EXPECT_TRUE(IsStillDevice(path));
    }
    for (const QString& folder : {inst.cfg(), inst.user(), inst.real()})
        EXPECT_EQ(QDir(folder).entryList({".*"}, QDir::Files | QDir::Hidden | QDir::System), QStringList())
            << folder.toStdString();
    EXPECT_FALSE(QFileInfo::exists(inst.data() + "/FRA/gone")) << "nothing made where a link leads nowhere";
}

const TCell kCells[] = {
    // CFG, saved from: a folder, or the folder a link inside leads to.
    {'S', TRow::Config, TKind::Regular, 1, "<D>/FRA/CFG » : c'est un fichier, pas un dossier|rien n'a été sauvegardé"},
    {'S', TRow::Config, TKind::Folder, 0, ""},
    {'S', TRow::Config, TKind::LinkInside, 0, ""},
    {'S', TRow::Config, TKind::LinkOutside, 1, "<D>/FRA/CFG : lien vers « <O>/dir », hors du dossier des données"},
    {'S', TRow::Config, TKind::Dangling, 1, "<D>/FRA/CFG » : lien vers « <D>/FRA/gone », qui n'existe pas"},
    {'S', TRow::Config, TKind::Loop, 1, "<D>/FRA/CFG » : lien symbolique qui mène à lui-même (boucle)"},
    {'S', TRow::Config, TKind::Pipe, 1, "<D>/FRA/CFG » : fichier spécial (tube nommé)"},
    {'S', TRow::Config, TKind::Socket, 1, "<D>/FRA/CFG » : fichier spécial (socket)"},
    {'S', TRow::Config, TKind::Device, 1, "<D>/FRA/CFG » : fichier spécial (périphérique)"},
    {'S', TRow::Config, TKind::Unreadable, 1, "<D>/FRA/CFG : accès refusé ; rien n'est sauvegardé de ce dossier"},
    {'S', TRow::Config, TKind::Unwritable, 0, ""},
    // CFG, restored into.
    {'R', TRow::Config, TKind::Regular, 1, "aucun dossier de configuration où restaurer|« <D>/FRA/CFG » : c'est un "
                                           "fichier, pas un dossier)|restent dans <D>/FRA/UserFiles"},
    {'R', TRow::Config, TKind::Folder, 0, ""},
    {'R', TRow::Config, TKind::LinkInside, 0, ""},
    {'R', TRow::Config, TKind::LinkOutside, 1, "<D>/FRA/CFG : lien vers « <O>/dir », hors du dossier des données"},
    {'R', TRow::Config, TKind::Dangling, 1, "aucun dossier de configuration où restaurer|« <D>/FRA/CFG » : lien vers "
                                            "« <D>/FRA/gone », qui n'existe pas)"},
    {'R', TRow::Config, TKind::Loop, 1, "aucun dossier de configuration où restaurer|« <D>/FRA/CFG » : lien "
                                        "symbolique qui mène à lui-même (boucle))"},
    {'R', TRow::Config, TKind::Pipe, 1, "aucun dossier de configuration où restaurer|« <D>/FRA/CFG » : fichier spécial "
                                        "(tube nommé))"},
    {'R', TRow::Config, TKind::Socket, 1, "« <D>/FRA/CFG » : fichier spécial (socket))"},
    {'R', TRow::Config, TKind::Device, 1, "« <D>/FRA/CFG » : fichier spécial (périphérique))"},
    {'R', TRow::Config, TKind::Unreadable, 1, "Copie impossible de <D>/FRA/UserFiles/Options.ini vers "
                                              "<D>/FRA/CFG/Options.ini : accès refusé"},
    {'R', TRow::Config, TKind::Unwritable, 1, "Copie impossible de <D>/FRA/UserFiles/Options.ini vers "
                                              "<D>/FRA/CFG/Options.ini : accès refusé"},
    // UserFiles, saved into.
    {'S', TRow::UserFiles, TKind::Regular, 1, "<D>/FRA/UserFiles : c'est un fichier, pas un dossier : rien n'y est "
                                              "sauvegardé"},
    {'S', TRow::UserFiles, TKind::Folder, 0, ""},
    {'S', TRow::UserFiles, TKind::LinkInside, 0, ""},
    {'S', TRow::UserFiles, TKind::LinkOutside, 1, "<D>/FRA/UserFiles : lien vers « <O>/dir », hors du dossier des "
                                                  "données"},
    {'S', TRow::UserFiles, TKind::Dangling, 1, "<D>/FRA/UserFiles : lien vers « <D>/FRA/gone », qui n'existe pas : "
                                               "rien n'y est sauvegardé"},
    {'S', TRow::UserFiles, TKind::Loop, 1, "<D>/FRA/UserFiles : lien symbolique qui mène à lui-même (boucle), laissé "
                                           "de côté"},
    {'S', TRow::UserFiles, TKind::Pipe, 1, "<D>/FRA/UserFiles : fichier spécial (tube nommé) : rien n'y est sauvegardé"},
    {'S', TRow::UserFiles, TKind::Socket, 1, "<D>/FRA/UserFiles : fichier spécial (socket) : rien n'y est sauvegardé"},
    {'S', TRow::UserFiles, TKind::Device, 1, "<D>/FRA/UserFiles : fichier spécial (périphérique) : rien n'y est "
                                             "sauvegardé"},
    {'S', TRow::UserFiles, TKind::Unreadable, 1, "<D>/FRA/UserFiles : accès refusé : rien n'y est sauvegardé"},
    {'S', TRow::UserFiles, TKind::Unwritable, 1, "<D>/FRA/UserFiles : dossier en lecture seule"},
    // UserFiles, restored from.
    {'R', TRow::UserFiles, TKind::Regular, 1, "<D>/FRA/UserFiles : c'est un fichier, pas un dossier : rien n'en est "
                                              "restauré"},
    {'R', TRow::UserFiles, TKind::Folder, 0, ""},
    {'R', TRow::UserFiles, TKind::LinkInside, 0, ""},
    {'R', TRow::UserFiles, TKind::LinkOutside, 1, "<D>/FRA/UserFiles : lien vers « <O>/dir », hors du dossier des "
                                                  "données"},
    {'R', TRow::UserFiles, TKind::Dangling, 1, "<D>/FRA/UserFiles : lien vers « <D>/FRA/gone », qui n'existe pas : "
                                               "rien n'en est restauré"},
    {'R', TRow::UserFiles, TKind::Loop, 1, "<D>/FRA/UserFiles : lien symbolique qui mène à lui-même (boucle), laissé "
                                           "de côté"},
    {'R', TRow::UserFiles, TKind::Pipe, 1, "<D>/FRA/UserFiles : fichier spécial (tube nommé) : rien n'en est restauré"},
    {'R', TRow::UserFiles, TKind::Socket, 1, "<D>/FRA/UserFiles : fichier spécial (socket) : rien n'en est restauré"},
    {'R', TRow::UserFiles, TKind::Device, 1, "<D>/FRA/UserFiles : fichier spécial (périphérique) : rien n'en est "
                                             "restauré"},
    {'R', TRow::UserFiles, TKind::Unreadable, 1, "<D>/FRA/UserFiles : accès refusé : rien n'en est restauré"},
    {'R', TRow::UserFiles, TKind::Unwritable, 1, "Fichiers restaurés qui n'ont pas pu être retirés de "
                                                 "<D>/FRA/UserFiles : <D>/FRA/UserFiles/pravelo.wpa (accès refusé)"},
    // The settings file saved: read without waiting, through a link that stays inside.
    {'S', TRow::ConfigSettings, TKind::Regular, 0, ""},
    {'S', TRow::ConfigSettings, TKind::Folder, 1, "<D>/FRA/CFG/pravelo.wpa : c'est un dossier ; rien n'est sauvegardé"},
    {'S', TRow::ConfigSettings, TKind::LinkInside, 0, ""},
    {'S', TRow::ConfigSettings, TKind::LinkOutside, 1, "<D>/FRA/CFG/pravelo.wpa : lien vers « <O>/pravelo.wpa », hors "
                                                       "du dossier des données"},
    {'S', TRow::ConfigSettings, TKind::Dangling, 1, "<D>/FRA/CFG/pravelo.wpa : lien vers « <D>/FRA/gone », qui "
                                                    "n'existe pas ; rien n'est sauvegardé"},
    {'S', TRow::ConfigSettings, TKind::Loop, 1, "<D>/FRA/CFG/pravelo.wpa : lien symbolique qui mène à lui-même "
                                                "(boucle), laissé de côté"},
    {'S', TRow::ConfigSettings, TKind::Pipe, 1, "<D>/FRA/CFG/pravelo.wpa : fichier spécial (tube nommé) ; rien n'est "
                                                "sauvegardé"},
    {'S', TRow::ConfigSettings, TKind::Socket, 1, "<D>/FRA/CFG/pravelo.wpa : fichier spécial (socket)"},
    {'S', TRow::ConfigSettings, TKind::Device, 1, "<D>/FRA/CFG/pravelo.wpa : fichier spécial (périphérique)"},
    {'S', TRow::ConfigSettings, TKind::Unreadable, 1, "<D>/FRA/CFG/pravelo.wpa : accès refusé ; rien n'est "
                                                      "sauvegardé"},
    {'S', TRow::ConfigSettings, TKind::Unwritable, 0, ""},
    // The settings file restored: what stands there replaced only when it is a file (or a link inside to one).
    {'R', TRow::ConfigSettings, TKind::Regular, 0, ""},
    {'R', TRow::ConfigSettings, TKind::Folder, 1, "<D>/FRA/CFG/pravelo.wpa : c'est un dossier"},
    {'R', TRow::ConfigSettings, TKind::LinkInside, 0, ""},
    {'R', TRow::ConfigSettings, TKind::LinkOutside, 1, "<D>/FRA/CFG/pravelo.wpa : lien vers « <O>/pravelo.wpa », hors "
                                                       "du dossier des données"},
    {'R', TRow::ConfigSettings, TKind::Dangling, 0, ""},
    {'R', TRow::ConfigSettings, TKind::Loop, 1, "<D>/FRA/CFG/pravelo.wpa : lien symbolique qui mène à lui-même "
                                                "(boucle), laissé de côté"},
    {'R', TRow::ConfigSettings, TKind::Pipe, 1, "vers <D>/FRA/CFG/pravelo.wpa : fichier spécial (tube nommé)"},
    {'R', TRow::ConfigSettings, TKind::Socket, 1, "vers <D>/FRA/CFG/pravelo.wpa : fichier spécial (socket)"},
    {'R', TRow::ConfigSettings, TKind::Device, 1, "vers <D>/FRA/CFG/pravelo.wpa : fichier spécial (périphérique)"},
    {'R', TRow::ConfigSettings, TKind::Unreadable, 1, "vers <D>/FRA/CFG/pravelo.wpa : accès refusé"},
    {'R', TRow::ConfigSettings, TKind::Unwritable, 1, "vers <D>/FRA/CFG/pravelo.wpa : accès refusé"},
    // An .ini file saved.
    {'S', TRow::ConfigIni, TKind::Regular, 0, ""},
    {'S', TRow::ConfigIni, TKind::Folder, 1, "Copie impossible de <D>/FRA/CFG/Options.ini vers "
                                             "<D>/FRA/UserFiles/Options.ini : c'est un dossier"},
    {'S', TRow::ConfigIni, TKind::LinkInside, 0, ""},
    {'S', TRow::ConfigIni, TKind::LinkOutside, 1, "<D>/FRA/CFG/Options.ini : lien vers « <O>/Options.ini », hors du "
                                                  "dossier des données"},
    {'S', TRow::ConfigIni, TKind::Dangling, 1, "<D>/FRA/CFG/Options.ini vers <D>/FRA/UserFiles/Options.ini : lien vers "
                                               "« <D>/FRA/gone », qui n'existe pas"},
    {'S', TRow::ConfigIni, TKind::Loop, 1, "<D>/FRA/CFG/Options.ini : lien symbolique qui mène à lui-même (boucle)"},
    {'S', TRow::ConfigIni, TKind::Pipe, 1, "<D>/FRA/CFG/Options.ini vers <D>/FRA/UserFiles/Options.ini : fichier "
                                           "spécial (tube nommé)"},
    {'S', TRow::ConfigIni, TKind::Socket, 1, "UserFiles/Options.ini : fichier spécial (socket)"},
    {'S', TRow::ConfigIni, TKind::Device, 1, "UserFiles/Options.ini : fichier spécial (périphérique)"},
    {'S', TRow::ConfigIni, TKind::Unreadable, 1, "UserFiles/Options.ini : accès refusé"},
    {'S', TRow::ConfigIni, TKind::Unwritable, 0, ""},
    // An .ini file restored.
    {'R', TRow::ConfigIni, TKind::Regular, 0, ""},
    {'R', TRow::ConfigIni, TKind::Folder, 1, "vers <D>/FRA/CFG/Options.ini : c'est un dossier"},
    {'R', TRow::ConfigIni, TKind::LinkInside, 0, ""},
    {'R', TRow::ConfigIni, TKind::LinkOutside, 1, "<D>/FRA/CFG/Options.ini : lien vers « <O>/Options.ini », hors du "
                                                  "dossier des données"},
    {'R', TRow::ConfigIni, TKind::Dangling, 0, ""},
    {'R', TRow::ConfigIni, TKind::Loop, 1, "<D>/FRA/CFG/Options.ini : lien symbolique qui mène à lui-même (boucle)"},
    {'R', TRow::ConfigIni, TKind::Pipe, 1, "vers <D>/FRA/CFG/Options.ini : fichier spécial (tube nommé)"},
    {'R', TRow::ConfigIni, TKind::Socket, 1, "vers <D>/FRA/CFG/Options.ini : fichier spécial (socket)"},
    {'R', TRow::ConfigIni, TKind::Device, 1, "vers <D>/FRA/CFG/Options.ini : fichier spécial (périphérique)"},
    {'R', TRow::ConfigIni, TKind::Unreadable, 1, "vers <D>/FRA/CFG/Options.ini : accès refusé"},
    {'R', TRow::ConfigIni, TKind::Unwritable, 1, "vers <D>/FRA/CFG/Options.ini : accès refusé"},
    // The saved settings file replaced by the save.
    {'S', TRow::SavedSettings, TKind::Regular, 0, ""},
    {'S', TRow::SavedSettings, TKind::Folder, 1, "vers <D>/FRA/UserFiles/pravelo.wpa : c'est un dossier"},
    {'S', TRow::SavedSettings, TKind::LinkInside, 0, ""},
    {'S', TRow::SavedSettings, TKind::LinkOutside, 0, ""},
    {'S', TRow::SavedSettings, TKind::Dangling, 0, ""},
    {'S', TRow::SavedSettings, TKind::Loop, 1, "<D>/FRA/UserFiles/pravelo.wpa : lien symbolique qui mène à lui-même "
                                               "(boucle)"},
    {'S', TRow::SavedSettings, TKind::Pipe, 1, "vers <D>/FRA/UserFiles/pravelo.wpa : fichier spécial (tube nommé)"},
    {'S', TRow::SavedSettings, TKind::Socket, 1, "vers <D>/FRA/UserFiles/pravelo.wpa : fichier spécial (socket)"},
    {'S', TRow::SavedSettings, TKind::Device, 1, "vers <D>/FRA/UserFiles/pravelo.wpa : fichier spécial (périphérique)"},
    {'S', TRow::SavedSettings, TKind::Unreadable, 0, ""},
    {'S', TRow::SavedSettings, TKind::Unwritable, 0, ""},
    // The saved settings file restored: read without waiting, checked, through a link that stays inside.
    {'R', TRow::SavedSettings, TKind::Regular, 0, ""},
    {'R', TRow::SavedSettings, TKind::Folder, 1, "<D>/FRA/UserFiles/pravelo.wpa : c'est un dossier ; il n'est pas "
                                                 "restauré"},
    {'R', TRow::SavedSettings, TKind::LinkInside, 0, ""},
    {'R', TRow::SavedSettings, TKind::LinkOutside, 1, "<D>/FRA/UserFiles/pravelo.wpa : lien vers « <O>/pravelo.wpa », "
                                                      "hors du dossier des données"},
    {'R', TRow::SavedSettings, TKind::Dangling, 1, "<D>/FRA/UserFiles/pravelo.wpa : lien vers « <D>/FRA/gone », qui "
                                                   "n'existe pas ; il n'est pas restauré"},
    {'R', TRow::SavedSettings, TKind::Loop, 1, "<D>/FRA/UserFiles/pravelo.wpa : lien symbolique qui mène à lui-même "
                                               "(boucle)"},
    {'R', TRow::SavedSettings, TKind::Pipe, 1, "<D>/FRA/UserFiles/pravelo.wpa : fichier spécial (tube nommé) ; il "
                                               "n'est pas restauré"},
    {'R', TRow::SavedSettings, TKind::Socket, 1, "<D>/FRA/UserFiles/pravelo.wpa : fichier spécial (socket)"},
    {'R', TRow::SavedSettings, TKind::Device, 1, "<D>/FRA/UserFiles/pravelo.wpa : fichier spécial (périphérique)"},
    {'R', TRow::SavedSettings, TKind::Unreadable, 1, "<D>/FRA/UserFiles/pravelo.wpa : accès refusé ; il n'est pas "
                                                     "restauré"},
    {'R', TRow::SavedSettings, TKind::Unwritable, 0, ""},
    // A saved .ini file replaced by the save.
    {'S', TRow::SavedIni, TKind::Regular, 0, ""},
    {'S', TRow::SavedIni, TKind::Folder, 1, "vers <D>/FRA/UserFiles/Options.ini : c'est un dossier"},
    {'S', TRow::SavedIni, TKind::LinkInside, 0, ""},
    {'S', TRow::SavedIni, TKind::LinkOutside, 0, ""},
    {'S', TRow::SavedIni, TKind::Dangling, 0, ""},
    {'S', TRow::SavedIni, TKind::Loop, 1, "<D>/FRA/UserFiles/Options.ini : lien symbolique qui mène à lui-même (boucle)"},
    {'S', TRow::SavedIni, TKind::Pipe, 1, "vers <D>/FRA/UserFiles/Options.ini : fichier spécial (tube nommé)"},
    {'S', TRow::SavedIni, TKind::Socket, 1, "vers <D>/FRA/UserFiles/Options.ini : fichier spécial (socket)"},
    {'S', TRow::SavedIni, TKind::Device, 1, "vers <D>/FRA/UserFiles/Options.ini : fichier spécial (périphérique)"},
    {'S', TRow::SavedIni, TKind::Unreadable, 0, ""},
    {'S', TRow::SavedIni, TKind::Unwritable, 0, ""},
    // A saved .ini file restored.
    {'R', TRow::SavedIni, TKind::Regular, 0, ""},
    {'R', TRow::SavedIni, TKind::Folder, 1, "Copie impossible de <D>/FRA/UserFiles/Options.ini vers "
                                           "<D>/FRA/CFG/Options.ini : c'est un dossier"},
    {'R', TRow::SavedIni, TKind::LinkInside, 0, ""},
    {'R', TRow::SavedIni, TKind::LinkOutside, 1, "<D>/FRA/UserFiles/Options.ini : lien vers « <O>/Options.ini », hors "
                                                 "du dossier des données"},
    {'R', TRow::SavedIni, TKind::Dangling, 1, "Copie impossible de <D>/FRA/UserFiles/Options.ini vers "
                                              "<D>/FRA/CFG/Options.ini : lien vers « <D>/FRA/gone », qui n'existe pas"},
    {'R', TRow::SavedIni, TKind::Loop, 1, "<D>/FRA/UserFiles/Options.ini : lien symbolique qui mène à lui-même "
                                          "(boucle)"},
    {'R', TRow::SavedIni, TKind::Pipe, 1, "Copie impossible de <D>/FRA/UserFiles/Options.ini vers "
                                          "<D>/FRA/CFG/Options.ini : fichier spécial (tube nommé)"},
    {'R', TRow::SavedIni, TKind::Socket, 1, "UserFiles/Options.ini vers <D>/FRA/CFG/Options.ini : fichier spécial "
                                            "(socket)"},
    {'R', TRow::SavedIni, TKind::Device, 1, "UserFiles/Options.ini vers <D>/FRA/CFG/Options.ini : fichier spécial "
                                            "(périphérique)"},
    {'R', TRow::SavedIni, TKind::Unreadable, 1, "UserFiles/Options.ini vers <D>/FRA/CFG/Options.ini : accès refusé"},
    {'R', TRow::SavedIni, TKind::Unwritable, 0, ""},
};

INSTANTIATE_TEST_SUITE_P(Table, DosmaruPaths, ::testing::ValuesIn(kCells), [](const auto& info) {
    return std::string(1, info.param.op) + "_" + rowName(info.param.row) + "_" + kindName(info.param.kind);
});

} // namespace
