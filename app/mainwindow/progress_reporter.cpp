/*
 * Turns the steps of long work into one status-line state and limits how often that state is
 * repainted. Progress serves work tied to a project window, while Begin, Step and End go through
 * showUnnamed; both routes update m_state and finish in show(), which paints it or marks it
 * pending for Flush. Only the Progress route runs events and can throw.
 */
#include "mainwindow/progress_reporter.h"

#include <QPointer>
#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <limits>

namespace fer {

qint64 TProgressReporter::clock() const
{
    if (hooks.now)
        return hooks.now();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void TProgressReporter::show(bool now)
{
    if (!hooks.show)
        return;
    const qint64 t = clock();
    // With the last show at 1000 ms, a step at 1020 is kept and `later` is asked for 30 ms, while
    // a step at 1050 is painted directly. The very first state is painted whatever the clock says.
    if (now || !m_shown || t - m_lastShow >= kShowInterval) {
        m_shown = true;
        m_pending = false;
        m_lastShow = t;
        hooks.show(m_state);
        return;
    }
    // Only the first kept step asks for a later Flush. Those that follow just change m_state, so
    // the Flush paints the newest values.
    if (!m_pending && hooks.later)
        hooks.later(int(kShowInterval - (t - m_lastShow)));
    m_pending = true;
}

void TProgressReporter::Flush()
{
    if (m_pending)
        show(true);
}

void TProgressReporter::Progress(QObject* sender, int min, const QString& msg, int value, int max)
{
    if (hooks.previewActive && hooks.previewActive())
        return;
    m_inProgress = true;
    QObject* active = hooks.activeChild ? hooks.activeChild() : nullptr;
    const bool forActive = sender && sender == active;
    if (forActive && (!hooks.statusVisible || hooks.statusVisible())) {
        m_state.barMin = min;
        if (max > 0)
            m_state.barMax = max;
        m_state.barValue = value;
        if (!msg.isEmpty() || value == 0)
            m_state.panel0 = msg;
        m_state.panel0Left = max <= 0;
    }
    m_state.barVisible = forActive && max > 0;

    bool closed = false;
    if (!InPrinting && (!active || !hooks.hasTree || hooks.hasTree(active))) {
        // Pumping can destroy the window, so it is watched by a QPointer that turns null instead
        // of dangling.
        const QPointer<QObject> watched(active);
        const bool blocked = active && hooks.blocksPumping && hooks.blocksPumping(active);
        if ((min != 0 || max != 0 || value != 0 || !msg.isEmpty()) && !blocked && hooks.pump)
            hooks.pump();
        // The window may have gone while events ran.
        QObject* now = hooks.activeChild ? hooks.activeChild() : nullptr;
        // Having no active window from the start counts as closed too, even when nothing was
        // pumped.
        if (!active || watched.isNull() || !now || (hooks.viewGone && hooks.viewGone(now)))
            closed = true;
    }
    // Repeated outside the block above so that a message from work that is not in front still
    // reaches the panel, though its bar stays hidden.
    if (!msg.isEmpty() || value == 0)
        m_state.panel0 = msg;
    // The end of a work (nothing left to show) goes at once.
    show(min == 0 && max == 0 && value == 0 && msg.isEmpty());
    m_inProgress = false;
    // Thrown last, so the state has been handed to show() and the in-progress flag is down before
    // the caller unwinds.
    if (closed)
        throw ECloseMIChild();
}

namespace {

// Negative counts become 0 and counts beyond the int range become the largest int, since the bar
// works with int.
int clampToInt(qint64 v)
{
    return static_cast<int>(std::clamp<qint64>(v, 0, std::numeric_limits<int>::max()));
}

} // namespace

void TProgressReporter::showUnnamed(const QString& msg, int value, int max)
{
    if (hooks.previewActive && hooks.previewActive())
        return;
    m_inProgress = true;
    if (!hooks.statusVisible || hooks.statusVisible()) {
        m_state.barMin = 0;
        if (max > 0)
            m_state.barMax = max;
        m_state.barValue = value;
        if (!msg.isEmpty() || value == 0)
            m_state.panel0 = msg;
        m_state.panel0Left = max <= 0;
    }
    m_state.barVisible = max > 0;
    show(max <= 0 && value == 0 && msg.isEmpty());
    m_inProgress = false;
}

void TProgressReporter::Begin(const QString& text, qint64 max)
{
    m_unnamedMax = clampToInt(max);
    showUnnamed(text, 0, m_unnamedMax);
}

// After Begin with a max of 10, Step(12) reports 10. After End the max is 0, so any step gives 0
// and the bar stays hidden.
void TProgressReporter::Step(qint64 position)
{
    // A step past the end stays at the end.
    const int value = qMin(clampToInt(position), m_unnamedMax);
    // Step 0 keeps the text of the beginning.
    showUnnamed(m_state.panel0, value, m_unnamedMax);
}

void TProgressReporter::End()
{
    m_unnamedMax = 0;
    showUnnamed(QString(), 0, 0);
}

} // namespace fer
