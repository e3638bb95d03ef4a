#pragma once
// The progress sink of long operations: panel 0 of the status line and the
// progress bar beside it follow the active project window's work; between
// steps the interface breathes, and an operation whose project window was
// closed meanwhile is stopped with ECloseMIChild. The status line is shown at
// most once every kShowInterval ms: a step that comes sooner is kept and
// shown when the interval is over (the hook `later` asks for that moment),
// or by the next step after it; the end of a work shows at once.
#include "helpers/fer_exceptions.h"

#include <QObject>
#include <QString>
#include <functional>

namespace fer {

// What the status line shows.
struct TStatusLineState {
    QString panel0;
    bool panel0Left = true;
    int barMin = 0;
    int barMax = 100;
    int barValue = 0;
    bool barVisible = false;
};

class TProgressReporter {
public:
    struct Hooks {
        std::function<bool()> previewActive;               // the active control is a print preview
        std::function<QObject*()> activeChild;             // the active project window (none: null)
        std::function<bool()> statusVisible;               // the status bar is shown
        std::function<bool(QObject*)> hasTree;             // the project window still has its tree
        std::function<bool(QObject*)> blocksPumping;       // the project window forbids message pumping
        std::function<bool(QObject*)> viewGone;            // its general-diagram view is gone
        std::function<void()> pump;                        // lets pending events run
        std::function<void(const TStatusLineState&)> show; // repaints the status line
        std::function<qint64()> now;                       // a clock in ms (none: the steady clock)
        std::function<void(int ms)> later;                 // Flush is wanted in about `ms`
    };
    static constexpr int kShowInterval = 50;

    Hooks hooks;
    bool InPrinting = false;

    // Min, Msg, Value, Max of a step of the work of `sender` (may be null);
    // Max <= 0: only the message counts.
    void Progress(QObject* sender, int min, const QString& msg, int value, int max);

    // Work that names no project window reports a text over `max` steps, its
    // steps and its end. It shows on the status line as the work in front,
    // but lets no events run and never raises: its callers hold records
    // half-written between two steps.
    void Begin(const QString& text, qint64 max);
    void Step(qint64 position);
    void End();

    // Shows the state kept since the last show, if any.
    void Flush();

    bool ProcessInProgress() const { return m_inProgress; }
    const TStatusLineState& State() const { return m_state; }
    TStatusLineState& State() { return m_state; }

private:
    void showUnnamed(const QString& msg, int value, int max);
    // The state to the status line now, or kept for later when it was shown
    // less than kShowInterval ago (`now`: at once whatever the interval).
    void show(bool now = false);
    qint64 clock() const;

    TStatusLineState m_state;
    qint64 m_lastShow = 0;
    bool m_shown = false, m_pending = false;
    bool m_inProgress = false;
    int m_unnamedMax = 0;
};

} // namespace fer
