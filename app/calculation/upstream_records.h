#pragma once
// What the calculation of one circuit knows about what lies upstream of it:
// the upstream protective devices and distribution (TDonAmont), a UPS found
// upstream with the network impedances at its board (TASI) and the loop
// impedances of a supply at the installation's origin (TSrce). Value records:
// the upstream-data object holds them, the rules read them.
#include "records/cir_parts.h"
#include "records/rec_asi.h"
#include "records/shared_enums.h"

#include <QString>
#include <cstdint>

namespace fer {

// Upstream protection data and electrical arrangement of the upstream
// distribution of a circuit. Currents in A, RCD sensitivities in mA, delays in
// ms, voltages in V. The defaults are those of an empty gathering.
struct TDonAmont {
    uint8_t PolProtA = 1;                  // neutral/pole code of the base protection
    float INCCA = 0;                       // its short-circuit setting × the upstream ratio
    uint8_t ProtUCA = 1;                   // earth-fault kind of the RCD found upstream (2-5), 1 none
    uint8_t MagnA = 0;                     // magnetic characteristic of the base protection
    uint8_t ProtCCA = 0;                   // kind giving the short-circuit protection
    TPhase PhaseA = TPhase::MonoPh;        // phases of the upstream distribution or feeder
    bool AvecPENA = false;                 // the upstream carries a PEN
    bool IsDDRInDistA = false;             // an RCD counts for the earth-fault checks
    bool AvecNA = false;                   // the upstream carries a neutral
    double INSurA = 0;                     // overload setting of the base protection × ratio
    double IrDiffA = 0;                    // sensitivity of the RCD found upstream, mA
    int16_t TpDiffA = 0;                   // its delay, ms
    int16_t TpDiffASel = 0;                // RCD delay for selectivity
    float IfMaxA = 0;                      // largest earth-fault current at the upstream distribution
    float Ik1MaxA = 0;                     // largest single-phase current there
    double CalibreA = 0;                   // rating of the base protection × ratio
    uint8_t ProtA = 15;                    // kind of the base protection (15 none)
    float INCCCoorA = 0;                   // short-circuit setting of the coordination device
    uint8_t ProtCoorA = 0;                 // its kind
    QString FicProtA;                      // catalogue file of the base protection
    QString FicProtCoorA;                  // ... of the coordination device
    double IcuNomA = 0;                    // rated breaking capacity of the base protection × ratio
    QString RepereA;                       // circuit or board carrying the base protection
    QString DesignA;                       // its designation
    QString RepereProtA;                   // mark of the base device
    QString RefInterneA;                   // its internal catalogue reference
    QString FamCoupA, FamDeclA, FamDDRA;   // families of its breaking unit, trip unit, RCD add-on
    QString ProtReferencePGOA;             // its product reference
    bool NotPEA = false;                   // a link on the path has no protective conductor
    uint8_t I2tOnOffA = 0;                 // I²t function of the base device
    double IInstA = 0;                     // instantaneous setting × ratio
    bool IInstOnOffA = false;              // instantaneous function on
    double CalibreBlocA = 0;               // rating of the breaking block × ratio
    int32_t UnRefA = 0;                    // reference voltage (LV/LV secondary, else supply)
    double KUA = 1;                        // ratio applied to the upstream settings
    double KUAmAv = 1;                     // upstream/downstream ratio while gathering
    float CalibreDeclasseA = 0;            // derated rating of the overload protection
    float InCCSurchA = 0;                  // short-circuit setting of the overload protection
    float CalibreSurchA = 0;               // its rating
    float InSurSurchA = 0;                 // its overload setting
    float InSurSurchDecA = 0;              // overload current the checks use
    float I2FusNeA = 0;                    // the same for the neutral fuse
    uint8_t ProtSurchA = 15;               // kind of the overload protection (15 none)
    uint8_t ModeChoixA = 0;                // choice mode of the base protection
    uint8_t NbreMinProtParalA = 1;         // least number of parallel head protections
    uint8_t NbreMaxProtParalA = 1;         // largest number of parallel head protections
    double KIbA = 0;                       // design current of the base circuit × ratio
    double INSurMaxA = 0;                  // largest overload setting
    int32_t NumFusPhA = 0, NumFusNeA = 0;  // phase and neutral fuse numbers (0 none)
    uint8_t IdxTempInterA = 0;             // temperature index of the upstream distribution
    bool IsCalcSIA = false, IsCalcDUA = false, IsCalcCIA = false, IsCalcCCA = false;
    bool IsAlimVariatA = false;            // fed through a variable-speed drive
    float IBVariatA = 0;                   // current of the drive feeder
    uint8_t PolVariatA = 0;                // pole code of its protection
    uint8_t ProtVariatA = 0;               // its protection kind
    uint8_t PosTherVariatA = 0;            // position of its overload protection
    bool IsDDRImmediatA = false;           // the RCD stands in the circuit's own distribution
    TContenu ContenuA = TContenu::tcNeant; // contents of the upstream distribution or feeder
    int32_t NoAssoFusA = 0;                // association number of the upstream fuse
    int16_t UnProtA = 0;                   // voltage at the base protection
    int16_t UnCir = 0;                     // voltage of the upstream distribution seen by the circuit
    float KDeclFusA = 0;                   // derating factor of the base fuse
    int32_t NoCDIA = 0;                    // curve index of the base breaker (fuse number for a fuse)
    int32_t NoAssoCoorA = 0;               // association number of the coordination device
    int32_t NoAssoRenfCoorA = 0;           // reinforced association number
    bool CrbesTCOkA = true;                // the base protection's time-current curves were found
    float RetardLRA = 0;                   // long-time delay of the base breaker
    bool IsVariatDirecAmontA = false;      // the drive feeder is the circuit's direct upstream
    QString RepPhA;                        // phase assignment of the upstream
    float RPEA = 0;                        // cumulated PE resistance of the upstream distribution
    int32_t NoAssoCoorTNA = 0;             // TN coordination number of the coordination device
};

// The upstream impedances at the distribution that holds a UPS (Ω).
struct TRXDistrib {
    float R0PhPh = 0, R0Ph2 = 0, R1PhPh = 0, XPh = 0, X0Ph2 = 0, XPhPh = 0;
    float R0PhNe = 0, R1PhNe = 0, XPhNe = 0, R1PhPe = 0, XPhPe = 0, XPhNeMin = 0;
    float R0PhPe = 0, X0PhPe = 0, RPECumule = 0, R1Ph3 = 0, X1Ph3 = 0;
};

// A UPS found upstream: its data, the network impedances at its board and its
// operating mode per short-circuit kind.
struct TASI {
    TDataAsi Data{};
    TRXDistrib RXDistrib;
    TModeFncASI ModeFncASI{};
};

// Loop impedances of a supply at the origin (Ω): phase-phase, phase-neutral,
// phase-PE and phase-earth, maximum-current (0) and minimum-current (1) variants.
struct TSrce {
    float R0PhPh = 0, X0PhPh = 0, R0PhNe = 0, X0PhNe = 0;
    float R1PhPh = 0, XPhPh = 0, R1PhNe = 0, XPhNe = 0;
    float R0PhPe = 0, X0PhPe = 0, R1PhPe = 0, X1PhPe = 0;
    float R0PhTe = 0, X0PhTe = 0, R1PhTe = 0, X1PhTe = 0;
};

// Protection kinds of the circuit and board records.
inline bool IsKindBase(int k) { return (k >= 1 && k <= 10) || (k >= 16 && k <= 20); }
// Fuses whose settings no voltage ratio scales.
inline bool IsKindNonScale(int k) { return k == 7 || k == 19 || k == 20; }
// Earth-fault kinds that include an RCD.
inline bool IsUCDiff(int k) { return k >= 2 && k <= 5; }

} // namespace fer
