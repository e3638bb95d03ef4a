#pragma once
// The working records of a protection choice: the choice parameters of the
// protection being chosen (filled from the circuit or board side, updated by
// the choice and written back), and the association result of one side.
#include "records/dist_parts.h"
#include "records/don_disj_cir.h"
#include "records/shared_enums.h"

#include <QString>
#include <cstdint>

namespace fer {

struct TParamProt {
    QString RefInt;       // internal reference of the device in its manufacturer file
    QString RefC;         // breaking-block family; for a fuse with relay, the relay designation
    QString RefD;         // trip-unit family; for a fuse with relay, the fuse designation
    QString RefR;         // residual-current family; empty for a fuse with relay
    QString FicConstr;    // manufacturer file name, without folder
    QString RepereParent; // mark used in messages: the circuit's, or "Tableau " + board name
    std::uint8_t TypeProtBase = 0;
    double CalCC = 0;              // forced rating
    std::uint8_t PolesDec = 0;     // protected-poles code
    std::uint8_t ModeChoixProt = 0; // 2 counts as forced, 3 no catalogue device
    bool IsProtForce = false;
    double InSurch = 0; // long-time setting, A
    double CalibreMini = 0;
    std::uint8_t ProtecUC = 0; // residual-current protection code
    double IrDiff = 0;
    std::int32_t TempDiff = 0;
    bool DDRSelecRequis = false;
    bool IsCCSeleRequis = false;
    std::uint8_t TypeMagnet = 0; // curve code
    double IrCC = 0;             // short-circuit setting, A; for fuses the rating
    std::int32_t TempoCC = 0;
    std::uint8_t ColIcuNom = 0, ColIcuIT = 0, ColIcu1TN = 0;
    double IcuNom = 0;   // kA
    double IcuIT = 0;    // kA
    double UColIcu1TN = 0;
    double Icu1TN = 0;   // kA
    float PdF = 0;
    float IpLimAmont = 0; // A
    TContenu Contenu = TContenu::tcNeant;
    std::uint8_t TypeRecept = 0;
    TChampPoles ListPolPoss{}; // allowed pole-arrangement codes, 0 an empty slot
    std::int32_t TypeHarmon = 0;
    double CalBlocCoupure = 0;
    double IRef = 0; // required current, A
    bool IsDDRSepare = false;
    TTabOptions TabOptions{};
    std::uint8_t SelRenf = 0;
    float CalibreDeclasse = 0;
    float InNominalDeclasse = 0;
    double IInstantane = 0;
    bool IInstOnOff = false;
    float IFaultMax = 0;
    bool IsInParal = false;
    float KDeclTemp = 0;
    bool IsVerifiIcu = false;
    std::uint8_t TypeDisj = 0, Techno = 0;
    std::int16_t Declencheur = 0;
    bool Differentiel = false, BlocLimiteur = false;
    float TLongRetard = 0;
    std::uint8_t FormatDisj = 0;
    float IfMaxLimN = 0, IfMaxLimS = 0;
    bool ProtArcFault = false;
    std::uint8_t ProtArcFaultType = 0;
    std::int32_t DeclencheurOuFonction = 0;
    double Icn = 0;
    double IcuAsso400V = 0;
    bool IsCalcCI = false;
    double IcuNomVerifIcu = 0;
};

// The association result of one side (normal or backup) of a breaker.
struct TResAssoPdc {
    bool AssoUtilisee = false;
    double IcuLimitation = 0; // kA
    double IcuAsso = 0;       // kA
    double LimSelRenf = 0;
    bool AmontFusible = false;
    bool CoordFusible = false;
    bool SelRenfTrouvee = false;
    double IcuAsso1P = 0; // kA
};

} // namespace fer
