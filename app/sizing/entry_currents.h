#pragma once
// What a circuit's own entries give before it is sized: its design current
// from its consumption, and for a feeder the diversity factor its use factor
// becomes on the distribution it feeds. The circuit's preparation takes both;
// a calculation run takes them for every circuit it sizes before it sums its
// boards' currents, so that the sums its boards' devices are chosen on are
// those the run ends with.
#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>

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

// A calculation run's design currents, worked out once. While one stands
// (the run makes it before it prepares the entries), the preparation of a
// circuit whose entries are still those the run worked its current from
// takes that current instead of working it out again; without one, or when
// anything the current is worked from moved in between (the circuit's
// conductors taken from its board, its supply mode, the distribution that
// feeds it), the preparation works it out as always.
class TCourantsDuCalcul {
public:
    TCourantsDuCalcul();
    ~TCourantsDuCalcul();
    TCourantsDuCalcul(const TCourantsDuCalcul&) = delete;
    TCourantsDuCalcul& operator=(const TCourantsDuCalcul&) = delete;

    // The circuits whose preparation took the current worked out before, in
    // this run and in the last run that ended.
    int Repris() const { return FRepris; }
    static int ReprisAuDernierCalcul();

    struct TTravail;

private:
    friend void PrepareCourantsDesEntrees(TProjectDocument&);
    friend void CourantRecepteurDuCalcul(TProjectDocument&, TRecCir&);
    std::unique_ptr<QHash<QString, TTravail>> FTravaux;
    TCourantsDuCalcul* FPrecedent;
    int FRepris = 0;
};

// Both for every circuit of the project that a run sizes (a locked circuit
// that was sized keeps its record), written back where they changed, and
// kept by the run's TCourantsDuCalcul where one stands.
void PrepareCourantsDesEntrees(TProjectDocument& doc);
// The circuit's design current at its preparation: the one the run worked
// out for the same entries, else CourantRecepteur.
void CourantRecepteurDuCalcul(TProjectDocument& doc, TRecCir& rec);

} // namespace fer
