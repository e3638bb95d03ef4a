#pragma once
// The associated circuits of a base circuit in diagram order, the
// renumbering of their positions beside it, and their board and busbar kept
// on their base circuit's.
#include <QString>
#include <cstdint>
#include <vector>

namespace fer {

class TProjectDocument;
class TCirArray;

// The records of the associated circuits of base circuit `repCir` on `repTab`,
// sorted by incomer number then by position.
void CirAssoOf(TProjectDocument& doc, const QString& repTab, const QString& repCir, TCirArray& result);
// Beside the associated circuits of `records`: the largest position (counting
// 0) plus 1, and the smallest (counting 0) minus 1.
int PosCirAssSuivante(const TCirArray& records);
int PosCirAssPrecedente(const TCirArray& records);
// The positions renumbered: those before the base -n..-1 nearest last, those
// after 1..m; 0 stays 0; a single one keeps its position.
std::vector<int8_t> RenumberPositions(const std::vector<int8_t>& positions);
// Stores the renumbered positions of the associated circuits of `repCir`
// (only the records whose position changed are written).
void CheckPosCirAssoOf(TProjectDocument& doc, const QString& repTab, const QString& repCir);

// The associated circuits of circuit number `posCir` (not placed in the
// distribution it feeds) take its board and upstream busbar: their index
// items and, where they differ, their records.
void UpdateChildAss(TProjectDocument& doc, int posCir);

} // namespace fer
