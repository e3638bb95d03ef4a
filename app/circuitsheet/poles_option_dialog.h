#pragma once
// "Pôles autorisés": the project option of the pole arrangements allowed for
// each earthing system, one column of check boxes per system (TN-S, IT with
// neutral, IT without neutral, TT). The TN-C bits are not shown and pass
// through unchanged.
#include "calcrules/allowed_poles.h"

#include <QDialog>
#include <array>

class QCheckBox;

namespace fer {

class TPolesAutorises : public QDialog {
    Q_OBJECT
public:
    explicit TPolesAutorises(QWidget* parent = nullptr);

    // Shows the option; from then on a change of a box sets Modified.
    void FirstInit(const TPolesBytes& poles);
    TPolesBooleans GetPolesAutorises() const;
    void SetPolesAutorises(const TPolesBooleans& poles);
    bool Modified() const { return FModified; }

    // The box of a system's column ("TNS", "ITAN", "ITSN", "TT") and arrangement.
    QCheckBox* Box(const QString& column, int arrangement) const;

private:
    static constexpr int kColumns = 4;
    std::array<std::array<QCheckBox*, kPoleArrangements>, kColumns> FBoxes{};
    TPoleBoolean FTnc{};
    bool FModified = false;
    bool FLoading = false;
};

// Edits `poles` in the dialog; true (and `poles` changed) only for OK after a
// change.
bool EditPolesAutorises(TPolesBytes& poles, QWidget* parent);

} // namespace fer
