#pragma once
// Upstream data of the circuit being handled (impedances and short-circuit
// data of what feeds it). The network walks that fill them come with the
// calculation procedures; until then the gathering answers false and the
// queries about drives, UPS units and LV/LV transformers answer none.
#include "records/rec_asi.h"
#include "records/shared_enums.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace fer {

class TProjectDocument;
struct TRecCir;

// Source impedances of a supply seen from a board (Ω): the maximum-condition
// loops (0) and the minimum-condition loops (1) of phase to phase and phase
// to neutral, the phase-to-phase reactance X of either being the same.
struct TSrce {
    float R0PhPh = 0, X0PhPh = 0, R0PhNe = 0, X0PhNe = 0;
    float R1PhPh = 0, XPhPh = 0, R1PhNe = 0, XPhNe = 0;
};

// Upstream protection and network data of the circuit.
struct TDonAmont {
    TPhase PhaseA = TPhase::TriPh;         // phases of the upstream distribution
    bool AvecPENA = false, AvecNA = false; // the upstream carries a PEN, a neutral
    bool NotPEA = false;                   // ... and no protective conductor
    TContenu ContenuA = TContenu::tcNeant; // contents of the upstream distribution
    QString RepPhA;                        // its phase repartition
    float IfMaxA = 0;                      // greatest fault current upstream, A
    bool IsAlimVariatA = false;            // fed through a drive
    uint8_t ProtA = 0, ProtSurchA = 0;     // device kinds of the upstream protection and of its overload part
    uint8_t PosTherVariatA = 0;            // overload position of the upstream drive circuit
    float IBVariatA = 0;                   // current of the upstream drive, A
    float InSurSurchA = 0;                 // overload setting of the upstream protection, A
};

// The LV/LV transformers upstream: none until the network walk gathers them.
class TCBTBTAmont {
public:
    // Transformation ratio through the upstream LV/LV transformers.
    double GetKuPrimSec(bool normal, TContenu contenu) const
    {
        (void)normal, (void)contenu;
        return 1.0;
    }
    bool GetTrBTExist(int) const { return false; }
};

class TCAmont {
public:
    virtual ~TCAmont() = default;
    // Gathers the upstream data of `rec` (none: of the current distribution);
    // false when they could not be gathered.
    virtual bool GetAllData(TProjectDocument& window, TRecCir* rec, bool fromSource);

    // Earthing system of the supply (1 IT without neutral, 2 TT, 3 TN, 4 IT
    // with neutral) and of the network upstream of the circuit.
    uint8_t FSchemaA = 0;
    uint8_t FSchemaReseauA = 0;
    TSrce FSrceN, FSrceS; // source impedances of the normal and backup supply
    TDonAmont FData;
    TCBTBTAmont BTBTAmont;
    bool FAsiTrouveN = false, FAsiTrouveS = false; // a UPS upstream on that side

    // UPS operating mode of a supply for a fault-current kind (3: through the UPS); 0 without UPS.
    virtual uint8_t GetModeFncASI(int supply, int index) const
    {
        (void)supply, (void)index;
        return 0;
    }
    // The calculation guide's UPS rules apply (or `force`).
    virtual bool IsASI15500(bool force) const { return force; }
    // The UPS data of a supply (3 backup, any other value normal); all zero without UPS.
    virtual TDataAsi GetDonASI(int supply) const
    {
        (void)supply;
        return TDataAsi{};
    }
    // Reactance and resistance (Ω) of the network between the UPS and the
    // distribution for a current kind (1 three-phase, 2 two-phase, 3 phase to
    // neutral maximum, 4 earth fault, 5 to 7 the minimum ones); 0 without UPS.
    virtual void SetReseauASI(int supply, int kind, bool secondary, double& x, double& r) const
    {
        (void)supply, (void)kind, (void)secondary;
        x = r = 0;
    }
};

// Makes the upstream-data objects of the project windows (tests replace it).
using TCAmontFactory = std::function<std::unique_ptr<TCAmont>()>;
TCAmontFactory& CAmontFactory();

} // namespace fer
