#include "services/selectivity_curves_display.h"

namespace fer {

namespace {

std::function<bool()> gQuery;

} // namespace

void SetSelectivityCurvesShownQuery(std::function<bool()> query) { gQuery = std::move(query); }

bool SelectivityCurvesShown() { return gQuery ? gQuery() : false; }

} // namespace fer
