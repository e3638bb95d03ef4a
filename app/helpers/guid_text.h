#pragma once
// New identifiers of project records.
#include <QString>

namespace fer {

// The registry form of a freshly created GUID ("{XXXXXXXX-...}"), at most 40 characters.
QString NewGuidText();

} // namespace fer
