#pragma once
// The window "Bilan des intensités / Equilibrage des phases" of one
// distribution: its grid of circuits over the balancing model, the phase
// totals in the second header row, the buttons and the adjustment panel.
#include "platform/spread/spread_messages.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTabBar;
class QToolButton;

namespace platform::spread {
class SpreadView;
}

namespace fer {

class TEquilPhase;
class TEquilPhaseExport;

class TEquilPhaseDialog : public QDialog, public platform::spread::SpreadNotifySink {
public:
    TEquilPhaseDialog(TEquilPhase& model, QWidget* parent = nullptr);
    ~TEquilPhaseDialog() override;

    // Shows the model's rows, totals and states.
    void Refresh();
    platform::spread::SpreadView* Grid() const { return FGrid; }
    QPushButton* Equilibrer() const { return FEquilibrer; }
    QPushButton* ToutForcer() const { return FToutForcer; }
    QPushButton* Ok() const { return FOk; }
    // The split button "Impression/Export" and the menu's entries.
    QToolButton* BtExport() const { return FBtExport; }
    TEquilPhaseExport& Export() { return *FExport; }

    intptr_t spreadNotify(platform::spread::SpreadMessage message, intptr_t lParam) override;
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TEquilPhase& FModel;
    platform::spread::SpreadView* FGrid = nullptr;
    QTabBar* FOnglet = nullptr;
    QLabel* FMode = nullptr;
    QPushButton* FOk = nullptr;
    QPushButton* FEquilibrer = nullptr;
    QPushButton* FToutForcer = nullptr;
    QPushButton* FAjuster = nullptr;
    QCheckBox* FBilVide = nullptr;
    QCheckBox* FSJB = nullptr;
    QComboBox* FModeCalc = nullptr;
    QDoubleSpinBox* FDispo = nullptr;
    bool FRefreshing = false;
    QToolButton* FBtExport = nullptr;
    std::unique_ptr<TEquilPhaseExport> FExport;
    void BuildExportMenu();

    void BuildMenu();
    void AjusteFenetre();
};

// Shows the window of the model modally; true when it closed with OK.
bool ExecEquilPhaseDialog(TEquilPhase& model);

} // namespace fer
