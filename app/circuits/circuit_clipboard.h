#pragma once
// Circuits, boards and busbar trunkings on the clipboard, between project
// windows and between programs: the private format "FERLAN5.12 FORMAT" (the
// source project's name, then whole 7828-byte record slots) beside the
// circuits as tab-separated text laid out as the quick-entry sheet shows them.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace fer {

class TCirArray;
class TProjectDocument;

// The MIME type of the private format on the clipboard: its registered name.
QString FerlanClipboardMime();

// The private format of `records` written for the project file `fileName`;
// empty for an empty array.
QByteArray WriteCirArray(const QString& fileName, const TCirArray& records);
// Reads a private block (from any source): N even and within the block, else
// nothing; slots read while they fit, a short tail as one zero slot; slots of
// record types the program does not keep dropped, zero slots dropped. `source`
// receives the writer's project name. False when the block is not one.
bool ReadCirArray(const QByteArray& block, TCirArray& records, QString& source);

// The circuits of the block as the sheet shows them: one line per circuit,
// tab-separated cells of the shown columns, CR LF; the header line first with `header`.
QString CirArrayText(TProjectDocument& doc, const TCirArray& records, bool header);

// Puts the block on the clipboard (private format and text); false when empty.
bool DoCopyToClipBoard(TProjectDocument& doc, const TCirArray& records, bool header);
// The private block of the clipboard read for `doc`: article references of
// another project's records cleared. False when the clipboard holds none.
bool CirArrayFromClipBoard(TProjectDocument& doc, TCirArray& records);
// Clears, for a paste, what another copy of a record must not share.
// `clearMarks`: the device, cable and receiver marks too (Shift held).
void CleanForPaste(TProjectDocument& doc, TCirArray& records, bool clearMarks);

// No record of the block exists in the project (its references may be kept).
bool IsPossibleConserverRepere(TProjectDocument& doc, const TCirArray& records);
// A record from `positionDebut` (0-based) on carries `repere` (associated
// circuits also `tabAmontOrg` with `isAsso`).
bool ExisteDansCirArray(const QString& repere, const TCirArray& records, int positionDebut, const QString& tabAmontOrg,
                        bool isAsso);

// How many copies a paste over rows firstRow..lastRow makes of a block of
// `circuits` circuits: as many as fill the rows exactly, else one (and one for
// a block without circuits). A last row of -1 is the grid's last whole copy.
int PasteCopies(int circuits, int firstRow, int lastRow, int gridRows);

// The columns of a board diagram as a paste reads them: their count, then
// each column's item number, left to right.
using TColumnOrder = std::vector<uint16_t>;
// The number of the circuit of the current distribution shown in the last
// column of `columns` that shows one; 0 when none does.
int LastCircuitOfColumns(TProjectDocument& doc, const TColumnOrder& columns);

// Pastes `count` copies of the block (at least one) after circuit `posit` of
// the current distribution (0: after its last; with `columns`, after the
// circuit of the last column of the diagram that shows one), inside the
// caller's step "Coller"; true when the last copy inserted a record.
bool DoPasteCirArray(TProjectDocument& doc, TCirArray& records, int posit, int count, bool clearMarks = false,
                     const TColumnOrder* columns = nullptr);

} // namespace fer
