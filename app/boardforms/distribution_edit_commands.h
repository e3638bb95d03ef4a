#pragma once
// The edit commands of a distribution form: cut, copy, paste, undo and select
// all, run on the active control of the window the pages are shown in when it
// is a text editor; on the board form, the paste of required auxiliaries into
// the focused row of a protection inspector. The enabling rules are a plain
// function of what is focused and what the clipboard holds.
#include <QObject>
#include <functional>

class QAction;
class QKeyEvent;
class QWidget;

namespace fer {

// What the commands' enabling depends on.
struct TEditCommandContext {
    bool TextEditor = false;    // the active control is a text editor
    bool Selection = false;     // ... with a selection
    bool ReadOnly = false;      // ... that is read-only
    bool Locked = false;        // the distribution is locked
    bool ClipboardText = false; // the clipboard holds text
    bool AuxFormat = false;     // the clipboard holds required-auxiliaries codes
    bool AuxRowFocused = false; // a required-auxiliaries row is focused on the Protection page
};

struct TEditCommandStates {
    bool Cut = false;
    bool Copy = false;
    bool Paste = false;
    bool Undo = false;
    bool SelectAll = false;
};

// Cut and copy with a selection, undo and select all in a text editor; paste
// into a writable text editor of an unlocked distribution with text on the
// clipboard, unless a required-auxiliaries row is focused: that row takes
// only the auxiliaries' own codes.
TEditCommandStates EditCommandStates(const TEditCommandContext& c);

enum class TEditCommand { Cut, Copy, Paste, Undo, SelectAll };

class TDistributionEditCommands : public QObject {
public:
    // `form` holds the actions; `pages` is the page control, whose window's
    // active control the commands act on.
    TDistributionEditCommands(QWidget* form, QWidget* pages);

    QAction* ActionEditCut = nullptr;
    QAction* ActionEditCopy = nullptr;
    QAction* ActionEditPast = nullptr;
    QAction* ActionEditUndo = nullptr;
    QAction* ActionEditSelectAll = nullptr;

    // The distribution is locked.
    std::function<bool()> Locked;
    // Cut and paste mark the form modified (each form its own way).
    std::function<void()> MarkModified;
    // Board form: a required-auxiliaries row is focused on the Protection
    // page, and the clipboard's codes pasted into it (it marks the form).
    std::function<bool()> AuxRequisFocalise;
    std::function<void()> PasteAuxiliaires;

    TEditCommandContext Context() const;
    // The five update handlers: the actions enabled by the rules.
    TEditCommandStates Update();
    // Runs a command when it is enabled; false when it was not.
    bool Execute(TEditCommand command);
    // A key of one of the commands: true when it is one (the key is then the
    // command's, enabled or not); with `run`, the command runs.
    bool Key(QKeyEvent* key, bool run);

private:
    QWidget* ActiveControl() const;
    QWidget* FPages;
};

} // namespace fer
