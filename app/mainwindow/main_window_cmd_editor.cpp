// The costing tool's command editor: the changes it reports for a project
// run by that project's window.
#include "mainwindow/main_window.h"

#include "projectwindow/cmd_editor_updates.h"

#include <QFileInfo>

namespace fer {

namespace {

constexpr uint32_t kMsgRefreshView = 1343;

bool sameFile(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QString x = QFileInfo(a).absoluteFilePath();
    const QString y = QFileInfo(b).absoluteFilePath();
    return x.compare(y, Qt::CaseInsensitive) == 0;
}

} // namespace

bool TMainFerlan5::CmdEditorUpdate(const QString& project, const QString& operation, const QString& line)
{
    for (TMDIChild* child : ProjectWindows()) {
        if (!sameFile(child->FFileName, project))
            continue;
        if (child->GetModifInterdite() || !RunCmdEditorUpdate(*child, operation, line))
            return false;
        child->SendDocActive(kMsgRefreshView, 1, 0);
        return true;
    }
    return false;
}

} // namespace fer
