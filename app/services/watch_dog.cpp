/*
 * Measures a walk's time and raises its error from Watch. A tick and Watch both compare the
 * elapsed time with the limit; the tick leaves a mark, which Watch turns into the exception. The
 * active timer doubles as the sign that a walk is being watched.
 */
#include "services/watch_dog.h"

#include "helpers/fer_exceptions.h"

namespace fer {

std::function<bool()> TWatchDog::Enabled;
std::function<int()> TWatchDog::TimeoutSetting;

namespace {
TWatchDog* g_watchDog = nullptr;
} // namespace

// The pointer is only stored, not owned: whoever sets it must clear it before destroying the
// object.
TWatchDog* GlobalWatchDog() { return g_watchDog; }
void SetGlobalWatchDog(TWatchDog* watchDog) { g_watchDog = watchDog; }

TWatchDog::TWatchDog(const QString& errorMes, int timeOut, QObject* parent) : QObject(parent)
{
    m_timer.setObjectName(QStringLiteral("WatchDogTimer"));
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // The tick never raises: the expiry waits for the walk's next step.
        if (Enabled && Enabled() && passed()) {
            m_timer.stop();
            m_expired = true;
        }
    });
    Elapsed = [this] { return m_start.isValid() ? m_start.elapsed() : 0; };
    setLimit(errorMes, timeOut);
}

void TWatchDog::setLimit(const QString& errorMes, int timeOut)
{
    m_erreur = errorMes;
    // Without a setting installed, -1 means 40 seconds; 0 is a real limit that expires after the
    // first millisecond.
    const int seconds = timeOut == -1 ? (TimeoutSetting ? TimeoutSetting() : 40) : timeOut;
    m_maxTime = 1000 * seconds;
}

void TWatchDog::StartWatchDog()
{
    m_start.start();
    m_expired = false;
    m_timer.start();
}

void TWatchDog::StartWatchDog(const QString& errorMes, int timeOut)
{
    setLimit(errorMes, timeOut);
    StartWatchDog();
}

void TWatchDog::StopWatchDog()
{
    m_timer.stop();
    m_expired = false;
}

bool TWatchDog::passed() const { return Elapsed() > m_maxTime; }

void TWatchDog::Watch()
{
    if (!Enabled || !Enabled())
        return;
    if (!m_timer.isActive() && !m_expired)
        return;
    if (m_expired || passed()) {
        // Disarmed before the throw, so that later calls to Watch stay silent until the next
        // start.
        m_timer.stop();
        m_expired = false;
        throw EFerError(m_erreur);
    }
}

} // namespace fer
