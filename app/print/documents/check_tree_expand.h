#pragma once
// Opens the branches of a check tree that hold a partial choice, so that the
// user sees at once which distributions of a supply are left out.
class QTreeWidgetItem;

namespace fer {

// Expands `first` when it has no check box, each child without a check box,
// and each branch whose own children are not all in its check state (its
// sub-branches first); `first` too when such a branch was found, which the
// answer tells.
bool FitExpand(QTreeWidgetItem* first);

} // namespace fer
