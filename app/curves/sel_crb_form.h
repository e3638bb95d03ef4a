#pragma once
// The tool window "Courbes de sélectivité": the curves of the current circuit
// of a project (its selectivity chart against the upstream device, or its
// let-through energy or peak-current chart), redrawn when the circuit
// changes, when the window is resized and under the mouse (the cursor
// lines); its context menu copies the chart or the circuit's curve and adds
// a copied circuit's curve. It lets go of its project when the project goes,
// and is kept above a modal circuit sheet while the sheet is open.
#include "curves/curves_view.h"
#include "curves/sel_crb_frm.h"

#include <QPointer>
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
    void SetCurDoc(TProjectDocument* doc) override;
    TProjectDocument* CurDoc() const override { return FView->Model().FCurDoc; }
    void KeepAbove(QWidget* modal) override;
    // The modal window the panel is kept above, none while it is at its owner's.
    QWidget* KeptAbove() const { return FAbove.data(); }

    void EditCourbes(int x, int y) { FView->EditCourbes(x, y); }
    TCurvesView& View() { return *FView; }
    TSelCrbModel& Model() { return FView->Model(); }
    // Called when the window closes (the command of the main window unchecked).
    std::function<void()> OnClosed;

protected:
    void closeEvent(QCloseEvent* e) override;
    // Shown the first time without a stored place: over the middle of its owner's window.
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Makes `parent` the panel's window parent, at the same place on the
    // screen, shown again when it was.
    void MoveTo(QWidget* parent);
    bool FOwnerIsMainWindow;
    QPointer<QWidget> FOwner;  // the window that made the panel
    QPointer<QWidget> FAbove;  // the modal window it is kept above
    QMetaObject::Connection FDocGone;
    TCurvesView* FView = nullptr;
    std::unique_ptr<TFormPlacement> FPlacement;
    bool FPlaced = false; // at a place of its own: stored, or given at its first showing
};

} // namespace fer
