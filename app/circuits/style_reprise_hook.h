#pragma once
// The question a work view asks before a circuit that takes a style takes the
// style's values: the project window installs it. Called with an empty
// circuit reference at the start of a run, then once per circuit; the answer
// is the set of style values (1..255) the circuit takes. `canceled` set: the
// view ends its run. Unset, every value is taken.
#include <QString>
#include <bitset>
#include <functional>

namespace fer {

class TProjectDocument;

using TRepriseStyleFn = std::function<std::bitset<256>(TProjectDocument& doc, const QString& styleName,
                                                       const QString& cirName, bool selection, bool& canceled)>;

TRepriseStyleFn& RepriseStyleHook();

} // namespace fer
