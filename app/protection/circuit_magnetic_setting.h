#pragma once
// The magnetic threshold of the breaker chosen for a circuit or a board side.
#include "protection/device_files.h"
#include "protection/trip_steps.h"

#include <QString>

namespace fer {

// Nothing when no protection was found (`numPRCC` 0, else its position in the
// loaded file of `file`). Otherwise `coef` becomes the breaker's tolerance
// coefficient and `magnetique`, the threshold asked for on entry, becomes the
// setting fitted to the breaker (reference `ref`, or the one at `numPRCC`) for
// the breaker kinds 1, 5, 6, 10 and 17, and 0 for the other kinds. `current`
// is the overload setting the threshold is counted from.
void GetReglageMagCir(TProtFiles& pf, TCrans* crans, int numPRCC, const QString& file, const QString& ref, int protBase,
                      double& magnetique, double& coef, double current);

} // namespace fer
