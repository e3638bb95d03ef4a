#pragma once
// The "detail" buttons of the circuit page's protection, cable and receiver
// panels: a button down hides the panel's detail rows, up shows them. The
// down states are kept with the sheet's options ("Options\" of the main
// window's storage) and replayed when the sheet opens.
#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QFormLayout;
class QToolButton;
class QWidget;

namespace platform {
class TSettingsStore;
}

namespace fer {

struct TAppRegistryStorage;

enum class TDetailPanel { Protection, Cable, Recepteur };

// The button's hint: what a click does.
QString DetailHint(bool detailShown);
// The height the sheet gains or loses with a panel's detail, in pixels at `dpi`.
int DetailStep(TDetailPanel panel, int dpi);
// The cable's coefficients (temperature and proximity factors) are shown
// with the detail, for a receiver that is not 10, and not for a circuit
// calculated in another reference frame with receiver kind 6 or 10.
bool CoefficientsCableVisible(bool detailShown, uint8_t typRecepteur, bool autreReferentiel);

class TDetailPanels : public QObject {
public:
    TDetailPanels(QWidget* parent, const TAppRegistryStorage& storage);
    ~TDetailPanels() override;

    QToolButton* SpBProtCommande = nullptr;
    QToolButton* SpBCable = nullptr;
    QToolButton* SpBRecepteur = nullptr;

    // A row of `form` (given by its field) that shows only with `panel`'s detail.
    void AddRow(TDetailPanel panel, QFormLayout* form, QWidget* field);
    // The cable's coefficient rows: shown by CoefficientsCableVisible.
    void AddCoefficientRow(QFormLayout* form, QWidget* field);

    // The button clicks, taking the button's down state.
    void SpBProtCommandeClick(bool down);
    void SpBCableClick(bool down);
    void SpBRecepteurClick(bool down);
    bool DetailShown(TDetailPanel panel) const;

    // After the sheet's own rules ran: the rows of the hidden details hidden,
    // the coefficient rows hidden where the circuit has none.
    void Apply(uint8_t typRecepteur, bool autreReferentiel);

    // Restores the stored down states and replays the buttons that are down.
    void Restore();
    void Save();

    // The sheet refreshed once a detail was shown (its own rules run again).
    std::function<void()> OnShown;

private:
    struct TRow {
        QFormLayout* form;
        QWidget* field;
    };
    void Click(TDetailPanel panel, bool down);
    QToolButton* Button(TDetailPanel panel) const;
    void Resize(TDetailPanel panel, bool down);
    std::array<bool, 3> FDown{};
    bool FReplaying = false;
    std::array<QList<TRow>, 3> FRows;
    QList<TRow> FCoefficients;
    std::unique_ptr<platform::TSettingsStore> FStore;
};

} // namespace fer
