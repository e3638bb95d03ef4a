#pragma once
// Checks and small routines over the record arrays that enter a project: the
// records a battery supply or a monitored-power connection refuses, the supply
// modes of the items under the current distribution, the images of an array.
#include <QStringList>
#include <cstdint>
#include <vector>

namespace fer {

class TCirArray;
class TProjectDocument;

using TModeCirArray = std::vector<uint8_t>;

// False (with a beep) when a battery supply meets a motor, busbar trunking,
// capacitor bank or LV/LV transformer of the array.
bool IsDCAutorise(TProjectDocument& doc, const TCirArray& records);
// False (with a beep) on a board of a monitored-power connection when a
// circuit of the array does not fit the style filter: under vital circuits
// kinds 1, 3, 5, 6, 10 only; else the utility domain's calculation kind
// exactly when the utility filter is on.
bool IsCircuitsAutorisesCauseTarifJaune(TProjectDocument& doc, const TCirArray& records);
// The supply modes of the array's circuits brought under the current distribution's.
void AdapteModesCirArray(TProjectDocument& doc, TCirArray& records);
// The supply mode of each circuit item (0 counted as 1), 0 for the others.
void MemoModesCirArray(const TCirArray& records, TModeCirArray& modes);
// Copies of the diagram image items (record type 226), in order.
void ExtractImagesFromCirArray(const TCirArray& records, TCirArray& images);
// From `start`: the place of the first circuit associated to a busbar (12)
// before any sub-busbar (10); -1 when none.
int ChercheCirAssoJdb(const TCirArray& records, int start);
// The busbar at the active view's insertion point: the view's circuit before
// `position` (above 0), else its last circuit, an associated circuit standing
// for its base circuit; that circuit's upstream busbar, or its own busbar for
// a sub-busbar or a circuit on none; `defaultName` when the view names no
// circuit or the base circuit is missing.
QString JdbPointInsertion(TProjectDocument& doc, int position, const QString& defaultName);
// An associated item is kept unless its base circuit is among those refused.
bool FiltreCirAssoRefuses(const QStringList& refused, const QString& baseReference);

} // namespace fer
