#pragma once
// The editing commands of the main window that act on the project window:
// deletion of a distribution and of the backup supply, the new circuit, and
// the undo command with its gallery.
#include <QString>
#include <QStringList>
#include <functional>

namespace fer {

class TMainFerlan5;

void InstallEditingCommands(TMainFerlan5& main);

// The choice of the distribution to delete (tests set it; none: a choice list
// of the tab captions, the current one preselected).
extern std::function<bool(const QStringList& names, const QString& current, QString& chosen)> ChooseDistributionToDelete;

} // namespace fer
