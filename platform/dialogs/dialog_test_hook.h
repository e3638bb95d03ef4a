#pragma once
// Answers modal dialogs without a display. While a handler is set or answers
// are queued, the program's dialogs do not open: they record what they would
// have shown and take their answer from here.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace platform {

// What a dialog would have shown.
struct DialogSnapshot {
    QString kind; // "task", "input"
    QString title;
    QString instruction;
    QString content;
    QString expandedText;
    QString expandCaption;   // the help control's caption while the text is shown
    QString collapseCaption; // and while it is hidden
    QString verifyText;
    bool verifyChecked = false;
    QStringList commonButtons; // captions of the common buttons
    QStringList customButtons; // captions of the custom buttons / command links
    int icon = 0;
    QString helpTopic;
    QString value; // initial text of an input
};

struct DialogAnswer {
    int result = 0;               // the dialog's result code
    std::optional<bool> verified; // the verification box's state, when answered
    QString value;                // the typed text of an input dialog
};

class DialogTestHook {
public:
    using Handler = std::function<DialogAnswer(const DialogSnapshot&)>;

    static void setHandler(Handler handler);
    static void push(const DialogAnswer& answer);
    static void push(int result) { push(DialogAnswer{result, std::nullopt, QString()}); }
    // Clears the handler, the queue and the record of shown dialogs.
    static void reset();
    static bool active();
    // Records the dialog and answers it: the queue first, then the handler.
    // Without an answer the dialog returns 0 (no choice).
    static std::optional<DialogAnswer> answer(const DialogSnapshot& shown);
    static const QList<DialogSnapshot>& shown();
};

// Sets the hook for a test's scope.
class ScopedDialogAnswers {
public:
    ScopedDialogAnswers()
    {
        DialogTestHook::reset();
        DialogTestHook::setHandler([](const DialogSnapshot&) { return DialogAnswer{}; });
    }
    ~ScopedDialogAnswers() { DialogTestHook::reset(); }
};

// Records every dialog shown as "instruction|content" in `shown` and answers it
// with `result` (AnswerDialogsFrom: with the value `result` holds when the dialog shows).
inline void AnswerDialogsFrom(QStringList& shown, const int& result)
{
    DialogTestHook::reset();
    DialogTestHook::setHandler([&shown, &result](const DialogSnapshot& s) {
        shown << s.instruction + QLatin1Char('|') + s.content;
        return DialogAnswer{result, std::nullopt, QString()};
    });
}
// A temporary would be gone when the dialog shows: constant answers take AnswerDialogsWith.
void AnswerDialogsFrom(QStringList& shown, const int&& result) = delete;
inline void AnswerDialogsWith(QStringList& shown, int result)
{
    DialogTestHook::reset();
    DialogTestHook::setHandler([&shown, result](const DialogSnapshot& s) {
        shown << s.instruction + QLatin1Char('|') + s.content;
        return DialogAnswer{result, std::nullopt, QString()};
    });
}

} // namespace platform
