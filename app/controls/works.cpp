#include "controls/works.h"

#include "controls/fspread8.h"
#include "document/project_document.h"
#include "platform/window_messages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace fer {

namespace {

// The grid that the active control belongs to (the control itself, or the
// grid whose window or cell editor has the focus); none otherwise.
TCustomFSpread8* gridOf(QWidget* control, const QWidget* stop)
{
    for (QWidget* w = control; w && w != stop; w = w->parentWidget())
        if (auto* g = qobject_cast<TCustomFSpread8*>(w))
            return g;
    return nullptr;
}

// A window message to a widget: the standard edit operations of text controls.
void sendEditMessage(QWidget* target, uint32_t msg)
{
    if (!target)
        return;
    switch (msg) {
    case platform::WM_CUT: QMetaObject::invokeMethod(target, "cut"); break;
    case platform::WM_COPY: QMetaObject::invokeMethod(target, "copy"); break;
    case platform::WM_PASTE: QMetaObject::invokeMethod(target, "paste"); break;
    case platform::WM_KEYDOWN: {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        break;
    }
    default: break;
    }
}

} // namespace

TWorks::TWorks(TProjectDocument* owner)
    : QWidget(owner ? &owner->ViewParent() : nullptr), FCurAffaire(owner), Panel1(new QWidget(this))
{
    // The view's own window is never shown; its panel moves into the project window.
    setAttribute(Qt::WA_DontShowOnScreen);
    hide();
}

TCustomFSpread8* TWorks::MakePanelGrid(const QString& objectName)
{
    auto* layout = new QVBoxLayout(Panel1);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* grid = new TFSpread8(Panel1);
    grid->setObjectName(objectName);
    layout->addWidget(grid);
    return grid;
}

void TWorks::FocusGrid(TCustomFSpread8* grid)
{
    if (grid->isVisible())
        grid->setFocus(Qt::OtherFocusReason);
}

void TWorks::BeforChangeCurTab(const TCurDist&)
{
    if (!FCurAffaire)
        return;
    const TCurDist cur = FCurAffaire->CurTabIdx();
    TWorks* boardDiagram = FCurAffaire->FWorks[int(TShowVision::tvUnifTab) - 1];
    if ((cur.IdxDist != FOldCurTab.IdxDist || cur.TypeDist != FOldCurTab.TypeDist) && boardDiagram)
        boardDiagram->ClearDatasets();
    FOldCurTab = cur;
}

bool TWorks::DoDelete()
{
    QWidget* a = FCurAffaire ? FCurAffaire->ActiveControl() : nullptr;
    if (TCustomFSpread8* grid = gridOf(a, FCurAffaire ? FCurAffaire->HostWidget() : nullptr)) {
        if (!grid->IsEditing() && !FCurAffaire->GetModifInterdite())
            return grid->Del();
        a = grid->View() && grid->View()->openEditor() ? grid->View()->openEditor() : a;
    }
    sendEditMessage(a ? a : QApplication::focusWidget(), platform::WM_KEYDOWN);
    return false;
}

void TWorks::DoCut()
{
    QWidget* a = FCurAffaire ? FCurAffaire->ActiveControl() : nullptr;
    if (TCustomFSpread8* grid = gridOf(a, FCurAffaire ? FCurAffaire->HostWidget() : nullptr)) {
        if (!FCurAffaire->IsAuxiliaryGrid(grid))
            grid->CutToClipBoard();
        return;
    }
    sendEditMessage(a ? a : QApplication::focusWidget(), platform::WM_CUT);
}

void TWorks::DoPaste()
{
    QWidget* a = FCurAffaire ? FCurAffaire->ActiveControl() : nullptr;
    if (TCustomFSpread8* grid = gridOf(a, FCurAffaire ? FCurAffaire->HostWidget() : nullptr)) {
        // The circuit and distribution find grids take a paste; the others do not.
        if (grid != FCurAffaire->FSpreadBiblio && grid != FCurAffaire->FSprFindIndice &&
            grid != FCurAffaire->FSprFindBiblio) {
            // A row the change processing refuses stops the paste; it is shown
            // here, as the grid's own key handling does, and never goes further.
            try {
                grid->PasteFromClipBoard();
            } catch (const EFerError& e) {
                grid->Avertir(e.message());
            } catch (const std::exception& e) {
                grid->Avertir(QString::fromUtf8(e.what()));
            }
        }
        return;
    }
    sendEditMessage(QApplication::focusWidget(), platform::WM_PASTE);
}

void TWorks::DoCopy()
{
    QWidget* a = FCurAffaire ? FCurAffaire->ActiveControl() : nullptr;
    if (TCustomFSpread8* grid = gridOf(a, FCurAffaire ? FCurAffaire->HostWidget() : nullptr)) {
        grid->CopyToClipBoard();
        return;
    }
    sendEditMessage(QApplication::focusWidget(), platform::WM_COPY);
}

} // namespace fer
