#pragma once
// Imported boards and busbar trunking that came without contents, neutral or
// service voltage take them from the circuit that feeds them, once the import
// has written every record into the project.
#include <QStringList>

namespace fer {

class TProjectDocument;

// `boards` and `busbars` by reference; a main board of a supply keeps what it
// has, a distribution without a feeder in the project is left as it is.
void CompleteUpstreamData(TProjectDocument& doc, const QStringList& boards, const QStringList& busbars);

} // namespace fer
