#pragma once
// The advanced circuit prefixes ("Préfixes avancés des circuits"): one prefix
// per receiver kind, edited on the preferences dialog's record; the
// preferences dialog keeps or throws away what it changed.
#include "records/preferences_afr.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace fer {

class TPrefixExt : public QDialog {
public:
    // `prefix` is the record edited; `readOnly` keeps OK disabled.
    TPrefixExt(TOptPrefixEx& prefix, bool readOnly, QWidget* parent = nullptr);

    // The record as opened, and the enabling.
    void FirstInit(const TOptPrefix& rec);
    void FirstInit(const TOptPrefixEx&) { UpdatePrefixEnabling(); }
    bool Modified() const { return FModified; }

private:
    void UpdatePrefixEnabling();

    TOptPrefixEx& FPrefix;
    TOptPrefix FRecPrefixEx{};
    bool FModified = false;
    bool FLoading = false;
    QCheckBox* FUse = nullptr;
    QGroupBox* FGroup = nullptr;
    QLineEdit* FEdits[10] = {};
    QPushButton* FOk = nullptr;
};

} // namespace fer
