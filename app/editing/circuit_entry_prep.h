#pragma once
// The records of a circuit made ready for editing or calculation: the stored
// circuit read and cleaned, or a new one completed from its style; the
// distribution it feeds loaded (or built for a new feeder); the circuit's
// board made current; phases, default cable, earthing network and
// calculation state completed.
#include <cstdint>

namespace fer {

class TProjectDocument;
class TCirArray;
struct TRecCir;

// Prepares circuit `no` (above 0 an existing circuit of the circuit list; 0 a
// new circuit, item `kPosCir` of `records`; below 0 a new circuit typed on row
// -no of the quick-entry grid). `kPosCir` is set to 0 on entry; the prepared
// record goes back into `records` at `kPosCir`. Fills FRecFer.OldCur and
// FRecFer.Aval. True when the circuit could be read and the distribution it
// feeds loaded (always for a new circuit); a feeder whose distribution is
// missing is reported "Circuit erroné : '<mark>'".
bool PrepSaisCir(TProjectDocument& doc, int no, TCirArray& records, int& kPosCir);

// A stored circuit's values brought into their ranges before an edit: the
// fuse factor of a fuse-based protection that is not forced, diversity and
// simultaneity factors outside ]0, 1], the overload position 0, and the
// default cable and installation method of a busbar circuit without one.
void CleanStoredCircuit(const TProjectDocument& doc, TRecCir& rec);

} // namespace fer
