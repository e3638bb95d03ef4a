/*
 * Runs one start-up window whose whole state sits in a single static record that the TSplashBox
 * methods share, so no object of the class is needed. SetUnpainted acts on the next ShowSplash,
 * and LoadOMRA must come before Complete, which needs both a window and a logo name. Closing takes
 * two steps: SetSplashEnd only raises a flag, and the next Tick, from the timer or a click,
 * removes the window.
 */
#include "mainwindow/splash_box.h"

#include "mainwindow/main_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

namespace fer {

namespace {

// A click on the splash runs its timer's tick at once.
class SplashWindow : public QWidget {
public:
    SplashWindow() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {}

protected:
    // The tick is queued instead of called, so the window is given up from the event loop and not
    // inside its own mouse handler. If the splash is gone by then, Tick finds no window and
    // returns.
    void mousePressEvent(QMouseEvent*) override { QTimer::singleShot(0, [] { TSplashBox::Tick(); }); }
};

// The timer and both labels are children of the window and die with it, so FreeSplash clears these
// plain pointers together with the window.
struct Splash {
    std::unique_ptr<QWidget> window;
    QTimer* timer = nullptr;
    QLabel* reference = nullptr;
    QLabel* status = nullptr;
    QString logo;
    bool unpainted = false;
    bool end = false;
};
Splash& splash()
{
    static Splash s;
    return s;
}

} // namespace

QSize SplashSize(int dpi) { return {600 * dpi / 96, 350 * dpi / 96}; }

// From 4000 the intervals run 2000, 1000, 500, 250, 125, then 100, because 62 is raised to the
// floor.
int NextSplashInterval(int interval) { return qMax(100, interval / 2); }

// Adds up the intervals: a count of 3 gives 4000, 6000 and 7000.
std::vector<int> SplashTickTimes(int count)
{
    std::vector<int> times;
    int at = 0;
    int interval = kSplashFirstInterval;
    for (int i = 0; i < count; ++i) {
        at += interval;
        times.push_back(at);
        interval = NextSplashInterval(interval);
    }
    return times;
}

void TSplashBox::ShowSplash()
{
    Splash& s = splash();
    if (s.window || !QGuiApplication::instance())
        return;
    s.window = std::make_unique<SplashWindow>();
    s.end = false;
    auto* layout = new QVBoxLayout(s.window.get());
    auto* title = new QLabel(QString::fromUtf8(kApplicationTitle), s.window.get());
    QFont f = title->font();
    f.setPointSize(f.pointSize() * 2);
    title->setFont(f);
    layout->addWidget(title, 0, Qt::AlignCenter);
    s.reference = new QLabel(s.window.get());
    s.reference->hide();
    layout->addWidget(s.reference, 0, Qt::AlignCenter);
    s.status = new QLabel(s.window.get());
    layout->addWidget(s.status, 0, Qt::AlignLeft | Qt::AlignBottom);
    const QScreen* screen = QGuiApplication::primaryScreen();
    s.window->resize(SplashSize(screen ? qRound(screen->logicalDotsPerInch()) : 96));
    if (s.unpainted) {
        s.window->setUpdatesEnabled(false);
        // Never painted, its labels are never placed either: the layout
        // would measure their texts, in a font made for them alone.
        layout->setEnabled(false);
    }
    s.timer = new QTimer(s.window.get());
    s.timer->setInterval(kSplashFirstInterval);
    QObject::connect(s.timer, &QTimer::timeout, s.timer, [] { TSplashBox::Tick(); });
    s.timer->start();
    s.window->show();
}

void TSplashBox::SetSplashEnd()
{
    Splash& s = splash();
    if (!s.window)
        return;
    SetStatus(QString());
    s.window->lower();
    s.end = true;
}

bool TSplashBox::SplashEnd() { return splash().end; }

void TSplashBox::Tick()
{
    Splash& s = splash();
    if (!s.window || !s.timer)
        return;
    if (s.end) {
        s.timer->stop();
        // The timer that runs this tick belongs to the window: the window
        // goes once the tick has returned.
        QWidget* window = s.window.release();
        // The window has just been released from the record, so this clears the pointers without
        // deleting it.
        FreeSplash();
        window->hide();
        window->deleteLater();
        return;
    }
    // Setting the interval of a running timer restarts its wait, so a click also begins a new,
    // shorter countdown.
    s.timer->setInterval(NextSplashInterval(s.timer->interval()));
}

int TSplashBox::TimerInterval()
{
    const Splash& s = splash();
    return s.timer ? s.timer->interval() : 0;
}

void TSplashBox::SetUnpainted(bool unpainted) { splash().unpainted = unpainted; }

void TSplashBox::LoadOMRA(const QString& name) { splash().logo = name; }

void TSplashBox::Complete()
{
    Splash& s = splash();
    if (!s.window || s.logo.isEmpty())
        return;
    s.reference->setText(QStringLiteral("Référencé par ") + s.logo);
    s.reference->show();
}

void TSplashBox::SetStatus(const QString& text)
{
    Splash& s = splash();
    if (!s.window || !s.status)
        return;
    s.status->setText(text);
    // Paints at once, since the event loop may not run while the start is busy.
    s.status->repaint();
}

QString TSplashBox::Status()
{
    const Splash& s = splash();
    return s.status ? s.status->text() : QString();
}

void TSplashBox::FreeSplash()
{
    Splash& s = splash();
    // The logo name and the unpainted setting survive this, so they also apply to a later splash.
    s.window.reset();
    s.timer = nullptr;
    s.end = false;
    s.reference = nullptr;
    s.status = nullptr;
}

bool TSplashBox::Exists() { return splash().window != nullptr; }

const QString& TSplashBox::LogoName() { return splash().logo; }

} // namespace fer
