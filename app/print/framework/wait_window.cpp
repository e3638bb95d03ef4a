#include "print/framework/wait_window.h"

#include "helpers/message_dialogs.h"
#include "helpers/pace_timer.h"
#include "helpers/quiet_repaint.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QStringList>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <QVector>

namespace fer {

namespace {

class TFAttente : public QWidget {
public:
    explicit TFAttente(QWidget* owner)
        : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                             Qt::WindowDoesNotAcceptFocus)
    {
        setWindowTitle(QStringLiteral("Veuillez patienter..."));
        // Shown beside the work, it takes the focus from no window.
        setAttribute(Qt::WA_ShowWithoutActivating);
        auto* layout = new QVBoxLayout(this);
        lmsg = new QLabel(this);
        lmsg->setMinimumWidth(320);
        pbAttente = new QProgressBar(this);
        pbAttente->setRange(0, 100);
        lEstimation = new QLabel(QStringLiteral("-"), this);
        layout->addWidget(lmsg);
        layout->addWidget(pbAttente);
        layout->addWidget(lEstimation);
        timEstimation.setInterval(1000);
        QObject::connect(&timEstimation, &QTimer::timeout, this, [this] { UpdateEstimate(); });
    }
    void UpdateEstimate()
    {
        const double left =
            WaitEstimateMs(pbAttente->value(), double(FDepart.msecsTo(QDateTime::currentDateTime())), FRemainTime);
        const QString text = WaitEstimateText(left);
        lEstimation->setVisible(!text.isEmpty() && !pbAttente->isHidden());
        lEstimation->setText(text);
    }

    QLabel* lmsg;
    QProgressBar* pbAttente;
    QLabel* lEstimation;
    QTimer timEstimation;
    QDateTime FDepart;
    bool FStopWanted = false;
    double FRemainTime = 0;
    // When the work last let the events through (the window's paints, a stop asked).
    TPaceTimer FPassage;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        // Closing asks to stop; the window stays until its level is closed.
        FStopWanted = true;
        e->ignore();
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape) {
            FStopWanted = true;
            e->accept();
            return;
        }
        QWidget::keyPressEvent(e);
    }
};

// An outer level as it was when an inner one opened: it comes back with its
// own progress bar shown or hidden, its estimate running or not.
struct TSavedLevel {
    QString caption;
    int position;
    QDateTime depart;
    bool withProgress;
    double remainTime;
};

QPointer<TFAttente>& window()
{
    static QPointer<TFAttente> w;
    return w;
}

QVector<TSavedLevel>& stack()
{
    static QVector<TSavedLevel> s;
    return s;
}

bool guiAvailable() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// Without a screen nobody sees the window: its levels and its stop request
// still work, but it is not shown (showing it would take the activation
// from the program's windows).
bool onScreen()
{
    const QString name = QGuiApplication::platformName();
    return name != QLatin1String("offscreen") && name != QLatin1String("minimal");
}

} // namespace

double WaitEstimateMs(int position, double elapsedMs, double remainTime)
{
    double left = position != 0 ? (100 - position) * elapsedMs / position : 0;
    return left + remainTime;
}

QString WaitEstimateText(double leftMs)
{
    if (leftMs <= 0)
        return QString();
    // Hours, minutes, seconds; the hours go on past a day rather than wrap to 0.
    const qint64 s = qint64(leftMs + 1000) / 1000;
    return QStringLiteral("Temps restant: %1:%2:%3")
        .arg(s / 3600)
        .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

void DebutAttente(const QString& msg, bool withProgress)
{
    if (!guiAvailable())
        return;
    TFAttente* w = window();
    const bool created = !w;
    if (w) {
        stack().append({w->lmsg->text(), w->pbAttente->value(), w->FDepart, !w->pbAttente->isHidden(),
                        w->FRemainTime});
    } else {
        // Over the window that was active, which keeps its activation.
        w = new TFAttente(QApplication::activeWindow());
        window() = w;
    }
    w->lmsg->setText(msg);
    w->pbAttente->setVisible(withProgress);
    w->lEstimation->setVisible(withProgress);
    w->pbAttente->setValue(0);
    w->FRemainTime = 0;
    w->FDepart = QDateTime::currentDateTime();
    if (withProgress)
        w->timEstimation.start();
    else
        w->timEstimation.stop();
    if (onScreen())
        w->show();
    if (created) {
        if (QWidget* main = QApplication::activeWindow()) {
            const QRect r = main->frameGeometry();
            w->move(r.center() - QPoint(w->width() / 2, w->height() / 2 + int(1.5 * w->height())));
        }
    }
    w->repaint();
}

void FinAttente(bool all)
{
    TFAttente* w = window();
    if (!w)
        return;
    if (all)
        stack().clear();
    if (stack().isEmpty()) {
        window() = nullptr;
        delete w;
        return;
    }
    const TSavedLevel top = stack().takeLast();
    w->lmsg->setText(top.caption);
    w->pbAttente->setVisible(top.withProgress);
    w->pbAttente->setValue(top.position);
    w->FDepart = top.depart;
    w->FRemainTime = top.remainTime;
    if (top.withProgress) {
        w->timEstimation.start();
        w->UpdateEstimate();
    } else {
        w->timEstimation.stop();
        w->lEstimation->setVisible(false);
    }
    w->repaint();
}

void AttenteProgression(const QString& msg, int position, double remainTime)
{
    TFAttente* w = window();
    if (!w)
        return;
    if (!msg.isEmpty()) {
        if (w->lmsg->text() != msg)
            w->lmsg->setText(msg);
    } else if (w->pbAttente->isHidden()) {
        return;
    }
    w->FRemainTime = remainTime;
    if (position > 100)
        position = 100;
    if (position < 0)
        return;
    // The new value waits for the next paint, which shows whatever changed
    // meanwhile: the events are let through at most every 50 ms.
    if (position != w->pbAttente->value()) {
        const TQuietRepaint quiet(*w->pbAttente);
        w->pbAttente->setValue(position);
    }
    if (!w->FPassage.isValid() || w->FPassage.hasExpired(kWaitPassageMs)) {
        QCoreApplication::processEvents();
        if (TFAttente* still = window())
            still->FPassage.start();
    }
}

bool AttenteAfficheProgression(bool show)
{
    TFAttente* w = window();
    if (!w)
        return false;
    const bool was = !w->pbAttente->isHidden();
    w->pbAttente->setVisible(show);
    w->lEstimation->setVisible(show);
    if (show)
        w->timEstimation.start();
    else
        w->timEstimation.stop();
    return was;
}

bool AttenteAnnulee()
{
    TFAttente* w = window();
    if (!w)
        return false;
    bool answer = false;
    if (w->FStopWanted)
        answer = MessageDlgEx(QStringLiteral("Annuler l'opération en cours."), mtConfirmation, mbYes | mbNo, 0) == mrYes;
    if (!answer && window())
        window()->FStopWanted = false;
    return answer;
}

QWidget* GetFormAttente() { return window(); }

} // namespace fer
