#pragma once
// Whether a circuit given a style takes the style's values: asked once per
// circuit after a style was picked from the style field, unless the user
// chose to apply the answer to every selected circuit.
#include <QString>
#include <bitset>

namespace fer {

class TMDIChild;

// The style values (1..255) circuit `cirName` takes from style `styleName`;
// an empty `cirName` starts a run (the values are taken unless answered
// otherwise). A circuit the style's receiver kind may not replace takes none.
// Cancel raises ERepriseStyle ("Opération annulée").
std::bitset<256> RepriseStyle(TMDIChild& doc, const QString& styleName, const QString& cirName, bool selection);

// The run's current answer: the values are taken.
bool RepriseDuStyle(const TMDIChild& doc);

} // namespace fer
