#pragma once
// Maintenance of the circuit lists: an empty slot opened at a position, and
// the circuits of old documents brought to the meaning their fields have now.
#include <cstdint>

namespace fer {

class TProjectDocument;

// Numbers of 32767 and above address the associated circuits (position
// number - 32767).
inline constexpr int kAssocNumberBase = 32767;

// Inserts an empty item at `index` of the circuit list (of the associated
// circuits from kAssocNumberBase on) and stores the list's new count in the
// project's information; `index` comes back where the item went (plus the
// base for an associated circuit). True when the count grew.
bool InsertpCircuits(TProjectDocument& doc, int& index);

// Documents older than 4.3, or 4.3 with an index letter below 'd': the
// overload coefficient of every circuit is marked as given (forced).
bool IsStyleUpdateNeeded(uint8_t version, uint8_t revision, char16_t indice);
void MajAncienStyles(TProjectDocument& doc, uint8_t version, uint8_t revision, char16_t indice);

} // namespace fer
