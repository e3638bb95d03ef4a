#pragma once
// The watchdog of long network walks: a walk starts it, calls Watch at every
// step and stops it at its end. Past the time limit the next Watch raises
// EFerError with the watchdog's message. The timer's tick only notes the
// expiry, so that no exception leaves the event loop; the walk's own step
// raises it. It acts only while the main window's WatchDog setting is on.
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace fer {

class TWatchDog : public QObject {
    Q_OBJECT
public:
    // `timeOut` in seconds; -1 takes the setting WatchDogTimeout.
    TWatchDog(const QString& errorMes, int timeOut, QObject* parent = nullptr);

    void StartWatchDog();
    void StartWatchDog(const QString& errorMes, int timeOut);
    void StopWatchDog();
    // The check of a walk's step: raises EFerError(Erreur) once the limit has passed.
    void Watch();

    bool Running() const { return m_timer.isActive(); }
    bool Expired() const { return m_expired; }
    int MaxTime() const { return m_maxTime; }
    const QString& Erreur() const { return m_erreur; }

    // The settings it reads (the main window's WatchDog and WatchDogTimeout).
    static std::function<bool()> Enabled;
    static std::function<int()> TimeoutSetting;
    // Milliseconds since the start (a steady clock; a test may replace it).
    std::function<qint64()> Elapsed;

private:
    void setLimit(const QString& errorMes, int timeOut);
    bool passed() const;

    QTimer m_timer;
    QElapsedTimer m_start;
    QString m_erreur;
    int m_maxTime = 40000;
    bool m_expired = false;
};

// The program's watchdog, created at the main window's first showing (none before).
TWatchDog* GlobalWatchDog();
void SetGlobalWatchDog(TWatchDog* watchDog);

} // namespace fer
