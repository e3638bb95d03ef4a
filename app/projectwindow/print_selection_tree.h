#pragma once
// The distributions a print can take, as the page setup's check tree shows
// them: one root per supply (the normal one, the backup one when it exists),
// each with the distributions fed from its main board, by the diagram or
// flat in one of the other orders.
#include "print/documents/distribution_print_lists.h"
#include "records/preferences_afr.h"

namespace fer {

class TMDIChild;

QVector<TDistPrintNode> PrintSelectionNodes(TMDIChild& child, TTriNodes mode, TTriSens sens);

} // namespace fer
