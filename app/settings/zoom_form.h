#pragma once
// The dialog "Zoom": preset percentages, the two fits to the folio and a
// custom percentage, over the view's zoom record. The choice's rules sit in
// TZoomChoice, without a window.
#include "records/preferences_afr.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QDoubleSpinBox;
class QRadioButton;

namespace fer {

class TFormPlacement;

class TZoomChoice {
public:
    // Tags of the choices: a percentage, -1 fit to the folio's width, -2 the
    // whole folio, 0 custom.
    static constexpr int kTags[] = {50, 75, 100, 200, 400, -1, -2, 0};
    static constexpr int kMinZoom = 10, kMaxZoom = 400;

    TtrkZoomRec ZoomRec{100, TFitKind::ztfNone};
    // The sizes the fits compare, in pixels; a size of 0 leaves the zoom as it is.
    int ClientWidth = 0, ClientHeight = 0, FolioWidth = 0, FolioHeight = 0;
    // The general diagram's fit of the whole diagram; unset in the board diagram.
    std::function<int()> CalcZoomGlobal;

    // The choice checked for the record: its fit, else the preset of its
    // percentage, else custom.
    int CheckedTag() const;
    // A choice clicked.
    void Choose(int tag);
    // A value typed in the custom edit.
    void Typed(double value);
    // The edit left: the percentage brought into 10-400; the choice to check.
    int Leave();
};

class TZoomFrm : public QDialog {
    Q_OBJECT
public:
    explicit TZoomFrm(QWidget* owner = nullptr);
    ~TZoomFrm() override;

    TZoomChoice Choice;
    // Before showing: whether the two fits are offered.
    void SetFitsVisible(bool width, bool page);
    QAbstractButton* Button(int tag) const;
    QDoubleSpinBox* Edit() const { return FEdit; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowChoice(int tag);
    QButtonGroup* FButtons = nullptr;
    std::vector<int> FTags;
    QDoubleSpinBox* FEdit = nullptr;
    std::unique_ptr<TFormPlacement> FPlacement;
    bool InitializeForm = false;
};

} // namespace fer
