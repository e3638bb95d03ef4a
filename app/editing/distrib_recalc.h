#pragma once
// A distribution marked to recalculate with what it feeds.
#include <QString>

namespace fer {

class TProjectDocument;

// Marks a distribution, its circuits and what it feeds to recalculate
// (the callback of the busbar recalculation walk).
void ARecalDistribution(TProjectDocument& doc, const QString& distribution, bool normale);

} // namespace fer
