#pragma once
// The paste into a supply of the upstream data copied from a distribution:
// the exchange file that carries them, and the check of a pasted standard.
#include "calculation/upstream_exchange_file.h"

#include <QString>

namespace fer {

// A standard's name as the standards folder names its files: letters,
// digits, '_', '-' or '.', not starting with '.', at most 12 characters.
bool NomNormeSimple(const QString& name);

} // namespace fer
