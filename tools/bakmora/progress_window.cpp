/*
 * Shows a backup's progress from inside the run itself, which holds the event loop while it works.
 * Report and SetWorking therefore paint at once, and Report also lets waiting events through. One
 * timer, started with the window and restarted after each report shown, paces both.
 */
#include "progress_window.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace bakmora {

TProgressWindow::TProgressWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(QStringLiteral("Sauvegarde"));
    setFixedSize(379, 117);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    outer->addWidget(panel);
    auto* layout = new QVBoxLayout(panel);
    auto* title = new QLabel(QStringLiteral("Sauvegarde des données en cours…"), panel);
    m_label = new QLabel(panel);
    // A file name may hold markup characters, which must show as they are.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setMinimumWidth(1);
    m_bar = new QProgressBar(panel);
    m_bar->setRange(1, 100);
    m_bar->setValue(0);
    layout->addWidget(title);
    layout->addWidget(m_label);
    layout->addWidget(m_bar);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    m_sinceRepaint.start();
}

void TProgressWindow::Report(const QString& item, int percent)
{
    // A report that comes too soon is dropped, not kept for later: 49 ms after the last one, 60 %
    // changes nothing but 100 % is shown.
    if (percent < 100 && m_sinceRepaint.isValid() && m_sinceRepaint.elapsed() < 50)
        return;
    m_label->setText(m_label->fontMetrics().elidedText(item, Qt::ElideMiddle, m_label->width()));
    m_bar->setValue(percent);
    repaint();
    // User input stays queued, so no click or key is handled in the middle of the run.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_sinceRepaint.restart();
}

void TProgressWindow::SetWorking(bool working)
{
    if (working) {
        m_label->clear();
        m_bar->setValue(0);
    }
    repaint();
}

} // namespace bakmora
