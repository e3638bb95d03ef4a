#pragma once
// The tip-of-the-day dialog ("Trucs et astuces"): the tips of a text file,
// one a line, shown one after the other, and the "Afficher au démarrage"
// check box.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace fer {

// The tips of `fileName`: its non-empty lines (none when the file is missing).
QStringList ReadTips(const QString& fileName);

// Shows the tips; the result is the state of the check box when the dialog
// closes (ticked at first when `showAtStart`). Without tips, no dialog: the
// state stays.
bool ShowTipsDialog(QWidget* owner, const QStringList& tips, bool showAtStart);

// Tests answer the dialog: given the tips and the box's first state, the state it ends with.
extern std::function<bool(const QStringList& tips, bool showAtStart)> TipsDialogTestHook;

} // namespace fer
