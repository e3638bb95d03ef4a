#pragma once
// While a scope is open on a thread, the reference upstream impedances of a
// circuit (CalculZAmontCir) are worked out once for a circuit mark, its
// earth-network flag and cable contents over one upstream record, and copied
// back into the calculation record when the same circuit asks again. The
// sizing of one circuit and its searches over sections and lengths ask for them
// at every trial; they hang on what feeds the circuit, which the sizing of a
// circuit does not change. Another upstream distribution (its kind, mark or upstream
// impedances), trunking tap share or cable option than the one they were
// worked out over is worked out afresh. Not seen while a scope is open: the
// rest of the upstream record, how the supplies and the feeder circuits are
// stored and what was found upstream of the board (as for
// TUpstreamReadsScope). What is kept goes as the outermost scope ends.

namespace fer {

class TProjectDocument;
struct TRecCir;

class TUpstreamImpedanceScope {
public:
    TUpstreamImpedanceScope();
    ~TUpstreamImpedanceScope();
    TUpstreamImpedanceScope(const TUpstreamImpedanceScope&) = delete;
    TUpstreamImpedanceScope& operator=(const TUpstreamImpedanceScope&) = delete;
};

// CalculZAmontCir for the circuit `rec` (its mark and cable contents), its
// answer kept while a scope is open.
void ZAmontCirReutilisable(TProjectDocument& doc, const TRecCir& rec, bool avecResTerre);

} // namespace fer
