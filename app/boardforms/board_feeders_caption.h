#pragma once
// The names of a board's feeders as its form's title shows them.
#include <QString>

namespace fer {

// The normal feeder's name and the backup's, with a "/" between them only
// when both are named.
QString BoardFeedersText(const QString& normal, const QString& backup);

} // namespace fer
