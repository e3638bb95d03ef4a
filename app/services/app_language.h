#pragma once
// The interface language of the running program, settled at start-up and read
// wherever a file or a text depends on it.
#include <QString>

namespace fer {

// Three-letter code of the interface language ("FRA" by default).
extern QString AppLanguage;

} // namespace fer
