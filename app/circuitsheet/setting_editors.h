#pragma once
// The setting editors of the circuit sheet's protection panel: the groups
// "Protection court-circuit" (or "Fusible"), "Protection surcharge" (or
// "Support", "Appareil") and "Protection différentielle", which of their
// editors show and may be edited for the circuit's protection kind, choice
// mode and catalogue device, the steps each editor offers, and what a value
// entered does to the circuit. No widget.
#include "sizing/protection_controls.h"
#include "sizing/protection_setting_entry.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace fer {

class TCirFormModel;
class TProjectDocument;
struct TRecCir;

// Whether the trip unit's I²t switch (the complementary grid's row "I²t") is
// offered for the circuit's device: a breaker whose trip unit has one, or any
// adjustable breaker out of catalogue.
bool I2TOnOffVisible(TProjectDocument& doc, const TRecCir& rec);

// One numeric setting editor.
struct TSettingEditor {
    QString Field;             // the circuit field it edits ("INSUR" ...)
    bool Shown = false;
    bool Enabled = false;
    double Value = 0;
    std::vector<double> Steps; // the device's own steps; empty: any value is typed
};

// One check box of the groups.
struct TSettingBox {
    bool Shown = false;
    bool Enabled = false;
    bool Checked = false;
};

struct TSettingEditorsState {
    bool CourtCircuitShown = false;
    QString CourtCircuitCaption; // "Protection court-circuit" or "Fusible"
    QString SurchargeCaption;    // "Protection surcharge", "Support" or "Appareil"
    bool DDRShown = false;
    QString LblCalibre;          // "Calibre: " or "K sur C: "
    QString LblINCC;             // "Isd:" or "Cal. Fus.:"
    QString LblINSUR;            // "Ir:" or "IrTh variateur:"
    TSettingEditor ProtCalibre, INSUR, INCC, Tempo, IInstant, InFusNe, TLongRetard, IrDiff, TempoDiff;
    // The trip unit's I²t switch, by its code (1 or 2, 1 when the device has
    // none); edited on the complementary grid.
    TSettingEditor I2TOnOff;
    TSettingBox IInstantOnOff;   // "Li Off": the instantaneous trip switched off
    TSettingBox RegleParConsole; // settings made on the device's console
    // The short-circuit "Retardé uniquement" box, shown where the file's
    // format and the delay allow it.
    bool RetardCCShown = true;
    bool RetardCCEnabled = false, RetardDDREnabled = false;
};

class TSettingEditors {
public:
    explicit TSettingEditors(TCirFormModel& model);

    // Refreshes the editors from the circuit (UpdateReglagesCC): the rules of
    // the device fix which show and may be edited, and correct the flags of
    // the circuit that the device no longer allows. The editors of a locked
    // circuit or of a read-only project stay disabled.
    const TSettingEditorsState& Update();
    const TSettingEditorsState& State() const { return FState; }

    // A value entered in the editor of `field` (a setting of the panel, or the
    // logic-selectivity times "T2Logic", "T3Logic" of the complementary grid)
    // and left: written to the
    // circuit, the device's settings fitted to its steps, the value kept within
    // the device's ranges (else the value before comes back, with the range
    // message through `box`), the protection forced when a setting changed; the
    // circuit is to recalculate. False when nothing was applied (sheet not
    // initialised, circuit locked, same value, a negative value, not a setting
    // field).
    bool Valide(const QString& field, double value, const TSettingMessage& box = {});

    // "Li Off" and the console box, checked or not by the user.
    void SetIInstantOnOff(bool checked);
    void SetRegleParConsole(bool checked);
    // The I²t switch's code chosen (1 or 2; another code changes nothing): the
    // circuit is to recalculate.
    void SetI2TOnOff(int code);

    // The hint of the editor of `field` while the mouse is over it: the
    // device's range for the setting (the drive's current for an overload set
    // on the drive); empty without hints or without a catalogue device.
    QString Hint(const QString& field, bool showHints) const;

private:
    bool Libre() const;
    double ValueOf(const QString& field) const;
    void Write(const QString& field, double value);
    TSettingEditor Editor(const QString& field, const TControlState& rules, bool shown, bool libre) const;
    int TypeFichier() const;

    TCirFormModel& FModel;
    TProtectionControls FControls; // as the last refresh left them
    TSettingEditorsState FState;
};

} // namespace fer
