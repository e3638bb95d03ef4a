#pragma once
// The rows of a board's circuits for its phase balancing, and the small
// lookups beside them: the current of a downstream distribution, the load of
// a sub-busbar, the diversity factor of a downstream distribution and the
// voltage ratio of an LV/LV transformer.
#include "records/rec_cir.h"
#include "records/shared_enums.h"
#include "studies/phasebalance/phase_rows.h"

#include <QString>
#include <QStringList>

namespace fer {

class TProjectDocument;

struct TBoardRowContext {
    QString NomTab;          // the board
    TContenu ContenuTab = TContenu::tcNeant; // its contents as seen from upstream
    QString RepartiPhase;    // its phase text
    bool EstTransfo = false;
    float KFoisonTab = 1;
    float KFoisonTabOrOne() const { return KFoisonTab == 0 ? 1.0f : KFoisonTab; }
};

// Fills `row` from circuit `cir` and appends it to `rows`; the circuit may
// take its default phase text.
void RemplitRepPhCir(TProjectDocument& doc, TRepPhCir& row, TRecCir& cir, uint8_t mode, int ordre, bool interactif,
                     const TBoardRowContext& tab);
// The default phase text of a circuit: "1" single-phase and neutral, "12"
// two-phase, "123" any other; not forced.
void InitPhasesCir(TRecCir& cir);
// For a distribution feeder (kinds 6, 7, 9): true, with the first phase
// current of the distribution it feeds in place of the row's own.
bool IDistribAval(TProjectDocument& doc, const QString& aval, float& ib, bool& bilVide, float& puiAff,
                  TContenu contenuCir, uint8_t mode, uint8_t typeRec, float& cos);
// The load hanging on sub-busbar `jdb` of board `tab`, added to (cos, i).
void ChargeSousJdB(TProjectDocument& doc, const QString& tab, const QString& jdb, uint8_t mode, float& cos, float& i);
// The diversity factor of the distribution a single- or two-phase feeder
// supplies, else `defaut`; never below 0.01.
float KFoisonDistrib(TProjectDocument& doc, const QString& aval, uint8_t typeRec, TContenu contenu, float defaut);
// The ratio of an LV/LV transformer's voltage to the voltage that feeds it; 1 otherwise.
float RapportTransfoAmont(TProjectDocument& doc, const QString& ref, uint8_t mode);
// The contents a board has as seen from upstream: for an LV/LV transformer
// those of its feeding circuit in the network, else its own.
TContenu ContenuVuAmont(TProjectDocument& doc, const QString& ref, TContenu propre, uint8_t mode);

} // namespace fer
