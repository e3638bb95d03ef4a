#pragma once
// The one road by which new circuits enter a project: a record array inserted
// into the current distribution, with the distributions its circuits feed;
// and the new circuit of the editing bar's style.
#include "circuits/project_styles.h"
#include "records/shared_enums.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace fer {

class TProjectDocument;
class TCirArray;
class TStyleDef;
struct TRecCir;
struct TRecTab;
union TTRec;

// The nominal voltage of a distribution created under an upstream of voltage
// `upstreamUs` and contents `upstreamContent`: phase to neutral (rounded,
// halves to even) when the circuit hangs from a single-phase busbar of a
// three-phase-and-neutral upstream, else the upstream's.
int16_t NewDistribVoltage(int16_t upstreamUs, TContenu upstreamContent, bool onBusbar, TContenu busbarContent);

// Fills FRecFer.Aval with the default distribution fed by `recCir` (board,
// LV/LV transformer or busbar trunking), supply mode `modeCir`.
void InitDistAval(TProjectDocument& doc, const TRecCir& recCir, uint8_t modeCir);
// Creates, or brings up to date, the distribution fed by `cir` (receiver kinds
// 6, 7, 9): links for the circuit's supply mode, voltages, phases, place in
// its list. `aval` is the record to write (changed in place).
void InsereDistAval(TProjectDocument& doc, TRecCir& cir, const TRecTab& oldAval, bool avalOK, TTRec& aval);

// Inserts the circuits of `records` into the current distribution after
// circuit number `posit` (0: after its last circuit; negative: before the
// first circuit of the list), associated circuits
// after the ordinary ones, inside the caller's undo step; the number of
// records inserted.
int InsertCirAt(TProjectDocument& doc, TCirArray& records, int posit);

// One circuit of style `style` at the active row of the current distribution
// (after the circuit of that row, else at its end), as the step "Nouveau
// circuit"; its board, trunking or transformer created with it. The new
// circuit's number, 0 when none was inserted.
int CirNew(TProjectDocument& doc, const QString& style, int afterCircuit = 0);
// A new circuit record of style `style`, initialised from it (not stored).
TRecCir NewCircuitOfStyle(TProjectDocument& doc, const QString& style);

} // namespace fer
