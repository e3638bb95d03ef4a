// Entry of Pravelo.
#include "mainwindow/main_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pravelo"));
    QApplication::setOrganizationName(QStringLiteral("Lumet"));

    fer::TMainFerlan5 window;
    window.show();
    return app.exec();
}
