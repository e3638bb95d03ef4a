#pragma once
// Runs without a user. While the unattended mode is on (a batch run, or a
// start without a display), no modal dialog opens: every message box, task
// dialog, question, file or folder chooser and input dialog takes the answer
// that loses nothing, its text and the answer taken are written on stderr and
// handed to the report sink (the program's calculation log), and the run goes
// on. Interactive use is untouched: with the mode off every dialog shows.
//
// The answer that loses nothing: Cancel when the dialog offers it, else No,
// else Close, else OK; a chooser or an input dialog is cancelled; a dialog
// with only custom buttons is closed without a choice (result 0). A caller
// that knows better states its answer with a TUnattendedAnswer scope.
//
// The test hook (dialog_test_hook.h) goes first: a test that answers dialogs
// is answered, whatever the mode.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace platform {

class Unattended {
public:
    static bool active();
    static void setActive(bool on);

    // Receives each report line (without the program's prefix); none by default.
    using Sink = std::function<void(const QString& line)>;
    static void setSink(Sink sink);

    // Reports a dialog that did not open: "<kind> "<title>": <text> -> <answer>"
    // on stderr and to the sink. A sink that reports again is not re-entered.
    static void report(const QString& kind, const QString& title, const QString& text, const QString& answer);
    // Writes one line of the run's own (a status, a reason) on stderr and to the sink.
    static void line(const QString& text);
    // The text of the last dialog reported (on one line), empty before any.
    static QString lastText();
    // The texts of the dialogs reported so far, first first (the first 200):
    // what went wrong first, when a start or an opening fails after several boxes.
    static QStringList texts();
};

// The answer a dialog shown inside the scope takes while unattended (a modal
// result: 1 OK, 2 Cancel, 6 Yes, 7 No, 8 Close, 100.. a custom button). Scopes
// nest; the innermost holds.
class TUnattendedAnswer {
public:
    explicit TUnattendedAnswer(int result);
    ~TUnattendedAnswer();
    TUnattendedAnswer(const TUnattendedAnswer&) = delete;
    TUnattendedAnswer& operator=(const TUnattendedAnswer&) = delete;

    static std::optional<int> current();

private:
    std::optional<int> m_previous;
};

} // namespace platform
