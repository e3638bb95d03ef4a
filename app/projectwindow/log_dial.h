#pragma once
// The project's calculation log: sections, warnings written against the
// reference of the object concerned, the state lines of the circuits, kept in
// a rich-text file of the project's working folder. The routing of a warning
// (into the log, into a message box, or both) follows the main window's
// report and alert options and whether a calculation section is open. The
// tool window that shows the log (log_window.h) derives from it.
#include "helpers/doc_types.h"
#include "projectwindow/log_rtf.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace fer {

class TProjectDocument;
struct TRecCir;

class TLogDial {
public:
    virtual ~TLogDial() = default;

    // A log file larger than this asks whether it should be cleared (S13).
    static constexpr qint64 kTailleMaxRapport = 5242880;

    // The owning project; the log does nothing in Warning while it is unset.
    TProjectDocument* CurDoc = nullptr;
    // Whether the log's window is shown (none: a log without a window, read as shown).
    std::function<bool()> IsShown;

    // While set, every warning goes into the log and none opens a message box
    // (a run that reports its findings in its own log section).
    bool LogOnly = false;

    // Reports one message; true when it went into the log.
    virtual bool Warning(const QString& ref, const QString& msg, int helpNumber, TMsgDlgType type);
    // A section: its header from `value` ("%s" takes the date and time, else
    // they follow it); StartLog0 first writes the project's file name and
    // uses "Calcul effectué le : %s" for an empty value. False on a failure.
    bool StartLog(const QString& value);
    bool StartLog0(const QString& value);
    // Closes a section with "------------" and saves the file.
    bool StopLog();
    // Appends one line in the style of its type.
    void AddLogLine(const QString& text, uint8_t type);
    // The circuit's state line.
    void AfficherEtatCir(const TRecCir& rec);
    // The tab stops (in points) of the lines added from now on, until the
    // log's own four come back (SetDefTabsLength, and every new section).
    void SetTabStops(std::vector<int> points);
    void SetDefTabsLength();

    // The log file: saved when changed (a failure is shown and keeps the
    // changed mark), read back, deleted with the lines.
    QString FLogName;
    void SetLogName(const QString& name);
    // The log goes on in the file `name` (SetLogName): the lines it holds are
    // read, and the lines of this log that no file holds yet (a log that has
    // no file) follow them, to be saved with them.
    void ContinueLogFile(const QString& name);
    bool SaveToFile();
    void RefreshLog();
    bool PurgeLog();
    bool Changed() const { return FChanged; }

    const std::vector<TLogLine>& Entries() const { return FEntries; }
    QStringList Lines() const;
    void Clear();

    // The warning line: the reference, a tab, the message; line breaks become blanks.
    static QString WarningLine(const QString& ref, const QString& msg);
    // The help topic of a line's code, "(C80)" giving 280: C + 200, G + 100,
    // K + 400, S + 0, T + 500; 0 when the line holds no such code.
    static int HelpTopicOfLine(const QString& line);
    // The reference a line is written against (before its first tab), empty when none.
    static QString ReferenceOfLine(const QString& line);

protected:
    // The shown lines follow: one appended, or all of them changed.
    virtual void LineAdded(const TLogLine& line) {}
    virtual void LinesReset() {}

private:
    bool OpenSection(const QStringList& headLines, const QString& header);
    // Whether a line of the open section already tells `text` about `ref`.
    bool SectionSays(const QString& ref, const QString& text) const;
    void CheckSize();

    std::vector<TLogLine> FEntries;
    std::vector<int> FTabs;
    bool FChanged = false;
};

} // namespace fer
