#pragma once
// The shipped sample opened in a project window for a benchmark: the
// configuration files and the sample are copied into a temporary folder first,
// so the shipped files are never written.
#include <QTemporaryDir>

namespace fer {
class TProjectWindow;
}

namespace fer::bench {

// Copies the configuration files and Exemple.afr into `dir`, points the CFG
// folder there and opens the copy in `window`. False, with a line on standard
// output, when the copy does not open.
bool OpenSampleCopy(const QTemporaryDir& dir, TProjectWindow& window);

} // namespace fer::bench
