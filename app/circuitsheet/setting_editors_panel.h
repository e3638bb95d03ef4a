#pragma once
// The widgets of the circuit sheet's setting editors: the groups
// "Protection court-circuit", "Protection surcharge" and "Protection
// différentielle" of the protection panel, each editor an editable list of
// the device's steps, bound to TSettingEditors.
#include "circuitsheet/setting_editors.h"

#include <QObject>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QWidget;

namespace fer {

class TSettingEditorsPanel : public QObject {
public:
    // Adds the three groups to `form`; the "Retardé uniquement" boxes of the
    // short-circuit and residual-current protections go in their groups.
    TSettingEditorsPanel(TCirFormModel& model, QWidget* page, QFormLayout* form, QCheckBox* retardCC,
                         QCheckBox* retardDDR);

    // The editors refreshed from the circuit.
    void Refresh();
    // Runs after an edit changed the circuit (the sheet shows it again).
    std::function<void()> OnChanged;

    TSettingEditors& Editors() { return FEditors; }
    QGroupBox* GBCourtCircuit = nullptr;
    QGroupBox* GBSurcharge = nullptr;
    QGroupBox* GBDDR = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TEditorWidget {
        QComboBox* Box = nullptr;
        QLabel* Label = nullptr;
        const TSettingEditor TSettingEditorsState::*Member = nullptr;
    };
    QComboBox* AddEditor(QFormLayout* rows, const char* name, const QString& label,
                         const TSettingEditor TSettingEditorsState::*member, QLabel** labelOut = nullptr);
    void Fill(const TEditorWidget& w);
    void Enter(const TEditorWidget& w);
    void Changed();

    TSettingEditors FEditors;
    std::vector<TEditorWidget> FWidgets;
    QLabel* LblCalibre = nullptr;
    QLabel* LblINSur = nullptr;
    QLabel* LblINCC = nullptr;
    QCheckBox* dxIInstantOnOff = nullptr;
    QCheckBox* dxRegleParConsole = nullptr;
    QCheckBox* FRetardCC = nullptr;
    QCheckBox* FRetardDDR = nullptr;
    bool FRefilling = false;
};

} // namespace fer
