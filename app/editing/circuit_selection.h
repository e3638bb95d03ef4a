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
struct TRecTab;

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

// Puts back the selected circuit `kept` that changes of the current
// distribution cleared (each change clears the selection): read again from
// the project by its mark, when no circuit was selected since, it belongs to
// the current distribution and it is still that circuit (its GUID). False
// when nothing was put back.
bool RestoreSelectedCircuit(TProjectDocument& doc, const TRecCir& kept);

// The style kinds not offered to `rec` (incomers never; associated kinds
// only where the view places them; the utility-domain filters) and the style
// names offered, in the list's order, among `names` (the kind chosen in the
// bar); `masked` receives the kinds.
QStringList StyleCandidates(TProjectDocument& doc, TStyleDef& styles, const TRecCir& rec, const QStringList& names,
                            bool boardDiagram, std::set<uint8_t>& masked);

// The style names a family of the style-kind selector offers, in the style
// service's order: 1 built-in, 2 user styles, 3 styles used in the project,
// 4 favourites, any other all styles; the utility-domain filter (`c14100`)
// offers the built-in ones whatever the family.
QStringList StyleNamesOfKind(TStyleDef& styles, uint8_t kind, bool c14100);

// The style label of the editing bar: the long text, its final full stop
// turned into a space, followed by two spaces.
QString StyleLabelText(const QString& longStyle);

// The revision-index button's caption: "<circuit's index>/<project's index>".
QString RevisionIndexCaption(const TRecCir& rec, const QString& indiceG);

// The receiver code under which the standard powers list a circuit's
// receivers: 200 for an LV/LV transformer of attribute 3 or fed into a
// transformer record of type 1 (`aval`), 100 for a drive-fed sub-busbar,
// else its receiver kind.
uint16_t StdPowerReceiverCode(const TRecCir& rec, const TRecTab& aval);

// What the editing bar lets the user touch for the selected circuit.
struct TBarEnabling {
    bool bar = false;        // every control of the bar
    bool newCircuit = false; // the new-circuit button and the style selector, even with the bar off
};
// The bar for a selected record: incomers (kinds 13 to 15) and kinds 26 and
// above disable it (the board diagram still lets a circuit be added there);
// any other record enables it when the project may change and the style
// selector has a caption, unless the selection is being cleared (`doNotEnable`).
TBarEnabling BarEnablingFor(const TRecCir& rec, bool modifInterdite, bool hasStyleCaption, bool doNotEnable,
                            bool boardDiagram);

} // namespace fer
