#pragma once
// The lock of a distribution form (board, LV/LV transformer, busbar
// trunking) and the form's keys: the lock button, the click filter that keeps
// a locked form's editors from being edited, and the form's shortcut rule
// (a locked form eats every key but F1; an unlocked one types Delete as
// Backspace; F1 opens the help of the page shown).
//
// The filter watches the application's events but acts only on the form's
// own widgets (its pages once docked in another window are that window's);
// it is removed with the form.
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QKeyEvent;
class QToolButton;
class QWidget;

namespace fer {

class TDistributionEditState;
class TProjectDocument;

// What the form's shortcut rule does with a key.
enum class TFormShortCut {
    Pass,              // the key goes on as typed
    Consume,           // the key is eaten
    Help,              // eaten, the help of the page shown opens
    DeleteAsBackspace, // eaten, a Backspace goes instead
};
TFormShortCut FormShortCut(int key, bool locked);

// A click on `target` while the form is locked: swallowed when the widget
// belongs to an editor control (text, combo, spin, check box and the like),
// an inner text editor or a data-bound vertical grid, unless it lies within
// one of `passing`; passed on otherwise (buttons, the navigation list, the
// form itself).
bool ClickSwallowed(const QWidget* target, const QList<const QWidget*>& passing);

// The help contexts of the three forms (their pages may carry their own).
inline constexpr int kBoardFormHelpContext = 1001;
inline constexpr int kTrunkingFormHelpContext = 1002;
inline constexpr int kTransformerFormHelpContext = 1003;

class TDistributionFormLock : public QObject {
public:
    TDistributionFormLock(QWidget* form, TDistributionEditState& state, TProjectDocument& doc, int helpContext);
    ~TDistributionFormLock() override;

    // The lock button ("BtnVerrou"), made once in `parent`.
    QToolButton* Button(QWidget* parent);
    // The button down and shown exactly when the distribution is locked.
    void ShowLock();
    // The lock toggled unless the project may not be modified: the page shown
    // applies it again (AfterToggle) and the form is marked modified.
    void BtnVerrouClick();
    // The click filter installed (the form on its own panel).
    void InstallClickFilter();
    bool FIntercepteAppMessage = false;
    // The grids whose clicks pass while locked (the board's protection inspectors).
    QList<QPointer<QWidget>> ClickPassing;
    // Reruns the page-change handler of the page shown.
    std::function<void()> AfterToggle;
    // Marks the form modified (each form its own way).
    std::function<void()> MarkModified;
    // The page control whose page gives the help context.
    QPointer<QWidget> Pages;
    // The edit commands' own keys (cut, copy, paste, undo, select all): true
    // when the key is one of them; with `run`, the command is run too.
    std::function<bool(QKeyEvent*, bool run)> EditKey;
    // The help of the page shown (its "helpContext" property, else the form's).
    int HelpContextActivePage() const;
    void BtnHelpClick() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OwnWidget(const QObject* object) const;

    QWidget* FForm;
    TDistributionEditState& FState;
    TProjectDocument& FDoc;
    int FHelpContext;
    QToolButton* BtnVerrou = nullptr;
};

} // namespace fer
