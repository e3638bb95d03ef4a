/*
 * Decides which edit commands a distribution form may run now, and runs them on the focused
 * editor. Context gathers focus, lock and clipboard into plain flags, EditCommandStates turns
 * these into permissions, and Update and Execute both go through that pair, so a greyed action and
 * a refused command follow the same rules. The form supplies the lock, the modified mark and the
 * auxiliaries row through callbacks, which may be left empty. Keys reach Execute through Key,
 * without passing by the actions.
 */
#include "boardforms/distribution_edit_commands.h"

#include "helpers/required_auxiliaries_mime.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace fer {

TEditCommandStates EditCommandStates(const TEditCommandContext& c)
{
    TEditCommandStates s;
    s.Cut = c.TextEditor && c.Selection;
    s.Copy = c.TextEditor && c.Selection;
    s.Undo = c.TextEditor;
    s.SelectAll = c.TextEditor;
    // AuxRowFocused separates the two ways to paste: with plain text on the clipboard and an
    // auxiliaries row focused, both halves are false and paste stays off. The second half needs no
    // text editor and does not look at ReadOnly.
    s.Paste = (c.TextEditor && !c.ReadOnly && !c.Locked && c.ClipboardText && !c.AuxRowFocused) ||
              (c.AuxFormat && c.AuxRowFocused && !c.Locked);
    return s;
}

namespace {

// The three kinds of text editor, run alike.
template <class F>
bool OnTextEditor(QWidget* w, F&& f)
{
    // The functor is instantiated for the three editor classes, so it may use only members they
    // share. A null widget fails each cast and gives false.
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        f(*line);
        return true;
    }
    if (auto* text = qobject_cast<QTextEdit*>(w)) {
        f(*text);
        return true;
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        f(*plain);
        return true;
    }
    return false;
}

// The line edit reports its selection itself, the two others through their text cursor, hence no
// common functor here.
bool HasSelection(QWidget* w)
{
    if (auto* line = qobject_cast<QLineEdit*>(w))
        return line->selectionLength() > 0;
    if (auto* text = qobject_cast<QTextEdit*>(w))
        return text->textCursor().hasSelection();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        return plain->textCursor().hasSelection();
    return false;
}

} // namespace

TDistributionEditCommands::TDistributionEditCommands(QWidget* form, QWidget* pages) : QObject(form), FPages(pages)
{
    setObjectName(QStringLiteral("EditCommands"));
    // The actions get no shortcut here: Key maps the keyboard.
    const auto make = [&](QAction*& action, const char* name, const QString& text, TEditCommand command) {
        action = new QAction(text, form);
        action->setObjectName(QLatin1String(name));
        form->addAction(action);
        connect(action, &QAction::triggered, this, [this, command] { Execute(command); });
    };
    make(ActionEditCut, "ActionEditCut", tr("Couper"), TEditCommand::Cut);
    make(ActionEditCopy, "ActionEditCopy", tr("Copier"), TEditCommand::Copy);
    make(ActionEditPast, "ActionEditPast", tr("Coller"), TEditCommand::Paste);
    make(ActionEditUndo, "ActionEditUndo", tr("Annuler"), TEditCommand::Undo);
    make(ActionEditSelectAll, "ActionEditSelectAll", tr("Tout sélectionner"), TEditCommand::SelectAll);
}

QWidget* TDistributionEditCommands::ActiveControl() const
{
    // The window remembers its focus child even while a menu popup is open, so a command picked
    // there still finds its editor.
    return FPages && FPages->window() ? FPages->window()->focusWidget() : nullptr;
}

TEditCommandContext TDistributionEditCommands::Context() const
{
    TEditCommandContext c;
    QWidget* active = ActiveControl();
    // The lambda fills ReadOnly as a side effect; without a text editor it keeps its default,
    // false.
    c.TextEditor = OnTextEditor(active, [&](auto& editor) { c.ReadOnly = editor.isReadOnly(); });
    c.Selection = c.TextEditor && HasSelection(active);
    // An empty callback counts as not locked; the auxiliaries callback below works likewise.
    c.Locked = Locked && Locked();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    c.ClipboardText = data && data->hasText();
    c.AuxFormat = data && data->hasFormat(RequiredAuxiliariesMimeFormat());
    c.AuxRowFocused = AuxRequisFocalise && AuxRequisFocalise();
    return c;
}

TEditCommandStates TDistributionEditCommands::Update()
{
    const TEditCommandStates s = EditCommandStates(Context());
    ActionEditCut->setEnabled(s.Cut);
    ActionEditCopy->setEnabled(s.Copy);
    ActionEditPast->setEnabled(s.Paste);
    ActionEditUndo->setEnabled(s.Undo);
    ActionEditSelectAll->setEnabled(s.SelectAll);
    return s;
}

bool TDistributionEditCommands::Execute(TEditCommand command)
{
    // Evaluated afresh, since focus and clipboard may have changed since the last Update.
    const TEditCommandContext c = Context();
    const TEditCommandStates s = EditCommandStates(c);
    QWidget* active = ActiveControl();
    switch (command) {
    case TEditCommand::Cut:
        if (!s.Cut)
            return false;
        OnTextEditor(active, [](auto& editor) { editor.cut(); });
        if (MarkModified)
            MarkModified();
        return true;
    case TEditCommand::Copy:
        if (!s.Copy)
            return false;
        OnTextEditor(active, [](auto& editor) { editor.copy(); });
        return true;
    case TEditCommand::Paste:
        if (!s.Paste)
            return false;
        // Tested before the text paste, so that the codes go to the row through its callback,
        // which marks the form itself.
        if (c.AuxFormat && c.AuxRowFocused && PasteAuxiliaires) {
            PasteAuxiliaires();
            return true;
        }
        OnTextEditor(active, [](auto& editor) { editor.paste(); });
        if (MarkModified)
            MarkModified();
        return true;
    case TEditCommand::Undo:
        if (!s.Undo)
            return false;
        OnTextEditor(active, [](auto& editor) { editor.undo(); });
        return true;
    case TEditCommand::SelectAll:
        if (!s.SelectAll)
            return false;
        OnTextEditor(active, [](auto& editor) { editor.selectAll(); });
        return true;
    }
    return false;
}

bool TDistributionEditCommands::Key(QKeyEvent* key, bool run)
{
    // Standard keys follow the platform's bindings, so several combinations can match one command.
    static const struct {
        QKeySequence::StandardKey key;
        TEditCommand command;
    } kKeys[] = {{QKeySequence::Cut, TEditCommand::Cut},
                 {QKeySequence::Copy, TEditCommand::Copy},
                 {QKeySequence::Paste, TEditCommand::Paste},
                 {QKeySequence::Undo, TEditCommand::Undo},
                 {QKeySequence::SelectAll, TEditCommand::SelectAll}};
    for (const auto& k : kKeys)
        if (key->matches(k.key)) {
            if (run)
                Execute(k.command);
            return true;
        }
    return false;
}

} // namespace fer
