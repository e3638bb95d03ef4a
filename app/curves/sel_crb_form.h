#pragma once
// The tool window "Courbes de sélectivité": the curves of the current circuit
// of a project (its selectivity chart against the upstream device, or its
// let-through energy or peak-current chart), redrawn when the circuit
// changes, when the window is resized and under the mouse (the cursor
// lines); its context menu copies the chart or the circuit's curve and adds
// a copied circuit's curve.
#include "curves/curves_view.h"
#include "curves/sel_crb_frm.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace fer {

class TFormPlacement;
class TProjectDocument;

class TSelCrbForm : public QWidget, public TSelCrbFrm {
    Q_OBJECT
public:
    // A window of the main window (`ownerIsMainWindow`) or of a circuit sheet.
    TSelCrbForm(QWidget* owner, TProjectDocument& doc, bool ownerIsMainWindow);
    ~TSelCrbForm() override;

    bool IsVisible() const override { return isVisible(); }
    void SetRecCir(const TRecCir& rec) override;
    void SetVisible(bool visible) override { setVisible(visible); }

    void EditCourbes(int x, int y) { FView->EditCourbes(x, y); }
    TCurvesView& View() { return *FView; }
    TSelCrbModel& Model() { return FView->Model(); }
    // Called when the window closes (the command of the main window unchecked).
    std::function<void()> OnClosed;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool FOwnerIsMainWindow;
    TCurvesView* FView = nullptr;
    std::unique_ptr<TFormPlacement> FPlacement;
};

} // namespace fer
