#pragma once
// The program's help pages: HTML pages of the documentation folder's "Aide"
// folder, one per context number, shown by the desktop's browser.
#include <QString>
#include <functional>

class QPoint;
class QUrl;

namespace fer {

// Installs the viewer as the program's help (start-up): contexts below 1 show
// the contents page, 1 to 999 the popup text of that number (the help
// folder's "ferlan.txt", at the position last given), above 999 its page.
void InstallHelpViewer();
// The folder of the pages: "Aide" in the documentation folder (the
// "Documentation" setting), the installation's when none is set.
QString HelpFolder();
// Tests see the popup texts here instead of a tooltip.
extern std::function<void(const QPoint& at, const QString& text)> HelpPopupShown;
// Tests see the pages opened here instead of the browser (false: not opened).
extern std::function<bool(const QUrl& page)> HelpPageOpened;

} // namespace fer
