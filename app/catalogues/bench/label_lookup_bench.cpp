// Speed of the field-label look-ups (labels and pick lists, both lists, three
// languages) and of the opening of the shipped program databases with the
// pick lists of every record dataset. Goals: at least 200,000 look-ups per
// second; opening under 0.3 s.
#include "catalogues/print_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using namespace fer;

// Runs on copies in a temporary folder, so opening the databases cannot alter the staged ones. The
// exit code is 0 only when both goals are met, which lets a script use the result.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The trailing slash matters: file names are appended to these folder strings directly.
    const QString config = QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/Config/"));
    const QString base = QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/Base/"));
    QTemporaryDir dir;
    const QString cfg = dir.filePath(QStringLiteral("Config/")), bas = dir.filePath(QStringLiteral("Base/"));
    QDir().mkpath(cfg);
    QDir().mkpath(bas);
    for (const char* name : {"Pravelo.fbt", "Pravelo.cdb", "Pravelo.mdp", "Pravelo.pui", "Pravelo.clc"})
        QFile::copy(config + QLatin1String(name), cfg + QLatin1String(name));
    QFile::copy(base + QStringLiteral("Pravelo.ups"), bas + QStringLiteral("Pravelo.ups"));

    TPrintModule1 module;
    module.Folders = TDataModuleFolders{true, cfg, bas, cfg, false};
    // Messages go to stderr, which leaves only the two result lines on stdout.
    module.ShowInformation = [](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); };
    QElapsedTimer timer;
    // Started after the copying and the set-up, so only OpenDataBase is timed.
    timer.start();
    module.OpenDataBase();
    const double openSeconds = timer.nsecsElapsed() / 1e9;

    const QString languages[] = {QStringLiteral("FRA"), QStringLiteral("ENG"), QStringLiteral("DEU")};
    const QString fields[] = {QStringLiteral("ProtBase"), QStringLiteral("TypRecepteur"), QStringLiteral("EtatCir")};
    constexpr int kLookups = 100000;
    // Summing the sizes and printing the sum keeps the look-ups from being optimised away.
    qsizetype total = 0;
    timer.restart();
    for (int i = 0; i < kLookups; ++i) {
        // Bit 0 of i picks the list, bit 1 the call, i % 3 the language and (i / 3) % 3 the field,
        // so all 36 combinations come round every 36 turns. With i = 5: InPrinting is true,
        // LabelOfField is called, for DEU and TypRecepteur.
        module.InPrinting = (i & 1) != 0; // alternates the maker's and the users' list
        const QString& language = languages[i % 3];
        const QString& field = fields[(i / 3) % 3];
        total += (i & 2) ? module.ListOfField(false, QStringLiteral("CI"), false, language, field).size()
                         : module.LabelOfField(false, QStringLiteral("CI"), false, language, field).size();
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    std::printf("OpenDataBase with pick lists: %.3f s (goal < 0.3 s)\n", openSeconds);
    std::printf("%d look-ups: %.3f s, %.0f per second (goal >= 200000) [%lld]\n", kLookups, seconds, kLookups / seconds,
                static_cast<long long>(total));
    module.CloseAll();
    return openSeconds < 0.3 && kLookups / seconds >= 200000 ? 0 : 1;
}
