// Entry of Pravelo.
#include "mainwindow/program_entry.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pravelo"));
    QApplication::setOrganizationName(QStringLiteral("Lumet"));
    return fer::ProgramEntry(app);
}
