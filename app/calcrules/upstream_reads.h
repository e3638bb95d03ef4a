#pragma once
// While a scope is open on a thread, the reference impedances of a circuit
// (CalculZAmontCir) keep what they read of the stored project: how the circuit
// is fed (through an LV/LV transformer or not) and the earth network of a
// board's feeder circuit. A search that tries one circuit at many lengths or
// sections asks for them again at every trial; the answers hang only on the
// stored circuits, which such a search does not write. Everything else the
// impedances take (the upstream record, the options, the calculation record)
// is read afresh at every call. Not seen while a scope is open: a circuit
// record written to the project. What is kept goes as the outermost scope ends.
#include "records/cir_parts.h"

#include <QString>

namespace fer {

class TProjectDocument;

class TUpstreamReadsScope {
public:
    TUpstreamReadsScope();
    ~TUpstreamReadsScope();
    TUpstreamReadsScope(const TUpstreamReadsScope&) = delete;
    TUpstreamReadsScope& operator=(const TUpstreamReadsScope&) = delete;
};

namespace upstreamreads {

// Whether a scope is open on this thread.
bool Open();

// The kept answer of the project's circuit list to "is `repCir` fed through
// a transformer"; false when none is kept (or no scope is open).
bool ViaTransfo(const TProjectDocument& doc, const QString& repCir, bool& viaTransfo);
void KeepViaTransfo(const TProjectDocument& doc, const QString& repCir, bool viaTransfo);

// The kept earth network of the stored circuit `rep`; false when none is kept.
bool FeederEarth(const TProjectDocument& doc, const QString& rep, TResTerre& earth);
void KeepFeederEarth(const TProjectDocument& doc, const QString& rep, const TResTerre& earth);

} // namespace upstreamreads

} // namespace fer
