/*
 * Holds two callbacks installed independently, one answering whether the curves are shown and one
 * showing or hiding them; without its callback, the question answers false and the request does
 * nothing.
 */
#include "services/selectivity_curves_display.h"

namespace fer {

namespace {

std::function<bool()> gQuery;
std::function<void(TProjectDocument&, bool)> gShow;

} // namespace

void SetSelectivityCurvesShownQuery(std::function<bool()> query) { gQuery = std::move(query); }

bool SelectivityCurvesShown() { return gQuery ? gQuery() : false; }

void SetSelectivityCurvesShowRequest(std::function<void(TProjectDocument&, bool)> request)
{
    gShow = std::move(request);
}

void ShowSelectivityCurves(TProjectDocument& doc, bool show)
{
    if (gShow)
        gShow(doc, show);
}

} // namespace fer
