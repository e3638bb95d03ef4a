#pragma once
// The dialog shown when the configuration folder cannot be found: search a
// folder for it, restore the installation's values, or cancel the start. Its
// only button is OK, so the checked choice decides (also when the window is
// closed with its close box).
#include <QDialog>

class QRadioButton;

namespace fer {

class TRestoreCfgFrm : public QDialog {
    Q_OBJECT
public:
    explicit TRestoreCfgFrm(QWidget* parent = nullptr);

    // 0 search a folder, 1 restore the installation's values, 2 cancel.
    int Choice() const;

    QRadioButton* RBSearchPath = nullptr;
    QRadioButton* RBRestore = nullptr;
    QRadioButton* RBCancel = nullptr;
};

} // namespace fer
