#pragma once
// Repairs of a project's records after they are read: diversity factors
// brought to their allowed minimum, references in upper case, and the board
// index items refreshed from their records for the standards that need it.
#include <functional>

namespace fer {

class TMDIChild;

// The smallest values the fields allow (the circuit, board and busbar-trunking
// fields of the data module).
struct TDiversityMinimums {
    float kUtil = 0, kFoison = 0, kSimult = 0; // circuits
    float kFoistT = 0;                         // boards
    float kFoistK = 0;                         // busbar trunkings
};
// The minimums of the program's fields; none set: nothing is clamped.
std::function<TDiversityMinimums()>& DiversityMinimums();

// Factors below their minimum, or not a number, take the minimum; each changed
// record is written back. True when a record changed.
bool ClampDiversityFactors(TMDIChild& doc, const TDiversityMinimums& minimums);
bool ClampDiversityFactors(TMDIChild& doc);
// Records (circuits, associated circuits, boards, busbar trunking, UPS)
// whose reference fields (records/held_references.h) are not all upper case
// get them in upper case, cut to their field as it keeps them, and are
// written back; their index items follow. True when a record changed.
bool UpperCaseReferences(TMDIChild& doc);
// For the standards coded "h", "k", "n", "w", "x", "y" or 228 to 233, every
// board's index item is made again from its record.
void RefreshBoardIndexes(TMDIChild& doc);

} // namespace fer
