#pragma once
// Reading the tab-separated fields of a text line one after the other.
#include <QString>

namespace fer {

// Takes the next field of `line` up to a tab (or the end) and leaves the rest
// after the tab in `line`. An empty field, or one that holds a blank, reads
// as "0".
QString LitChampTab(QString& line);

} // namespace fer
