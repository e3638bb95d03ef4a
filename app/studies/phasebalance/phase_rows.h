#pragma once
// The rows of the phase balancing of a distribution: one per circuit, with
// its current and power for the balancing, its factors and its phase text;
// and the items of the rotation of a board's three-phase distributions.
#include "document/balance_state.h"
#include "records/shared_enums.h"

#include <QString>
#include <memory>
#include <vector>

namespace fer {

struct TRepPhCir {
    QString Repere;
    uint8_t Mode = 0;      // 1 normal, 2 both, 3 backup
    int16_t Ordre = 0;     // position of the circuit in the project's circuit list
    float Ib = 0;          // current of the balancing (A)
    float CosPhic = 0;     // power factor; 0 or less: a capacitive current
    TContenu Contenu = TContenu::tcNeant;
    QString RepPhase;      // phases of the circuit, at most three digits
    bool Force = false;
    bool Verrou = false;
    QString Consommation;
    QString Designation;
    QString Jdb;           // busbar the circuit hangs on
    uint8_t TypeRec = 0;
    int NbRecep = 0;
    float kUtil = 0;
    float KFoisonTerm = 0;
    int ClasseConso = 0;
    float KSimult = 0;
    uint8_t Etat = 0;      // non-zero: the circuit is in error
    QString RepereAval;
    float IbInst = 0;      // installed current
    QString JdbAmont;      // sub-busbar the circuit hangs on (empty: the distribution's busbar)
    float IbAff = 0;       // current shown
    float PuiSim = 0;      // simultaneous power (per phase)
    float PuiInst = 0;
    float PuiAff = 0;
};
using TRepPhCirList = std::vector<std::unique_ptr<TRepPhCir>>;

// Distribution feeders: a board, a busbar trunking, an LV/LV transformer.
inline bool EstCirDistrib(uint8_t typeRec) { return typeRec == 6 || typeRec == 7 || typeRec == 9; }

struct TPhases {
    QChar NuPh;        // the item's own phase, "1" to "3"
    float IbPh = 0;
    float CosFiPh = 0;
};

struct TRepPhCirTri {
    QString Repere;    // a downstream distribution, or "Fixes" for the board's own fixed loads
    float IbMoyenTab = 0;
    int16_t PosTab = 0;
    float EcartMax = 0;
    TPhases RepPhase[3];     // in the order of the board's phases
    TPhases RepPhaseInst[3]; // installed currents, in the item's own phase order
    TCumulLig CumulLigne;
    TCumulLig CumulLigneInst;
};
using TRepPhCirTriList = std::vector<std::unique_ptr<TRepPhCirTri>>;

// The power per phase of a circuit's power for its contents.
float PuissanceParPhase(TContenu contenu, float puissance);

} // namespace fer
