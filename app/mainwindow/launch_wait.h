#pragma once
// An outside program started for a file and waited for without holding the
// program: the symbol editor on a symbol library (kind 0), the drawing
// module or the desktop's program of an image (1), the HV calculation-box
// program on its exchange file (2), any program (3). The program runs as a
// child process; its end (also a crash, or a start that fails) runs the
// kind's end handler once, on the user-interface thread, then the launch
// frees itself. Started with an argument list, never through a shell.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QProcess;

namespace fer {

class TMDIChild;

// What a launch reads of the main window.
struct TLaunchSettings {
    bool devuDora32 = false;     // the symbol editor works on the library database itself
    QString language;            // the interface language, long form ("Français")
    QString languageShort;       // and short ("FRA")
    QString configFolder;        // with a trailing separator
    QString tempRoot;            // the working copies' temporary root
    qintptr windowHandle = 0;    // the window the editor reports to
    bool shiftHeld = false;      // Shift held when the standard library's editor starts
    bool standardLibraryConnected = false;
    QStringList drawingModuleArguments; // kind 1
};

// The symbol editor's exchange file "RuDize.cfg" (an ini file) written in
// `settings.tempRoot`; returns its path, empty when it cannot be written.
// With the older editor, the editor's "RuDize3.ini" of the configuration
// folder gets its country.
QString WriteSymbolEditorExchange(const TLaunchSettings& settings, const QString& fileName, bool forProject);
// The program's arguments for a kind ("/Cfg=<exchange file>" for kind 0; the
// HV box's "/A=Ferlan5.exe /L=<lang> /MUET=N /COM=Y /CHEM=<file>" for kind
// 2; the drawing module's arguments then the file for kind 1; none for 3).
QStringList LaunchArguments(int kind, const TLaunchSettings& settings, const QString& fileName,
                            const QString& exchangeFile);

class TLaunchWait : public QObject {
    Q_OBJECT
public:
    // Starts `exeName` (none: the desktop's program of `fileName`, kinds 1-3)
    // for `fileName`; `onEnd` runs once when it ends, told whether the
    // program wrote the file (its content differs from the start's).
    static TLaunchWait* Creer(const QString& exeName, const QString& fileName, int kind, TMDIChild* child,
                              const TLaunchSettings& settings,
                              std::function<void(TLaunchWait& launch, bool fileChanged)> onEnd);

    const QString& FileName() const { return FFileName; }
    const QString& ExeName() const { return FExeName; }
    const QString& ExchangeFile() const { return FExchange; }
    int Kind() const { return m_kind; }
    TMDIChild* Child() const { return FChild; }
    bool DataBaseConnected() const { return m_databaseConnected; }
    // Set when the program could not be started (its text, for the message).
    const QString& StartError() const { return m_startError; }

    // Tests answer the start: the program "runs" and ends when this returns.
    static std::function<bool(const QString& program, const QStringList& arguments)> StartHook;

private:
    TLaunchWait(QObject* parent) : QObject(parent) {}
    void start(const TLaunchSettings& settings);
    void finish();

    QString FFileName, FExeName, FExchange, m_startError;
    QByteArray m_startContent;
    bool m_databaseConnected = false;
    bool m_finished = false;
    int m_kind = 0;
    TMDIChild* FChild = nullptr;
    QProcess* m_process = nullptr;
    std::function<void(TLaunchWait&, bool)> m_onEnd;
};

} // namespace fer
