#pragma once
// The staged program run in batch mode ("/C=Y /SAVE=Y /NOTIMELIMIT=Y") as the
// batch tests run it: offscreen, with folders of its own for its home, its
// runtime, settings, cache and temporary files, through another program
// (another user's) when asked, and killed once it has waited too long; and a
// staged tree of a test's own.
#include "platform/testing/test_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include <unistd.h>

namespace fer::test_support {

// The variables that name the folders of a run's own.
inline const char* const kBatchFolderVariables[] = {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                                                    "TMPDIR"};

// Those folders made below `root`, one a variable by its name, open to this
// user alone; false when one could not be made.
inline bool MakeBatchFolders(const QString& root)
{
    bool made = true;
    for (const char* var : kBatchFolderVariables) {
        const QString sub = root + QLatin1Char('/') + QLatin1String(var);
        made = QDir().mkpath(sub) && made;
        QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return made;
}

struct TBatchEnd {
    bool ended = false; // by itself, before the wait ran out
    int status = -1;    // its exit status; -1 when it crashed or was killed
    QString stderrText; // its stderr's lines, but Qt's notes and the single instance's
};

// The environment of a run without a screen whose own folders are those below
// `folders` (MakeBatchFolders).
inline QProcessEnvironment BatchEnvironment(const QString& folders)
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char* var : kBatchFolderVariables)
        env.insert(QLatin1String(var), folders + QLatin1Char('/') + QLatin1String(var));
    return env;
}

// Pravelo of the staged tree `stage` run in batch mode on `project` from
// `workingFolder`, its own folders those below `folders` (MakeBatchFolders);
// through `through` (a program and its arguments, the command line after
// them) when given; killed when it has not ended after `waitMs`.
inline TBatchEnd RunBatch(const QString& stage, const QString& project, const QString& folders,
                          const QString& workingFolder, const QStringList& through, int waitMs)
{
    QProcess pravelo;
    pravelo.setProcessEnvironment(BatchEnvironment(folders));
    pravelo.setWorkingDirectory(workingFolder);
    const QStringList args{stage + QStringLiteral("/bin/Pravelo"), project, QStringLiteral("/C=Y"),
                           QStringLiteral("/SAVE=Y"), QStringLiteral("/NOTIMELIMIT=Y")};
    if (through.isEmpty())
        pravelo.start(args.first(), args.mid(1));
    else
        pravelo.start(through.first(), through.mid(1) + args);
    TBatchEnd end;
    EXPECT_TRUE(pravelo.waitForStarted(10000));
    end.ended = pravelo.waitForFinished(waitMs);
    if (!end.ended) {
        pravelo.kill();
        pravelo.waitForFinished(5000);
    }
    end.status = pravelo.exitStatus() == QProcess::NormalExit ? pravelo.exitCode() : -1;
    for (const QString& l : QString::fromUtf8(pravelo.readAllStandardError()).split(QLatin1Char('\n')))
        if (!l.isEmpty() && !l.contains(QLatin1String("propagateSizeHints")) &&
            !l.startsWith(QLatin1String("fer.instance")))
            end.stderrText += l + QLatin1Char('\n');
    return end;
}

// A program or a library (an ELF file), which a staged tree of a test's own shares with the build's.
inline bool IsProgramOrLibrary(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(4) == QByteArray("\x7f" "ELF", 4);
}

// How a staged tree of a test's own holds the programs and libraries: as
// second names of the build's (quick; they keep the build's owner and mode),
// or for a run as another user, whom the build folder may not let in, as
// programs everyone may read and run: second names of the build's where its
// files let everyone do so already (a second name costs no room: a test that
// makes several trees at once makes them in seconds and small), copies that
// everyone may read and run where they do not (a build made under umask 077).
enum class TStagePrograms { Linked, ForEveryone };

// Whether everyone may read and run the file at `path` (as its mode says).
inline bool EveryoneMayRun(const QString& path)
{
    const QFileDevice::Permissions mode = QFile::permissions(path);
    return mode.testFlag(QFileDevice::ReadOther) && mode.testFlag(QFileDevice::ExeOther);
}

// A staged tree of a test's own at `to`: the programs and libraries linked to
// the build's (copied where no link can be made, or as `programs` asks), the
// data beside them, the data folders and the machine settings copied, the
// settings pointed at the copy, then given to `edit` when set. Its path.
// `programCopies`, when given, is a folder of the test's own on the same file
// system where the programs and libraries copied for everyone are made once,
// each tree made with it holding second names of those copies (several trees
// at once, one copy).
inline QString CopyOfStage(const QString& to, const std::function<void(QByteArray& settings)>& edit = {},
                           TStagePrograms programs = TStagePrograms::Linked, const QString& programCopies = {})
{
    const QString from = QStringLiteral(FERLAN_STAGE_DIR);
    const bool forEveryone = programs == TStagePrograms::ForEveryone;
    const auto open = [&](const QString& path, QFileDevice::Permissions mode) {
        if (forEveryone)
            QFile::setPermissions(path, mode | QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                            (mode & QFileDevice::ExeOwner ? QFileDevice::ExeGroup | QFileDevice::ExeOther
                                                                          : QFileDevice::Permissions()));
    };
    const auto linkTo = [](const QString& file, const QString& target) {
        return ::link(QFile::encodeName(file).constData(), QFile::encodeName(target).constData()) == 0;
    };
    const auto copy = [&](const QString& file, const QString& target) {
        EXPECT_TRUE(QFile::copy(file, target)) << target.toStdString();
        QFile::setPermissions(target, QFile::permissions(file));
        open(target, QFile::permissions(file));
    };
    if (forEveryone) {
        QDir().mkpath(to);
        open(to, QFileDevice::ExeOwner);
    }
    for (const char* part : {"bin", "lib", "plugins", "share", "etc"}) {
        const bool linked = std::strcmp(part, "share") != 0 && std::strcmp(part, "etc") != 0;
        const QString top = from + QLatin1Char('/') + QLatin1String(part);
        if (forEveryone && QFileInfo(top).isDir()) {
            QDir().mkpath(to + top.mid(from.size()));
            open(to + top.mid(from.size()), QFileDevice::ExeOwner);
        }
        QDirIterator it(top, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next(), target = to + file.mid(from.size());
            if (it.fileInfo().isDir()) {
                QDir().mkpath(target);
                open(target, QFileDevice::ExeOwner);
                continue;
            }
            QDir().mkpath(QFileInfo(target).absolutePath());
            bool made = false;
            if (linked && IsProgramOrLibrary(file)) {
                if (!forEveryone || EveryoneMayRun(file)) {
                    made = linkTo(file, target);
                } else if (!programCopies.isEmpty()) {
                    const QString once = programCopies + file.mid(from.size());
                    if (!QFileInfo::exists(once)) {
                        QDir().mkpath(QFileInfo(once).absolutePath());
                        copy(file, once);
                    }
                    made = linkTo(once, target);
                }
            }
            if (!made)
                copy(file, target);
        }
    }
    const QString ini = to + QStringLiteral("/etc/registry.ini");
    QByteArray settings = platform::test_support::FileBytes(ini);
    EXPECT_FALSE(settings.isEmpty()) << ini.toStdString();
    settings.replace(QFile::encodeName(from), QFile::encodeName(to));
    if (edit)
        edit(settings);
    QFile::remove(ini);
    EXPECT_TRUE(platform::test_support::WriteFileBytes(ini, settings)) << ini.toStdString();
    open(ini, QFileDevice::Permissions());
    return to;
}

// A staged tree of a test's own at `to` whose machine settings import the
// file "Circuits.CSV" beside the project at each opening (the shipped model
// "Circuits CSV"); its programs as `programs` asks.
inline QString ImportingStageCopy(const QString& to, TStagePrograms programs = TStagePrograms::Linked)
{
    return CopyOfStage(
        to,
        [](QByteArray& ini) {
            const QByteArray options = "[Software\\Lumet\\pravelo\\5.16\\Options]";
            const qsizetype at = ini.indexOf(options);
            ASSERT_GE(at, 0);
            ini.insert(ini.indexOf('\n', at) + 1, "ModelImportAuto=sz:Circuits CSV\n");
        },
        programs);
}

// The ordinary user the super-user's tests run the program as, to see what
// such a user may not read or write (the super-user reads and writes all).
inline constexpr uid_t kOrdinaryUser = 65534;

// The program and arguments that run a command line as that user.
inline QStringList OrdinaryUserCommand()
{
    return {QStringLiteral("/usr/bin/setpriv"), QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
            QStringLiteral("--clear-groups")};
}

// A folder of a test's own that the ordinary user reaches, for the
// super-user's runs as that user: made in the machine's shared temporary
// folder, since the test's own folders lie wherever the build does (a clone
// under /root, closed to other users), and no folder above them is opened.
// Removed with the object, whatever the runs left in it.
class TOrdinaryUserFolder {
public:
    TOrdinaryUserFolder() : m_dir(QStringLiteral("/tmp/ferlan-ordinary-user-XXXXXX"))
    {
        if (m_dir.isValid())
            QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner | QFileDevice::ExeOther);
    }
    // Empty when the user cannot be run here (no setpriv, no such folder).
    QString WhyNot() const
    {
        if (!QFileInfo::exists(QStringLiteral("/usr/bin/setpriv")))
            return QStringLiteral("no setpriv to run as an ordinary user");
        if (!m_dir.isValid())
            return QStringLiteral("no folder of the test's own in /tmp");
        return {};
    }
    QString Path() const { return m_dir.path(); }
    QString FilePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

} // namespace fer::test_support
