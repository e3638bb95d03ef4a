/*
 * Starts an outside program for a file, follows it as a child process, and reports once whether
 * the file's content changed. Creer builds a TLaunchWait and calls start, which records a digest
 * of the file, writes the exchange file for kind 0, and launches through the hook, the desktop or
 * a QProcess. These routes meet in finish, which compares digests, runs the end handler, removes
 * the exchange file and schedules the object's own deletion. The hook and desktop routes need a
 * running event loop, since their end comes from a zero timer.
 */
#include "mainwindow/launch_wait.h"

#include "platform/files/open_file.h"
#include "platform/rtl/ini_file.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <QUrl>

namespace fer {

std::function<bool(const QString& program, const QStringList& arguments)> TLaunchWait::StartHook;

// Flags and paths are written through TIniFile, with a different key set for each editor
// generation. The result is judged by the file's presence after UpdateFile, so a caller can take
// an empty path as failure.
QString WriteSymbolEditorExchange(const TLaunchSettings& s, const QString& fileName, bool forProject)
{
    if (s.tempRoot.isEmpty() || !QDir().mkpath(s.tempRoot))
        return QString();
    const QString file = QDir(s.tempRoot).filePath(QStringLiteral("RuDize.cfg"));
    // An earlier exchange file would leave keys of the other editor's set behind, and would make
    // the presence test at the end succeed without a new write.
    QFile::remove(file);
    platform::TIniFile ini(file, false);
    ini.WriteBool(QStringLiteral("Flags"), QStringLiteral("Ferlan"), true);
    ini.WriteBool(QStringLiteral("Flags"), QStringLiteral("Short"), forProject);
    if (s.devuDora32) {
        ini.WriteString(QStringLiteral("Flags"), QStringLiteral("Language"), s.language);
        ini.WriteString(QStringLiteral("Flags"), QStringLiteral("Version"), QStringLiteral("5.9"));
        ini.WriteBool(QStringLiteral("Flags"), QStringLiteral("BibStandard"), !forProject);
        ini.WriteBool(QStringLiteral("Flags"), QStringLiteral("BibSys"), s.shiftHeld);
        ini.WriteInteger(QStringLiteral("Flags"), QStringLiteral("BIBformat"), 0);
        ini.WriteString(QStringLiteral("Paths"), QStringLiteral("IniPath"), s.configFolder);
        ini.WriteString(QStringLiteral("Paths"), QStringLiteral("Doc"), fileName);
        ini.WriteString(QStringLiteral("FERLAN-BT"), QStringLiteral("HandleWindow"), QString::number(s.windowHandle));
    } else {
        ini.WriteString(QStringLiteral("Paths"), QStringLiteral("IniPath"), s.configFolder);
        ini.WriteString(QStringLiteral("Paths"), QStringLiteral("Doc"), fileName);
        // The older editor's own settings take the interface's country.
        if (!s.configFolder.isEmpty()) {
            platform::TIniFile own(QDir(s.configFolder).filePath(QStringLiteral("RuDize3.ini")), false);
            // Two letters of the long language name are kept: "Français" gives "Fr".
            own.WriteString(QStringLiteral("General"), QStringLiteral("Country"), s.language.left(2));
            own.UpdateFile();
        }
    }
    ini.UpdateFile();
    return QFileInfo(file).isFile() ? file : QString();
}

// Each list element reaches the program as one argument, so a path with spaces needs no quoting
// here.
QStringList LaunchArguments(int kind, const TLaunchSettings& s, const QString& fileName, const QString& exchangeFile)
{
    switch (kind) {
    case 0:
        // The newer editor's switch has an equals sign, the older one's is joined straight to the
        // path: "/Cfg=/tmp/RuDize.cfg" against "/Cfg/tmp/RuDize.cfg".
        return {(s.devuDora32 ? QStringLiteral("/Cfg=") : QStringLiteral("/Cfg")) + exchangeFile};
    // The file comes first, followed by the module's own arguments in their given order.
    case 1: return QStringList{fileName} + s.drawingModuleArguments;
    case 2:
        return {QStringLiteral("/A=Ferlan5.exe"), QStringLiteral("/L=") + s.languageShort, QStringLiteral("/MUET=N"),
                QStringLiteral("/COM=Y"), QStringLiteral("/CHEM=") + fileName};
    default: return {};
    }
}

namespace {

// The file's content digest; empty when it cannot be read.
QByteArray ContentDigest(const QString& fileName)
{
    QFile file(fileName);
    if (fileName.isEmpty() || !platform::OpenFile(file, QIODevice::ReadOnly))
        return {};
    // A readable file of zero bytes still has a non-empty SHA-256 digest, so an empty result
    // stands for a failed read and not for an empty file.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return hash.result();
}

} // namespace

// The application object is the parent, so a launch still pending at exit is destroyed with it.
// The returned pointer must not be kept past the end handler, because finish schedules the
// deletion.
TLaunchWait* TLaunchWait::Creer(const QString& exeName, const QString& fileName, int kind, TMDIChild* child,
                                const TLaunchSettings& settings, std::function<void(TLaunchWait&, bool)> onEnd)
{
    auto* launch = new TLaunchWait(QCoreApplication::instance());
    launch->FExeName = exeName;
    launch->FFileName = fileName;
    launch->m_kind = kind;
    launch->FChild = child;
    launch->m_onEnd = std::move(onEnd);
    launch->start(settings);
    return launch;
}

void TLaunchWait::start(const TLaunchSettings& s)
{
    // Taken before anything is started; otherwise a fast write by the program would become part of
    // the baseline and go unnoticed.
    m_startContent = ContentDigest(FFileName);
    if (m_kind == 0) {
        m_databaseConnected = FChild ? true : s.standardLibraryConnected;
        FExchange = WriteSymbolEditorExchange(s, FFileName, FChild != nullptr);
    }
    const QStringList arguments = LaunchArguments(m_kind, s, FFileName, FExchange);
    if (StartHook) {
        if (!StartHook(FExeName, arguments))
            m_startError = QStringLiteral("%1: %2").arg(FExeName, QStringLiteral("impossible de démarrer le programme"));
        // The zero timer lets Creer return before the end handler runs, also when the hook refused
        // the start.
        QTimer::singleShot(0, this, [this] { finish(); });
        return;
    }
    if (FExeName.isEmpty()) {
        // The desktop's program for the file: it cannot be waited for here,
        // so the end comes at once (the file is read again if it changed).
        if (m_kind != 0 && !FFileName.isEmpty())
            QDesktopServices::openUrl(QUrl::fromLocalFile(FFileName));
        QTimer::singleShot(0, this, [this] { finish(); });
        return;
    }
    m_process = new QProcess(this);
    if (m_kind == 0)
        m_process->setWorkingDirectory(QFileInfo(FExeName).absolutePath());
    // Both signals are connected before start, so an immediate failure is caught. A crash also
    // emits finished, whereas a failed start does not, which is why that one error calls finish
    // itself.
    connect(m_process, &QProcess::finished, this, [this] { finish(); });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            m_startError = QStringLiteral("%1: %2").arg(FExeName, m_process->errorString());
            finish();
        }
    });
    m_process->start(FExeName, arguments);
}

void TLaunchWait::finish()
{
    // Once, whatever reports the end first (an exit, a crash, a failed start).
    if (m_finished)
        return;
    m_finished = true;
    // Changed only when the program wrote other content: a file merely
    // touched, or one that cannot be read, is not taken back.
    const QByteArray now = ContentDigest(FFileName);
    // A file absent at the start has an empty first digest, so one created by the program counts
    // as changed.
    const bool changed = !now.isEmpty() && now != m_startContent;
    try {
        if (m_onEnd)
            m_onEnd(*this, changed);
    } catch (const std::exception&) {
        // an end handler's failure is dropped
    }
    // Removed after the handler, which can still read the file through ExchangeFile().
    if (!FExchange.isEmpty())
        QFile::remove(FExchange);
    // Deletion is deferred because finish can be running inside a signal of m_process, a child
    // this object would destroy.
    deleteLater();
}

} // namespace fer
