/*
 * Filters the application's mouse and key events for one form, so that a locked form cannot be
 * edited while help still works. The lock flag lives in the form's edit state: the button flips it
 * and the event filter reads it at each event. Keys are filtered from construction on, clicks only
 * after InstallClickFilter. Each event is first checked to belong to the form, then two free
 * functions decide its fate: ClickSwallowed for clicks, FormShortCut for keys.
 */
#include "boardforms/distribution_form_lock.h"

#include "boardforms/distribution_edit_state.h"
#include "document/project_document.h"
#include "platform/dbcontrols/db_edit.h"
#include "platform/dbcontrols/inplace_editor.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "services/help_requests.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

namespace fer {

// The order of the tests matters: F1 gives help even when locked, and Delete is turned into
// Backspace only when unlocked. Locked, Delete gives Consume like any other key but F1.
TFormShortCut FormShortCut(int key, bool locked)
{
    if (key == Qt::Key_F1)
        return TFormShortCut::Help;
    if (locked)
        return TFormShortCut::Consume;
    if (key == Qt::Key_Delete)
        return TFormShortCut::DeleteAsBackspace;
    return TFormShortCut::Pass;
}

namespace {

// Check boxes and radio buttons count because a click changes their value; push buttons, tool
// buttons and tab bars do not, so pages can still be turned and the lock button clicked.
bool IsEditorControl(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QCheckBox*>(w) ||
           qobject_cast<const QRadioButton*>(w) || dynamic_cast<const platform::TcxCustomEdit*>(w) ||
           dynamic_cast<const platform::TcxInplaceEditor*>(w) || dynamic_cast<const platform::TcxDBVerticalGrid*>(w);
}

} // namespace

bool ClickSwallowed(const QWidget* target, const QList<const QWidget*>& passing)
{
    // The passing widgets are searched up to the window before any editor is, so an editor inside
    // a passing grid keeps its clicks. A click on the inner part of another grid is swallowed
    // through its parent.
    for (const QWidget* w = target; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (passing.contains(w))
            return false;
    for (const QWidget* w = target; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (IsEditorControl(w))
            return true;
    return false;
}

TDistributionFormLock::TDistributionFormLock(QWidget* form, TDistributionEditState& state, TProjectDocument& doc,
                                             int helpContext)
    : QObject(form), FForm(form), FState(state), FDoc(doc), FHelpContext(helpContext)
{
    setObjectName(QStringLiteral("FormLock"));
    // Installed on the application because a filter on the form alone would not see events sent to
    // its child widgets.
    qApp->installEventFilter(this);
}

TDistributionFormLock::~TDistributionFormLock() { qApp->removeEventFilter(this); }

QToolButton* TDistributionFormLock::Button(QWidget* parent)
{
    // Made once: later calls return the same button and ignore their `parent`.
    if (!BtnVerrou) {
        BtnVerrou = new QToolButton(parent);
        BtnVerrou->setObjectName(QStringLiteral("BtnVerrou"));
        BtnVerrou->setText(tr("Verrouillé"));
        BtnVerrou->setToolTip(tr("Verrouiller / déverrouiller"));
        BtnVerrou->setCheckable(true);
        BtnVerrou->setVisible(false);
        // The clicked signal is not emitted by setChecked, so setting the check mark from code
        // never toggles the lock.
        connect(BtnVerrou, &QToolButton::clicked, this, [this] { BtnVerrouClick(); });
    }
    return BtnVerrou;
}

void TDistributionFormLock::ShowLock()
{
    if (!BtnVerrou)
        return;
    BtnVerrou->setChecked(FState.Verrouille);
    BtnVerrou->setVisible(FState.Verrouille);
}

void TDistributionFormLock::BtnVerrouClick()
{
    // Qt has already flipped the check mark when this runs, so a refused change must put it back.
    if (FDoc.GetModifInterdite()) {
        if (BtnVerrou)
            BtnVerrou->setChecked(FState.Verrouille);
        return;
    }
    // The flag changes before the callbacks, so AfterToggle sees the new state. Visibility is left
    // alone: after unlocking, the button stays for locking again until ShowLock runs.
    FState.Verrouille = !FState.Verrouille;
    if (BtnVerrou)
        BtnVerrou->setChecked(FState.Verrouille);
    if (AfterToggle)
        AfterToggle();
    if (MarkModified)
        MarkModified();
}

void TDistributionFormLock::InstallClickFilter() { FIntercepteAppMessage = true; }

int TDistributionFormLock::HelpContextActivePage() const
{
    // A page without the property, or with 0, falls back to the form's own context.
    if (const auto* pages = qobject_cast<const QTabWidget*>(Pages.data()))
        if (const QWidget* page = pages->currentWidget())
            if (const int context = page->property(kHelpContextProperty).toInt())
                return context;
    return FHelpContext;
}

void TDistributionFormLock::BtnHelpClick() const { ShowHelpContext(HelpContextActivePage()); }

bool TDistributionFormLock::OwnWidget(const QObject* object) const
{
    const auto* w = qobject_cast<const QWidget*>(object);
    // The ancestor test stops at window borders, so a dialog opened over the form is not its own.
    return w && (w == FForm || FForm->isAncestorOf(w));
}

bool TDistributionFormLock::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (!FIntercepteAppMessage || !FState.Verrouille || !OwnWidget(watched))
            break;
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            break;
        QList<const QWidget*> passing;
        // A grid destroyed since it was listed reads as null and is skipped.
        for (const QPointer<QWidget>& grid : ClickPassing)
            if (grid)
                passing << grid.data();
        if (ClickSwallowed(static_cast<QWidget*>(watched), passing))
            return true;
        break;
    }
    // Qt sends ShortcutOverride before KeyPress; accepting it keeps the key from triggering a
    // shortcut. Actions wait for the KeyPress, so one stroke acts once.
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        if (!OwnWidget(watched))
            break;
        auto* key = static_cast<QKeyEvent*>(event);
        const bool press = event->type() == QEvent::KeyPress;
        switch (FormShortCut(key->key(), FState.Verrouille)) {
        case TFormShortCut::Pass:
            // The edit commands take their keys before the editor or
            // another window's shortcut does.
            if (EditKey && EditKey(key, press)) {
                event->accept();
                return true;
            }
            break;
        case TFormShortCut::Help:
            if (press)
                BtnHelpClick();
            event->accept();
            return true;
        case TFormShortCut::Consume: event->accept(); return true;
        case TFormShortCut::DeleteAsBackspace:
            if (press) {
                // The new event passes through this filter again, as Backspace, so EditKey may
                // take it before the editor does.
                QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, key->modifiers());
                QCoreApplication::sendEvent(watched, &backspace);
            }
            event->accept();
            return true;
        }
        break;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace fer
