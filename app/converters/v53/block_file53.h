#pragma once
// Typical blocks whose records are laid out as in 5.3 (slots of 3390 bytes)
// rewritten with records laid out as in 5.4 (slots of 3195 bytes).
#include <QIODevice>

namespace fer {

// Reads the blocks of `oldFile` from its position and writes them to
// `newFile`: each block head as it is, then each record converted by its
// type (circuits, boards and transformers, busbar trunkings; another type
// copied). True when the last slot was read and written whole.
bool ConvertSchmTypV4(QIODevice& oldFile, QIODevice& newFile);

} // namespace fer
