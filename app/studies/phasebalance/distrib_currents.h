#pragma once
// The phase currents of the distributions of a balancing run: their
// three-phase part, what they draw from their feeding circuit or supply,
// their reactive compensation and the per-phase totals of their records.
#include "document/balance_state.h"
#include "records/rec_cir.h"
#include "studies/phasebalance/equil_run.h"

#include <QString>

namespace fer {

class TDistRec;
class TProjectDocument;
struct TRepPhCir;

// Floating currents within 0.1 A of each other on the three phases: a
// downstream distribution so balanced counts as fixed in its board.
bool CourantsEquilibres(const TPhaseGroup& g);
// Item of distribution `ref` in the run's list (case ignored), 0 when absent.
int NoDistribEquil(const TEquilRun& run, const QString& ref);
// KSimult of the first circuit of board `tab` that feeds sub-busbar `jdb`, 1 when none.
float KSimultCirAmont(TProjectDocument& doc, const QString& tab, const QString& jdb);
// Item k's groups from the three-phase circuits and distributions of `ref`.
void CalculIDistrib(TEquilRun& run, const QString& ref, int k, uint8_t mode);
// The line currents of item k: its three-phase distributions and its own
// three-phase terminal loads.
TCumulLig CumulLigneDistrib(const TEquilRun& run, int k);
// A single- or two-phase distribution takes the phases and currents of the row that feeds it.
void AffecteRepPhDistrib(TEquilRun& run, const TRepPhCir& row, const QString& ref);
// The current drawn by distribution `ref` from its feeding circuit or supply.
TCumulLig CumulAlimentation(TProjectDocument& doc, const QString& ref, uint8_t mode, const QString& phases);
// The run's board totals, plus in interactive mode the distribution's stored phase currents.
TCumulLig LitCumulITab(TProjectDocument& doc, const TDistRec& rec, uint8_t mode, bool interactif);
// The item with its reactive compensation shared over its phases.
TPhasesDistrib CompensePhasesDistrib(TProjectDocument& doc, const TPhasesDistrib& item);
// Mean installed current of an item, its currents times `factor`.
float IMoyenInstal(const TPhasesDistrib& item, float factor);
// The per-phase totals of item k into the distribution record (not written).
void EcritTotauxEquil(TEquilRun& run, int k, TDistRec& rec, uint8_t mode);

} // namespace fer
