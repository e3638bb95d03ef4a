#pragma once
// The steps that the board and trunking lists share when one of their entries
// takes a record: the previous mark let go, a new entry's GUID, the record
// written back by its mark, and the renaming of a terminal block.
#include <QString>
#include <cstddef>

namespace fer {

class TAfrListItems;
class TProjectDocument;
struct TBorniers;

// Lets entry's previous mark `old` go for `repere`: the name leaves the
// register (unless keepNames); on a rename the circuits, the associated circuits
// and the favourite distributions follow (outside loading) and the old key
// leaves the dictionary. While a rename is being undone, only the key goes.
void ReleaseOldMark(TAfrListItems& list, TProjectDocument* doc, bool keepNames, bool init, const QString& old,
                    const QString& repere);

// Whether a new entry at `index` keeps `guid`: the document keeps marks and no
// other entry of the list has it.
bool KeepsNewGuid(TAfrListItems& list, const TProjectDocument* doc, const QString& guid, int index);

// Writes a board or trunking record (`size` bytes) by its mark through the
// document; nothing without one.
void WriteDistributionByMark(TProjectDocument* doc, const QString& mark, const void* rec, std::size_t size);

// Renames terminal block b from oldName to newName (cut to the block's length);
// without keepTerminals its terminals lose their forced numbering. False, and
// nothing changed, when b is not named oldName.
bool RenameTerminalBlock(TBorniers& b, const QString& oldName, const QString& newName, bool keepTerminals);

} // namespace fer
