#pragma once
// The window "Bilan de puissance": one row per distribution of the normal or
// the backup network, the supply's power and current ratio, over the
// computation of the balance.
#include "studies/power_balance_calc.h"

#include <QDialog>
#include <memory>

class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class QTabBar;

namespace platform::spread {
class SpreadView;
}

namespace fer {

class TFBilan : public QDialog {
public:
    TFBilan(TProjectDocument& doc, QWidget* parent = nullptr);
    ~TFBilan() override;

    TProjectDocument& FCurDoc;
    std::unique_ptr<TCalBilanP> FCalBilan;
    bool FIsSrceNormal = true;
    uint8_t FModeBilan = 1;
    bool FEquilAFaire = false;

    QTabBar* tbModes = nullptr;
    QSpinBox* edPKvaN = nullptr;
    QSpinBox* edPKvaS = nullptr;
    QDoubleSpinBox* EdRatioInN = nullptr;
    QDoubleSpinBox* EdRatioInS = nullptr;
    QLabel* lbPkVAN = nullptr;
    QLabel* lbPkVAS = nullptr;
    platform::spread::SpreadView* FSpreadBilan = nullptr;

    // The computation's lines of the current network into the grid.
    void RemplitLignes();
    // Switches to the network of the selected tab and refills the grid.
    void ChangeMode();
    // The supply's power or ratio edited: the network recomputed.
    void SourceModifiee();
    // The largest ratio allowed for the supply of the network (%).
    float RatioInMax(bool normal) const;
    // The headings of the grid in the document's unit.
    QStringList Titres() const;
    // A grid row read back as a balance line; zero-filled outside the rows.
    TBilan LitLigne(int row) const;
    int LignesCount() const;
};

} // namespace fer
