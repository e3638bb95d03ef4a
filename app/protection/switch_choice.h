#pragma once
// The choice of a switch (device kind 11) for a circuit or one side of a
// board's incoming protection: the switches of the loaded switch file that
// fit the poles, the derated rating, omnipolar breaking and the
// residual-current device, then the making capacity and the short-time
// withstand against the upstream device; the chosen one written into the
// record with its warnings.
#include "records/dist_parts.h"
#include "records/don_disj_cir.h"

#include <QString>
#include <cstdint>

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
};

// The switch chosen or checked; its reference goes into `ref` (in: a forced
// or previous reference). False with IErrDon 11 when none fits.
bool ChoixInterrupteur(TProjectDocument& doc, TRecCir& cir, TRecTab& tab, const TSwitchChoiceArgs& args,
                       QString& ref);

// The ".CDI" association table name of a switch file for a voltage: the base
// name and "220" up to 240 V, "380" 380-415 V, "440" at 440 V, "500" 499-525 V,
// "660" 659-690 V; the base name alone for any other voltage.
QString NomTableInterCDI(const QString& switchFile, int u);

} // namespace fer
