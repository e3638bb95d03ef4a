#include "mainwindow/splash_box.h"

#include "mainwindow/main_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

namespace fer {

namespace {
struct Splash {
    std::unique_ptr<QWidget> window;
    QLabel* reference = nullptr;
    QLabel* status = nullptr;
    QString logo;
    bool unpainted = false;
};
Splash& splash()
{
    static Splash s;
    return s;
}
} // namespace

void TSplashBox::ShowSplash()
{
    Splash& s = splash();
    if (s.window || !QGuiApplication::instance())
        return;
    s.window = std::make_unique<QWidget>(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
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
    s.window->resize(420, 200);
    if (s.unpainted) {
        s.window->setUpdatesEnabled(false);
        // Never painted, its labels are never placed either: the layout
        // would measure their texts, in a font made for them alone.
        layout->setEnabled(false);
    }
    s.window->show();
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
    s.window.reset();
    s.reference = nullptr;
    s.status = nullptr;
}

bool TSplashBox::Exists() { return splash().window != nullptr; }

const QString& TSplashBox::LogoName() { return splash().logo; }

} // namespace fer
