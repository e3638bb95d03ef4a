#pragma once
// The field filter of the circuit rows (CI), with the compliance part of the
// same circuit as companion row, and what the compliance filter shares with
// it: the upstream data of the printed circuit and the two predicates of the
// single-phase breaking capacity.
#include "records/tt_rec.h"

#include <QString>
#include <cstdint>

namespace platform {
class TField;
}

namespace fer {

class TJvKprFerDataset;
class TProjectDocument;

// The upstream data of one printed circuit, gathered for it alone from its
// own distribution in an object of its own: the project's upstream object
// (and whatever circuit it last served) is never read nor changed.
struct TPrintedUpstream {
    bool found = false;
    std::uint8_t schema = 0; // earthing code seen by the circuit (3 TN)
    double ifMaxA = 0;       // largest earth-fault current upstream, A
    TTRec dist{};            // the distribution that feeds it
};
// Gathers the upstream data of the circuit marked `repCir` fed by `tabAmont`;
// nothing found (all zero) when the project does not hold it.
TPrintedUpstream UpstreamOfPrintedCircuit(TProjectDocument* doc, const QString& repCir, const QString& tabAmont);

// The single-phase breaking capacity applies to the circuit (cir: the circuit
// row, its upstream earthing code `schema`).
bool IsPdCMonoConcerne(const TProjectDocument* doc, TJvKprFerDataset& cir, int schema);
// It applies and is not verified (conf: the compliance row).
bool IsPdCMonoNonVerifie(const TProjectDocument* doc, TJvKprFerDataset& cir, TJvKprFerDataset& conf, int schema);

bool FiltreChpCircuit(TProjectDocument* doc, TJvKprFerDataset& table, platform::TField& field,
                      TJvKprFerDataset* table2, QString& value, bool exportation);

} // namespace fer
