#pragma once
// The shared wait window of long operations: a message, an optional progress
// bar with the time left, and a stop request. Levels nest: an operation that
// opens the window while another shows it stacks the outer message and
// progress and gives them back when it closes its level.
#include <QString>

class QWidget;

namespace fer {

// Opens a level (creates the window when none is shown).
void DebutAttente(const QString& msg, bool withProgress);
// Closes one level, or every level with `all`.
void FinAttente(bool all = false);
// A non-empty message replaces the shown one; a position 0..100 is shown
// (above 100: 100; negative: unchanged); `remainTime` (ms) adds to the estimate.
// What changed is painted with the events, which a call lets through when the
// last time is at least kWaitPassageMs ago: a work may call it at every step.
void AttenteProgression(const QString& msg, int position, double remainTime = 0);
constexpr int kWaitPassageMs = 50;
// Shows or hides the progress bar; answers whether it was visible.
bool AttenteAfficheProgression(bool show);
// True when the user asked to stop and confirms; a refused stop is forgotten.
bool AttenteAnnulee();
// The window, none when no level is open.
QWidget* GetFormAttente();

// Opens a level for its scope and closes it on every path.
class TWaitLevel {
public:
    TWaitLevel(const QString& msg, bool withProgress) { DebutAttente(msg, withProgress); }
    ~TWaitLevel()
    {
        if (m_open)
            FinAttente(false);
    }
    // The level was closed by someone else (FinAttente(true)).
    void Forget() { m_open = false; }
    TWaitLevel(const TWaitLevel&) = delete;
    TWaitLevel& operator=(const TWaitLevel&) = delete;

private:
    bool m_open = true;
};

// The estimate of the time left, in milliseconds: (100 − p) × elapsed / p
// (0 at p = 0) plus the remaining time given.
double WaitEstimateMs(int position, double elapsedMs, double remainTime);
// "Temps restant: " and the time of (left + 1000) ms, or empty when nothing is left.
QString WaitEstimateText(double leftMs);

} // namespace fer
