#pragma once
// The calculation tool boxes: small outside programs an installation
// registers under the machine's "App Paths" keys (the LV and HV link sizing,
// unit conversions, motor and luminaire consumption, reactive compensation,
// public lighting, the selectivity program, the costing tool and the HV box).
// Each is looked for once at start-up; only the boxes found show their
// command. On a fresh machine nothing is registered, so only Gradimo, shipped
// beside Pravelo, may show.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace fer {

struct TCalcBox {
    int code = 0;
    QString action;   // the ribbon command
    QString caption;
    QString page;     // the usage page reported when it starts
    QString program;  // empty when not found
    bool modVariant = false; // the "Mod" edition, started with the calling program's name
    bool visible = false;
};

struct TCalcBoxLookup {
    // The default value of a key of the local machine (empty when absent).
    std::function<QString(const QString& key)> readPath;
    // Gradimo beside the running program, else its registered path (empty when none).
    std::function<QString()> gradimo;
    // Whether the costing tool was found, with the program's language code.
    bool tkrPresent = false;
    QString tkrProgram;
    QString languageCode;
};

// The boxes of codes 1000 to 1009, in that order.
std::vector<TCalcBox> FindCalcBoxes(const TCalcBoxLookup& lookup);
// The same through the program's registry and the staged Gradimo.
std::vector<TCalcBox> FindCalcBoxes();
// How many boxes show.
int CountVisibleBoxes(const std::vector<TCalcBox>& boxes);

// The arguments of a box started without waiting: "/A=<main program file
// name>" for a Mod edition, none otherwise.
QStringList CalcBoxArguments(const TCalcBox& box, const QString& mainProgramFileName);
// The costing tool's arguments: "/A=Ferlan5.exe" and "/M=" with the character 2.
QStringList TkrBoxArguments();

} // namespace fer
