#pragma once
// The picture of each function beside the two device panels: the upstream
// device above the downstream one on their line, with what the function
// asks of the pair (the upstream device backing the downstream one up, a
// breaker protecting a switch, only the downstream device opening on a
// downstream fault, or that with the pair's association).
#include <QPixmap>
#include <QSize>

namespace gradimo {

// The picture of a function (TFunction), drawn at `size`; a function out of
// range gives the association's.
QPixmap FunctionPicture(int function, QSize size);

} // namespace gradimo
