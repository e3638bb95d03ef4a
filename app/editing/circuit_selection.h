#pragma once
// The circuit selected in the project window's active view and the style
// selector of the editing bar: which circuit becomes the record being edited,
// the texts that describe its style, the style kinds it may not take and the
// style names offered for it.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <set>

namespace fer {

class TProjectDocument;
class TStyleDef;
struct TRecCir;

// The long text of a circuit's style among all style names (identifiers and
// full names, in one order): "Style issu de : <kind>" for a name that is not a
// style, "<name> (Standard)." for a built-in one, "<name> (<kind>)." for a
// user style ("Variateur" for a drive-fed sub-busbar).
QString DisplayStyleLong(const QStringList& allNames, const QStringList& allFull, const TRecCir& rec);
// "<mark> sur <board>".
QString DisplayStyleShort(const TRecCir& rec);

// Takes `copy` (the circuit of the active view's row) as the selected circuit
// (FRecFer.DonEcranCir): false, and nothing changed, when it is the circuit
// already selected (same GUID, same board) and `force` is not set. A copy
// without a circuit (no GUID) clears the selection.
bool SelectCircuit(TProjectDocument& doc, const TRecCir& copy, bool force);

// The style kinds not offered to `rec` (incomers never; associated kinds
// only where the view places them; the utility-domain filters) and the style
// names offered, in the list's order, among `names` (the kind chosen in the
// bar); `masked` receives the kinds.
QStringList StyleCandidates(TProjectDocument& doc, TStyleDef& styles, const TRecCir& rec, const QStringList& names,
                            bool boardDiagram, std::set<uint8_t>& masked);

} // namespace fer
