/*
 * Succeeds at once, ignoring both the document and the mode.
 */
#include "studies/power_balance.h"

namespace fer {

bool BilanPuissances(TProjectDocument&, int) { return true; }

} // namespace fer
