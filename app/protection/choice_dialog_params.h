#pragma once
// The parameters of the choice lists (breakers and switches): what the caller
// knows of the circuit or board side whose protection is chosen, and, when the
// user confirms, the device chosen. The list works on its own copy and writes
// it back into the caller's on OK; the verification of the circuit's
// protection applies it.
#include "records/dist_parts.h"
#include "records/shared_enums.h"

#include <QString>
#include <cstdint>

namespace fer {

struct TParamDlg {
    QString RepereOrigine;           // mark of the circuit or board (25 characters)
    QString RefInterne;              // internal reference of the current device
    QString RefCoup, RefDec, RefDDR; // breaking-unit, trip-unit and residual-current references
    double Calibre = 0;              // rating of the chosen device, A
    QString FichConstruct;           // manufacturer file of the device kind
    std::uint8_t TypeProt = 0;       // device kind
    std::int32_t TypeAff = 1;        // display kind (1)
    // The device chosen: breakers, the 1-based row of the candidate list (0 none); switches, the
    // 0-based item of the selected switches list (-1 none).
    std::int32_t NumChoisDis = 0;
    std::uint8_t ColIcuNom = 0, ColIcuIT = 0, ColIcu1TN = 0; // breaking-capacity columns
    TContenu Contenu = TContenu::tcNeant;
    std::uint8_t RegNe = 0;      // earthing system of the supplying distribution (1 IT, 2 TT, 3 TN, 4 IT+N)
    bool ProtNeForce = false;    // neutral protection forced
    std::uint8_t PoleDisCir = 0; // pole code
    std::uint8_t ProtUCCir = 0;  // residual-current code
    std::uint8_t ModeChoix = 0;  // choice mode (0 automatic, 1 by model, 2 technical, 3 out of catalogue)
    bool AutomatProt = false;    // the document's automatic-choice option
    bool ProtForcee = false;
    double InSurch = 0;          // overload setting, A
    double LimCoordSelRenf = 0;  // reinforced-selectivity limit of the association (kA)
    double CalBlocCoup = 0;      // rating of the breaking unit
    std::int32_t TypeHarmoniq = 0;
    double IRef = 0;             // required current before harmonics
    bool IsDDRSepare = false;
    double CalibreDeclasse = 0;
    double IInstantane = 0;
    bool IInstOnOff = false;
    float IfMaxi = 0;            // greatest fault current
    TTabOptions OptionsDist{};
    float IkMaxForIcw = 0, IkMaxForIcm = 0;
    bool IsVerrou = false;       // the circuit or board is locked
    std::uint8_t IdxTempInter = 0; // temperature column of switch ratings
};

} // namespace fer
