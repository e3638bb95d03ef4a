/*
 * Raises text heights to a shared minimum, initially 0.
 */
#include "helpers/folio_text_height.h"

#include <algorithm>

namespace fer {

double FolioMinTextHeight = 0;

double FolioTextHeight(double height) { return std::max(height, FolioMinTextHeight); }

} // namespace fer
