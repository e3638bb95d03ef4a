#pragma once
// The settings of the synoptic's analysis views, one page per view: the
// colours of the distribution state, the consumption bars, heights and
// negative availabilities, the phase colours and the unbalance highlight.
// Every change goes into the settings at once and is announced.
#include "generaldiagram/synoptic_views.h"

#include <QStackedWidget>
#include <functional>

class QCheckBox;
class QRadioButton;
class QSpinBox;

namespace fer {

class TColourBox;

class TSynopticSettingsPanels : public QStackedWidget {
public:
    // Edits `settings` (which outlives the panels).
    TSynopticSettingsPanels(TSynopticSettings& settings, QWidget* parent = nullptr);

    // The page of a view (none for the standard view: the panels hide).
    void ShowView(TSynopticView view);
    // The controls read the settings again.
    void SyncFromSettings();
    // A setting changed.
    std::function<void()> OnChange;

    TColourBox *ClrCmbxCalcule = nullptr, *ClrCmbxErrone = nullptr, *ClrCmbxNotCalc = nullptr;
    TColourBox *ClrCmbxIAutorise = nullptr, *ClrCmbxISigmaI = nullptr, *ClrCmbxIDispo = nullptr;
    TColourBox* ClrCmbxIDispoNegatif = nullptr;
    QRadioButton *RadioButtonLimiteSource = nullptr, *RadioButtonLimiteDistrib = nullptr;
    QCheckBox* CheckBoxDispNegatif = nullptr;
    TColourBox *ClrCmbxPh1 = nullptr, *ClrCmbxPh2 = nullptr, *ClrCmbxPh3 = nullptr, *ClrCmbxDesequilibre = nullptr;
    QCheckBox* dxCheckEdit1 = nullptr;
    QSpinBox* dxSpEDeseq = nullptr;

private:
    void Changed();
    void ApplyHighlightRule();
    TSynopticSettings& m_settings;
};

} // namespace fer
