#pragma once
// The question before a global phase balancing of the project: its warning
// and its two options (force the phases found, cancel the forced phases first).
#include <QDialog>
#include <functional>

class QCheckBox;

namespace fer {

class TDialEquilGlob : public QDialog {
public:
    explicit TDialEquilGlob(QWidget* parent = nullptr);
    QCheckBox* ckForcer = nullptr;
    QCheckBox* ckAnnuler = nullptr;
};

// Shows the dialog; its modal result (1 OK, 2 Cancel) and the two options.
// A failure on the way counts as Cancel and leaves the options as they were.
int ExecuteDialEquilGlob(bool& forcer, bool& annuler);

// Answers the dialog in tests (the dialog as built; the modal result).
std::function<int(TDialEquilGlob&)>& DialEquilGlobHook();

} // namespace fer
