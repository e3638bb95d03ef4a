// The start's splash window: what it holds is the same whether a screen
// paints it or not.
#include "mainwindow/splash_box.h"
#include "mainwindow/main_window.h"
#include "platform/testing/test_application.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

using namespace fer;

namespace {

QWidget* splashWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowFlags().testFlag(Qt::SplashScreen))
            return w;
    return nullptr;
}

TEST(SplashBox, UnpaintedItHoldsTheTitleLogoAndStatusAsAPaintedOne)
{
    platform::test_support::app();
    for (const bool unpainted : {false, true}) {
        SCOPED_TRACE(unpainted ? "unpainted" : "painted");
        TSplashBox::SetUnpainted(unpainted);
        TSplashBox::ShowSplash();
        TSplashBox::LoadOMRA(QStringLiteral("NF C 15-100"));
        TSplashBox::Complete();
        TSplashBox::SetStatus(QStringLiteral("Initialisation des menus"));
        QApplication::processEvents();
        ASSERT_TRUE(TSplashBox::Exists());
        QWidget* window = splashWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->updatesEnabled(), !unpainted);
        EXPECT_EQ(window->size(), QSize(420, 200));
        EXPECT_EQ(TSplashBox::Status(), QStringLiteral("Initialisation des menus"));
        const QList<QLabel*> labels = window->findChildren<QLabel*>();
        ASSERT_EQ(labels.size(), 3);
        EXPECT_EQ(labels.at(0)->text(), QString::fromUtf8(kApplicationTitle));
        EXPECT_EQ(labels.at(0)->font().pointSize(), 2 * window->font().pointSize());
        EXPECT_EQ(labels.at(1)->text(), QStringLiteral("Référencé par NF C 15-100"));
        EXPECT_FALSE(labels.at(1)->isHidden());
        EXPECT_EQ(labels.at(2)->text(), QStringLiteral("Initialisation des menus"));
        // Painted, the labels are placed in the window.
        if (!unpainted) {
            for (QLabel* label : labels) {
                EXPECT_TRUE(window->rect().contains(label->geometry())) << label->text().toStdString();
            }
        }
        TSplashBox::FreeSplash();
        EXPECT_FALSE(TSplashBox::Exists());
        EXPECT_EQ(splashWindow(), nullptr);
        EXPECT_TRUE(TSplashBox::Status().isEmpty());
    }
    TSplashBox::SetUnpainted(false);
    TSplashBox::LoadOMRA(QString());
}

} // namespace
