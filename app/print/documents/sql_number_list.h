#pragma once
// A comma list of whole numbers written into an SQL text (an IN list): only its numbers.
#include <QString>

namespace fer {

// The list's whole numbers joined by commas; "-1" (matches nothing) when it holds none.
QString SqlNumberList(const QString& list);

} // namespace fer
