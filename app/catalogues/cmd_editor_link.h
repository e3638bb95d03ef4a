#pragma once
// The costing tool's command editor reports its changes to a project as
// lines of text, each for one of the project window's update operations
// named by the tool ("UpdateCirTJFromCmdEditor", ...). The link hands each
// report to the listener the program installs. The tool is absent on this
// system: its link never reports anything; a test's link stands for it.
#include <QString>
#include <functional>

namespace fer {

// (project file, operation name, change line): true when a project took it.
using TCmdEditorListener =
    std::function<bool(const QString& project, const QString& operation, const QString& line)>;

// The program's listener of the reports (none: nothing takes them).
void SetCmdEditorListener(TCmdEditorListener listener);

class TCmdEditorLink {
public:
    virtual ~TCmdEditorLink() = default;
    // Whether the tool behind the link is there to report anything.
    virtual bool Present() const = 0;

protected:
    // A change the tool reported: handed to the program's listener (false without one).
    static bool Report(const QString& project, const QString& operation, const QString& line);
};

// The program's link: the absent tool's (never present, never reports).
TCmdEditorLink& CmdEditorLink();

} // namespace fer
