#pragma once
// The symbol-line builder of the board diagrams, in the least form the
// styles use: building a circuit's 10-code symbol line keeps the line it has
// (the symbol library is not loaded here), no second device is found in a
// line, and protection entries read from a line are empty.
#include "records/rec_cir.h"
#include "records/tt_rec.h"

#include <QString>
#include <cstdint>

namespace fer {

class TStyleDef;

// Three protection entries of a symbol line (kind and residual-current option).
struct TProt3 {
    uint8_t Entries[3] = {0, 0, 0};
};

class TBaseDAO {
public:
    // The main window's builder (one for the program).
    static TBaseDAO& Main();

    TStyleDef* FStyleGbl = nullptr; // the program-wide style service
    TTRec* PRecAval = nullptr;      // the downstream record read by BuildCir, set and cleared by the caller
    uint8_t FIdc_Nul = 0;           // id of the library's empty symbol
    int LastPosition = 0;           // last symbol position found, shared with the diagram editors

    // Rebuilds rec's symbol line from its data; removed symbols are added to `removed`.
    void BuildCir(TRecCir& rec, bool forStyle, bool keepManual, QString& removed);
    // Updates the protection symbol of the circuit's line.
    void DoAppareil1(TRecCir& rec);
    // Position (1..10) of a second device of the protection base in a line; 0 when absent.
    int Appareil2ExisteManu(uint8_t protBase, const uint8_t (&symboles)[10]) const;
    void GetProt3Line(TProt3& prot, const uint8_t (&symboles)[10]) const;
    // Id of the first library symbol of a function (0 when none).
    uint8_t SearchID16(int function) const;
};

} // namespace fer
