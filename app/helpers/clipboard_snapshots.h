#pragma once
// One clipboard format's content kept in a stream and put back later, so that
// a command that borrows the clipboard can give the user's content back.
//
// A snapshot record, little-endian: the format number (2 bytes), the size N of
// the data (4 bytes), then the N bytes.
#include <cstdint>

class QIODevice;

namespace fer {

// Appends the snapshot of `format` to `stream` at its position; nothing when
// the clipboard does not hold that format.
void SaveClipboardFormat(uint16_t format, QIODevice& stream);

// Reads one snapshot from `stream` at its position and places its data on the
// clipboard under its format, beside what the clipboard holds already (callers
// empty it first when they want only the snapshots). A short or cut record
// places nothing. The format number read (0 when none could be read).
uint16_t RestoreClipboardFormat(QIODevice& stream);

} // namespace fer
