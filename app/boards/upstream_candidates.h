#pragma once
// The distributions of a list that may feed another one.
#include <QString>
#include <cstdint>

namespace fer {

class TAfrListItems;

// The marks of the list's entries whose section mode is 2 or `modeDist` and
// that are not among the excluded marks (one per line, ignoring case), each
// followed by a carriage return.
QString ListeAmontsIndex(const TAfrListItems& list, const QString& amontsExclus, uint8_t modeDist);

} // namespace fer
