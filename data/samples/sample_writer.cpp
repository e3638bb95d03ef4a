// Writes the sample project from its description through the program's own
// project creation and save (and, when asked, its global calculation); the project keeps the name of the file where it
// is installed, as a project saved there would.
#include "catalogues/catalogue_databases.h"
#include "projectwindow/sample_project.h"
#include "services/folders.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "upstream/install_upstream.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // --calculated: the project is saved with the results of its global calculation.
    const bool calculated = argc > 1 && qstrcmp(argv[1], "--calculated") == 0;
    if (calculated) {
        --argc;
        ++argv;
    }
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: sample_writer [--calculated] <description.ini> <config folder> <Exemple.afr>"
                             " <installed name> [circuit prefix]\n");
        return 2;
    }
    // No display: a message would only be printed.
    platform::DialogTestHook::setHandler([](const platform::DialogSnapshot& s) {
        std::fprintf(stderr, "%s %s\n", qPrintable(s.instruction), qPrintable(s.content));
        return platform::DialogAnswer{};
    });
    fer::Folders().SetFolder(QStringLiteral("CFG"), QString::fromLocal8Bit(argv[2]) + QLatin1Char('/'));
    // The device catalogues sit in the catalogue folder beside the configuration folder.
    fer::Folders().SetFolder(QStringLiteral("BASE"), QString::fromLocal8Bit(argv[2]) + QStringLiteral("/../Base/"));
    // The program's catalogue databases, whose tables a new project copies as the program's does.
    fer::SetCatalogueDatabasesFolder(QString::fromLocal8Bit(argv[2]));
    // The upstream walk the program installs at its start, for the calculation.
    fer::InstallUpstream();
    QString error;
    if (!fer::WriteSampleProject(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[3]),
                                 QString::fromLocal8Bit(argv[4]), &error,
                                 argc == 6 ? QString::fromLocal8Bit(argv[5]) : QString(), calculated)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // Written whole, but beyond what the program opens: say so.
    if (const QString notice = fer::SampleLimitNotice(QString::fromLocal8Bit(argv[1])); !notice.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(notice));
    return 0;
}
