#pragma once
// The window "Bilan de puissance": one row per distribution of the normal or
// the backup network, the supply's power and current ratio, over the
// computation of the balance.
#include "studies/powerbalance/power_balance_calc.h"

#include "platform/spread/spread_messages.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStatusBar;
class QTabBar;

namespace platform::spread {
class SpreadView;
}

namespace fer {

class TFormPlacement;

class TFBilan : public QDialog, public platform::spread::SpreadNotifySink {
public:
    TFBilan(TProjectDocument& doc, QWidget* parent = nullptr);
    ~TFBilan() override;

    TProjectDocument& FCurDoc;
    std::unique_ptr<TCalBilanP> FCalBilan;
    bool FIsSrceNormal = true;
    uint8_t FModeBilan = 1;
    bool FEquilAFaire = false;
    bool FInProgress = false;   // Ajuster running
    bool FOkInProgress = false; // OK running

    QTabBar* tbModes = nullptr;
    QSpinBox* edPKvaN = nullptr;
    QSpinBox* edPKvaS = nullptr;
    QDoubleSpinBox* EdRatioInN = nullptr;
    QDoubleSpinBox* EdRatioInS = nullptr;
    QLabel* lbPkVAN = nullptr;
    QLabel* lbPkVAS = nullptr;
    platform::spread::SpreadView* FSpreadBilan = nullptr;
    QRadioButton* rbSource = nullptr;
    QRadioButton* rbToutesDist = nullptr;
    QRadioButton* rbLaDist = nullptr;
    QCheckBox* ckWithSjdB = nullptr;
    QDoubleSpinBox* edDispo = nullptr;
    QComboBox* cbModeCalc = nullptr;
    QPushButton* btnAjuster = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAide = nullptr;
    QLabel* lbRatioIn = nullptr;
    QLabel* lbRapRatioIn = nullptr;
    QStatusBar* sbStatus = nullptr;
    // Asks Ajuster's confirmation; Yes answers true. Tests answer in its place.
    std::function<bool(const QString&)> Confirmer;

    // The computation's lines of the current network into the grid.
    void RemplitLignes();
    // Switches to the network of the selected tab and refills the grid.
    void ChangeMode();
    // The supplies' rules on the edits: a supply of nature 6 takes no power
    // and no adjustment for the source; a supply of nature 3 or 4 has no
    // ratio to edit.
    void AppliqueNatureSources();
    // The status text over cell (col, row) of the grid (row 0: the headings).
    QString TexteStatut(int col, int row) const;
    // The supply's power or ratio edited: the network recomputed.
    void SourceModifiee();
    // The largest ratio allowed for the supply of the network (%).
    float RatioInMax(bool normal) const;
    // The headings of the grid in the document's unit.
    QStringList Titres() const;
    // A grid row read back as a balance line; zero-filled outside the rows.
    TBilan LitLigne(int row) const;
    int LignesCount() const;
    // The grid row (1-based) of a distribution, 0 when none.
    int IndexOfSpread(const QString& repere) const;

    // "Ajuster" on the network shown, for the options of the panel; the
    // active grid row is the selected distribution.
    void acAjusterExecute();
    // Ajuster is offered unless the selected distribution follows its feeding circuit.
    void acAjusterUpdate();
    // "OK": the balance written into the project, then the window closes.
    void acOkExecute();
    // A cell of the grid edited: designation (2), "= Ib" (3), diversity
    // factor (5) or plan number (11) of row `row`.
    void CelluleModifiee(int col, int row, const QString& text);
    // The options of the selected distribution into the panel, and back.
    void AfficheOptAdjust();
    void SaisitOptAdjust();

    intptr_t spreadNotify(platform::spread::SpreadMessage message, intptr_t lParam) override;

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<TFormPlacement> FPlacement;
    bool FRemplissage = false;
    int ActiveRow() const;
    // The supply's edits of the network shown into the computation.
    void EditsVersCalcul();
};

} // namespace fer
