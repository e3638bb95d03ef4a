#pragma once
// The splash window shown while the program starts: the application's title
// and, for some default standards, the reference logo ("Référencé par").
// Once the start tells it is over (SetSplashEnd), the splash closes itself at
// the next tick of its timer, whose interval halves at each tick from 4 s
// down to 100 ms; a click on it runs a tick at once.
#include <QSize>
#include <QString>
#include <vector>

namespace fer {

// The splash's client size at `dpi` dots per inch (600 × 350 at 96).
QSize SplashSize(int dpi);
// The interval after a tick at `interval` ms: half of it, never below 100 ms.
int NextSplashInterval(int interval);
// The first interval of the timer.
constexpr int kSplashFirstInterval = 4000;
// The times (ms after showing) of the first `count` ticks.
std::vector<int> SplashTickTimes(int count);

class TSplashBox {
public:
    // Creates and shows the splash once (nothing without a display).
    static void ShowSplash();
    // A splash made from now on is shown but never painted nor laid out (nobody sees it).
    static void SetUnpainted(bool unpainted);
    // The reference logo of that name, shown by Complete.
    static void LoadOMRA(const QString& name);
    static void Complete();
    // The status line of the splash (an empty text clears it); nothing without a splash.
    static void SetStatus(const QString& text);
    static QString Status();
    // The start is over: the status is cleared, the splash goes behind the
    // other windows and closes at its timer's next tick.
    static void SetSplashEnd();
    static bool SplashEnd();
    // The timer's tick (also run by a click on the splash): closes the splash
    // once the start is over, else halves the interval.
    static void Tick();
    // The timer's current interval (0 without a splash).
    static int TimerInterval();
    static void FreeSplash();
    static bool Exists();
    static const QString& LogoName();
};

} // namespace fer
