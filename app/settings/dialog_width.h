#pragma once
// The width a dialog opens with when its content may need more than its
// usual width.

namespace fer {

// At least `usual` and wide enough for `needed`, but never wider than the
// `available` width of its screen (0: not known, no bound).
int DialogWidthFor(int usual, int needed, int available);

} // namespace fer
