#pragma once
// F8 as the user runs it, for the tests that calculate through the main
// window: in the calculation's dialog, never stopping, then "Fermer" once it
// has calculated. A power balance shown before the run is closed with
// "Annuler" (nothing written), as a user who only wants the figures does.
#include "globalcalc/calc_global.h"
#include "mainwindow/main_window.h"
#include "studies/powerbalance/forms/power_balance_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace fer::test_support {

inline void CalculateWithF8(TMainFerlan5& w)
{
    bool started = false, closed = false, pressing = false;
    QTimer driver;
    driver.setInterval(0);
    const auto press = [&pressing](QPushButton* button) {
        pressing = true;
        QMetaObject::invokeMethod(
            button,
            [&pressing, button] {
                pressing = false;
                button->click();
            },
            Qt::QueuedConnection);
    };
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (auto* balance = dynamic_cast<TFBilan*>(QApplication::activeModalWidget())) {
            balance->reject();
            return;
        }
        auto* dialog = qobject_cast<TFCalcGlobal*>(QApplication::activeModalWidget());
        if (!dialog || closed || pressing)
            return;
        if (!started) {
            started = true;
            dialog->ckArretCir->setCurrentIndex(2);
            press(dialog->Button1);
        } else if (dialog->Button1->text() == QLatin1String("C&ontinuer")) {
            press(dialog->Button1);
        } else if (dialog->CloseCaption() == QLatin1String("&Fermer")) {
            closed = true;
            press(dialog->Button3);
        }
    });
    driver.start();
    w.RunCommand(QStringLiteral("ActCirCalcul"), nullptr);
    EXPECT_TRUE(closed) << "the calculation's dialog ran and closed";
}

} // namespace fer::test_support
