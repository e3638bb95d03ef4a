#pragma once
// Record type codes of the project file's item records: their slot size, their
// trace label and the undo entry types of a write and of a creation.
#include <QString>
#include <cstdint>

namespace fer {

// Codes carried by TDebRec::tRec.
enum : uint8_t {
    kRecCirFirst = 1, // circuits 1..10 (the receiver kind)
    kRecCirLast = 10,
    kRecCirAss = 11,     // associated circuit
    kRecCirAssJdb = 12,  // associated circuit of a busbar
    kRecTab = 26,        // board
    kRecKan = 27,        // busbar trunking
    kRecTransfo = 28,    // LV/LV transformer stored as a board
    kRecJdb = 31,        // busbar, stored with a board's size
    kRecChem = 33,       // cable route
    kRecIndice = 35,     // revision index
    kRecLibre = 58,      // free record slot (header only)
    kRecASI = 76,        // UPS of a board
    kRecSchType = 126,   // typical circuit block (header only)
    kRecFreeFlag = 0x80, // marks a free slot in the record index
};

// Slot sizes of the record kinds.
inline constexpr int32_t kSizeRecCir = 6434;
inline constexpr int32_t kSizeRecTab = 6657;
inline constexpr int32_t kSizeRecKan = 2663;
inline constexpr int32_t kSizeRecChem = 312;
inline constexpr int32_t kSizeRecIndice = 201;
inline constexpr int32_t kSizeRecASI = 721;
inline constexpr int32_t kSizeDebRec = 9;

// Undo entry types (16-bit) handed to the working-copy writer.
enum : uint16_t {
    kUndoNone = 0,
    kUndoLibre = 1, // header of a free slot
    kUndoCertify = 2,
    kUndoInfos = 3,
    kUndoPrefs = 4,
    kUndoOptCalc = 5,
    kUndoSrcNormale = 6,
    kUndoSrcSecours = 7,
    kUndoCir = 8,
    kUndoCirAss = 9,
    kUndoTab = 10,
    kUndoKan = 11,
    kUndoChem = 12,
    kUndoIndice = 13,
    kUndoLibreTaken = 14, // header of a free slot rewritten while it is taken
    kUndoNewCir = 15,
    kUndoNewCirAss = 16,
    kUndoNewTab = 17,
    kUndoNewKan = 18,
    kUndoNewChem = 19,
    kUndoNewIndice = 20,
    kUndoASI = 23,
    kUndoNewASI = 24,
    kUndoSelHTNormale = 25,
    kUndoSelHTSecours = 26,
    // The order of a record list before it was reordered: the list's undo
    // type (UInt16) then the offsets (Int32) of its items from the entry's
    // 1-based position on; nothing is written into the working copy.
    kUndoListOrder = 27,
};

// Size of a record of type tRec; 0 for a code without records.
int32_t SizeRec(uint8_t tRec);
// Undo entry type of a write (deleted false) or of a creation/deletion (true).
uint16_t UndoType(uint8_t tRec, bool deleted);
// Trace label of a record type; false (and out left unchanged) for a code without one.
bool TypeRecName(uint8_t tRec, QString& out);
// The types that may be written as item records of a project file.
bool IsItemRecordType(uint8_t tRec);
// An item write (8..13, 23) or its creation/deletion counterpart (15..20, 24).
bool IsItemUndoType(uint16_t typUndo);
bool IsItemWriteUndoType(uint16_t typUndo);

} // namespace fer
