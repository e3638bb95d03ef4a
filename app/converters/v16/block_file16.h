#pragma once
// Typical blocks of block version 2, whose circuits are those of the 16-bit
// era, rewritten as block version 3 (5.1 circuits).
#include <QIODevice>

namespace fer {

// Reads the blocks of `oldFile` from its position and writes them to
// `newFile`; true when the last circuit was read and written whole (false for
// a file without circuits). A date that is no date in a circuit throws.
bool ConvertSchmTypV2(QIODevice& oldFile, QIODevice& newFile);

} // namespace fer
