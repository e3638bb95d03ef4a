/*
 * Holds the one listener that change reports go to, and a link that is never present; a report
 * made while no listener is installed answers false.
 */
#include "catalogues/cmd_editor_link.h"

namespace fer {

namespace {

// The tool is not installed: nothing is ever reported.
class TAbsentCmdEditorLink : public TCmdEditorLink {
public:
    bool Present() const override { return false; }
};

TCmdEditorListener& listener()
{
    // Built on first use, so a listener can be installed even during static initialisation.
    static TCmdEditorListener l;
    return l;
}

} // namespace

void SetCmdEditorListener(TCmdEditorListener l) { listener() = std::move(l); }

bool TCmdEditorLink::Report(const QString& project, const QString& operation, const QString& line)
{
    return listener() ? listener()(project, operation, line) : false;
}

TCmdEditorLink& CmdEditorLink()
{
    static TAbsentCmdEditorLink link;
    return link;
}

} // namespace fer
