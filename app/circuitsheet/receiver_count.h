#pragma once
// Which receiver-count fields of the circuit sheet are offered: the count,
// the first receiver's distance and the receiver polarity. No widget.

namespace fer {

struct TRecCir;

// The receiver count is typed, except for an EV charging point, whose
// points come from its product.
bool NbReceptModifiable(const TRecCir& rec);

// The receiver polarity is chosen, except for an LV/LV transformer, and for
// an EV charging point only when it does not use its catalogue product.
bool ContenuRecepteurModifiable(const TRecCir& rec);

// The first receiver's distance is shown for more than one receiver, except
// on a busbar trunking.
bool Dist1erRecepVisible(const TRecCir& rec);

} // namespace fer
