#pragma once
// The internal references of the devices a designer forced by hand (a breaker
// chosen by its family and rating, its reference left empty): looked up again
// in their manufacturer file and stored, for the circuits and both incoming
// devices of every board. Run after the records changed in bulk (an import).
namespace fer {

class TProjectDocument;
struct TRecCir;
struct TRecTab;

// The reference of a circuit's device from its file, stored in the record;
// false when the circuit does not take part or no candidate was found.
bool RenewCircuitInternalRef(TProjectDocument& doc, TRecCir& rec);
// The same for the normal (side 1) or the backup (side 2) device of a board.
bool RenewBoardInternalRef(TProjectDocument& doc, TRecTab& rec, int side);
// Every circuit and board of the project; the records given a reference are
// written back. The number of records written.
int MajRefInterneProt(TProjectDocument& doc);

} // namespace fer
