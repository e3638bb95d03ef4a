#pragma once
// The parameters of a device retained in a choice list or on the circuit
// sheet, that the verification of the circuit's protection applies.
#include "records/shared_enums.h"

#include <QString>
#include <cstdint>

namespace fer {

struct TParamDlg {
    QString RefCoup, RefDec, RefDDR; // breaking-block, trip-unit and residual-current families
    double Calibre = 0;              // rating
    std::uint8_t TypeProt = 0;       // kind of the list
    std::int32_t NumChoisDis = -1;   // 0-based position of the device among those offered
    std::uint8_t ColIcuNom = 0, ColIcuIT = 0, ColIcu1TN = 0; // breaking-capacity columns
    TContenu Contenu = TContenu::tcNeant;
    std::uint8_t PoleDisCir = 0;     // pole code
    std::uint8_t ProtUCCir = 0;      // residual-current code
    bool ProtForcee = false;
    double LimCoordSelRenf = 0;      // reinforced-selectivity limit of the association (kA)
    bool IsDDRSepare = false;
};

} // namespace fer
