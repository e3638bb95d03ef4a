#pragma once
// The terminal type of every circuit of a distribution changed at once (the
// default terminal type of the distribution applied to its circuits).
#include <QString>
#include <cstdint>

namespace fer {

class TProjectDocument;

// Gives every circuit whose upstream board is `distrib` the terminal type
// `type`, inside the caller's undo step; the number of circuits changed.
int ChangeTypeBorneDistrib(TProjectDocument& doc, const QString& distrib, uint8_t type);

} // namespace fer
