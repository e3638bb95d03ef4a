// Entry of Pravelo.
#include "controls/field_classes_ex.h"
#include "mainwindow/program_entry.h"
#include "upstream/install_upstream.h"
#include "upstream/upstream_walk.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Before anything creates a dataset: every field made from now on (queries included)
    // is of the program's field classes.
    fer::InstallFieldClassesEx();
    // The project windows gather the upstream data of a circuit by walking the network.
    fer::InstallUpstream();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pravelo"));
    QApplication::setOrganizationName(QStringLiteral("Lumet"));
    return fer::ProgramEntry(app);
}
