#pragma once
// The start of the selectivity program Gradimo for the circuit of a sheet:
// the values it reads in the registry key "Software\Orvo\Gradimo" (the two
// devices of the circuit already chosen), the program found beside Pravelo
// (else through "App Paths"), its argument list, and whether the sheet's
// button may be offered.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class QWidget;

namespace fer {

class TProjectDocument;
struct TDonAmont;
struct TRecCir;

// The text of a pole code (1 "2P1D" … 13 "3P+N>"), empty for another code.
QString TextePoles(int code);
// The device type index of Gradimo for a protection kind.
int TypeAppareilBox(int kind);
// The standard suffix taken off a catalogue's maker name: "/EN 60947-2"
// gives index 0, "/EN 60898" index 1; a name without either is kept, index 0.
QString ExtraitNormeConstructeur(const QString& name, int& index);
// A number as Gradimo reads it: the shortest form with "." as separator.
QString GradimoNumber(double value);

struct TGradimoValue {
    QString Name;
    QString Text;
    bool IsInteger = false;
    int Integer = 0;
};

// The values written before the start, in order. `makerUp` and `makerDown`
// are the makers' names of the two catalogues (with their standard suffix).
std::vector<TGradimoValue> GradimoLaunchValues(const QString& repBase, const TDonAmont& up, const TRecCir& rec,
                                               const QString& makerUp, const QString& makerDown);
// Writes them into HKCU "Software\Orvo\Gradimo"; false when the key cannot be opened.
bool WriteGradimoValues(const std::vector<TGradimoValue>& values);
// The program: bin/Gradimo beside the running program, else the "App Paths"
// value of HKLM; empty when neither exists.
QString GradimoProgram();
// Its arguments: "/A=<program file name>", "/B=<base folder>".
QStringList GradimoArguments(const QString& programFileName, const QString& repBase);
// The maker's name of a device's catalogue file (kind chooses the list).
QString MakerOfCatalogue(int kind, const QString& file);
// Why the sheet may not offer Gradimo for its circuit (the button's tooltip);
// empty when it may.
QString BoxSelectiviteUnavailable(const QString& program, const TRecCir& rec, const TDonAmont* up);
// Whether the sheet may offer Gradimo for its circuit.
bool IsBoxSelectivitePossible(const QString& program, const TRecCir& rec, const TDonAmont* up);
// The one start of Gradimo, from the circuit sheet and the calculation boxes:
// the copy started before is ended, the new one kept by the main window. A
// start that fails (no program, a file that does not run) is told; false then.
bool StartGradimo(const QString& program, const QStringList& arguments, QWidget* parent = nullptr);
// Writes the values and starts Gradimo for the circuit; false when it did not start.
bool LaunchGradimo(TProjectDocument& doc, const TRecCir& rec, QWidget* parent = nullptr);

} // namespace fer
