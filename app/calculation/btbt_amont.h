#pragma once
// The LV/LV transformers between a circuit and its supplies, per side (N
// normal, S backup): the first transformer met walking up (nearest the
// circuit), the last one (nearest the supply), a delta transformer on the way
// and where a UPS stands relative to them. The upstream walk fills it at each
// gathering; the fault-loop rules read it through the getters.
#include "records/shared_enums.h"

#include <cstdint>

namespace fer {

class TCBTBTAmont {
public:
    // Every value back to none, the ratios to 1.
    void RazDonnees() { *this = TCBTBTAmont(); }

    float GetRbPhPEBTBT(bool normal) const { return normal ? FRbPhPEBTBTN : FRbPhPEBTBTS; }
    float GetXbPhPEBTBT(bool normal) const { return normal ? FXbPhPEBTBTN : FXbPhPEBTBTS; }
    float GetRb0AmontBTBT(bool normal) const { return normal ? FRb0AmontBTBTN : FRb0AmontBTBTS; }
    float GetRb1AmontBTBT(bool normal) const { return normal ? FRb1AmontBTBTN : FRb1AmontBTBTS; }
    float GetXbAmontBTBT(bool normal) const { return normal ? FXbAmontBTBTN : FXbAmontBTBTS; }
    bool GetTrBTExist(bool normal) const { return normal ? FTrBTExistN : FTrBTExistS; }
    bool GetTranfoDeltaTrouve(bool normal) const { return normal ? FTranfoDeltaTrouveN : FTranfoDeltaTrouveS; }
    TContenu GetLastPolesPrim(bool normal) const { return normal ? FLastPolePrimN : FLastPolePrimS; }
    TContenu GetPolesPrim(bool normal) const { return normal ? FPolePrimN : FPolePrimS; }
    TContenu GetPolesSec(bool normal) const { return normal ? FPoleSecN : FPoleSecS; }
    int16_t GetUnSec(bool normal) const { return normal ? FUSecN : FUSecS; }
    // Impedance ratio of the side's first transformer for contents `pole`
    // (the single-phase ratio for single-phase contents); 1 without one.
    double GetKuPrimSec(bool normal, TContenu pole) const;

    int32_t FNumBTBT = 0;      // board-list index of the first transformer (0 none)
    int32_t FLastFNumBTBT = 0; // ... of the last one
    TContenu FLastPolePrimN{}, FLastPolePrimS{};
    TContenu FPolePrimN{}, FPolePrimS{};
    TContenu FPoleSecN{}, FPoleSecS{};
    float FRbPhPEBTBTN = 0, FRbPhPEBTBTS = 0;
    float FXbPhPEBTBTN = 0, FXbPhPEBTBTS = 0;
    float FXbAmontBTBTS = 0, FXbAmontBTBTN = 0;
    float FRb0AmontBTBTN = 0, FRb0AmontBTBTS = 0;
    float FRb1AmontBTBTN = 0, FRb1AmontBTBTS = 0;
    bool FTrBTExistN = false, FTrBTExistS = false;
    float FKuPrimSecN = 1, FKuPrimSecS = 1;
    float FKuMonoPrimSecN = 1, FKuMonoPrimSecS = 1;
    int16_t FUSecN = 0, FUSecS = 0;
    bool FIsASIIntercalN = false, FIsASIIntercalS = false;
    bool FIsASITrouveN = false, FIsASITrouveS = false;
    float FKuPrimSecASIN = 1, FKuPrimSecASIS = 1;
    uint8_t FTypeLastTransfo = 0; // kind of the transformer data read last
    uint8_t FTypeTransfo = 0;     // kind of the side's first transformer
    bool FIsBTBTAvalASIN = false, FIsBTBTAvalASIS = false;
    uint8_t FCouplage = 0;
    bool FTranfoDeltaTrouveN = false, FTranfoDeltaTrouveS = false;
};

} // namespace fer
