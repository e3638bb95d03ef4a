#pragma once
// One phase-balancing run of a project: the document, the list of the
// distributions of the network being balanced, and the report of the
// unbalanced boards while the run lasts.
#include "document/balance_lists.h"
#include "document/balance_state.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace fer {

class TProjectDocument;
struct TIdx;

// The four phase groups of a distribution item: movable (floating), fixed,
// and the same with installed (not simultaneous) currents.
enum class TGroupe { Flot, Fixe, FlotInst, FixeInst };

struct TPhaseGroup {
    float I[3]{};
    float Cos[3]{};
};

TPhaseGroup LitGroupe(const TPhasesDistrib& d, TGroupe g);
void EcritGroupe(TPhasesDistrib& d, TGroupe g, const TPhaseGroup& value);
// The group as current vectors (each phase's current at its power factor).
TCumulLig GroupeEnCumul(const TPhasesDistrib& d, TGroupe g);
QString RepPhFlot(const TPhasesDistrib& d);
void SetRepPhFlot(TPhasesDistrib& d, const QString& text);

struct TEquilRun {
    explicit TEquilRun(TProjectDocument& d) : doc(d) {}
    TProjectDocument& doc;
    // The distributions of the network being balanced (LstEquilDistrib).
    TLstEquilDistrib Lst;
    // The report lines while the run lasts (none outside a run).
    QStringList* Rapport = nullptr;
};

// The circuits of board `tab` in list order (1-based positions), through the
// list's board index when a scope is open; `fn` returns false to stop.
void PourCircuitsDe(TProjectDocument& doc, const QString& tab, const std::function<bool(int no, const TIdx& e)>& fn);

} // namespace fer
