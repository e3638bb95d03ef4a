#pragma once
// Typical blocks of block version 3, whose circuits are laid out as in the
// projects of 5.0/5.1, rewritten as block version 4 (5.2 circuits).
#include <QIODevice>

namespace fer {

// Reads the blocks of `oldFile` from its position and writes them to
// `newFile`; true when the last circuit was written whole.
bool ConvertSchmTypV3(QIODevice& oldFile, QIODevice& newFile);

} // namespace fer
