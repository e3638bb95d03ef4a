#include "curves/sel_crb_form.h"

#include "controls/form_placement.h"
#include "document/project_document.h"
#include "platform/windows/screen_fit.h"

#include <QCloseEvent>
#include <QVBoxLayout>

namespace fer {

TSelCrbForm::TSelCrbForm(QWidget* owner, TProjectDocument& doc, bool ownerIsMainWindow)
    : QWidget(owner, Qt::Tool), FOwnerIsMainWindow(ownerIsMainWindow), FOwner(owner)
{
    setObjectName(QStringLiteral("SelCrbFrm"));
    setWindowTitle(QStringLiteral("Courbes de sélectivité"));
    setMinimumSize(10, 250);
    resize(509, 326);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    FView = new TCurvesView(this, &doc, false);
    layout->addWidget(FView);
    FPlacement = std::make_unique<TFormPlacement>(*this, QStringLiteral("SelCrbFrm\\"), true);
    FPlaced = FPlacement->Restore();
    // The project going, the panel forgets it before anything can draw from it.
    FDocGone = connect(&doc, &QObject::destroyed, this, [this] { SetCurDoc(nullptr); });
}

TSelCrbForm::~TSelCrbForm()
{
    if (FPlacement)
        FPlacement->Save();
}

void TSelCrbForm::SetRecCir(const TRecCir& rec)
{
    const bool redraw = Model().SetRecCir(rec, FOwnerIsMainWindow);
    setWindowTitle(Model().Caption());
    if (redraw)
        FView->EditCourbes(0, 0);
}

void TSelCrbForm::SetCurDoc(TProjectDocument* doc)
{
    TSelCrbModel& m = Model();
    if (m.FCurDoc == doc)
        return;
    disconnect(FDocGone);
    m.FCurDoc = doc;
    // A circuit and an added curve belong to the project they were read from.
    m.FRecCir = TRecCir{};
    m.FNumCirEx = 0;
    if (doc)
        FDocGone = connect(doc, &QObject::destroyed, this, [this] { SetCurDoc(nullptr); });
    setWindowTitle(m.Caption());
    FView->Clear();
}

void TSelCrbForm::KeepAbove(QWidget* modal)
{
    QWidget* above = modal ? modal->window() : nullptr;
    // Only above a window that is shown: its hiding brings the panel back
    // before the window can be destroyed with the panel in it.
    if (above && (above == this || !above->isVisible()))
        return;
    if (above == FAbove.data())
        return;
    if (FAbove)
        FAbove->removeEventFilter(this);
    FAbove = above;
    MoveTo(above ? above : FOwner.data());
    if (FAbove)
        FAbove->installEventFilter(this);
}

void TSelCrbForm::MoveTo(QWidget* parent)
{
    if (parentWidget() == parent)
        return;
    const bool shown = isVisible();
    const QPoint at = pos();
    setParent(parent, windowFlags());
    move(at);
    if (shown)
        show();
}

bool TSelCrbForm::eventFilter(QObject* watched, QEvent* event)
{
    // The modal window closing (hidden first, also as it is destroyed):
    // the panel goes back to its owner.
    if (watched == FAbove.data() && event->type() == QEvent::Hide)
        KeepAbove(nullptr);
    return QWidget::eventFilter(watched, event);
}

void TSelCrbForm::showEvent(QShowEvent* e)
{
    if (!FPlaced && FOwner) {
        FPlaced = true;
        const QRect owner = FOwner->window()->frameGeometry();
        QRect frame = frameGeometry();
        frame.moveCenter(owner.center());
        move(frame.topLeft());
        platform::KeepWindowOnScreens(*this);
    }
    QWidget::showEvent(e);
}

void TSelCrbForm::closeEvent(QCloseEvent* e)
{
    // Closing hides the window.
    e->ignore();
    hide();
    if (OnClosed)
        OnClosed();
}

} // namespace fer
