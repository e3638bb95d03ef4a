/*
 * Runs print, in-place preview and page setup on the printer-out held by each action, and does
 * nothing when there is none. The preview borrows the target form: its menu bar and visible
 * children are hidden, and the panel of a TFrmPrevAction is moved into it. ClosePreview undoes
 * these steps. The preview window is shared by all the actions through one static pointer, which
 * also tells whether a preview is open.
 */
#include "print/framework/print_actions.h"

#include "print/framework/preview_windows.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QVBoxLayout>

namespace fer {

namespace {
// The window of the in-place preview (one at a time).
QPointer<TFrmPrevAction>& previewWindow()
{
    // Being a QPointer, it turns null by itself if the window is destroyed elsewhere, and
    // InPreview() then returns false.
    static QPointer<TFrmPrevAction> w;
    return w;
}
} // namespace

TFilePrint::TFilePrint(QObject* parent) : TPrintAction(parent)
{
    setText(QStringLiteral("&Imprimer ..."));
    setToolTip(QStringLiteral("Imprimer"));
    setStatusTip(QStringLiteral("Imprime le document actif"));
    setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(this, &QAction::triggered, this, [this] { Execute(); });
}

void TFilePrint::Execute()
{
    if (TCustomPrinterOut* p = PrinterOut())
        p->Print(!TFilePreview::InPreview(), Prompt, nullptr);
}

TFilePreview::TFilePreview(QObject* parent) : TPrintAction(parent)
{
    setText(QStringLiteral("&Aperçu avant impression"));
    setToolTip(QStringLiteral("Aperçu"));
    setStatusTip(QStringLiteral("Affiche l'aperçu avant impression du document actif"));
}

TFilePreview::~TFilePreview()
{
    if (FForm)
        FForm->removeEventFilter(this);
}

bool TFilePreview::InPreview() { return previewWindow() != nullptr; }

TFrmPrevAction* TFilePreview::PreviewWindow() { return previewWindow(); }

void TFilePreview::ExecuteTarget(QWidget* form)
{
    TCustomPrinterOut* p = PrinterOut();
    if (!p || InPreview() || !form)
        return;
    FForm = form;
    auto* window = new TFrmPrevAction;
    previewWindow() = window;
    if (auto* main = qobject_cast<QMainWindow*>(form)) {
        FMainMenu = main->menuBar();
        if (FMainMenu)
            FMainMenu->hide();
    }
    form->installEventFilter(this);
    FControlList.clear();
    // Children already hidden are left out of the list, so that closing does not reveal them. The
    // menu bar, hidden just before, is left out too and is restored through FMainMenu.
    for (QWidget* child : form->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && child->isWindow() == false) {
            child->hide();
            FControlList << child;
        }
    }
    // setParent hides a widget, hence the explicit show() below. The window itself stays hidden;
    // only its panel appears.
    window->PnlClient->setParent(form);
    window->PnlClient->setGeometry(form->rect());
    window->PnlClient->show();
    window->ActionPreview = this;
    // The page surface paints a printer-out that previews.
    p->State = psPreview;
    window->PPreview->SetPrinterOut(p);
    window->PPreview->Preview(2);
    window->EnableButtons();
}

void TFilePreview::ClosePreview()
{
    TFrmPrevAction* window = previewWindow();
    if (!PrinterOut() || !window)
        return;
    window->hide();
    for (const QPointer<QWidget>& w : FControlList)
        if (w)
            w->show();
    FControlList.clear();
    if (FForm)
        FForm->removeEventFilter(this);
    if (FMainMenu)
        FMainMenu->show();
    window->PPreview->ClosePreview();
    if (TCustomPrinterOut* p = PrinterOut())
        p->State = psNone;
    // The panel goes back to its window so that it is deleted with it and no longer belongs to the
    // form.
    window->PnlClient->setParent(window);
    // Cleared now because deleteLater waits for the event loop: InPreview() must be false at once.
    previewWindow() = nullptr;
    window->deleteLater();
}

bool TFilePreview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FForm && event->type() == QEvent::Close && InPreview()) {
        // Closing the form during the preview ends the preview instead.
        event->ignore();
        ClosePreview();
        return true;
    }
    // No layout manages the panel, so it follows the form here: a form resized to 800 x 600 gives
    // it (0, 0, 800, 600). The event then goes on to the form.
    if (watched == FForm && event->type() == QEvent::Resize && InPreview() && previewWindow())
        previewWindow()->PnlClient->setGeometry(FForm->rect());
    return TPrintAction::eventFilter(watched, event);
}

TFilePageSetupEx::TFilePageSetupEx(QObject* parent) : TPrintAction(parent)
{
    setText(QStringLiteral("Mise en &page ..."));
    setToolTip(QStringLiteral("Mise en page"));
    setStatusTip(QStringLiteral("Change les paramètres de mise en page"));
    connect(this, &QAction::triggered, this, [this] { Execute(); });
}

void TFilePageSetupEx::Execute()
{
    if (TCustomPrinterOut* p = PrinterOut())
        p->PageSetup();
}

} // namespace fer
