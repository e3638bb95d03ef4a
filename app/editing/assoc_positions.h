#pragma once
// The associated circuits of a base circuit in diagram order, and the
// renumbering of their positions beside it.
#include <QString>
#include <cstdint>
#include <vector>

namespace fer {

class TProjectDocument;
class TCirArray;

// The records of the associated circuits of base circuit `repCir` on `repTab`,
// sorted by incomer number then by position.
void CirAssoOf(TProjectDocument& doc, const QString& repTab, const QString& repCir, TCirArray& result);
// The positions renumbered: those before the base -n..-1 nearest last, those
// after 1..m; 0 stays 0; a single one keeps its position.
std::vector<int8_t> RenumberPositions(const std::vector<int8_t>& positions);
// Stores the renumbered positions of the associated circuits of `repCir`
// (only the records whose position changed are written).
void CheckPosCirAssoOf(TProjectDocument& doc, const QString& repTab, const QString& repCir);

} // namespace fer
