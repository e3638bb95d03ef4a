#pragma once
// The choice of a switch (device kind 11) for a circuit or one side of a
// board's incoming protection: the switches of the loaded switch file that
// fit the poles, the derated rating, omnipolar breaking and the
// residual-current device, then the making capacity and the short-time
// withstand against the upstream device; the chosen one written into the
// record with its warnings.
#include "records/dist_parts.h"
#include "records/don_disj_cir.h"
#include "records/switch_record.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace fer {

class TProjectDocument;
struct TRecCir;
struct TRecTab;

struct TSwitchChoiceArgs {
    int Position = -1;           // the list position to check, -1 a new choice
    bool Silencieux = false;     // no error message
    int TempCol = 5;             // temperature column of the derated ratings (1-11)
    std::int32_t U = 0;          // voltage, V
    std::uint8_t Schema = 0;     // earthing system upstream
    TTabOptions Options{};
    bool IsTab = false;          // a board side
    bool Normal = true;          // the board side (normal or backup)
    TChampPoles Poles{};         // allowed pole codes
    bool ShowList = false;       // the user chooses in the switch list
    double Courant = 0;          // A, the current to carry; 0: the circuit's IBC x KSurC
};

// The switch choice list offered to a user: the candidates' internal
// references in list order and the row proposed (1-based); the answer is the
// row taken (1-based), 0 for a cancel. The program's window installs it;
// unset, or in the batch comparison mode, the proposed row is taken as the
// automatic option does.
struct TSwitchListRequest {
    QString Mark;
    QStringList Refs;
    QStringList Rows; // the candidates' rows of the list: cells separated by tabs
    int Proposed = 1;
    bool IsTab = false;
    bool GroupHeads = false; // the file has group heads (its name ends with "a")
    // The candidates' catalogue records and their making-capacity association on the normal
    // side (the "Fiche" page), the circuit's voltage column and temperature column.
    std::vector<TTypInter> Records;
    std::vector<double> LimAssoIcm;
    std::vector<int> TypeAssoIcm;
    int ColIcuNom = 0;
    int IdxTempInter = 0;
    int Kind = 11; // device kind of the circuit or board side
};
using TSwitchListService = std::function<int(TProjectDocument&, const TSwitchListRequest&)>;
TSwitchListService& SwitchChoiceListService();

// The switch chosen or checked; its reference goes into `ref` (in: a forced
// or previous reference). False with IErrDon 11 when none fits. A
// fuse-switch (fuse kinds 7, 16, 18-20) names its fuse file and, as its
// second file, its switch file; its fuses (the circuit's INCC and InFusNe, a
// board side's INCCProt and InFusNe) are chosen with the switch. A device
// taken as entered (choice mode 3) keeps its switch; its fuses are checked
// against the fuse file. After a list choice of a switch with a separate
// residual-current device on an unforced protection, the user confirms that
// the protection is then forced; a cancel of either ends the choice, false.
bool ChoixInterrupteur(TProjectDocument& doc, TRecCir& cir, TRecTab& tab, const TSwitchChoiceArgs& args,
                       QString& ref);

// The ".CDI" association table name of a switch file for a voltage: the base
// name and "220" up to 240 V, "380" 380-415 V, "440" at 440 V, "500" 499-525 V,
// "660" 659-690 V; the base name alone for any other voltage.
QString NomTableInterCDI(const QString& switchFile, int u);

} // namespace fer
