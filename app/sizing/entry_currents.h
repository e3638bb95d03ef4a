#pragma once
// What a circuit's own entries give before it is sized: its design current
// from its consumption, and for a feeder the diversity factor its use factor
// becomes on the distribution it feeds. The circuit's preparation takes both;
// a calculation run takes them for every circuit it sizes before it sums its
// boards' currents, so that the sums its boards' devices are chosen on are
// those the run ends with.
namespace fer {

class TProjectDocument;
struct TRecCir;
union TTRec;

// The receiver's contents and the design current (IBC) of the circuit's
// consumption, by the project's standard powers.
void CourantRecepteur(TProjectDocument& doc, TRecCir& rec);
// A feeder's (of a board or busbar trunking) use factor other than 1 becomes
// the diversity factor of the distribution it feeds (`aval`: a board or a
// trunking; another record takes nothing) and the feeder's becomes 1. False
// when nothing changed.
bool ReporteFoisonnement(TRecCir& rec, TTRec& aval);
// Both for every circuit of the project that a run sizes (a locked circuit
// that was sized keeps its record), written back where they changed.
void PrepareCourantsDesEntrees(TProjectDocument& doc);

} // namespace fer
